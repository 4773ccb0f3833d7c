// The tool window from which the author picks commands for the line editor that was last active.
#pragma once

#include <array>

#include "editor/lineedit/palette_table.h"
#include "editor/lineedit/windows_around_palette.h"
#include "lib/core/system/geometry.h"
#include "lib/core/ui/dialog.h"
#include "lib/core/ui/list_view.h"

class EditViews;

/// Three lists side by side: each shows the children of what is selected to its left. While it is open,
/// `WindowsAroundPalette` keeps it and the editor's windows around it in their places, and the keys where the author
/// left them.
class CommandPalette : public LayoutDialog {
public:
    static constexpr int kLevelCount = 3;
    enum Item { FirstList = 1490, StayOnTop = 1078, Target = 1773, Message = 1455 };

    explicit CommandPalette(EditViews& views)
        : LayoutDialog("コマンドパレット"), views_(views), around_([this] { comeToChoose(); }) {}

    bool isOpen() const { return IsWindow(hwnd); }
    /// Opens the window, or brings it to the front with the keys, the window manager's too.
    void open();
    /// To a screen position, as far as the monitor allows; a closed palette will open there.
    void moveCorner(FCPoint position);
    void showTarget();
    /// See `WindowsAroundPalette::keepKeysInSight`; nothing while the palette is closed.
    void keepKeysInSight(HWND window) {
        if (isOpen())
            around_.keepKeysInSight(window);
    }
    /// Lists the Fastcards anew.
    void refreshTemplates();

private:
    Layout layout() override;
    DWORD windowStyle(bool resizable) const override;
    DWORD windowExStyle() const override { return 0; }
    void onInit() override;
    void place() override;
    void onResized() override;
    bool onOk() override;
    void onClick(int id) override;
    void onTimer(UINT_PTR timerId) override;
    void onDestroy() override;
    std::optional<LRESULT> onNotify(NMHDR& notification) override;
    std::optional<LRESULT> onMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    FCRect& rememberedRect() const;
    void rememberRect() const;
    const PaletteEntry* selectedEntry(int level) const;
    void fillCommandPalette(int level);
    /// Refills the lists to the right of a selection that has moved.
    void updatePaletteLists();
    void onListKey(int level, int key);
    void focusLevel(int level);
    /// False when the list's selected entry is no command.
    bool runPaletteEntry(int level);
    void runCommand(ViewCommand command, FCString templatePath = {});
    /// Runs the command, or the stored lines of the template, in the line editor, with the keys that the palette had
    /// as the author gave it. Returns the palette's message about it.
    const char* runInLineEditor(QuilletEditView& target, ViewCommand command, const FCString& templatePath,
                                bool hadKeyboard);
    /// The palette has come to the front with the keys: the author comes back to choose in its lists.
    void comeToChoose();

    EditViews& views_;
    PaletteEntries categories_;
    std::array<UxListViewControl, kLevelCount> lists_;
    std::array<const PaletteEntries*, kLevelCount> shown_{};  // into categories_; null for an empty list
    int activeLevel_ = 0;
    WindowsAroundPalette around_;
};
