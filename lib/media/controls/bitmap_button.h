// A push button that shows a picture under its text.
#pragma once

#include <memory>

#include "lib/core/ui/window.h"
#include "lib/media/surface/surface24.h"

/// The owner passes WM_DRAWITEM on to drawItem(), and sets the text with SetWindowText.
class UxBitmapButton : public FCChildWindow {
public:
    using FCChildWindow::FCChildWindow;

    using FCChildWindow::create;
    virtual bool create(int id);
    /// False when the button shows a placeholder instead.
    bool loadPicture(const char* path);
    /// True when the whole button was drawn.
    bool drawItem(const DRAWITEMSTRUCT* item) const;

    int controlId() const { return controlId_; }
    DWORD style() const override { return WS_CHILD | WS_VISIBLE | BS_FLAT | BS_OWNERDRAW; }
    HMENU menu() override { return reinterpret_cast<HMENU>(controlId_); }

    void* userData = nullptr;  ///< free for the owner

private:
    int controlId_ = 0;
    std::unique_ptr<FCVSurface24> picture_;
};
