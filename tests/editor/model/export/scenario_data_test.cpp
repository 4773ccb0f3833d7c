/*
 * Checks how the lines of a scene become the bytes of its scenario data, and how scenes are
 * exported and saved. Lines go through buildScenarioData, whose result is compared byte for byte
 * with records spelled out by words and strings. exportSce adds the scrambling and the file below
 * game\sce, and saveScene writes the staging file, its backup and the scenario data together. The
 * later tests feed damaged texts through the same path and check how rows map to records.
 */
#include "editor/model/export/scenario_data.h"

#include <gtest/gtest.h>

#include <random>

#include "editor/model/commands/message_line.h"
#include "editor/model/export/record_layout.h"
#include "editor/model/project/chart.h"
#include "editor/model/project/definitions.h"
#include "editor/model/scene/line_colours.h"
#include "editor/model/scene/line_family.h"
#include "editor/model/scene/line_texts.h"
#include "editor/model/scene/scene_files.h"
#include "editor/model/scene/staging_file.h"
#include "lib/core/system/memory_crypto.h"
#include "tests/support/printers.h"
#include "tests/support/services.h"
#include "tests/support/temp_folder.h"

namespace {

using Line = UxQuilletEditData;

// Writes each value as four bytes, lowest first: 0x53434500 becomes 00 45 43 53. The values are 64
// bits wide so that both 0xF10000DC and -3 can be listed without a narrowing error; the bits above
// 32 are dropped.
std::string words(std::initializer_list<std::int64_t> values) {
    std::string bytes;
    for (const std::int64_t value : values) {
        for (int shift = 0; shift < 32; shift += 8)
            bytes += static_cast<char>(value >> shift);
    }
    return bytes;
}

std::string strings(std::initializer_list<const char*> texts) {
    std::string bytes;
    for (const char* text : texts)
        bytes.append(text) += '\0';
    return bytes;
}

class SceneExport : public testing::Test {
protected:
    SceneExport() {
        project.settings().projectFolder = folder.path();
        folder.write("ide\\config\\def.characters.txt", "");
        EXPECT_TRUE(
            project.definitions().characters.addCharacter({.id = 3, .objectName = "taro", .viewName = "太郎"}, false));
    }

    // Takes the lines by value, so the caller's list stays as it was whatever buildScenarioData
    // does to the one it is given.
    std::string fileOf(LineList lines) { return std::string(asText(buildScenarioData(lines, project))); }

    TempFolder folder;
    Project project;
    ScriptedBoxes boxes;
};

TEST_F(SceneExport, CutsEachKindOfRecord) {
    // Each command cleans this file in its own way. The comment and the blank line go in all of
    // them, but CMD_CGMODE also joins the two tabs into one and ends lines with @, CMD_ACTION ends
    // them with a form feed, and CMD_DEFCRYPTKEY takes the first line alone.
    folder.write("list.txt", " a\t\tb\r\n;note\r\n\r\n#表\r\n");
    folder.write("view.lyt", "b=2\na=1\n");
    const struct {
        Line line;
        // Empty for a line that makes no record. Otherwise the first word holds the command in its
        // low 16 bits, then the count of numbers in 8 bits and the count of strings in 4; the
        // numbers and the zero-ended strings follow. "1,,-3,a" gives 0x0203000A: three numbers, 1,
        // 0 and -3, and two strings, a and an empty one. The top 4 bits depend on the command: a
        // layout line's 15 becomes F there, while a sound line's 2 is left out.
        std::string record;
    } cases[] = {
        {Line(CMD_RETMESSAGE, -1, "1"), words({0x0000001D})},
        {Line(CMD_CLEARMESSAGE, -1, "0x10", "", 0, 3), words({0x3002001E, 16, 0})},
        {Line(CMD_LAYOUT, -1, "1,表\nx", "", 0, 15), words({0xF10000DC}) + strings({"1,表"})},
        {Line(CMD_PLAYSOUND, -1, "1,2", "", 0, 2), words({0x010000E6}) + strings({"1,2"})},
        {Line(CMD_AUTOSAVE, -1, "a,b"), words({0x0100000C}) + strings({"a"})},
        {Line(CMD_SETTREG, -1, "1,,-3,a"), words({0x0203000A, 1, 0, -3}) + strings({"a", ""})},
        {Line(CMD_WAIT, 250), words({0x0001000D, 250})},
        {Line(CMD_CHANGESCENARIO, -1, "next;a,b"), words({0x01000011}) + strings({"next"})},
        {Line(CMD_PREPARESELECTITEM, 0x13, "x"), words({0x3100005B}) + strings({"x"})},
        {Line(CMD_BILLBOARD, -1, ",,,,,,,,,,,,,,,,,,,,"), words({0x1100005E}) + strings({",,,,,,,,,,,,,,,,,,,,"})},
        {Line(CMD_BLOCK, -1, "0x2000000,1,a"), words({0x21000005}) + strings({"0x2000000,1,a"})},
        {Line(CMD_BLOCK, -1, "4,1,a,b"), words({0x01020005, 4, 1}) + strings({"a"})},
        {Line(CMD_DEFDEBUG, -1, "0x20000000"), ""},
        {Line(CMD_COMMENT, -1, "a"), ""},
        {Line(CMD_MESSAGE, 3, "3,9,1,1,0,0,0,太郎,a,b\nc"),
         words({0x0207001C, 3, 9, 1, 0x20000001, 0, 0, 0}) + strings({"*", "a,b\nc"})},
        {Line(CMD_MESSAGE, 3, "3,9,1,1,0,0,0,1,2,3,4,5,6,7,父,《＄Ｎ:a》", "", 0, 4),
         words({0x420E001C, 3, 9, 1, 0xC0000001, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7}) + strings({"父", "《＄Ｎ:a》"})},
        {Line(CMD_CREATEDBINT, -1, "2,list.txt,x"), words({0x0101003D, 2}) + strings({"a\t\tb\n#表\n"})},
        {Line(CMD_CGMODE, 0, "7,list.txt,list.txt,list.txt"),
         words({0x01000084}) + strings({"7,a\tb@#表@,a\tb@#表@,a\tb@#表@"})},
        {Line(CMD_ACTION, -1, "347,-1,0,1,2,3,list.txt"),
         words({0x010000BF}) + strings({"347,-1,0,1,2,3,a\t\tb\f#表\f"})},
        {Line(CMD_DEFCRYPTKEY, -1, "1,2,3,4,5,list.txt"), words({0x010000C3}) + strings({"1,2,3,4,5,a\t\tb"})},
        {Line(CMD_PREPAREVIEW, -1, "5,1,view.lyt", "", 0, 1), words({0x110200CB, 5, 1}) + strings({"a=1\nb=2\n"})},
        {Line(CMD_PREPAREVIEW, -1, "5,0,a,b", "", 0, 1), words({0x110200CB, 5, 0}) + strings({"a,b"})},
        // A layer scene and its end go as their whole texts; cameras and the end of a zoom as numbers.
        {Line(CMD_FACEUP, -1, "0,-2,R1", "", 0, 3), words({0x310000F2}) + strings({"0,-2,R1"})},
        {Line(CMD_EXITFACEUP, 0, "128,R5,ff0000.300", "", 0, 2), words({0x210000F3}) + strings({"128,R5,ff0000.300"})},
        {Line(CMD_ENTERCLIPVIEW, -1, "0,500,600,4", "", 8, 1), words({0x11000086}) + strings({"0,500,600,4"})},
        {Line(CMD_ENTERCAMERA, 3, "3,4,0,500,2", "", 9), words({0x000500B5, 3, 4, 0, 500, 2})},
        {Line(CMD_SETCAMERA, -1, "2,5,4,250,1,-30,12", "", 9, 1), words({0x100700BA, 2, 5, 4, 250, 1, -30, 12})},
        {Line(CMD_SETCAMERA, -1, "2,5,4,250,1", "", 9), words({0x000500BA, 2, 5, 4, 250, 1})},
        {Line(CMD_LEAVECLIP, -1, "1,1,10,20,640,480,300,4,2,1"),
         words({0x000A0052, 1, 1, 10, 20, 640, 480, 300, 4, 2, 1})},
    };
    for (const auto& c : cases) {
        // The header is five words and 256 bytes for the library text, 276 bytes in all, so the
        // first record starts at 276. The fourth word counts the records.
        const std::string header = words({0x53434500, 3, 272, c.record.empty() ? 0 : 1, 0}) + std::string(256, '\0');
        EXPECT_EQ(fileOf({c.line}), header + c.record) << c.line.text.c_str();
    }
    // The layout's keys are sorted in the record, not in the author's file.
    EXPECT_EQ(folder.read("view.lyt"), "b=2\na=1\n");
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(SceneExport, WarnsOfMissingFilesAndGoesOn) {
    const std::string file =
        fileOf({Line(CMD_CREATEDB, -1, "1,0,none"), Line(CMD_CGMODE, 0, "1,none,none,none"),
                Line(CMD_DEFCRYPTKEY, -1, "1,2,3,4,5,none"), Line(CMD_ACTION, -1, "347,,0,,,,none"),
                Line(CMD_PREPAREVIEW, -1, "5,1,none", "", 0, 1)});
    // One box for each line, even for CMD_CGMODE with its three missing names. The first three
    // lines then make no record, CMD_ACTION keeps its text as it stands, and CMD_PREPAREVIEW goes
    // out with an empty string.
    EXPECT_EQ(boxes.shown.size(), 5u);
    EXPECT_EQ(file.substr(276),
              words({0x010000BF}) + strings({"347,,0,,,,none"}) + words({0x110200CB, 5, 1}) + strings({""}));
}

TEST_F(SceneExport, TheLastLibraryLineInForceReachesTheHeader) {
    Line suppressed(CMD_DEFLIB, -1, "9");
    suppressed.setBits(Line::kSuppressed, true);
    // From byte 12 on come the count of records, the count of libraries and their text. CMD_DEFLIB
    // makes no record, the -1 is dropped, which leaves two libraries, and the suppressed 9 does
    // not replace them.
    EXPECT_EQ(fileOf({Line(CMD_DEFLIB, -1, "7"), Line(CMD_DEFLIB, -1, "1,-1,3"), suppressed}).substr(12, 12),
              words({0, 2}) + strings({"1,3"}));

    // The text starts at byte 20 and is cut to 254 characters, so byte 273 holds the last 0 and
    // two zero bytes close the header. The cut is told in a box.
    EXPECT_EQ(fileOf({Line(CMD_DEFLIB, -1, std::string(300, '0'))}).substr(273), strings({"0", ""}));
    EXPECT_EQ(boxes.shown.size(), 1u);
}

TEST_F(SceneExport, ScramblesWithTheKeyThatTheNameSelects) {
    project.settings().systemKey = 11;
    const struct {
        const char* name;
        std::uint32_t scenarioKey;
        int applied;
    } cases[] = {{"DeF", 5, 11}, {"$menu", 0, 11}, {"defChara", 5, 5}, {"表", 0, 0}};
    // DeF and $menu get the system key, DeF in spite of its mixed case. defChara merely begins
    // with def and gets the scenario key.
    for (const auto& c : cases) {
        project.settings().scenarioKey = c.scenarioKey;
        LineList lines{Line(CMD_SYSTEM, 0, c.name), Line(CMD_AUTOSAVE, -1, "a")};
        ASSERT_TRUE(exportSce(lines, project, false));
        std::string expected = fileOf(lines);
        UxMemoryCrypto().apply(0, expected.data() + 16, expected.size() - 16, c.applied);
        EXPECT_EQ(folder.read(std::string("game\\sce\\") + c.name + ".sce"), expected) << c.name;
    }

    // Key 5, worked out apart from the scrambler: the header's first four words and the last odd bytes stay plain.
    const std::string file = folder.read("game\\sce\\defChara.sce");
    EXPECT_EQ(file.substr(0, 24), words({0x53434500, 3, 272, 1, 0x7AC2E3A4, 0x23E9D727}));
    // The file has 282 bytes. Behind the 16 plain ones lie 266, which are 66 whole words and two
    // bytes over, the a and its closing zero.
    EXPECT_EQ(file.substr(276), words({0x2DA07AB9}) + strings({"a"}));
}

TEST_F(SceneExport, RefusesWithoutTouchingAFile) {
    folder.write("game\\sce\\a.sce", "old");
    // The third line is well formed. It meets an a.sce already there, with the last argument true
    // and no answer queued for the box.
    for (const Line& first : {Line(CMD_SYSTEM, 1, "a"), Line(CMD_SYSTEM, 0, "..\\a"), Line(CMD_SYSTEM, 0, "a")}) {
        LineList lines{first};
        EXPECT_FALSE(exportSce(lines, project, true));
    }
    EXPECT_EQ(boxes.shown.size(), 3u);
    EXPECT_EQ(folder.read("game\\sce\\a.sce"), "old");
    EXPECT_EQ(folder.list("game"), std::vector<std::string>{"sce"});
}

TEST_F(SceneExport, SavingKeepsABackupAndAdvancesTheProgress) {
    ManualClock clock;
    // The first line of the file carries the progress, 12. The scene calls itself renamed in here,
    // but the export must take its name from the chart's node, a.
    const char old[] = "#102,12\nCMD_SYSTEM`0`0`0`0`renamed`\nCMD_MESSAGE`3`0`1073741824`0`3,9,1,1,0,0,0,太郎,a,b`\n";
    folder.write("ide\\data\\pln\\a.pln", old);
    UxChartNode& node = *project.chart().root().addChild("group", 0, 0)->addChild("a", 0, 0);
    SceneDocument document;
    openScene(document, project, &node);
    EXPECT_EQ(node.progress(), 12);
    EXPECT_FALSE(document.isModified());

    SceneEdit(document, "add").insertBlankLine(SceneEdit::kAppend);
    ASSERT_TRUE(saveScene(document, project, node));
    EXPECT_FALSE(document.isModified());
    EXPECT_EQ(node.progress(), 0);
    EXPECT_EQ(folder.read("ide\\data\\pln\\backup\\a\\a.20110303.140509.042.pln"), old);
    EXPECT_EQ(readStagingProgress(folder.path("ide\\data\\pln\\a.pln")), 0);
    EXPECT_TRUE(folder.exists("game\\sce\\a.sce"));
    EXPECT_THAT(folder.read("game\\sce\\a.sce"), testing::HasSubstr(strings({"*", "a,b"})));

    // What the game gets of a message is no edit: the line keeps the flags and the name that the author gave it.
    EXPECT_EQ(document.lineAt(1)->text, "3,9,1,1,0,0,0,太郎,a,b");
    // A backup's name carries the time, so without this step a second one would have the name of
    // the first.
    ++clock.date.wSecond;
    ASSERT_TRUE(saveScene(document, project, node));
    EXPECT_EQ(parseStagingText(folder.read("ide\\data\\pln\\a.pln")).lines.at(1).text, "3,9,1,1,0,0,0,太郎,a,b");

    // Windows allows no | in a file name, so the scene cannot be written.
    node.name = "a|b";
    EXPECT_FALSE(saveScene(document, project, node));
}

TEST_F(SceneExport, TwoEditorsOfOneSceneLoseNothingUnasked) {
    folder.write("ide\\data\\pln\\a.pln", "#102,12\nCMD_SYSTEM`0`0`0`0`a`\n");
    UxChartNode& node = *project.chart().root().addChild("group", 0, 0)->addChild("a", 0, 0);
    SceneDocument first;
    SceneDocument second;
    openScene(first, project, &node);
    openScene(second, project, &node);
    SceneEdit(first, "first").insertBlankLine(SceneEdit::kAppend);
    ASSERT_TRUE(saveScene(first, project, node));
    const std::string saved = folder.read("ide\\data\\pln\\a.pln");

    // Two lines are added where the first editor added one, so that the file differs from the
    // saved one once this scene overwrites it.
    SceneEdit(second, "second").insertBlankLine(SceneEdit::kAppend);
    SceneEdit(second, "second").insertBlankLine(SceneEdit::kAppend);
    boxes.answers = {IDNO};
    EXPECT_FALSE(saveScene(second, project, node));
    EXPECT_THAT(boxes.lastText(), testing::HasSubstr("他のプログラムによって変更されています"));
    EXPECT_EQ(folder.read("ide\\data\\pln\\a.pln"), saved);
    EXPECT_TRUE(second.isModified());

    boxes.answers = {IDYES};
    EXPECT_TRUE(saveScene(second, project, node));
    EXPECT_NE(folder.read("ide\\data\\pln\\a.pln"), saved);
    // What it wrote itself is no other program's change.
    SceneEdit(second, "again").insertBlankLine(SceneEdit::kAppend);
    EXPECT_TRUE(saveScene(second, project, node));
    EXPECT_EQ(boxes.shown.size(), 2u);
}

TEST_F(SceneExport, NoDamageUpsetsReadingShowingOrExporting) {
    // The comma is listed three times and so makes up one piece in six, which gives texts of many
    // fields. The byte \x95 alone is no whole character, and ` and the line break cut fields and
    // lines short.
    constexpr std::string_view kPieces[] = {",",  ",",    ",",  ";",  "\t",         "`",           "\n",  "@", "#",
                                            "-1", "\x95", "《", "表", "2147483647", "-2147483648", "347", "0", {"", 1}};
    // The fixed seed gives the same texts on each run, so a failure can be repeated.
    std::mt19937 random(1);
    for (int type = 0; type < kCommandTypeCount; ++type) {
        FCString text;
        for (int i = 0; i < 12; ++i) {
            text += FCString::format("%s`%d`%d`%d`%d`", commandName(type), static_cast<int>(random() % 40) - 2,
                                     static_cast<int>(random() % 12), static_cast<int>(random()), i == 9 ? 2 : 0);
            for (unsigned count = random() % 60; count > 0; --count)
                text += kPieces[random() % std::size(kPieces)];
            text += '\n';
        }
        SceneDocument document(parseStagingText(text).lines);
        document.rebuildSystemLines({"a", {}, {"b"}});
        for (const Line& line : document.lines()) {
            // The results of these calls are dropped; they only have to come through the damaged
            // line.
            describe(line);
            usesCharacter(line, 0);
            MessageLine::read(line);
            for (int column = 0; column < kLineColumnCount; ++column) {
                textColour(line, column, {});
                backgroundColour(line, column, {});
            }
        }
        EXPECT_GE(fileOf(document.lines()).size(), ScenarioDataHeader::kSize);
    }
}

TEST(RecordIndex, CountsTheCommandsInForce) {
    LineList lines{Line(CMD_SYSTEM), Line(CMD_WAIT), Line(CMD_WAIT), Line(CMD_DEFLIB), Line(CMD_CREATEDB), Line()};
    lines[2].setBits(Line::kSuppressed, true);
    // The index is the count of records made by the rows before the given one. Row 4 gives 1,
    // since only the first CMD_WAIT counts: the second is suppressed, and CMD_SYSTEM and
    // CMD_DEFLIB make no record. Rows outside the list are allowed.
    for (const auto& [row, record] : {std::pair{-1, 0}, {1, 0}, {2, 1}, {4, 1}, {5, 2}, {99, 2}})
        EXPECT_EQ(sceRecordIndex(lines, row), record) << row;
    // The way back: record 2 is the CMD_CREATEDB in row 4, and a count beyond the last record
    // gives the size of the list, 6.
    for (const auto& [count, row] : {std::pair{0, 0}, {1, 1}, {2, 4}, {3, 6}})
        EXPECT_EQ(rowForLineNumber(lines, count), row) << count;
}

}  // namespace
