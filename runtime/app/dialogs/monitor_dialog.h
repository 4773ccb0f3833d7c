// The dialog of the window and full-screen settings.
#pragma once

#include "lib/core/ui/dialog.h"
#include "runtime/app/desktop/game_monitors.h"

/// Works on a copy of the settings.
class MonitorDialog : public LayoutDialog {
public:
    struct Opening {
        int monitor = 1;
        int preset = 0;         ///< what "標準に戻す" goes back to
        bool firstRun = false;  ///< the dialog introduces itself and cannot be cancelled
    };

    MonitorDialog(const GameMonitors& monitors, const MonitorSettings& settings, Opening opening);

    const MonitorSettings& settings() const { return settings_; }
    const WINCNF_& selected() const { return settings_[monitor_]; }

private:
    Layout layout() override;
    void onInit() override;
    void onClick(int id) override;
    void onChange(int id) override;
    void onHelp(int id) override;
    bool onOk() override;
    bool onCommand(int id, int code) override;

    Layout resolutionGroup();
    Layout scalingGroup();
    void fillResolutionCombo();
    void fillFilterCombo();
    void showResolutionChoice();
    void loadMonitorDialog();
    void readMonitorDialog();
    void readResolution(WINCNF_& setting);
    void showMonitorSummary();

    const GameMonitors& monitors_;
    MonitorSettings settings_;
    Opening opening_;
    int monitor_;
};
