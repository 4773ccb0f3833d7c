#include <commctrl.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <thread>

#include "editor/chart/memo_pane.h"
#include "editor/chart/node_tree.h"
#include "editor/lineedit/command_palette.h"
#include "editor/lineedit/view_command.h"
#include "lib/core/system/clipboard.h"
#include "lib/protocol/runtime_link.h"
#include "tests/journeys/journey.h"
#include "tests/support/eventually.h"

namespace {

/// The main window's commands that open the dialogs tried here.
enum MainCommand {
    kNumberMessages = 40189,
    kCheckProject = 40430,
    kFindNode = 40135,
    kRelease = 40132,
};

/// The other program's window, which lies over the middle of the main window.
constexpr SIZE kAnotherProgramsSize{800, 600};

/// While it lives, the thread of a window takes no message, as while a long job runs on it between its looks at them.
class KeptAtWork {
public:
    explicit KeptAtWork(const Remote& window)
        : thread_(OpenThread(THREAD_SUSPEND_RESUME, FALSE, GetWindowThreadProcessId(window.handle, nullptr))) {
        EXPECT_NE(SuspendThread(thread_.get()), static_cast<DWORD>(-1)) << "error " << GetLastError();
    }
    KeptAtWork(const KeptAtWork&) = delete;
    KeptAtWork& operator=(const KeptAtWork&) = delete;
    ~KeptAtWork() { ResumeThread(thread_.get()); }

private:
    UniqueKernelHandle thread_;
};

class MainFocus : public Journey {
protected:
    MainFocus() { makeSample(); }

    static constexpr Scene kStart{1, 0, "start"};
    static constexpr Scene kSunset{1, 2, "sunset"};
    static constexpr Scene kCrossroads{1, 1, "crossroads"};
    /// Where start lies in the chart of its group.
    static constexpr FCPoint kStartInChart{260, 24};

    /// The windows that lie around the main window once the sample is open: the help pane over its middle, the quick
    /// access, and two line editors, sunset opened last.
    struct Around {
        Remote helpPane;
        Remote quickAccess;
        SceneWindow start;
        SceneWindow sunset;
    };
    Around openTheScenes() {
        openLatestProject();
        Around around{.helpPane = Remote::titled("HELP")};
        constexpr SIZE kPaneSize{400, 300};
        placeOverMiddleOf(around.helpPane, editor, kPaneSize);
        editor.command(static_cast<int>(ViewCommand::ShowQuickAccess));
        around.quickAccess = Remote::titled("クイックアクセス");
        around.start = openScene(kStart);
        around.sunset = openScene(kSunset);
        await("the last line editor opened with the keys", [&] { return hasTheKeys(around.sunset); });
        return around;
    }

    /// The author moves a window down and right of the middle of another, so that each shows a part of itself.
    static void moveAside(const Remote& moved, const Remote& from) {
        RECT shown{};
        GetWindowRect(from.handle, &shown);
        const POINT aside{(shown.left + shown.right) / 2, (shown.top + shown.bottom) / 2};
        SetWindowPos(moved.handle, nullptr, aside.x, aside.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        await("the window moved aside", [&] {
            RECT now{};
            GetWindowRect(moved.handle, &now);
            return now.left == aside.x && now.top == aside.y;
        });
    }

    /// Asks the editor to show the first line of a scene, as a game does from its menu.
    void showLineAsTheGameAsks(const Scene& scene) const {
        FCClipboardText(nullptr).setText(std::string(scene.name) + ".pln");
        PostMessageA(editor.handle, runtime_link::kShowLine, runtime_link::kShowLineTag, 0);
    }

    Remote tree() const { return editor.item(NodeTree::kControlId); }
    Remote memo() const { return editor.item(MemoPane::kControlId); }

    /// Types a letter into the memo with the display's keyboard, and takes it back.
    void expectTheMemoToTakeKeys(const char* after) const {
        const std::string before = memo().text();
        pressOnDisplay("x");
        await(std::string("the memo to take a key after ") + after, [&] { return memo().text() == before + "x"; });
        pressOnDisplay("BackSpace");
        await("the memo as it was", [&] { return memo().text() == before; });
    }

    static inline const std::string kStagingFolder = "novel\\ide\\data\\pln\\";
    static constexpr char kCheckProgress[] = "エラーの検出";
    static constexpr int kLongCheckCopies = 120000;

    /// Gives the project's check some time: crossroads takes a long narration of one of start's lines, which is no
    /// error, before its own.
    void lengthenTheCheck(int copies = kLongCheckCopies) const {
        const std::string start = folder.read(kStagingFolder + "start.pln");
        const std::size_t narration = start.rfind('\n', start.find("夏休み最後の日")) + 1;
        const std::string line = start.substr(narration, start.find('\n', narration) + 1 - narration);
        const std::string crossroads = folder.read(kStagingFolder + "crossroads.pln");
        const std::size_t header = crossroads.find('\n') + 1;
        std::string longScene = crossroads.substr(0, header);
        for (int copy = 0; copy < copies; ++copy)
            longScene += line;
        folder.write(kStagingFolder + "crossroads.pln", longScene + crossroads.substr(header));
    }

    /// Opens the project with its check lengthened, and the game's data of the long scene built anew, so that the
    /// check finds nothing. The help pane tells of the update, out of the author's way once closed.
    void openTheLongCheckThatFindsNothing() {
        lengthenTheCheck();
        openLatestProject();
        updateScenarioData(kCrossroads);
        const Remote pane = Remote::titled("更新の確認");
        pane.send(WM_CLOSE);
        await("the help pane closed", [&] { return !IsWindowVisible(pane.handle); });
    }

    /// Checks the project twice while the author turns to another program during the check, then once with the author
    /// in the editor, and expects what the check ends with, the window of that title, to leave the keys where the
    /// author is, and not to lie over the other program. `stays`: that window is open still on the next check.
    void expectTheEndOfALongCheckWhereTheAuthorIs(const char* told, bool stays) {
        const AnotherProgram another;
        // Over the middle of the main window, where the check's windows come.
        placeOverMiddleOf(another.window, editor, kAnotherProgramsSize);
        std::optional<Remote> shown;
        for (const bool elsewhere : {true, true, false}) {
            const std::string way = elsewhere ? "with the author in another program" : "with the author in the editor";
            SCOPED_TRACE(way);
            clickUncovered(editor,
                           {another.window.handle, FindWindowA(nullptr, "HELP"), shown ? shown->handle : nullptr});
            await("the keys with the editor", [&] { return hasTheKeys(editor); });
            editor.command(kCheckProject);
            const Remote options = Remote::titled("問題の検出");
            options.command(IDOK);
            if (elsewhere) {
                ASSERT_NO_FATAL_FAILURE(turnAwayDuring(kCheckProgress, another));
            }
            shown = stays && shown ? shown : Remote::titled(told);
            const Remote& author = elsewhere ? another.window : *shown;
            letSettle([&] { return hasTheKeys(author) && !IsWindow(options.handle); });
            EXPECT_TRUE(hasTheKeys(author)) << "the keys with " << Remote{GetForegroundWindow()}.text()
                                            << ", and the display's with " << focusedOnDisplay();
            if (elsewhere) {
                EXPECT_FALSE(liesOverOnDisplay(*shown, another.window)) << told << " over the other program";
            }
            if (!stays)
                closeWithEnter(*shown, elsewhere);
        }
    }

    /// The author turns to a notice left under the other program, if it is, from outside, and closes it with Enter,
    /// which its button takes only if it has the keys.
    static void closeWithEnter(const Remote& notice, bool underAnotherProgram) {
        if (underAnotherProgram)
            bringForwardFromOutside(notice);
        await("the keys with the notice", [&] { return hasTheKeys(notice); });
        pressOnDisplay("Return");
        await("the end of the notice", [&] { return !IsWindow(notice.handle); });
    }

    /// An operation is quick here: once its progress of that title has the keys, the editor is kept at work in it
    /// while the author turns away.
    void turnAwayDuring(const char* shown, const AnotherProgram& another) const {
        HWND progress = nullptr;
        constexpr DWORD kAtOnce = 1;
        ASSERT_TRUE(waiting::until(
            [&] {
                return (progress = FindWindowA(nullptr, shown)) && GetForegroundWindow() == progress &&
                       focusedOnDisplay() == shown;
            },
            kAtOnce));
        const KeptAtWork atWork(editor);
        ASSERT_TRUE(IsWindow(progress)) << "the operation ended before the author turned away";
        turnToAnotherProgram(another.window);
    }
};

TEST_F(MainFocus, TheControlThatHadTheKeysHasThemAgainAfterADialogOfTheMainWindow) {
    enum Close { ByEscape, ByOk, ByCloseBox };
    const struct {
        int command;
        const char* dialog;
        Close close;
    } cases[] = {
        {kProjectSettings, "プロジェクトの設定", ByEscape},
        {kProjectSettings, "プロジェクトの設定", ByOk},
        {kNumberMessages, "メッセージIDの設定", ByCloseBox},
        {kCheckProject, "問題の検出", ByEscape},
        {kFindNode, "ノードの検索", ByEscape},
        {kRelease, "リリース環境の作成", ByCloseBox},
    };
    // At the project's opening the count of its messages comes with the help pane, and the count has the keys.
    startEditor(kOpenLatest);
    const Remote count = Remote::titled("メッセージ情報");
    letSettle([&] { return hasTheKeys(count); });
    EXPECT_TRUE(hasTheKeys(count)) << "at the opening the keys are with " << focusedOnDisplay();
    pressOnDisplay("alt+F4");
    await("the end of the count", [&] { return !IsWindow(count.handle); });
    letSettle([&] { return hasTheKeys(editor); });
    EXPECT_TRUE(hasTheKeys(editor)) << "after the count the keys are with " << focusedOnDisplay();
    for (const bool inMemo : {false, true}) {
        // The author turns to the main window, and clicks the control.
        clickTitleBar(editor, {});
        await("the main window with the keys", [&] { return GetForegroundWindow() == editor.handle; });
        clickOnDisplay(inMemo ? memo() : tree(), kOnTheFirstItem);
        inMemo ? expectTheMemoToTakeKeys("a click") : expectAKeyToMoveTheTree(tree(), "a click");
        for (const auto& c : cases) {
            const std::string trace = std::string(c.dialog) +
                                      (c.close == ByEscape ? " by Escape"
                                       : c.close == ByOk   ? " by OK"
                                                           : " by its close box") +
                                      (inMemo ? ", in the memo" : ", in the tree");
            SCOPED_TRACE(trace);
            editor.command(c.command);
            const Remote dialog = Remote::titled(c.dialog);
            await("the dialog with the keys", [&] { return hasTheKeys(dialog); });
            if (c.close == ByOk)
                clickOnDisplay(dialog.item(IDOK));
            else
                pressOnDisplay(c.close == ByEscape ? "Escape" : "alt+F4");
            await("the end of the dialog", [&] { return !IsWindow(dialog.handle); });
            await("the main window with the keys", [&] { return GetForegroundWindow() == editor.handle; });
            inMemo ? expectTheMemoToTakeKeys(trace.c_str()) : expectAKeyToMoveTheTree(tree(), trace);
        }
    }
}

TEST_F(MainFocus, TheRowsAndTheMainWindowsTreeHaveTheKeysAgainAfterDialogsWithThePaletteOpen) {
    enum { kAddBacklogScreen = 40236 };
    openLatestProject();
    const SceneWindow scene = openScene({1, 2, "sunset"});
    const Remote palette = paletteFromRow(scene);

    // A row of the line editor, and a dialog of its own left with Escape.
    clickShownRowOnDisplay(scene, 2);
    scene.command(kAddBacklogScreen);
    const Remote dialog = Remote::titled("ログ表示画面定義");
    await("the dialog with the keys", [&] { return GetForegroundWindow() == dialog.handle; });
    pressOnDisplay("Escape");
    await("the end of the dialog", [&] { return !IsWindow(dialog.handle); });
    await("the line editor with the keys", [&] { return hasTheKeys(scene); });
    expectAKeyToMoveTheRows(scene, "a dialog of its own");

    // The main window's tree, and a dialog of the main window closed by its close box.
    clickUncovered(editor, {scene.handle, palette.handle});
    await("the main window with the keys", [&] { return GetForegroundWindow() == editor.handle; });
    clickOnDisplay(tree(), kOnTheFirstItem);
    expectAKeyToMoveTheTree(tree(), "a click");
    editor.command(kProjectSettings);
    const Remote settings = Remote::titled("プロジェクトの設定");
    await("the settings with the keys", [&] { return hasTheKeys(settings); });
    pressOnDisplay("alt+F4");
    await("the end of the settings", [&] { return !IsWindow(settings.handle); });
    await("the main window with the keys", [&] { return GetForegroundWindow() == editor.handle; });
    expectAKeyToMoveTheTree(tree(), "the project's settings");
}

TEST_F(MainFocus, TheTreeAndTheRowsHaveTheKeysAgainWhenTheirWindowIsRestored) {
    const auto mapAgainFromOutside = [](const Remote& window) {
        runOnDisplay("windowmap " + std::to_string(displayWindowOf(window)));
    };
    // The window's own system menu gives it these commands.
    const auto ownMenu = [](WPARAM command) {
        return [command](const Remote& window) { PostMessageA(window.handle, WM_SYSCOMMAND, command, 0); };
    };
    const struct {
        const char* way;
        std::function<void(const Remote&)> minimise;
        std::function<void(const Remote&)> restore;
    } ways[] = {
        {"minimised and brought forward from outside", minimiseFromOutside, bringForwardFromOutside},
        {"minimised from outside and mapped again", minimiseFromOutside, mapAgainFromOutside},
        {"minimised from outside and restored by its menu", minimiseFromOutside, ownMenu(SC_RESTORE)},
        {"minimised by its menu and brought forward from outside", ownMenu(SC_MINIMIZE), bringForwardFromOutside},
        {"minimised and restored by its menu", ownMenu(SC_MINIMIZE), ownMenu(SC_RESTORE)},
    };
    const auto minimiseAndRestore = [&](const Remote& window, const auto& way) {
        way.minimise(window);
        awaitShownAs(window, SC_MINIMIZE);
        way.restore(window);
        awaitShownAs(window, SC_RESTORE);
        await(std::string("the window with the keys after it was ") + way.way, [&] { return hasTheKeys(window); });
    };
    openLatestProject();
    clickOnDisplay(tree(), kOnTheFirstItem);
    // The author types once the click has given the window the keys, which the window manager deals with late
    // under load: a key that comes before goes to the window that had them.
    await("the main window with the keys after a click on its tree", [&] { return hasTheKeys(editor); });
    expectAKeyToMoveTheTree(tree(), "a click");
    for (const auto& w : ways) {
        minimiseAndRestore(editor, w);
        expectAKeyToMoveTheTree(tree(), w.way);
    }

    // The line editor's rows take its keys whenever it gets them.
    const SceneWindow scene = openScene({1, 2, "sunset"});
    clickShownRowOnDisplay(scene, 2);
    for (const auto& w : ways) {
        minimiseAndRestore(scene, w);
        expectAKeyToMoveTheRows(scene, std::string("the line editor was ") + w.way);
    }
}

TEST_F(MainFocus, AWindowOpenedAgainComesInFrontWithTheKeys) {
    const Around around = openTheScenes();
    const SceneWindow& lineEditor = around.sunset;
    moveAside(lineEditor, around.start);
    // The list of the recent nodes is the main window's, and a line editor asks for it too.
    Remote recentNodes{};
    const struct {
        const char* what;
        const Remote& from;
        std::function<Remote()> openAgain;
    } ways[] = {
        {"start", editor, [&] { return openScene(kStart); }},
        {"sunset", editor, [&] { return openScene(kSunset); }},
        {"the quick access", editor,
         [&] {
             editor.command(static_cast<int>(ViewCommand::ShowQuickAccess));
             return around.quickAccess;
         }},
        {"the recent nodes from a line editor's menu", lineEditor,
         [&] {
             chooseFromMenuOnDisplay("alt+w", "r");
             return recentNodes = Remote::titled("検索結果一覧");
         }},
        {"the recent nodes, open already, from a line editor", lineEditor,
         [&] {
             lineEditor.command(static_cast<int>(ViewCommand::ShowRecentNodes));
             return recentNodes;
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        const Remote others[] = {around.helpPane, around.quickAccess, around.start, around.sunset, recentNodes};
        // The author turns to the window that asks: the main window, or the line editor's rows.
        if (way.from.handle == editor.handle) {
            clickUncovered(editor, {around.helpPane.handle, around.quickAccess.handle, around.start.handle,
                                    around.sunset.handle, recentNodes.handle});
        } else {
            clickUncovered(lineEditor.list(),
                           {around.helpPane.handle, around.quickAccess.handle, editor.handle, recentNodes.handle});
        }
        const auto inFront = [&](const Remote& window) {
            return hasTheKeys(window) && !liesOverOnDisplay(editor, window) &&
                   std::ranges::none_of(others, [&](const Remote& other) { return liesOverOnDisplay(other, window); });
        };
        await(std::string("the window that asks in front with the keys: ") + way.from.text(),
              [&] { return inFront(way.from); });
        const Remote window = way.openAgain();
        await(std::string("the window in front with the keys: ") + way.what,
              [&] { return inFront(window) && liesOverOnDisplay(window, way.from); });
    }
    recentNodes.closeWith(IDCANCEL);
}

// Start, held by a dialog of its own, is asked for again from another window: it comes in front, and the dialog over
// it with the keys, still start's for the window manager, which shows and hides the two together.
TEST_F(MainFocus, AWindowThatItsDialogHoldsOpenedAgainComesInFrontUnderIt) {
    const Around around = openTheScenes();
    enum { kAddBacklogScreen = 40236 };
    const SceneWindow& held = around.start;
    const SceneWindow& asking = around.sunset;
    moveAside(asking, held);
    held.command(kAddBacklogScreen);
    const Remote dialog = Remote::titled("ログ表示画面定義");
    const struct {
        const char* what;
        const Remote& from;
        std::function<void()> askAgain;
    } ways[] = {
        // Asked for as the author works in the main window, for the window manager.
        {"a double click on start in the chart", editor,
         [&] {
             selectNode(kStart);
             doubleClickInChart(kStartInChart);
         }},
        {"start opened from the main window", editor,
         [&] {
             constexpr int kEditStaging = 40193;
             selectNode(kStart);
             editor.send(WM_COMMAND, kEditStaging);
         }},
        {"Yes to the question of another line editor that opens the same dialog", asking,
         [&] {
             asking.command(kAddBacklogScreen);
             const Remote question = Remote::titled("警告！");
             await("the question with the keys", [&] { return hasTheKeys(question); });
             pressOnDisplay("Return");
             await("the end of the question", [&] { return !IsWindow(question.handle); });
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        const HWND theOther = way.from.handle == editor.handle ? asking.handle : editor.handle;
        clickUncovered(way.from,
                       {around.helpPane.handle, around.quickAccess.handle, held.handle, dialog.handle, theOther});
        await("the window that asks in front with the keys", [&] {
            return hasTheKeys(way.from) && liesOverOnDisplay(way.from, held) && liesOverOnDisplay(way.from, dialog);
        });
        way.askAgain();
        await(std::string("start in front, and its dialog over it with the keys: ") + way.what, [&] {
            return hasTheKeys(dialog) && liesOverOnDisplay(dialog, held) && liesOverOnDisplay(held, way.from) &&
                   liesOverOnDisplay(dialog, way.from) && ownedOnDisplayBy(dialog, held);
        });
    }
    dialog.closeWith(IDCANCEL);
}

// Start, held by a row's dialog and by the box that the dialog opened, is asked for by the game while the author is
// in another program: start comes in front, the dialog over it, and the box over the dialog with the keys, each still
// its opener's for the window manager.
TEST_F(MainFocus, AWindowThatADialogAndItsBoxHoldAskedForFromOutsideComesInFrontUnderBoth) {
    openLatestProject();
    enum { kMessageArea = 3, kPickRubyColour = 1649 };
    const SceneWindow held = openScene(kStart);
    clickShownRowOnDisplay(held, kMessageArea);
    held.command(static_cast<int>(ViewCommand::EditLine));
    const Remote dialog = held.dialogOf(CMD_DEFMESSAGEAREA);
    dialog.command(kPickRubyColour);
    const Remote box = Remote::titled("色の設定");
    await("the box with the keys", [&] { return hasTheKeys(box); });
    const AnotherProgram another;
    placeOverMiddleOf(another.window, held, {480, 360});
    turnToAnotherProgram(another.window);
    showLineAsTheGameAsks(kStart);
    await("start in front, its dialog over it and the box over the dialog with the keys", [&] {
        return hasTheKeys(box) && liesOverOnDisplay(box, dialog) && liesOverOnDisplay(dialog, held) &&
               liesOverOnDisplay(held, another.window) && ownedOnDisplayBy(dialog, held) &&
               ownedOnDisplayBy(box, dialog);
    });
    box.closeWith(IDCANCEL);
    await("the dialog with the keys", [&] { return hasTheKeys(dialog); });
    dialog.closeWith(IDCANCEL);
}

// A long check ends while the author works in another program: what it tells comes without taking the keys from
// there, the list of its errors shown anew or open already, or the notice that it found none. Checked with the author
// in the editor, either comes in front with them.
TEST_F(MainFocus, TheListOfALongChecksErrorsLeavesTheKeysWithTheProgramThatTheAuthorTurnedTo) {
    // A node without its staging file is an error of the check.
    ASSERT_TRUE(DeleteFileA(folder.path(kStagingFolder + "sunset.pln")));
    lengthenTheCheck();
    openLatestProject();
    // The list is titled so only once it is open.
    expectTheEndOfALongCheckWhereTheAuthorIs("検索結果一覧", true);
}

TEST_F(MainFocus, TheNoticeOfALongCheckThatFindsNothingLeavesTheKeysWithTheProgramThatTheAuthorTurnedTo) {
    openTheLongCheckThatFindsNothing();
    expectTheEndOfALongCheckWhereTheAuthorIs("エラー検出", false);
}

// The notice of the numbering's log is set to the foreground: it comes in front of the program that the author turned
// to while the numbering ran, with the keys.
TEST_F(MainFocus, TheNoticeOfTheNumberingsLogComesInFrontOfTheProgramThatTheAuthorTurnedTo) {
    enum { kWritesLog = 1078 };
    constexpr char kNumbering[] = "メッセージIDの設定";
    // Each copy has no id yet, and is given one: fewer than the project has, which the numbering would otherwise ask
    // about as it ends.
    constexpr int kCopies = 40000;
    lengthenTheCheck(kCopies);
    openLatestProject();
    const AnotherProgram another;
    placeOverMiddleOf(another.window, editor, kAnotherProgramsSize);
    clickUncovered(editor, {another.window.handle, FindWindowA(nullptr, "HELP")});
    await("the keys with the editor", [&] { return hasTheKeys(editor); });
    editor.command(kNumberMessages);
    const Remote options = Remote::titled(kNumbering);
    options.tick(kWritesLog);
    options.closeWith(IDOK);
    ASSERT_NO_FATAL_FAILURE(turnAwayDuring(kNumbering, another));

    const Remote notice = Remote::titled("Stagora - NOTIFY");
    letSettle([&] { return hasTheKeys(notice) && !liesOverOnDisplay(another.window, notice); });
    EXPECT_TRUE(hasTheKeys(notice)) << "the keys with " << focusedOnDisplay();
    EXPECT_FALSE(liesOverOnDisplay(another.window, notice)) << "the other program over the notice";
    // Modal to the whole program: the help pane, which shows the numbering's summary, waits for it too.
    const HWND pane = FindWindowA(nullptr, "HELP");
    EXPECT_TRUE(pane && !IsWindowEnabled(pane)) << "the help pane takes input under the notice";
    pressOnDisplay("Return");
    await("the end of the notice", [&] { return !IsWindow(notice.handle); });
}

// An author who starts the editor from another program, as from a shell, finds its wizard in front with the keys:
// the window manager hands them to the main window as it is shown, and on to the wizard only if the main window has
// taken them first.
TEST_F(MainFocus, TheWizardOfAnEditorStartedFromAnotherProgramHasTheKeys) {
    const AnotherProgram another;
    await("the keys with the other program", [&] { return hasTheKeys(another.window); });
    const Remote wizard = startEditorAtItsWizard();
    letSettle([&] { return hasTheKeys(wizard); });
    ASSERT_TRUE(hasTheKeys(wizard)) << "the keys with " << focusedOnDisplay() << "; " << stackingOnDisplay();
    // Enter presses the wizard's default button, which opens the project opened last.
    pressOnDisplay("Return");
    Remote::titled("メッセージ情報").closeWith(IDOK);
}

// A palette kept on top lies over the windows of every program. The notice that waited under the program that the
// author turned to comes in front of the palette too once the author turns to the notice.
TEST_F(MainFocus, ANoticeThatWaitedForTheAuthorComesInFrontOfAPaletteKeptOnTop) {
    openTheLongCheckThatFindsNothing();
    const SceneWindow start = openScene(kStart);
    const Remote palette = paletteFromRow(start);
    palette.tick(CommandPalette::StayOnTop, true);
    const AnotherProgram another;
    placeOverMiddleOf(another.window, editor, kAnotherProgramsSize);
    clickUncovered(editor, {another.window.handle, palette.handle, start.handle, FindWindowA(nullptr, "HELP")});
    await("the keys with the editor", [&] { return hasTheKeys(editor); });
    editor.command(kCheckProject);
    Remote::titled("問題の検出").command(IDOK);
    ASSERT_NO_FATAL_FAILURE(turnAwayDuring(kCheckProgress, another));
    const Remote notice = Remote::titled("エラー検出");
    letSettle([&] { return hasTheKeys(another.window); });
    EXPECT_TRUE(hasTheKeys(another.window)) << "the keys with " << focusedOnDisplay();

    // The author finds the notice under the palette, which lies on its middle, and turns to it.
    RECT shown{};
    GetWindowRect(notice.handle, &shown);
    SetWindowPos(palette.handle, nullptr, (shown.left + shown.right) / 2, (shown.top + shown.bottom) / 2, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    bringForwardFromOutside(notice);
    letSettle([&] { return hasTheKeys(notice) && !liesOverOnDisplay(palette, notice); });
    Remote{GetDesktopWindow()}.photograph("a notice that waited, turned to, palette kept on top");
    EXPECT_TRUE(hasTheKeys(notice)) << "the keys with " << focusedOnDisplay();
    EXPECT_FALSE(liesOverOnDisplay(palette, notice)) << "the palette over the notice; " << stackingOnDisplay();
    pressOnDisplay("Return");
    await("the end of the notice", [&] { return !IsWindow(notice.handle); });
    palette.tick(CommandPalette::StayOnTop, false);
}

// The author leaves the chooser of a project to open for another program, comes back to it, and ends it with Escape:
// the main window has the keys again, not the other program, however the author came back.
TEST_F(MainFocus, AChooserLeftForAnotherProgramGivesTheKeysToTheMainWindowAsItEnds) {
    enum Back { ByAClickInIt, ByItsTitleBar, ByAClickOnTheMainWindow, FromOutside };
    const struct {
        const char* way;
        Back back;
        bool otherOverTheMiddle;
    } ways[] = {
        {"a click in the chooser", ByAClickInIt, false},
        {"a click on the main window", ByAClickOnTheMainWindow, false},
        {"the chooser's title bar", ByItsTitleBar, false},
        {"from outside", FromOutside, false},
        {"a click on the main window, the other program over the chooser", ByAClickOnTheMainWindow, true},
    };
    openLatestProject();
    const AnotherProgram another;
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        moveToCorner(another.window.handle);
        clickTitleBar(editor, {another.window.handle, FindWindowA(nullptr, "HELP")});
        await("the main window with the keys", [&] { return hasTheKeys(editor); });
        chooseFromMenuOnDisplay("alt+f", "o");
        const Remote chooser = Remote::titled("Quillet project を開く");
        await("the chooser with the keys", [&] { return hasTheKeys(chooser); });
        turnToAnotherProgram(another.window);
        if (way.otherOverTheMiddle)
            placeOverMiddleOf(another.window, chooser, kAnotherProgramOverADialog);
        if (way.back == ByAClickInIt)
            clickUncovered(chooser, {another.window.handle});
        else if (way.back == ByAClickOnTheMainWindow)
            clickUncovered(editor, {another.window.handle, chooser.handle, FindWindowA(nullptr, "HELP")});
        else if (way.back == ByItsTitleBar)
            clickTitleBar(chooser, {another.window.handle});
        else
            bringForwardFromOutside(chooser);
        await("the chooser with the keys again", [&] { return hasTheKeys(chooser); });
        pressOnDisplay("Escape");
        await("the end of the chooser", [&] { return !IsWindow(chooser.handle); });
        letSettle([&] { return hasTheKeys(editor); });
        EXPECT_TRUE(hasTheKeys(editor)) << "the keys with " << Remote{GetForegroundWindow()}.text()
                                        << ", the display's with " << focusedOnDisplay();
    }
}

// Start, held by a row's dialog, is asked for by the game while the author is in another program and goes on typing:
// start takes input for a moment as it comes in front under its dialog, but no key reaches it, and its rows keep the
// selection that the request gave them.
TEST_F(MainFocus, NoKeyTypedAsAHeldWindowComesInFrontReachesIt) {
    openLatestProject();
    enum { kMessageArea = 3, kAskedRow = 0 };
    constexpr int kPresses = 400;
    constexpr DWORD kTypingBefore = 200;
    const SceneWindow held = openScene(kStart);
    clickShownRowOnDisplay(held, kMessageArea);
    held.command(static_cast<int>(ViewCommand::EditLine));
    const Remote dialog = held.dialogOf(CMD_DEFMESSAGEAREA);
    const AnotherProgram another;
    placeOverMiddleOf(another.window, held, {480, 360});
    turnToAnotherProgram(another.window);
    std::string downs = "key --delay 2";
    for (int press = 0; press < kPresses; ++press)
        downs += " Down";
    std::thread typing([&] { runOnDisplay(downs); });
    Sleep(kTypingBefore);
    showLineAsTheGameAsks(kStart);
    typing.join();
    await("start in front, and its dialog over it with the keys",
          [&] { return hasTheKeys(dialog) && liesOverOnDisplay(dialog, held); });
    letSettle([&] { return held.selectedRow() == kAskedRow; });
    EXPECT_EQ(held.selectedRow(), kAskedRow);
    dialog.closeWith(IDCANCEL);
}

}  // namespace
