/*
 * Holds the open views in `open_` and finds them by node serial, so a scene that is already open
 * is brought forward, not opened twice. A view enters through `createView` and leaves when its
 * window is destroyed: `unregisterEditView` then moves it to `closed_`, where it stays alive until
 * its handlers have returned and `purgeClosedViews` frees it. Operations that may ask the author
 * something walk a copy of the serials and look each view up again. The palette works on
 * `toolTarget_`, which is set when a view is created and cleared when that view goes.
 */
#include "editor/lineedit/edit_views.h"

#include <algorithm>

#include "editor/lineedit/command_palette.h"
#include "editor/lineedit/edit_view.h"
#include "editor/lineedit/node_files.h"
#include "editor/model/export/record_layout.h"
#include "editor/model/project/chart.h"
#include "editor/widgets/boxes.h"
#include "editor/widgets/list_picker.h"
#include "lib/core/system/keyboard.h"

namespace {

constexpr int kRowsAboveLastRow = 8;

/// For going through the views with questions, during which the author can close others.
NodeList nodesOf(const std::vector<std::unique_ptr<QuilletEditView>>& views) {
    NodeList nodes;
    for (const auto& view : views)
        nodes.push_back(view->nodeSerial());
    return nodes;
}

}  // namespace

// `palette_` is declared last, so the other members exist when the palette is given this object.
EditViews::EditViews(EditorHost& host, MainWindowLinks links)
    : host_(host), links_(std::move(links)), palette_(std::make_unique<CommandPalette>(*this)) {}

// Views are destroyed while the members still exist, since `unregisterEditView` uses `open_`,
// `closed_` and `palette_`.
EditViews::~EditViews() {
    reset();
}

void EditViews::nodeChanged(NodeSerial node) const {
    if (links_.nodeChanged)
        links_.nodeChanged(node);
}

void EditViews::showNodeInChart(NodeSerial node) const {
    nodeChanged(node);
    if (links_.showNodeInChart)
        links_.showNodeInChart(node);
}

void EditViews::openNode(NodeSerial node, int line, LineKind kind) {
    Project& project = host_.project();
    // Equal values mean the line editor: text not preferred and no Shift, or text preferred with
    // Shift held. The scenario text ignores `line` and `kind`.
    if (project.settings().has(ProjectSettings::PreferScenarioText) == isKeyDown(VK_SHIFT))
        openEditView(node, line, kind);
    else if (const UxChartNode* scene = project.chart().find(node))
        openNodeScenarioText(host_.mainWindow(), project, *scene);
}

UxChartNode* EditViews::sceneOf(NodeSerial serial) const {
    const Chart& chart = host_.project().chart();
    UxChartNode* node = chart.find(serial);
    if (node && node->has(UxChartNode::Link)) {
        node = chart.resolveLinkNode(*node);
        if (node)
            showNodeInChart(node->serial());
    }
    // The root and the groups have no files: a view of one would save a scene under a group's name.
    return node && node->kind() == UxChartNode::Kind::File ? node : nullptr;
}

QuilletEditView* EditViews::openEditView(NodeSerial serial, int line, LineKind kind) {
    UxChartNode* node = sceneOf(serial);
    if (!node)
        return nullptr;
    // Views whose handlers have returned since the last close are freed here; otherwise they would
    // wait for the next close.
    purgeClosedViews();

    // Searches by the resolved node, not by `serial`, so that a link and its scene share one view.
    QuilletEditView* view = findEditView(node->serial());
    if (view) {
        if (!view->isBlocked())
            view->rebuildSystemLines();
        view->activate();
    } else {
        view = createView(*node);
    }
    // A negative line leaves the selection as it is. A record number is first turned into a row,
    // as the two may differ.
    if (view && line >= 0)
        view->list().selectRow(kind == LineKind::Record ? rowForLineNumber(view->lines(), line) : line);
    return view;
}

QuilletEditView* EditViews::createView(UxChartNode& node) {
    auto created = std::make_unique<QuilletEditView>(*this, node);
    // The view joins `open_` only once its window exists; after a failure `created` frees it.
    if (!created->create())
        return nullptr;
    QuilletEditView& view = *open_.emplace_back(std::move(created));
    rememberNode(node.name);
    nodeChanged(node.serial());
    setToolTargetView(&view);
    view.focusList();
    if (node.lastRow >= 0)
        view.list().selectRow(node.lastRow, kRowsAboveLastRow);
    return &view;
}

void EditViews::rememberNode(const FCString& name) {
    // Erasing first moves a repeated name to the newest end, and with 20 names kept, reopening one
    // of them pushes out no other.
    std::erase(recentNodes_, name);
    if (recentNodes_.size() >= kMaxRecentNodes)
        recentNodes_.erase(recentNodes_.begin());
    recentNodes_.push_back(name);
}

void EditViews::openLinkedNodeByName(const UxChartNode& node, TextView name, UxChartNode::LinkEnd ends) {
    // With both ends asked for, an incoming link wins over an outgoing one of the same name.
    const UxChartNode* linked = ends & UxChartNode::Incoming ? node.findIncoming(name) : nullptr;
    if (!linked && ends & UxChartNode::Outgoing)
        linked = node.findOutgoing(name);
    if (linked)
        openEditView(linked->serial());
}

QuilletEditView* EditViews::findEditView(NodeSerial node) const {
    const auto found = std::ranges::find(open_, node, &QuilletEditView::nodeSerial);
    return found == open_.end() ? nullptr : found->get();
}

std::vector<QuilletEditView*> EditViews::all() const {
    std::vector<QuilletEditView*> views;
    for (const auto& view : open_)
        views.push_back(view.get());
    return views;
}

bool EditViews::closeEditView(QuilletEditView& view, bool save) {
    if (view.isBlocked()) {
        view.activate();
        return false;
    }
    if (save && !view.saveScene())
        return false;
    view.close();
    // `close` can leave the view open, so the window itself is asked.
    return !view.isLive();
}

bool EditViews::closeAllEditViews(bool save) {
    // A view that stays open does not stop the others from being closed; the result tells whether
    // any is left.
    for (const NodeSerial node : nodesOf(open_)) {
        if (QuilletEditView* view = findEditView(node))
            closeEditView(*view, save);
    }
    return open_.empty();
}

bool EditViews::confirmCloseEditViews(HWND owner, TextView caption, TextView question) {
    return open_.empty() || (mayCloseEditViews(owner, caption, question) && closeAllEditViews(true));
}

bool EditViews::mayCloseEditViews(HWND owner, TextView caption, TextView question) const {
    if (open_.empty())
        return true;
    if (question.empty())
        question = "現在編集中のノードがあります。\nすべてセーブして閉じても構いませんか？";
    if (caption.empty())
        caption = "編集中シナリオのクローズ";
    return askWithWorkAtStake(owner ? owner : host_.mainWindow(), question, caption);
}

bool EditViews::offerToSaveAll(TextView question) const {
    // Stops at the first view that is blocked or not settled. A view that was closed during an
    // earlier question counts as settled.
    return std::ranges::all_of(nodesOf(open_), [&](NodeSerial node) {
        QuilletEditView* view = findEditView(node);
        if (view && view->isBlocked())
            view->activate();
        return !view || (!view->isBlocked() && view->savePrompt(question));
    });
}

void EditViews::reset() {
    if (palette_->isOpen())
        palette_->end(IDCANCEL);
    // `all` returns a copy, which is needed because each destroyed window takes its view out of
    // `open_`. `DestroyWindow` sends no WM_CLOSE, so no question is asked on the way.
    for (QuilletEditView* view : all())
        DestroyWindow(view->handle);
    recentNodes_.clear();
}

void EditViews::unregisterEditView(QuilletEditView& view) {
    if (toolTarget_ == &view)
        setToolTargetView(nullptr);
    // Purging comes before this view joins `closed_`, so this call cannot free it and
    // `closeEditView` can still ask it `isLive`.
    purgeClosedViews();
    const auto found = std::ranges::find(open_, &view, &std::unique_ptr<QuilletEditView>::get);
    if (found != open_.end()) {
        closed_.push_back(std::move(*found));
        open_.erase(found);
    }
}

void EditViews::purgeClosedViews() {
    // Freeing a view with a handler still on the stack would let that handler return into a
    // deleted object.
    std::erase_if(closed_, [](const auto& view) { return !view->isRunning(); });
}

void EditViews::refreshNodeLinkLines(NodeSerial node) const {
    if (QuilletEditView* view = findEditView(node); view && !view->isBlocked())
        view->rebuildSystemLines();
}

void EditViews::refreshMacroViews() const {
    for (const auto& view : open_)
        view->tree().refreshPaletteMacros();
}

void EditViews::showWindowList(HWND owner) const {
    // Taken in the same order as `entries`, so the chosen index fits both, even if a view closes
    // while the list is shown.
    const NodeList nodes = nodesOf(open_);
    std::vector<OpenEntry> entries;
    for (const auto& view : open_)
        entries.push_back({view->name, view->node() ? view->node()->titleText() : FCString()});
    const std::optional<int> chosen = pickOpenEntry(owner, entries);
    if (QuilletEditView* view = chosen ? findEditView(nodes[*chosen]) : nullptr)
        view->activate();
}

bool EditViews::previewLine(QuilletEditView& view, const UxQuilletEditData& line) {
    const std::optional<PreviewRequest> request = previewRequestFor(host_.project().paths(), line);
    if (!request || !links_.openLinePreview)
        return false;
    links_.openLinePreview(view.handle, *request);
    return true;
}

void EditViews::setToolTargetView(QuilletEditView* view) {
    toolTarget_ = view;
    palette_->showTarget();
}

void EditViews::openCommandPalette(QuilletEditView& view) {
    setToolTargetView(&view);
    palette_->open();
}

void EditViews::placeCommandPalette(FCPoint position, QuilletEditView& view) {
    // Without `FloatingPalette` the position is ignored.
    if (host_.project().settings().has(ProjectSettings::FloatingPalette))
        palette_->moveCorner(position);
    openCommandPalette(view);
}
