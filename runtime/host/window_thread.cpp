// The scenario manager's window thread: its messages, the player's input, and dragging.
#include "lib/core/ui/callback_guard.h"
#include "runtime/display/windows/popup_viewport.h"
#include "runtime/host/scenario_manager.h"

namespace {

constexpr UINT_PTR kPressTimer = 1;
constexpr UINT kPressTime = 400;
constexpr int kPressTolerance = 2;
// The low four bits of the command carry the hit-test code: 0xF010 | 2 gives 0xF012, a move that
// follows the mouse at once.
constexpr WPARAM kMoveByCaption = SC_MOVE | HTCAPTION;

/// Owns a popup menu, which needs a window of the thread that tracks it.
class FCDummyWindow : public FCWindow {
public:
    using FCWindow::FCWindow;

    int classType() const override { return DummyWindowKind; }
    const char* className() const override { return "FCDummyWindow"; }
    UINT classStyle() const override { return 0; }
    HICON icon() const override { return nullptr; }
    HBRUSH backgroundBrush() const override { return nullptr; }
    int x() const override { return 0; }
    int y() const override { return 0; }
    int width() const override { return 0; }
    int height() const override { return 0; }
    int showCommand() const override { return SW_HIDE; }
};

bool isInput(UINT message) {
    return (message >= WM_KEYFIRST && message <= WM_KEYLAST) || (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST);
}

/// What a wait of that mode makes of an input code; nothing when it goes on waiting.
std::optional<int> acceptedCode(int code, int mode) {
    // Outside a click wait a code is taken as it is, except those of Shift and Ctrl, which leave
    // the wait going.
    if (mode != FCZuvov::kClickWait)
        return code == VK_SHIFT || code == VK_CONTROL ? std::nullopt : std::optional(code);
    switch (code) {
        case VK_LBUTTON:
        case VK_RETURN:
        case VK_SPACE: return VK_RETURN;
        case VK_RBUTTON:
        case VK_ESCAPE: return VK_ESCAPE;
        case FCZuvov::kWheelTowards:
        case FCZuvov::kWheelAway: return code;
        default: return std::nullopt;
    }
}

}  // namespace

void FCZuvov::runWindowThread() {
    MSG message;
    // The peek makes the thread's message queue; only then may the constructor go on and let
    // others post to it.
    PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE);
    requestEvent.set();
    // Quit counts only as a thread message; a window message with the same number is handled like
    // any other. GetMessageA's 0 and -1 end the loop as well.
    while (GetMessageA(&message, nullptr, 0, 0) > 0 && (message.hwnd || message.message != Quit)) {
        const bool isRequest =
            !message.hwnd && (message.message == CreateGameWindow || message.message == DestroyGameWindow);
        guardCallback(nullptr, 0, [&] {
            if (!message.hwnd)
                onThreadMessage(message);
            if (!message.hwnd || filterWindowMessage(message)) {
                TranslateMessage(&message);
                DispatchMessageA(&message);
            }
            return 0;
        });
        // Outside the guard, so the requester is released even when the request throws, and after
        // the result has been stored.
        if (isRequest)
            requestEvent.set();
    }
    // A window can be destroyed only by the thread that made it.
    winDestroyAll();
}

void FCZuvov::onThreadMessage(const MSG& message) {
    const WPARAM w = message.wParam;
    switch (message.message) {
        case CreateGameWindow:
            if (w && message.lParam)
                *reinterpret_cast<FCVWin**>(w) =
                    winCreate(*reinterpret_cast<FCWinRequest::Parameters*>(message.lParam));
            break;
        case DestroyGameWindow: winDestroy(reinterpret_cast<const char*>(w)); break;
        case DestroyAllWindows: winDestroyAll(); break;
        case ChangeCursor:
            if (w)
                SetCursor(reinterpret_cast<const FCCursor*>(w)->hcursor);
            break;
        case ForwardActivation: PostMessageA(topWindow(), WM_ACTIVATEAPP, w, message.lParam); break;
        case ActivatePopups: activatePopups(w != 0); break;
        case ShowPopupMenu:
            if (w)
                popupMenu(*reinterpret_cast<const PopupMenuRequest*>(w));
            break;
        case AcceptInput: waiting = true; break;
        case Input: resolveInput(static_cast<int>(w), message.lParam); break;
        case RestoreFocus:
            // SetFocus works only for windows attached to the calling thread's queue, which is why
            // the UI thread posts RestoreFocus.
            if (focusWindow)
                SetFocus(focusWindow->handle);
            break;
    }
}

/// Whether the message is to be dispatched.
bool FCZuvov::filterWindowMessage(const MSG& message) {
    if (ending && isInput(message.message))
        return false;
    switch (message.message) {
        case WM_KEYDOWN: postInput(static_cast<int>(message.wParam), message.lParam); break;
        case WM_RBUTTONDOWN: postClick(VK_RBUTTON, message.lParam); break;
        case WM_LBUTTONDOWN:
            // A press on a draggable window is held back until it proves to be a click or a drag.
            if (beginPress(message))
                return false;
            postClick(VK_LBUTTON, message.lParam);
            break;
        case WM_MOUSEMOVE:
            // The larger of the two distances counts: 2 pixels across and 1 down is still a click,
            // 3 across starts the drag.
            if (const FCPoint point = FCPoint::fromLParam(message.lParam);
                press_ && std::max(abs(point.x - press_->point.x), abs(point.y - press_->point.y)) > kPressTolerance)
                drag();
            break;
        case WM_TIMER:
            if (press_ && message.hwnd == press_->target)
                drag();
            break;
        case WM_LBUTTONUP:
            // Released before a drag began, so it was a click: the input is posted and the
            // withheld button-down is sent, before the caller dispatches this button-up.
            if (press_) {
                endPress();
                postClick(VK_LBUTTON, message.lParam);
                SendMessageA(message.hwnd, WM_LBUTTONDOWN, MK_LBUTTON, message.lParam);
            }
            break;
    }
    return true;
}

void FCZuvov::postInput(int code, LPARAM parameter) const {
    if (waiting)
        windowThread.postMessage(Input, code, parameter);
}

void FCZuvov::postClick(int button, LPARAM point) const {
    postInput(button, inputMode == kClickWait ? 0 : point);
}

void FCZuvov::resolveInput(int code, LPARAM parameter) {
    const std::optional<int> accepted = acceptedCode(code, inputMode);
    // The exchange lets one input answer a wait. Others already queued find `waiting` false and
    // are dropped, and so is a late one once waitInput has timed out.
    if (!accepted || !waiting.exchange(false))
        return;
    // Stored before the event is set, because the waiting thread reads it right after waking.
    inputCode = *accepted;
    inputParameter = parameter;
    inputEvent.set();
}

bool FCZuvov::beginPress(const MSG& message) {
    const HWND target = press_ ? nullptr : findDragTarget(message.hwnd);
    if (!target)
        return false;
    press_ = Press{target, FCPoint::fromLParam(message.lParam)};
    // With no callback, the timer arrives as WM_TIMER for the target, and filterWindowMessage
    // starts the drag if the button has been held for 400 ms.
    SetTimer(target, kPressTimer, kPressTime, nullptr);
    return true;
}

void FCZuvov::endPress() {
    KillTimer(press_->target, kPressTimer);
    press_.reset();
}

void FCZuvov::drag() {
    // Copied first, since endPress clears press_.
    const HWND target = press_->target;
    endPress();
    // Set before the event is checked, as the counterpart of runWindowRequest, which resets the
    // event and then waits for `busy` to clear.
    busy = true;
    // The system's move loop would swallow a request that is on its way.
    if (requestEvent.wait(0) == WAIT_OBJECT_0)
        SendMessageA(target, WM_SYSCOMMAND, kMoveByCaption, 0);
    busy = false;
}

HWND FCZuvov::findDragTarget(HWND clicked) const {
    const FCAutoLock guard(lock);
    // Climbs from the clicked window through its parents and takes the first one with `spare` set.
    // A window that is not in the list, or a popup without `spare`, ends the search.
    for (HWND handle = clicked; handle; handle = GetParent(handle)) {
        const FCVWin* window = findWindowIf([handle](const FCVWin& other) { return other.handle == handle; });
        if (!window)
            break;
        if (static_cast<const FCWindow*>(window)->spare)
            return handle;
        if (window->classType() == PopupKind)
            break;
    }
    return nullptr;
}

void FCZuvov::activatePopups(bool active) const {
    const FCAutoLock guard(lock);
    for (FCVWin* window : windows) {
        if (window->classType() != PopupKind)
            continue;
        static_cast<PopupFrame*>(window)->setKeepActive(active);
        if (window->isLive())
            SendMessageA(window->handle, WM_NCACTIVATE, active, 0);
    }
}

void FCZuvov::popupMenu(const PopupMenuRequest& request) {
    FCDummyWindow owner(request.parent);
    owner.create();
    const UniqueMenu menu(LoadMenuA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(request.menuId)));
    POINT position = request.position;
    if (request.position == PopupMenuRequest::kAtMouse)
        GetCursorPos(&position);
    // Keeps window requests from being posted while the menu's own loop would swallow them.
    busy = true;
    menuOwner_ = owner.handle;
    int command = 0;
    if (!isStopping()) {
        // A menu takes the keys only while its owner is in the foreground. The game wants them back afterwards,
        // unless the player has gone to another window.
        const HWND player = GetForegroundWindow();
        SetForegroundWindow(owner.handle);
        // With TPM_RETURNCMD the chosen command is the return value, and 0 if the menu was
        // dismissed.
        command =
            TrackPopupMenu(GetSubMenu(menu.get(), 0), TPM_RETURNCMD, position.x, position.y, 0, owner.handle, nullptr);
        if (player && GetForegroundWindow() == owner.handle)
            SetForegroundWindow(player);
    }
    menuOwner_ = nullptr;
    busy = false;
    if (request.result)
        *request.result = command;
    // Set even when a stop kept the menu from opening, or the requester would go on waiting. The
    // result has to be written before.
    menuEvent.set();
}
