// The application window's only child: it owns the scenario manager, and serves what must run on the UI thread.
#pragma once

#include <memory>

#include "lib/core/ui/window.h"

class FCDesert;
class FCZuvov;
class UxWmvWindow;
struct TextEntryRequest;

namespace client_request {
struct Movie;
}

/// Creating the window starts the game. The requests are those of runtime/host/client_requests.h.
class FCDesertClient : public FCChildWindow {
public:
    FCDesertClient(HWND parentWindow, FCDesert* owner);
    ~FCDesertClient() override;

    /// Null until the window is created.
    FCZuvov* manager() const { return manager_.get(); }
    /// Whether the game screen is shown scaled.
    bool hasLayerViewport() const;

    const char* className() const override { return "FCDesertClient"; }
    DWORD style() const override { return WS_CHILD | WS_CLIPCHILDREN; }
    HBRUSH backgroundBrush() const override { return static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)); }
    LRESULT onCreate(HWND, CREATESTRUCTA*) override;
    LRESULT onSize(WPARAM w, LPARAM l) override;
    LRESULT onUserMessage(UINT message, WPARAM w, LPARAM l) override;
    LRESULT onAppMessage(UINT message, WPARAM w, LPARAM l) override;

private:
    void enterNames(WPARAM names);
    bool enterText(TextEntryRequest& request);
    LRESULT onPlayMovie(WPARAM w, LPARAM l);
    LRESULT playMovie(const client_request::Movie& movie);
    void stopMovie();
    void tellFrameState(BYTE* maximized, int* frameWidth) const;
    int confirmExit() const;
    void editSystemSounds();
    LRESULT onReport(WPARAM subject, LPARAM l);

    std::unique_ptr<FCZuvov> manager_;
    std::unique_ptr<UxWmvWindow> movie_;
    FCDesert& owner_;
    bool movieRestoresScreen_ = false;
};
