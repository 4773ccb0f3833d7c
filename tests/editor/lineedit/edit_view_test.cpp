/*
 * Drives a scene's line editor through keys, commands, row drops and dialogs, then checks the
 * lines, selection, modified state, tree entries and stored files that result. A test opens a view
 * on a short list of lines, sends input to it, and reads the view or its staging file back. The
 * entry line is row 0, so the first line handed to open is row 1. Answers to message boxes are
 * queued in boxes before the action that asks, because the question comes up inside that call.
 */
#include "editor/lineedit/command_dispatch.h"
#include "editor/lineedit/row_drag.h"
#include "editor/lineedit/view_search.h"
#include "editor/model/project/chart.h"
#include "editor/model/project/definitions.h"
#include "editor/model/project/search_strings.h"
#include "editor/model/scene/staging_file.h"
#include "lib/core/files/path_name.h"
#include "tests/editor/lineedit/view_fixture.h"

namespace {

using Line = UxQuilletEditData;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class EditView : public ViewFixture {
protected:
    // In Shift_JIS, 表 ends in the byte of a backslash and チ in that of a backtick, so work on
    // single bytes instead of whole characters would damage rows 2 and 3.
    QuilletEditView& openComments() {
        return open({comment("//a"), comment("//;表"), comment("/チc"), comment("//d")});
    }
};

// Walks the direct children from first to last without descending. A parent without children gives
// an empty list, so callers that take front() or back() need a filled branch.
std::vector<HTREEITEM> childrenOf(TreePane& tree, HTREEITEM parent) {
    std::vector<HTREEITEM> items;
    for (HTREEITEM item = tree.getNextItem(parent, TVGN_CHILD); item; item = tree.getNextItem(item, TVGN_NEXT))
        items.push_back(item);
    return items;
}

std::vector<std::string> entriesOf(TreePane& tree, TreePane::Branch branch) {
    std::vector<std::string> texts;
    for (const HTREEITEM item : childrenOf(tree, tree.itemOf(branch)))
        texts.push_back(tree.getItemText(item));
    return texts;
}

/// The `text` of each line of a staging file below the scene's entry line.
std::vector<std::string> storedTexts(const FCString& path) {
    std::vector<std::string> texts;
    const std::optional<StagingFile> file = loadStagingFile(path.c_str());
    if (!file)
        return texts;
    // Skips the entry line, which takes for granted that a file that loads has at least that one
    // line. A file that does not load gives an empty list above.
    for (const UxQuilletEditData& line : std::span(file->lines).subspan(1))
        texts.emplace_back(line.text);
    return texts;
}

// Enter acts on the selected item, so the selection comes first. Pumping the messages lets work
// that the key has posted finish before the caller looks at the view.
void pressEnterOn(TreePane& tree, HTREEITEM item) {
    tree.select(item);
    tree.send(WM_KEYDOWN, VK_RETURN);
    pumpMessages();
}

// Plain D and Ctrl+Right leave the texts alone but still count as an edit. C treats each selected
// row by its own text: "//;表" loses its semicolon while "/チc" gains "//;".
TEST_F(EditView, EachEditingKeyIsOneStepThatMarksTheSceneModified) {
    const struct {
        int key;
        unsigned modifiers;
        std::vector<std::string> texts;
    } cases[] = {
        {VK_DELETE, kPlainKey, {"//a", "//d"}},
        {'D', kControl, {"//a", "//d"}},
        {VK_SPACE, kPlainKey, {"//a", "", "//;表", "/チc", "//d"}},
        {'I', kShift, {"//a", "", "", "", "", "", "", "", "", "", "", "//;表", "/チc", "//d"}},
        {'C', kPlainKey, {"//a", "//表", "//;チc", "//d"}},
        {'D', kPlainKey, {"//a", "//;表", "/チc", "//d"}},
        {VK_RIGHT, kControl, {"//a", "//;表", "/チc", "//d"}},
    };
    QuilletEditView& view = openComments();
    const LineList start = view.lines();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // Without the fresh load, a case would work on the rows that the case before it left
        // behind.
        view.document().load(start);
        select(view, {2, 3});
        onListKey(view, c.key, c.modifiers);
        EXPECT_EQ(textsOf(view), c.texts);
        EXPECT_TRUE(view.isModified());
        EXPECT_EQ(view.list().itemCount(), view.document().rowCount());
        // After a deletion, row 2 is the line that moved up into the gap, here "//d".
        EXPECT_EQ(view.selectedRow(), 2);

        onListKey(view, 'Z', kControl);
        // Whole lines are compared, not just texts, since two of the cases change something other
        // than the text. A second Ctrl+Z undoes the undo and so brings the edit back.
        EXPECT_TRUE(view.lines() == start);
        onListKey(view, 'Z', kControl);
        EXPECT_EQ(textsOf(view), c.texts);
    }
}

TEST_F(EditView, DeletingTheLastRowsLeavesOneRowSelected) {
    QuilletEditView& view = openComments();
    select(view, {3, 4});
    view.list().send(WM_KEYDOWN, VK_DELETE);
    // Rows 3 and 4 are gone, so the selection falls back to row 2, now the last.
    EXPECT_THAT(view.selectedRows(), ElementsAre(2));
    EXPECT_THAT(entriesOf(view.tree(), TreePane::History), ElementsAre(" 1.行の削除"));
}

TEST_F(EditView, CopiesLinesBetweenScenesThroughAMacro) {
    QuilletEditView& source = openComments();
    QuilletEditView& target = open({comment("//x")}, "other");
    // The rows need not be adjacent: 2 and 4 arrive in the other scene next to each other, above
    // its selected row.
    select(source, {2, 4});
    onListKey(source, 'C', kControl);
    select(target, {1});
    onListKey(target, 'V', kControl);
    EXPECT_THAT(textsOf(target), ElementsAre("//;表", "//d", "//x"));
    // The copy was made in the source view, yet the macro shows up in the target's tree as well.
    EXPECT_THAT(entriesOf(target.tree(), TreePane::Macros), ElementsAre("CTRL+Cで保存したマクロ"));
    EXPECT_FALSE(source.isModified());
}

TEST_F(EditView, AddsInPlaceOfAnEmptyLineOrAboveAnyOther) {
    QuilletEditView& view = open({comment("//a"), Line()});
    // Row 2 is empty, so the new line takes its place and an empty row follows as row 3. Row 1
    // holds a comment, so the next command goes above it and pushes it down to row 2.
    doLineCommand(view, addCommandOf(CMD_PREPARECLIP), 2);
    EXPECT_EQ(view.selectedRow(), 3);
    doLineCommand(view, addCommandOf(CMD_EXITSCENARIO), 1);
    EXPECT_EQ(view.selectedRow(), 2);

    std::vector<CommandType> types;
    for (const Line& line : view.lines())
        types.push_back(line.type);
    EXPECT_THAT(types, ElementsAre(CMD_SYSTEM, CMD_EXITSCENARIO, CMD_COMMENT, CMD_PREPARECLIP, CMD_INIT));
    EXPECT_TRUE(view.lines()[4].has(Line::columnBit(7))) << "the row states follow each edit";

    editLine(view, 3);
    EXPECT_EQ(boxes.lastText(), "このコマンドに編集処理はありません");
    doLineCommand(view, addCommandOf(CMD_FILLLAYER), 1);
    EXPECT_THAT(boxes.lastText(), StartsWith("まだ実装されていません"));
    // Just the two added lines made history. A command that ends in a message leaves no step
    // behind.
    EXPECT_EQ(view.document().historyEntries().size(), 2u);
}

TEST_F(EditView, DraggedRowsMoveBeforeTheRowUnderThePointer) {
    QuilletEditView& view = openComments();
    // Measured once and used for both drops: moving rows does not change how many there are, so
    // row 4 stays where it was.
    const FCRect target = view.list().rowRect(4, kSummaryColumn);
    dropRows(view, {1, 2}, {target.left + 2, target.top + 2});
    EXPECT_THAT(textsOf(view), ElementsAre("/チc", "//a", "//;表", "//d"));
    // This point lies three row heights below the last row. With no row under the pointer, nothing
    // moves.
    dropRows(view, {1}, {target.left + 2, target.bottom + 3 * target.height()});
    EXPECT_THAT(textsOf(view), ElementsAre("/チc", "//a", "//;表", "//d"));
}

TEST_F(EditView, HighlightsTakeTurnsAndAreNoEdit) {
    QuilletEditView& view = open({Line(CMD_PLAYMUSIC), Line(CMD_WAIT, -1, "100,0", "100ms")});
    std::vector<int> marks;
    for (int turn = 0; turn < 4; ++turn) {
        doLineCommand(view, ViewCommand::HighlightSounds);
        marks.push_back(view.lines()[1].mark());
    }
    // The mark counts down from 3 to 1 and starts again at 3, so the fourth turn equals the first.
    EXPECT_THAT(marks, ElementsAre(3, 2, 1, 3));

    // Switching the parameters off empties the display column of row 2. G then gives that one row
    // its text back, and a second G returns its mark to 0.
    doLineCommand(view, ViewCommand::ToggleParameters);
    EXPECT_EQ(view.list().itemText(2, kDisplayColumn), "");
    select(view, {2});
    onListKey(view, 'G', kPlainKey);
    EXPECT_NE(view.list().itemText(2, kDisplayColumn), "");
    onListKey(view, 'G', kPlainKey);
    EXPECT_EQ(view.lines()[2].mark(), 0);
    EXPECT_FALSE(view.isModified());
}

TEST_F(EditView, SearchListsHitsThatLeadToTheirRows) {
    QuilletEditView& view = openComments();
    select(view, {1});
    driveDialog([&] { onListKey(view, 'F', kControl); },
                [&](DrivenDialog& dialog) {
                    // The field starts with the text of the selected row, so Ctrl+F can look for
                    // the current line at once.
                    EXPECT_EQ(dialog.text(1146), "//a");
                    EXPECT_TRUE(dialog.isChecked(1611));
                    // A single space is refused with a message, and the dialog stays up so that
                    // another text can be typed.
                    dialog.type(1146, " ");
                    dialog.click(1585);
                    dialog.ok();
                    EXPECT_THAT(boxes.lastText(), HasSubstr("そのため検索を中止します。"));
                    dialog.type(1146, "チ");
                    dialog.ok();
                });
    TreePane& tree = view.tree();
    // The first entry leads back to the row where the search began; the hits follow it, so back()
    // is the hit on row 3.
    ASSERT_THAT(entriesOf(tree, TreePane::Search), ElementsAre("1: 現在行", StartsWith("3:COMMENT")));
    pressEnterOn(tree, childrenOf(tree, tree.itemOf(TreePane::Search)).back());
    EXPECT_THAT(view.selectedRows(), ElementsAre(3));
    // Neither the text offered at the start nor the refused space is remembered, just the one that
    // was searched for.
    EXPECT_THAT(loadSearchStrings(editor.project().definitions().folder), ElementsAre("チ"));
}

TEST_F(EditView, ReusesEachDifferentLineOnce) {
    const Line jump(CMD_JUMP, 7, "7,*", "to 7", 1);
    QuilletEditView& view = open({jump, comment("//a"), jump});
    TreePane& tree = view.tree();
    select(view, {2});
    // Enter on the branch itself fills it. The two equal jumps share one entry, which is why the
    // group counts 1.
    pressEnterOn(tree, tree.itemOf(TreePane::Reuse));
    ASSERT_THAT(entriesOf(tree, TreePane::Reuse), ElementsAre("> ブロック/シーン移動(1)"));
    // The tree has two levels here: the branch holds a group, and the group holds the line. Enter
    // on the line inserts it above selected row 2.
    pressEnterOn(tree, childrenOf(tree, childrenOf(tree, tree.itemOf(TreePane::Reuse)).front()).front());
    EXPECT_THAT(textsOf(view), ElementsAre("7,*", "7,*", "//a", "7,*"));
}

TEST_F(EditView, FollowsJumpsAndBlocksAndLineNumbers) {
    QuilletEditView& view =
        open({comment("//a"), Line(CMD_JUMP, 7, "7,*", "", 1), Line(CMD_BLOCK, 7, "7,0,-1", "", 0, 1)});
    select(view, {2});
    // The jump on row 2 and the block on row 3 share the number 7. A double click goes from jump
    // to block directly, but from block to jump by way of a dialog.
    onRowDoubleClick(view, kSummaryColumn, {});
    EXPECT_EQ(view.selectedRow(), 3);
    driveDialog([&] { onRowDoubleClick(view, kSummaryColumn, {}); }, [](DrivenDialog& dialog) { dialog.ok(); });
    EXPECT_EQ(view.selectedRow(), 2);

    driveDialog([&] { onListKey(view, 'J', kControl); },
                [](DrivenDialog& dialog) {
                    dialog.type(1270, 1);
                    dialog.click(1596);
                    dialog.ok();
                });
    // With choice 1596 the number 1 leads to row 3, so what is typed there is not a row number.
    EXPECT_EQ(view.selectedRow(), 3);
    onRowDoubleClick(view, kRowNumberColumn, {});
    EXPECT_TRUE(view.lines()[3].suppressed());
}

TEST_F(EditView, ClosingOffersToSaveAndRemembersTheRow) {
    // A pointer, because close() ends this view and a new one takes its place below. The node
    // belongs to the chart and is still used after the view has closed.
    QuilletEditView* view = &open(LineList(200, comment("//a")));
    const UxChartNode& node = *view->node();
    select(*view, {100});
    onListKey(*view, VK_DELETE, kPlainKey);
    doLineCommand(*view, ViewCommand::MarkComplete);
    boxes.answers = {IDYES};
    view->close();
    EXPECT_EQ(boxes.lastText(), "sceneは更新されています。\nセーブしますか？");
    EXPECT_TRUE(views.empty());
    EXPECT_EQ(views.toolTargetView(), nullptr);

    const ProjectPaths& paths = editor.project().paths();
    EXPECT_EQ(readStagingProgress(paths.getScenarioFilePath(ScenarioFile::Staging, node.name).c_str()),
              UxChartNode::Complete);
    EXPECT_TRUE(isFile(paths.getScenarioFilePath(ScenarioFile::Data, node.name)));
    view = views.openEditView(node.serial());
    // 200 comments and the entry line make 201 rows, less the deleted one.
    EXPECT_EQ(view->document().rowCount(), 200);
    EXPECT_EQ(view->selectedRow(), 100);
    // The remembered row 100 is shown with eight rows above it: 100 - 8 = 92.
    EXPECT_EQ(view->list().send(LVM_GETTOPINDEX), 92);
}

TEST_F(EditView, EscOnTheSaveQuestionKeepsTheViewAndItsChange) {
    QuilletEditView& view = openComments();
    const FCString staged = editor.project().paths().getScenarioFilePath(ScenarioFile::Staging, "scene");
    ASSERT_TRUE(view.saveScene());
    // The bytes of the saved file, to show that neither Cancel nor No writes to it.
    const FCString before = FCString().loadFile(staged);
    select(view, {2});
    onListKey(view, VK_DELETE, kPlainKey);

    // IDCANCEL is what the question gives for Esc, the close box and Alt+F4.
    boxes.answers = {IDCANCEL};
    view.close();
    // Stops the test here if the view did close, since the lines below read from it.
    ASSERT_TRUE(view.isLive());
    EXPECT_TRUE(view.isModified());
    EXPECT_THAT(textsOf(view), ElementsAre("//a", "/チc", "//d"));
    EXPECT_EQ(FCString().loadFile(staged), before);

    boxes.answers = {IDNO};
    view.close();
    EXPECT_TRUE(views.empty());
    EXPECT_EQ(FCString().loadFile(staged), before);
}

TEST_F(EditView, ReloadingAChangedSceneAsksFirst) {
    QuilletEditView& view = openComments();
    const FCString staged = editor.project().paths().getScenarioFilePath(ScenarioFile::Staging, "scene");
    ASSERT_TRUE(view.saveScene());

    // Unchanged, the file is read again without a question.
    doLineCommand(view, ViewCommand::Reload);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_THAT(textsOf(view), ElementsAre("//a", "//;表", "/チc", "//d"));

    const std::vector<std::string> changed{"//a", "/チc", "//d"};
    const struct {
        int answer;
        std::vector<std::string> shown;
        std::vector<std::string> stored;
    } cases[] = {
        // Esc, the close box and Alt+F4 keep the scene as it is, unread.
        {IDCANCEL, changed, {"//a", "//;表", "/チc", "//d"}},
        // No reads the file over the change.
        {IDNO, {"//a", "//;表", "/チc", "//d"}, {"//a", "//;表", "/チc", "//d"}},
        // Yes saves the change, then reads what was saved.
        {IDYES, changed, changed},
    };
    // The Yes case has to stay last: it leaves three lines in the file, and a case after it would
    // no longer start from four.
    for (const auto& [answer, shown, stored] : cases) {
        SCOPED_TRACE(answer);
        select(view, {2});
        onListKey(view, VK_DELETE, kPlainKey);
        ASSERT_EQ(textsOf(view), changed);
        boxes.answers = {answer};
        doLineCommand(view, ViewCommand::Reload);
        EXPECT_EQ(boxes.lastText(), "sceneは更新されています。\nセーブしますか？");
        EXPECT_EQ(textsOf(view), shown);
        EXPECT_EQ(storedTexts(staged), stored);
        // Back to the file's lines for the next case.
        boxes.answers = {IDNO};
        doLineCommand(view, ViewCommand::Reload);
        ASSERT_TRUE(view.saveScene());
    }
}

TEST_F(EditView, StaysOpenWhileADialogIsUpOrSavingFails) {
    QuilletEditView& view = openComments();
    driveDialog([&] { onListKey(view, 'J', kControl); },
                [&](DrivenDialog&) { EXPECT_FALSE(views.closeAllEditViews(true)); });
    onListKey(view, VK_SPACE, kPlainKey);
    // A file name on Windows cannot hold a colon, so the save that Yes asks for fails, and the
    // view must stay open with its change.
    view.node()->name = "a:b";
    boxes.answers = {IDYES};
    view.close();
    EXPECT_TRUE(view.isLive());
}

TEST(LineCells, ShortensLongSpeakersWithoutSplittingACharacter) {
    // 17 letters fit; 18 are cut to the first 4, two dots and the last 11, which makes 17 again.
    // The double-byte name keeps four and five whole characters around the dots.
    const std::pair<const char*, const char*> cases[] = {
        {"abcdefghijklmnopq", "　abcdefghijklmnopq"},
        {"abcdefghijklmnopqr", "　abcd..hijklmnopqr"},
        {"表表表表表チチ～～～～～", "　表表表表..～～～～～"},
    };
    const LineCells cells({});
    for (const auto& [speaker, shown] : cases)
        EXPECT_EQ(cells.text(Line(CMD_MESSAGE, 3, "", FCString("x.") + speaker), 0, kSummaryColumn), shown);
}

}  // namespace
