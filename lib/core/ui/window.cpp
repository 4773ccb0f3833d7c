/*
 * Turns window messages into calls of `FCWindow` handlers and wraps the common window operations.
 * Creation passes the object as the creation parameter; `staticWindowProc` stores it in the window
 * at WM_CREATE, and from then until WM_DESTROY each message goes to `windowProc`, which handles a
 * few itself and looks up the others in `kRoutes`. Exceptions from handlers are caught at that
 * border. `handle` links both sides: it is set before `onCreate` runs and cleared after
 * `onDestroy`, and the window operations test `isLive` before they use it.
 */
#include "lib/core/ui/window.h"

#include <mmsystem.h>

#include <algorithm>

#include "lib/core/ui/callback_guard.h"
#include "lib/core/ui/window_stacking_and_keys.h"

namespace {

// Offset of the object pointer in the window's extra bytes, so `windowExtraBytes` has to leave
// room for a pointer there.
constexpr int kObjectWord = 0;
// The end of the WM_APP range. From 0xC000 on come the messages of `RegisterWindowMessage`, which
// end up in `onMessage`.
constexpr UINT kLastAppMessage = 0xBFFF;

struct Route {
    UINT message;
    LRESULT (FCWindow::*handler)(WPARAM, LPARAM);
};

// The search takes the first match, so a message belongs here once. WM_CREATE, WM_PAINT, WM_CLOSE,
// WM_DESTROY and WM_DROPFILES are absent because `windowProc` answers them before it looks here.
// Where a handler is virtual, the pointer still calls the derived class's override.
constexpr Route kRoutes[] = {
    {WM_TIMER, &FCWindow::onTimer},
    {WM_QUERYENDSESSION, &FCWindow::onQueryEndSession},
    {WM_ENDSESSION, &FCWindow::onEndSession},
    {WM_COMMAND, &FCWindow::onCommand},
    {WM_NOTIFY, &FCWindow::onNotify},
    {WM_PARENTNOTIFY, &FCWindow::onParentNotify},
    {WM_SYSCOMMAND, &FCWindow::onSysCommand},
    {WM_DISPLAYCHANGE, &FCWindow::onDisplayChange},
    {WM_LBUTTONDBLCLK, &FCWindow::onLButtonDblClk},
    {WM_LBUTTONDOWN, &FCWindow::onLButtonDown},
    {WM_LBUTTONUP, &FCWindow::onLButtonUp},
    {WM_RBUTTONDBLCLK, &FCWindow::onRButtonDblClk},
    {WM_RBUTTONDOWN, &FCWindow::onRButtonDown},
    {WM_RBUTTONUP, &FCWindow::onRButtonUp},
    {WM_MBUTTONDOWN, &FCWindow::onMButtonDown},
    {WM_MBUTTONUP, &FCWindow::onMButtonUp},
    {WM_MOUSEMOVE, &FCWindow::onMouseMove},
    {WM_SETCURSOR, &FCWindow::onSetCursor},
    {WM_CHAR, &FCWindow::onChar},
    {WM_KEYDOWN, &FCWindow::onKeyDown},
    {WM_KEYUP, &FCWindow::onKeyUp},
    {WM_SYSCHAR, &FCWindow::onSysChar},
    {WM_SYSKEYDOWN, &FCWindow::onSysKeyDown},
    {WM_SYSKEYUP, &FCWindow::onSysKeyUp},
    {WM_QUERYOPEN, &FCWindow::onQueryOpen},
    {WM_SIZE, &FCWindow::onSize},
    {WM_SIZING, &FCWindow::onSizing},
    {WM_GETMINMAXINFO, &FCWindow::onGetMinMaxInfo},
    {WM_MOVE, &FCWindow::onMove},
    {WM_MOVING, &FCWindow::onMoving},
    {WM_WINDOWPOSCHANGED, &FCWindow::onWindowPosChanged},
    {WM_WINDOWPOSCHANGING, &FCWindow::onWindowPosChanging},
    {WM_INITMENUPOPUP, &FCWindow::onInitMenuPopup},
    {WM_CONTEXTMENU, &FCWindow::onContextMenu},
    {WM_ACTIVATEAPP, &FCWindow::onActivateApp},
    {WM_ACTIVATE, &FCWindow::onActivate},
    {WM_SETFOCUS, &FCWindow::onSetFocus},
    {WM_KILLFOCUS, &FCWindow::onKillFocus},
    {WM_HSCROLL, &FCWindow::onHScroll},
    {WM_VSCROLL, &FCWindow::onVScroll},
    {WM_PALETTECHANGED, &FCWindow::onPaletteChanged},
    {WM_QUERYNEWPALETTE, &FCWindow::onQueryNewPalette},
    {WM_SYSCOLORCHANGE, &FCWindow::onSysColorChange},
    {WM_NCACTIVATE, &FCWindow::onNcActivate},
    {WM_NCHITTEST, &FCWindow::onNcHitTest},
    {WM_IME_CHAR, &FCWindow::onImeChar},
    {WM_COPYDATA, &FCWindow::onCopyData},
    {MM_MCINOTIFY, &FCWindow::onMciNotify},
    {WM_ERASEBKGND, &FCWindow::onEraseBkgnd},
    {WM_DEVICECHANGE, &FCWindow::onDeviceChange},
};

/// Whether a top-level window loses the keys by the message, and so notes the control that had them. That control is
/// noted as the window is minimised too, which may leave it active; a minimised window has no control with the keys,
/// and the one noted stays so.
bool losesTheKeys(UINT message, WPARAM wParam) {
    return (message == WM_ACTIVATE && LOWORD(wParam) == WA_INACTIVE) || message == WM_CANCELMODE ||
           (message == WM_SYSCOMMAND && systemCommand(wParam) == SC_MINIMIZE);
}

HINSTANCE programModule() {
    return GetModuleHandleA(nullptr);
}

/// The hand and the help cursor are not among these: programs bring their own.
bool isSystemCursor(const char* id) {
    // These are resource numbers in the guise of pointers, so the search compares the pointers and
    // reads no text.
    const char* const systemCursors[] = {IDC_ARROW,  IDC_IBEAM,   IDC_WAIT,     IDC_CROSS,      IDC_UPARROW,
                                         IDC_SIZE,   IDC_ICON,    IDC_SIZENWSE, IDC_SIZENESW,   IDC_SIZEWE,
                                         IDC_SIZENS, IDC_SIZEALL, IDC_NO,       IDC_APPSTARTING};
    return std::ranges::find(systemCursors, id) != std::end(systemCursors);
}

RECT normalizedRect(int x, int y, int width, int height) {
    // A negative size extends to the left or upwards: x 100 with width -30 gives the edges 70 and
    // 100.
    return {std::min(x, x + width), std::min(y, y + height), std::max(x, x + width), std::max(y, y + height)};
}

// Fills the fields that WNDCLASSA and WNDCLASSEXA have in common. The two that only the latter has
// stay zero until `createEx` sets them.
template <class WindowClass>
WindowClass describeClass(const FCWindow& window) {
    WindowClass description{};
    description.style = window.classStyle();
    description.lpfnWndProc = FCWindow::staticWindowProc;
    description.cbClsExtra = window.classExtraBytes();
    description.cbWndExtra = window.windowExtraBytes();
    description.hInstance = programModule();
    description.hIcon = window.icon();
    description.hCursor = window.cursor();
    description.hbrBackground = window.backgroundBrush();
    description.lpszMenuName = window.menuName();
    description.lpszClassName = window.className();
    return description;
}

}  // namespace

void FCCursor::load(const char* nameOrId) {
    release();
    if (IS_INTRESOURCE(nameOrId)) {
        // A null counts as a resource number too. It loads nothing here and so ends with the arrow
        // below.
        hcursor = nameOrId ? LoadCursorA(isSystemCursor(nameOrId) ? nullptr : programModule(), nameOrId) : nullptr;
    } else if (hcursor = LoadCursorA(programModule(), nameOrId); !hcursor) {
        // A name is tried as a resource of the program first and then as a file. Only a cursor
        // from a file belongs to this object; the others are shared and must not be destroyed.
        hcursor = LoadCursorFromFileA(nameOrId);
        fromFile = hcursor != nullptr;
    }
    if (!hcursor)
        hcursor = LoadCursorA(nullptr, IDC_ARROW);
}

void FCCursor::share(const FCCursor& other) {
    // Returning before `release` matters: if this object owned the cursor, it would destroy the
    // very handle it is about to take over.
    if (other.hcursor == hcursor)
        return;
    release();
    // The handle is borrowed, as `fromFile` stays false. The other holder must keep it for as long
    // as it is used here.
    hcursor = other.hcursor;
}

bool FCCursor::release() {
    // A shared or borrowed cursor stays in `hcursor`; the answer is true only when one was
    // destroyed.
    if (!fromFile)
        return false;
    const bool destroyed = DestroyCursor(hcursor);
    hcursor = nullptr;
    fromFile = false;
    return destroyed;
}

void FCVWin::setSize(int width, int height, bool repaint) {
    if (isLive())
        SetWindowPos(handle, nullptr, 0, 0, width, height,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

void FCVWin::redraw(int x, int y, int width, int height, bool erase) {
    const RECT rect = normalizedRect(x, y, width, height);
    redraw(&rect, erase);
}

void FCVWin::redraw(const RECT* rect, bool erase) {
    // Marks the area and then has it painted before returning, as `UpdateWindow` sends WM_PAINT
    // directly instead of leaving it to the message queue. A null rectangle means the whole client
    // area.
    invalidate(rect, erase);
    update();
}

void FCVWin::update() {
    if (isLive())
        UpdateWindow(handle);
}

void FCVWin::invalidate(int x, int y, int width, int height, bool erase) {
    const RECT rect = normalizedRect(x, y, width, height);
    invalidate(&rect, erase);
}

void FCVWin::invalidate(const RECT* rect, bool erase) {
    if (isLive())
        InvalidateRect(handle, rect, erase);
}

bool FCVWin::getWindowRect(RECT* rect) const {
    return isLive() && GetWindowRect(handle, rect);
}

bool FCVWin::getWindowRect(FCRect& rect) const {
    RECT edges;
    // `edges` is uninitialised until this succeeds, so on failure `rect` has to stay as it was.
    if (!getWindowRect(&edges))
        return false;
    rect = FCRect(edges.left, edges.top, edges.right, edges.bottom);
    return true;
}

bool FCVWin::getClientRect(RECT* rect) const {
    return isLive() && GetClientRect(handle, rect);
}

bool FCVWin::getClientRect(FCRect& rect) const {
    RECT edges;
    if (!getClientRect(&edges))
        return false;
    rect = FCRect(edges.left, edges.top, edges.right, edges.bottom);
    return true;
}

bool FCVWin::postMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
    return isLive() && PostMessageA(handle, message, wParam, lParam);
}

void FCVWin::show(int command) const {
    if (isLive())
        ShowWindow(handle, command);
}

void FCVWin::enable() const {
    if (isLive() && !IsWindowEnabled(handle))
        EnableWindow(handle, TRUE);
}

void FCVWin::disable() const {
    if (isLive() && IsWindowEnabled(handle))
        EnableWindow(handle, FALSE);
}

FCWindow::FCWindow(HWND parentWindow, const char* windowName) : parent(parentWindow) {
    name = windowName;
}

FCWindow::~FCWindow() {
    // The derived parts are gone by now, so virtual calls made while this closes the window reach
    // the handlers of `FCWindow` itself. A derived class that needs its own handlers to run has to
    // close the window earlier.
    close();
}

void FCWindow::close() {
    // Sent rather than destroyed outright, so that `onClose` can refuse.
    if (isLive())
        SendMessageA(handle, WM_CLOSE, 0, 0);
}

bool FCWindow::createHidden(const char* registeredClass) {
    // `this` comes back in the CREATESTRUCT of WM_CREATE, where `staticWindowProc` has already set
    // `handle`. The assignment here matters on failure, when it makes `handle` null.
    handle = CreateWindowExA(exStyle(), registeredClass, windowTitle(), style(), x(), y(), width(), height(),
                             parentHandle(), menu(), programModule(), this);
    return isLive();
}

void FCWindow::showFirstTime() {
    // Shown while another program has the keys, as when the author starts this one from it, the window takes them
    // before it opens anything, so that what it opens finds them with it. It waits once all that it is built of is in
    // place, since what is sent to it meanwhile is handled.
    const bool keysWereElsewhere = keysWithAnotherProgram();
    ShowWindow(handle, showCommand());
    // Paints the window once before `onCreated`, which may take long or open something on top.
    update();
    onCreated();
    if (keysWereElsewhere)
        awaitTheDisplaysKeysAtFirst(handle);
}

bool FCWindow::finishCreation(bool created) {
    // Without a class cursor the pointer would keep its last shape, such as the one for waiting,
    // until something sets another.
    if (created && !cursor())
        SetCursor(LoadCursorA(nullptr, IDC_ARROW));
    return created;
}

bool FCWindow::createByClass(const char* registeredClass) {
    if (isLive() || !createHidden(registeredClass))
        return false;
    showFirstTime();
    return true;
}

bool FCWindow::create() {
    if (isLive())
        return false;
    const auto description = describeClass<WNDCLASSA>(*this);
    // Registration fails when the class exists already, so a further window of the class is
    // created by this path, which does not ask `canShow`.
    if (!RegisterClassA(&description))
        return finishCreation(createByClass(className()));
    // When `canShow` declines, the window exists without having been shown and `onCreated` has not
    // run. A later `create` then returns false at the first test.
    if (!createHidden(className()) || !canShow())
        return false;
    showFirstTime();
    return finishCreation(true);
}

bool FCWindow::createEx() {
    if (isLive())
        return false;
    auto description = describeClass<WNDCLASSEXA>(*this);
    // Registration is refused unless the structure states its size.
    description.cbSize = sizeof description;
    description.hIconSm = smallIcon();
    RegisterClassExA(&description);  // fails for the second window of a class, which is created all the same
    return finishCreation(createByClass(className()));
}

void FCWindow::setCursor(const FCCursor& other) {
    // Forgetting the name makes a later `setCursor` by that name load it again instead of taking
    // it for the one in use.
    cursorName.clear();
    cursorHolder.share(other);
}

void FCWindow::setCursor(const char* nameOrId) {
    // A resource number must not be compared as text, since it is no address. Numbers are
    // therefore loaded anew each time, while a repeated name is skipped.
    const bool named = !IS_INTRESOURCE(nameOrId);
    if (named && cursorName == nameOrId)
        return;
    cursorName = named ? nameOrId : "";
    cursorHolder.load(nameOrId);
}

HICON FCWindow::icon() const {
    return LoadIconA(nullptr, IDI_APPLICATION);
}

HMENU FCWindow::loadMenu(const char* resource) {
    // The test for a number comes before the look at the first character, because a number cannot
    // be dereferenced. Null and an empty name both mean no menu.
    const bool given = resource && (IS_INTRESOURCE(resource) || *resource);
    return given ? LoadMenuA(programModule(), resource) : nullptr;
}
LRESULT CALLBACK FCWindow::staticWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<FCWindow*>(GetWindowLongPtrA(window, kObjectWord));
    // Messages that precede WM_CREATE, such as WM_NCCREATE, find no object yet and get the default
    // treatment below.
    if (!self && message == WM_CREATE) {
        self = static_cast<FCWindow*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
        SetWindowLongPtrA(window, kObjectWord, reinterpret_cast<LONG_PTR>(self));
        // WM_CREATE leaves `wParam` unused, so it carries the window to `onCreate`.
        wParam = reinterpret_cast<WPARAM>(window);
        if (self)
            self->handle = window;
    }
    if (!self)
        return DefWindowProcA(window, message, wParam, lParam);

    noteClosingActivation(window, message, wParam, lParam);
    noteTheDisplaysKeys(window, message, wParam, lParam);
    // An answer of -1 to WM_CREATE makes the system destroy the window and `CreateWindowExA`
    // return null, so a throwing `onCreate` counts as failed creation.
    const LRESULT afterFailure = message == WM_CREATE ? -1 : 0;
    const LRESULT result =
        guardCallback(window, afterFailure, [&] { return self->windowProc(message, wParam, lParam); });
    if (message == WM_SYSCOMMAND && systemCommand(wParam) == SC_CLOSE)
        noteCloseHandled(window);
    // Cuts the link to the object, so later messages such as WM_NCDESTROY go to the default
    // procedure.
    if (message == WM_DESTROY)
        SetWindowLongPtrA(window, kObjectWord, 0);
    return result;
}

LRESULT FCWindow::onSetFocus(WPARAM w, LPARAM l) {
    // `w` is the window that loses the keys. When a control is to have them, the focus moves
    // straight on to it and the default handling is left out.
    if (const HWND control = controlToTakeTheKeys(handle, reinterpret_cast<HWND>(w))) {
        SetFocus(control);
        return 0;
    }
    return defaultProc(WM_SETFOCUS, w, l);
}

LRESULT FCWindow::onActivate(WPARAM w, LPARAM l) {
    // The system restores a minimised window by making it active anew, with the keys taken from its control as it is
    // restored, or given to the window itself as it was made active while minimised, when no control can take them.
    // Either way the window is not told that it gets them.
    const bool activeWithTheKeys = LOWORD(w) != WA_INACTIVE && !HIWORD(w) && GetFocus() == handle;
    // The default handling gives the keys to a window made active, and this brings WM_SETFOCUS
    // only if the window did not have them. That is why the state is taken before the call: when
    // the message does come, `onSetFocus` is not run a second time below.
    const LRESULT result = defaultProc(WM_ACTIVATE, w, l);
    if (activeWithTheKeys && GetFocus() == handle)
        onSetFocus(0, 0);
    return result;
}

LRESULT FCWindow::windowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The two private ranges are taken out first: 0x0400 to 0x7FFF for the window class and 0x8000
    // to 0xBFFF for the program. An entry in `kRoutes` for one of these would never be reached.
    if (message >= WM_USER && message < WM_APP)
        return onUserMessage(message, wParam, lParam);
    if (message >= WM_APP && message <= kLastAppMessage)
        return onAppMessage(message, wParam, lParam);

    switch (message) {
        case WM_CREATE: return onCreate(reinterpret_cast<HWND>(wParam), reinterpret_cast<CREATESTRUCTA*>(lParam));
        case WM_PAINT: return paint();
        // The default handling destroys the window, so a false answer from `onClose` keeps it
        // open.
        case WM_CLOSE: return onClose() ? defaultProc(WM_CLOSE, 0, 0) : 0;
        case WM_DESTROY: {
            forgetControlWithTheKeys(handle);
            const LRESULT result = onDestroy();
            // Cleared only after `onDestroy`, which may still use the window and its parent.
            handle = parent.handle = nullptr;
            return result;
        }
    }
    // This comes before the message is handled, because the handling can take the focus away from
    // the control to be noted. Child windows are left out, as the note is kept for the top-level
    // window.
    if (losesTheKeys(message, wParam) && !(GetWindowLongA(handle, GWL_STYLE) & WS_CHILD) && !IsIconic(handle))
        noteControlWithTheKeys(handle);
    if (message == WM_DROPFILES) {
        // A drop is input, which a window that a dialog or box holds does not take, though the system hands it on.
        if (!IsWindowEnabled(GetAncestor(handle, GA_ROOT))) {
            // No handler will see this drop, so its memory is released here.
            DragFinish(reinterpret_cast<HDROP>(wParam));
            return 0;
        }
        // Lives until `onDropFiles` has returned, so its destructor runs after the handler, even
        // when that throws.
        const KeysGivenBack keys(handle);
        return onDropFiles(wParam, lParam);
    }
    const auto route = std::ranges::find(kRoutes, message, &Route::message);
    // What has no route goes to `onMessage`.
    return route != std::end(kRoutes) ? (this->*route->handler)(wParam, lParam) : onMessage(message, wParam, lParam);
}

LRESULT FCWindow::paint() {
    // WM_PAINT can arrive with nothing to paint; the paint handlers are then skipped.
    if (!GetUpdateRect(handle, nullptr, FALSE))
        return defaultProc(WM_PAINT, 0, 0);

    // The area is validated whatever the handlers throw, or the box that shows it would bring the next WM_PAINT.
    struct Painting : PAINTSTRUCT {
        explicit Painting(HWND target) : window(target) { BeginPaint(window, this); }
        ~Painting() { EndPaint(window, this); }
        HWND window;
    };
    try {
        onPaintBegin();
    } catch (...) {
        // `BeginPaint` has not run yet at this point, so nothing else would validate the area. The
        // exception then goes on to the guard in `staticWindowProc`.
        ValidateRect(handle, nullptr);
        throw;
    }
    {
        // The inner block ends the painting before `onPaintEnd`, which therefore runs without the
        // paint's device context. If `onPaint` throws, the destructor still calls `EndPaint`.
        Painting painting(handle);
        onPaint(&painting);
    }
    onPaintEnd();
    return 0;
}

LRESULT FCWindow::onSetCursor(WPARAM w, LPARAM l) {
    // Borders and caption keep the system's cursors, such as the sizing arrows; the window's own
    // applies to the client area.
    if (!cursorHolder.hcursor || LOWORD(l) != HTCLIENT)
        return defaultProc(WM_SETCURSOR, w, l);
    SetCursor(cursorHolder.hcursor);
    return 0;
}

int FCWindow::rectWidth() const {
    RECT client;
    // A client rectangle starts at 0, so its right edge is the width.
    return getClientRect(&client) ? client.right : 0;
}

int FCWindow::rectHeight() const {
    RECT client;
    return getClientRect(&client) ? client.bottom : 0;
}

bool FCWindow::moveWindow(int left, int top, int newWidth, int newHeight, bool repaint, bool keepOnScreen) {
    RECT current;
    if (!getWindowRect(&current))
        return true;
    // A size of 0 keeps the present one.
    const int cx = newWidth ? newWidth : current.right - current.left;
    const int cy = newHeight ? newHeight : current.bottom - current.top;

    bool fits = true;
    if (RECT usable; keepOnScreen && SystemParametersInfoA(SPI_GETWORKAREA, 0, &usable, 0)) {
        // A window larger than the work area is still moved and sized as asked, but its position
        // is not corrected and the result is false.
        fits = cx <= usable.right - usable.left && cy <= usable.bottom - usable.top;
        if (fits) {
            // With a work area from 0 to 1920 and a width of 800, a left of 1500 becomes 1120.
            // `std::clamp` needs its lower bound not to exceed the upper, which `fits` ensures.
            left = std::clamp<int>(left, usable.left, usable.right - cx);
            top = std::clamp<int>(top, usable.top, usable.bottom - cy);
        }
    }
    MoveWindow(handle, left, top, cx, cy, repaint);
    return fits;
}

bool FCWindow::postParent(UINT message, WPARAM wParam, LPARAM lParam) const {
    return isLive() && parent.postMessage(message, wParam, lParam);
}

LRESULT FCAppWindow::onDestroy() {
    // Ends `messageLoop`: the WM_QUIT makes `GetMessageA` return 0, and the 0 given here becomes
    // the loop's result. Closing a window of this class thus ends the thread's loop, even with
    // other windows open.
    PostQuitMessage(0);
    return 0;
}

int FCAppWindow::messageLoop() {
    MSG message{};
    // The comparison with 0 also ends the loop on -1, the answer to an error, which a plain truth
    // test would take for a message.
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return static_cast<int>(message.wParam);
}

FCChildWindow::FCChildWindow(HWND parentWindow, int left, int top, int cx, int cy)
    : FCChildWindow(parentWindow, nullptr, left, top, cx, cy) {}

FCChildWindow::FCChildWindow(HWND parentWindow, const char* windowName, int left, int top, int cx, int cy)
    : FCWindow(parentWindow, windowName), placement(left, top, left + cx, top + cy) {}
