// The small window beside the editor that shows help and reports.
#pragma once

#include "editor/widgets/editor_host.h"
#include "lib/core/ui/dialog.h"
#include "lib/core/ui/window_stacking_and_keys.h"

/// The main window has one. It opens when it is first given a page, where it was last closed.
class HelpPane : public LayoutDialog {
public:
    enum Item { Text = 1508, Details = 1052, KeepOnTop = 1078 };
    enum class Side { Above, Right, Below, Left };

    explicit HelpPane(EditorHost& host) : host_(host) {}

    void showPage(const HelpPage& page);
    /// Leaves the pane alone while it shows this command's help.
    void showCommandHelp(CommandType type, bool automatic);
    /// Fills the free space of the desktop on one side of a window, if there is any.
    void dock(HWND window, Side side);

private:
    Layout layout() override;
    DWORD windowStyle(bool resizable) const override;
    DWORD windowExStyle() const override { return 0; }
    void place() override;
    void onInit() override { keepOnTop(hwnd, isChecked(KeepOnTop)); }
    void onClick(int id) override;
    bool onCancel() override;
    std::optional<LRESULT> onNotify(NMHDR& header) override;
    std::optional<LRESULT> onMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    void showText(const FCString& text);
    /// In front with the keys, from the window that a drop being handled came to too.
    void bringForward();

    EditorHost& host_;
    HelpPage page_;
    std::optional<CommandType> shownCommand_;
    bool placed_ = false;
    /// The window that a drop's report took the keys from, which has them back as the pane closes with them, while
    /// the author has not turned elsewhere since.
    HWND keysBackTo_ = nullptr;
};
