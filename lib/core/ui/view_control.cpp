/*
 * Puts a C++ object between a control and its window procedure, and moves controls when their
 * parent changes size. `attachWindow` records the control's place and installs `subclassProc`,
 * which finds the object through the window's user data and calls the virtual `windowProc`; what
 * that does not use goes on to the saved procedure. `relocate` works from the rectangles recorded
 * at attachment, not from the last position, so repeated calls add up no rounding errors.
 */
#include "lib/core/ui/view_control.h"

#include <imm.h>

#include <algorithm>
#include <utility>

#include "lib/core/ui/callback_guard.h"

namespace {

constexpr char kWrapperProperty[] = "UxViewControl";
constexpr int kSmallestSide = 4;

// The order is fixed: the values are the digits 0 to 5 that callers write into `rules`.
enum EdgeRule { Stay, FollowParent, Proportional, AlignWithReference, AfterReference, KeepMargin };

struct Span {
    int start;
    int end;
};

/// What the rules need to know of one direction.
struct Axis {
    Span original;
    int clientAtAttach;
    int client;
    Span reference;
    int margin;
    int gap;
    int largest;

    // Position 100 in a parent that grew from 400 to 600 becomes 150. A parent without extent at
    // attachment leaves the position as it was, which avoids a division by zero.
    int scale(int position) const { return clientAtAttach ? position * client / clientAtAttach : position; }

    int start(unsigned rule) const {
        switch (rule) {
            case FollowParent: return original.start + client - clientAtAttach;
            case Proportional: return scale(original.start);
            case AlignWithReference: return reference.start;
            case AfterReference: return reference.end + gap;
            case KeepMargin: return margin;
            default: return original.start;
        }
    }

    int end(unsigned rule, int newStart) const {
        switch (rule) {
            case FollowParent: return original.end + client - clientAtAttach;
            // With edges 100 and 200 and a parent grown from 400 to 800, the new edges are 200 and
            // 400; a `largest` of 150 pulls the end back to 350.
            case Proportional: return largest ? std::min(scale(original.end), newStart + largest) : scale(original.end);
            case AlignWithReference: return reference.end;
            case KeepMargin: return client - margin;
            // `AfterReference` lands here too, so the end stays put while the start moves.
            default: return original.end;
        }
    }
};

void setImeOpen(HWND window, bool open) {
    if (!window)
        window = GetActiveWindow();
    if (const HIMC context = ImmGetContext(window)) {
        // The status is set only when it differs; the comparison with FALSE turns the BOOL into a
        // bool first.
        if ((ImmGetOpenStatus(context) != FALSE) != open)
            ImmSetOpenStatus(context, open);
        ImmReleaseContext(window, context);
    }
}

}  // namespace

void UxViewControl::attach(HWND dialog, int id) {
    attachWindow(dialog, GetDlgItem(dialog, id));
    // Set last, because `attachWindow` resets it to -1.
    itemId = id;
}

void UxViewControl::attachWindow(HWND parentWindow, HWND window) {
    // The old control must be let go while `control` still names it.
    unsubclass();
    parent = parentWindow;
    control = window;
    itemId = -1;
    GetClientRect(parent, &clientAtAttach_);
    getChildRect(control, rectAtAttach_);
    subclass();
}

void UxViewControl::subclass() {
    if (!control || savedProc_)
        return;
    SetPropA(control, kWrapperProperty, this);
    // The user data goes in before the procedure, so that `subclassProc` finds the object at its
    // first message.
    savedUserData_ = SetWindowLongPtrA(control, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    savedProc_ =
        reinterpret_cast<WNDPROC>(SetWindowLongPtrA(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(subclassProc)));
}

void UxViewControl::unsubclass() {
    if (!savedProc_)
        return;
    // Undoes `subclass` in reverse. Clearing `savedProc_` marks the wrapper as detached, so a
    // second call does nothing.
    SetWindowLongPtrA(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(std::exchange(savedProc_, nullptr)));
    SetWindowLongPtrA(control, GWLP_USERDATA, std::exchange(savedUserData_, 0));
    RemovePropA(control, kWrapperProperty);
}

UxViewControl* UxViewControl::from(HWND window) {
    return static_cast<UxViewControl*>(GetPropA(window, kWrapperProperty));
}

LRESULT CALLBACK UxViewControl::subclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<UxViewControl*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (!self)
        return DefWindowProcA(window, message, wParam, lParam);
    if (message != WM_NCDESTROY)
        return guardCallback(window, 0, [&] { return self->windowProc(window, message, wParam, lParam); });

    // WM_NCDESTROY is the last message. The procedure is copied first because `unsubclass` clears
    // it, and a wrapper below has its user data back by the time it is called.
    const WNDPROC original = self->savedProc_;
    self->unsubclass();
    self->control = nullptr;
    return CallWindowProcA(original, window, message, wParam, lParam);
}

// A wrapper below is called directly: its `subclassProc` would read this object from the user data
// and call it again without end.
LRESULT UxViewControl::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Another wrapper may lie below this one, and it finds itself through the user data too.
    if (auto* below = reinterpret_cast<UxViewControl*>(savedUserData_); savedProc_ == subclassProc)
        return below->windowProc(window, message, wParam, lParam);
    return CallWindowProcA(savedProc_ ? savedProc_ : DefWindowProcA, window, message, wParam, lParam);
}

LRESULT UxViewControl::send(UINT message, WPARAM wParam, LPARAM lParam) const {
    return control ? SendMessageA(control, message, wParam, lParam) : 0;
}

void UxViewControl::getChildRect(HWND window, RECT& out) const {
    // On failure `out` keeps its contents, so callers clear it beforehand.
    if (control && GetWindowRect(window, &out))
        MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&out), 2);
}

int UxViewControl::getWidth() const {
    RECT rect{};
    getChildRect(control, rect);
    return rect.right - rect.left;
}

void UxViewControl::enableRedraw() {
    if (!control)
        return;
    send(WM_SETREDRAW, TRUE);
    InvalidateRect(control, nullptr, TRUE);
}

bool UxViewControl::relocate(unsigned rules, HWND reference, unsigned gaps, unsigned maxSize) {
    if (!control)
        return false;
    RECT client{};
    RECT other{};
    GetClientRect(parent, &client);
    getChildRect(reference, other);
    // `gaps` of 0x04030201 gives `gap(0)` 1, the vertical margin, up to `gap(3)` 4, the gap to the
    // right of `reference`.
    const auto gap = [gaps](int index) { return static_cast<int>(gaps >> (8 * index) & 0xFF); };
    // `rules` of 0x1052 gives left 1, top 0, right 5 and bottom 2, as index 3 is the highest
    // digit.
    const auto rule = [rules](int index) { return rules >> (4 * index) & 0xF; };
    const Axis across{{rectAtAttach_.left, rectAtAttach_.right},
                      clientAtAttach_.right,
                      client.right,
                      {other.left, other.right},
                      gap(1),
                      gap(3),
                      HIWORD(maxSize)};
    const Axis down{{rectAtAttach_.top, rectAtAttach_.bottom},
                    clientAtAttach_.bottom,
                    client.bottom,
                    {other.top, other.bottom},
                    gap(0),
                    gap(2),
                    LOWORD(maxSize)};

    const int left = across.start(rule(3));
    const int top = down.start(rule(2));
    // The end edges need the new start for the size limit. An end that falls before its start
    // still gives a side of 4.
    return SetWindowPos(control, nullptr, left, top, std::max(across.end(rule(1), left) - left, kSmallestSide),
                        std::max(down.end(rule(0), top) - top, kSmallestSide), SWP_NOZORDER | SWP_NOACTIVATE);
}

void UxSubclassContainer::subclass(HWND dialog, int id, Callback callback) {
    // The old control is released first, so its messages never reach the new callback.
    release();
    callback_ = std::move(callback);
    attach(dialog, id);
}

LRESULT UxSubclassContainer::callSavedProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The qualified call goes past the override below, which would run the callback again.
    return UxViewControl::windowProc(window, message, wParam, lParam);
}

void UxSubclassContainer::release() {
    unsubclass();
    parent = control = nullptr;
}

LRESULT UxSubclassContainer::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return callback_(window, message, wParam, lParam);
}

void openIme(HWND window) {
    setImeOpen(window, true);
}

void closeIme(HWND window) {
    setImeOpen(window, false);
}
