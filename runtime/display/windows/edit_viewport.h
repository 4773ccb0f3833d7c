// The window in which the player types a text over the game screen.
#pragma once

#include "lib/core/system/drawing.h"
#include "runtime/display/windows/entry_window.h"
#include "runtime/display/windows/window_kinds.h"

class FCLayerViewport;

/// Built by the engine: keep the order of members.
struct TextEntryRequest {
    static constexpr int kDefaultLimit = 54;

    /// Parts of `flags`.
    static constexpr unsigned kLineCountBits = 0xF;  ///< 0 counts as 1
    static constexpr unsigned kFixedPitch = 0x100;
    static constexpr unsigned kMincho = 0x200;
    static constexpr unsigned kBold = 0x400;

    int effectiveLimit() const { return limit > 0 ? limit : kDefaultLimit; }

    FCLayerViewport* screen = nullptr;
    FCRect rect{};
    FCString text{};  ///< the initial text, then the result
    int limit = 0;    ///< bytes
    int fontHeight = 0;
    unsigned flags = 0;
};

/// Set the limit and the text, `create`, `place`, `run`, and take the text.
class FCEditViewport : public FCChildWindow {
public:
    enum class Result { Cancelled = -1, Ended = 0, Confirmed = 1 };

    FCEditViewport(HWND parentWindow, int left, int top, int cx, int cy)
        : FCChildWindow(parentWindow, left, top, cx, cy), editRect_(placement) {}

    int classType() const override { return TextViewportKind; }
    const char* className() const override { return "FCEditViewport"; }
    HBRUSH backgroundBrush() const override { return nullptr; }
    LRESULT onDestroy() override;
    LRESULT onCommand(WPARAM w, LPARAM l) override;

    /// Enter or a left click beside the control confirms; Esc or a right click there cancels.
    virtual int run() { return messageLoop(); }
    virtual int messageLoop();

    void setLimit(int bytes) { limit_ = bytes; }
    void setText(TextView text) { text_ = text; }
    /// What was typed, also after a cancel; the initial text when the control was left empty.
    const FCString& getText() const { return text_; }
    Result result() const { return result_; }

    /// Makes the control at the request's rectangle, which must be in this window's coordinates by now, and hides the
    /// game screen. `throughProxy`: the screen is shown scaled, so the text may need to scroll.
    void place(const TextEntryRequest& request, bool throughProxy);

private:
    void createEdit(const TextEntryRequest& request, bool throughProxy);
    bool intercept(const MSG& message);
    void finish(Result result);

    FCRect editRect_;
    FCString text_;
    int limit_ = 40;
    FCFont font_;
    EntryEdit edit_;
    Result result_ = Result::Ended;
};
