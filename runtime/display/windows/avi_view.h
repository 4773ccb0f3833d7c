// A child window that plays an AVI clip through the media control interface.
#pragma once

#include "lib/core/system/event.h"
#include "lib/core/ui/window.h"
#include "runtime/display/windows/window_kinds.h"

/// Driven by kAviPlayMessage and kAviStopMessage. At the clip's end the parent is posted a space key.
class FCAviView : public FCChildWindow {
public:
    using FCChildWindow::FCChildWindow;
    ~FCAviView() override { closeClip(); }

    int classType() const override { return AviViewKind; }
    const char* className() const override { return "FCAviView"; }
    void onCreated() override;
    LRESULT onDestroy() override;
    LRESULT onUserMessage(UINT message, WPARAM w, LPARAM l) override;
    LRESULT onMciNotify(WPARAM, LPARAM) override;

    /// The clip is opened, at `clipPosition`, when the window is created.
    void setClip(TextView path);

    FCEvent finished{true, true};  ///< set by the clip's notification
    FCPoint clipPosition;

private:
    UINT deviceId() const;
    void play();
    void stop();
    void closeClip();

    FCString path_;
    FCVWin clipWindow_;
};
