// The runtime's top-level window: the frame around the game.
#pragma once

#include <memory>

#include "lib/core/ui/window.h"
#include "runtime/app/desktop/desktop_state.h"
#include "runtime/app/dialogs/register_list.h"
#include "runtime/app/editor_link.h"
#include "runtime/app/settings/window_settings.h"
#include "runtime/host/scenario_manager.h"

class FCDesertClient;

class FCDesert : public FCAppWindow {
public:
    /// Maximised means full screen.
    enum class WindowState { Normal, Minimized, Maximized };

    FCDesert(HINSTANCE program, const StartOptions& options);
    ~FCDesert() override;

    const StartOptions& options() const { return options_; }
    const WindowSettings& settings() const { return settings_; }
    FCSize gameSize() const { return settings_.gameSize; }
    bool startsMaximized() const { return settings_.startsMaximized; }
    WindowState windowState() const { return state_; }
    bool isMaximized() const { return state_ == WindowState::Maximized || IsZoomed(handle); }
    RegisterList& registerList() { return registerList_; }

    /// Enables or greys the `SystemMenu::Entry` bits of `mask`, and returns those that were enabled before.
    int updateMenuState(int enable, int mask);
    void setSceneFile(TextView fileName) { editorLink_.sceneFile = fileName; }
    void setSceneLine(int line) { editorLink_.sceneLine = line; }

    /// The result is the exit code, which is not 0 when the game could not be started.
    int messageLoop() override;

    UINT classStyle() const override { return CS_VREDRAW | CS_HREDRAW | CS_BYTEALIGNCLIENT; }
    HICON icon() const override;
    HBRUSH backgroundBrush() const override { return static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)); }
    const char* className() const override { return windowClass_.c_str(); }
    const char* windowTitle() const override { return options_.title.c_str(); }
    DWORD style() const override;
    int x() const override;
    int y() const override;
    int width() const override { return frameSizeFor(gameSize()).cx; }
    int height() const override { return frameSizeFor(gameSize()).cy; }

    void onCreated() override;
    bool onClose() override;
    LRESULT onAppMessage(UINT message, WPARAM w, LPARAM l) override;
    LRESULT onSysCommand(WPARAM w, LPARAM l) override;
    LRESULT onLButtonDown(WPARAM w, LPARAM l) override;
    LRESULT onSysKeyDown(WPARAM w, LPARAM l) override;
    LRESULT onSize(WPARAM w, LPARAM l) override;
    LRESULT onGetMinMaxInfo(WPARAM w, LPARAM l) override;
    LRESULT onWindowPosChanging(WPARAM w, LPARAM l) override;
    LRESULT onNcHitTest(WPARAM w, LPARAM l) override;

private:
    enum class SettingsRequest { None, Usual, FirstRun };

    /// Null while no game runs.
    DisplayRecord* layerViewportRecord() const;
    FCLayerViewport* gameScreen() const;
    /// Keeps the scenario's end from closing the window under a menu or a dialog.
    std::optional<FCZuvov::CloseHold> holdClose() const;
    FCSize frameSizeFor(FCSize client) const;
    FCRect frameRect() const;
    void setFrameSize(FCSize size);
    bool createClient();

    bool runMenuCommand(int command);
    void toggleMonitorAspect();
    void openWindowSettings();
    LRESULT showSystemMenuPopup(LPARAM l, bool doubleClickCloses);

    LRESULT serveEngine(WPARAM request, LPARAM l);
    void restoreSize();
    LRESULT answerDragOffer(WPARAM w, LPARAM l);

    /// Whether the current setting is one of a monitor that exists, and so in force.
    bool hasMonitorRecord() const;
    bool mayResize() const;
    /// A restore goes back to full screen; so does the next start when the game is closed now.
    bool minimizedFromFullScreen() const;
    int currentMonitor() const;
    void useSetting(const WINCNF_& setting);
    void applyDisplaySettings(bool fullScreen);
    void setState(WindowState state);
    void restoreFrameParts();
    /// Whether the style changed.
    bool setFrameParts(bool shown);
    void minimize();
    void maximize();
    void restore();
    void enterFullScreenMode();
    void leaveFullScreenMode(WindowState state);
    void coverMonitor(WINDOWPOS& position) const;
    void holdNormalSize(WINDOWPOS& position) const;

    const StartOptions& options_;
    FCString windowClass_;
    WindowSettings settings_;
    GameMonitors monitors_;
    FullScreenMode fullScreenMode_{monitors_, settings_};
    EditorLink editorLink_{options_};
    RegisterList registerList_;

    WindowState state_ = WindowState::Normal;
    WindowState previousState_ = WindowState::Normal;
    FCRect normalRect_;
    int fullScreenMonitor_ = WindowSettings::kNoMonitor;
    SettingsRequest settingsRequest_ = SettingsRequest::None;
    bool startFailed_ = false;
    std::unique_ptr<FCDesertClient> client_;
};
