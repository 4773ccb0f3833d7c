/*
 * Checks that the node tree stays in step with the chart while nodes are selected, added and
 * removed, and that the dialog for choosing a node returns the right one. The fixture builds a
 * template chart, hangs the tree into a test window and records the level that the tree asks its
 * pane to show. Since that window passes no notifications on, the tests call the tree's handlers
 * themselves after changing a control. The expected counts include the root.
 */
#include "editor/chart/node_tree.h"

#include "editor/chart/node_entry_dialog.h"
#include "editor/model/project/project_folder.h"
#include "tests/editor/support/test_editor.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/printers.h"
#include "tests/support/services.h"

namespace {

struct RecordedPane : ChartPane {
    void showLevel(UxChartNode& container, const UxChartNode*) override { level = container.name; }

    FCString level;
};

class NodeTreeTest : public testing::Test {
protected:
    NodeTreeTest() {
        createChartTemplate(editor.project());
        // The project counts as stored before the tree is built, so a modified project later would
        // be the tree's doing.
        editor.project().markStoredIn("game.wks");
        tree.setChartPane(pane);
        tree.create(editor.mainWindow());
    }

    UxChartNode& scene(const char* name) { return *editor.project().chart().findNodeByName(name); }
    int itemCount() const { return static_cast<int>(SendMessageA(tree.window(), TVM_GETCOUNT, 0, 0)); }

    /// The test's window passes no notifications on.
    void select(UxChartNode* node) {
        tree.selectChartNode(node);
        tree.onNotify({.code = TVN_SELCHANGEDA});
    }

    // The tree refers to the editor and the pane, so it is declared last and destroyed first.
    TestEditor editor;
    RecordedPane pane;
    NodeTree tree{editor};
};

TEST_F(NodeTreeTest, MirrorsTheChartWithoutChangingTheProject) {
    EXPECT_EQ(itemCount(), 8);
    EXPECT_EQ(tree.currentNode(), &editor.project().chart().root());
    select(&scene("start"));
    EXPECT_FALSE(editor.project().isModified());
}

TEST_F(NodeTreeTest, TheMemoAndTheMarkFollowTheCurrentNode) {
    scene("title").memo = "一行目\n二行目";
    select(&scene("start"));
    // Stands for typing: the window's text is set, and onChange() is called by hand to take it
    // over. The two selections that follow must store this memo with start and carry title's two
    // lines through the edit control unchanged.
    SetWindowTextA(tree.memo().window(), "表のメモ");
    tree.memo().onChange();
    select(&scene("title"));
    select(&scene("def"));

    EXPECT_EQ(scene("start").memo, "表のメモ");
    EXPECT_EQ(scene("title").memo, "一行目\n二行目");
    EXPECT_FALSE(scene("title").has(UxChartNode::Current));
    EXPECT_TRUE(scene("def").has(UxChartNode::Current));
    EXPECT_EQ(pane.level, "定義");
}

TEST_F(NodeTreeTest, NewNodesLandOnTheLevelShownOrBelowTheSelection) {
    UxChartNode* chapter = scene("start").parent();
    // At the start the root is selected, and a node created there becomes a group.
    EXPECT_EQ(tree.createNodeAtSelection("a", {})->kind(), UxChartNode::Kind::Group);
    select(chapter);
    // With a group selected, create puts the new node beside it and add puts it inside.
    EXPECT_EQ(tree.createNodeAtSelection("b", {})->parent(), chapter->parent());
    EXPECT_EQ(tree.addNodeAtSelection("c", {})->parent(), chapter);
    select(&scene("c"));
    // With a scene selected, create still puts the node beside it, but add has no group to put it
    // in and returns null.
    EXPECT_EQ(tree.createNodeAtSelection("d", {})->parent(), chapter);
    EXPECT_EQ(tree.addNodeAtSelection("e", {}), nullptr);
    // The 8 items of the template and a, b, c and d make 12; the refused e adds none.
    EXPECT_EQ(itemCount(), 12);
}

TEST_F(NodeTreeTest, RemovingTheShownGroupLeavesALivingSelection) {
    select(&scene("start"));
    tree.removeNode(*scene("start").parent());
    // The group and the three nodes below it are gone, 8 - 4 = 4, and the selection inside it has
    // moved to a living node.
    EXPECT_EQ(itemCount(), 4);
    EXPECT_EQ(tree.currentNode(), tree.selectedNode());
    EXPECT_EQ(pane.level, "ROOT");

    tree.removeNode(editor.project().chart().root());
    // Removing the root clears what is below it but leaves the root itself.
    EXPECT_EQ(itemCount(), 1);
}

TEST_F(NodeTreeTest, ChoosesAChildButNotTheNodeItself) {
    const auto choose = [&](bool child) {
        UxChartNode* chosen = nullptr;
        driveDialog([&] { chosen = chooseNodeEntry(editor); },
                    [&](DrivenDialog& dialog) {
                        const HWND items = dialog.item(1774);
                        const HTREEITEM top = TreeView_GetRoot(items);
                        // The top item stands for the node itself, which the dialog must not
                        // return; its first child is the group that holds def.
                        TreeView_SelectItem(items, child ? TreeView_GetChild(items, top) : top);
                        dialog.ok();
                    });
        return chosen;
    };
    EXPECT_EQ(choose(true), scene("def").parent());
    EXPECT_EQ(choose(false), nullptr);
}

TEST_F(NodeTreeTest, AsksForAChildOnAnOkWithoutOne) {
    ScriptedBoxes boxes;
    driveDialog([&] { EXPECT_EQ(chooseNodeEntry(editor), nullptr); },
                [&](DrivenDialog& dialog) {
                    // With no item selected, OK must ask for a choice and stay open; cancelling
                    // then gives null.
                    TreeView_SelectItem(dialog.item(1774), nullptr);
                    dialog.ok();
                    EXPECT_TRUE(dialog.isOpen());
                    EXPECT_EQ(boxes.lastText(), "一覧から選択して下さい。");
                    dialog.cancel();
                });
}

}  // namespace
