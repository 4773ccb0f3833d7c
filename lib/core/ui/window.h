// The window classes: an object for each window, with one virtual handler for each message.
#pragma once

#include <windows.h>

#include <functional>
#include <vector>

#include "lib/core/system/geometry.h"
#include "lib/core/text/string.h"

/// The command that a WM_SYSCOMMAND carries in `wParam`, whose low four bits are the system's own.
constexpr WPARAM systemCommand(WPARAM wParam) {
    return wParam & 0xFFF0;
}

/// The flags of a SetWindowPos that only restacks a window: it keeps its place and size, and the keys stay where they
/// are.
constexpr UINT kInPlace = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;

/// Holds a cursor; one that cannot be loaded becomes the arrow.
class FCCursor {
public:
    FCCursor() { load(nullptr); }
    FCCursor(const FCCursor&) = delete;
    FCCursor& operator=(const FCCursor&) = delete;
    virtual ~FCCursor() { release(); }

    /// Takes a system or resource id (null: the arrow), a resource name or the path of a cursor file.
    void load(const char* nameOrId);
    /// Shows the other's cursor without owning it.
    void share(const FCCursor& other);
    /// Destroys a cursor that came from a file.
    bool release();

    bool fromFile = false;
    HCURSOR hcursor = nullptr;
};

/// A window handle. Every operation does nothing without a live window.
class FCVWin {
public:
    enum ClassType { PlainHandle = 1, Window, AppWindow, ChildWindow };

    explicit FCVWin(HWND window = nullptr) : handle(window) {}
    virtual ~FCVWin() = default;

    virtual int classType() const { return PlainHandle; }
    virtual void setSize(int width, int height, bool repaint = true);
    virtual void redraw(int x, int y, int width, int height, bool erase);
    virtual void redraw(const RECT* rect = nullptr, bool erase = false);
    virtual void update();
    virtual void invalidate(int x, int y, int width, int height, bool erase);
    virtual void invalidate(const RECT* rect = nullptr, bool erase = false);

    bool isLive() const { return handle && IsWindow(handle); }
    bool getWindowRect(RECT* rect) const;
    bool getWindowRect(FCRect& rect) const;
    bool getClientRect(RECT* rect) const;
    bool getClientRect(FCRect& rect) const;
    bool postMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    void show(int command) const;
    void enable() const;
    void disable() const;

    HWND handle;
    FCString name;
};

/// Brings a shown top-level window that owns no other, or one that a dialog of its own holds, to the front with the
/// keys, for the window manager too, as the author asks for a window that is open already; a minimised one is restored.
/// One that stands between gives the display's keys, and the meaning of its own such as Alt+F4, to the window that the
/// author picks or that it maps, and takes no notice of a program that makes another of its windows active. The one
/// that a dialog holds comes in front with the dialog over it, which takes the keys and stays the window's own for the
/// window manager. A window of another program is mapped anew by its own thread, asked without waiting, so that the
/// window manager hands it the keys as it does to a new window.
void bringForwardWithTheKeys(HWND window);
/// Brings a top-level window to the front with the keys for the system alone, restored if it was minimised. The window
/// manager's keys stay where they are, and it may keep the window under the one that has them.
void bringForwardForTheSystem(HWND window);
/// The top-level window of this thread that the window manager last handed the display's keys to, as a window of these
/// classes learns it; null while they are with another program. The system makes another window active without
/// telling the window manager, which then keeps them where they were.
HWND windowWithTheDisplaysKeys();
/// Maps a shown top-level window of this thread anew, so that the window manager hands it the display's keys as it
/// does to a new window, and waits until it has, or for as long as it may take to answer. A window that it owns,
/// such as a question, shown after it then takes them from it.
void takeTheDisplaysKeys(HWND window);
/// Hands the window manager's keys on from a shown top-level window of this thread to the window that has the system's.
/// A window manager takes no notice of a program that makes another of its windows active; once the window that has
/// its keys is hidden, it gives them to the next window in its order, the new one, and leaves them there when the
/// hidden one comes back without being made active and refuses them, as a window that takes no input does. The window
/// to take them is not mapped anew, as `takeTheDisplaysKeys` maps one: it is active already, and hidden it would hand
/// its activation on. A hand-on that only passes the keys back along the order of the author's own turns, as the
/// command palette's to the window that a dialog of its own gave them to, is not counted in `displaysKeysTaken`.
enum class Counted { Yes, No };
void handTheDisplaysKeysOn(HWND from, Counted counted = Counted::Yes);
/// How often `takeTheDisplaysKeys` or `handTheDisplaysKeysOn` has been asked on this thread. The window manager's own
/// order of the windows, which it hands its keys on by as a window goes, is then this program's, no longer the
/// author's.
unsigned displaysKeysTaken();
/// The longest that a window manager takes to answer a request of the system's, in milliseconds.
constexpr DWORD kWindowManagerAnswersWithin = 1500;
/// A window manager answers later than the system, and may undo what was asked meanwhile: `ask` is asked again,
/// while this thread takes what the window manager tells, until `holds` has held a while, or for as long as it may
/// take to answer.
void askUntilItHolds(const std::function<void()>& ask, const std::function<bool()>& holds);
/// Whether the window is `owner` or one of the windows that it owns, at any depth.
bool isOwnedBy(HWND window, HWND owner);
/// Whether the window is kept on top of all windows.
bool isKeptOnTop(HWND window);
/// Puts a window that was kept on top of all, for a moment or for good, among the others, as the first of them.
void putAmongTheOthers(HWND window);
/// Whether the window is a window of this thread that can be given the keys: shown, taking input, not minimised.
bool takesTheKeys(HWND window);
/// Whether the keys are with a window of another program. The desktop is named while none has them, as when the window
/// manager hands them on; that tells nothing of where the author is.
bool keysWithAnotherProgram();
/// Raises a top-level window over the others for the window manager too; one kept on top of all stays so. The system
/// passes a raise on only for a window that it does not hold on top already, but the window manager raises a window
/// that the author clicks though it takes no input, and the system does not learn of it.
void raiseOnDisplay(HWND window);
/// Whether the keys are raised to their window on the display as they are given, and handed to it by the window
/// manager too when it has them elsewhere.
enum class Raised { No, OnDisplay };
/// Gives the keys to a top-level window of this thread, and to `focus` if that lies in it. The window manager answers
/// later and may hand them elsewhere meanwhile, so they are given again until they hold; but the author's own press
/// since on another window of this thread that takes input makes that window the one to take them, and keys that the
/// author has turned to another program, once they have held here, are left there.
void giveTheKeys(HWND window, HWND focus = nullptr, Raised raised = Raised::No);
/// `bringForwardWithTheKeys` where the window manager's keys are asked for too, else `bringForwardForTheSystem`.
void bringForward(HWND window, Raised raised);
/// The visible top-level windows of this thread, from the top.
std::vector<HWND> windowsOfThisThread();
/// Keeps a top-level window of this thread on top of all windows, as the author asks with its box, or no longer; the
/// window tells it the box's first state as it opens, too. While
/// a dialog or box of this thread is open, it goes among the others instead, and once the last has closed it is on top
/// again if the author keeps it so still.
void keepOnTop(HWND window, bool kept);
/// Whether the window's place on top of all or among the others is its own box's, through `keepOnTop`.
bool hasItsOwnOnTopBox(HWND window);
/// Whether the author keeps a shown window of this thread on top through `keepOnTop`.
bool keepsAWindowOnTop();
/// While it lives, the top-level windows of this thread that `picks` chooses take no input. A window that something
/// else has disabled is left to it to enable again. Every dialog and box of this thread holds windows with this while
/// it is open, whether or not any are chosen: the windows that the author keeps on top go among the others meanwhile.
class WindowsHeld {
public:
    explicit WindowsHeld(const std::function<bool(HWND)>& picks);
    WindowsHeld(const WindowsHeld&) = delete;
    WindowsHeld& operator=(const WindowsHeld&) = delete;
    ~WindowsHeld();

private:
    std::vector<HWND> held_;
};
/// While it lives, the other shown windows of this thread take no input, but the one that holds `keptFree` (none when
/// it is null).
class OtherWindowsHeld : public WindowsHeld {
public:
    explicit OtherWindowsHeld(HWND keptFree);
};
/// While it lives, the dialogs that another program's drop on `target` opens may take the keys from the window of this
/// thread that had them, such as a tool window, though the drop did not make `target` active; a dialog that ends gives
/// them to its owner. At its end, keys left with `target` go back to that window, for the window manager too, which
/// has kept them there, and that window, with the keys again, lies in front of the others. A window that the drop
/// opened keeps them.
class KeysGivenBack {
public:
    explicit KeysGivenBack(HWND target) : target_(target), window_(GetForegroundWindow()) {}
    KeysGivenBack(const KeysGivenBack&) = delete;
    KeysGivenBack& operator=(const KeysGivenBack&) = delete;
    ~KeysGivenBack();

private:
    HWND target_;
    HWND window_;
};
/// While a close of the window is handled that made it active first, as the system does when a task bar closes a
/// window that the author has not turned to: the window that had the keys before. Null otherwise.
HWND activeBeforeClosing(HWND window);

/// A window of a class of its own. The order of the virtual operations is shared with the engine.
///
/// `handle` is set from WM_CREATE until `onDestroy` has returned. What a handler throws is shown in a box. The
/// destructor closes the window, but by then only this class's handlers are left: a derived class that needs its own
/// calls `close` in its destructor.
class FCWindow : public FCVWin {
public:
    explicit FCWindow(HWND parentWindow = nullptr, const char* windowName = nullptr);
    FCWindow(const FCWindow&) = delete;
    FCWindow& operator=(const FCWindow&) = delete;
    ~FCWindow() override;

    int classType() const override { return Window; }

    /// Creates the window with a class that is registered already.
    virtual bool createByClass(const char* registeredClass);
    /// Registers the class and creates the window. False also when `canShow` kept it hidden.
    virtual bool create();
    virtual bool createEx();
    virtual void setCursor(const FCCursor& other);
    virtual void setCursor(const char* nameOrId);
    virtual LRESULT windowProc(UINT message, WPARAM wParam, LPARAM lParam);

    virtual UINT classStyle() const { return CS_VREDRAW | CS_HREDRAW; }
    virtual int classExtraBytes() const { return 0; }
    virtual int windowExtraBytes() const { return sizeof(FCWindow*); }
    virtual HICON icon() const;
    virtual HCURSOR cursor() const { return nullptr; }
    virtual HBRUSH backgroundBrush() const { return reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1); }
    virtual const char* menuName() const { return nullptr; }
    virtual const char* className() const { return "FCWindow"; }
    virtual HICON smallIcon() const { return nullptr; }
    virtual DWORD exStyle() const { return 0; }
    virtual const char* windowTitle() const { return className(); }
    virtual DWORD style() const { return WS_OVERLAPPEDWINDOW; }
    virtual int x() const { return CW_USEDEFAULT; }
    virtual int y() const { return CW_USEDEFAULT; }
    virtual int width() const { return CW_USEDEFAULT; }
    virtual int height() const { return CW_USEDEFAULT; }
    virtual HWND parentHandle() const { return parent.handle; }
    virtual HMENU menu() { return loadMenu(nullptr); }
    virtual HMENU loadMenu(const char* resource);
    virtual int showCommand() const { return SW_SHOWNORMAL; }
    virtual bool canShow() { return true; }

    virtual void onCreated() {}
    /// Whether the window may close.
    virtual bool onClose() { return true; }
    virtual LRESULT onMessage(UINT message, WPARAM w, LPARAM l) { return defaultProc(message, w, l); }
    virtual void onPaintBegin() {}
    virtual void onPaint(PAINTSTRUCT*) {}
    virtual void onPaintEnd() {}
    virtual LRESULT onUserMessage(UINT message, WPARAM w, LPARAM l) { return defaultProc(message, w, l); }
    virtual LRESULT onAppMessage(UINT message, WPARAM w, LPARAM l) { return defaultProc(message, w, l); }
    virtual LRESULT onDestroy() { return defaultProc(WM_DESTROY, 0, 0); }
    virtual LRESULT onCreate(HWND, CREATESTRUCTA*) { return 0; }
    virtual LRESULT onTimer(WPARAM w, LPARAM l) { return defaultProc(WM_TIMER, w, l); }
    virtual LRESULT onQueryEndSession(WPARAM w, LPARAM l) { return defaultProc(WM_QUERYENDSESSION, w, l); }
    virtual LRESULT onEndSession(WPARAM w, LPARAM l) { return defaultProc(WM_ENDSESSION, w, l); }
    virtual LRESULT onCommand(WPARAM w, LPARAM l) { return defaultProc(WM_COMMAND, w, l); }
    virtual LRESULT onNotify(WPARAM w, LPARAM l) { return defaultProc(WM_NOTIFY, w, l); }
    virtual LRESULT onParentNotify(WPARAM w, LPARAM l) { return defaultProc(WM_PARENTNOTIFY, w, l); }
    virtual LRESULT onSysCommand(WPARAM w, LPARAM l) { return defaultProc(WM_SYSCOMMAND, w, l); }
    virtual LRESULT onDisplayChange(WPARAM w, LPARAM l) { return defaultProc(WM_DISPLAYCHANGE, w, l); }
    virtual LRESULT onLButtonDblClk(WPARAM w, LPARAM l) { return defaultProc(WM_LBUTTONDBLCLK, w, l); }
    virtual LRESULT onLButtonDown(WPARAM w, LPARAM l) { return defaultProc(WM_LBUTTONDOWN, w, l); }
    virtual LRESULT onLButtonUp(WPARAM w, LPARAM l) { return defaultProc(WM_LBUTTONUP, w, l); }
    virtual LRESULT onRButtonDblClk(WPARAM w, LPARAM l) { return defaultProc(WM_RBUTTONDBLCLK, w, l); }
    virtual LRESULT onRButtonDown(WPARAM w, LPARAM l) { return defaultProc(WM_RBUTTONDOWN, w, l); }
    virtual LRESULT onRButtonUp(WPARAM w, LPARAM l) { return defaultProc(WM_RBUTTONUP, w, l); }
    virtual LRESULT onMButtonDown(WPARAM w, LPARAM l) { return defaultProc(WM_MBUTTONDOWN, w, l); }
    virtual LRESULT onMButtonUp(WPARAM w, LPARAM l) { return defaultProc(WM_MBUTTONUP, w, l); }
    virtual LRESULT onMouseMove(WPARAM w, LPARAM l) { return defaultProc(WM_MOUSEMOVE, w, l); }
    virtual LRESULT onDropFiles(WPARAM w, LPARAM l) { return defaultProc(WM_DROPFILES, w, l); }
    virtual LRESULT onSetCursor(WPARAM w, LPARAM l);
    virtual LRESULT onChar(WPARAM w, LPARAM l) { return defaultProc(WM_CHAR, w, l); }
    virtual LRESULT onKeyDown(WPARAM w, LPARAM l) { return defaultProc(WM_KEYDOWN, w, l); }
    virtual LRESULT onKeyUp(WPARAM w, LPARAM l) { return defaultProc(WM_KEYUP, w, l); }
    virtual LRESULT onSysChar(WPARAM w, LPARAM l) { return defaultProc(WM_SYSCHAR, w, l); }
    virtual LRESULT onSysKeyDown(WPARAM w, LPARAM l) { return defaultProc(WM_SYSKEYDOWN, w, l); }
    virtual LRESULT onSysKeyUp(WPARAM w, LPARAM l) { return defaultProc(WM_SYSKEYUP, w, l); }
    virtual LRESULT onQueryOpen(WPARAM w, LPARAM l) { return defaultProc(WM_QUERYOPEN, w, l); }
    virtual LRESULT onSize(WPARAM w, LPARAM l) { return defaultProc(WM_SIZE, w, l); }
    virtual LRESULT onSizing(WPARAM w, LPARAM l) { return defaultProc(WM_SIZING, w, l); }
    virtual LRESULT onGetMinMaxInfo(WPARAM w, LPARAM l) { return defaultProc(WM_GETMINMAXINFO, w, l); }
    virtual LRESULT onMove(WPARAM w, LPARAM l) { return defaultProc(WM_MOVE, w, l); }
    virtual LRESULT onMoving(WPARAM w, LPARAM l) { return defaultProc(WM_MOVING, w, l); }
    virtual LRESULT onWindowPosChanged(WPARAM w, LPARAM l) { return defaultProc(WM_WINDOWPOSCHANGED, w, l); }
    virtual LRESULT onWindowPosChanging(WPARAM w, LPARAM l) { return defaultProc(WM_WINDOWPOSCHANGING, w, l); }
    virtual LRESULT onInitMenuPopup(WPARAM w, LPARAM l) { return defaultProc(WM_INITMENUPOPUP, w, l); }
    virtual LRESULT onContextMenu(WPARAM w, LPARAM l) { return defaultProc(WM_CONTEXTMENU, w, l); }
    virtual LRESULT onActivateApp(WPARAM w, LPARAM l) { return defaultProc(WM_ACTIVATEAPP, w, l); }
    /// A window made active while it has the keys itself, as when it is restored from minimised, gives them on as if
    /// it had just got them.
    virtual LRESULT onActivate(WPARAM w, LPARAM l);
    /// Gives the keys on to the control that had them as the window lost them, as a dialog does. A class with a rule of
    /// its own for where its keys go keeps to it.
    virtual LRESULT onSetFocus(WPARAM w, LPARAM l);
    virtual LRESULT onKillFocus(WPARAM w, LPARAM l) { return defaultProc(WM_KILLFOCUS, w, l); }
    virtual LRESULT onHScroll(WPARAM w, LPARAM l) { return defaultProc(WM_HSCROLL, w, l); }
    virtual LRESULT onVScroll(WPARAM w, LPARAM l) { return defaultProc(WM_VSCROLL, w, l); }
    virtual LRESULT onPaletteChanged(WPARAM w, LPARAM l) { return defaultProc(WM_PALETTECHANGED, w, l); }
    virtual LRESULT onQueryNewPalette(WPARAM w, LPARAM l) { return defaultProc(WM_QUERYNEWPALETTE, w, l); }
    virtual LRESULT onSysColorChange(WPARAM w, LPARAM l) { return defaultProc(WM_SYSCOLORCHANGE, w, l); }
    virtual LRESULT onNcActivate(WPARAM w, LPARAM l) { return defaultProc(WM_NCACTIVATE, w, l); }
    virtual LRESULT onNcHitTest(WPARAM w, LPARAM l) { return defaultProc(WM_NCHITTEST, w, l); }
    virtual LRESULT onImeChar(WPARAM w, LPARAM l) { return defaultProc(WM_IME_CHAR, w, l); }
    virtual LRESULT onCopyData(WPARAM w, LPARAM l) { return defaultProc(WM_COPYDATA, w, l); }
    virtual LRESULT onMciNotify(WPARAM, LPARAM) { return 0; }
    virtual LRESULT onEraseBkgnd(WPARAM w, LPARAM l) { return defaultProc(WM_ERASEBKGND, w, l); }
    virtual LRESULT onDeviceChange(WPARAM w, LPARAM l) { return defaultProc(WM_DEVICECHANGE, w, l); }

    /// Asks the window to close, as its close box does.
    void close();
    /// The size of the client area.
    int rectWidth() const;
    int rectHeight() const;
    /// A size of 0 keeps the current one. False when the window is to stay on the screen but is larger than it.
    bool moveWindow(int left, int top, int newWidth, int newHeight, bool repaint = true, bool keepOnScreen = false);
    bool postParent(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

    static LRESULT CALLBACK staticWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    FCVWin parent;
    FCCursor cursorHolder;
    FCString cursorName;  ///< empty when the cursor was loaded by id
    int spare = 0;        ///< free for the window's creator

protected:
    LRESULT defaultProc(UINT message, WPARAM w, LPARAM l) const { return DefWindowProcA(handle, message, w, l); }

private:
    bool createHidden(const char* registeredClass);
    void showFirstTime();
    bool finishCreation(bool created);
    LRESULT paint();
};

/// A program's main window; its end ends the message loop.
class FCAppWindow : public FCWindow {
public:
    FCAppWindow(HINSTANCE program, char* arguments, int show)
        : instance(program), commandLine(arguments), showCommandArg(show) {}

    int classType() const override { return AppWindow; }
    const char* className() const override { return "FCAppWindow"; }
    LRESULT onDestroy() override;

    virtual int run() { return messageLoop(); }
    virtual int messageLoop();

    HINSTANCE instance;
    char* commandLine;
    int showCommandArg;
};

/// A child window, created at a rectangle of its parent's client area.
class FCChildWindow : public FCWindow {
public:
    FCChildWindow(HWND parentWindow, int left, int top, int cx, int cy);
    FCChildWindow(HWND parentWindow, const char* windowName, int left, int top, int cx, int cy);

    int classType() const override { return ChildWindow; }
    UINT classStyle() const override { return FCWindow::classStyle() | CS_DBLCLKS; }
    const char* className() const override { return "FCChildWindow"; }
    DWORD style() const override { return WS_CHILD; }
    int x() const override { return placement.left; }
    int y() const override { return placement.top; }
    int width() const override { return placement.right - placement.left; }
    int height() const override { return placement.bottom - placement.top; }

    FCRect placement;
};
