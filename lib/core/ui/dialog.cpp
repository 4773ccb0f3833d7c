#include "lib/core/ui/dialog.h"

#include <commctrl.h>
#include <richedit.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

#include "lib/core/system/handle.h"
#include "lib/core/system/os_version.h"
#include "lib/core/ui/control_tree.h"
#include "lib/core/ui/notification.h"
#include "lib/core/ui/view_control.h"
#include "lib/core/ui/window_stacking_and_keys.h"

namespace {

using Kind = Layout::Kind;

constexpr wchar_t kFontFace[] = L"MS UI Gothic";
constexpr int kFontPoints = 9;
constexpr int kPointsPerInch = 72;

/// A template without items: the header, then no menu, the standard class and no title.
std::vector<WORD> emptyTemplate(DWORD style, DWORD exStyle) {
    constexpr int kEmptyFields = 3;
    const DLGTEMPLATE header{style, exStyle, 0, 0, 0, 0, 0};
    std::vector<WORD> words(sizeof header / sizeof(WORD) + kEmptyFields);
    std::memcpy(words.data(), &header, sizeof header);
    return words;
}

/// A dialog procedure returns the result of these itself, and that of all others through the window.
bool isAnsweredDirectly(UINT message) {
    return (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) || message == WM_COMPAREITEM ||
           message == WM_VKEYTOITEM || message == WM_CHARTOITEM || message == WM_QUERYDRAGICON;
}

bool isChangeCode(Kind kind, int code) {
    switch (kind) {
        case Kind::Edit:
        case Kind::Spin:
        case Kind::Memo:
        case Kind::RichEdit: return code == EN_CHANGE;
        case Kind::Combo: return code == CBN_SELCHANGE || code == CBN_EDITCHANGE;
        case Kind::ListBox: return code == LBN_SELCHANGE;
        default: return false;
    }
}

/// Whether the author gives a value in the control: in a row, a label that follows one is its unit, not the caption
/// of the next.
bool takesValue(Kind kind) {
    switch (kind) {
        case Kind::Edit:
        case Kind::Memo:
        case Kind::Combo:
        case Kind::ListBox:
        case Kind::ListView:
        case Kind::Tree:
        case Kind::Slider:
        case Kind::Spin: return true;
        default: return false;
    }
}

bool namesOthers(Kind kind) {
    return kind == Kind::Label || kind == Kind::CheckBox || kind == Kind::Radio;
}

/// The heading over a cell of a grid whose first row holds only texts, as a table of rows has.
const Control* columnHeading(const Control& cell) {
    const Control* row = cell.parent;
    if (!row || row->spec.kind != Kind::Row || !row->parent || row->parent->spec.kind != Kind::Grid)
        return nullptr;
    const Control& headings = row->parent->children.front();
    const auto isText = [](const Control& c) { return c.spec.kind == Kind::Label || c.spec.kind == Kind::Spacer; };
    if (&headings == row || !std::ranges::all_of(headings.children, isText))
        return nullptr;
    const auto column = static_cast<std::size_t>(&cell - row->children.data());
    const bool named = column < headings.children.size() && headings.children[column].spec.kind == Kind::Label;
    return named ? &headings.children[column] : nullptr;
}

FCString windowText(HWND window) {
    std::string text(2 * std::max(GetWindowTextLengthA(window), 0) + 2, '\0');
    GetWindowTextA(window, text.data(), static_cast<int>(text.size()));
    return text.c_str();
}

bool isChangeNotification(const NMHDR& header) {
    if (header.code != LVN_ITEMCHANGED)
        return header.code == TVN_SELCHANGEDA || header.code == TVN_SELCHANGEDW || header.code == TCN_SELCHANGE;
    const auto& change = reinterpret_cast<const NMLISTVIEW&>(header);
    return (change.uNewState ^ change.uOldState) & (LVIS_SELECTED | LVIS_STATEIMAGEMASK);
}

/// A modal loop offers modeless windows no keys, so while one runs this gives them to the modeless dialogs of this
/// class. The loop's own dialog manager calls it again for the message that it hands on.
LRESULT CALLBACK offerKeysToModelessDialogs(int code, WPARAM wParam, LPARAM lParam) {
    thread_local bool offering = false;
    if (code == MSGF_DIALOGBOX && !offering) {
        MSG& message = *reinterpret_cast<MSG*>(lParam);
        const LayoutDialog* dialog = LayoutDialog::from(GetAncestor(message.hwnd, GA_ROOT));
        offering = true;
        const bool taken = dialog && !dialog->isModal() && LayoutDialog::translateMessage(message);
        offering = false;
        if (taken)
            return TRUE;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

/// When a modeless dialog was shown without being made active, while the window manager may still hand it its keys.
constexpr char kShownQuietlyProperty[] = "FCShownQuietly";

/// A dialog created hidden is not shown yet: the window that later shows it decides whether it takes the keys.
bool showsWithoutActivating(int showCommand) {
    return showCommand == SW_SHOWNOACTIVATE || showCommand == SW_SHOWNA || showCommand == SW_SHOWMINNOACTIVE;
}

/// The time it was shown, odd so that it is never the null of no property.
void markShownQuietly(HWND dialog) {
    SetPropA(dialog, kShownQuietlyProperty, reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(GetTickCount() | 1)));
}

/// A dialog that was shown without being made active and took the window manager's keys, and the window of this thread
/// that has the system's and was not yet shown then, with the time when they were taken.
struct KeysTakenEarly {
    HWND dialog = nullptr;
    HWND coming = nullptr;
    DWORD time = 0;
    UINT_PTR timer = 0;
};
thread_local KeysTakenEarly keysTakenEarly;
/// How often the dialog looks whether that window has been shown, in milliseconds.
constexpr UINT kComingWindowLookEvery = 50;

/// Whether the window is one of this thread that has been made active before it is shown, as a dialog box is as it
/// opens.
bool comesWithTheKeys(HWND window) {
    return window && !IsWindowVisible(window) && IsWindowEnabled(window) &&
           GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId();
}

/// Once the window that has the system's keys is shown, the window manager's go to it too: a window manager gives its
/// keys to no new window that another owns while a window outside that one's family has them.
void CALLBACK handTheKeysToTheComingWindow(HWND, UINT, UINT_PTR timer, DWORD) {
    const HWND coming = keysTakenEarly.coming;
    if (IsWindow(coming) && !IsWindowVisible(coming) && windowManagerMayStillAnswer(keysTakenEarly.time))
        return;
    KillTimer(nullptr, timer);
    const HWND dialog = std::exchange(keysTakenEarly, {}).dialog;
    if (takesTheKeys(coming) && GetForegroundWindow() == coming && IsWindowVisible(dialog)) {
        markShownQuietly(dialog);
        handTheDisplaysKeysOn(dialog);
    }
}

void handTheKeysOnOnceShown(HWND dialog, HWND coming) {
    if (keysTakenEarly.timer)
        KillTimer(nullptr, keysTakenEarly.timer);
    keysTakenEarly = {dialog, coming, GetTickCount(),
                      SetTimer(nullptr, 0, kComingWindowLookEvery, handTheKeysToTheComingWindow)};
}

/// A window manager hands its keys to a window that it maps, as to any new one, by asking it to take them, which the
/// system passes on as a press on the window's menu bar; a dialog has none that the author could press. A dialog
/// shown without being made active refuses that first hand-over, and the keys go back to the window that has the
/// system's, such as the line editor that a preview belongs to. Where none has them, or only one that is going, it
/// takes them: refused, they would stay with no window. One that has them before it is shown, as a dialog opened just
/// after, is handed them once it is.
bool refusesTheWindowManagersKeys(HWND dialog, LPARAM press) {
    const auto shown = reinterpret_cast<UINT_PTR>(GetPropA(dialog, kShownQuietlyProperty));
    if (!shown || LOWORD(press) != HTMENU || HIWORD(press) != WM_LBUTTONDOWN)
        return false;
    RemovePropA(dialog, kShownQuietlyProperty);
    const HWND active = GetForegroundWindow();
    if (!windowManagerMayStillAnswer(static_cast<DWORD>(shown)) || active == dialog)
        return false;
    if (comesWithTheKeys(active))
        handTheKeysOnOnceShown(dialog, active);
    return takesTheKeys(active);
}

class FlagScope {
public:
    explicit FlagScope(bool& flag) : flag_(flag), previous_(std::exchange(flag, true)) {}
    ~FlagScope() { flag_ = previous_; }

private:
    bool& flag_;
    bool previous_;
};

}  // namespace

HFONT uiFont() {
    static const HFONT font = [] {
        const HDC screen = GetDC(nullptr);
        const int height = MulDiv(kFontPoints, GetDeviceCaps(screen, LOGPIXELSY), kPointsPerInch);
        ReleaseDC(nullptr, screen);
        return CreateFontW(-height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS,
                           CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, kFontFace);
    }();
    return font;
}

void loadControlClasses() {
    [[maybe_unused]] static const HMODULE richEditLibrary = [] {
        const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
        InitCommonControlsEx(&classes);
        return LoadLibraryA("riched20.dll");
    }();
}

LayoutDialog::LayoutDialog(TextView title) : title_(title), controls_(std::make_unique<ControlTree>(Layout())) {}

LayoutDialog::~LayoutDialog() {
    const HWND window = hwnd;
    detachWindow();
    if (window)
        DestroyWindow(window);
}

DWORD LayoutDialog::windowStyle(bool resizable) const {
    return WS_POPUP | WS_CAPTION | WS_SYSMENU | (resizable ? WS_THICKFRAME : 0);
}

std::vector<WORD> LayoutDialog::prepare(HWND ownerWindow, bool modal) {
    loadControlClasses();
    owner = ownerWindow;
    modal_ = modal;
    ready_ = false;
    controls_ = std::make_unique<ControlTree>(frame(layout()));
    return emptyTemplate(windowStyle(controls_->isResizable()), windowExStyle());
}

int LayoutDialog::doModal(HWND ownerWindow) {
    if (hwnd)
        return -1;
    const std::vector<WORD> words = prepare(ownerWindow, true);
    const Creation creation(*this);
    const UniqueHook modelessKeys(
        SetWindowsHookExA(WH_MSGFILTER, offerKeysToModelessDialogs, nullptr, GetCurrentThreadId()));
    const HeldWindows heldWindows(true, owner);
    return static_cast<int>(DialogBoxIndirectParamA(
        GetModuleHandleA(nullptr), reinterpret_cast<const DLGTEMPLATE*>(words.data()), owner, sharedProc, 0));
}

bool LayoutDialog::create(HWND ownerWindow, int showCommand) {
    if (!hwnd) {
        const std::vector<WORD> words = prepare(ownerWindow, false);
        const Creation creation(*this);
        CreateDialogIndirectParamA(GetModuleHandleA(nullptr), reinterpret_cast<const DLGTEMPLATE*>(words.data()), owner,
                                   sharedProc, 0);
    }
    if (!hwnd)
        return false;
    if (runsOnWine() && showsWithoutActivating(showCommand) && !IsWindowVisible(hwnd))
        markShownQuietly(hwnd);
    ShowWindow(hwnd, showCommand);
    return true;
}

void LayoutDialog::takeTheWindowManagersKeysWhenHanded() {
    if (hwnd)
        RemovePropA(hwnd, kShownQuietlyProperty);
}

void LayoutDialog::end(int result) {
    if (!hwnd)
        return;
    ready_ = false;
    if (modal_)
        EndDialog(hwnd, result);
    else
        DestroyWindow(hwnd);
}

LayoutDialog* LayoutDialog::from(HWND window) {
    return dynamic_cast<LayoutDialog*>(objectOf(window));
}

bool LayoutDialog::translateMessage(MSG& message) {
    if (message.message < WM_KEYFIRST || message.message > WM_KEYLAST)
        return false;
    const HWND top = GetAncestor(message.hwnd, GA_ROOT);
    return from(top) && IsDialogMessageA(top, &message);
}

int LayoutDialog::runMessageLoop() {
    MSG message{};
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        if (!translateMessage(message)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
    return static_cast<int>(message.wParam);
}

void LayoutDialog::showItem(int id, bool shown) {
    if (!controls_->show(id, shown))
        FCDialogBase::showItem(id, shown);
}

void LayoutDialog::check(int id, bool checked) {
    if (checked)
        controls_->clearOtherRadios(id);
    FCDialogBase::check(id, checked);
}

void LayoutDialog::selectPage(int id, int index) {
    controls_->selectPage(id, index);
}

int LayoutDialog::currentPage(int id) const {
    const Control* pages = controls_->find(id);
    return pages ? pages->page : -1;
}

void LayoutDialog::revealItem(int id) {
    controls_->reveal(id);
    focusItem(id);
}

FCString LayoutDialog::helpText(int id) const {
    for (const Control* control = controls_->find(id); control; control = control->parent)
        if (!control->spec.help.empty())
            return control->spec.help;
    return {};
}

FCString LayoutDialog::itemCaption(int id) const {
    for (const Control* control = controls_->find(id); control && control->parent; control = control->parent) {
        // In a table, the column's heading names the field better than the row's label.
        if (const Control* heading = columnHeading(*control); heading && GetWindowTextLengthA(heading->window) > 0)
            return windowText(heading->window);
        const std::vector<Control>& siblings = control->parent->children;
        const auto own = siblings.begin() + (control - siblings.data());
        for (auto at = own; at != siblings.begin(); --at) {
            const Control& before = *(at - 1);
            // The label right before a field is its own, as in a row of "幅" [ ] "高さ" [ ].
            const bool isUnit = control->parent->spec.kind == Kind::Row && at != own && at - 1 != siblings.begin() &&
                                takesValue((at - 2)->spec.kind);
            if (namesOthers(before.spec.kind) && !isUnit && GetWindowTextLengthA(before.window) > 0)
                return windowText(before.window);
        }
        if (control->parent->spec.kind == Kind::Group && GetWindowTextLengthA(control->parent->window) > 0)
            return windowText(control->parent->window);
    }
    return {};
}

void LayoutDialog::refresh() {
    if (!hwnd || syncing_)
        return;
    const FlagScope scope(syncing_);
    controls_->applyConditions();
    sync();
    controls_->applyConditions();
}

SIZE LayoutDialog::minimumWindowSize() const {
    const SIZE client = controls_->minimumSize();
    RECT rect{0, 0, client.cx, client.cy};
    AdjustWindowRectEx(&rect, GetWindowLongA(hwnd, GWL_STYLE), GetMenu(hwnd) != nullptr,
                       GetWindowLongA(hwnd, GWL_EXSTYLE));
    return {rect.right - rect.left, rect.bottom - rect.top};
}

void LayoutDialog::fitToContents() {
    controls_->measure();
    const SIZE least = minimumWindowSize();
    RECT rect{};
    GetWindowRect(hwnd, &rect);
    SetWindowPos(hwnd, nullptr, 0, 0, std::max(least.cx, rect.right - rect.left),
                 std::max(least.cy, rect.bottom - rect.top), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    controls_->arrange();
}

INT_PTR LayoutDialog::initialize() {
    setTitle(title_);
    controls_->create(hwnd);
    fitToContents();
    const HWND focusBefore = GetFocus();
    onInit();
    refresh();
    if (!hwnd)
        return FALSE;
    settleInPlace();
    showAndFocus(focusBefore);
    return FALSE;
}

/// Sized to what `onInit` has put in, and placed, the dialog is ready for the author.
void LayoutDialog::settleInPlace() {
    fitToContents();
    place();
    // However a dialog places itself, the author must be able to take it by its caption.
    keepOnMonitor();
    changedSinceOpening_ = false;
    ready_ = true;
}

/// Shows a dialog that waits for the author without the keys, and gives the first control the focus, now or once the
/// dialog is active, unless `onInit` has given it to another: `focusBefore` had it before.
void LayoutDialog::showAndFocus(HWND focusBefore) {
    // Shown now, it is not shown again with the keys as the modal loop begins; a drop is the author's own doing.
    const bool waits = modal_ && waitsForTheAuthor() && keysWithAnotherProgram() && !windowDroppedOn();
    if (waits)
        showWithoutTheKeys(hwnd);

    const bool focusChosen = GetFocus() != focusBefore && IsChild(hwnd, GetFocus());
    // Focused, a control would make the dialog active.
    if (const HWND first = controls_->initialFocus(); first && !focusChosen && modal_ && waits)
        focusOnceActive_ = first;
    else if (first && !focusChosen && modal_)
        SendMessageA(hwnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(first), TRUE);
    // A modeless dialog takes the focus only once it is activated.
}

INT_PTR LayoutDialog::answer(UINT message, LRESULT result) {
    if (isAnsweredDirectly(message))
        return result;
    SetWindowLongPtrA(hwnd, DWLP_MSGRESULT, result);
    return TRUE;
}

INT_PTR LayoutDialog::dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG)
        return initialize();
    if (!controls_->isCreated())
        return FALSE;
    if (message == WM_MOUSEACTIVATE && refusesTheWindowManagersKeys(hwnd, lParam))
        return answer(message, MA_NOACTIVATE);
    if (message == WM_ACTIVATE && LOWORD(wParam) != WA_INACTIVE && focusOnceActive_)
        SendMessageA(hwnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(std::exchange(focusOnceActive_, nullptr)), TRUE);
    if (const auto result = onMessage(message, wParam, lParam))
        return answer(message, *result);
    if (message == WM_NOTIFY) {
        const auto result = notify(*NotificationHeader(lParam));
        return result ? answer(message, *result) : FALSE;
    }
    return handle(message, wParam, lParam);
}

bool LayoutDialog::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND: command(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam)); return true;
        case WM_HSCROLL:
        case WM_VSCROLL:
            if (const int id = GetDlgCtrlID(reinterpret_cast<HWND>(lParam)); controls_->kindOf(id) == Kind::Slider)
                changed(id);
            return false;
        case WM_HELP:
            onHelp(controls_->idOf(static_cast<HWND>(reinterpret_cast<HELPINFO*>(lParam)->hItemHandle)));
            return true;
        case WM_DRAWITEM: onDrawItem(*reinterpret_cast<DRAWITEMSTRUCT*>(lParam)); return true;
        case WM_TIMER: onTimer(wParam); return true;
        case WM_SIZE:
            if (wParam != SIZE_MINIMIZED) {
                controls_->arrange();
                if (ready_)
                    onResized();
            }
            return true;
        case WM_GETMINMAXINFO: {
            const SIZE least = minimumWindowSize();
            reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize = {least.cx, least.cy};
            return true;
        }
        case WM_DESTROY:
            ready_ = false;
            onDestroy();
            return false;
        default: return false;
    }
}

void LayoutDialog::command(int id, int code, HWND control) {
    if (!isListening() || onCommand(id, code))
        return;
    const Kind kind = controls_->kindOf(id);
    if (control && isChangeCode(kind, code)) {
        // The edit field of a combo box gets the new entry only after the notification.
        if (kind == Kind::Combo && code == CBN_SELCHANGE && cbCurSel(id) >= 0)
            setCbCurSel(id, cbCurSel(id));
        changed(id);
    } else if (control && kind == Kind::ListBox && code == LBN_DBLCLK) {
        onDoubleClick(id);
    } else if (!control || code == BN_CLICKED) {
        clicked(id);
    }
}

void LayoutDialog::clicked(int id) {
    if (id == IDOK || id == IDCANCEL) {
        const bool disabled = item(id) && isItemDisabled(id);
        if (!disabled && (id == IDOK ? onOk() : onCancel()))
            end(id);
        return;
    }
    changedSinceOpening_ = true;
    if (isChecked(id))
        controls_->clearOtherRadios(id);
    controls_->runActions(id);
    onClick(id);
    refresh();
}

void LayoutDialog::changed(int id) {
    if (!isListening())
        return;
    changedSinceOpening_ = true;
    controls_->runActions(id);
    onChange(id);
    refresh();
}

std::optional<LRESULT> LayoutDialog::notify(NMHDR& header) {
    const int id = static_cast<int>(header.idFrom);
    if (header.code == TCN_SELCHANGE)
        selectPage(id, TabCtrl_GetCurSel(header.hwndFrom));
    if (const auto result = onNotify(header))
        return result;
    if (UxViewControl* wrapper = UxViewControl::from(header.hwndFrom))
        if (const auto result = wrapper->onNotify(header))
            return result;

    if (isChangeNotification(header))
        changed(id);
    else if (header.code == NM_DBLCLK && isListening()) {
        changedSinceOpening_ = true;
        onDoubleClick(id);
    }
    return std::nullopt;
}
