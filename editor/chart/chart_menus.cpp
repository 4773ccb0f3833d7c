/*
 * Shows the chart's two popup menus, runs the chosen command, and decides what a double click
 * opens. Both menus are tables of id, caption, enabled state and action, passed to one helper that
 * shows the popup and runs the action before it returns; this is why the actions can refer to the
 * caller's locals. Commands that work on a scene's files first make sure that there is a project
 * folder. Moving, deleting and setting the releases of a selection work on serials, not on node
 * pointers.
 */
#include "editor/chart/chart_menus.h"

#include <functional>

#include "editor/chart/bulk_commands.h"
#include "editor/chart/node_commands.h"
#include "editor/chart/node_settings_dialog.h"
#include "editor/lineedit/node_files.h"
#include "editor/model/project/node_edits.h"
#include "editor/widgets/boxes.h"
#include "editor/widgets/project_folder_dialog.h"
#include "editor/widgets/test_play.h"
#include "lib/core/system/keyboard.h"
#include "lib/core/ui/menu.h"

namespace {

/// `{}` is a separator.
struct Command {
    int id = 0;
    const char* caption = nullptr;
    bool enabled = true;
    std::function<void()> action = {};
};

// The point is taken by value: the conversion to screen coordinates must not reach the caller's
// `at`, which the actions still need in view pixels to place a new node.
void offer(const UxChartView& view, POINT at, const std::vector<Command>& commands) {
    MenuItems items;
    for (const Command& command : commands)
        items.push_back(command.id ? MenuItem(command.id, command.caption, command.enabled ? 0 : MF_GRAYED)
                                   : MenuItem());
    ClientToScreen(view.handle, &at);
    const int chosen = chooseFromPopup(view.handle, items, at);
    // The loop does not stop at a match, so ids must be unique within a table. Separators have id
    // 0 and no action, so a result of 0 runs nothing.
    for (const Command& command : commands) {
        if (command.id == chosen && command.action)
            command.action();
    }
}

void align(UxChartView& view, Alignment alignment) {
    // Shift is read when the command runs, after the menu has closed, not when the menu was
    // opened.
    alignNodes(view.selection(), alignment, isKeyDown(VK_SHIFT));
    view.clearSelection();
    view.redrawChart();
    view.host().project().markModified();
}

void moveSelection(UxChartView& view) {
    moveNodesToGroup(view.host(), serialsOf(view.selection()));
    view.clearSelection();
}

void deleteSelection(UxChartView& view) {
    ChartHost& host = view.host();
    if (!askWithWorkAtStake(host.mainWindow(), "選択されているノードを削除します。\nよろしいですか？",
                            "選択ノードの削除"))
        return;
    // The serials are copied before the selection is cleared, which would otherwise leave nothing
    // to delete.
    const NodeList doomed = serialsOf(view.selection());
    view.clearSelection();
    for (const NodeSerial serial : doomed) {
        // Each serial is looked up again just before its turn, so a node that went away with an
        // earlier one is skipped.
        if (UxChartNode* node = host.project().chart().find(serial))
            deleteNode(host, *node);
    }
}

void editSelectionReleases(UxChartView& view) {
    editReleaseOfNodes(view.host(), serialsOf(view.selection()));
    view.redrawChart();
    view.host().project().markModified();
}

void createSubNode(ChartHost& host, UxChartNode& above, FCPoint position) {
    // createNewNode is given a position but no parent, so the container is selected in the tree
    // beforehand.
    host.nodeTree().selectChartNode(&above);
    createNewNode(host, position);
}

// After goUp the container is already the level above, and the tree is made to follow. On the
// root's level nothing happens and the tree keeps its selection.
void chartGoUp(UxChartView& view) {
    if (view.goUp())
        view.host().nodeTree().selectChartNode(&view.container());
}

/// A scene's files lie in the project folder: a new project is first asked for one.
void inProjectFolder(ChartHost& host, const std::function<void()>& action) {
    if (ensureProjectFolder(host))
        action();
}

void openScenarioText(ChartHost& host, const UxChartNode& node) {
    inProjectFolder(host, [&] { openNodeScenarioText(host.mainWindow(), host.project(), node); });
}

}  // namespace

// Commands that do not apply stay in the menu, but grey: on empty space one can create a node, on
// the selection one can move, delete, align or set releases.
void runChartMenu(UxChartView& view, bool onSelection, FCPoint at) {
    const auto aligning = [&](int id, const char* caption, Alignment alignment) {
        // The alignment is captured by value, because this lambda's parameter is gone by the time
        // the action runs; the view outlives the menu and is captured by reference.
        return Command{id, caption, onSelection, [&view, alignment] { align(view, alignment); }};
    };
    // `onSelection` must mean that at least one node is selected, since the first one is read
    // here. That first node decides for the whole selection whether the release command is
    // enabled.
    const bool onScenes = onSelection && view.selection().front()->kind() != UxChartNode::Kind::Group;
    offer(view, at,
          {
              {40029, "ノードの新規作成(&N)", !onSelection,
               [&] { createNodeAt(view.host(), view.viewport().screenToChart(at)); }},
              {40035, "選択ノードのツリー間移動...(&M)", onSelection, [&] { moveSelection(view); }},
              {40028, "選択ノードを削除する(&D)", onSelection, [&] { deleteSelection(view); }},
              {},
              aligning(40045, "上揃え↑", Alignment::Top),
              aligning(40047, "下揃え↓", Alignment::Bottom),
              aligning(40049, "左揃え｜←", Alignment::Left),
              aligning(40051, "右揃え→｜", Alignment::Right),
              aligning(40053, "左右均等割付←→", Alignment::SpreadAcross),
              aligning(40055, "上下均等割付↑↓", Alignment::SpreadDown),
              {},
              {40036, "全体を再描画(&U)", true, [&] { view.redrawChart(); }},
              {40439, "リリースモードの設定...(&R)", onScenes, [&] { editSelectionReleases(view); }},
          });
}

// The chosen action, which may be the deletion of `node`, has run when offer returns, so `node`
// must not be used after that call.
void runChartNodeMenu(UxChartView& view, UxChartNode& node, FCPoint at) {
    ChartHost& host = view.host();
    Project& project = host.project();
    const bool isScene = node.kind() == UxChartNode::Kind::File;
    offer(view, at,
          {
              {40032, "新規サブノード作成(&S)", node.has(UxChartNode::Container),
               [&] { createSubNode(host, node, view.viewport().screenToChart(at)); }},
              {40033, "上の階層に戻る(&U)", true, [&] { chartGoUp(view); }},
              {},
              {40038, "演出の編集...(&E)", isScene, [&] { host.openEditView(node.serial()); }},
              {40192, "シナリオの編集(テキストエディタ） (&T)", isScene, [&] { openScenarioText(host, node); }},
              {40140, "ＰＬＮの編集(テキストエディタ） (&R)", isScene,
               [&] { inProjectFolder(host, [&] { openNodeStagingFile(project, node); }); }},
              {40037, "リンクファイルを開く(&L)", !node.linkedFile.empty(),
               [&] { node.openLinkedFile(project.paths()); }},
              {40034, "ノードのプロパティ...(&P)", true, [&] { editNodeSettings(host, node); }},
              {40213, "シナリオテキストから演出ファイルを作成する (&C)", isScene,
               [&] { inProjectFolder(host, [&] { convertScenarioText(host, node); }); }},
              {},
              {40028, "ノード削除(&D)", true, [&] { deleteNode(host, node); }},
              {40031, "リンクの解除（入力）(&I)", true, [&] { unlinkNode(host, node, UxChartNode::Incoming); }},
              {40030, "リンクの解除（出力）(&O)", true, [&] { unlinkNode(host, node, UxChartNode::Outgoing); }},
              {},
              {40398, "PLNファイルをコピーして取り出す (&X)", isScene,
               [&] { inProjectFolder(host, [&] { copyNodeStagingFile(host.mainWindow(), project, node); }); }},
              {40106, "デバッグ実行(&X)", isScene, [&] { runGameFromScene(host, node.name); }},
          });
}

void openChartNode(ChartHost& host, UxChartNode& node, bool otherWay) {
    if (node.kind() == UxChartNode::Kind::File) {
        // The form a plain double click opens: the text if the node is in its text state or the
        // project prefers text, otherwise the edit view.
        const bool textFirst =
            isInTextState(node) || host.project().settings().has(ProjectSettings::PreferScenarioText);
        // The comparison works as an exclusive or. With text first, a plain double click (false)
        // opens the text and one with Shift (true) the edit view; without text first it is the
        // other way round.
        if (textFirst != otherWay)
            openScenarioText(host, node);
        else
            host.openEditView(node.serial());
    } else if (otherWay) {
        node.openLinkedFile(host.project().paths());
    } else if (!node.has(UxChartNode::Link)) {
        // An unused node has nothing to open yet, so its settings come up. A group is entered by
        // selecting its first child in the tree; an empty group does nothing, and neither does a
        // link node.
        if (node.kind() == UxChartNode::Kind::Unused)
            editNodeSettings(host, node);
        else if (node.hasChildren())
            host.nodeTree().selectChartNode(node.firstChild());
    }
}
