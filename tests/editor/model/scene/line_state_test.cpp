/*
 * Checks what a scene's lines add up to at a given row: which columns are open, what is on screen,
 * and which lines contradict each other. rebuildRowStates walks the list and writes marks into the
 * lines, while the describing functions and checks gather their answers from the lines up to a row
 * or from the whole list. Expected values are compact strings, so one comparison covers a whole
 * state. The last test feeds random lines to the same functions and to the export code.
 */
#include "editor/model/scene/line_state.h"

#include <gmock/gmock.h>

#include <random>

#include "editor/model/export/scenario_data.h"
#include "editor/model/export/script_source.h"
#include "editor/model/project/definitions.h"
#include "editor/model/scene/line_references.h"
#include "editor/model/scene/line_texts.h"
#include "editor/model/scene/row_operations.h"
#include "editor/model/scene/row_states.h"
#include "editor/model/scene/scene_reports.h"
#include "tests/support/project_fixture.h"

using testing::ElementsAre;

namespace {

using Line = UxQuilletEditData;

// Puts the text before the parameter, unlike the constructor, because most cases here need just a
// text.
Line line(CommandType type, const char* text = "", int param = 0, unsigned flags = 0, int version = 1) {
    return Line(type, param, text, "", flags, version);
}

Line suppressed(Line line) {
    line.setBits(Line::kSuppressed, true);
    return line;
}

/// Each row's active columns in hexadecimal, then "+" for one opened again and "!" for an error.
FCString marksOf(LineList lines) {
    // The list is passed by value because this call writes the marks into its lines.
    rebuildRowStates(lines);
    FCString marks;
    for (const Line& row : lines) {
        marks += FCString::format("%s%x%s%s", marks.empty() ? "" : " ", row.flagWord & Line::kColumnBits,
                                  row.stateWord ? "+" : "", row.has(Line::kError) ? "!" : "");
    }
    return marks;
}

TEST(RowStates, FollowWhatIsOpen) {
    const Line rest = line(CMD_WAIT);
    // A closing line still shows its column, which is clear from the next row on. In the first
    // case, the stop in row 0 has nothing to close and is an error, the second play reopens column
    // 0x1, and the final wait shows 0. A suppressed stop closes nothing. Closing move 2 while move
    // 1 is open is an error and leaves 0x100 set. A message link needs the camera's 0x8000 first,
    // and a block that meets an open 0x80 is an error.
    const struct {
        LineList lines;
        const char* marks;
    } cases[] = {
        {{line(CMD_STOPMUSIC), line(CMD_PLAYMUSIC), line(CMD_PLAYMUSIC), line(CMD_STOPMUSIC), rest}, "0! 1 1+ 1 0"},
        {{line(CMD_PLAYSYNCSE, "", 1), rest}, "20 0"},
        {{line(CMD_PLAYENV), suppressed(line(CMD_STOPLOOP)), line(CMD_RETURN, "1"), line(CMD_RETURN, "0"), rest},
         "2 2 2 2! 0"},
        {{line(CMD_ENTERMOVE, "1", 0, 9), line(CMD_ENTERMOVE, "1", 1, 9), line(CMD_LEAVEMOVE, "2"),
          line(CMD_LEAVEMOVE, "1"), rest},
         "0 100 100! 100 0"},
        {{line(CMD_ENTERCLIP, "", 0, 8), line(CMD_PREPARECLIP), line(CMD_ENTERCLIP, "", 0, 8), line(CMD_LEAVECLIP),
          line(CMD_DRAW, "1")},
         "0! 40 c0 c0 0"},
        {{line(CMD_INITANIMATION, "0", 0, 8), line(CMD_VIEWANIMATION, "0"), line(CMD_EXECANIMATION, "0"),
          line(CMD_FADEOUTEVENT, "0,16"), rest},
         "80 80! 80 80 0"},
        {{line(CMD_INITFIRE, "0", 0, 0xFFFFFFFF), line(CMD_EXITFIRE, "0")}, "0 0!"},
        {{line(CMD_ENTERMESLINK, "", 0, 8), line(CMD_SETCAMERA, "", 0, 16), line(CMD_ENTERMESLINK, "", 0, 8)},
         "0! 8000 8080"},
        {{line(CMD_FUNC, "", 1, 8), line(CMD_BLOCK, "", 2)}, "80 80!"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(marksOf(c.lines), c.marks);
}

// Adds character 5 to the fixture's project, so that id 5 has a name in these tests and id 6
// counts as unregistered.
class SceneState : public ProjectFixture {
protected:
    SceneState() {
        // GoogleTest's ASSERT macros cannot be used in a constructor, so a failure here is
        // recorded and the test goes on.
        EXPECT_TRUE(
            project.definitions().characters.addCharacter({.id = 5, .objectName = "omote", .viewName = "表"}, false));
    }

    // Row 99 lies beyond the lists used here, so all their lines count. The name hides the free
    // function, which the tests therefore call as ::describe.
    FCString describe(const LineList& lines, StateText form) { return describeStateAt(project, lines, 99, form); }
};

TEST_F(SceneState, IsToldToTheAuthorAndToTheLayoutEditor) {
    EXPECT_EQ(describe({}, StateText::Layout), "4,0;0,0,0,0,0;0;0;0;0,0");
    const LineList lines = {
        line(CMD_BLOCK, "", 10),
        line(CMD_BLOCK, "", -1),
        line(CMD_PLAYSE, "7", 1),
        suppressed(line(CMD_PLAYMUSIC, "3")),
        line(CMD_DRAW, "4"),
        line(CMD_CLIP, "10,20,30,40"),
        line(CMD_CLIP, "-12345,-12345,50,60"),
        line(CMD_C_ENTER, "5,1,2,-12345,0,0,0"),
        line(CMD_C_ENTER, "5,-1,3,-12345,0,0,0"),
        line(CMD_C_ENTER, "6,0,0,0,0,0,0"),
        line(CMD_DRAWCHARACTER, "1,6,0,0,0,0,0"),
        line(CMD_DRAWCHARACTER, "2,5,1,2,3,4,5"),
        line(CMD_BILLBOARD, "0,20"),
        line(CMD_BILLBOARD, "0,40"),
        line(CMD_INITANIMATION, "0,9,1000"),
        line(CMD_INITANIMATION, "99,9,7"),
        line(CMD_REMOVEBILLBOARD, "40"),
    };
    // Block -1 takes the number after the previous one, 10 + 1 = 11. The second entry of character
    // 5 replaces the first. Removing layer 40 leaves 20 and the animation's layer 1000, and the
    // suppressed music does not appear.
    EXPECT_EQ(describe(lines, StateText::Summary),
              "行番号：99,BLOCKID：11,効果音1：7,[ 立ちキャラ ],5.表 *-3 自動(標準位置),[ 顔表示 ],1.■未登録■,2.表,"
              "[ ビルボード ],LID:1000 dltId:9,LID:20");
    // In a clip, -12345 keeps the former value, so 10,20 stays and 30,40 becomes 50,60. The layout
    // leaves out unregistered character 6, which the summary shows as a face without a name.
    EXPECT_EQ(describe(lines, StateText::Layout),
              "4,0;4,10,20,50,60;1,5,-1,3,-12345,-12345,-12345,-12345,-12345;1,2,5,1,2,3,4,5,4,5;0;0,0");
}

TEST_F(SceneState, QueriesAnswerFromTheNearestLine) {
    const LineList lines = {line(CMD_ENTERMOVIE, "0,-1,0,0,0,0,0,0,0,a.mpg"),
                            line(CMD_ENTERMOVIE, "0,-1,0,0,0,0,0,0,0,b.mpg"), line(CMD_ENTERMOVE, "1", 1),
                            line(CMD_ENTERMOVE, "2", 1), line(CMD_LEAVEMOVE, "2", 2)};
    // Two movies were entered in succession, and the later one counts.
    EXPECT_EQ(moviePathAt(project, lines, 0, 9), "b.mpg");
    // Move 2 was closed, so the search goes back past it to move 1, which is still open. Row -1
    // has no lines to look at.
    EXPECT_EQ(openMoveId(lines, 9), 1);
    EXPECT_EQ(openMoveId(lines, -1), std::nullopt);
}

TEST_F(SceneState, ChecksNameTheirRows) {
    Line named = line(CMD_BILLBOARD, "10,12");
    named.text2 = "窓";
    const LineList lines = {line(CMD_SYSTEM),
                            line(CMD_CREATECHARACTER, "5,3"),
                            line(CMD_CREATECHARACTER, "5,3"),
                            line(CMD_DEFCHARACTER, "5,3"),
                            line(CMD_DEFCHARACTER, "6,0"),
                            named,
                            line(CMD_BLOCK),
                            line(CMD_BILLBOARD, "0,12"),
                            line(CMD_BILLBOARD, "0,12")};
    EXPECT_THAT(checkBlockLayers(project, lines).entries, ElementsAre("6:BLOCK, LID:12"));
    // Character 5 was created with 3 bodies, numbered 0 to 2, so body 3 is out of range. Findings
    // on single lines come first and those on a whole character follow, which is why the rows are
    // not in order.
    EXPECT_THAT(checkCreateCharacterError(lines).entries,
                ElementsAre("3: CID:5 BID:3が、作成時のBODY数(3)の範囲外です", "4: CID:6が作成されていません",
                            "1: CID:5 ２回以上作成されています", "2: CID:5 ２回以上作成されています",
                            "2: CID:5 立ち定義がありません（エラーではありません）"));
    EXPECT_THAT(checkDelayedBillboards(lines, -1, false).entries,
                ElementsAre("5: LID:12 <- DELAY", "7: LID:12 createBB"));
    // With the last argument true, the second billboard on layer 12 is reported as well.
    EXPECT_EQ(checkDelayedBillboards(lines, -1, true).entries.size(), 3u);
    Progress progress;
    // at throws on an empty list, so a check that finds nothing fails the test without reading out
    // of bounds.
    EXPECT_EQ(checkCharaFloat(project, lines, progress).entries.at(0), "3: CID:5 BID:3 WARNING: 立ち画像(P)がない");
}

TEST(RowOperations, MovedRowsKeepTheirOrder) {
    SceneDocument document({line(CMD_WAIT, "0"), line(CMD_WAIT, "1"), line(CMD_WAIT, "2"), line(CMD_WAIT, "3")});
    const int rows[] = {0, 1};
    // Refused because row 1 is itself one of the moved rows. Row 4, just past the last one, is no
    // valid target either.
    EXPECT_EQ(moveRowsBefore(document, 1, rows), std::nullopt);
    EXPECT_EQ(moveRowsBefore(document, 4, rows), std::nullopt);
    // Both moved rows stood above the target, so they land at 3 - 2 = 1, which is the value
    // returned.
    EXPECT_EQ(moveRowsBefore(document, 3, rows), 1);
    FCString order;
    for (const Line& row : document.lines())
        order += row.text;
    EXPECT_EQ(order, "2013");
}

// Nothing is compared: the test passes if no call crashes, throws or hangs on wrong, absent or
// oversized fields.
TEST_F(SceneState, NoMalformedLineDoesHarm) {
    const char* const fields[] = {"",           "0",           "1",           "5",  "-1", "-12345", "17",
                                  "2147483647", "-2147483648", "99999999999", "表", "*",  "1;2;3"};
    const int numbers[] = {-1, 0, 1, 2, 9, 11, 17, 30, INT_MAX, INT_MIN};
    // A fixed seed makes a failing round repeatable.
    std::mt19937 random(1);
    const auto pick = [&random](const auto& values) { return values[random() % std::size(values)]; };
    for (int round = 0; round < 24; ++round) {
        LineList lines;
        // Each round holds every command type once, with 0 to 69 fields, and the shuffle then
        // breaks up natural pairs of opening and closing lines.
        for (int type = 0; type < kCommandTypeCount; ++type) {
            FCString text;
            for (int count = random() % 70; count > 0; --count)
                text += pick(fields) + FCString(count > 1 ? "," : "");
            lines.push_back(
                line(static_cast<CommandType>(type), text.c_str(), pick(numbers), pick(numbers), round % 6));
        }
        std::ranges::shuffle(lines, random);
        // Runs before the texts and reports, so that they also meet lines carrying whatever marks
        // the random order produced.
        rebuildRowStates(lines);
        for (int row = 0; row < std::ssize(lines); ++row) {
            ::describe(lines[row]);
            doubleClickAction(lines, row, true);
            FCString script;
            appendCppSource(script, lines[row]);
        }
        describeStateAt(project, lines, std::ssize(lines), StateText::Layout);
        collectCharacterIds(project, lines, kEnteredCharacters | kSpeakingCharacters);
        checkBlockLayers(project, lines);
        checkCreateCharacterError(lines);
        checkDelayedBillboards(lines, 0, true);
        buildScenarioData(lines, project);
    }
}

}  // namespace
