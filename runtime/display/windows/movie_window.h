// A child window that plays any movie that DirectShow can render.
#pragma once

#include <memory>

#include "lib/core/system/com.h"
#include "lib/core/ui/window.h"
#include "runtime/display/windows/window_kinds.h"

/// Created hidden. Posts kMovieEndMessage to its parent, once for each movie. Failures go to the debugger only.
class UxWmvWindow : public FCChildWindow {
public:
    enum Result { Running, NoCom, NoFilterGraph, CannotRender, OutOfMemory, OtherFailure };

    static constexpr int kFullVolume = 256;

    UxWmvWindow(HWND parentWindow, int left, int top, int cx, int cy);
    ~UxWmvWindow() override;

    int classType() const override { return MovieWindowKind; }
    const char* className() const override { return "UxWmvWindow"; }
    DWORD style() const override { return WS_CHILD | WS_CLIPCHILDREN; }
    int showCommand() const override { return SW_HIDE; }
    LRESULT onAppMessage(UINT message, WPARAM w, LPARAM l) override;
    LRESULT onLButtonDown(WPARAM w, LPARAM l) override;

    /// How long after the start a click is still ignored.
    void setSkipDelay(DWORD milliseconds) { skipDelay_ = milliseconds; }
    /// A failure leaves no movie behind.
    Result play(TextView path, int volume);
    /// Stops and closes the movie; the window stays.
    void stop();
    bool isRunning() const { return graph_ != nullptr; }
    void hide() const { show(SW_HIDE); }

    /// In hundredths of a decibel: 0 at kFullVolume, -10000 at 0.
    static int attenuation(int volume);

private:
    class Graph;

    void reportEnd(MovieEnd end);

    ComScope com_;
    std::unique_ptr<Graph> graph_;
    DWORD skipDelay_ = 0;
    DWORD startTime_ = 0;
    bool endSent_ = true;
};
