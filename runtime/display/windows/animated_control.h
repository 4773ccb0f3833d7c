// The system's animation control, which plays a silent AVI clip.
#pragma once

#include "lib/core/ui/window.h"
#include "runtime/display/windows/window_kinds.h"

class FCAnimatedControl : public FCChildWindow {
public:
    /// As `from`, `to` or `repeat`: the start, the end, for ever.
    static constexpr int kAll = -1;

    using FCChildWindow::FCChildWindow;
    ~FCAnimatedControl() override;

    int classType() const override { return AnimatedControlKind; }
    const char* className() const override { return "SysAnimate32"; }
    const char* windowTitle() const override { return "FCAnimatedControl"; }
    DWORD style() const override { return WS_CHILD | extraStyle_; }
    int showCommand() const override { return SW_HIDE; }

    /// The control stays hidden until the first `play`. `extraStyle` holds `ACS_` flags.
    bool create() override { return create(0); }
    bool create(DWORD extraStyle);

    /// A file, or the program's resource of a MAKEINTRESOURCE id.
    bool open(const char* nameOrId);
    /// Closes the clip, not the window.
    void close();
    bool play(int from, int to, int repeat);
    void stop();

private:
    bool send(UINT message, WPARAM wParam, LPARAM lParam) const;

    DWORD extraStyle_ = 0;
    bool clipOpen_ = false;
    bool firstPlay_ = true;
};
