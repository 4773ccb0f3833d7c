/*
 * Runs the editor's main window: it holds the project, the configuration and the panes, and
 * connects them. The constructor loads the configuration and prepares an empty project; the
 * windows follow in `onCreated`. Menu commands, runtime requests and popups are passed to free
 * functions that receive this window. `replaceProject` is the way to exchange the project, as it
 * closes what still shows the old one and refreshes the rest. Closing asks its questions first and
 * writes afterwards, so that the author can still back out.
 */
#include "editor/app/image_edit.h"

#include "editor/app/configuration_file.h"
#include "editor/app/main_menu.h"
#include "editor/app/project_commands.h"
#include "editor/app/runtime_requests.h"
#include "editor/chart/node_commands.h"
#include "editor/chart/project_search.h"
#include "editor/lineedit/edit_view.h"
#include "editor/sysscreen/image_registration_dialog.h"
#include "editor/widgets/boxes.h"
#include "editor/widgets/project_folder_dialog.h"
#include "lib/core/ui/callback_guard.h"
#include "lib/core/ui/notification.h"
#include "lib/protocol/runtime_link.h"

namespace {

constexpr int kProgramIcon = 1;
constexpr int kStatusBarId = 101;
constexpr int kFirstStatusPartWidth = 300;
constexpr int kTreeWidth = 200;
constexpr int kMemoHeight = 100;

constexpr char kChartHint[] =
    "右上のペインで、ノードのないところをSHIFT+左クリックすると、新しいノードを作成出来ます。\n"
    "ノード部分を、SHIFT+左ドラッグする事で、矢印を引くことが出来ます。\n"
    "ノードから出ていく矢印は、標準状態では１本しか引けません。複数の矢印（出）を引きたい場合は"
    "右クリックメニューから「ノードのプロパティ」を選択して、プロパティの設定で「複数出力を許可」してください。";

// A pane whose window does not exist yet is skipped.
void placePane(HWND pane, const FCRect& rect) {
    if (pane)
        MoveWindow(pane, rect.left, rect.top, rect.width(), rect.height(), TRUE);
}

/// What fails is shown, and the editor closes all the same.
void attempt(HWND owner, const std::function<void()>& step) {
    guardCallback(owner, 0, [&] {
        step();
        return 0;
    });
}

}  // namespace

ImageEdit::ImageEdit(HINSTANCE program, char* arguments, int show, const FCString& programFolder)
    : FCAppWindow(program, arguments, show),
      programFolder_(programFolder),
      configuration_(loadConfiguration(programFolder)) {
    project_.paths().setProgramFolder(programFolder);
    // 0 means that none is configured, and the project keeps its own default.
    if (configuration_.systemKey != 0)
        project_.setDefaultSystemKey(configuration_.systemKey);
    // Follows the program folder and the default key, so that the fresh project is made with both
    // in place. The selection mode is set after the reset, as in `replaceProject`.
    project_.resetProject();
    project_.settings().setSelectionMode(configuration_.selectionMode);
}

// Destroying the window here, and not in the base class, lets the messages sent meanwhile still
// reach this class's overrides and members.
ImageEdit::~ImageEdit() {
    if (isLive())
        DestroyWindow(handle);
}

// Nothing opens if no project folder is settled on.
void ImageEdit::openEditView(NodeSerial node, int line) {
    if (ensureProjectFolder(*this))
        editViews_.openEditView(node, line);
}

// Same as `openEditView`, but the number counts records and not lines.
void ImageEdit::openEditViewAtRecord(NodeSerial node, int record) {
    if (ensureProjectFolder(*this))
        editViews_.openEditView(node, record, EditViews::LineKind::Record);
}

SceneView* ImageEdit::findEditView(NodeSerial node) {
    return editViews_.findEditView(node);
}

// The functions capture `this`, so the views that hold them must not outlive the main window.
MainWindowLinks ImageEdit::linksForViews() {
    return {
        .nodeChanged = [this](NodeSerial) { nodeTree_.refreshChart(); },
        .showNodeInChart = [this](NodeSerial node) { showNode(*this, project_.chart().find(node)); },
        .dockHelpPane = [this](HWND view, HelpPane::Side side) { helpPane_.dock(view, side); },
        .showQuickAccess = [this] { quickAccess_.open(); },
        .showRecentNodes = [this](HWND owner) { showRecentNodes(*this, owner); },
        .openLinePreview = [this](HWND view, const PreviewRequest& line) { linePreview_.showPreview(view, line); },
    };
}

void ImageEdit::setStatusText(TextView text, int part) {
    // The copy guarantees a terminating null, and it lives until SendMessageA returns.
    SendMessageA(statusBar_, SB_SETTEXTA, part, reinterpret_cast<LPARAM>(FCString(text).c_str()));
}

std::optional<FCString> ImageEdit::registerPicture(HWND owner, const FCString& source, const FCString& output) {
    return registerPictureAs(*this, owner, source, output);
}

// The order matters. Views and windows on the old project close first, and its definitions are
// saved while it is still there. After `change`, whatever was derived from the project is made
// anew.
void ImageEdit::replaceProject(const std::function<void()>& change) {
    editViews_.reset();
    results_.close();
    messageIdWindow_.close();
    quickAccess_.close();
    saveDefinitions(project_);
    // The selection mode belongs to the editor and not to one project, so it is carried across the
    // change.
    configuration_.selectionMode = project_.settings().selectionMode();
    change();
    project_.settings().setSelectionMode(configuration_.selectionMode);
    // Sized by the message count of the project that is now open.
    messageIdUsage_ = UxMessageIdUsage(project_.settings().messageCount);
    pendingPosition.reset();
    setStatusText({}, 1);
    nodeTree_.rebuild();
    showProjectTitle();
}

void ImageEdit::showProjectTitle() {
    // A project that has no file yet shows the plain window title.
    SetWindowTextA(handle, project_.filePath().empty() ? windowTitle() : project_.filePath().c_str());
}

int ImageEdit::messageLoop() {
    return LayoutDialog::runMessageLoop();
}

HICON ImageEdit::icon() const {
    return LoadIconA(instance, MAKEINTRESOURCEA(kProgramIcon));
}

const char* ImageEdit::className() const {
    // The startup benchmark recognises the main window by this class.
    return runtime_link::kEditorClass;
}

HMENU ImageEdit::menu() {
    return buildMainMenu(*this);
}

void ImageEdit::onCreated() {
    loadControlClasses();
    // Created without a size; `placePanes` lays it out.
    statusBar_ = CreateWindowA(STATUSCLASSNAMEA, "", WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP | CCS_BOTTOM, 0, 0, 0, 0,
                               handle, reinterpret_cast<HMENU>(kStatusBarId), instance, nullptr);
    // The chart exists before the node tree is given it, and the panes are placed last, when they
    // all have windows.
    chartView_.create();
    nodeTree_.setChartPane(chartView_);
    nodeTree_.create(handle);
    placePanes();
}

// True lets the window close. Each return of false comes before the edit views are dropped, so the
// editor stays usable after a refusal.
bool ImageEdit::onClose() {
    SaveQuestionRow questions;
    if (!editViews_.offerToSaveAll("derareを終了しようとしていますが、\n[ %n ] が更新されています。\nセーブしますか？"))
        return false;
    // An unchanged project has nothing to lose. The question comes before anything is written, so that Esc leaves
    // all as it was.
    const SaveAnswer answer =
        project_.isModified()
            ? askToSave(handle, "derareを終了しようとしています。\n現在のプロジェクトをセーブしますか？", {})
            : SaveAnswer::Discard;
    if (answer == SaveAnswer::Keep)
        return false;
    // A definition table whose file another program changed, and which the author would not overwrite, keeps its
    // edits, and the editor stays open with them, so that nothing is thrown away unasked.
    bool definitionsWritten = true;
    // Runs for Discard as well, since definition tables are saved apart from the project. If the
    // saving throws, the error is shown and the flag stays true, so closing goes on; just a
    // returned false keeps the editor open.
    attempt(handle, [&] { definitionsWritten = saveDefinitions(project_, DeclinedEdits::Kept); });
    if (!definitionsWritten)
        return false;
    // A save that fails throws, and one that the author declines returns false; either leaves the editor open with
    // the author's work in it.
    if (answer == SaveAnswer::Save && !saveCurrentProject(*this))
        return false;
    // Past the last point at which closing can be refused.
    editViews_.reset();
    // A configuration that cannot be written is reported but does not hold up the closing.
    attempt(handle, [&] { storeConfiguration(); });
    return true;
}

void ImageEdit::storeConfiguration() {
    if (WINDOWPLACEMENT placement{.length = sizeof placement}; GetWindowPlacement(handle, &placement)) {
        // The normal position is that of the restored window, so closing while maximised or
        // minimised does not store that state's rectangle.
        const FCRect restored = placement.rcNormalPosition;
        configuration_.windowPosition = restored.topLeft();
        configuration_.windowSize = restored.size();
    }
    configuration_.selectionMode = project_.settings().selectionMode();
    saveConfiguration(programFolder_, configuration_);
}

LRESULT ImageEdit::onMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_MOUSEWHEEL)
        return FCAppWindow::onMessage(message, wParam, lParam);
    routeWheel(wParam, lParam);
    return 0;
}

// Windows sends the wheel to the window with the focus; this passes it to the pane under the
// cursor instead.
void ImageEdit::routeWheel(WPARAM wParam, LPARAM lParam) {
    POINT cursor{};
    GetCursorPos(&cursor);
    const HWND pane = WindowFromPoint(cursor);
    const bool isPane =
        pane == nodeTree_.window() || pane == nodeTree_.memo().window() || pane == nodeTree_.chartPane().paneWindow();
    // A pane with nothing to scroll hands the message back.
    if (pane && isPane && !std::exchange(routingWheel_, true)) {
        // The pane's default handling sends an unused wheel message up to its parent, which is
        // this window. The flag is set by then, so the message ends here instead of going round
        // forever.
        SendMessageA(pane, WM_MOUSEWHEEL, wParam, lParam);
        routingWheel_ = false;
    }
}

LRESULT ImageEdit::onAppMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    answerRuntimeRequest(*this, message, wParam, lParam);
    return FCAppWindow::onAppMessage(message, wParam, lParam);
}

LRESULT ImageEdit::onCommand(WPARAM wParam, LPARAM lParam) {
    // The high word is 0 for a menu item and holds the notification code for a control.
    if (HIWORD(wParam) == 0)
        runMainMenuCommand(*this, LOWORD(wParam));
    else if (wParam == MAKEWPARAM(MemoPane::kControlId, EN_CHANGE))
        nodeTree_.memo().onChange();
    return FCAppWindow::onCommand(wParam, lParam);
}

LRESULT ImageEdit::onNotify(WPARAM wParam, LPARAM lParam) {
    const NotificationHeader notification(lParam);
    const NMHDR& header = *notification;
    if (header.hwndFrom != nodeTree_.window())
        return FCAppWindow::onNotify(wParam, lParam);
    // The tree has the keyboard focus, so its keys arrive as notifications. They are handed to the
    // same handler that serves the window's own keys, and the tree still gets the notification
    // afterwards.
    if (header.code == TVN_KEYDOWN)
        onKeyDown(reinterpret_cast<const NMTVKEYDOWN&>(header).wVKey, 0);
    nodeTree_.onNotify(header);
    return 0;
}

LRESULT ImageEdit::onKeyDown(WPARAM wParam, LPARAM) {
    if (wParam == VK_F1)
        showHelpPane({"HINT", kChartHint});
    return 0;
}

LRESULT ImageEdit::onSize(WPARAM wParam, LPARAM lParam) {
    // Sizes also arrive before the status bar is created, and a minimised window has no room to
    // divide.
    if (statusBar_ && wParam != SIZE_MINIMIZED)
        placePanes();
    return FCAppWindow::onSize(wParam, lParam);
}

// The tree takes the left edge and the memo a strip below the chart. In an area of 1000 by 700
// with a status bar 22 high, `bottom` is 678: the tree spans 0 to 200 across, the chart 200 to
// 1000 and 0 to 578 down, the memo 578 to 678.
void ImageEdit::placePanes() {
    // The lower bounds here and for `bottom` keep the chart and memo from getting a negative size
    // in a tiny window.
    const int right = std::max(rectWidth(), kTreeWidth);
    const int partEdges[] = {kFirstStatusPartWidth, right};
    SendMessageA(statusBar_, SB_SETPARTS, std::size(partEdges), reinterpret_cast<LPARAM>(partEdges));
    // WM_SIZE makes the status bar fit itself to its parent, which must happen before its height
    // is measured.
    SendMessageA(statusBar_, WM_SIZE, 0, 0);

    FCRect status;
    FCVWin(statusBar_).getWindowRect(status);
    const int bottom = std::max(rectHeight() - status.height(), kMemoHeight);
    placePane(nodeTree_.window(), {0, 0, kTreeWidth, bottom});
    placePane(nodeTree_.chartPane().paneWindow(), {kTreeWidth, 0, right, bottom - kMemoHeight});
    placePane(nodeTree_.memo().window(), {kTreeWidth, bottom - kMemoHeight, right, bottom});
}

LRESULT ImageEdit::onInitMenuPopup(WPARAM wParam, LPARAM lParam) {
    // Runs just before the popup appears, so the items match the present state.
    prepareMainMenuPopup(*this, reinterpret_cast<HMENU>(wParam));
    return FCAppWindow::onInitMenuPopup(wParam, lParam);
}

LRESULT ImageEdit::onContextMenu(WPARAM wParam, LPARAM lParam) {
    if (reinterpret_cast<HWND>(wParam) != nodeTree_.window())
        return FCAppWindow::onContextMenu(wParam, lParam);
    // Windows gives -1 instead of a position when the menu is called from the keyboard; it then
    // opens at the selected node.
    const bool byKeyboard = lParam == -1;
    runNodeMenu(*this, byKeyboard ? nodeTree_.selectionPosition() : POINT(FCPoint::fromLParam(lParam)));
    return 0;
}
