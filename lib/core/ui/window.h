// The window classes: an object for each window, with one virtual handler for each message.
#pragma once

#include <windows.h>

#include "lib/core/system/geometry.h"
#include "lib/core/text/string.h"

/// The command that a WM_SYSCOMMAND carries in `wParam`, whose low four bits are the system's own.
constexpr WPARAM systemCommand(WPARAM wParam) {
    return wParam & 0xFFF0;
}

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
