/*
 * Checks that edits to a scene are grouped into undoable steps and that its system lines agree
 * with the links to other scenes. Changes are made through a SceneEdit, which works on the
 * document at once and closes the step when it is destroyed, so the tests use scopes to decide
 * when a step ends. Undo, the history, the listener and the modified mark then show what the step
 * left behind. Tests of row operations and system lines build on the same document.
 */
#include "editor/model/scene/scene_document.h"

#include <gtest/gtest.h>

#include "editor/model/scene/row_operations.h"
#include "tests/support/printers.h"

namespace {

using Line = UxQuilletEditData;

Line comment(const char* text) {
    return Line(CMD_COMMENT, -1, text);
}

std::string textsOf(const SceneDocument& document) {
    std::string texts;
    for (const Line& line : document.lines())
        texts += line.text.c_str();
    return texts;
}

void append(SceneDocument& document, const char* text) {
    // The temporary edit is destroyed at the end of this statement, which makes each call one step
    // named after its text.
    SceneEdit(document, text).insertLine(SceneEdit::kAppend, comment(text));
}

TEST(SceneDocument, KeepsABoundedHistoryAndOneRedo) {
    SceneDocument document;
    for (const char* text : {"a", "b", "c", "d", "e"})
        append(document, text);
    // Four steps are kept and numbered back from the newest. The step named a has dropped out, so
    // its line can no longer be undone.
    EXPECT_EQ(document.historyEntries(), (std::vector<FCString>{" 4.b", " 3.c", " 2.d", " 1.e"}));

    document.clearChangedFlags();
    document.undo();
    EXPECT_TRUE(document.isModified());
    EXPECT_EQ(textsOf(document), "abcd");
    document.redo();
    EXPECT_EQ(textsOf(document), "abcde");
    // A second redo takes the first one back, so the two states alternate.
    document.redo();
    EXPECT_EQ(textsOf(document), "abcd");

    append(document, "f");
    EXPECT_FALSE(document.redo());
    // A new edit discards the redo. From abcdf, the four kept steps f, d, c and b are undone, and
    // a remains.
    while (document.undo()) {
    }
    EXPECT_EQ(textsOf(document), "a");
}

TEST(SceneEdit, IsOneStepOrNone) {
    SceneDocument document({comment("a"), comment("b"), comment("c")});
    int notices = 0;
    document.setListener([&](SceneChange) { ++notices; });
    {
        SceneEdit idle(document, "idle");
        // Rows 3, -1 and 9 do not exist, so both calls change nothing and the edit must end
        // without a step or a notice.
        idle.replaceLine(3, comment("x"));
        idle.takeRows(std::vector{-1, 9});
    }
    EXPECT_EQ(notices, 0);

    const auto failingEdit = [&] {
        SceneEdit edit(document, "fails");
        edit.takeRows(0, 2);
        // Thrown while the edit is alive: its destructor runs during unwinding and has to put the
        // two taken rows back.
        throw std::exception();
    };
    EXPECT_THROW(failingEdit(), std::exception);
    EXPECT_EQ(textsOf(document), "abc");
    EXPECT_FALSE(document.isModified() || document.canUndo());

    notices = 0;
    {
        SceneEdit edit(document, "move");
        // The rows come out in document order although 2 is named first. They are taken before the
        // insertion, so position 0 refers to the shortened list.
        edit.insertLines(0, edit.takeRows(std::vector{2, 1}));
        // An edit opened inside another joins it, which is why one history entry and one notice
        // cover both.
        append(document, "d");
    }
    EXPECT_EQ(textsOf(document), "bcad");
    EXPECT_EQ(document.historyEntries(), std::vector<FCString>{" 1.move"});
    EXPECT_EQ(notices, 1);
}

TEST(SceneEdit, RowBitsStayWithTheRow) {
    Line saved = comment("a");
    saved.setBits(Line::kRowBits | Line::kSuppressed, true);
    SceneDocument document({saved});
    // Row bits in a line handed to the document are dropped, while suppression is kept.
    EXPECT_EQ(document.lineAt(0)->flagWord, Line::kHasExtras | Line::kSuppressed);

    // Annotating bypasses the history and the modified mark. Column 3 is bit 0x4.
    document.linesToAnnotate()[0].setColumnBit(3, true, false, true);
    EXPECT_FALSE(document.isModified());
    SceneEdit edit(document, "edit");
    edit.replaceLine(0, comment("b"));
    edit.insertBlankLine(0);
    for (const Line& line : document.lines()) {
        // The replacement and the blank row both take over the column bit of the row they stand
        // at, but not its state word.
        EXPECT_EQ(line.flagWord, Line::kHasExtras | Line::kChanged | 0x4);
        EXPECT_EQ(line.stateWord, 0u);
    }
}

TEST(RowOperations, FoldIndentAndSuppress) {
    SceneDocument document({Line(CMD_WAIT, -1, "w"), comment("a"), comment("b"), Line(CMD_WAIT, -1, "x")});
    EXPECT_FALSE(groupCommentsAt(document, 0) || ungroupRow(document, 0));
    // Outdenting a row at depth 0 must not count as a change.
    outdentSelected(document, std::vector{0});
    EXPECT_FALSE(document.isModified());

    EXPECT_TRUE(groupCommentsAt(document, 1));
    EXPECT_EQ(document.rowCount(), 3);
    EXPECT_EQ(document.lineAt(1)->children.size(), 2u);
    EXPECT_TRUE(ungroupRow(document, 1));
    EXPECT_EQ(textsOf(document), "wabx");

    // Depth stops at 15. Two indents beyond that must neither wrap it round nor alter the version.
    for (int i = 0; i < 17; ++i)
        indentSelected(document, std::vector{3});
    EXPECT_EQ(document.lineAt(3)->depth(), 15);
    EXPECT_EQ(document.lineAt(3)->version(), 0);
    toggleSuppression(document, std::vector{0, 3});
    toggleSuppression(document, std::vector{0});
    EXPECT_FALSE(document.lineAt(0)->suppressed());
    EXPECT_TRUE(document.lineAt(3)->suppressed());
}

TEST(SystemLines, AFreshPageMatchesItsLinks) {
    const SceneLinks links{"here", {"before"}, {"表; title"}};
    SceneDocument document;
    document.resetContent(links);
    // The scene change is named by the part of the link before the semicolon, while the link's own
    // row keeps the whole text.
    EXPECT_EQ(textsOf(document), "herebefore表; title表,*,0");
    EXPECT_EQ(document.lineAt(4)->text2, "表; title[ * ] ");

    document.rebuildSystemLines(links);
    EXPECT_EQ(document.lineAt(4)->text2, "[ * ] 表; title");
    EXPECT_FALSE(document.lineAt(2)->has(Line::kError) || document.lineAt(4)->has(Line::kError));
    EXPECT_FALSE(document.isModified());
}

TEST(SystemLines, MarkWhatTheChartAndTheSceneDisagreeOn) {
    // The chart links to old and 10. The row for gone is an outgoing link that it no longer has,
    // so the rebuild has to replace it.
    SceneDocument document({
        Line(CMD_CHANGESCENARIO, -1, "old;stale note"),
        Line(CMD_SYSTEM, kOutgoingLink, "gone"),
        Line(CMD_CHANGESCENARIO, -1, "gone,*,0", "", 2, 2),
        Line(CMD_CHANGESCENARIO, -1, "10,*,1", "", 2, 2),
    });
    document.rebuildSystemLines({"here", {}, {"old; new note", "10"}});
    std::string errors;
    for (const Line& line : document.lines())
        errors += line.has(Line::kError) ? 'E' : line.stateWord & Line::kUnlinkedSceneChange ? 'U' : '-';
    // Row 2 is the link to 10, for which no scene change counts, because the one in row 5 ends in
    // 1 and is marked unlinked. Row 4 leads to gone, which the chart does not have.
    EXPECT_EQ(errors, "--E-EU");
    // Matched by the part before the semicolon, after which the note is renewed from the chart.
    EXPECT_EQ(document.lineAt(3)->text, "old; new note");
}

}  // namespace
