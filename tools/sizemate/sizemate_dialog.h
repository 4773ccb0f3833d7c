// The one window of sizemate.
#pragma once

#include "lib/core/files/path_name.h"
#include "lib/core/ui/dialog.h"
#include "tools/sizemate/settings.h"

// Gathers a batch run's settings in one modal window and starts the run from its OK button. The
// layout methods build the controls, onInit fills them from the file at iniPath_, and the private
// readers turn them back into settings when onOk runs. The controls are addressed through the Item
// ids, so an id has to be the same where a control is made and where it is read.
class SizemateDialog : public LayoutDialog {
public:
    // Each control needs a value of its own, since texts and check marks are reached by id alone.
    enum Item {
        Source = 1000,
        PickSource = 1001,
        Destination = 1003,
        PickDestination = 1004,
        KeepAspect = 1005,
        CenterVertically = 1006,
        CenterHorizontally = 1007,
        Width = 1008,
        Height = 1009,
        BackgroundColor = 1010,
        Status = 1011,
        White = 1012,
        MakePanels = 1013,
        PickDisabled = 1015,
        UseDisabled = 1016,
        DisabledPicture = 1017,
        KeepFourThree = 1018,
        Background = 1019,
        PickBackground = 1020,
        Mask = 1021,
        PickMask = 1022,
        UseBackground = 1023,
        UseMask = 1024,
    };

    SizemateDialog() : LayoutDialog("sizemate - 画像サイズをそろえる") {}

private:
    Layout layout() override;
    Layout folderGroup();
    Layout outputGroup();
    Layout panelGroups();
    Layout pictureRow(Item useId, Item fileId, Item pickId);
    // Windows sends WM_DROPFILES only to windows with this style; onMessage depends on it.
    DWORD windowExStyle() const override { return LayoutDialog::windowExStyle() | WS_EX_ACCEPTFILES; }

    void onInit() override;
    bool onOk() override;
    std::optional<LRESULT> onMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    void chooseFolder(Item id, const char* title);
    void chooseImageFile(Item id);
    void followFourThree(Item changed);
    ResizeSettings resizeSettings() const;
    std::optional<PanelSettings> panelSettings() const;
    void showStatus(TextView status);

    /// Resolved at the start, since a file dialog can change the current folder.
    const FCPathName iniPath_{"sizemate.ini"};
    // True only while followFourThree writes the other size field, so that the change this causes
    // is not followed in turn.
    bool isFollowingFourThree_ = false;
};
