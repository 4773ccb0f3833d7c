// glyphdress's window.
#pragma once

#include "lib/core/ui/dialog.h"

class IconDialog : public LayoutDialog {
public:
    enum Item {
        Program = 1000,
        PickProgram = 1001,
        Icon = 1002,
        PickIcon = 1003,
        Report = 1004,
        GroupId = 1005,
        BaseId = 1006
    };
    static constexpr int kAboutCommand = 40002;

    IconDialog() : LayoutDialog("アイコンの設定") {}

private:
    Layout layout() override;
    void onInit() override;
    bool onOk() override;
    std::optional<LRESULT> onMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    /// Returns the report.
    const char* replaceIcon() const;
    void chooseFileIntoItem(int id, const char* filter, const char* title);
    void dropFileToItem(HDROP drop);
};
