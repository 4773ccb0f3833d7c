// Subclassing of controls: the base of the control wrappers, and a holder for a one-off procedure.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>

/// Subclasses a control, so that `windowProc` sees its messages. The control's end releases the wrapper.
class UxViewControl {
public:
    UxViewControl() = default;
    UxViewControl(const UxViewControl&) = delete;
    UxViewControl& operator=(const UxViewControl&) = delete;
    virtual ~UxViewControl() { unsubclass(); }

    virtual void attach(HWND dialog, int id);
    virtual void attachWindow(HWND parentWindow, HWND window);
    virtual LRESULT windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    /// Answers the control's notifications that concern only itself. A laid-out dialog calls it; another parent does
    /// so from its WM_NOTIFY handler.
    virtual std::optional<LRESULT> onNotify(NMHDR&) { return std::nullopt; }

    /// The wrapper of a control, or null.
    static UxViewControl* from(HWND window);

    void subclass();
    void unsubclass();
    LRESULT send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    /// The window's rectangle in the parent's client coordinates.
    void getChildRect(HWND window, RECT& out) const;
    int getWidth() const;
    void disableRedraw() { send(WM_SETREDRAW, FALSE); }
    void enableRedraw();

    /// Places the control anew in a parent without a layout. `rules` has a hexadecimal digit each for left, top, right
    /// and bottom: 0 stay, 1 follow the parent's far edge, 2 keep the proportion, 3 align with `reference`, 4 follow
    /// after `reference`, 5 keep a margin. From its low byte, `gaps` holds the vertical and horizontal margins and the
    /// gaps below and right of `reference`. `maxSize` limits rule 2: width in the high word, height in the low.
    bool relocate(unsigned rules, HWND reference = nullptr, unsigned gaps = 0, unsigned maxSize = 0);

    HWND parent = nullptr;
    HWND control = nullptr;
    int itemId = -1;

private:
    static LRESULT CALLBACK subclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    WNDPROC savedProc_ = nullptr;
    LONG_PTR savedUserData_ = 0;
    RECT clientAtAttach_{};
    RECT rectAtAttach_{};
};

/// Gives one dialog item a procedure, which passes what it does not use on to `callSavedProc`.
class UxSubclassContainer : private UxViewControl {
public:
    using Callback = std::function<LRESULT(HWND, UINT, WPARAM, LPARAM)>;

    void subclass(HWND dialog, int id, Callback callback);
    LRESULT callSavedProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void release();

    using UxViewControl::control;

private:
    LRESULT windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;

    Callback callback_;
};

/// Switches the input method of a window, or of the active one.
void openIme(HWND window = nullptr);
void closeIme(HWND window = nullptr);
