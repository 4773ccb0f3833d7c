/*
 * Checks the tables of the config folder: characters, sounds, areas, macros, time presets,
 * register names, mark positions and search strings, along with the bodies read from a staging
 * file. Most tests write a file, change the table through `definitions` and compare the file byte
 * for byte. Two rules run through them: a table does not hold a change that its file did not take,
 * and a file changed by another program is not replaced without a question. `boxes` supplies the
 * answers to message boxes and records those shown. The later tests run tables of cases through
 * one loop, so that several writers meet the same conditions.
 */
#include "editor/model/project/definitions.h"

#include <functional>
#include <tuple>

#include "editor/model/commands/media/sound.h"
#include "editor/model/project/questions.h"
#include "editor/model/project/search_strings.h"
#include "editor/model/scene/fastcard.h"
#include "editor/model/scene/staging_file.h"
#include "lib/core/files/file.h"
#include "lib/core/text/fields.h"
#include "lib/core/text/line_values.h"
#include "lib/core/text/shift_jis.h"
#include "tests/support/project_fixture.h"

namespace {

class DefinitionsTest : public ProjectFixture {
protected:
    void write(const std::string& name, std::string_view text) { folder.write("ide\\config\\" + name, text); }
    std::string read(const std::string& name) { return folder.read("ide\\config\\" + name); }

    // Ends each label with a bar, so that an extra or empty entry shows. The order is that of the
    // table, not of the file.
    std::string labels(SoundLibrary library) {
        std::string text;
        for (const auto& [id, sound] : definitions.sounds.soundDefs(library))
            text.append(soundLabel(library, sound)).append("|");
        return text;
    }

    Definitions& definitions = project.definitions();
};

TEST_F(DefinitionsTest, AddingACharacterKeepsThoseOfTheFile) {
    // The file mixes line ends, doubles a tab, uses the number 3 twice and lacks a final line end.
    // Both entries for 3 must survive, in their order.
    write("def.characters.txt", "; note\r\n5\t\tfive\t表 子\r\n\r\n3\ta\tA\n3\tb\tB");
    EXPECT_TRUE(definitions.characters.addCharacter({4, "four", "チ"}));
    // With the line end of the file's first line.
    EXPECT_EQ(read("def.characters.txt"), "3\ta\tA\r\n3\tb\tB\r\n4\tfour\tチ\r\n5\tfive\t表 子\r\n");
    // One more than the highest number, 5; the gaps at 1 and 2 are not filled.
    EXPECT_EQ(definitions.characters.nextFreeCharacterId(), 6);
    EXPECT_EQ(definitions.characters.characterText(5), "5:表 子");
    // No character has the number 2, so the second pattern is used in place of the first.
    EXPECT_EQ(definitions.characters.characterText(2, "%NAME%", "#%ID%"), "#2");
    // Either a used object name or a used number is enough for a refusal. Names are compared with
    // regard to case, so "Five" may stand beside "five".
    EXPECT_TRUE(definitions.characters.registrationRefusal({9, "five", "x"}));
    EXPECT_TRUE(definitions.characters.registrationRefusal({5, "nine", "x"}));
    EXPECT_FALSE(definitions.characters.registrationRefusal({9, "Five", "x"}));
}

TEST_F(DefinitionsTest, RegistersOnlyNamesThatTheFileGivesBack) {
    const struct {
        const char* objectName;
        const char* viewName;
        const char* refusal;  // a part of it; null: registered
    } cases[] = {
        {"Shin_jin2", "新人", nullptr},
        {"", "新人", "オブジェクト名を入力してください"},
        {"shinjin", "新人\tB", "標準表記名「新人 B」には、区切り文字の タブ を使用できません"},
        {"shinjin", "新人\r\n", "改行"},
        {"shinjin", "新\x95", "最後の文字が欠けています"},
        {"shin\tjin", "新人", "タブ"},
        {"表", "新人", "半角英数字と_のほかは利用できません"},
        {"a,b", "新人", "半角英数字と_のほかは利用できません"},
        {"a;b", "新人", "半角英数字と_のほかは利用できません"},
        {"a b", "新人", "半角英数字と_のほかは利用できません"},
    };
    // View names may not hold a tab or a line break, which would split the entry, nor end in the
    // first half of a two-byte character. Object names are held to ASCII letters, digits and the
    // underscore. The message shows the tab as a blank, as in 新人 B.
    for (const auto& c : cases) {
        const std::optional<FCString> refusal =
            definitions.characters.registrationRefusal({3, c.objectName, c.viewName});
        if (c.refusal)
            EXPECT_THAT(refusal.value_or("(none)").c_str(), testing::HasSubstr(c.refusal)) << c.objectName;
        else
            EXPECT_EQ(refusal, std::nullopt) << c.objectName;
    }
    EXPECT_THROW(CharacterTable::requireStorableViewName("新人\tB"), UnstorableValue);
    // The same name must also be stopped when it goes straight to the writing call. The result is
    // ignored because the call is expected to throw, and no file may come into being.
    EXPECT_THROW(std::ignore = definitions.characters.addCharacter({3, "shinjin", "新人\tB"}), UnstorableValue);
    EXPECT_FALSE(folder.exists("ide\\config\\def.characters.txt"));
}

TEST_F(DefinitionsTest, ACharacterThatTheFileCouldNotTakeIsNotInTheTable) {
    write("def.characters.txt", "3\ta\tA\n");
    const char* path = folder.path("ide\\config\\def.characters.txt");
    SetFileAttributesA(path, FILE_ATTRIBUTE_READONLY);
    ScriptedBoxes boxes{IDCANCEL};  // no retry of the read-only file
    EXPECT_FALSE(definitions.characters.addCharacter({4, "four", "チ"}));
    // Made writable again before the checks, since the second registration below must succeed.
    SetFileAttributesA(path, FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(boxes.texts().size(), 1u);
    EXPECT_FALSE(definitions.characters.findCharacterByName("チ"));
    // Number 4 is free again, so the refused character has left no trace in the table.
    EXPECT_EQ(definitions.characters.nextFreeCharacterId(), 4);
    // The next registration writes only what the file took.
    EXPECT_TRUE(definitions.characters.addCharacter({4, "yon", "ヨ"}));
    EXPECT_EQ(read("def.characters.txt"), "3\ta\tA\n4\tyon\tヨ\n");
}

TEST_F(DefinitionsTest, AsksForAMissingFileUntilOneIsNamed) {
    struct : QuestionService {
        // The first question is answered with an empty path, which stands for no choice, and the
        // second with the file.
        FCString chooseFile(const FileQuestion&) override { return ++asked == 2 ? answer : FCString(); }
        FCString answer;
        int asked = 0;
    } user;
    const ServiceOverride<QuestionService> override(user);
    user.answer = folder.write("elsewhere.txt", "9\tFADE\tフェード\n");
    // This lookup asks, gets no file and finds nothing. The next asks again and loads the file,
    // and the third uses what is loaded, which makes two questions for three lookups.
    EXPECT_EQ(definitions.enterModes.findByNumber(9), nullptr);
    EXPECT_NE(definitions.enterModes.findByText("フェード"), nullptr);
    EXPECT_NE(definitions.enterModes.findByName("FADE"), nullptr);
    EXPECT_EQ(user.asked, 2);
}

TEST_F(DefinitionsTest, PutsPositionCodesIntoWords) {
    write("def.characters.txt", "7\tseven\t七\n");
    const std::pair<int, const char*> cases[] = {
        {-12345, "自動"},
        {5, "旧:5"},
        {-1, "旧:左外"},
        {0x0008000C, "下揃-左端 相対:12pix"},
        {0x0064FFF6, "上揃-右端 相対:-10pix"},
        {0x030C0003, "下揃-中央 比率:3(-16～16)"},
        {0x052C0003, "下外-中央 比率:3(不明)"},
        {0x00020007, "入替対象:七"},
        {0x0042FFFE, "上外-右外"},
    };
    // The low word is read with its sign: 0x000C gives 12 pix and 0xFFF6 gives -10. In 0x00020007
    // it is a character's number, so 7 is shown by the name written above. Small values such as 5
    // and -1 are told as the old form.
    for (const auto& [code, text] : cases)
        EXPECT_EQ(definitions.characters.positionCodeText(code), text);
}

TEST_F(DefinitionsTest, BodiesFollowTheDefinitionScene) {
    // Builds a definition line of either version. Version 1 has two more values at its head, so
    // the closing 6, 70 and 80 stand two places later than in version 0, and reading must allow
    // for that.
    const auto body = [](const char* head, int version) {
        return UxQuilletEditData(CMD_DEFCHARACTER, -1, FCString(head) + ",,,,,,,,,,,,,6,70,80", "", 0, version);
    };
    LineList lines = {body("3,20,1,-1,4,5,0,0", 1),
                      body("3,10,2,9,0,0", 0),
                      body("3,30,0,0,0,0", 0),
                      body("256,1,0,0,0,0", 0),
                      UxQuilletEditData(CMD_CREATECHARACTER, -1, "3,2,1,a"),
                      UxQuilletEditData(CMD_CREATECHARACTER, -1, "4,2,0,b")};
    // A suppressed line defines no body, so body 30 must not appear.
    lines[2].setBits(UxQuilletEditData::kSuppressed, true);
    const char* scene = folder.path("ide\\data\\pln\\defChara.pln");
    // Asked before the scene exists. The count of 0 must not be remembered once the file is there.
    EXPECT_EQ(definitions.bodies.getCharacterBodyCount(3), 0);
    saveStagingFile(scene, lines, 0);

    const auto bodies = definitions.bodies.bodiesOf(3);
    // Sorted by body number, 10 before 20, although the scene has them the other way round. The
    // version 1 line supplies 4 and 5 as the last two values, where the older line leaves zeros.
    EXPECT_EQ(std::vector(bodies.begin(), bodies.end()),
              std::vector<CharacterBody>({{10, 2, 9, 6, 70, 80, 0, 0}, {20, 1, -1, 6, 70, 80, 4, 5}}));
    // Character 256 has a definition line in the scene but gets no body.
    EXPECT_EQ(definitions.bodies.getCharacterBodyCount(256), 0);
    const VoicelessCharacters voiceless(definitions.bodies);
    // No line mentions character 2. Character 4 is created with a 0 where the line of character 3
    // has a 1.
    EXPECT_TRUE(voiceless.isVoicelessCharacter(2) && voiceless.isVoicelessCharacter(4));
    EXPECT_FALSE(voiceless.isVoicelessCharacter(3));

    // Only the line for body 20 is written back. The lookup must notice the changed file without
    // being told to reload.
    saveStagingFile(scene, std::span(lines).first(1), 0);
    EXPECT_EQ(definitions.bodies.findBody(3, 10), nullptr);
}

TEST_F(DefinitionsTest, SoundListsHoldOnlyEntries) {
    write("def.music.txt", "+heading\n@F\tres\\\n0\tzero\n3\t100\t200\t表 題\textra\n");
    write("def.se.txt", "+heading\n12 door; open\n12 bell\n  *5;1,2 ring;3,4\n");
    EXPECT_EQ(labels(SoundLibrary::Music), "00.zero|03.表 題|");
    // Headings and lines starting with @ are no entries. Of the fields after the name nothing is
    // kept, and the two numbers before it are stored with the sound.
    EXPECT_EQ(*definitions.sounds.find(SoundLibrary::Music, 3), (SoundDefinition{3, "表 題", 100, 200}));
    // The second entry for 12 is dropped. In an entry with a star the parts after semicolons do
    // not belong to the name, while without a star "door; open" is kept whole.
    EXPECT_EQ(labels(SoundLibrary::Effects), "005.ring|012.door; open|");

    EXPECT_TRUE(definitions.sounds.setAmbientSound(10, "*010 rain;1"));
    EXPECT_TRUE(definitions.sounds.setAmbientSound(2, "*002 wind;2"));
    EXPECT_TRUE(definitions.sounds.setAmbientSound(10, "*010 storm;3"));
    // Setting 10 again replaces its line where it stood, so the file keeps the order of adding,
    // while the labels below come sorted by number.
    EXPECT_TRUE(read("def.env.txt").ends_with("+環境音\n*010 storm;3\n*002 wind;2\n"));
    EXPECT_EQ(labels(SoundLibrary::Ambient), "002.wind|010.storm|");
}

TEST_F(DefinitionsTest, AreasAreGroupedAndNeverDoubled) {
    // The area before the first heading is dropped. "+U" is enough to open the user group, and the
    // unknown heading leaves it open, so 0,0,2,2 joins it. The negative width is turned round:
    // from 10 by -5 becomes from 5 by 5.
    write("def.area.txt", "1,1,1,1\n+U\n10, 20\t-5,8\n+Other\n0,0,2,2\n+Latest\n3,3,3,3\n4,4,4,4\n");
    definitions.areas.loadAreas();
    // Loading a second time must replace the areas, not add to them.
    definitions.areas.loadAreas();
    // The limit of 2 pushes out the oldest entry, 3,3,3,3. The corners (5,5) and (10,10) are
    // written as position and size, 5,5,5,5.
    definitions.areas.addArea(AreaGroup::Latest, FCRect(5, 5, 10, 10), 2);
    EXPECT_TRUE(definitions.areas.saveAreas());
    EXPECT_EQ(read("def.area.txt"),
              ";領域定義\n+Preset Area\n+User Area\n5,20,5,8\n0,0,2,2\n+Latest Area\n4,4,4,4\n5,5,5,5\n");
}

TEST_F(DefinitionsTest, TheLastDeletedMacroStaysDeleted) {
    EXPECT_TRUE(definitions.macros.setMacro("表", "one"));
    EXPECT_TRUE(definitions.macros.setMacro("表", "2"));
    // The literal is split because \0 directly before the digit 2 would be read as one octal
    // escape. The length of 17 is given since the text contains zeros.
    EXPECT_EQ(read("def.macro.dat"), std::string("\1\0\0\0\3\0\0\0表\0\2\0\0\0"
                                                 "2\0",
                                                 17));
    definitions.reloadDefinitions();
    EXPECT_EQ(definitions.macros.macroText("表"), FCString("2"));
    EXPECT_TRUE(definitions.macros.removeMacro("表"));
    // The file is written with a count of zero, not left as it was, or the macro would return with
    // the next load.
    EXPECT_EQ(read("def.macro.dat"), std::string(4, '\0'));
}

TEST_F(DefinitionsTest, ADamagedMacroFileIsReportedAndLeftAlone) {
    // The count promises far more entries than follow. One is whole; the next claims a name of
    // 0x50 = 80 bytes with a single byte left.
    const std::string damaged("\xFF\xFF\xFF\x7F\2\0\0\0a\0\2\0\0\0b\0\x50\0\0\0c", 21);
    write("def.macro.dat", damaged);
    definitions.reloadDefinitions();
    // Succeeds because nothing has changed, and writes nothing. A save of the one readable macro
    // would destroy what is left of the file.
    EXPECT_TRUE(definitions.macros.saveMacros());
    EXPECT_EQ(definitions.macros.all().size(), 1u);
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(read("def.macro.dat"), damaged);
}

TEST_F(DefinitionsTest, TimePresetsAreCreatedSortedAndLimited) {
    EXPECT_TRUE(definitions.times.addTimePreset(400));
    EXPECT_FALSE(definitions.times.addTimePreset(500));
    EXPECT_TRUE(definitions.times.saveTimePresets());
    // The missing file starts from the standard times 0, 300, 500, 800 and 1200. 400 is put in its
    // place by size, and 500 was refused as a duplicate.
    EXPECT_EQ(read("def.time.txt"), "0\n300\n400\n500\n800\n1200\n");

    std::string descending;
    for (int time = 25; time > 0; --time)
        descending += std::to_string(time) + "\n";
    write("def.time.txt", descending);
    definitions.times.loadTimePresets(true);
    EXPECT_EQ(definitions.times.all().size(), 20u);
    // Of the 25 times 20 are kept, 25 down to 6, and sorting puts 6 first.
    EXPECT_EQ(definitions.times.all().front(), 6);
}

TEST_F(DefinitionsTest, ATimeFileThatCannotBeMadeIsToldOfAndTheStandardTimesOffered) {
    // A folder in the file's place: nothing can be written there.
    write("def.time.txt\\placeholder", "");
    // Cancels the one box that tells of the failed write; the choices must be offered all the
    // same.
    boxes.answers = {IDCANCEL};
    EXPECT_EQ(definitions.times.choices().size(), 11u);
    EXPECT_EQ(boxes.shown.size(), 1u);
}

TEST_F(DefinitionsTest, SavingRegisterNamesKeepsKindsThatWereNeverLookedAt) {
    write("def.reg.txt", "20, \tflag, with comma\n");
    write("def.regStr.txt", "1,名前\n");
    // Loads the names from the file before changing one, or 20 would be lost on saving. An empty
    // name is stored as the text for a missing description.
    definitions.registers.setRegisterName(RegisterKind::Ordinary, 3, "");
    // Saves the kinds that were never loaded too. The string names must not be replaced by an
    // empty table.
    for (const RegisterKind kind : kRegisterKinds)
        EXPECT_TRUE(definitions.registers.saveRegisterNames(kind));
    // Entries are sorted by number. Blanks and tabs before the name go, but a comma inside it
    // stays, since only the first one separates.
    EXPECT_EQ(read("def.reg.txt"), "3,---- 説明がありません\n20,flag, with comma\n");
    EXPECT_EQ(read("def.regStr.txt"), "1,名前\n");
}

TEST_F(DefinitionsTest, TablesSavedUnchangedLeaveTheirFilesAsTheAuthorWroteThem) {
    // The texts hold what a rewrite would change: comments, blanks after commas, times out of
    // order, an empty file. The macro entry gives its length because its bytes include zeros.
    const struct {
        const char* name;
        std::string_view text;
    } files[] = {
        {"def.area.txt", "; mine\r\n\r\n+User Area\r\n1, 2, 3, 4\r\n"},
        {"def.reg.txt", "; flags\r\n20, flag\r\n"},
        {"def.regStr.txt", ""},
        {"def.manpuPos.txt", "1, 2, 3\r\n"},
        {"def.time.txt", "300\r\n0\r\n"},
        {"def.macro.dat", {"\1\0\0\0\2\0\0\0a\0\2\0\0\0b\0", 16}},
    };
    std::vector<FileStamp> stamps;
    for (const auto& file : files) {
        write(file.name, file.text);
        // Compared afterwards as well as the text, so that writing the same bytes again would also
        // fail the test.
        stamps.push_back(FileStamp::of(folder.path("ide\\config\\" + std::string(file.name))));
    }
    const auto saveAll = [&] {
        definitions.reloadDefinitions();
        definitions.registers.loadRegisterNames();
        definitions.times.loadTimePresets(true);
        EXPECT_TRUE(definitions.areas.saveAreas());
        EXPECT_TRUE(definitions.macros.saveMacros());
        for (const RegisterKind kind : kRegisterKinds)
            EXPECT_TRUE(definitions.registers.saveRegisterNames(kind));
        EXPECT_TRUE(definitions.manpuPositions.saveManpuPositions());
        EXPECT_TRUE(definitions.times.saveTimePresets());
    };
    saveAll();
    for (std::size_t index = 0; index < std::size(files); ++index) {
        EXPECT_EQ(read(files[index].name), files[index].text) << files[index].name;
        EXPECT_TRUE(FileStamp::of(folder.path("ide\\config\\" + std::string(files[index].name))) == stamps[index]);
    }
    // No table file is made for a kind that had none and got no names.
    EXPECT_FALSE(folder.exists("ide\\config\\def.regSystem.txt"));

    // From the first real change on, the file is written in the table's own form: the comment
    // gives way to the standard heading and the blanks go, but the line ends stay.
    definitions.areas.addArea(AreaGroup::User, FCRect(5, 5, 6, 6));
    EXPECT_TRUE(definitions.areas.saveAreas());
    EXPECT_EQ(read("def.area.txt"),
              ";領域定義\r\n+Preset Area\r\n+User Area\r\n1,2,3,4\r\n5,5,1,1\r\n+Latest Area\r\n");
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(DefinitionsTest, ChangedTablesKeepTheLineEndsOfTheirFiles) {
    write("def.env.txt", "; 定義\r\n@F\tres\\s\\e\\\r\n; 作者のメモ\r\n+環境音\r\n*001 雨;1\r\n");
    EXPECT_TRUE(definitions.sounds.setAmbientSound(1, "*001 雷雨;2"));
    EXPECT_TRUE(definitions.sounds.setAmbientSound(2, "*002 風;3"));
    // This table is changed line by line. Comments and the folder line keep their places, entry 1
    // is replaced where it stands and entry 2 is added at the end.
    EXPECT_EQ(read("def.env.txt"),
              "; 定義\r\n@F\tres\\s\\e\\\r\n; 作者のメモ\r\n+環境音\r\n*001 雷雨;2\r\n*002 風;3\r\n");

    write("def.reg.txt", "20,flag\r\n");
    definitions.registers.setRegisterName(RegisterKind::Ordinary, 3, "表示");
    EXPECT_TRUE(definitions.registers.saveRegisterNames(RegisterKind::Ordinary));
    EXPECT_EQ(read("def.reg.txt"), "3,表示\r\n20,flag\r\n");

    write("def.characters.txt", "3\ta\tA\r\n");
    EXPECT_TRUE(definitions.characters.addCharacter({5, "b", "B"}));
    EXPECT_EQ(read("def.characters.txt"), "3\ta\tA\r\n5\tb\tB\r\n");
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(DefinitionsTest, AsksBeforeReplacingWhatAnotherProgramWrote) {
    write("def.area.txt", "+User Area\n1,2,3,4\n");
    definitions.areas.loadAreas();
    definitions.areas.addArea(AreaGroup::User, FCRect(5, 5, 6, 6));
    const std::string other = "+User Area\n1,2,3,4\n7,7,7,7\n";
    // Written after the load and before the save, so the file no longer is what the table last
    // read.
    write("def.area.txt", other);

    boxes.answers = {IDNO};
    // Answering no gives up the added area as well as the write: the table is read again from the
    // file.
    EXPECT_FALSE(definitions.areas.saveAreas());
    EXPECT_THAT(boxes.lastText(), testing::HasSubstr("他のプログラムによって変更されています"));
    // Enter keeps the other program's change.
    EXPECT_EQ(boxes.shown.back().style & MB_DEFMASK, UINT(MB_DEFBUTTON2));
    EXPECT_EQ(read("def.area.txt"), other);

    // The areas are now those of the file, so the next change keeps the other program's and needs no question.
    definitions.areas.addArea(AreaGroup::User, FCRect(5, 5, 6, 6));
    // The second question belongs to the save further down; this one must not use up an answer.
    EXPECT_TRUE(definitions.areas.saveAreas());
    EXPECT_THAT(read("def.area.txt"), testing::HasSubstr("1,2,3,4\n7,7,7,7\n5,5,1,1\n"));
    boxes.answers = {IDYES};
    definitions.areas.addArea(AreaGroup::User, FCRect(8, 8, 9, 9));
    // Puts the file back to the other program's text, which lacks 5,5,1,1. Finding that line after
    // the save shows that the held table was written.
    write("def.area.txt", other);
    EXPECT_TRUE(definitions.areas.saveAreas());
    EXPECT_THAT(read("def.area.txt"), testing::HasSubstr("7,7,7,7\n5,5,1,1\n8,8,1,1\n"));
    EXPECT_EQ(boxes.shown.size(), 2u);
}

TEST_F(DefinitionsTest, AsksBeforeReplacingWhatAnotherProgramMadeWhereTheFileWasMissing) {
    // This lookup finds no file, and the table remembers that. A file that appears later therefore
    // counts as a change by another program.
    definitions.registers.setRegisterName(RegisterKind::Ordinary, 5, "first");
    write("def.reg.txt", "7,outside\n");

    boxes.answers = {IDNO};
    EXPECT_FALSE(definitions.registers.saveRegisterNames(RegisterKind::Ordinary));
    EXPECT_THAT(boxes.lastText(), testing::HasSubstr("他のプログラムによって変更されています"));
    EXPECT_EQ(read("def.reg.txt"), "7,outside\n");
    // The refused name is gone, and the names of the new file are held in its place.
    EXPECT_EQ(definitions.registers.getRegisterName(RegisterKind::Ordinary, 5), std::nullopt);
    EXPECT_EQ(definitions.registers.getRegisterName(RegisterKind::Ordinary, 7), FCString("outside"));
}

/// A change to a table whose file another program has rewritten since the table last read or wrote it.
struct KeptFile {
    const char* file;
    std::string_view before;  ///< written before `start`; empty: none
    std::string_view other;   ///< what the other program wrote
    // Makes the table read `before`, or write the file itself, so that `other` is noticed as a
    // change.
    std::function<void(Definitions&)> start;
    // Tries to change the table and its file; the result must be false.
    std::function<DefinitionWrite(Definitions&)> change;
    // Gives the table's content as text, to show whether the refused change is still in it.
    std::function<std::string(Definitions&)> held;
    const char* expected;  ///< what `held` gives afterwards
};

// Puts a semicolon after each value, the last included, so an empty list gives an empty text.
std::string joined(const auto& values, auto format) {
    std::string text;
    for (const auto& value : values)
        text += format(value) + ";";
    return text;
}

// Gives position and size in the order of the file, so that expected texts can be compared with
// its lines.
std::string areaText(const FCRect& area) {
    return joinFields(",", area.left, area.top, area.width(), area.height()).c_str();
}

TEST_F(DefinitionsTest, AChangeThatTheAuthorKeptOutOfItsFileIsNotHeldAsMade) {
    using namespace std::string_view_literals;
    // The sv suffix takes the length from the literal. As a plain C string the text would end at
    // the first zero byte.
    constexpr auto kMacro = "\1\0\0\0\2\0\0\0a\0\2\0\0\0b\0"sv;
    constexpr auto kOtherMacro = "\1\0\0\0\3\0\0\0cc\0\2\0\0\0d\0"sv;
    const auto macroNames = [](Definitions& d) {
        return joined(d.macros.all(), [](const UxQuilletResData2& macro) { return std::string(macro.name.c_str()); });
    };
    const auto ordinaryNames = [](Definitions& d) {
        return joined(d.registers.of(RegisterKind::Ordinary),
                      [](const FCIdString& name) { return std::to_string(name.id) + name.c_str(); });
    };
    const KeptFile cases[] = {
        {"def.area.txt", "+User Area\n1,2,3,4\n", "+User Area\n7,7,7,7\n8,8,8,8\n",
         [](Definitions& d) { d.areas.loadAreas(); },
         [](Definitions& d) {
             d.areas.addArea(AreaGroup::Latest, FCRect(5, 5, 6, 6));
             return d.areas.saveAreas();
         },
         [](Definitions& d) {
             return joined(d.areas.of(AreaGroup::User), areaText) + "|" +
                    joined(d.areas.of(AreaGroup::Latest), areaText);
         },
         "7,7,7,7;8,8,8,8;|"},
        {"def.macro.dat", kMacro, kOtherMacro, [](Definitions& d) { d.macros.loadMacros(); },
         [](Definitions& d) { return d.macros.setMacro("x", "y"); }, macroNames, "cc;"},
        {"def.macro.dat", kMacro, kOtherMacro, [](Definitions& d) { d.macros.loadMacros(); },
         [](Definitions& d) { return d.macros.removeMacro("a"); }, macroNames, "cc;"},
        {"def.time.txt", "0\n300\n", "0\n300\n900\n", [](Definitions& d) { d.times.loadTimePresets(true); },
         [](Definitions& d) {
             d.times.addTimePreset(400);
             return d.times.saveTimePresets();
         },
         [](Definitions& d) { return joined(d.times.all(), [](int time) { return std::to_string(time); }); },
         "0;300;900;"},
        {"def.reg.txt", "1,表\n", "1,表\n2,裏\n", [](Definitions& d) { d.registers.loadRegisterNames(); },
         [](Definitions& d) {
             d.registers.setRegisterName(RegisterKind::Ordinary, 3, "新");
             return d.registers.saveRegisterNames(RegisterKind::Ordinary);
         },
         ordinaryNames, "1表;2裏;"},
        {"def.manpuPos.txt", "1,2,3\n", "1,2,3\n5,6,7\n", [](Definitions& d) { d.manpuPositions.loadManpuPositions(); },
         [](Definitions& d) {
             d.manpuPositions.setManpuPosition(9, {1, 1});
             return d.manpuPositions.saveManpuPositions();
         },
         [](Definitions& d) {
             // The default point keeps a missing entry from being dereferenced. The expected "0,6"
             // means that 9 is not held and that 5 has x = 6.
             return std::to_string(d.manpuPositions.findManpuPosition(9).has_value()) + "," +
                    std::to_string(d.manpuPositions.findManpuPosition(5).value_or(FCPoint()).x);
         },
         "0,6"},
        // A character that the file did not take is not held, and one that another program added is.
        {"def.characters.txt", "1\ttaro\tたろう\n", "1\ttaro\tたろう\n9\toutside\tそと\n",
         [](Definitions& d) { d.characters.all(); },
         [](Definitions& d) {
             return d.characters.addCharacter({2, "jiro", "じろう"});
         },
         [](Definitions& d) {
             return joined(d.characters.all(), [](const UxQuilletCharacterData& character) {
                 return std::to_string(character.id) + character.viewName.c_str();
             });
         },
         "1たろう;9そと;"},
        // The ambient sounds are read again whether or not their file took the line.
        {"def.env.txt", "", "+環境音\n*001 雨;1\n*009 雷;2\n",
         [](Definitions& d) { EXPECT_TRUE(d.sounds.setAmbientSound(1, "*001 雨;1")); },
         [](Definitions& d) { return d.sounds.setAmbientSound(7, "*007 風;3"); },
         [this](Definitions&) { return labels(SoundLibrary::Ambient); }, "001.雨|009.雷|"},
    };
    // The author keeps the other program's file, or lets it be replaced but it cannot be written.
    const struct {
        bool readOnly;
        // One answer for each box expected. The read-only way says yes to replacing the file and
        // then cancels the retry of the failed write.
        std::deque<int> answers;
        const char* notice;
    } ways[] = {
        {false, {IDNO}, "ファイルを上書きしなかったため、"},
        {true, {IDYES, IDCANCEL}, "ファイルに書き込めなかったため、"},
    };
    for (const auto& way : ways) {
        for (const KeptFile& c : cases) {
            const char* path = folder.path("ide\\config\\" + std::string(c.file));
            // The cases share one folder and one set of tables, so each starts without the file
            // and with nothing held from the case before.
            DeleteFileA(path);
            if (!c.before.empty())
                write(c.file, c.before);
            definitions.clear();
            c.start(definitions);
            write(c.file, c.other);
            // Set only after the other program's text is in place, and taken off again after the
            // change, before the checks, so that the next round can delete the file.
            if (way.readOnly)
                SetFileAttributesA(path, FILE_ATTRIBUTE_READONLY);
            boxes.answers = way.answers;
            boxes.shown.clear();
            const DefinitionWrite written = c.change(definitions);
            SetFileAttributesA(path, FILE_ATTRIBUTE_NORMAL);
            EXPECT_FALSE(written) << c.file;
            EXPECT_EQ(boxes.shown.size(), way.answers.size()) << c.file;
            EXPECT_EQ(read(c.file), c.other) << c.file;
            EXPECT_EQ(c.held(definitions), c.expected) << c.file;
            // The result carries the reason for the failure, and the notice words it differently
            // for a file kept by choice and one that could not be written.
            EXPECT_EQ(keptFileNotice(written, "x"), way.notice + std::string("x。")) << c.file;
        }
    }
}

TEST_F(DefinitionsTest, ASearchStringJoinsWhatAnotherProgramWroteOrIsToldUnsaved) {
    using namespace std::string_view_literals;
    const auto texts = [&] {
        return joined(loadSearchStrings(definitions.folder),
                      [](const FCString& text) { return std::string(text.c_str()); });
    };
    EXPECT_TRUE(addSearchString(definitions.folder, "a"));
    // Drops "a" from the file. The next addition must start from this content, which is why "a" is
    // missing from the expected list.
    write("def.searchStrings.dat", "\1\0\0\0\3\0\0\0bb\0"sv);
    // The other program's string is kept, so nothing is asked.
    EXPECT_TRUE(addSearchString(definitions.folder, "c"));
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(texts(), "bb;c;");

    const char* path = folder.path("ide\\config\\def.searchStrings.dat");
    SetFileAttributesA(path, FILE_ATTRIBUTE_READONLY);
    boxes.answers = {IDCANCEL};  // no retry of the read-only file
    const DefinitionWrite written = addSearchString(definitions.folder, "d");
    SetFileAttributesA(path, FILE_ATTRIBUTE_NORMAL);
    EXPECT_FALSE(written);
    EXPECT_EQ(boxes.shown.size(), 1u);
    // The list is read afresh from the file, so "d" would show here if it had been written.
    EXPECT_EQ(texts(), "bb;c;");
    EXPECT_EQ(keptFileNotice(written, "検索文字列は履歴に加えられていません"),
              "ファイルに書き込めなかったため、検索文字列は履歴に加えられていません。");
}

/// A writer of a file of the config folder, and how the editor reads the value back.
struct ValueWriter {
    // Appears in the failure messages.
    const char* name;
    // Deleted before each value, and must not exist after a refusal.
    const char* file;
    // May throw UnstorableValue to refuse the value, but then before anything is written.
    std::function<void(Definitions&, const FCString&)> write;
    std::function<FCString(Definitions&)> read;
    // Register names return a fixed text for an empty name; the other writers return it empty.
    const char* emptyReadsAs = "";
};

ValueWriter registerNameWriter(const char* file, RegisterKind kind) {
    return {file, file,
            [kind](Definitions& d, const FCString& value) {
                d.registers.setRegisterName(kind, 5, value);
                EXPECT_TRUE(d.registers.saveRegisterNames(kind));
            },
            [kind](Definitions& d) { return d.registers.getRegisterName(kind, 5).value_or("(none)"); },
            "---- 説明がありません"};
}

/// A staging line through a Fastcard file, as the line editor stores and expands one.
FCString throughFastcard(const FCString& value) {
    const UxQuilletEditData line(CMD_COMMENT, -1, value);
    // Turns a refusal by the line into the exception that the common loop takes as one.
    if (!line.isStorable())
        throw UnstorableValue("refused as a line");
    FCString body;
    line.toText(body);
    const std::optional<Fastcard> card = Fastcard::parse(fastcardText(body));
    UxQuilletEditData read;
    // Reads back just the first line of the card. A line break that slipped through would cut the
    // value short, and the comparison would fail.
    read.parse(sjis::splitLines(card ? card->body.view() : "").front());
    return read.text;
}

/// A value given to a Fastcard's parameter, in the lines that the card expands to as the line editor reads them.
FCString throughFastcardParameter(const FCString& value) {
    // The angle brackets mark where the value begins and ends, so a blank lost at either end is
    // noticed.
    std::optional<Fastcard> card =
        Fastcard::parse("FASTCARD.100\nPARAM.1\n%1.0.値.\n.BODY\nCMD_COMMENT`-1`0`0`0`<%1>`\n");
    card->params[0].value = value;
    const LineList lines = parseStagingText(card->expand()).lines;
    // A value that spills into a second line or damages its brackets gives a text that matches
    // none of those tried.
    if (lines.size() != 1 || !lines[0].text.startsWith("<") || !lines[0].text.endsWith(">"))
        return "(garbled)";
    return lines[0].text.view().substr(1, lines[0].text.size() - 2);
}

TEST_F(DefinitionsTest, EveryWriterGivesBackWhatItWroteOrRefusesIt) {
    // The two Fastcard entries finish their round trip before the file is written, since it is the
    // argument of `write`. An exception there leaves no file, as the loop demands.
    const ValueWriter writers[] = {
        {"標準表記名", "def.characters.txt",
         [](Definitions& d, const FCString& v) {
             EXPECT_TRUE(d.characters.addCharacter({3, "obj", v}));
         },
         [](Definitions& d) { return d.characters.findCharacterById(3)->viewName; }},
        {"オブジェクト名", "def.characters.txt",
         [](Definitions& d, const FCString& v) {
             EXPECT_TRUE(d.characters.addCharacter({3, v, "名"}));
         },
         [](Definitions& d) { return d.characters.findCharacterById(3)->objectName; }},
        {"環境音の説明", "def.env.txt",
         [](Definitions& d, const FCString& v) {
             DefineAmbientSound sound{.id = 7, .description = v};
             // Gives the sound one part, so that the description is tried in an entry that also
             // has content after it.
             sound.parts[0].sound = 1;
             EXPECT_TRUE(d.sounds.setAmbientSound(sound.id, sound.definitionEntry()));
         },
         [](Definitions& d) {
             // The entry ends its description with one blank.
             const std::string_view name = d.sounds.find(SoundLibrary::Ambient, 7)->name;
             return FCString(name.substr(0, name.size() - (name.ends_with(' ') ? 1 : 0)));
         }},
        registerNameWriter("def.reg.txt", RegisterKind::Ordinary),
        registerNameWriter("def.regSystem.txt", RegisterKind::System),
        registerNameWriter("def.regStr.txt", RegisterKind::String),
        {"マクロ名", "def.macro.dat",
         [](Definitions& d, const FCString& v) { EXPECT_TRUE(d.macros.setMacro(v, "text")); },
         [](Definitions& d) {
             d.macros.loadMacros();
             // Without this test a lost macro would lead to reading the first element of an empty
             // list.
             return d.macros.all().empty() ? FCString("(none)") : d.macros.all()[0].name;
         }},
        {"マクロ", "def.macro.dat", [](Definitions& d, const FCString& v) { EXPECT_TRUE(d.macros.setMacro("m", v)); },
         [](Definitions& d) {
             d.macros.loadMacros();
             return d.macros.macroText("m").value_or("(none)");
         }},
        {"検索文字列", "def.searchStrings.dat",
         [](Definitions& d, const FCString& v) { EXPECT_TRUE(addSearchString(d.folder, v)); },
         [](Definitions& d) { return loadSearchStrings(d.folder).back(); }},
        {"Fastcard", "fastcard.zev",
         [this](Definitions&, const FCString& v) { write("fastcard.zev", throughFastcard(v).view()); },
         [this](Definitions&) { return FCString(read("fastcard.zev")); }},
        {"Fastcardの変数", "fastcard.txt",
         [this](Definitions&, const FCString& v) { write("fastcard.txt", throughFastcardParameter(v).view()); },
         [this](Definitions&) { return FCString(read("fastcard.txt")); }},
    };
    // Tabs, line ends, commas and semicolons separate fields in one file or another. \x95 alone is
    // half a character, and before a tab it could swallow the separator; 表 and the text "a\nb"
    // with a real backslash try the escaping. The long value tries fixed buffers.
    const std::string hostile[] = {"表示",    "",   "a\tb", "a\r\nb", "a\nb", "a;b",   "a,b",  "ab\x95",
                                   "\x95\tb", " a", "a ",   "a\t",    ",a",   "a\\nb", "表\\", std::string(3000, 'a')};
    for (const ValueWriter& writer : writers) {
        for (const std::string& value : hostile) {
            const std::string where = std::string(writer.name) + " <" + value.substr(0, 8) + ">";
            DeleteFileA(folder.path("ide\\config\\" + std::string(writer.file)));
            // Writing and reading use separate objects, so the value has to come from the file and
            // cannot come from memory.
            Definitions written(project.paths());
            try {
                writer.write(written, value);
            } catch (const UnstorableValue& refused) {
                EXPECT_STRNE(refused.message(), "") << where;
                EXPECT_FALSE(folder.exists("ide\\config\\" + std::string(writer.file))) << where;
                // A refusal with a message and no file is as good as an exact return. What fails
                // is a value that is accepted and comes back changed.
                continue;
            }
            Definitions reader(project.paths());
            EXPECT_EQ(writer.read(reader), value.empty() ? writer.emptyReadsAs : FCString(value)) << where;
        }
    }
    EXPECT_TRUE(boxes.shown.empty()) << boxes.lastText();
}

TEST_F(DefinitionsTest, KeyedTablesPackTheirNumbers) {
    write("def.extension.txt", "1, 0x2,\t0b11, text, more\n");
    // The three numbers, written in decimal, hexadecimal and binary, are packed ten bits apart: 1
    // * 1048576 + 2 * 1024 + 3 = 1050627. The text runs to the end of the line, with its comma.
    EXPECT_EQ(definitions.extensions.getExtensionText(1050627), FCString("text, more"));

    ManpuPositions& marks = definitions.manpuPositions;
    // Of 0x1F1 the low eight bits remain, giving 0xF1 at the top, followed by 2 shifted by 16, 3
    // shifted by 12 and 4: 0xF1023004.
    const std::uint32_t key = composeHexKey(0x1F1, 2, 3, 4);
    boxes.answers = {IDYES, IDNO};
    // The first position is new and needs no question. Replacing it by 2 is confirmed and by 3
    // declined, so 2 is what the file gets.
    for (const int x : {1, 2, 3})
        EXPECT_EQ(marks.setManpuPosition(key, {x, -9}), x != 3);
    EXPECT_TRUE(marks.saveManpuPositions());
    // The key is written without a sign, although its highest bit is set.
    EXPECT_EQ(read("def.manpuPos.txt"), std::to_string(0xF1023004u) + ",2,-9\n");
    definitions.reloadDefinitions();
    EXPECT_EQ(marks.findManpuPosition(key), FCPoint(2, -9));
}

}  // namespace
