/*
 * Makes and destroys the thread's caret for one window at a time, and puts back the blink time
 * that was read at creation.
 */
#include "runtime/display/windows/caret.h"

bool FCCaret::create(HWND window, int width, int height, HBITMAP bitmap) {
    release();
    // A caret that release could not destroy keeps window_ set, and then no second one is made.
    if (window_ || !CreateCaret(window, bitmap, width, height))
        return false;
    window_ = window;
    savedBlinkTime_ = GetCaretBlinkTime();
    return true;
}

void FCCaret::release() {
    if (!window_ || !DestroyCaret())
        return;
    SetCaretBlinkTime(savedBlinkTime_);
    window_ = nullptr;
}

FCPoint FCCaret::getPos() const {
    POINT point{-1, -1};
    if (window_)
        GetCaretPos(&point);
    return point;
}

void FCCaret::show() const {
    if (window_)
        ShowCaret(window_);
}

void FCCaret::hide() const {
    if (window_)
        HideCaret(window_);
}
