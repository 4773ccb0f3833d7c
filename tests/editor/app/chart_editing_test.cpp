/*
 * Tests the chart of scenes in a real editor, with mouse messages sent to its window and scripts
 * that answer its dialogs and boxes. The fixture ChartEditing builds two groups, puts two scenes
 * into one of them and shows that one; ChartMenus adds a popup service that answers context menus.
 * Mouse points are pixels of the view at half size, while the rectangles of nodes are in chart
 * units, so a pixel counts for two units.
 */
#include <gmock/gmock.h>

#include "editor/app/image_edit.h"
#include "editor/chart/chart_drop.h"
#include "editor/chart/node_commands.h"
#include "editor/chart/node_settings_dialog.h"
#include "editor/lineedit/edit_view.h"
#include "editor/model/scene/staging_file.h"
#include "lib/core/ui/menu.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/printers.h"
#include "tests/support/services.h"
#include "tests/support/temp_folder.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// LinkKind and LinkList share a number because they belong to different dialogs: the first to that
// of a node, the second to that of a dropped list.
enum Item { Caption = 1270, LinkKind = 1596, LinkList = 1596, GroupTree = 1774, Release1 = 1801, Release3 = 1803 };

// The script keeps the pointer and not the text, so the name must live until the dialog has run.
DialogScript naming(const char* name) {
    return [=](DrivenDialog& dialog) {
        dialog.type(Caption, name);
        dialog.ok();
    };
}

/// The chart shows the group of the scenes "表" and "b", at half size.
class ChartEditing : public testing::Test {
protected:
    ChartEditing() {
        editor->create();
        editor->project().settings().projectFolder = folder.path();
        // The log of a dropped list is read from this folder later.
        folder.makeFolder("ide\\temp");
        other = add(chart().root(), "other", {0, 0});
        group = add(chart().root(), "group", {0, 100});
        first = add(*group, "表", {20, 20});
        second = add(*group, "b", {220, 20});
        // Comes last, since the chart can show the group only once its scenes exist.
        showNode(*editor, first);
    }
    ~ChartEditing() override {
        // The override was put over the editor's own service, so it is taken off while the editor
        // still lives. Messages left over from the editor's end are then used up, or they would
        // reach the next test on this thread.
        plainQuestions.reset();
        editor.reset();
        for (MSG message; PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE);)
            DispatchMessageA(&message);
    }

    Chart& chart() { return editor->project().chart(); }
    UxChartNode* add(UxChartNode& parent, const char* name, FCPoint at) {
        return editor->nodeTree().addNodeItem(parent, name, at);
    }
    void drag(FCPoint from, FCPoint to, WPARAM keys = 0) {
        const HWND view = editor->chartView().handle;
        SendMessageA(view, WM_LBUTTONDOWN, keys, MAKELPARAM(from.x, from.y));
        SendMessageA(view, WM_MOUSEMOVE, keys, MAKELPARAM(to.x, to.y));
        SendMessageA(view, WM_LBUTTONUP, keys, MAKELPARAM(to.x, to.y));
    }
    // Writes the text to a real file first, since a drop hands over paths and not contents.
    void dropList(FCPoint at, const char* text, const DialogScript& script) {
        const FCString path = folder.write("list.txt", text);
        driveDialog([&] { dropFilesOnChart(*editor, *group, at, {path}); }, script);
    }

    // The folder, the boxes and the questions stand before the editor because it is built with
    // them in place and must go before them.
    TempFolder folder;
    ScriptedBoxes boxes;
    QuestionService questions;
    std::unique_ptr<ImageEdit> editor =
        std::make_unique<ImageEdit>(GetModuleHandleA(nullptr), nullptr, SW_SHOW, folder.path());
    // In place of the editor's own, which would open a dialog for each missing definition file.
    std::optional<ServiceOverride<QuestionService>> plainQuestions{questions};
    UxChartNode *other, *group, *first, *second;
};

TEST_F(ChartEditing, DragsMoveNodesAndSelectionsButNotPastTheOrigin) {
    // The scene at (220, 20) is moved by 10 and 50 pixels, which makes 20 and 100 units.
    drag({120, 20}, {130, 70});
    EXPECT_EQ(second->rect.topLeft(), FCPoint(240, 120));
    // Starts on empty ground and so draws a frame that selects both scenes.
    drag({250, 150}, {2, 2});
    // Asks for 160 units to the left, but the first scene has just 20 before the origin, so both
    // stop after 20 and keep their distance. The 20 units downwards are carried out in full.
    drag({100, 50}, {20, 60});
    EXPECT_EQ(first->rect.topLeft(), FCPoint(0, 40));
    EXPECT_EQ(second->rect.topLeft(), FCPoint(220, 140));
}

TEST_F(ChartEditing, ALinkRetargetsAScenarioLinkNodeAndItsOpenView) {
    const FCString path = editor->project().paths().getScenarioFilePath(ScenarioFile::Staging, first->name);
    // The record is on disk before the view opens, so the view starts with the old target and the
    // link has to change both the file and the open lines.
    saveStagingFile(path.c_str(), LineList{UxQuilletEditData(CMD_CHANGESCENARIO, -1, "old,R1＝2,0", "", 2, 2)}, 0);
    first->set(UxChartNode::ScenarioLink, true);
    editor->openEditView(first->serial());
    // With Ctrl held the drag draws a link and moves nothing.
    drag({20, 20}, {120, 20}, MK_CONTROL);
    EXPECT_THAT(first->outgoing(), ElementsAre(second));
    EXPECT_THAT(std::string(loadTextIfPresent(path.c_str())->view()), HasSubstr("b,R1＝2,0"));
    EXPECT_THAT(editor->editViews().findEditView(first->serial())->lines(),
                testing::Contains(testing::Field(&UxQuilletEditData::text, FCString("b,R1＝2,0"))));
}

TEST_F(ChartEditing, RefusedNamesAreAskedAgainAndACancelledNodeGoes) {
    // A name that no file can have stays in the dialog as typed; a taken one gives way to the node's own.
    const std::string tooLong(240, 'a');
    // Serves the second opening of the dialog. An unusable name leaves this dialog open with the
    // name as typed, so the loop can go on in it; "x" is usable, and there the missing link target
    // is what gets refused.
    const DialogScript unusableThenLinkToNothing = [&](DrivenDialog& dialog) {
        EXPECT_EQ(dialog.text(Caption), "新規ノード");
        for (const char* name : {"..\\x", "con", tooLong.c_str()}) {
            const std::size_t shown = boxes.shown.size();
            naming(name)(dialog);
            EXPECT_TRUE(dialog.isOpen()) << name;
            EXPECT_EQ(dialog.text(Caption), name);
            ASSERT_EQ(boxes.shown.size(), shown + 1) << name;
            EXPECT_EQ(boxes.shown.back().title, "使用できないキャプション") << name;
        }
        dialog.type(Caption, "x");
        dialog.click(LinkKind);
        dialog.ok();
    };
    // One script for each opening: the taken name "b" and the link to nothing both bring the
    // dialog up again, and the third script cancels it.
    driveDialogs(
        [&] {
            createNodeAt(*editor, {0, 200});
        },
        {naming("b"), unusableThenLinkToNothing, [](DrivenDialog& dialog) { dialog.cancel(); }});
    // One box each for the taken name, the three unusable ones and the missing link target, in
    // that order.
    EXPECT_THAT(boxes.texts(), ElementsAre(HasSubstr("既に使用"), HasSubstr("ファイル名"), HasSubstr("装置の名前"),
                                           HasSubstr("長すぎます"), HasSubstr("リンク先")));
    // The cancelled node has left no trace in the group.
    EXPECT_THAT(group->children(), ElementsAre(first, second));

    // Renaming a scene also renames it in its memo, but in the first line alone; the "b" in the
    // second line stays.
    second->memo = "b and b\nb";
    driveDialog([&] { editNodeSettings(*editor, *second); }, naming("ポ"));
    EXPECT_EQ(second->memo, "ポ and ポ\nb");
}

TEST_F(ChartEditing, AGroupHandsDownOnlyTheReleasesItsScenesShare) {
    // The second scene lacks release 3, so the two scenes differ in it and the dialogs must grey
    // it.
    first->state = releaseBit(3) | UxChartNode::Complete;
    // The click flips release 1, so the same script works both ways: the first dialog leaves the
    // bit set in both scenes, the second takes it out again.
    const auto clearRelease1 = [](DrivenDialog& dialog) {
        EXPECT_TRUE(dialog.isItemDisabled(Release3));
        dialog.click(Release1);
        dialog.ok();
    };
    driveDialog([&] { editNodeSettings(*editor, *group); }, clearRelease1);
    // Release 3 and Complete must survive, although the dialog was opened for the group and not
    // for this scene.
    EXPECT_EQ(first->state, releaseBit(1) | releaseBit(3) | UxChartNode::Complete);
    EXPECT_EQ(second->state, releaseBit(1));
    driveDialog([&] { editReleaseOfNodes(*editor, serialsOf({first, second})); }, clearRelease1);
    EXPECT_EQ(first->state, releaseBit(3) | UxChartNode::Complete);
}

TEST_F(ChartEditing, MovedScenesKeepTheirStateAndMutualLinks) {
    UxChartNode* staying = add(*group, "c", {0, 200});
    first->linkTo(*second);
    // This link leads out of the moved selection and must be cut, while the one between the two
    // moved scenes is kept.
    first->linkTo(*staying);
    first->state = releaseBit(2) | UxChartNode::Complete;
    driveDialog(
        [&] {
            moveNodesToGroup(*editor, serialsOf({first, second}));
        },
        [](DrivenDialog& dialog) {
            const HWND tree = dialog.item(GroupTree);
            // The first child of the root is "other", which the fixture adds before the group.
            TreeView_SelectItem(tree, TreeView_GetChild(tree, TreeView_GetRoot(tree)));
            dialog.ok();
        });
    // From here on the scenes are looked up in their new group and no longer through first and
    // second.
    const NodeRefs moved = other->children();
    ASSERT_EQ(moved.size(), 2u);
    EXPECT_THAT(moved[0]->outgoing(), ElementsAre(moved[1]));
    EXPECT_EQ(moved[0]->state, releaseBit(2) | UxChartNode::Complete);
    EXPECT_TRUE(staying->incoming().empty());

    // No script stands ready here, so nothing would answer a dialog; the call has to return by
    // itself and leave the children alone.
    moveNodesToGroup(*editor, {other->serial()});
    EXPECT_EQ(other->children(), moved);
}

TEST_F(ChartEditing, DeletingTheShownGroupClosesItsViews) {
    editor->openEditView(second->serial());
    // Selects the scenes, so that the deletion has a selection to clear as well as an open view to
    // close.
    drag({250, 150}, {2, 2});
    EXPECT_TRUE(deleteNode(*editor, *group));
    EXPECT_TRUE(editor->editViews().empty());
    EXPECT_TRUE(editor->chartView().selection().empty());
    // The shown group is gone, so the chart falls back to its parent.
    EXPECT_EQ(&editor->chartView().container(), &chart().root());
}

TEST_F(ChartEditing, DroppedListsMakeNodesAndLinks) {
    boxes.answers = {IDYES};
    // The range from 9 to 10 starts with "表09", padded to two digits. Three nodes join the two
    // scenes, so some of the lines yield none. The name "b" is taken, and its line becomes a link
    // node with the name and the note in its memo.
    dropList({0, 300}, ";note\r\n表*,9,10,1,16,2\r\nx*,1,3,0,10,1\r\na/b\r\nb,again\r\n",
             [](DrivenDialog& d) { d.ok(); });
    const NodeRefs nodes = group->children();
    ASSERT_EQ(nodes.size(), 5u);
    EXPECT_EQ(nodes[2]->name, "表09");
    EXPECT_TRUE(nodes[4]->has(UxChartNode::Link));
    EXPECT_EQ(nodes[4]->memo, "b\nagain\n");
    // The third new node lies 144 below the drop at 300, under the two before it.
    EXPECT_EQ(nodes[4]->rect.top, 444);

    // Read as links, each line names a source and a target. "表" to "b" is made, while "b" to
    // itself ends up in the log.
    dropList({500, 300}, "表\tb\nb\tb\n", [](DrivenDialog& dialog) {
        dialog.click(LinkList);
        dialog.ok();
    });
    EXPECT_THAT(first->outgoing(), ElementsAre(second));
    EXPECT_THAT(folder.read("ide\\temp\\list.txt.log.txt"), HasSubstr("b -> b : bが見つかりません"));
}

TEST_F(ChartEditing, ADroppedStagingFileOpensOnlyWhenItWasCopied) {
    // The file does not exist, so nothing can be copied and no view may open.
    dropFilesOnChart(*editor, *group, {0, 300}, {folder.path("missing\\b.pln")});
    EXPECT_TRUE(editor->editViews().empty());
    // The name of the file matches the second scene, whose view opens and whose progress is then
    // read from the copied file.
    dropFilesOnChart(*editor, *group, {0, 300}, {folder.write("b.pln", "#102,14\n")});
    EXPECT_TRUE(editor->editViews().findEditView(second->serial()));
    EXPECT_EQ(second->progress(), UxChartNode::Complete);
}

/// Answers each context menu with one command and keeps the ids that it greyed.
struct ScriptedPopup : PopupService {
    int choose(HWND, const MenuItems& items, POINT) override {
        // Keeps the ids of the latest menu alone.
        greyed.clear();
        for (const MenuItem& item : items) {
            if (item.flags & MF_GRAYED)
                greyed.push_back(item.id);
        }
        return answer;
    }

    int answer = 0;
    std::vector<int> greyed;
};

class ChartMenus : public ChartEditing {
protected:
    enum Command {
        NewNode = 40029,
        NewSubNode = 40032,
        GoUp = 40033,
        LinkedFile = 40037,
        EditView = 40038,
        ScenarioText = 40192,
        StagingText = 40140,
        ConvertText = 40213,
        CopyStaging = 40398,
        TestPlay = 40106,
        MoveSelection = 40035,
        Delete = 40028,
        AlignTop = 40045,
        AlignBottom = 40047,
        AlignLeft = 40049,
        AlignRight = 40051,
        SpreadAcross = 40053,
        SpreadDown = 40055,
        SelectionReleases = 40439
    };

    /// At a point of the view's window, choosing `command`.
    std::vector<int> rightClick(FCPoint at, int command = 0) {
        popup.answer = command;
        // SendMessage returns after the click has been handled, so the greyed ids are complete by
        // the next line.
        SendMessageA(editor->chartView().handle, WM_RBUTTONDOWN, 0, MAKELPARAM(at.x, at.y));
        return popup.greyed;
    }

    // Declared before the override that refers to it, and so destroyed after it.
    ScriptedPopup popup;
    ServiceOverride<PopupService> popups{popup};
};

TEST_F(ChartMenus, GreyWhatTheNodeOrTheSelectionCannotDo) {
    const FCPoint onScene{20, 20}, onAGroup{20, 60}, onNothing{300, 300};
    // Listed in the order of the menu, because the comparison below is by position.
    const std::vector<int> sceneOnly{EditView,    ScenarioText, StagingText, LinkedFile,
                                     ConvertText, CopyStaging,  TestPlay};
    EXPECT_THAT(rightClick(onScene), ElementsAre(NewSubNode, LinkedFile));
    EXPECT_THAT(rightClick(onNothing), ElementsAre(MoveSelection, Delete, AlignTop, AlignBottom, AlignLeft, AlignRight,
                                                   SpreadAcross, SpreadDown, SelectionReleases));

    // A new project asks for its folder when a scene's file is wanted, not before.
    editor->project().settings().projectFolder = "";
    // The menu is judged before GoUp is carried out. Afterwards the chart shows the root, where
    // the group at (0, 100) begins 50 pixels down and the point (20, 60) falls on it.
    EXPECT_THAT(rightClick(onScene, GoUp), ElementsAre(NewSubNode, LinkedFile));
    EXPECT_EQ(rightClick(onAGroup), sceneOnly);
    // The groups' releases follow their scenes.
    drag({400, 400}, {0, 0});
    // The frame has selected both groups, so the commands for a selection are open, except for its
    // releases.
    EXPECT_THAT(rightClick(onAGroup), ElementsAre(NewNode, SelectionReleases));
}

TEST_F(ChartMenus, RunTheirCommandsOnThePointedNode) {
    rightClick({20, 20}, ConvertText);
    EXPECT_THAT(boxes.texts(), ElementsAre("表.txtが見つかりません。"));
    rightClick({20, 20}, Delete);
    EXPECT_THAT(group->children(), ElementsAre(second));
    // The same single text as before shows that deleting brought up no further box.
    EXPECT_THAT(boxes.texts(), ElementsAre("表.txtが見つかりません。"));
}

}  // namespace
