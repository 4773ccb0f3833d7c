#include <algorithm>

#include "editor/lineedit/command_palette.h"
#include "editor/lineedit/view_command.h"
#include "tests/journeys/journey.h"

namespace {

/// Presses a key of the display's own keyboard. Such a key reaches the window that the window manager has given the
/// focus, which need not be the one that the editor takes for active: a message posted to a window would not show
/// the difference.
void pressOnDisplay(const char* key) {
    constexpr char kKeyboard[] = "Z:\\usr\\bin\\xdotool key ";
    std::string command = kKeyboard + std::string(key);
    STARTUPINFOA startup{.cb = sizeof startup};
    PROCESS_INFORMATION started{};
    if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started))
        throw std::runtime_error("Cannot press " + std::string(key) + " on the display");
    const UniqueKernelHandle process(started.hProcess);
    CloseHandle(started.hThread);
    WaitForSingleObject(process.get(), INFINITE);
}

class PaletteFocus : public Journey {
protected:
    static constexpr Scene kScene{1, 2, "sunset"};
    static constexpr int kLastLevel = CommandPalette::kLevelCount - 1;

    PaletteFocus() { makeSample(); }

    Remote list(int level) const { return palette.item(CommandPalette::FirstList + level); }

    LRESULT selectedRow(int level) const { return list(level).send(LVM_GETNEXTITEM, -1, LVNI_SELECTED); }

    /// Goes down each list to the entry of that label, and presses Enter on the last one, as an author does.
    void runEntry(const std::vector<std::string>& labels) const {
        for (int level = 0; level < std::ssize(labels); ++level) {
            const std::string& label = labels[level];
            std::vector<std::string> shown;
            await("the entry " + label, [&] {
                shown = list(level).rowTexts();
                return std::ranges::count(shown, label) == 1;
            });
            const auto row = std::ranges::find(shown, label) - shown.begin();
            list(level).send(WM_KEYDOWN, VK_HOME);
            for (int step = 0; step < row; ++step)
                list(level).send(WM_KEYDOWN, VK_DOWN);
            await("the entry " + label + " selected", [&] { return selectedRow(level) == row; });
            if (level < kLastLevel)
                list(level).send(WM_KEYDOWN, VK_RETURN);
        }
        pressOnDisplay("Return");
    }

    SceneWindow scene;
    Remote palette;
};

TEST_F(PaletteFocus, ADialogStartedFromThePaletteTakesTheKeysAndGivesThemBack) {
    openLatestProject();
    scene = openScene(kScene);
    scene.command(static_cast<int>(ViewCommand::ShowPalette));
    palette = Remote::titled("コマンドパレット");

    const struct {
        std::vector<std::string> labels;
        CommandType type;
    } entries[] = {
        {{"定義系コマンド", ">>キャラクター", "立ちＣＧ定義"}, CMD_DEFCHARACTER},
        {{"定義系コマンド", ">>標準システム画面", "ログ画面"}, CMD_DEFLOG},
        {{"サウンド", ">>音楽", "音楽の再生"}, CMD_PLAYMUSIC},
    };
    for (const auto& entry : entries) {
        SCOPED_TRACE(entry.labels.back());
        scene.selectRow(1);
        runEntry(entry.labels);
        const Remote dialog = scene.dialogOf(entry.type);
        Remote{GetDesktopWindow()}.photograph(("palette " + entry.labels.back()).c_str());
        EXPECT_TRUE(dialog.isUncovered()) << "the dialog in front of the palette";
        pressOnDisplay("Escape");
        await("the dialog to take the author's Escape", [&] { return !IsWindow(dialog.handle); });

        // The entry just run is still selected in the last list; a key that the palette takes moves away from it.
        const LRESULT row = selectedRow(kLastLevel);
        const LRESULT lastRow = list(kLastLevel).send(LVM_GETITEMCOUNT) - 1;
        pressOnDisplay(row == 0 ? "End" : "Home");
        await("the palette to take the author's keys again",
              [&] { return selectedRow(kLastLevel) == (row == 0 ? lastRow : 0); });
    }
}

}  // namespace
