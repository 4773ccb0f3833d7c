/*
 * Runs the window of one scene: a tree pane and a line list over a document that it loads, saves
 * and keeps in step with the chart. Window messages enter through windowProc and go on to the
 * command, menu, drag and drop functions, which receive the view itself. Edits come back through
 * the document's listener, which renews the row states and then the panes. The scene's node is
 * kept by serial number and looked up at each use, so code here has to cope with a node that has
 * been deleted.
 */
#include "editor/lineedit/edit_view.h"

#include <algorithm>

#include "editor/lineedit/command_dispatch.h"
#include "editor/lineedit/command_palette.h"
#include "editor/lineedit/dropped_files.h"
#include "editor/lineedit/edit_views.h"
#include "editor/lineedit/row_drag.h"
#include "editor/lineedit/view_menus.h"
#include "editor/lineedit/view_search.h"
#include "editor/model/project/chart.h"
#include "editor/model/scene/row_states.h"
#include "editor/model/scene/scene_files.h"
#include "editor/widgets/boxes.h"
#include "editor/widgets/editor_messages.h"
#include "lib/core/files/drop_files.h"
#include "lib/core/ui/dialog.h"
#include "lib/core/ui/notification.h"
#include "lib/core/ui/window_stacking_and_keys.h"

namespace {

// The point is taken by value because ClientToScreen writes its result into it.
FCPoint toScreen(HWND window, POINT point) {
    ClientToScreen(window, &point);
    return point;
}

// Counts the calls that are under way. The destructor lowers the count on every way out, an
// exception included, and nested calls add up: a message handled inside another makes it 2.
class CountedCall {
public:
    explicit CountedCall(int& count) : count_(++count) {}
    ~CountedCall() { --count_; }

private:
    int& count_;
};

}  // namespace

// The listener is set before the scene is opened, so changes reported while opening already reach
// onSceneChange.
QuilletEditView::QuilletEditView(EditViews& owner, UxChartNode& node)
    : owner_(owner), node_(node.serial()), list_(document_, host().configuration().colours) {
    name = node.name;
    const ProjectSettings& settings = project().settings();
    treeLayout_ = {settings.has(ProjectSettings::TreeOnRight), settings.treeWidth};
    document_.setListener([this](SceneChange change) { onSceneChange(change); });
    openScene(document_, project(), &node);
}

QuilletEditView::~QuilletEditView() = default;

EditorHost& QuilletEditView::host() const {
    return owner_.host();
}

// Null once the node has left the chart. Callers test for that instead of keeping the pointer.
UxChartNode* QuilletEditView::node() const {
    return project().chart().find(node_);
}

// Row states are rebuilt first, even while the view is not live, so that the list is refreshed
// from current ones.
void QuilletEditView::onSceneChange(SceneChange change) {
    if (change == SceneChange::Lines)
        rebuildRowStates(document_.linesToAnnotate());
    if (!isLive())
        return;
    list_.refreshRows();
    if (change == SceneChange::Lines)
        tree_.refreshHistoryEntries();
}

// The leading :: picks the free function; without it the name would mean this member. The owner is
// told after a successful save, and a failed one leaves progressChanged_ as it was.
bool QuilletEditView::saveScene() {
    UxChartNode* scene = node();
    if (!scene) {
        infoBox(handle, name + "は削除されているため、セーブできません。");
        return false;
    }
    const QuestionsAbout about(handle);
    if (!::saveScene(document_, project(), *scene))
        return false;
    progressChanged_ = false;
    owner_.nodeChanged(node_);
    return true;
}

// True means that the caller may go on: nothing was modified, the scene was saved, or the author
// discarded the edits. A failed save counts like Keep and gives false. "%n" in the question
// becomes the scene's name.
bool QuilletEditView::savePrompt(TextView question) {
    if (!isModified())
        return true;
    FCString text(question);
    text.replace("%n", name);
    switch (askToSave(handle, text, name + " の更新")) {
        case SaveAnswer::Save: return saveScene();
        case SaveAnswer::Discard: return true;
        case SaveAnswer::Keep: break;
    }
    return false;
}

void QuilletEditView::setProgress(int progress) {
    UxChartNode* scene = node();
    if (!scene)
        return;
    scene->setProgress(progress);
    progressChanged_ = true;
    project().markModified();
    owner_.showNodeInChart(node_);
}

void QuilletEditView::rebuildSystemLines() {
    const UxChartNode* scene = node();
    if (!scene)
        return;
    name = scene->name;
    SetWindowTextA(handle, name.c_str());
    document_.rebuildSystemLines(sceneLinks(scene));
}

// The focus moves to the list before the tree loses its width, or the keys would stay in a pane
// that cannot be seen.
void QuilletEditView::setTreeLayout(const TreeLayout& layout) {
    treeLayout_ = layout;
    if (!layout.isShown())
        focusList();
    layOutPanes();
}

void QuilletEditView::focusTree() const {
    if (treeLayout_.isShown())
        SetFocus(tree_.control);
}

void QuilletEditView::activate(Raised raised) {
    if (raised == Raised::No && isBlocked()) {
        if (IsIconic(handle))
            show(SW_RESTORE);
        // The dialog stands in the way of what the author asked, such as ending the editor from the main window, which
        // has the keys: raised for the system alone, it would stay out of sight, and the window manager would keep the
        // keys, with its own such as Alt+F4, where they were.
        giveTheKeys(GetLastActivePopup(handle), nullptr, Raised::OnDisplay);
        return;
    }
    // Raised for the system alone, the editor would stay under the window that asked, such as the main window when the
    // author opens a scene that is open already, and that window would keep the keys; a dialog of its own comes over
    // it with them.
    bringForward(handle, raised);
}

void QuilletEditView::layOutPanes() {
    FCRect frame;
    getWindowRect(frame);
    // The wanted width is worked out from the window's frame, which is wider than the area the
    // panes share, so it is cut to that area. With 800 to share and a tree of 200, the list gets
    // 600; a tree on the right then starts at 600, one on the left at 0 with the list at 200.
    const int treeWidth = std::clamp(treeLayout_.widthIn(frame.width()), 0, rectWidth());
    const int listWidth = rectWidth() - treeWidth;
    MoveWindow(tree_.control, treeLayout_.onRight ? listWidth : 0, 0, treeWidth, rectHeight(), TRUE);
    list_.place(FCRect::fromXYWH(treeLayout_.onRight ? 0 : treeWidth, 0, listWidth, rectHeight()));
}

int QuilletEditView::width() const {
    return host().configuration().editViewSize.cx;
}

int QuilletEditView::height() const {
    return host().configuration().editViewSize.cy;
}

HMENU QuilletEditView::menu() {
    return buildMenuBar(viewMenuBar());
}

LRESULT QuilletEditView::windowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    const CountedCall call(runningHandlers_);
    return FCWindow::windowProc(message, wParam, lParam);
}

LRESULT QuilletEditView::onCreate(HWND, CREATESTRUCTA*) {
    loadControlClasses();
    tree_.create(project().settings().has(ProjectSettings::SingleExpand));
    list_.create(handle);
    layOutPanes();
    return 0;
}

// A blocked view refuses before any question is asked. The selected row is remembered even if the
// author then keeps the window open, with 0 standing in for no selection.
bool QuilletEditView::onClose() {
    if (isBlocked())
        return false;
    if (UxChartNode* scene = node())
        scene->lastRow = std::max(selectedRow(), 0);
    return savePrompt();
}

LRESULT QuilletEditView::onDestroy() {
    // The drag was created with a reference to this view, so it ends before the view is
    // unregistered.
    drag_.reset();
    owner_.unregisterEditView(*this);
    return 0;
}

LRESULT QuilletEditView::onSize(WPARAM w, LPARAM l) {
    if (w != SIZE_MINIMIZED)
        layOutPanes();
    return FCWindow::onSize(w, l);
}

LRESULT QuilletEditView::onActivate(WPARAM w, LPARAM l) {
    // The high word of WM_ACTIVATE is nonzero for a minimised window, which must not become the
    // target of the tools.
    if (LOWORD(w) != WA_INACTIVE && !HIWORD(w))
        owner_.setToolTargetView(this);
    return FCWindow::onActivate(w, l);
}

LRESULT QuilletEditView::onWindowPosChanged(WPARAM w, LPARAM l) {
    // Moves and resizes that leave the stacking order alone carry SWP_NOZORDER and do not concern
    // the palette.
    if (!(reinterpret_cast<const WINDOWPOS*>(l)->flags & SWP_NOZORDER))
        owner_.palette().keepKeysInSight(handle);
    return FCWindow::onWindowPosChanged(w, l);
}

LRESULT QuilletEditView::onSetFocus(WPARAM, LPARAM) {
    focusList();
    return 0;
}

LRESULT QuilletEditView::onAppMessage(UINT message, WPARAM w, LPARAM l) {
    switch (message) {
        case editor_message::GoToRow:
            focusList();
            // A negative row, sent as a wide WPARAM, is negative again after the cast; it asks for
            // the focus alone.
            if (static_cast<int>(w) >= 0)
                list_.goToRow(static_cast<int>(w));
            return 0;
        case editor_message::PlacePalette:
            owner_.placeCommandPalette({static_cast<int>(w), static_cast<int>(l)}, *this);
            return 0;
        default: return FCWindow::onAppMessage(message, w, l);
    }
}

LRESULT QuilletEditView::onMessage(UINT message, WPARAM w, LPARAM l) {
    // Another window taking the mouse capture means that the button-up will not arrive here, so
    // the drag is given up.
    if (message == WM_CAPTURECHANGED && reinterpret_cast<HWND>(l) != handle)
        drag_.reset();
    return FCWindow::onMessage(message, w, l);
}

LRESULT QuilletEditView::onCommand(WPARAM w, LPARAM l) {
    // Menus and accelerators send a zero LPARAM, while controls send their window handle and are
    // ignored.
    if (l == 0)
        doLineCommand(*this, static_cast<ViewCommand>(LOWORD(w)));
    return 0;
}

LRESULT QuilletEditView::onInitMenuPopup(WPARAM w, LPARAM l) {
    const bool isSystemMenu = HIWORD(l);
    if (!isSystemMenu)
        updateMenu(*this, reinterpret_cast<HMENU>(w));
    return FCWindow::onInitMenuPopup(w, l);
}

LRESULT QuilletEditView::onContextMenu(WPARAM w, LPARAM l) {
    const HWND window = reinterpret_cast<HWND>(w);
    if (window == tree_.control)
        tree_.onContextMenu(FCPoint::fromLParam(l));
    else if (window == list_.control)
        showAddMenu(*this, l == -1 ? std::nullopt : std::optional(FCPoint::fromLParam(l)));
    else
        return FCWindow::onContextMenu(w, l);
    return 0;
}

LRESULT QuilletEditView::onNotify(WPARAM, LPARAM l) {
    const NotificationHeader header(l);
    NMHDR& notification = *header;
    if (notification.hwndFrom == list_.control)
        return onListNotify(notification).value_or(0);
    return notification.hwndFrom == tree_.control ? tree_.onNotify(notification).value_or(0) : 0;
}

// Codes handled here return nothing, which onNotify turns into 0; the others get the answer of the
// list itself.
std::optional<LRESULT> QuilletEditView::onListNotify(NMHDR& notification) {
    switch (notification.code) {
        case LVN_KEYDOWN: onListKey(*this, reinterpret_cast<NMLVKEYDOWN&>(notification).wVKey, keyModifiers()); break;
        case NM_DBLCLK: {
            const FCPoint point = toScreen(list_.control, reinterpret_cast<NMITEMACTIVATE&>(notification).ptAction);
            onRowDoubleClick(*this, list_.columnAtPoint(point), point);
            break;
        }
        case LVN_BEGINDRAG:
            // A drag needs a selected row, and a second one cannot replace a drag that is still
            // running.
            if (selectedRow() >= 0 && !drag_) {
                const POINT start = reinterpret_cast<NMLISTVIEW&>(notification).ptAction;
                drag_ = std::make_unique<RowDrag>(*this, toScreen(list_.control, start));
            }
            break;
        default: return list_.onNotify(notification);
    }
    return std::nullopt;
}

LRESULT QuilletEditView::onMouseMove(WPARAM w, LPARAM l) {
    if (drag_)
        drag_->moveDragImage(toScreen(handle, FCPoint::fromLParam(l)));
    return FCWindow::onMouseMove(w, l);
}

LRESULT QuilletEditView::onLButtonUp(WPARAM w, LPARAM l) {
    if (drag_) {
        // The rows are copied out first, because reset() destroys the drag that holds them, and
        // the drag is over before the lines are moved.
        const std::vector<int> rows = drag_->rows();
        drag_.reset();
        dropRows(*this, rows, toScreen(handle, FCPoint::fromLParam(l)));
    }
    return FCWindow::onLButtonUp(w, l);
}

LRESULT QuilletEditView::onDropFiles(WPARAM w, LPARAM) {
    FCDropFiles drop;
    if (!drop.attach(reinterpret_cast<HDROP>(w)))
        return 0;
    // The names are gathered before anything is handled, since the drop depends on the number of
    // files and on which sound is the last.
    std::vector<FCString> paths;
    while (const char* path = drop.nextFile())
        paths.emplace_back(path);
    dropFiles(*this, list_.rowAtPoint(toScreen(list_.control, drop.point())), paths);
    return 0;
}
