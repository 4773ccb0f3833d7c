/*
 * Carries out the commands on chart nodes: create, edit, delete, move, link and show. A command
 * that alters nodes or links gathers the affected nodes first, as serials, since afterwards the
 * links that lead to the neighbours may be gone. It then makes the change and calls linksChanged,
 * which marks the project modified and redraws the chart and the link lines in open edit views.
 * Commands that remove nodes close their edit views first and give up if one stays open.
 */
#include "editor/chart/node_commands.h"

#include <algorithm>

#include "editor/chart/node_entry_dialog.h"
#include "editor/chart/node_settings_dialog.h"
#include "editor/chart/node_tree.h"
#include "editor/lineedit/edit_view.h"
#include "editor/lineedit/edit_views.h"
#include "editor/model/project/node_edits.h"
#include "editor/model/scene/scene_files.h"
#include "editor/widgets/boxes.h"
#include "lib/core/files/path_name.h"

namespace {

constexpr char kNewNodeName[] = "新規ノード";

/// The nodes, and those that their links lead to or come from.
NodeList withNeighbours(const NodeRefs& nodes) {
    // Returns serials, not pointers, so the list can still be held once some of its nodes have
    // been removed.
    NodeRefs all;
    for (UxChartNode* node : nodes) {
        all.insert(all.end(), node->incoming().begin(), node->incoming().end());
        all.insert(all.end(), node->outgoing().begin(), node->outgoing().end());
        all.push_back(node);
    }
    return serialsOf(all);
}

void linksChanged(ChartHost& host, const NodeList& nodes) {
    host.project().markModified();
    host.nodeTree().chartPane().redrawChart();
    for (const NodeSerial node : nodes)
        host.editViews().refreshNodeLinkLines(node);
}

// Stops at the first view that refuses to close; views closed before it stay closed. A node
// without an open view counts as closed.
bool closeViews(ChartHost& host, const NodeList& nodes) {
    return std::ranges::all_of(nodes, [&](NodeSerial node) {
        QuilletEditView* view = host.editViews().findEditView(node);
        return !view || host.editViews().closeEditView(*view, false);
    });
}

void explain(HWND owner, NameProblem problem) {
    const NameProblemNotice notice = nameProblemNotice(problem);
    infoBox(owner, notice.text, notice.title);
}

// Asks only if all three hold: the node has files, the project has a folder, and a staging file of
// that name is already there. In any other case the name is accepted without a question.
bool acceptsOldData(ChartHost& host, const UxChartNode& node) {
    const ProjectPaths& paths = host.project().paths();
    if (!node.isFileNode() || !paths.hasProjectFolder() ||
        !fileExists(paths.getScenarioFilePath(ScenarioFile::Staging, node.name).c_str()))
        return true;
    return askYesNo(host.mainWindow(),
                    "入力されたキャプション用の編集データが存在します。\n"
                    "以前に同じ名前で作られたノードの編集データが保存されているようです。"
                    "登録後、編集ビューから初期化できます。\nこのまま登録しても構いませんか？",
                    "過去の編集データが見つかりました");
}

// Repeats the dialog until the name is accepted or the user cancels; only acceptance gives true.
bool askUntilAcceptable(ChartHost& host, UxChartNode& node, bool throughLink, bool checkOldData) {
    const FCString name = node.name;
    const FCString memo = node.memo;
    // Current is left out of the saved flags. After a rejected name, the other flags return to
    // their old values while Current keeps the value it has by then, so a selection changed
    // meanwhile is not undone.
    const std::uint32_t flags = node.flags & ~UxChartNode::Current;
    while (editProperties(host, node, throughLink)) {
        host.project().markModified();
        if (const NameProblem problem = checkNodeName(host.project().chart(), host.project().paths(), node);
            problem != NameProblem::None) {
            node.name = name;
            node.memo = memo;
            node.flags = flags | (node.flags & UxChartNode::Current);
            explain(host.mainWindow(), problem);
        } else if (!checkOldData || acceptsOldData(host, node)) {
            return true;
        }
    }
    return false;
}

// Lets the user name a node that is already in the chart, and deletes it again if the dialog is
// cancelled. Null is passed through, so callers need not test what the tree returned.
UxChartNode* introduce(ChartHost& host, UxChartNode* node) {
    if (!node)
        return nullptr;
    host.nodeTree().chartPane().redrawNode(*node);
    if (editNodeSettings(host, *node, true))
        return node;
    deleteNode(host, *node);
    return nullptr;
}

}  // namespace

UxChartNode* createNodeAt(ChartHost& host, FCPoint position) {
    return introduce(host, host.nodeTree().createNodeAtSelection(kNewNodeName, position));
}

UxChartNode* createNewNode(ChartHost& host, FCPoint position) {
    NodeTree& tree = host.nodeTree();
    UxChartNode* node = tree.addNodeAtSelection(kNewNodeName, position);
    // The second way of creating is tried only if the first gave no node; either way the user is
    // asked for the settings just once.
    node = introduce(host, node ? node : tree.createNodeAtSelection(kNewNodeName, position));
    if (node)
        showNode(host, node);
    return node;
}

UxChartNode* createNodeByName(ChartHost& host, const FCString& name, FCPoint position, bool asLink) {
    const UxChartNode* selected = host.nodeTree().selectedNode();
    // With nothing or a group selected, the name is not tested as a file name. Elsewhere it must
    // be usable and fit the path limit. The clash with a scene that differs only in case matters
    // for a new name alone: a taken name becomes a link to the existing node.
    const bool amongGroups = !selected || selected->has(UxChartNode::Container);
    const bool taken = host.project().chart().findNodeByName(name) != nullptr;
    const bool hasOwnFiles = isUsableFileName(name) && host.project().paths().fitsPathLimit(name) &&
                             (taken || !hasSceneInOtherCase(host.project().chart(), name));
    // For a taken name, asLink decides: false gives null, true goes on and creates a node with the
    // Link flag.
    if ((taken && !asLink) || (!amongGroups && !hasOwnFiles))
        return nullptr;
    UxChartNode* node = host.nodeTree().createNodeAtSelection(name, position);
    if (node) {
        node->set(UxChartNode::Link, taken);
        host.nodeTree().chartPane().redrawNode(*node);
    }
    return node;
}

bool editNodeSettings(ChartHost& host, UxChartNode& node, bool checkOldData) {
    NodeTree& tree = host.nodeTree();
    // Editing a link means editing the node it leads to. If that cannot be resolved, the link
    // itself is edited.
    UxChartNode* target = node.has(UxChartNode::Link) ? host.project().chart().resolveLinkNode(node) : nullptr;
    UxChartNode& edited = target ? *target : node;
    // The dialog works on the node's memo, so text still in the pane must be stored first;
    // otherwise the dialog would start from the old memo.
    tree.memo().store();
    if (!askUntilAcceptable(host, edited, target != nullptr, checkOldData)) {
        tree.refreshChart();
        return false;
    }
    if (edited.memo.empty())
        edited.memo = edited.name;
    // The dialog has already written the new name into the node; this passes it to the tree. A
    // link is then renamed like its target, because the two belong together by name.
    tree.renameNode(edited, edited.name);
    if (target)
        tree.renameNode(node, target->name);
    tree.memo().reload();
    linksChanged(host, withNeighbours({&edited, &node}));
    return true;
}

bool deleteNode(ChartHost& host, UxChartNode& node) {
    // The whole subtree goes, so the views of all descendants must close too. If one refuses,
    // nothing has been removed yet.
    NodeRefs doomed = node.descendants();
    doomed.push_back(&node);
    if (!closeViews(host, serialsOf(doomed)))
        return false;
    const NodeList affected = withNeighbours(doomed);
    host.nodeTree().removeNode(node);
    linksChanged(host, affected);
    return true;
}

// Moves by taking a snapshot, removing the nodes and pasting them into the group. One group among
// the nodes is enough to refuse the whole move.
void moveNodesToGroup(ChartHost& host, const NodeList& nodes) {
    const Chart& chart = host.project().chart();
    if (std::ranges::any_of(chart.find(nodes), [](const UxChartNode* n) { return n->has(UxChartNode::Container); })) {
        infoBox(host.mainWindow(), "グループは他のグループへ移動できません。");
        return;
    }
    UxChartNode* group = chooseNodeEntry(host);
    // Ends without a message if the choice was cancelled, is not a group, or a view stays open.
    if (!group || !group->has(UxChartNode::Container) || !closeViews(host, nodes))
        return;
    NodeTree& tree = host.nodeTree();
    tree.selectChartNode(group);  // which also stores a memo that is being typed
    const NodeRefs moved = chart.find(nodes);
    // Both the neighbours and the snapshot must be taken while the nodes and their links still
    // exist, so before the loop that removes them.
    const NodeList affected = withNeighbours(moved);
    UxChartNodeSnap snapshot;
    snapshot.take(moved);
    for (UxChartNode* node : moved)
        tree.removeNode(*node);
    snapshot.paste([&](const FCString& name, FCPoint position, std::uint32_t flags) -> UxChartNode& {
        return *tree.addNodeItem(*group, name, position, flags);
    });
    linksChanged(host, affected);
}

bool linkNodes(ChartHost& host, UxChartNode& source, UxChartNode& target) {
    // Taken first, since the new link may replace older ones.
    const NodeList affected = withNeighbours({&source, &target});
    // Linking a node to itself, or a link that linkTo declines, changes nothing and leaves the
    // project unmodified.
    if (&source == &target || !source.linkTo(target))
        return false;
    linksChanged(host, affected);
    return true;
}

void unlinkNode(ChartHost& host, UxChartNode& node, UxChartNode::LinkEnd ends) {
    const NodeList affected = withNeighbours({&node});
    node.unlinkAll(ends);
    linksChanged(host, affected);
}

// Changes where the scene leads in its staging file, and in the open edit view if there is one. A
// link is followed to its scene, which is shown even if it then turns out to have no file to
// change.
void retargetSceneChanges(ChartHost& host, UxChartNode& source, const FCString& targetName) {
    Project& project = host.project();
    UxChartNode* scene = source.has(UxChartNode::Link) ? project.chart().resolveLinkNode(source) : &source;
    if (scene && scene != &source)
        showNode(host, scene);
    if (!scene || !scene->isFileNode() || !scene->has(UxChartNode::ScenarioLink) || !project.paths().hasProjectFolder())
        return;
    QuilletEditView* view = host.editViews().findEditView(scene->serial());
    if (view && view->isBlocked()) {
        infoBox(host.mainWindow(), "編集ビューでダイアログが開いているため、シナリオの移動先は変更されませんでした。");
        return;
    }
    // The view is saved first, so that the file being changed holds its latest edits. If saving or
    // the change fails, the document in the view is left as it is.
    if ((view && !view->saveScene()) || !retargetStagingFile(project, *scene, targetName))
        return;
    // The view still holds the text from before the change, and its next save would undo it, so
    // the document is loaded anew from the file.
    if (view && loadScene(view->document(), project, *scene))
        view->saveScene();
}

// The level must be shown before the selection is made. Null, or a node without a parent, leads to
// the top level of the chart; null is then passed on to selectChartNode as well.
void showNode(ChartHost& host, UxChartNode* node) {
    if (node && node->parent())
        host.nodeTree().chartPane().showLevel(*node->parent(), node);
    else
        host.nodeTree().chartPane().showLevel(host.project().chart().root(), nullptr);
    host.nodeTree().selectChartNode(node);
}
