#include <commctrl.h>

#include <algorithm>
#include <optional>

#include "editor/chart/quick_access.h"
#include "editor/lineedit/command_palette.h"
#include "editor/lineedit/view_command.h"
#include "editor/model/scene/line_colours.h"
#include "editor/widgets/help_pane.h"
#include "lib/core/ui/window_stacking_and_keys.h"
#include "lib/protocol/debug_viewer.h"
#include "tests/journeys/journey.h"

namespace {

/// The windows that the author keeps on top of all with their own box: the help pane and the quick access.
class KeptOnTop : public Journey {
protected:
    static constexpr Scene kStart{1, 0, "start"};
    static constexpr Scene kCrossroads{1, 1, "crossroads"};
    enum Command { kClearHistory = 40039, kDebugViewer = 40114, kEditScenarioText = 40192 };
    enum Row { kMessageArea = 3, kMusic = 9, kShowCg = 10 };
    static constexpr int kPickRubyColour = 1649;
    static constexpr int kColumnInset = 24;
    static constexpr SIZE kPaletteSize{320, 360};

    KeptOnTop() { makeSample(); }

    /// Opens the row's line in its dialog, as a double click does.
    Remote rowDialog(int row, CommandType type) const {
        scene.selectRow(row);
        scene.command(static_cast<int>(ViewCommand::EditLine));
        return scene.dialogOf(type);
    }

    /// The dialogs that the author leaves and comes back to in the ways below: a row's, which holds the line editor,
    /// and one of the main window's menu, which holds the main window.
    Remote musicRowsDialog() const { return rowDialog(kMusic, CMD_PLAYMUSIC); }
    Remote releaseNameSettings() const {
        editor.command(kReleaseNameSettings);
        return Remote::titled("リリース名の設定");
    }

    /// Clicks the window, as the author turns to it before giving a command there: a row of the line editor, or the
    /// main window where nothing lies on it.
    void turnToByAClick(const Remote& window) const {
        if (window.handle == scene.handle)
            return static_cast<void>(clickShownRowOnDisplay(scene, 1));
        clickUncovered(window, {pane.handle, quick.handle, palette ? palette->handle : nullptr});
        await("the keys with " + window.text(), [&] { return hasTheKeys(window); });
    }

    /// Clicks below the line editor's last row, left of where the dialogs come.
    void clickInTheRowsAwayFromTheDialog() const {
        RECT rows{};
        GetClientRect(scene.list().handle, &rows);
        clickOnDisplay(scene.list(), {rows.right / 8, rows.bottom - 16});
    }

    /// The dialog or box has the keys, and the windows kept on top lie under it, kept on top no longer: kept there,
    /// they would lie in a layer of the window manager's over it, which puts them there again whenever it restacks.
    void expectUncovered(const Remote& dialog, const std::string& way) const {
        await(dialog.text() + " with the keys, " + way, [&] { return hasTheKeys(dialog); });
        letSettle([&] {
            return dialog.isUncovered() &&
                   std::ranges::none_of(std::initializer_list<Remote>{pane, quick}, [&](const Remote& window) {
                       return isKeptOnTop(window.handle) || liesOverOnDisplay(window, dialog);
                   });
        });
        Remote{GetDesktopWindow()}.photograph(("kept_on_top_" + way).c_str());
        EXPECT_TRUE(dialog.isUncovered()) << dialog.text() << " covered, " << way;
        for (const Remote& window : {pane, quick}) {
            EXPECT_FALSE(isKeptOnTop(window.handle))
                << window.text() << " kept on top over " << dialog.text() << ", " << way;
            EXPECT_FALSE(liesOverOnDisplay(window, dialog))
                << window.text() << " over " << dialog.text() << ", " << way;
        }
    }

    /// Opens the project with the help pane, the quick access and a line editor. The main window and the line editor
    /// lie one above the other, so that the author can turn to each where its dialogs do not come; the line editor's
    /// first rows lie left of the palette.
    void openTheWindows() {
        openLatestProject();
        pane = Remote::titled("HELP");
        editor.command(static_cast<int>(ViewCommand::ShowQuickAccess));
        quick = Remote::titled("クイックアクセス");
        scene = openScene(kStart);
        constexpr int kEditorHeight = 400;
        SetWindowPos(editor.handle, nullptr, 0, 0, GetSystemMetrics(SM_CXSCREEN), kEditorHeight,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        SetWindowPos(scene.handle, nullptr, 0, kEditorHeight, GetSystemMetrics(SM_CXSCREEN),
                     GetSystemMetrics(SM_CYSCREEN) - kEditorHeight, SWP_NOZORDER | SWP_NOACTIVATE);
    }

    /// What the author does with the help pane's box while the dialogs are open.
    enum class PaneMeanwhile { LeftAlone, Unticked, Ticked };
    /// Whether the command palette is open behind the dialogs, and kept on top.
    enum class Palette { Closed, Open, KeptOnTop };
    /// Whether the author turns to another program while the dialogs are open, and back to the last of them.
    enum class Elsewhere { Stays, TurnsToAnotherProgram };
    /// Whether the author keeps the help pane and the quick access on top, or no window at all.
    enum class Boxes { Ticked, Unticked };

    /// Ticks the boxes that keep the help pane and the quick access on top of all, or unticks them, and opens the
    /// command palette, kept on top if asked.
    void keepWindowsOnTop(bool paneTicked, bool quickTicked, Palette withPalette) {
        pane.tick(HelpPane::KeepOnTop, paneTicked);
        quick.tick(QuickAccessWindow::StayOnTop, quickTicked);
        await("the boxes' windows kept on top",
              [&] { return isKeptOnTop(pane.handle) == paneTicked && isKeptOnTop(quick.handle) == quickTicked; });
        if (withPalette == Palette::Closed)
            return;
        scene.command(static_cast<int>(ViewCommand::ShowPalette));
        palette = Remote::titled("コマンドパレット");
        palette->tick(CommandPalette::StayOnTop, withPalette == Palette::KeptOnTop);
        // The palette takes the keys back from a line editor turned to as soon as it has come.
        await("the palette with the keys", [&] { return focusedOnDisplay() == palette->text(); });
        letSettle([&] { return focusedOnDisplay() == palette->text(); });
    }

    /// The author keeps the help pane and the quick access on top, opens the dialogs of a way, over the middle of
    /// `about`, and closes them in turn. Each window is on top afterwards exactly when its box is ticked.
    void tryWay(const std::string& way, const Remote& about, const std::function<std::vector<Remote>()>& open,
                PaneMeanwhile paneMeanwhile = PaneMeanwhile::LeftAlone, Palette withPalette = Palette::Closed,
                Elsewhere elsewhere = Elsewhere::Stays, Boxes boxes = Boxes::Ticked) {
        openTheWindows();
        const bool paneClicked = paneMeanwhile != PaneMeanwhile::LeftAlone;

        // A box that the author ticks meanwhile is unticked before.
        bool paneTicked = boxes == Boxes::Ticked && paneMeanwhile != PaneMeanwhile::Ticked;
        const bool quickTicked = boxes == Boxes::Ticked;
        keepWindowsOnTop(paneTicked, quickTicked, withPalette);
        // Where the dialog comes, which it would hide once the author has turned away.
        if (withPalette != Palette::Closed && elsewhere == Elsewhere::TurnsToAnotherProgram)
            placeOverMiddleOf(*palette, about, kPaletteSize);
        // A pane whose box the author clicks while the dialog is open lies beside it, over the main window. Kept on
        // top no longer, the two lie where they are.
        if (boxes == Boxes::Ticked) {
            placeOverMiddleOf(pane, paneClicked ? editor : about, {640, 400});
            placeOverMiddleOf(quick, about, {480, 300});
        }
        turnToByAClick(about);
        std::vector<Remote> dialogs = open();
        expectUncovered(dialogs.back(), way);
        if (elsewhere == Elsewhere::TurnsToAnotherProgram)
            turnToAnotherProgramAndBack(dialogs.back(), way);
        if (paneClicked) {
            // The click gives the pane the keys, as it does the author.
            const Remote box = pane.item(HelpPane::KeepOnTop);
            clickOnDisplay(box);
            paneTicked = paneMeanwhile == PaneMeanwhile::Ticked;
            await("the pane's box clicked", [&] { return (box.send(BM_GETCHECK) == BST_CHECKED) == paneTicked; });
            // Ticked or not, it stays among the others while the dialog is open.
            letSettle([&] { return !isKeptOnTop(pane.handle); });
            EXPECT_FALSE(isKeptOnTop(pane.handle))
                << "the help pane kept on top while " << dialogs.back().text() << " is open, " << way;
        }
        // Each closes in turn, and the one under it comes back uncovered.
        while (!dialogs.empty()) {
            dialogs.back().closeWith(IDCANCEL);
            dialogs.pop_back();
            if (!dialogs.empty())
                expectUncovered(dialogs.back(), way + ", after the one that it opened");
        }
        // The author's box decides, whichever way it was left meanwhile.
        letSettle([&] { return isKeptOnTop(pane.handle) == paneTicked && isKeptOnTop(quick.handle) == quickTicked; });
        EXPECT_EQ(isKeptOnTop(pane.handle), paneTicked) << "the help pane, a while after " << way;
        EXPECT_EQ(isKeptOnTop(quick.handle), quickTicked) << "the quick access, a while after " << way;
    }

    /// While another program has the keys, its window lies over the dialog, and no window of the editor does; when
    /// the author comes back to the dialog from outside, it has the keys, over them.
    void turnToAnotherProgramAndBack(const Remote& dialog, const std::string& way) const {
        const AnotherProgram another;
        // Over the middle of the dialog, which lies over it until the author turns to it.
        constexpr SIZE size = kAnotherProgramOverADialog;
        RECT under{};
        GetWindowRect(dialog.handle, &under);
        SetWindowPos(another.window.handle, nullptr, (under.left + under.right - size.cx) / 2,
                     (under.top + under.bottom - size.cy) / 2, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
        turnToAnotherProgram(another.window, way);
        std::vector<Remote> keptOnTop{pane, quick};
        if (palette)
            keptOnTop.push_back(*palette);
        const auto covers = [&](const Remote& window) { return liesOverOnDisplay(window, dialog); };
        letSettle([&] { return std::ranges::none_of(keptOnTop, covers) && covers(another.window); });
        Remote{GetDesktopWindow()}.photograph(("kept_on_top_elsewhere_" + way).c_str());
        EXPECT_TRUE(covers(another.window)) << "the other program, which has the keys, over " << dialog.text() << ", "
                                            << way << "; " << stackingOnDisplay();
        for (const Remote& window : keptOnTop)
            EXPECT_FALSE(covers(window)) << window.text() << " over " << dialog.text() << " while the other program "
                                         << "has the keys, " << way << "; " << stackingOnDisplay();
        // A look at the dialog finds the other program's window on it, and leaves it there.
        EXPECT_FALSE(dialog.isUncovered()) << dialog.text() << " uncovered under the other program, " << way;
        Sleep(kSettling);
        EXPECT_TRUE(covers(another.window)) << "the other program not over " << dialog.text() << " after a look at it, "
                                            << way << "; " << stackingOnDisplay();
        bringForwardFromOutside(dialog);
        expectUncovered(dialog, way + ", back from the other program");
    }

    /// The windows whose boxes are ticked are kept on top, the palette over the window that it was placed on, on the
    /// display too. `after` names what the author did before.
    void expectKeptOnTopOver(const Remote& under, const std::string& after) const {
        const std::initializer_list<Remote> keptOnTop{pane, quick, *palette};
        const auto onTop = [](const Remote& window) {
            return isKeptOnTop(window.handle) && keptAboveOnDisplay(window);
        };
        letSettle([&] { return std::ranges::all_of(keptOnTop, onTop) && liesOverOnDisplay(*palette, under); });
        for (const Remote& window : keptOnTop)
            EXPECT_TRUE(onTop(window)) << window.text() << " not kept on top, " << after;
        EXPECT_TRUE(liesOverOnDisplay(*palette, under)) << "the palette under " << under.text() << ", " << after;
    }

    /// How the author turns to a window: by a click inside it, by its title bar, or from outside, as a task bar or
    /// another program asks the window manager.
    enum class By { AClick, ItsTitleBar, Outside };
    /// How the author ends the dialog: with its own button or its close box, at once or after turning back to the
    /// window that it holds, which brings it forward.
    enum class End { ItsButton, ItsCloseBox };

    /// Opens another line editor, on the right of the line editor, where the dialogs do not come. The line editor
    /// leaves the right of the screen's lower part to the help pane and the quick access, side by side, where the
    /// dialogs do not come either.
    Remote openAnotherLineEditorBesideTheDialogs() const {
        const int width = GetSystemMetrics(SM_CXSCREEN);
        const int height = GetSystemMetrics(SM_CYSCREEN);
        constexpr SIZE kBeside{360, 300};
        RECT sceneRect{};
        GetWindowRect(scene.handle, &sceneRect);
        SetWindowPos(scene.handle, nullptr, 0, 0, width / 2, sceneRect.bottom - sceneRect.top,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        SetWindowPos(pane.handle, nullptr, width - 2 * kBeside.cx, height - kBeside.cy, kBeside.cx, kBeside.cy,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        SetWindowPos(quick.handle, nullptr, width - kBeside.cx, height - kBeside.cy, kBeside.cx, kBeside.cy,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        const Remote other = openScene(kCrossroads);
        SetWindowPos(other.handle, nullptr, width / 2, sceneRect.top, width / 2, height - kBeside.cy - sceneRect.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        return other;
    }

    /// Turns to one of the editor's windows in that way, while the dialog is open, where neither the dialog nor a
    /// window that the author does not turn to lies: the main window, the line editor, the other line editor, the
    /// help pane or the quick access.
    void turnBy(By by, const Remote& window, const Remote& dialog, const Remote& other) const {
        const auto unless = [&](const Remote& another) {
            return another.handle == window.handle ? nullptr : another.handle;
        };
        const std::initializer_list<HWND> others = {dialog.handle, unless(editor), unless(scene),
                                                    unless(other), unless(pane),   unless(quick)};
        if (by == By::Outside)
            bringForwardFromOutside(window);
        else if (by == By::ItsTitleBar)
            clickTitleBar(window, others);
        else if (window.handle == scene.handle)
            clickInTheRowsAwayFromTheDialog();
        else
            clickUncovered(window, others);
    }

    /// Opens the window's first menu with a press on its menu bar, with the display's own mouse.
    static void pressItsMenuBar(const Remote& window) {
        constexpr int kIntoTheFirstMenu = 16;
        RECT client{};
        GetClientRect(window.handle, &client);
        MapWindowPoints(window.handle, nullptr, reinterpret_cast<POINT*>(&client), 2);
        runOnDisplay("mousemove " + std::to_string(client.left + kIntoTheFirstMenu) + " " +
                     std::to_string(client.top - GetSystemMetrics(SM_CYMENU) / 2) + " click 1");
        await("the menu of " + window.text(), isMenuOpen);
    }

    /// The author ends the dialog with the mouse, which gives it the window manager's keys first, and it goes.
    static void endWithTheMouse(const Remote& dialog, End end, int button) {
        if (end == End::ItsCloseBox)
            clickCloseBoxOnDisplay(dialog);
        else
            clickOnDisplay(dialog.item(button));
        await("the end of " + dialog.text(), [&] { return !IsWindow(dialog.handle); });
    }

    /// A dialog that the author opens in one window, turns from to another while it is open, and ends.
    struct DialogLeftForAnotherWindow {
        const char* way;
        const Remote& about;           // the window that the author opens the dialog in
        std::function<Remote()> open;  // the dialog
        int button;                    // which the author ends it with
        const Remote& turnedTo;        // the window, kept on top or left free by the dialog, that the author turns to
        By turnedBy = By::AClick;
        std::optional<By> back = std::nullopt;  // how the author turns back to the window that the dialog holds
        End end = End::ItsButton;
    };

    /// Opens the dialog, turns from it and ends it in that way, and expects the window that opened it to have the
    /// keys again. `other` is the other line editor.
    void expectTheKeysBackAfterADialogLeft(const DialogLeftForAnotherWindow& way, const Remote& other) const {
        turnToByAClick(way.about);
        const Remote dialog = way.open();
        await(dialog.text() + " with the keys", [&] { return hasTheKeys(dialog); });
        turnBy(way.turnedBy, way.turnedTo, dialog, other);
        await("the keys with " + way.turnedTo.text(), [&] { return hasTheKeys(way.turnedTo); });
        if (way.back) {
            turnBy(*way.back, way.about, dialog, other);
            // A click inside brings the dialog forward with the keys of the editor and of the window manager alike,
            // which kept its own on the window clicked before. By its title bar or from outside, the window manager
            // raises the held window with its dialog and asks it to take the keys, which it refuses, and the system
            // leaves them with the window that had them, telling the program nothing.
            if (*way.back == By::AClick)
                await(dialog.text() + " in front again with the keys", [&] { return hasTheKeys(dialog); });
        }
        endWithTheMouse(dialog, way.end, way.button);
        letSettle([&] { return hasTheKeys(way.about); });
        Remote{GetDesktopWindow()}.photograph("kept_on_top_keys_after_dialog");
        EXPECT_TRUE(hasTheKeys(way.about)) << "the keys with " << Remote{GetForegroundWindow()}.text()
                                           << ", the display's with " << focusedOnDisplay() << ", after " << way.way;
        if (way.about.handle == scene.handle && hasTheKeys(scene))
            expectAKeyToMoveTheRows(scene, way.way);
    }

    /// Gives the command that starts a program, and waits for its window. A window of the same class may be open
    /// already, such as a text editor that another program left.
    static Remote newWindowOf(const char* windowClass, const std::function<void()>& give) {
        std::vector<HWND> before;
        for (HWND window = GetTopWindow(nullptr); window; window = GetWindow(window, GW_HWNDNEXT))
            before.push_back(window);
        give();
        return Remote::matching(std::string("a new window of ") + windowClass, [&](const Remote& window) {
            char name[64] = {};
            GetClassNameA(window.handle, name, sizeof name);
            return windowClass == std::string_view(name) && std::ranges::find(before, window.handle) == before.end();
        });
    }

    /// The program that the editor started has the keys. The windows kept on top by their own boxes may lie on it; no
    /// other window of the editor does. When `shot` names a photograph, the desktop is photographed once it settles.
    void expectTheStartedProgramInFront(const Remote& started, const std::string& when,
                                        const char* shot = nullptr) const {
        const std::vector<Remote> others{editor, scene, *palette};
        const auto covers = [&](const Remote& window) { return liesOverOnDisplay(window, started); };
        letSettle([&] { return hasTheKeys(started) && std::ranges::none_of(others, covers); });
        if (shot)
            Remote{GetDesktopWindow()}.photograph(shot);
        EXPECT_TRUE(hasTheKeys(started)) << started.text() << " " << when << ", without the keys, which are with "
                                         << focusedOnDisplay() << "; " << stackingOnDisplay();
        for (const Remote& window : others)
            EXPECT_FALSE(covers(window)) << window.text() << " over " << started.text() << " " << when << "; "
                                         << stackingOnDisplay();
    }

    /// How the author ends a program that the editor started, once it has the keys.
    enum class Closed { FromTaskBar, ByItsCloseBox };
    /// The author comes back to the window that started the program from outside, turns to the program again and
    /// ends it. However the author leaves the program, the windows are kept on top again as soon as it has the keys no
    /// longer, with no key or click in the editor.
    void leaveTheStartedProgramAndEndIt(const Remote& from, const Remote& started, Closed closed) const {
        bringForwardFromOutside(from);
        await("the keys with " + from.text() + " from outside", [&] { return hasTheKeys(from); });
        expectKeptOnTopOver(from, "back from outside with the program open");
        bringForwardFromOutside(started);
        await("the keys with " + started.text() + " again", [&] { return hasTheKeys(started); });
        if (closed == Closed::ByItsCloseBox)
            clickCloseBoxOnDisplay(started);
        else
            closeFromTaskBar(started);
        await("the end of " + started.text(), [&] { return !IsWindow(started.handle); });
        expectKeptOnTopOver(from, "once the program has ended");
    }

    std::vector<Remote> musicDialog() const { return {rowDialog(kMusic, CMD_PLAYMUSIC)}; }
    /// A row's dialog and the box that it opens.
    std::vector<Remote> colourBoxOfARowsDialog() const {
        const Remote dialog = rowDialog(kMessageArea, CMD_DEFMESSAGEAREA);
        dialog.command(kPickRubyColour);
        return {dialog, Remote::titled("色の設定")};
    }

    /// Shows the CG of a row in the line's preview, as a double click on its command does, and moves the preview over
    /// the middle of the line editor, where its dialogs come.
    Remote previewTheCg() const {
        clickShownRowOnDisplay(scene, kShowCg);
        const Remote list = scene.list();
        RECT client{};
        GetClientRect(list.handle, &client);
        // A little into the command of the line, which the columns before it lie left of.
        LRESULT command = kColumnInset;
        for (int column = 0; column < kTypeColumn; ++column)
            command += list.send(LVM_GETCOLUMNWIDTH, column);
        runOnDisplay("mousemove_relative -- " + std::to_string(command - client.right / 4) +
                     " 0 click --repeat 2 --delay 80 1");
        // The preview has no title; the line's dialog, which opens where the click misses, has one.
        const Remote preview = Remote::matching("the preview", [&](const Remote& window) {
            return GetWindow(window.handle, GW_OWNER) == scene.handle && window.text().empty();
        });
        RECT rect{};
        GetWindowRect(scene.handle, &rect);
        SetWindowPos(preview.handle, nullptr, (rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        return preview;
    }

    SceneWindow scene;
    Remote pane;
    Remote quick;
    std::optional<Remote> palette;
};

TEST_F(KeptOnTop, WindowsKeptOnTopLieUnderARowsDialog) {
    tryWay("a row's dialog", scene, [&] { return musicDialog(); });
}

TEST_F(KeptOnTop, ALinesPreviewLiesUnderARowsDialogOpenedAfterIt) {
    tryWay("a row's dialog after a line's preview", scene, [&] {
        const Remote preview = previewTheCg();
        // The preview takes no keys.
        letSettle([&] { return hasTheKeys(scene); });
        EXPECT_TRUE(hasTheKeys(scene)) << "the keys with " << Remote{GetForegroundWindow()}.text()
                                       << ", and the display's with " << focusedOnDisplay();
        const std::vector<Remote> dialogs = musicDialog();
        // A window that the window manager does not stack lies over every one that it does, whichever is raised: a
        // look at the desktop with the dialog raised would show the preview over it still.
        letSettle([&] { return liesOverOnDisplay(dialogs.back(), preview); });
        EXPECT_TRUE(liesOverOnDisplay(dialogs.back(), preview)) << "the preview over the row's dialog";
        return dialogs;
    });
}

TEST_F(KeptOnTop, AClickOnALinesPreviewReachesNoWindowUnderItAndLeavesTheKeysWithItsLineEditor) {
    openTheWindows();
    // A right click closes the preview; a right click on the line editor itself would open the palette, or bring it
    // forward with the keys. A left click without a drag leaves the preview where it is, and does not move it with
    // the mouse after.
    for (const Palette withPalette : {Palette::Closed, Palette::Open}) {
        for (const bool right : {true, false}) {
            const std::string way = std::string(right ? "a right click" : "a left click") +
                                    (withPalette == Palette::Open ? ", with the palette open" : ", with no palette");
            SCOPED_TRACE(way);
            if (withPalette == Palette::Open && !palette) {
                scene.command(static_cast<int>(ViewCommand::ShowPalette));
                palette = Remote::titled("コマンドパレット");
                moveToCorner(palette->handle);
            }
            turnToByAClick(scene);
            const Remote preview = previewTheCg();
            letSettle([&] { return hasTheKeys(scene); });
            RECT rect{};
            GetWindowRect(preview.handle, &rect);
            runOnDisplay("mousemove " + std::to_string((rect.left + rect.right) / 2) + " " +
                         std::to_string((rect.top + rect.bottom) / 2) + (right ? " click 3" : " click 1"));
            if (right) {
                await("the preview closed", [&] { return !IsWindow(preview.handle); });
            } else {
                runOnDisplay("mousemove_relative 40 40");
                letSettle([&] { return hasTheKeys(scene); });
                RECT after{};
                GetWindowRect(preview.handle, &after);
                EXPECT_EQ(after.left, rect.left) << "the preview moved with the mouse after the click";
                EXPECT_EQ(after.top, rect.top) << "the preview moved with the mouse after the click";
            }
            const auto paletteCame = [&] {
                return withPalette == Palette::Closed ? FindWindowA(nullptr, "コマンドパレット") != nullptr
                                                      : hasTheKeys(*palette);
            };
            letSettle([&] { return !paletteCame() && hasTheKeys(scene); });
            EXPECT_FALSE(paletteCame()) << "the palette came, " << way;
            EXPECT_TRUE(hasTheKeys(scene)) << "the keys with " << Remote{GetForegroundWindow()}.text()
                                           << ", and the display's with " << focusedOnDisplay() << ", " << way;
        }
    }
}

// The author comes back from another program with a click on a line's preview, which takes no keys: its line editor
// comes in front with them, and the preview over it, with the palette open or not.
TEST_F(KeptOnTop, APreviewClickedToComeBackFromAnotherProgramBringsItsLineEditorInFrontWithTheKeys) {
    openTheWindows();
    const AnotherProgram another;
    // Over the main window while the author works in the line editor, and then over the left half of the line editor,
    // where the preview does not lie.
    RECT rows{};
    GetWindowRect(scene.handle, &rows);
    const int half = (rows.right - rows.left) / 2;
    const auto placeTheOtherProgram = [&](int top) {
        SetWindowPos(another.window.handle, nullptr, rows.left, top, half, rows.bottom - rows.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    };
    for (const Palette withPalette : {Palette::Closed, Palette::Open}) {
        const std::string way = withPalette == Palette::Open ? "with the palette open" : "with no palette";
        SCOPED_TRACE(way);
        placeTheOtherProgram(rows.top - (rows.bottom - rows.top));
        if (withPalette == Palette::Open) {
            scene.command(static_cast<int>(ViewCommand::ShowPalette));
            palette = Remote::titled("コマンドパレット");
            moveToCorner(palette->handle);
        }
        turnToByAClick(scene);
        const Remote preview = previewTheCg();
        placeTheOtherProgram(rows.top);
        turnToAnotherProgram(another.window, way);
        letSettle([&] { return liesOverOnDisplay(another.window, scene); });

        RECT rect{};
        GetWindowRect(preview.handle, &rect);
        runOnDisplay("mousemove " + std::to_string((rect.left + rect.right) / 2) + " " +
                     std::to_string((rect.top + rect.bottom) / 2) + " click 1");
        letSettle([&] { return hasTheKeys(scene) && liesOverOnDisplay(scene, another.window); });
        Remote{GetDesktopWindow()}.photograph(("preview_clicked_from_outside_" + way).c_str());
        EXPECT_TRUE(hasTheKeys(scene)) << "the keys with " << Remote{GetForegroundWindow()}.text()
                                       << ", and the display's with " << focusedOnDisplay();
        EXPECT_TRUE(liesOverOnDisplay(scene, another.window)) << "the line editor under the other program";
        EXPECT_TRUE(liesOverOnDisplay(preview, scene)) << "the preview under its line editor";
        preview.send(WM_CLOSE);
    }
}

TEST_F(KeptOnTop, WindowsKeptOnTopLieUnderADialogOfTheMenu) {
    tryWay("a dialog of the menu", editor, [&] {
        editor.command(kProjectSettings);
        return std::vector{Remote::titled("プロジェクトの設定")};
    });
}

TEST_F(KeptOnTop, WindowsKeptOnTopLieUnderAQuestionThatHoldsNoWindow) {
    tryWay("a question that holds no window", editor, [&] {
        editor.command(kClearHistory);
        return std::vector{Remote::titled("プロジェクト履歴の消去")};
    });
}

TEST_F(KeptOnTop, WindowsKeptOnTopLieUnderABoxOfARowsDialogAndUnderTheDialogAfter) {
    tryWay("a box of a row's dialog", scene, [&] { return colourBoxOfARowsDialog(); });
}

TEST_F(KeptOnTop, APaneUntickedDuringADialogStaysAmongTheOthersAfter) {
    tryWay(
        "a row's dialog, the pane unticked meanwhile", scene, [&] { return musicDialog(); }, PaneMeanwhile::Unticked);
}

TEST_F(KeptOnTop, APaneTickedDuringADialogIsOnTopOnlyAfter) {
    tryWay(
        "a row's dialog, the pane ticked meanwhile", scene, [&] { return musicDialog(); }, PaneMeanwhile::Ticked);
}

TEST_F(KeptOnTop, WindowsKeptOnTopLieUnderARowsDialogWithThePaletteKeptOnTop) {
    tryWay(
        "a row's dialog, with the palette", scene, [&] { return musicDialog(); }, PaneMeanwhile::LeftAlone,
        Palette::KeptOnTop);
}

TEST_F(KeptOnTop, APaneUntickedDuringADialogWithThePaletteKeptOnTopStaysAmongTheOthersAfter) {
    tryWay(
        "a row's dialog, with the palette, the pane unticked meanwhile", scene, [&] { return musicDialog(); },
        PaneMeanwhile::Unticked, Palette::KeptOnTop);
}

TEST_F(KeptOnTop, NoWindowKeptOnTopCoversARowsDialogWhileAnotherProgramHasTheKeys) {
    tryWay(
        "a row's dialog, with the palette, another program turned to", scene, [&] { return musicDialog(); },
        PaneMeanwhile::LeftAlone, Palette::KeptOnTop, Elsewhere::TurnsToAnotherProgram);
}

TEST_F(KeptOnTop, NoWindowKeptOnTopCoversADialogOfTheMenuWhileAnotherProgramHasTheKeys) {
    tryWay(
        "a dialog of the menu, with the palette, another program turned to", editor,
        [&] { return std::vector{releaseNameSettings()}; }, PaneMeanwhile::LeftAlone, Palette::KeptOnTop,
        Elsewhere::TurnsToAnotherProgram);
}

TEST_F(KeptOnTop, ThePaletteLiesUnderItsOwnDialogWhileAnotherProgramHasTheKeysWithNothingKeptOnTop) {
    tryWay(
        "the palette's dialog, nothing kept on top, another program turned to", scene,
        [&] {
            pressOnDisplay("Escape");
            await("the palette with the keys", [&] { return hasTheKeys(*palette); });
            runInPalette(*palette, {"定義系コマンド", ">>標準システム画面", "セーブ画面"});
            return std::vector{scene.dialogOf(CMD_DEFSAVE)};
        },
        PaneMeanwhile::LeftAlone, Palette::Open, Elsewhere::TurnsToAnotherProgram, Boxes::Unticked);
}

TEST_F(KeptOnTop, AProgramThatTheEditorStartsComesInFrontWithTheKeysAndTheWindowsAreKeptOnTopAgainAfter) {
    openTheWindows();
    keepWindowsOnTop(true, true, Palette::KeptOnTop);
    const struct {
        const char* way;
        const Remote& from;          // the window that the author gives the command in
        std::function<void()> give;  // the command
        const char* windowClass;     // of the program's window
        bool runsOnce = false;       // asked for again while it runs, it brings its window forward
        Closed closed = Closed::FromTaskBar;
    } ways[] = {
        {"the scenario text from the main window's menu", editor,
         [&] {
             selectNode(kStart);
             editor.command(kEditScenarioText);
         },
         "Notepad"},
        {"the scenario text from the line editor's menu", scene,
         [&] { scene.command(static_cast<int>(ViewCommand::OpenScenarioText)); }, "Notepad", false,
         Closed::ByItsCloseBox},
        {"the staging file from the line editor's menu", scene,
         [&] { scene.command(static_cast<int>(ViewCommand::OpenStagingFile)); }, "Notepad"},
        {"a tool of the main window's menu", editor, [&] { editor.command(kDebugViewer); }, debug_viewer::kWindowClass,
         true, Closed::ByItsCloseBox},
    };
    for (const auto& [way, from, give, windowClass, runsOnce, closed] : ways) {
        SCOPED_TRACE(way);
        // Where the author will see it come back on top.
        placeOverMiddleOf(*palette, from, kPaletteSize);
        turnToByAClick(from);
        const Remote started = newWindowOf(windowClass, give);
        const ProgramOf ended(started);
        expectTheStartedProgramInFront(started, "started", (std::string("kept_on_top_started_") + way).c_str());
        if (runsOnce) {
            // Where the program's window does not lie on it.
            clickUncovered(from, {pane.handle, quick.handle, palette->handle, started.handle});
            await("the keys with " + from.text(), [&] { return hasTheKeys(from); });
            give();
            expectTheStartedProgramInFront(started, "asked for again");
        }
        leaveTheStartedProgramAndEndIt(from, started, closed);
    }
}

TEST_F(KeptOnTop, AfterADialogTheWindowThatOpenedItHasTheKeysThoughTheAuthorTurnedToAnotherOfItsWindowsMeanwhile) {
    openTheWindows();
    pane.tick(HelpPane::KeepOnTop, true);
    quick.tick(QuickAccessWindow::StayOnTop, true);
    const Remote other = openAnotherLineEditorBesideTheDialogs();
    const auto rowsDialog = [&] { return musicRowsDialog(); };
    const auto menusDialog = [&] { return releaseNameSettings(); };
    const DialogLeftForAnotherWindow ways[] = {
        {"a row's dialog, the quick access clicked", scene, rowsDialog, IDCANCEL, quick},
        {"a dialog of the menu, the help pane clicked", editor,
         [&] {
             editor.command(kProjectSettings);
             return Remote::titled("プロジェクトの設定");
         },
         IDOK, pane},
        {"a row's dialog, the main window and then the line editor clicked, its button", scene, rowsDialog, IDCANCEL,
         editor, By::AClick, By::AClick},
        {"a row's dialog, the main window and then the line editor clicked, its close box", scene, rowsDialog, IDCANCEL,
         editor, By::AClick, By::AClick, End::ItsCloseBox},
        {"a row's dialog, another line editor and then the line editor clicked, its button", scene, rowsDialog,
         IDCANCEL, other, By::AClick, By::AClick},
        {"a row's dialog, the main window's title bar, its button", scene, rowsDialog, IDCANCEL, editor,
         By::ItsTitleBar},
        {"a row's dialog, another line editor from outside, its close box", scene, rowsDialog, IDCANCEL, other,
         By::Outside, std::nullopt, End::ItsCloseBox},
        {"a row's dialog, the help pane's title bar, its button", scene, rowsDialog, IDCANCEL, pane, By::ItsTitleBar},
        {"a row's dialog, the main window from outside and then the line editor's title bar, its button", scene,
         rowsDialog, IDCANCEL, editor, By::Outside, By::ItsTitleBar},
        {"a row's dialog, another line editor's title bar and then the line editor from outside, its close box", scene,
         rowsDialog, IDCANCEL, other, By::ItsTitleBar, By::Outside, End::ItsCloseBox},
        {"a dialog of the menu, the line editor's title bar, its button", editor, menusDialog, IDCANCEL, scene,
         By::ItsTitleBar},
        {"a dialog of the menu, the line editor and then the main window clicked, its button", editor, menusDialog,
         IDCANCEL, scene, By::AClick, By::AClick},
        {"a dialog of the menu, the line editor from outside and then the main window's title bar, its close box",
         editor, menusDialog, IDCANCEL, scene, By::Outside, By::ItsTitleBar, End::ItsCloseBox},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        expectTheKeysBackAfterADialogLeft(way, other);
    }
}

// The author opens a menu of another line editor, which a row's dialog leaves free, and turns back to the dialog
// itself: the menu closes, and the dialog has the keys again, over that line editor, and its button ends it.
TEST_F(KeptOnTop, ADialogTurnedBackToFromAnotherLineEditorsMenuHasTheKeysAndItsButtonsWork) {
    openTheWindows();
    const Remote other = openAnotherLineEditorBesideTheDialogs();
    constexpr POINT kInsideTheDialog{8, 8};
    const struct {
        const char* way;
        By back;
    } ways[] = {
        {"back by the dialog's title bar", By::ItsTitleBar},
        {"back by a click in the dialog", By::AClick},
        {"back from outside", By::Outside},
    };
    for (const auto& [way, back] : ways) {
        SCOPED_TRACE(way);
        turnToByAClick(scene);
        const Remote dialog = musicRowsDialog();
        await(dialog.text() + " with the keys", [&] { return hasTheKeys(dialog); });
        pressItsMenuBar(other);
        if (back == By::ItsTitleBar)
            clickTitleBar(dialog, {other.handle, pane.handle, quick.handle});
        else if (back == By::AClick)
            clickOnDisplay(dialog, kInsideTheDialog);
        else
            bringForwardFromOutside(dialog);
        letSettle([&] { return hasTheKeys(dialog) && !isMenuOpen() && !liesOverOnDisplay(other, dialog); });
        EXPECT_TRUE(hasTheKeys(dialog)) << "the keys with " << Remote{GetForegroundWindow()}.text()
                                        << ", the display's with " << focusedOnDisplay();
        EXPECT_FALSE(isMenuOpen()) << "the other line editor's menu left open";
        EXPECT_FALSE(liesOverOnDisplay(other, dialog)) << "the other line editor over the dialog";
        clickOnDisplay(dialog.item(IDCANCEL));
        letSettle([&] { return !IsWindow(dialog.handle); });
        EXPECT_FALSE(IsWindow(dialog.handle)) << "the dialog left open by its button";
        if (isMenuOpen())
            pressOnDisplay("Escape");
        if (IsWindow(dialog.handle))
            dialog.closeWith(IDCANCEL);
    }
}

// The author leaves a dialog for another program, and ends it there with a click, which brings it forward first: the
// window that the dialog holds has the keys again, not the other program, which the window manager would hand them to
// by its own order.
TEST_F(KeptOnTop, ADialogLeftForAnotherProgramGivesTheKeysToItsOwnWindowAsItEnds) {
    openTheWindows();
    const AnotherProgram another;
    constexpr SIZE kSmall{320, 160};
    SetWindowPos(another.window.handle, nullptr, 0, 0, kSmall.cx, kSmall.cy, SWP_NOMOVE | SWP_NOZORDER);
    moveToCorner(another.window.handle);
    const auto rowsDialog = [&] { return musicRowsDialog(); };
    const auto menusDialog = [&] { return releaseNameSettings(); };
    // The author may come back by the title bar of the window that the dialog holds, or from outside: the system
    // hands the keys to the dialog then, and the window manager's order has that program before its owner too.
    const struct {
        const char* way;
        const Remote& about;
        std::function<Remote()> open;
        End end;
        const Remote* freeFirst = nullptr;      // a window that the dialog leaves free, turned to before the program
        std::optional<By> back = std::nullopt;  // how the author turns back to the window that the dialog holds
    } ways[] = {
        {"a row's dialog, its button", scene, rowsDialog, End::ItsButton},
        {"a row's dialog, its close box", scene, rowsDialog, End::ItsCloseBox},
        {"a dialog of the menu, its button", editor, menusDialog, End::ItsButton},
        {"a dialog of the menu, its close box", editor, menusDialog, End::ItsCloseBox},
        {"a row's dialog, back by the line editor's title bar", scene, rowsDialog, End::ItsButton, nullptr,
         By::ItsTitleBar},
        {"a row's dialog, back to the line editor from outside", scene, rowsDialog, End::ItsCloseBox, nullptr,
         By::Outside},
        {"a row's dialog, the main window first, back by the line editor's title bar", scene, rowsDialog,
         End::ItsButton, &editor, By::ItsTitleBar},
        {"a dialog of the menu, back by the main window's title bar", editor, menusDialog, End::ItsButton, nullptr,
         By::ItsTitleBar},
        {"a dialog of the menu, the line editor first, back to the main window from outside", editor, menusDialog,
         End::ItsCloseBox, &scene, By::Outside},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        turnToByAClick(way.about);
        const Remote dialog = way.open();
        await(dialog.text() + " with the keys", [&] { return hasTheKeys(dialog); });
        if (way.freeFirst) {
            turnToByAClick(*way.freeFirst);
            await("the keys with " + way.freeFirst->text(), [&] { return hasTheKeys(*way.freeFirst); });
        }
        turnToAnotherProgram(another.window);
        if (way.back) {
            turnBy(*way.back, way.about, dialog, another.window);
            await(dialog.text() + " in front again with the keys", [&] { return hasTheKeys(dialog); });
        }
        endWithTheMouse(dialog, way.end, IDCANCEL);
        letSettle([&] { return hasTheKeys(way.about); });
        EXPECT_TRUE(hasTheKeys(way.about)) << "the keys with " << Remote{GetForegroundWindow()}.text()
                                           << ", the display's with " << focusedOnDisplay();
    }
}

}  // namespace
