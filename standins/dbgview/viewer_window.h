// The viewer's one window: the debug output of programs, a line a message, the newest at the bottom.
#pragma once

#include "lib/core/ui/window.h"
#include "lib/protocol/debug_viewer.h"
#include "standins/dbgview/debug_channel.h"

class ViewerWindow : public FCAppWindow {
public:
    using FCAppWindow::FCAppWindow;

    const char* className() const override { return debug_viewer::kWindowClass; }
    const char* windowTitle() const override { return "dbgview - デバッグ出力"; }
    int width() const override;
    int height() const override;

    /// The channel opens before the window shows, so that whoever sees the window can write to it.
    LRESULT onCreate(HWND, CREATESTRUCTA*) override;
    LRESULT onSize(WPARAM w, LPARAM l) override;
    LRESULT onSetFocus(WPARAM w, LPARAM l) override;
    LRESULT onAppMessage(UINT message, WPARAM w, LPARAM l) override;

private:
    void append(const FCString& line);

    HWND lines_ = nullptr;
    DebugChannel channel_;
};
