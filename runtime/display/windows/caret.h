// The owner of a thread's text caret.
#pragma once

#include "lib/core/system/geometry.h"

class FCCaret {
public:
    FCCaret() = default;
    FCCaret(const FCCaret&) = delete;
    FCCaret& operator=(const FCCaret&) = delete;
    virtual ~FCCaret() { release(); }

    bool create(HWND window, int width, int height, HBITMAP bitmap = nullptr);
    /// Puts the blink time back as `create` found it.
    void release();

    bool setPos(int x, int y) const { return window_ && SetCaretPos(x, y); }
    /// (-1, -1) without a caret.
    FCPoint getPos() const;
    void show() const;
    void hide() const;

private:
    HWND window_ = nullptr;
    UINT savedBlinkTime_ = 0;
};
