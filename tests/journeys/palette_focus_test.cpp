#include <algorithm>
#include <atomic>
#include <memory>
#include <optional>
#include <span>
#include <thread>

#include "editor/chart/node_tree.h"
#include "editor/lineedit/command_palette.h"
#include "editor/lineedit/view_command.h"
#include "editor/model/project/setting_table.h"
#include "editor/widgets/help_pane.h"
#include "lib/core/ui/window_stacking_and_keys.h"
#include "tests/journeys/journey.h"
#include "tests/support/eventually.h"
#include "tests/support/locations.h"

namespace {

/// Whether the window's thread is in a menu: one dropped down, or only the menu bar chosen.
bool isInMenuMode(HWND window) {
    GUITHREADINFO info{.cbSize = sizeof info};
    return GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) && (info.flags & GUI_INMENUMODE);
}

/// The control that has the keys in the window's thread.
HWND focusOf(HWND window) {
    GUITHREADINFO info{.cbSize = sizeof info};
    return GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) ? info.hwndFocus : nullptr;
}

class PaletteFocus : public Journey {
protected:
    static constexpr Scene kScene{1, 2, "sunset"};
    static constexpr Scene kCrossroads{1, 1, "crossroads"};
    static constexpr int kLastLevel = CommandPalette::kLevelCount - 1;
    /// The scene's row whose dialog asks nothing of the sample's files.
    static constexpr int kStopMusicRow = 7;
    /// A point of a palette's list on its first entry.
    static constexpr POINT kFirstEntry{40, 6};

    PaletteFocus() { makeSample(); }

    /// Opens the project and the scene, and comes to the palette from a row of the line editor.
    void openPaletteFromRow(int shownRow = 1) {
        openLatestProject();
        scene = openScene(kScene);
        takePaletteFromRow(shownRow);
    }

    /// Clicks a row of the line editor, counted from the first one shown, and comes to the palette with Escape, as an
    /// author does.
    void takePaletteFromRow(int shownRow) { palette = paletteFromRow(scene, shownRow); }

    /// Lays the line editor below the main window, whose title bar is left free, and the palette on the lower right of
    /// the main window, where the palette's dialogs do not lie.
    void placeBelowTheMainWindow() const {
        RECT main{};
        GetWindowRect(editor.handle, &main);
        SetWindowPos(scene.handle, nullptr, main.left, main.bottom, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        constexpr int kOverlap = 200;
        SetWindowPos(palette.handle, nullptr, main.right - kOverlap, main.bottom - kOverlap, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

    Remote list(int level) const { return palette.item(CommandPalette::FirstList + level); }

    LRESULT selectedRow(int level) const { return list(level).send(LVM_GETNEXTITEM, -1, LVNI_SELECTED); }

    /// Goes down each list to the entry of that label, and presses Enter on the last one, as an author does.
    void runEntry(const std::vector<std::string>& labels) const { runInPalette(palette, labels); }

    /// Goes down each list to the entry of that label.
    void chooseEntry(const std::vector<std::string>& labels) const { chooseInPalette(palette, labels); }

    /// Whether the desktop shows the palette's first list where it paints its first heading: a window lying on the
    /// palette shows something else there. The point is right of the heading's text, or left of it.
    bool showsPalette(bool leftOfText = false) const {
        constexpr COLORREF kHeadingBack = RGB(0x20, 0x40, 0xF0);
        constexpr int kInside = 4;
        constexpr int kBeforeText = 2;
        RECT client{};
        GetClientRect(list(0).handle, &client);
        return list(0).colourAt(leftOfText ? kBeforeText : client.right - kInside, kInside) == kHeadingBack;
    }

    /// Moves a list's selection with a key of the display's keyboard, which only the window in front gets.
    void expectThePaletteToTakeKeys(int level = kLastLevel) const {
        const LRESULT row = selectedRow(level);
        const LRESULT lastRow = list(level).send(LVM_GETITEMCOUNT) - 1;
        pressOnDisplay(row == 0 ? "End" : "Home");
        await("the palette to take the author's keys again",
              [&] { return selectedRow(level) == (row == 0 ? lastRow : 0); });
    }

    /// The window manager's own keys, such as Alt+F4, act on the window that it gives the display's keys to, which
    /// need not be the one that the editor has made active.
    static void awaitTheWindowManagersKeys(const Remote& window) {
        await("the window manager's keys with " + window.text(), [&] { return focusedOnDisplay() == window.text(); });
    }

    /// Runs the entry that the palette has chosen, with the display's Enter, and ends its dialog with the display's
    /// Escape, or by clicking OK.
    void runChosenEntry(CommandType type, bool clicksOk) const {
        pressOnDisplay("Return");
        const Remote dialog = scene.dialogOf(type);
        await("the dialog in front of the palette", [&] { return dialog.isUncovered(); });
        if (clicksOk)
            clickOnDisplay(dialog.item(IDOK));
        else
            pressOnDisplay("Escape");
        await("the end of the dialog", [&] { return !IsWindow(dialog.handle); });
    }

    /// Drops a picture on the line list from this process, as another program does. The drop ends when its dialogs
    /// have closed.
    std::shared_ptr<std::atomic<bool>> dropPicture(const std::string& name, const std::string& fixture) const {
        return dropPictures({name}, fixture);
    }

    /// A file dropped on the line editor, the fixture that it holds, and the title of the window that the drop opens.
    struct DroppedFile {
        const char* name;
        const char* fixture;
        const char* opens;
    };

    /// Opens the project and the scene, with another program's window in a corner of the screen.
    void openTheSceneBeside(const AnotherProgram& another) {
        openLatestProject();
        scene = openScene(kScene);
        moveToCorner(another.window.handle);
    }

    /// Leaves the window `opens` that a drop opened by Escape, or by the button `leaving` where Escape does not close
    /// it, waits for the drop's end, and expects the line editor dropped on to have the keys then.
    void leaveWhatTheDropOpened(const Remote& opened, const char* opens, const std::atomic<bool>& dropped,
                                int leaving) const {
        pressOnDisplay("Escape");
        const auto ended = [&] { return dropped.load() && !IsWindowVisible(opened.handle); };
        if (!eventually(ended))
            opened.command(leaving);
        await("the end of the drop", ended);
        const Remote droppedOn{scene.handle};
        letSettle([&] { return hasTheKeys(droppedOn); });
        EXPECT_TRUE(hasTheKeys(droppedOn)) << "the keys are with " << focusedOnDisplay() << " after " << opens;
    }

    /// Drops pictures of the same contents together, as another program drops several files.
    std::shared_ptr<std::atomic<bool>> dropPictures(const std::vector<std::string>& names,
                                                    const std::string& fixture) const {
        return dropPicturesOn(scene.list(), names, fixture);
    }

    /// Drops them so on another window of the editor.
    std::shared_ptr<std::atomic<bool>> dropPicturesOn(const Remote& target, const std::vector<std::string>& names,
                                                      const std::string& fixture) const {
        std::vector<std::string> pictures;
        for (const std::string& name : names)
            pictures.push_back(
                folder.write("brought\\" + name, sourceBytes("tests/lib/media/image/fixtures/" + fixture)));
        auto dropped = std::make_shared<std::atomic<bool>>(false);
        std::thread([target, pictures, dropped] {
            target.drop(pictures);
            *dropped = true;
        }).detach();
        return dropped;
    }

    /// The dialog has to come and stay in front.
    static void expectInFront(const Remote& dialog, const char* shot) {
        await(dialog.text() + " in front of the palette", [&] { return dialog.isUncovered(); });
        Remote{GetDesktopWindow()}.photograph(shot);
        Sleep(kSettling);
        EXPECT_TRUE(dialog.isUncovered()) << dialog.text();
    }

    /// The progress of a drop, kept on top while the drop's dialog has the keys, lies under that dialog on the
    /// display, where the author sees and clicks them. Looked at without raising either.
    static void expectTheDropsDialogOverItsProgress(const Remote& dialog) {
        const Remote progress = Remote::titled("ドロップされたファイルの処理");
        letSettle([&] { return GetForegroundWindow() == dialog.handle && IsWindowVisible(dialog.handle); });
        EXPECT_FALSE(liesOverOnDisplay(progress, dialog)) << stackingOnDisplay();
    }

    /// After a dialog, the window that takes the keys has them, the window manager's too, and lies in front of the
    /// palette: a palette that came forward again would lie on it.
    void expectTheKeysInFrontOfThePalette(const Remote& window, const char* shot) const {
        letSettle([&] { return hasTheKeys(window) && !liesOverOnDisplay(palette, window); });
        Remote{GetDesktopWindow()}.photograph(shot);
        EXPECT_EQ(GetForegroundWindow(), window.handle) << window.text() << " with the keys";
        EXPECT_EQ(focusedOnDisplay(), window.text()) << "the window manager's keys";
        EXPECT_FALSE(liesOverOnDisplay(palette, window))
            << "the palette over " << window.text() << ", which has the keys";
    }

    /// The window manager takes a press on a frame itself, and raises the window clicked; the dialog that holds the
    /// windows stays in front of each with the keys.
    void clickEachTitleBar(const Remote& dialog, std::initializer_list<Remote> windows, const char* shot) const {
        for (const Remote& window : windows) {
            SCOPED_TRACE(window.text());
            clickTitleBar(window, {dialog.handle, palette.handle});
            // Looked at first from the window manager's order, which a look at the desktop may change.
            Sleep(kSettling);
            EXPECT_FALSE(liesOverOnDisplay(window, dialog)) << "the window clicked over the dialog";
            expectInFront(dialog, shot);
            EXPECT_EQ(GetForegroundWindow(), dialog.handle) << "the dialog with the keys";
        }
    }

    /// Opens the palette kept on top, goes to the main window and opens the project's settings from its menu. The
    /// palette lies on the dialog's right edge, with its title bar beside the dialog.
    Remote openProjectSettings() {
        openPaletteFromRow();
        palette.tick(CommandPalette::StayOnTop, true);
        clickUncovered(editor, {palette.handle, scene.handle});
        await("the main window with the keys", [&] { return GetForegroundWindow() == editor.handle; });
        editor.command(kProjectSettings);
        const Remote settings = Remote::titled("プロジェクトの設定");
        constexpr int kOverlap = 100;
        RECT dialog{};
        GetWindowRect(settings.handle, &dialog);
        SetWindowPos(palette.handle, nullptr, dialog.right - kOverlap, dialog.top + kOverlap, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        expectInFront(settings, "palette on top, project settings");
        return settings;
    }

    /// Double-clicks a field of the project's settings, as an author does, and returns the dialog that edits it.
    static Remote editSetting(const Remote& settings, std::string_view label) {
        const auto fields = settingFields();
        const auto field = std::ranges::find(fields, label, &SettingField::label);
        EXPECT_NE(field, fields.end()) << label;
        // The tree holds a branch for each group that has a field shown, in the groups' order, and the fields in
        // theirs.
        const auto shown = [](const SettingField& some) { return some.group != SettingGroup::Hidden; };
        const Remote tree = settings.child(WC_TREEVIEWA);
        LRESULT item = tree.send(TVM_GETNEXTITEM, TVGN_ROOT);
        for (auto group = SettingGroup::Project; group < field->group; group = SettingGroup(int(group) + 1)) {
            if (std::ranges::any_of(fields,
                                    [&](const SettingField& some) { return shown(some) && some.group == group; }))
                item = tree.send(TVM_GETNEXTITEM, TVGN_NEXT, item);
        }
        item = tree.send(TVM_GETNEXTITEM, TVGN_CHILD, item);
        for (auto before = fields.begin(); before != field; ++before) {
            if (before->group == field->group)
                item = tree.send(TVM_GETNEXTITEM, TVGN_NEXT, item);
        }
        tree.send(TVM_SELECTITEM, TVGN_CARET, item);
        tree.send(TVM_ENSUREVISIBLE, 0, item);
        int row = 0;
        for (LRESULT above = tree.send(TVM_GETNEXTITEM, TVGN_FIRSTVISIBLE); above && above != item;
             above = tree.send(TVM_GETNEXTITEM, TVGN_NEXTVISIBLE, above))
            ++row;
        const int height = static_cast<int>(tree.send(TVM_GETITEMHEIGHT));
        const int indent = static_cast<int>(tree.send(TVM_GETINDENT));
        constexpr int kIntoText = 16;
        clickOnDisplay(tree, POINT{2 * indent + kIntoText, row * height + height / 2}, 2);
        return Remote::titled(std::string(field->editorCaption()) + "の設定");
    }

    /// Starts the layout editor from the palette; it first asks whether to make the folder of saved games. The
    /// palette, waiting for the editor's window, must not come back over the question, nor lie on it when it is kept on
    /// top of all windows.
    void answerTheLayoutEditorsQuestion(bool onTop) {
        openPaletteFromRow();
        palette.tick(CommandPalette::StayOnTop, onTop);

        chooseEntry({"レイアウト受信"});
        const std::string entry = "> レイアウト送信";
        const std::vector<std::string> shown = list(1).rowTexts();
        const auto row = std::ranges::find(shown, entry) - shown.begin();
        ASSERT_LT(row, std::ssize(shown)) << entry;
        list(1).send(WM_KEYDOWN, VK_HOME);
        for (int step = 0; step < row; ++step)
            list(1).send(WM_KEYDOWN, VK_DOWN);
        await("the entry " + entry + " selected", [&] { return selectedRow(1) == row; });
        pressOnDisplay("Return");
        const Remote question = Remote::withItem(IDYES);
        expectInFront(question, onTop ? "palette on top, layout editor question" : "palette layout editor question");
        EXPECT_EQ(GetForegroundWindow(), question.handle) << "the question with the keys";
        if (onTop) {
            // The author turns to the palette and the line editor for a moment: the palette does not come back over the
            // question, which the author then answers.
            clickUncovered(palette, {question.handle});
            await("the palette with the keys", [&] { return GetForegroundWindow() == palette.handle; });
            clickUncovered(scene.list(), {palette.handle, question.handle});
            await("the line editor with the keys", [&] { return GetForegroundWindow() == scene.handle; });
            EXPECT_FALSE(isKeptOnTop(palette.handle)) << "the palette kept on top";
            expectInFront(question, "palette on top, layout editor question turned back to");
            RECT caption{};
            GetWindowRect(question.handle, &caption);
            runOnDisplay("mousemove " + std::to_string((caption.left + caption.right) / 2) + " " +
                         std::to_string(caption.top + GetSystemMetrics(SM_CYCAPTION) / 2) + " click 1");
            await("the question with the keys", [&] { return GetForegroundWindow() == question.handle; });
        }
        // Without the folder the layout editor says how to make one, in front too, and ends.
        pressOnDisplay("alt+n");
        await("the end of the question", [&] { return !IsWindow(question.handle); });
        const Remote notice = Remote::titled("Stagora UAC Manager");
        expectInFront(notice, onTop ? "palette on top, layout editor notice" : "palette layout editor notice");
        clickOnDisplay(notice.item(IDOK));
        await("the end of the notice", [&] { return !IsWindow(notice.handle); });
    }

    /// Opens the palette kept on top, with the keys, and plays the scene from its start. The game first asks to make
    /// its folder for saved data, and then plays on in its own window for as long as the author likes.
    Remote startTestPlay() {
        openPaletteFromRow();
        palette.tick(CommandPalette::StayOnTop, true);
        scene.command(static_cast<int>(ViewCommand::RunFromStart));
        return Remote::withItem(IDYES);
    }

    static DWORD processOf(const Remote& window) {
        DWORD process = 0;
        GetWindowThreadProcessId(window.handle, &process);
        return process;
    }

    /// The window of the game's process that follows its question.
    static Remote gameWindow(DWORD game, const Remote& question) {
        return Remote::matching("the game's window", [&](const Remote& window) {
            return processOf(window) == game && window.handle != question.handle;
        });
    }

    /// A key that the author presses moves the selection of the main window's `tree`, or else of the line editor's
    /// rows.
    void expectAKeyToMoveTheSelection(bool ofTheTree, const Remote& tree) const {
        ofTheTree ? expectAKeyToMoveTheTree(tree, "the dialog") : expectAKeyToMoveTheRows(scene, "the dialog");
    }

    /// Clicks the scene's row whose dialog asks nothing of the sample's files, wherever the list is scrolled to.
    void clickStopMusicRow() const {
        clickShownRowOnDisplay(scene, kStopMusicRow - static_cast<int>(scene.list().send(LVM_GETTOPINDEX)));
    }

    /// The author opens the project's settings from the main window's `tree`, or else the dialog of the row that stops
    /// the music, with Return on the row.
    Remote openADialog(bool ofTheMainWindow, const Remote& tree) {
        if (ofTheMainWindow) {
            clickOnDisplay(tree, kOnTheFirstItem);
            await("the main window with the keys", [&] { return hasTheKeys(editor); });
            editor.command(kProjectSettings);
            return Remote::titled("プロジェクトの設定");
        }
        clickStopMusicRow();
        pressOnDisplay("Return");
        return scene.dialogOf(CMD_STOPMUSIC);
    }

    /// Minimises the window and brings it back from outside, as a task bar does.
    static void minimiseAndRestoreFromOutside(const Remote& window) {
        minimiseFromOutside(window);
        await(window.text() + " minimised", [&] { return shownOnDisplay(window) == ShownOnDisplay::Minimised; });
        bringForwardFromOutside(window);
        await(window.text() + " restored", [&] { return shownOnDisplay(window) == ShownOnDisplay::Normal; });
    }

    /// The window has the keys, and the other window does not lie over it.
    static void expectTheKeysInFrontOf(const Remote& window, const Remote& other) {
        letSettle([&] { return hasTheKeys(window) && !liesOverOnDisplay(other, window); });
        EXPECT_TRUE(hasTheKeys(window)) << window.text() << " with the keys; they are with " << focusedOnDisplay();
        EXPECT_FALSE(liesOverOnDisplay(other, window)) << other.text() << " over " << window.text();
    }

    /// While a dialog holds the line editor, the author clicks the main window, which the line editor lies on a part
    /// of, and then the line editor, or turns to another program and brings the line editor forward from outside: the
    /// dialog comes back in front.
    void turnToTheMainWindowAndBackToTheHeldLineEditor(const Remote& dialog, const std::string& other,
                                                       bool fromOutside) const {
        clickUncovered(editor, {dialog.handle, scene.handle});
        await(other + " with the keys", [&] { return GetForegroundWindow() == editor.handle; });
        if (fromOutside) {
            const AnotherProgram another;
            turnToAnotherProgram(another.window);
            bringForwardFromOutside(scene);
            expectInFront(dialog, (other + ", the held line editor brought forward").c_str());
        } else {
            clickUncovered(scene, {dialog.handle, editor.handle, palette.handle});
            expectInFront(dialog, (other + ", the held line editor clicked").c_str());
        }
    }

    /// A dialog that the palette kept on top opens: a click on the palette brings it back, and once its cancel button
    /// has closed it the palette has the keys again.
    void expectAClickOnThePaletteToBringItsDialogBack() const {
        scene.selectRow(1);
        clickOnDisplay(list(0), kFirstEntry);
        awaitTheWindowManagersKeys(palette);
        runEntry({"定義系コマンド", ">>標準システム画面", "セーブ画面"});
        const Remote saveScreen = scene.dialogOf(CMD_DEFSAVE);
        expectInFront(saveScreen, "palette on top, セーブ画面");
        for (int click = 0; click < 2; ++click) {
            SCOPED_TRACE(click);
            clickUncovered(palette, {saveScreen.handle});
            expectInFront(saveScreen, "palette on top clicked, セーブ画面");
            EXPECT_EQ(GetForegroundWindow(), saveScreen.handle) << "the dialog with the keys";
            awaitTheWindowManagersKeys(saveScreen);
        }
        clickOnDisplay(saveScreen.item(IDCANCEL));
        await("the end of the dialog", [&] { return !IsWindow(saveScreen.handle); });
        await("the palette in front of the line editor", [&] { return showsPalette(); });
        awaitTheWindowManagersKeys(palette);
        expectThePaletteToTakeKeys();
    }

    /// The system's own chooser holds the palette too.
    void expectAClickOnThePaletteToBringTheSystemsChooserBack() const {
        editor.command(kOpenProject);
        const Remote chooser = Remote::titled("Quillet project を開く");
        expectInFront(chooser, "palette on top, file chooser");
        clickUncovered(palette, {chooser.handle});
        expectInFront(chooser, "palette on top clicked, file chooser");
        EXPECT_EQ(GetForegroundWindow(), chooser.handle) << "the chooser with the keys";
        chooser.closeWith(IDCANCEL);
    }

    /// Where the author turns from a dialog that the palette ran, and back to which window that it holds.
    enum class Away { MainWindow, AnotherLineEditor, AnotherProgram };
    enum class Back { Palette, LineEditor };
    struct TurnBack {
        const char* way;
        Back back;
        bool fromOutside;  // else by its title bar
    };

    /// Opens the scene beside another, runs セーブ画面 from the palette for each way, turns away from its dialog and
    /// back to a window that the dialog holds, which lies on the dialog's upper right corner: the dialog is to come
    /// in front with the keys, which the line editor's rows do not take.
    void turnAwayAndBackDuringAPalettesDialog(Away away, std::span<const TurnBack> ways) {
        // Started first, the other program lies under the editor's windows.
        const AnotherProgram another;
        moveToCorner(another.window.handle);
        const SceneWindow other = openTheSceneUnderTheMainWindowBesideAnother();
        const Remote* awayTo = away == Away::MainWindow ? &editor : away == Away::AnotherLineEditor ? &other : nullptr;
        for (const TurnBack& way : ways) {
            SCOPED_TRACE(std::string(awayTo ? awayTo->text() : "another program") + ", then " + way.way);
            // From a row of the line editor, for which the palette then runs its entries.
            takePaletteFromRow(1);
            const int row = scene.selectedRow();
            const Remote dialog = saveScreenFromThePalette();
            const Remote& backTo = way.back == Back::Palette ? palette : scene;
            const RECT back = layOnTheUpperRightCornerOf(dialog, backTo);
            if (awayTo) {
                clickUncovered(*awayTo, {dialog.handle, palette.handle, scene.handle});
                await(awayTo->text() + " with the keys", [&] { return hasTheKeys(*awayTo); });
            } else {
                turnToAnotherProgram(another.window);
            }
            if (way.fromOutside)
                bringForwardFromOutside(backTo);
            else
                clickTitleBar(backTo, {dialog.handle, editor.handle, other.handle, palette.handle, scene.handle,
                                       another.window.handle});
            expectInFrontWithTheKeys(dialog, backTo, row);
            dialog.closeWith(IDCANCEL);
            SetWindowPos(backTo.handle, nullptr, back.left, back.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }

    /// Opens another scene in a corner, and the scene below the main window, which it leaves free to click.
    SceneWindow openTheSceneUnderTheMainWindowBesideAnother() {
        if (!editor.handle)
            openLatestProject();
        SceneWindow other = openScene(kCrossroads);
        moveToCorner(other.handle);
        scene = openScene(kScene);
        RECT main{};
        GetWindowRect(editor.handle, &main);
        SetWindowPos(scene.handle, nullptr, main.left, main.bottom, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        return other;
    }

    /// Runs セーブ画面 from the palette that has the keys, and waits until its dialog has them.
    Remote saveScreenFromThePalette() {
        awaitTheWindowManagersKeys(palette);
        chooseEntry({"定義系コマンド", ">>標準システム画面", "セーブ画面"});
        pressOnDisplay("Return");
        const Remote dialog = scene.dialogOf(CMD_DEFSAVE);
        awaitTheWindowManagersKeys(dialog);
        return dialog;
    }

    /// Moves a window onto the dialog's upper right corner, and tells where it lay before.
    static RECT layOnTheUpperRightCornerOf(const Remote& dialog, const Remote& window) {
        constexpr int kOverlap = 100;
        RECT own{};
        GetWindowRect(dialog.handle, &own);
        RECT before{};
        GetWindowRect(window.handle, &before);
        SetWindowPos(window.handle, nullptr, own.right - kOverlap, own.top + kOverlap - (before.bottom - before.top), 0,
                     0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        return before;
    }

    /// The dialog lies over the held window turned to, with the keys, which the line editor's rows, on `row`, do not
    /// take.
    void expectInFrontWithTheKeys(const Remote& dialog, const Remote& turnedTo, int row) {
        letSettle([&] { return hasTheKeys(dialog) && !liesOverOnDisplay(turnedTo, dialog); });
        Remote{GetDesktopWindow()}.photograph("palette's dialog, held window turned to");
        EXPECT_TRUE(hasTheKeys(dialog)) << "the dialog with the keys; they are with " << focusedOnDisplay();
        EXPECT_FALSE(liesOverOnDisplay(turnedTo, dialog)) << turnedTo.text() << " over the dialog";
        pressOnDisplay("Down");
        Sleep(kSettling);
        EXPECT_EQ(scene.selectedRow(), row) << "a key typed into the held line editor's rows";
    }

    SceneWindow scene;
    Remote palette;
};

TEST_F(PaletteFocus, ThePaletteInFrontHasTheKeysAndCoversNoDialog) {
    openLatestProject();
    scene = openScene(kScene);
    scene.selectRow(1);
    // Escape in the line list opens the palette, in which the author picks a screen with the keys.
    pressOnDisplay("Escape");
    palette = Remote::titled("コマンドパレット");
    const std::vector<std::string> saveScreen{"定義系コマンド", ">>標準システム画面", "セーブ画面"};
    runEntry(saveScreen);
    const Remote first = scene.dialogOf(CMD_DEFSAVE);
    pressOnDisplay("Escape");
    await("the end of the first dialog", [&] { return !IsWindow(first.handle); });

    // The author clicks a row, which gives the line editor the keys, and comes back with Escape to the entry chosen.
    for (const bool clicksOk : {false, true}) {
        SCOPED_TRACE(clicksOk ? "OK clicked" : "Escape");
        clickShownRowOnDisplay(scene, 1);
        pressOnDisplay("Escape");
        await("the palette in front of the line editor", [&] { return showsPalette(); });
        awaitTheWindowManagersKeys(palette);
        // The keys of the last round have moved the palette's choice.
        chooseEntry(saveScreen);
        runChosenEntry(CMD_DEFSAVE, clicksOk);
        await("the palette in front of the line editor", [&] { return showsPalette(); });
        awaitTheWindowManagersKeys(palette);
        expectThePaletteToTakeKeys();
        Remote{GetDesktopWindow()}.photograph(clicksOk ? "palette after OK" : "palette after Escape");
    }

    // The line is added and the palette has the keys, when a picture comes from another program. The author has
    // clicked into the palette, so that the window manager too takes it for the window with the keys.
    clickOnDisplay(list(kLastLevel), kFirstEntry);
    await("the first entry clicked", [&] { return selectedRow(kLastLevel) == 0; });
    const auto dropped = dropPicture("0311.png", "alpha.png");
    const Remote making = Remote::titled("画像データの作成");
    expectTheDropsDialogOverItsProgress(making);
    expectInFront(making, "palette drop in front");
    making.closeWith(IDCANCEL);
    await("the end of the drop", [&] { return dropped->load(); });
    // The dialog gives the keys back to the palette, which had them.
    await("the palette in front of the line editor", [&] { return showsPalette(); });
    expectThePaletteToTakeKeys();

    // A dialog of the main window, which the palette lies on, opened by a menu.
    RECT main{};
    RECT own{};
    GetWindowRect(editor.handle, &main);
    GetWindowRect(palette.handle, &own);
    SetWindowPos(palette.handle, nullptr, (main.left + main.right - (own.right - own.left)) / 2,
                 (main.top + main.bottom - (own.bottom - own.top)) / 2, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    constexpr int kFindNode = 40135;
    editor.command(kFindNode);
    const Remote finding = Remote::titled("ノードの検索");
    expectInFront(finding, "palette main window dialog");
    finding.closeWith(IDCANCEL);
    expectThePaletteToTakeKeys();

    // Enter on a row of the line editor, with the palette kept above all windows and lying on the line editor.
    palette.tick(CommandPalette::StayOnTop);
    SetWindowPos(palette.handle, nullptr, own.left, own.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    clickShownRowOnDisplay(scene, 1);
    pressOnDisplay("Return");
    const Remote edited = scene.dialogOf(CMD_DEFSAVE);
    expectInFront(edited, "palette on top, row dialog");
    pressOnDisplay("Escape");
    await("the end of the row's dialog", [&] { return !IsWindow(edited.handle); });
    palette.tick(CommandPalette::StayOnTop, false);
}

TEST_F(PaletteFocus, AWindowBroughtForwardFromOutsideKeepsTheKeysThatThePaletteWasGiven) {
    // Escape in a row brings the palette forward with the keys; at once the author brings the main window forward
    // through the window manager, which the editor sees no key or click for. Its keys stay there.
    openPaletteFromRow();
    const LRESULT row = selectedRow(0);
    bringForwardFromOutside(editor);
    awaitTheWindowManagersKeys(editor);
    // The author types a moment later: by then a palette that gave itself the keys again would have them.
    constexpr DWORD kAuthorPause = kSettling;
    Sleep(kAuthorPause);
    EXPECT_EQ(GetForegroundWindow(), editor.handle) << "the main window with the keys";
    pressOnDisplay("Down");
    // A key for the main window changes nothing here that a journey could wait for: it is given the time that a key
    // takes to come.
    Sleep(kSettling);
    EXPECT_EQ(selectedRow(0), row) << "the palette's choice moved by a key for the main window";
}

// A picture that another program drops on the line editor opens its dialog in front of every window, with the keys,
// whichever window of the editor had them as it came.
TEST_F(PaletteFocus, ADropsDialogComesInFrontWithTheKeysWhereverTheyWere) {
    openPaletteFromRow();
    placeBelowTheMainWindow();
    const struct {
        const char* with;
        std::function<Remote()> turn;
        const char* picture;
    } ways[] = {
        {"the main window",
         [&] {
             clickOnDisplay(editor.item(NodeTree::kControlId), kOnTheFirstItem);
             return editor;
         },
         "0340.png"},
        {"the palette",
         [&] {
             clickTitleBar(palette, {});
             return palette;
         },
         "0341.png"},
        {"the line editor",
         [&] {
             clickStopMusicRow();
             return Remote{scene.handle};
         },
         "0342.png"},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.with);
        const Remote before = way.turn();
        letSettle([&] { return hasTheKeys(before); });
        const auto dropped = dropPicture(way.picture, "alpha.png");
        const Remote making = Remote::titled("画像データの作成");
        letSettle([&] { return hasTheKeys(making) && making.isUncovered(); });
        Remote{GetDesktopWindow()}.photograph((std::string("drop's dialog, keys with ") + way.with).c_str());
        EXPECT_TRUE(hasTheKeys(making)) << "the keys are with " << focusedOnDisplay();
        EXPECT_TRUE(making.isUncovered()) << "a window over the drop's dialog";
        for (const Remote& other : {editor, Remote{scene.handle}, palette})
            EXPECT_FALSE(liesOverOnDisplay(other, making)) << other.text() << " over the drop's dialog";
        pressOnDisplay("Escape");
        await("the end of the drop", [&] { return dropped->load(); });
    }
}

// A file dragged from another program onto the line editor: the drag begins with a press in that program, which has
// the keys as the drop comes. The author turned to the editor with the drop, so what the drop opens, a dialog of its
// own or the system's box about a file that it cannot copy, has the keys, and once it is left the line editor dropped
// on has them.
TEST_F(PaletteFocus, WhatADropOpensTakesTheKeysFromAnotherProgram) {
    const AnotherProgram another;
    openTheSceneBeside(another);
    // A file where the folder of the animations from 500 on would go.
    folder.write("novel\\game\\res\\g\\ev\\05", "");
    // A file of no kind that a drop takes is named in the help pane, which the drop shows beside the line editor.
    const struct {
        DroppedFile file;
        int leaving;
    } cases[] = {{{"0343.png", "alpha.png", "画像データの作成"}, IDCANCEL},
                 {{"0500.dlt", "alpha.png", "FCString class"}, IDOK},
                 {{"0344.rgba", "alpha.png.rgba", "ドロップされたファイル"}, IDCANCEL}};
    for (const auto& [file, leaving] : cases) {
        clickOnDisplay(another.window);
        await("the keys with the other program", [&] { return hasTheKeys(another.window); });
        const auto dropped = dropPicture(file.name, file.fixture);
        const Remote opened = Remote::titled(file.opens);
        letSettle([&] { return hasTheKeys(opened) && opened.isUncovered(); });
        Remote{GetDesktopWindow()}.photograph("what a drop opens, keys with another program");
        EXPECT_TRUE(hasTheKeys(opened)) << file.name << ": the keys are with " << focusedOnDisplay() << "; "
                                        << stackingOnDisplay();
        EXPECT_TRUE(opened.isUncovered()) << file.name << ": a window over " << file.opens;
        SCOPED_TRACE(file.name);
        leaveWhatTheDropOpened(opened, file.opens, *dropped, leaving);
    }
}

// A file dragged onto the line editor from a program that maps a window of its own for the drag, which takes the
// window manager's keys and goes as the drop is handled: the window manager hands them back to the window that had
// them before, while what the drop opens comes in front. It takes them, and once it is left the line editor dropped on
// has them, whether the keys were with the line editor or with another program as the drag began.
TEST_F(PaletteFocus, WhatADropOpensTakesTheKeysAsTheDragsOwnWindowGoes) {
    const AnotherProgram another;
    openTheSceneBeside(another);
    const Remote droppedOn{scene.handle};
    const struct {
        DroppedFile file;
        bool fromTheLineEditor;
    } cases[] = {{{"0346.rgba", "alpha.png.rgba", "ドロップされたファイル"}, true},
                 {{"0347.rgba", "alpha.png.rgba", "ドロップされたファイル"}, false},
                 {{"0348.png", "alpha.png", "画像データの作成"}, true},
                 {{"0349.png", "alpha.png", "画像データの作成"}, false}};
    for (const auto& [file, fromTheLineEditor] : cases) {
        SCOPED_TRACE(file.name);
        const Remote& before = fromTheLineEditor ? droppedOn : another.window;
        if (fromTheLineEditor)
            clickStopMusicRow();
        else
            clickOnDisplay(another.window);
        awaitTheWindowManagersKeys(before);
        const AnotherProgram dragging;
        awaitTheWindowManagersKeys(dragging.window);
        const auto dropped = dropPicture(file.name, file.fixture);
        const Remote opened = Remote::titled(file.opens);
        PostMessageA(dragging.window.handle, WM_CLOSE, 0, 0);
        letSettle([&] { return hasTheKeys(opened) && opened.isUncovered(); });
        Remote{GetDesktopWindow()}.photograph("what a drop opens as the drag's window goes");
        EXPECT_TRUE(hasTheKeys(opened)) << "the keys are with " << focusedOnDisplay() << "; " << stackingOnDisplay();
        leaveWhatTheDropOpened(opened, file.opens, *dropped, IDCANCEL);
    }
}

// Pictures dragged from another program onto the picture field of a row's dialog: the question that the drop asks has
// the keys, and once it is answered the dialog dropped on has them.
TEST_F(PaletteFocus, WhatADropOnARowsDialogOpensTakesTheKeysFromAnotherProgram) {
    openLatestProject();
    scene = openScene(kScene);
    constexpr int kPictureRow = 3;
    scene.selectRow(kPictureRow);
    scene.command(static_cast<int>(ViewCommand::EditLine));
    const Remote dialog = scene.dialogOf(CMD_DRAW);
    const AnotherProgram another;
    moveToCorner(another.window.handle);
    clickOnDisplay(another.window);
    await("the keys with the other program", [&] { return hasTheKeys(another.window); });

    const auto dropped = dropPicturesOn(dialog, {"0344.png", "0345.png"}, "alpha.png");
    const Remote question = Remote::titled("確認");
    letSettle([&] { return hasTheKeys(question) && question.isUncovered(); });
    Remote{GetDesktopWindow()}.photograph("a drop's question on a row's dialog, keys with another program");
    EXPECT_TRUE(hasTheKeys(question)) << "the keys are with " << focusedOnDisplay() << "; " << stackingOnDisplay();
    EXPECT_TRUE(question.isUncovered()) << "a window over the drop's question";
    pressOnDisplay("Escape");
    if (!eventually([&] { return dropped->load(); }))
        question.command(IDNO);
    await("the end of the drop", [&] { return dropped->load(); });

    const Remote lineEditor{scene.handle};
    letSettle([&] { return hasTheKeys(dialog) && !liesOverOnDisplay(lineEditor, dialog); });
    EXPECT_TRUE(hasTheKeys(dialog)) << "the keys are with " << focusedOnDisplay() << " after the question";
    EXPECT_FALSE(liesOverOnDisplay(lineEditor, dialog)) << "the line editor over its dialog after the question";
    dialog.closeWith(IDCANCEL);
}

TEST_F(PaletteFocus, APaletteThatHasTheKeysAgainAfterADropsDialogsLiesInFront) {
    openPaletteFromRow();
    // The line editor lies below the main window, whose title bar the author can then click.
    RECT main{};
    GetWindowRect(editor.handle, &main);
    SetWindowPos(scene.handle, nullptr, main.left, main.bottom, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);

    // A picture from another program opens a dialog, and its chooser. The author clicks another window, which the
    // chooser holds, then the chooser, which comes back, and leaves both with Escape.
    enum { kPickSource = 1625 };
    const struct {
        const char* other;
        bool mainWindow;
        const char* picture;
    } cases[] = {{"the main window", true, "0317.png"}, {"the line editor", false, "0318.png"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.other);
        const Remote other = c.mainWindow ? editor : Remote{scene.handle};
        const auto dropped = dropPicture(c.picture, "alpha.png");
        const Remote making = Remote::titled("画像データの作成");
        making.command(kPickSource);
        const Remote chooser = Remote::titled("置換元画像の選択");
        clickTitleBar(other, {making.handle, chooser.handle, palette.handle});
        // The author's second click comes once the window manager has dealt with the first, which a click at once
        // would overtake.
        constexpr DWORD kAuthorPause = kSettling;
        Sleep(kAuthorPause);
        clickTitleBar(chooser, {});
        awaitTheWindowManagersKeys(chooser);
        pressOnDisplay("Escape");
        await("the end of the chooser", [&] { return !IsWindow(chooser.handle); });
        await("the dialog with the keys", [&] { return GetForegroundWindow() == making.handle; });
        pressOnDisplay("Escape");
        await("the end of the drop", [&] { return dropped->load(); });

        // The palette, which had the keys as the drop began, has them again, and nothing lies on it.
        await("the palette with the keys", [&] { return GetForegroundWindow() == palette.handle; });
        Sleep(kSettling);
        EXPECT_EQ(GetForegroundWindow(), palette.handle) << "the palette with the keys";
        EXPECT_FALSE(liesOverOnDisplay(other, palette)) << "the window clicked over the palette that has the keys";
        Remote{GetDesktopWindow()}.photograph(("palette after a drop's chooser, " + std::string(c.other)).c_str());
    }
}

TEST_F(PaletteFocus, APaletteMinimisedAndRestoredWhileADialogIsOpenLeavesThatDialogTheKeys) {
    openPaletteFromRow();
    clickOnDisplay(list(0), kFirstEntry);
    awaitTheWindowManagersKeys(palette);
    // The author minimises the palette, opens a row's dialog in the line editor, and brings the palette back from
    // outside, as a task bar does: the palette comes back whole, under the dialog, which keeps the keys.
    minimiseFromOutside(palette);
    await("the palette minimised", [&] { return shownOnDisplay(palette) == ShownOnDisplay::Minimised; });
    clickStopMusicRow();
    pressOnDisplay("Return");
    const Remote dialog = scene.dialogOf(CMD_STOPMUSIC);
    awaitTheWindowManagersKeys(dialog);
    bringForwardFromOutside(palette);
    await("the palette restored", [&] { return !IsIconic(palette.handle); });
    expectInFront(dialog, "palette restored under a dialog");
    EXPECT_EQ(GetForegroundWindow(), dialog.handle) << "the dialog with the keys";
    awaitTheWindowManagersKeys(dialog);
    // Escape reaches the dialog, not the palette, which it would close.
    pressOnDisplay("Escape");
    await("the dialog to take the author's Escape", [&] { return !IsWindow(dialog.handle); });
    EXPECT_TRUE(IsWindow(palette.handle)) << "the palette left open";
}

TEST_F(PaletteFocus, TheWindowThatHadTheKeysHasThemAgainAfterADialogWhoseWindowsWereRestoredFromOutside) {
    openLatestProject();
    scene = openScene(kScene);
    const Remote lineEditor{scene.handle};
    const Remote tree = editor.item(NodeTree::kControlId);
    // The author comes from the palette to a row or to the main window's tree and opens a dialog there. A window that
    // the dialog holds, minimised, is brought back from outside: the window manager hands its keys to the dialog, and
    // once the dialog is over, to a window of its own choosing, the palette, which may lie out of sight.
    enum class Restored { WithTheDialog, BeforeIt };
    enum class Close { ByEscape, ByEnter, ByOk };
    const struct {
        const char* way;
        bool mainWindows;   // the main window's dialog, opened from its tree, or a row's
        Restored restored;  // the dialog's own window, minimised with it, or the palette, minimised before it
        Close close;
    } ways[] = {
        {"the line editor minimised with its row's dialog, Escape", false, Restored::WithTheDialog, Close::ByEscape},
        {"the line editor minimised with its row's dialog, Enter", false, Restored::WithTheDialog, Close::ByEnter},
        {"the palette restored under a row's dialog", false, Restored::BeforeIt, Close::ByEscape},
        {"the palette restored under the main window's dialog, OK", true, Restored::BeforeIt, Close::ByOk},
        {"the palette restored under the main window's dialog, Escape", true, Restored::BeforeIt, Close::ByEscape},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        const Remote& window = way.mainWindows ? editor : lineEditor;
        // The author comes to the palette from a row, with the line editor brought over the main window first.
        clickTitleBar(lineEditor, {editor.handle, palette.handle});
        takePaletteFromRow(2);
        awaitTheWindowManagersKeys(palette);
        if (way.restored == Restored::BeforeIt) {
            minimiseFromOutside(palette);
            await("the palette minimised", [&] { return shownOnDisplay(palette) == ShownOnDisplay::Minimised; });
        }
        if (way.mainWindows) {
            clickUncovered(editor, {scene.handle, palette.handle});
            await("the main window with the keys", [&] { return GetForegroundWindow() == editor.handle; });
        }
        const Remote dialog = openADialog(way.mainWindows, tree);
        awaitTheWindowManagersKeys(dialog);
        const Remote& restored = way.restored == Restored::WithTheDialog ? window : palette;
        if (way.restored == Restored::WithTheDialog) {
            minimiseFromOutside(restored);
            await("the window minimised", [&] { return shownOnDisplay(restored) == ShownOnDisplay::Minimised; });
        }
        bringForwardFromOutside(restored);
        await("the window restored", [&] { return !IsIconic(restored.handle); });
        awaitTheWindowManagersKeys(dialog);
        if (way.close == Close::ByOk)
            clickOnDisplay(dialog.item(IDOK));
        else
            pressOnDisplay(way.close == Close::ByEnter ? "Return" : "Escape");
        await("the end of the dialog", [&] { return !IsWindow(dialog.handle); });

        // The window that the author was in has the keys again, for the window manager too, and lies over the palette.
        awaitTheWindowManagersKeys(window);
        Sleep(kSettling);
        EXPECT_EQ(GetForegroundWindow(), window.handle) << "the window with the keys";
        EXPECT_FALSE(liesOverOnDisplay(palette, window)) << "the palette over the window with the keys";
        expectAKeyToMoveTheSelection(way.mainWindows, tree);
    }
}

TEST_F(PaletteFocus, AWindowRestoredFromOutsideDuringADialogLeavesTheKeysWithTheDialogAndThenItsWindow) {
    openLatestProject();
    scene = openScene(kScene);
    const Remote lineEditor{scene.handle};
    const Remote tree = editor.item(NodeTree::kControlId);
    // The line editor lies over the main window's lower right, where each window's title bar can be clicked.
    RECT main{};
    GetWindowRect(editor.handle, &main);
    SetWindowPos(scene.handle, nullptr, (main.left + main.right) / 2, (main.top + main.bottom) / 2, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The author opens a dialog in one window, with the other window lying next under it, minimises one of them and
    // brings it back from outside, as a task bar does. The dialog's own window, which it holds, is hidden with the
    // dialog, and the window manager hands the keys to the other window meanwhile: the dialog comes back with the
    // keys. The other window, which the dialog leaves free, comes back with them, as after a click, and the author
    // clicks the dialog. Once the dialog is over, the window that the author opened it in has the keys, raised. A
    // picture dropped on a row opens its dialog over the drop's progress, which ends after it.
    enum class Opened { FromARow, FromTheTree, ByADrop };
    const struct {
        const char* way;
        Opened opened;
        bool restoresItsOwn;
    } ways[] = {
        {"the line editor restored during its row's dialog, the main window next under it", Opened::FromARow, true},
        {"the main window restored during its own dialog, the line editor next under it", Opened::FromTheTree, true},
        {"the line editor restored during the main window's dialog", Opened::FromTheTree, false},
        {"the main window restored during a row's dialog", Opened::FromARow, false},
        {"the line editor restored during a drop's dialog", Opened::ByADrop, true},
        {"the main window restored during a drop's dialog", Opened::ByADrop, false},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        const bool mainWindows = way.opened == Opened::FromTheTree;
        const Remote& window = mainWindows ? editor : lineEditor;
        const Remote& other = mainWindows ? lineEditor : editor;
        // The other window is brought forward first, so that it lies next under the window that the author is in.
        clickTitleBar(other, {window.handle});
        await("the keys with " + other.text(), [&] { return hasTheKeys(other); });
        clickTitleBar(window, {other.handle});
        Remote dialog;
        std::shared_ptr<std::atomic<bool>> dropped;
        if (way.opened == Opened::ByADrop) {
            clickStopMusicRow();
            await("the line editor with the keys", [&] { return hasTheKeys(lineEditor); });
            dropped = dropPicture(way.restoresItsOwn ? "0320.png" : "0321.png", "alpha.png");
            dialog = Remote::titled("画像データの作成");
        } else {
            dialog = openADialog(mainWindows, tree);
        }
        await("the dialog with the keys as it opens, " + std::string(way.way), [&] { return hasTheKeys(dialog); });
        const Remote& restored = way.restoresItsOwn ? window : other;
        minimiseAndRestoreFromOutside(restored);
        if (way.restoresItsOwn) {
            expectTheKeysInFrontOf(dialog, window);
            Remote{GetDesktopWindow()}.photograph((std::string("dialog after a restore, ") + way.way).c_str());
        } else {
            // The window that the dialog leaves free takes the keys as it comes back. The part of the dialog's title
            // bar that it leaves uncovered is known once the program has restored it too: before, the window lies
            // where the system puts a minimised window, and a click there would land on it.
            letSettle([&] { return !IsIconic(restored.handle) && hasTheKeys(restored); });
            clickTitleBar(dialog, {other.handle});
            await("the dialog clicked with the keys, " + std::string(way.way), [&] { return hasTheKeys(dialog); });
        }
        // Escape reaches the dialog, not the window that it holds.
        pressOnDisplay("Escape");
        await("the dialog to take the author's Escape", [&] { return !IsWindow(dialog.handle); });
        if (dropped)
            await("the end of the drop", [&] { return dropped->load(); });

        expectTheKeysInFrontOf(window, other);
        expectAKeyToMoveTheSelection(mainWindows, tree);
    }
}

TEST_F(PaletteFocus, ALineEditorRestoredDuringADropsDialogOverAPaletteKeptOnTopIsNotLeftKeptOnTop) {
    openPaletteFromRow(2);
    const Remote lineEditor{scene.handle};
    // The author keeps the palette on top, drops a picture on a row, and minimises the line editor during the drop's
    // dialog and brings it back from outside. Once the dialog is over, the line editor has the keys and lies among the
    // others; so after each later drop, with the palette kept on top or not.
    const struct {
        const char* way;
        bool paletteOnTop;
        bool restored;
        const char* picture;
    } ways[] = {
        {"restored during the dialog", true, true, "0330.png"},
        {"a later drop", true, false, "0331.png"},
        {"a later drop, the palette not kept on top", false, false, "0332.png"},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        palette.tick(CommandPalette::StayOnTop, way.paletteOnTop);
        clickUncovered(editor, {lineEditor.handle, palette.handle});
        await("the main window with the keys", [&] { return hasTheKeys(editor); });
        clickTitleBar(lineEditor, {editor.handle, palette.handle});
        clickStopMusicRow();
        await("the line editor with the keys", [&] { return hasTheKeys(lineEditor); });
        const auto dropped = dropPicture(way.picture, "alpha.png");
        const Remote dialog = Remote::titled("画像データの作成");
        await("the dialog with the keys", [&] { return hasTheKeys(dialog); });
        if (way.restored) {
            minimiseAndRestoreFromOutside(lineEditor);
            letSettle([&] { return hasTheKeys(dialog); });
        }
        pressOnDisplay("Escape");
        await("the end of the drop", [&] { return dropped->load(); });

        letSettle([&] {
            return hasTheKeys(lineEditor) && !isKeptOnTop(lineEditor.handle) && !keptAboveOnDisplay(lineEditor);
        });
        EXPECT_TRUE(hasTheKeys(lineEditor)) << "the line editor with the keys; they are with " << focusedOnDisplay();
        EXPECT_FALSE(isKeptOnTop(lineEditor.handle)) << "the line editor kept on top";
        EXPECT_FALSE(keptAboveOnDisplay(lineEditor)) << "the line editor kept above the others on the display";
    }
    palette.tick(CommandPalette::StayOnTop, false);
}

TEST_F(PaletteFocus, AClickOnAWindowThatADialogHoldsGivesThatDialogTheKeys) {
    openLatestProject();
    scene = openScene(kScene);

    // A drop's dialog holds the line editor disabled. The author clicks another window, which comes over the dialog
    // with the keys, and then the line editor: the dialog comes back in front with the keys. The palette, whether or
    // not it is kept on top, is held as the line editor is: a click on it brings the dialog back at once. From the
    // main window the author may turn to another program, and bring the line editor forward from outside.
    const struct {
        const char* other;
        std::optional<bool> paletteOnTop;
        const char* picture;
        bool fromOutside = false;
    } cases[] = {
        {"the main window", std::nullopt, "0316.png"},
        {"the palette", false, "0314.png"},
        {"the palette kept on top", true, "0315.png"},
        {"the main window, then another program", std::nullopt, "0317.png", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.other);
        if (c.paletteOnTop && !palette.handle)
            takePaletteFromRow(2);
        if (c.paletteOnTop)
            palette.tick(CommandPalette::StayOnTop, *c.paletteOnTop);
        const auto dropped = dropPicture(c.picture, "alpha.png");
        const Remote making = Remote::titled("画像データの作成");
        expectInFront(making, (std::string(c.other) + ", a drop before the clicks").c_str());
        if (c.paletteOnTop) {
            clickUncovered(palette, {making.handle});
            expectInFront(making, (std::string(c.other) + " clicked").c_str());
        } else {
            turnToTheMainWindowAndBackToTheHeldLineEditor(making, c.other, c.fromOutside);
        }
        EXPECT_EQ(GetForegroundWindow(), making.handle) << "the dialog with the keys";
        if (c.paletteOnTop || c.fromOutside)
            awaitTheWindowManagersKeys(making);
        pressOnDisplay("Escape");
        await("the dialog to take the author's Escape", [&] { return dropped->load(); });
    }
    expectAClickOnThePaletteToBringItsDialogBack();
    expectAClickOnThePaletteToBringTheSystemsChooserBack();
    palette.tick(CommandPalette::StayOnTop, false);
}

TEST_F(PaletteFocus, TheProgressOfADropOfSeveralFilesLiesAboveThePalette) {
    openPaletteFromRow(2);

    // The palette has the keys as the drop begins; kept on top, the line editor has them. Each picture's dialog closes
    // before the next file is taken, while the progress stays open.
    for (const bool onTop : {false, true}) {
        SCOPED_TRACE(onTop ? "kept on top" : "not kept on top");
        palette.tick(CommandPalette::StayOnTop, onTop);
        if (onTop)
            clickShownRowOnDisplay(scene, 2);
        const std::string prefix = onTop ? "032" : "033";
        const auto dropped = dropPictures({prefix + "0.png", prefix + "1.png"}, "alpha.png");
        HWND last = nullptr;
        for (int file = 0; file < 2; ++file) {
            SCOPED_TRACE(file);
            const Remote making = Remote::matching("the dialog of the next picture", [&](const Remote& window) {
                return window.handle != last && window.text() == "画像データの作成";
            });
            expectInFront(making, onTop ? "palette on top, picture of several" : "palette picture of several");
            // The progress is put where the palette lies, and the picture's dialog out of the way.
            const Remote progress = Remote::titled("ドロップされたファイルの処理");
            RECT own{};
            GetWindowRect(palette.handle, &own);
            moveToCorner(making.handle);
            SetWindowPos(progress.handle, nullptr, own.left, own.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            expectInFront(progress, onTop ? "palette on top, progress of several" : "palette progress of several");
            pressOnDisplay("Escape");
            await("the end of the picture's dialog", [&] { return !IsWindow(making.handle); });
            last = making.handle;
        }
        await("the end of the drop", [&] { return dropped->load(); });
    }
    palette.tick(CommandPalette::StayOnTop, false);
}

TEST_F(PaletteFocus, ADialogStartedFromThePaletteTakesTheKeysAndGivesThemBack) {
    openLatestProject();
    scene = openScene(kScene);
    scene.command(static_cast<int>(ViewCommand::ShowPalette));
    palette = Remote::titled("コマンドパレット");

    // Alt+F4, which the window manager handles, ends the dialog too: it has the window manager's keys as well. Another
    // line editor may have the same dialog open already: Yes to the question brings that dialog forward instead.
    const struct {
        std::vector<std::string> labels;
        CommandType type;
        const char* closeKey;
        bool openElsewhere;
    } entries[] = {
        {{"定義系コマンド", ">>キャラクター", "立ちＣＧ定義"}, CMD_DEFCHARACTER, "Escape", false},
        {{"定義系コマンド", ">>標準システム画面", "ログ画面"}, CMD_DEFLOG, "Escape", false},
        {{"サウンド", ">>音楽", "音楽の再生"}, CMD_PLAYMUSIC, "Escape", false},
        {{"定義系コマンド", ">>標準システム画面", "セーブ画面"}, CMD_DEFSAVE, "alt+F4", false},
        {{"定義系コマンド", ">>標準システム画面", "ログ画面"}, CMD_DEFLOG, "Escape", true},
    };
    enum { kAddBacklogScreen = 40236 };
    SceneWindow other;
    for (const auto& entry : entries) {
        SCOPED_TRACE(entry.labels.back() + (entry.openElsewhere ? " open in another line editor" : ""));
        if (entry.openElsewhere) {
            // The author closes the palette, which the other line editor's dialog would hold, opens that dialog in the
            // other line editor, lying clear of this one, and comes back to a new palette from a row.
            palette.closeWith(IDCANCEL);
            await("the palette closed", [&] { return !IsWindow(palette.handle); });
            other = openScene({1, 0, "start"});
            RECT shown{};
            GetWindowRect(scene.handle, &shown);
            SetWindowPos(other.handle, nullptr, shown.right, shown.bottom, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            other.command(kAddBacklogScreen);
            other.dialogOf(entry.type);
            takePaletteFromRow(1);
            await("the palette with the keys", [&] { return hasTheKeys(palette); });
        } else {
            scene.selectRow(1);
        }
        runEntry(entry.labels);
        if (entry.openElsewhere) {
            const Remote question = Remote::titled("警告！");
            await("the question with the keys", [&] { return hasTheKeys(question); });
            pressOnDisplay("Return");
            await("the end of the question", [&] { return !IsWindow(question.handle); });
        }
        const Remote dialog = (entry.openElsewhere ? other : scene).dialogOf(entry.type);
        Remote{GetDesktopWindow()}.photograph(("palette " + entry.labels.back()).c_str());
        awaitTheWindowManagersKeys(dialog);
        EXPECT_TRUE(dialog.isUncovered()) << "the dialog in front of the palette";
        pressOnDisplay(entry.closeKey);
        await(std::string("the dialog to take the author's ") + entry.closeKey,
              [&] { return !IsWindow(dialog.handle); });
        ASSERT_TRUE(IsWindow(palette.handle)) << "the palette left open";

        // The palette, which ran the entry, has the keys again, the window manager's too, which Alt+F4 would act on.
        // The entry just run is still selected in the last list; a key that the palette takes moves away from it.
        awaitTheWindowManagersKeys(palette);
        expectThePaletteToTakeKeys();
    }
}

TEST_F(PaletteFocus, AWindowTurnedToWhileAPalettesDialogIsOpenKeepsTheKeysInFrontOfThePalette) {
    openPaletteFromRow();
    placeBelowTheMainWindow();

    // The author runs an entry, turns to the main window from outside or with its title bar while the dialog is
    // open, and then cancels the dialog: the keys stay where the author went, and the palette does not come over
    // that window.
    for (const bool titleBar : {false, true}) {
        SCOPED_TRACE(titleBar ? "title bar clicked" : "brought forward from outside");
        clickTitleBar(palette, {editor.handle, scene.handle});
        // The entry lies where the main window lay over the palette: the author clicks it once the window manager
        // has raised the palette, which a click at once would overtake, and then goes to the main window instead.
        await("the palette over the main window with the window manager's keys",
              [&] { return focusedOnDisplay() == palette.text() && liesOverOnDisplay(palette, editor); });
        clickOnDisplay(list(0), kFirstEntry);
        awaitTheWindowManagersKeys(palette);
        runEntry({"サウンド", ">>音楽", "音楽の再生"});
        const Remote dialog = scene.dialogOf(CMD_PLAYMUSIC);
        awaitTheWindowManagersKeys(dialog);
        if (titleBar)
            clickTitleBar(editor, {dialog.handle, palette.handle, scene.handle});
        else
            bringForwardFromOutside(editor);
        awaitTheWindowManagersKeys(editor);
        clickOnDisplay(dialog.item(IDCANCEL));
        await("the end of the dialog", [&] { return !IsWindow(dialog.handle); });
        expectTheKeysInFrontOfThePalette(editor, titleBar ? "palette dialog closed, main title clicked"
                                                          : "palette dialog closed, main brought forward");
    }
}

TEST_F(PaletteFocus, ARowsDialogGoesUnderAnotherLineEditorTurnedToAndEscapeThereBringsItForward) {
    // The palette is open before the row's dialog, which comes over it and holds it.
    openPaletteFromRow();
    const SceneWindow other = openScene(kCrossroads);
    moveToCorner(other.handle);
    clickStopMusicRow();
    runOnDisplay("click --repeat 2 --delay 80 1");
    const Remote dialog = scene.dialogOf(CMD_STOPMUSIC);
    expectInFront(dialog, "palette, row's dialog double-clicked");
    // The other line editor lies on the dialog's lower right corner, below the line editor, which leaves its rows
    // free, and the palette on those rows, beside the dialog.
    constexpr int kOverlap = 100;
    RECT own{};
    GetWindowRect(dialog.handle, &own);
    RECT first{};
    GetWindowRect(scene.handle, &first);
    SetWindowPos(scene.handle, nullptr, 0, 0, first.right - first.left, own.bottom - kOverlap - first.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    SetWindowPos(other.handle, nullptr, own.right - kOverlap, own.bottom - kOverlap, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    SetWindowPos(palette.handle, nullptr, own.right, own.bottom, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);

    // The author turns to the other line editor: it is its turn, and the dialog lies under it.
    clickShownRowOnDisplay(other, 1);
    letSettle([&] { return hasTheKeys(other) && !liesOverOnDisplay(dialog, other); });
    Remote{GetDesktopWindow()}.photograph("palette, another line editor over a row's dialog");
    EXPECT_TRUE(hasTheKeys(other)) << "the other line editor with the keys; they are with " << focusedOnDisplay();
    EXPECT_FALSE(liesOverOnDisplay(dialog, other)) << "the row's dialog over the other line editor";

    // Escape there asks for the palette, which the dialog holds: the dialog comes forward with the keys, and the
    // palette, which cannot take them, stays where it lay.
    pressOnDisplay("Escape");
    letSettle([&] { return hasTheKeys(dialog) && dialog.isUncovered() && !liesOverOnDisplay(palette, other); });
    Remote{GetDesktopWindow()}.photograph("palette, Escape in another line editor during a row's dialog");
    EXPECT_TRUE(hasTheKeys(dialog)) << "the row's dialog with the keys; they are with " << focusedOnDisplay();
    EXPECT_TRUE(dialog.isUncovered()) << "the row's dialog covered";
    EXPECT_FALSE(liesOverOnDisplay(palette, other)) << "the held palette over the other line editor";
    pressOnDisplay("Escape");
    await("the end of the row's dialog", [&] { return !IsWindow(dialog.handle); });

    // Once the dialog is over, Escape in the other line editor brings the palette forward with the keys, for it.
    clickShownRowOnDisplay(other, 1);
    pressOnDisplay("Escape");
    await("the palette in front of the other line editor with the keys",
          [&] { return liesOverOnDisplay(palette, other) && hasTheKeys(palette); });
    expectThePaletteToTakeKeys(0);
}

TEST_F(PaletteFocus, APalettesDialogThatEndingTheEditorBringsForwardGivesTheKeysBackToThePalette) {
    // Started first, the other program lies under the editor's windows, and out of the way of the main window's title
    // bar.
    const AnotherProgram another;
    moveToCorner(another.window.handle);
    openPaletteFromRow();
    placeBelowTheMainWindow();
    // The author runs an entry, turns to another program while its dialog is open, and ends the editor from outside,
    // as from a task bar, or with the main window's close box as soon as the keys are there: the dialog in the way
    // comes forward with the keys, and the author leaves it with Escape.
    const struct {
        const char* way;
        std::function<void()> close;
    } ways[] = {
        {"a close from the task bar", [&] { closeFromTaskBar(editor); }},
        {"the main window's close box", clickOnCloseBox(editor)},
    };
    for (const auto& [way, close] : ways) {
        SCOPED_TRACE(way);
        clickOnDisplay(list(0), kFirstEntry);
        awaitTheWindowManagersKeys(palette);
        runEntry({"定義系コマンド", ">>標準システム画面", "セーブ画面"});
        const Remote dialog = scene.dialogOf(CMD_DEFSAVE);
        awaitTheWindowManagersKeys(dialog);
        turnToAnotherProgram(another.window);
        close();
        await("the dialog in front with the keys", [&] { return hasTheKeys(dialog) && dialog.isUncovered(); });
        pressOnDisplay("Escape");
        await("the end of the dialog", [&] { return !IsWindow(dialog.handle); });
        // The end is over, and the author goes on choosing in the palette, which lies in front with the keys.
        letSettle([&] { return hasTheKeys(palette) && liesOverOnDisplay(palette, scene); });
        Remote{GetDesktopWindow()}.photograph("palette_dialog_in_the_way_left");
        EXPECT_EQ(focusedOnDisplay(), palette.text()) << "the window manager's keys";
        EXPECT_TRUE(liesOverOnDisplay(palette, scene)) << "the palette over its line editor";
        expectThePaletteToTakeKeys();
    }
}

TEST_F(PaletteFocus, ALineEditorsOwnDialogLeavesItInFrontOfThePalette) {
    openPaletteFromRow();
    // The palette lies on the rows of the line editor, not on its menu bar.
    RECT rows{};
    GetWindowRect(scene.list().handle, &rows);
    constexpr int kIntoRows = 60;
    SetWindowPos(palette.handle, nullptr, rows.left + kIntoRows, rows.top + kIntoRows, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    await("the palette in front of the line editor", [&] { return liesOverOnDisplay(palette, scene); });

    // With the palette in front with the keys, the author opens the line editor's search from its menu bar, and
    // ends it with Escape or its cancel button. The line editor, which has the keys then, lies in front of the palette.
    for (const bool clicksCancel : {false, true}) {
        SCOPED_TRACE(clicksCancel ? "cancel clicked" : "Escape");
        if (clicksCancel) {
            pressOnDisplay("Escape");
            await("the palette in front with the keys", [&] { return liesOverOnDisplay(palette, scene); });
        }
        awaitTheWindowManagersKeys(palette);
        RECT client{};
        GetClientRect(scene.handle, &client);
        MapWindowPoints(scene.handle, nullptr, reinterpret_cast<POINT*>(&client), 2);
        constexpr int kIntoFirstMenu = 12;
        runOnDisplay("mousemove " + std::to_string(client.left + kIntoFirstMenu) + " " +
                     std::to_string(client.top - GetSystemMetrics(SM_CYMENU) / 2) + " click 1");
        await("the line editor's menu", [&] { return isMenuOpen(); });
        // The edit menu is the next; its search is the seventh command. The author goes on once it is shown, right of
        // the first: keys that come sooner can be lost. The menu opened so may have its first command chosen or none,
        // as the pointer left on the menu bar decides: Home chooses the first.
        RECT first{};
        GetWindowRect(FindWindowA("#32768", nullptr), &first);
        pressOnDisplay("Right");
        await("the line editor's edit menu", [&] {
            RECT shown{};
            return isMenuOpen() && GetWindowRect(FindWindowA("#32768", nullptr), &shown) && shown.left > first.left;
        });
        // The keys go in one press: each press is a program of the display's own, which the journey cannot wait for,
        // and presses given one after another can reach the menu in another order.
        pressOnDisplay("Home Down Down Down Down Down Down Return");
        const Remote search = Remote::titled("検索");
        expectInFront(search, "palette, the line editor's search");
        if (clicksCancel)
            clickOnDisplay(search.item(IDCANCEL));
        else
            pressOnDisplay("Escape");
        await("the end of the search", [&] { return !IsWindow(search.handle); });
        expectTheKeysInFrontOfThePalette(scene, clicksCancel ? "palette, search cancelled" : "palette, search left");
    }
}

TEST_F(PaletteFocus, ALineAddedFromThePaletteLeavesItInFrontWithTheKeysAndBehindTheNextDialog) {
    openLatestProject();
    scene = openScene(kScene);
    scene.command(static_cast<int>(ViewCommand::ShowPalette));
    palette = Remote::titled("コマンドパレット");

    // The author confirms the dialog with Enter, and then with a click.
    for (const bool clicks : {false, true}) {
        SCOPED_TRACE(clicks ? "clicked" : "Enter");
        scene.selectRow(1);
        runEntry({"フレーム/ウェイト", ">>メッセージフレーム", "の表示/消去"});
        const Remote dialog = scene.dialogOf(CMD_FRAMEVIEW);
        if (clicks)
            clickOnDisplay(dialog.item(IDOK));
        else
            pressOnDisplay("Return");
        await("the dialog to take the author's OK", [&] { return !IsWindow(dialog.handle); });
        await("the palette in front of the line editor", [&] { return showsPalette(); });
        expectThePaletteToTakeKeys();
    }

    // A picture dropped on the line editor just after: its dialog opens above the palette, with its buttons showing.
    const auto picture = dropPicture("0313.png", "alpha.png");
    const Remote making = Remote::titled("画像データの作成");
    expectInFront(making, "palette line added, 画像データの作成");
    pressOnDisplay("Escape");
    await("the end of the drop", [&] { return picture->load(); });
    await("the palette in front of the line editor", [&] { return showsPalette(); });
    expectThePaletteToTakeKeys();

    // A window manager may yet raise the line editor while the palette holds the keys; a window put above all others
    // is raised whatever its rules. The keys then go with what the author sees: Alt+F opens the line editor's menu.
    SetWindowPos(scene.handle, HWND_TOPMOST, 0, 0, 0, 0, kInPlace);
    SetWindowPos(scene.handle, HWND_NOTOPMOST, 0, 0, 0, 0, kInPlace);
    await("the line editor over the palette", [&] { return !showsPalette(); });
    // The window manager's too: Alt+F4 would close the palette under the line editor.
    awaitTheWindowManagersKeys(scene);
    pressOnDisplay("alt+f");
    await("the line editor's menu", [&] { return isMenuOpen(); });
    EXPECT_TRUE(isInMenuMode(scene.handle)) << "the menu seen from outside";
    // The first Escape closes the menu and leaves its bar chosen, the second lets go of the bar. A key still on its way
    // there would reach the dialog that opens next, and close it.
    pressOnDisplay("Escape");
    await("the line editor's menu to close", [&] { return !isMenuOpen(); });
    pressOnDisplay("Escape");
    await("the line editor's menu bar to let go", [&] { return !isInMenuMode(scene.handle); });
    EXPECT_FALSE(isMenuOpen());
    EXPECT_EQ(GetForegroundWindow(), scene.handle) << "the line editor in front with the keys";

    // A picture dropped on the line list opens a dialog, which the palette leaves in front.
    const auto dropped = dropPicture("0310.bmp", "sixteen.bmp");
    const Remote registration = Remote::titled("画像データの作成");
    expectInFront(registration, "palette 画像データの作成");
    registration.closeWith(IDCANCEL);
    await("the end of the drop", [&] { return dropped->load(); });
}

TEST_F(PaletteFocus, ACommandWithoutADialogLeavesThePaletteInFrontWithTheKeys) {
    openLatestProject();
    scene = openScene(kScene);
    scene.selectRow(1);
    scene.command(static_cast<int>(ViewCommand::Copy));
    const LRESULT rows = scene.list().send(LVM_GETITEMCOUNT);
    takePaletteFromRow(1);
    // The author pastes the row twice from the palette with the display's Enter, which goes to the palette only while
    // it has the window manager's keys too.
    for (LRESULT pasted = 1; pasted <= 2; ++pasted) {
        SCOPED_TRACE(pasted);
        runEntry({"演出エディタ操作", ">>クリップボード", "ペースト(CTRL+V)"});
        await("the row pasted", [&] { return scene.list().send(LVM_GETITEMCOUNT) == rows + pasted; });
        await("the palette in front of the line editor", [&] { return showsPalette(); });
        awaitTheWindowManagersKeys(palette);
        expectThePaletteToTakeKeys();
    }
}

TEST_F(PaletteFocus, AToolWindowOpenedFromThePaletteGivesItTheKeysInFront) {
    openLatestProject();
    scene = openScene(kScene);
    scene.selectRow(1);
    pressOnDisplay("Escape");
    palette = Remote::titled("コマンドパレット");

    // Enter on the entry opens a window that stays open; when it closes, the palette is in front with the keys.
    chooseEntry({"検索", "クイックアクセス(Q)"});
    const Remote quickAccess = Remote::titled("クイックアクセス");
    expectInFront(quickAccess, "palette quick access");
    // The window lies on the right of the palette's first heading; the line editor, raised for the command, must not
    // lie on its left.
    EXPECT_TRUE(showsPalette(true)) << "the palette over the line editor";
    // A picture dropped on the line editor opens a dialog over the tool window, which the author ends with Escape;
    // the tool window then has the keys again, above the palette, and its own Escape closes it.
    const auto dropped = dropPicture("0312.png", "alpha.png");
    const Remote registration = Remote::titled("画像データの作成");
    expectInFront(registration, "palette drop over quick access");
    pressOnDisplay("Escape");
    await("the end of the drop", [&] { return dropped->load(); });
    expectInFront(quickAccess, "palette quick access after the drop");
    EXPECT_TRUE(showsPalette(true)) << "the palette over the line editor after the drop";
    pressOnDisplay("Escape");
    await("the end of the tool window", [&] { return !IsWindowVisible(quickAccess.handle); });
    await("the palette in front of the line editor once the tool window closed", [&] { return showsPalette(); });
    expectThePaletteToTakeKeys(1);

    // The author has clicked the palette's check box, and comes back from the line editor with Escape: the keys go to
    // the list, not to the box.
    const Remote stayOnTop = palette.item(CommandPalette::StayOnTop);
    constexpr POINT kBox{6, 6};
    for (int click = 0; click < 2; ++click)
        clickOnDisplay(stayOnTop, kBox);
    await("the check box with the keys", [&] { return focusOf(palette.handle) == stayOnTop.handle; });
    clickShownRowOnDisplay(scene, 1);
    pressOnDisplay("Escape");
    await("the palette in front of the line editor", [&] { return showsPalette(); });
    expectThePaletteToTakeKeys(1);

    // With the palette kept above all windows, the tool window lies over it while it has the keys, and is kept there
    // no longer once the author has gone back to the line editor.
    palette.tick(CommandPalette::StayOnTop);
    chooseEntry({"検索", "クイックアクセス(Q)"});
    const Remote again = Remote::titled("クイックアクセス");
    expectInFront(again, "palette on top, quick access");
    clickShownRowOnDisplay(scene, 1);
    await("the line editor with the keys", [&] { return GetForegroundWindow() == scene.handle; });
    EXPECT_FALSE(isKeptOnTop(again.handle)) << "the tool window kept on top";
    palette.tick(CommandPalette::StayOnTop, false);
}

TEST_F(PaletteFocus, AToolWindowHasTheKeysAgainAfterADropOnTheLineEditorWithNoPaletteOpen) {
    openLatestProject();
    scene = openScene(kScene);
    clickShownRowOnDisplay(scene, 1);
    pressOnDisplay("q");
    const Remote quickAccess = Remote::titled("クイックアクセス");
    const auto keysWithQuickAccess = [&] { return hasTheKeys(quickAccess); };
    await("the keys with the tool window", keysWithQuickAccess);

    // Another program drops a picture on the line editor, which opens a dialog; the author leaves it with Escape.
    const auto dropped = dropPicture("0313.png", "alpha.png");
    const Remote registration = Remote::titled("画像データの作成");
    await("the dialog of the drop with the keys", [&] { return GetForegroundWindow() == registration.handle; });
    pressOnDisplay("Escape");
    await("the end of the drop", [&] { return dropped->load(); });
    if (!eventually(keysWithQuickAccess))
        ADD_FAILURE() << "After the drop, the editor's keys are with " << Remote{GetForegroundWindow()}.text()
                      << ", and the display's with " << focusedOnDisplay();
    Remote{GetDesktopWindow()}.photograph("quick_access_after_drop");
    // What the author types reaches the tool window: its own Escape closes it.
    pressOnDisplay("Escape");
    await("the end of the tool window", [&] { return !IsWindowVisible(quickAccess.handle); });
}

TEST_F(PaletteFocus, AQuestionOfAProgramThatTheCommandStartsStaysInFront) {
    answerTheLayoutEditorsQuestion(false);
}

TEST_F(PaletteFocus, APaletteKeptOnTopLeavesAProgramThatTheCommandStartsInFront) {
    answerTheLayoutEditorsQuestion(true);
    // Back in the palette, which is kept on top again; the line editor that the author turned to lies on a part of it.
    clickUncovered(palette, {scene.handle});
    await("the palette with the keys", [&] { return GetForegroundWindow() == palette.handle; });
    await("the palette kept on top", [&] { return isKeptOnTop(palette.handle); });
    palette.tick(CommandPalette::StayOnTop, false);
}

TEST_F(PaletteFocus, APaletteKeptOnTopIsKeptSoAgainWhileATestPlayRuns) {
    const Remote question = startTestPlay();
    const DWORD game = processOf(question);
    const ProgramOf ended(question);
    pressOnDisplay("alt+y");
    const Remote played = gameWindow(game, question);
    // The game's window lies on the line editor's lines, which the author moves it off to click one; a click on the
    // side pane could reach its entry of the palette, which brings the palette forward.
    moveToCorner(played.handle);
    clickUncovered(scene.list(), {palette.handle, played.handle});
    await("the line editor with the keys", [&] { return GetForegroundWindow() == scene.handle; });
    await("the palette kept on top", [&] { return isKeptOnTop(palette.handle); });
    palette.tick(CommandPalette::StayOnTop, false);
}

TEST_F(PaletteFocus, APaletteKeptOnTopIsKeptSoAgainOnceTheGameEnds) {
    const Remote question = startTestPlay();
    const DWORD game = processOf(question);
    const ProgramOf ended(question);
    // The author turns to the line editor while the game asks: the palette does not come over the question.
    clickUncovered(scene.list(), {palette.handle, question.handle});
    await("the line editor with the keys", [&] { return GetForegroundWindow() == scene.handle; });
    EXPECT_FALSE(isKeptOnTop(palette.handle)) << "the palette kept on top";
    expectInFront(question, "palette on top, test play question turned back to");
    // The author answers, and closes the game's window; the editor has the keys again with no key of the author's.
    clickOnDisplay(question.item(IDYES));
    const Remote played = gameWindow(game, question);
    PostMessageA(played.handle, WM_CLOSE, 0, 0);
    await("the end of the game's window", [&] { return !IsWindow(played.handle); });
    await("the palette kept on top", [&] { return isKeptOnTop(palette.handle); });
    palette.tick(CommandPalette::StayOnTop, false);
}

TEST_F(PaletteFocus, AQuestionOfATestPlayStaysOverAPaletteKeptOnTopThatIsClicked) {
    const Remote question = startTestPlay();
    const ProgramOf ended(question);
    // The question lies on a part of the palette. The author clicks the palette beside it, and then its title bar.
    constexpr int kOverlap = 100;
    RECT own{};
    GetWindowRect(palette.handle, &own);
    SetWindowPos(question.handle, nullptr, own.left + kOverlap, own.top + kOverlap, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    expectInFront(question, "palette on top, test play question");
    clickUncovered(palette, {question.handle});
    await("the palette with the keys", [&] { return GetForegroundWindow() == palette.handle; });
    Sleep(kSettling);
    EXPECT_FALSE(liesOverOnDisplay(palette, question)) << "the palette clicked over the question";
    expectInFront(question, "palette on top clicked, test play question");
    clickTitleBar(palette, {question.handle});
    Sleep(kSettling);
    EXPECT_FALSE(liesOverOnDisplay(palette, question)) << "the palette's frame clicked over the question";
    expectInFront(question, "palette on top, frame clicked, test play question");
    palette.tick(CommandPalette::StayOnTop, false);
}

TEST_F(PaletteFocus, ADoubleClickOnThePaletteInTheSidePaneLeavesItTheKeys) {
    openLatestProject();
    scene = openScene(kScene);
    const Remote tree = scene.child(WC_TREEVIEWA);
    constexpr POINT kPaletteEntry{40, 6};

    // The first click brings the palette forward; the second, on the same entry, must not take the keys back to the
    // line editor. Once for a palette that opens, once for one already open. The author types once the double click
    // is over: a key sent at once would overtake its second press, which the window manager hands on only after it
    // has dealt with it.
    constexpr DWORD kAuthorPause = 500;
    for (const bool opens : {true, false}) {
        SCOPED_TRACE(opens ? "opening" : "open");
        clickOnDisplay(tree, kPaletteEntry, 2);
        palette = Remote::titled("コマンドパレット");
        Sleep(kAuthorPause);
        expectThePaletteToTakeKeys(0);
        pressOnDisplay("Escape");
        await("the line editor with the keys", [&] { return GetForegroundWindow() == scene.handle; });
    }
}

TEST_F(PaletteFocus, AToolWindowThatClosesLaterLeavesTheKeysWhereTheAuthorWent) {
    openLatestProject();
    scene = openScene(kScene);
    scene.command(static_cast<int>(ViewCommand::ShowPalette));
    palette = Remote::titled("コマンドパレット");
    const Remote help = Remote::titled("HELP");

    // The help pane takes the keys from the palette, and the author goes on to a row of the line editor.
    clickOnDisplay(list(0), kFirstEntry);
    await("the palette with the keys", [&] { return GetForegroundWindow() == palette.handle; });
    clickOnDisplay(help.item(HelpPane::Text), kFirstEntry);
    await("the help pane with the keys", [&] { return GetForegroundWindow() == help.handle; });
    const int row = clickShownRowOnDisplay(scene, 1);
    await("the line editor with the keys", [&] { return GetForegroundWindow() == scene.handle; });

    // Later the pane closes; the keys stay in the line editor, whose selection a key moves.
    help.closeWith(IDCANCEL);
    pressOnDisplay("Down");
    await("the line editor to keep the author's keys", [&] { return scene.selectedRow() == row + 1; });
    EXPECT_EQ(selectedRow(0), 0) << "the palette's choice";
    EXPECT_FALSE(showsPalette()) << "the palette over the line editor";
}

TEST_F(PaletteFocus, AClickOnTheFrameOfAHeldWindowLeavesItsDialogInFront) {
    openPaletteFromRow();

    // Kept on top or not, the palette is held.
    const auto clickEachFrame = [&](const Remote& dialog, const char* shot) {
        clickEachTitleBar(dialog, {palette, Remote{scene.handle}, editor}, shot);
    };
    constexpr int kPickFadeColour = 1625;
    const struct {
        std::vector<std::string> labels;
        CommandType type;
        int pickColour;  // the button of the colour box that the dialog opens, or 0
    } entries[] = {
        {{"定義系コマンド", ">>標準システム画面", "セーブ画面"}, CMD_DEFSAVE, 0},
        {{"イベント演出", ">>描画", "シーン終了F/O"}, CMD_FADEOUTEVENT, kPickFadeColour},
    };
    for (const bool onTop : {true, false}) {
        SCOPED_TRACE(onTop ? "kept on top" : "not kept on top");
        palette.tick(CommandPalette::StayOnTop, onTop);
        for (const auto& entry : entries) {
            SCOPED_TRACE(entry.labels.back());
            scene.selectRow(1);
            clickOnDisplay(list(0), kFirstEntry);
            awaitTheWindowManagersKeys(palette);
            runEntry(entry.labels);
            const Remote dialog = scene.dialogOf(entry.type);
            expectInFront(dialog, "palette frame clicked, dialog");
            clickEachFrame(dialog, "palette frame clicked, dialog");
            if (entry.pickColour) {
                dialog.command(entry.pickColour);
                const Remote colours = Remote::titled("色の設定");
                clickEachFrame(colours, "palette frame clicked, colour box");
                colours.closeWith(IDCANCEL);
            }
            dialog.closeWith(IDCANCEL);
            await("the palette in front of the line editor", [&] { return showsPalette(); });
        }
    }

    // A question of the line editor, which holds every window.
    palette.tick(CommandPalette::StayOnTop, true);
    scene.selectRow(1);
    scene.list().press(VK_DELETE);
    scene.command(static_cast<int>(ViewCommand::Close));
    const Remote question = Remote::withItem(IDYES);
    clickEachFrame(question, "palette frame clicked, save question");
    question.closeWith(IDCANCEL);
    await("the palette kept on top again", [&] { return isKeptOnTop(palette.handle); });
    palette.tick(CommandPalette::StayOnTop, false);
}

// The author runs an entry, turns from its dialog to another window, and then to the palette or the line editor that
// the dialog holds, by its title bar or from outside: the dialog comes in front with the keys, over the window turned
// to, and no key reaches that window's rows.
TEST_F(PaletteFocus, AWindowThatAPalettesDialogHoldsTurnedToFromAnotherProgramBringsTheDialogInFront) {
    const TurnBack ways[] = {
        {"the line editor from outside", Back::LineEditor, true},
        {"the line editor's title bar", Back::LineEditor, false},
        {"the palette's title bar", Back::Palette, false},
    };
    turnAwayAndBackDuringAPalettesDialog(Away::AnotherProgram, ways);
}

// Not run: a press on the title bar of a window that a dialog holds disabled, or a turn to it from outside, while
// another window of the editor has the keys, reaches the editor as no message that tells of it. The window manager
// raises the held window over the dialog and leaves the keys where they were.
TEST_F(PaletteFocus, DISABLED_AWindowThatAPalettesDialogHoldsTurnedToFromAnotherOfItsWindowsBringsTheDialogInFront) {
    const TurnBack ways[] = {
        {"the palette's title bar", Back::Palette, false},
        {"the line editor's title bar", Back::LineEditor, false},
        {"the line editor from outside", Back::LineEditor, true},
    };
    for (const Away away : {Away::MainWindow, Away::AnotherLineEditor})
        turnAwayAndBackDuringAPalettesDialog(away, ways);
}

TEST_F(PaletteFocus, APaletteKeptOnTopCoversNoDialogOfTheMainWindow) {
    const Remote settings = openProjectSettings();
    clickEachTitleBar(settings, {palette}, "palette on top clicked, project settings");
    settings.closeWith(IDCANCEL);
    await("the palette kept on top again", [&] { return isKeptOnTop(palette.handle); });
    palette.tick(CommandPalette::StayOnTop, false);
}

TEST_F(PaletteFocus, ADialogThatOpenedAnotherLiesOverAPaletteKeptOnTop) {
    const Remote settings = openProjectSettings();
    const Remote setting = editSetting(settings, "PLNバックアップ履歴の個数");
    clickUncovered(palette, {settings.handle, setting.handle});
    Sleep(kSettling);
    EXPECT_FALSE(liesOverOnDisplay(palette, settings)) << "the palette clicked over the settings";
    EXPECT_FALSE(liesOverOnDisplay(palette, setting)) << "the palette clicked over the setting";
    expectInFront(setting, "palette on top clicked, project setting");

    // The author turns to the line editor for a moment, and then ends the setting: the keys go back to the settings,
    // which nothing covers.
    RECT below{};
    GetWindowRect(settings.handle, &below);
    SetWindowPos(scene.handle, nullptr, below.left, below.bottom, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    Sleep(kSettling);
    clickTitleBar(scene, {palette.handle, settings.handle, setting.handle});
    // The moment on the line editor, which the case needs: the window manager has dealt with the click before the
    // setting ends.
    constexpr DWORD kAuthorPause = kSettling;
    Sleep(kAuthorPause);
    clickOnDisplay(setting.item(IDOK));
    await("the end of the setting", [&] { return !IsWindow(setting.handle); });
    awaitTheWindowManagersKeys(settings);
    EXPECT_EQ(GetForegroundWindow(), settings.handle) << "the settings with the keys";
    Sleep(kSettling);
    EXPECT_FALSE(liesOverOnDisplay(palette, settings)) << "the palette over the settings";
    expectInFront(settings, "palette on top, project settings after a setting");
    pressOnDisplay("Escape");
    await("the end of the settings", [&] { return !IsWindow(settings.handle); });
    palette.tick(CommandPalette::StayOnTop, false);
}

TEST_F(PaletteFocus, APaletteBroughtForwardWhileADialogsChooserIsOpenCoversNeither) {
    // The first scene defines its save screen on its fifth row.
    openLatestProject();
    scene = openScene({1, 0, "start"});
    constexpr int kSaveScreenRow = 4;
    takePaletteFromRow(kSaveScreenRow);
    awaitTheWindowManagersKeys(palette);
    // The author turns to the line editor once the palette no longer takes the keys back from it.
    constexpr DWORD kAuthorPause = kWindowManagerAnswersWithin;
    Sleep(kAuthorPause);
    RECT rows{};
    GetWindowRect(scene.list().handle, &rows);
    constexpr int kInto = 60;

    // The author opens a row's dialog and its chooser of the background picture, brings the palette forward from
    // outside, as a task bar does, and leaves the chooser and the dialog with Escape. The palette covers neither while
    // they are open, and the line editor, which has the keys after them, lies in front of a palette not kept on top.
    constexpr int kPickBackground = 1624;
    for (const bool onTop : {false, true}) {
        SCOPED_TRACE(onTop ? "kept on top" : "not kept on top");
        palette.tick(CommandPalette::StayOnTop, onTop);
        // The palette lies on the lower rows of the line editor.
        SetWindowPos(palette.handle, nullptr, rows.left + kInto, (rows.top + rows.bottom) / 2, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        // A click on the row selected would open its dialog.
        scene.selectRow(kSaveScreenRow - 1);
        clickShownRowOnDisplay(scene, kSaveScreenRow);
        pressOnDisplay("Return");
        const Remote dialog = scene.dialogOf(CMD_DEFSAVE);
        awaitTheWindowManagersKeys(dialog);
        // And on the dialog's left column.
        RECT own{};
        GetWindowRect(dialog.handle, &own);
        SetWindowPos(palette.handle, nullptr, own.left + kInto, own.top + kInto, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        clickOnDisplay(dialog.item(kPickBackground));
        const Remote chooser = Remote::titled("画像ファイルの選択");
        awaitTheWindowManagersKeys(chooser);
        bringForwardFromOutside(palette);
        expectInFront(chooser, onTop ? "palette on top brought forward, chooser" : "palette brought forward, chooser");
        EXPECT_FALSE(liesOverOnDisplay(palette, dialog)) << "the palette over the dialog";
        EXPECT_FALSE(liesOverOnDisplay(palette, chooser)) << "the palette over the chooser";
        awaitTheWindowManagersKeys(chooser);
        pressOnDisplay("Escape");
        await("the end of the chooser", [&] { return !IsWindow(chooser.handle); });
        awaitTheWindowManagersKeys(dialog);
        EXPECT_FALSE(liesOverOnDisplay(palette, dialog)) << "the palette over the dialog after its chooser";
        pressOnDisplay("Escape");
        await("the end of the dialog", [&] { return !IsWindow(dialog.handle); });
        awaitTheWindowManagersKeys(scene);
        Sleep(kSettling);
        Remote{GetDesktopWindow()}.photograph(onTop ? "palette on top, dialog's chooser left"
                                                    : "palette, dialog's chooser left");
        EXPECT_EQ(GetForegroundWindow(), scene.handle) << "the line editor with the keys";
        if (!onTop) {
            EXPECT_FALSE(liesOverOnDisplay(palette, scene)) << "the palette over the line editor that has the keys";
        }
    }
    palette.tick(CommandPalette::StayOnTop, false);
}

}  // namespace
