/*
 * Runs the real program and checks it from outside: a test prepares ini entries and files, starts
 * the game, sends its windows the messages that a player or the window manager would cause, and
 * then looks at window rectangles, screen pixels, the clipboard, the exit code or the saved
 * config.lyt. Files have to be in place before the start, and the saved settings are read after
 * the game has ended. The game runs in a process of its own and answers late, so states are mostly
 * polled with eventually instead of being read once.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <functional>
#include <thread>

#include "editor/model/commands/message_line.h"
#include "editor/model/export/scenario_data.h"
#include "editor/model/project/project.h"
#include "lib/core/system/clipboard.h"
#include "lib/media/surface/surface24.h"
#include "lib/protocol/runtime_link.h"
#include "runtime/app/system_menu.h"
#include "runtime/host/client_requests.h"
#include "tests/runtime/host/running_game.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/printers.h"

namespace {

using testing::HasSubstr;

// The window helpers are static and look their windows up anew at each call. That lets lambdas
// without captures and plain function names serve as polled conditions, and no handle goes stale
// when the game makes its windows again.
class Stagora : public RunningGame {
protected:
    Stagora() { ini.writeInt("NoAbortCheck", 1, "option"); }

    // ASSERT_TRUE needs a function that returns void, and on failure it leaves just this helper:
    // the failure is recorded and the calling test runs on.
    void startAndWait(const std::string& arguments = {}) {
        start(arguments);
        ASSERT_TRUE(eventually([] { return IsWindowVisible(child(runtime_link::kViewportClass)); }));
    }
    void quit() {
        // Posted, so that the test does not hang in the close itself; endsWell then judges how the
        // process ended.
        PostMessageA(frame(), WM_SYSCOMMAND, SC_CLOSE, 0);
        EXPECT_TRUE(endsWell());
    }

    // Sent, so the frame has handled the command when this returns. A command whose dialog the
    // test must answer itself is posted instead, because SendMessage comes back only when the
    // handler does.
    static void command(int id) { SendMessageA(frame(), WM_SYSCOMMAND, id, 0); }
    // In screen coordinates, borders included. For a null window GetWindowRect fails and the zeros
    // stay, so a poll may run before the window exists: it sees an empty rectangle and tries
    // again.
    static FCRect placeOf(HWND window) {
        RECT place{};
        GetWindowRect(window, &place);
        return place;
    }
    static bool isMinimized() { return IsIconic(frame()) != 0; }
    /// The frame itself covers the monitor: an ordinary maximised window keeps its caption on it.
    static bool isFullScreen() {
        // These metrics measure the primary monitor, whose corner is the origin of screen
        // coordinates. The minimised state is ruled out separately.
        return !IsIconic(frame()) &&
               placeOf(frame()) == FCRect(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    }
    /// Asked once, as a player would: what the window manager undid would be undone for the player too.
    static bool reach(int id, const std::function<bool()>& state) {
        command(id);
        return eventually(state);
    }
    static HWND client() { return FindWindowExA(frame(), nullptr, "FCDesertClient", nullptr); }
    // Null while the game is shown at its own size; the tests take its presence as the sign of a
    // scaled display.
    static HWND scaledScreen() { return child("FCChildWindow"); }
    // Compares the whole title, among top-level windows of any class. After a timeout the failure
    // is recorded and the result may be null.
    static HWND awaitWindow(const char* title) {
        EXPECT_TRUE(eventually([&] { return IsWindowVisible(FindWindowA(nullptr, title)); })) << title;
        return FindWindowA(nullptr, title);
    }
};

TEST_F(Stagora, KeepsThePlayersSettingsOverARestart) {
    // Placed by the file, not moved: a move right after a resize can meet the window manager's late answer to the
    // resize, which puts the window back for a moment.
    folder.write("game\\save\\config.lyt", "systemSE=1,1,1\nsx=120\nsy=90\n");
    startAndWait();
    EXPECT_FALSE(scaledScreen());
    // Measured before the size changes, as the base for the expected half-size frame below.
    const FCSize frameAtGameSize = placeOf(frame()).size();
    PostMessageA(frame(), WM_SYSCOMMAND, SystemMenu::Settings, 0);
    const HWND dialog = awaitWindow("ウィンドウ/フルスクリーンの設定");
    // IDOK comes last, so that both choices stand when the dialog is confirmed.
    for (const int item : {1113, 1022, IDOK})
        SendDlgItemMessageA(dialog, item, BM_CLICK, 0, 0);
    ASSERT_TRUE(eventually([] { return IsWindowVisible(scaledScreen()); }));
    command(SystemMenu::HalfSize);
    // Half size takes 400 and 300 off the 800x600 picture while the borders keep their width. A
    // frame of 806x629 would become 406x329 and end at (526, 419).
    const FCRect place(120, 90, 120 + frameAtGameSize.cx - 400, 90 + frameAtGameSize.cy - 300);
    ASSERT_TRUE(eventually([&] { return placeOf(frame()) == place; })) << testing::PrintToString(placeOf(frame()));
    quit();

    // Nothing is written between the two runs, so the size and place seen now can come only from
    // what the first run saved.
    startAndWait();
    EXPECT_TRUE(eventually([] { return placeOf(scaledScreen()).size() == FCSize{400, 300}; }));
    EXPECT_TRUE(eventually([&] { return placeOf(frame()) == place; })) << testing::PrintToString(placeOf(frame()));
    PostMessageA(client(), client_request::EditSystemSounds, 0, 0);
    PostMessageA(awaitWindow("システム効果音の設定"), WM_CLOSE, 0, 0);
    // A modal dialog keeps its owner disabled. Waiting for the frame to be enabled makes sure that
    // the dialog is gone before the game is asked to close.
    ASSERT_TRUE(eventually([] { return IsWindowEnabled(frame()); }));
    quit();
    const std::string config = folder.read("game\\save\\config.lyt");
    // The file held the middle triple alone; the game writes it back unchanged between the entries
    // that it adds for 0 and 2.
    EXPECT_THAT(config, HasSubstr("systemSE=0,0,0;1,1,1;2,0,2"));
    // The flags are saved in decimal: 50397569 is 0x3010181.
    EXPECT_THAT(config, HasSubstr("wincnf1=1,50397569,1,"));
}

TEST_F(Stagora, FillsTheMonitorAndComesBack) {
    ini.writeInt("DPMODE", 1, "setting");
    folder.write("game\\save\\config.lyt", "sx=100\nsy=80\n");
    startAndWait();
    ASSERT_TRUE(eventually([] { return IsWindowVisible(scaledScreen()); }));
    const FCRect place = placeOf(frame());
    FCRect fitted(0, 0, 800, 600);
    // Worked out from the monitor at hand, so the test does not depend on one screen size.
    fitted.fitAspect(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));

    // Alt+Enter arrives as WM_SYSKEYDOWN with VK_RETURN. The same key leads there and back, so the
    // second press has to wait until the first has shown its effect.
    PostMessageA(frame(), WM_SYSKEYDOWN, VK_RETURN, 0);
    EXPECT_TRUE(eventually([&] { return placeOf(scaledScreen()) == fitted; }))
        << testing::PrintToString(placeOf(scaledScreen()));
    PostMessageA(frame(), WM_SYSKEYDOWN, VK_RETURN, 0);
    EXPECT_TRUE(eventually([&] { return placeOf(frame()) == place; })) << testing::PrintToString(placeOf(frame()));
    quit();
}

TEST_F(Stagora, ThePictureFillsItsPlaceInEveryStateAndMode) {
    // Red, with a green bottom row.
    FCVSurface24 picture(800, 600);
    picture.fill(RGB(255, 0, 0));
    // Right and bottom are exclusive, so this is the single row 599. One row is enough to show a
    // picture cut off at its lower edge, since the bottom corners would then read red.
    const FCRect bottomRow(0, 599, 800, 600);
    picture.fill(RGB(0, 255, 0), &bottomRow);
    folder.makeFolder("game\\res\\g\\ev\\03");
    // The draw command below asks for "300", which is looked up as 0300.bmp in folder 03, so the
    // file needs the padded name.
    picture.save(folder.path("game\\res\\g\\ev\\03\\0300.bmp"));
    Project project;
    project.settings().projectFolder = folder.path();
    LineList lines(2);
    lines[0] = UxQuilletEditData(CMD_DRAW, -1, "300", {}, 0, 0);
    MessageLine{.message = "待つ"}.write(lines[1]);
    folder.write("game\\sce\\start.sce", buildScenarioData(lines, project));

    // Reads the pixel from the screen and not from the window, so it tests what is really
    // displayed. The point comes by value because ClientToScreen changes it. The screen's device
    // context is released at each call, as polling would otherwise use up handles.
    const auto shownAt = [](HWND window, POINT point) {
        ClientToScreen(window, &point);
        const HDC screen = GetDC(nullptr);
        const COLORREF colour = GetPixel(screen, point.x, point.y);
        ReleaseDC(nullptr, screen);
        return colour;
    };
    const auto showsPictureWhole = [&] {
        // Chosen again at each poll, because the window that carries the picture depends on the
        // mode.
        const HWND shown = scaledScreen() ? scaledScreen() : child(runtime_link::kViewportClass);
        RECT area{};
        GetClientRect(shown, &area);
        // The far corners lie one pixel inside the exclusive client size: for 800x600 they are
        // (799, 0), (0, 599) and (799, 599). Top corners must be red and bottom corners green.
        return shownAt(shown, {0, 0}) == RGB(255, 0, 0) && shownAt(shown, {area.right - 1, 0}) == RGB(255, 0, 0) &&
               shownAt(shown, {0, area.bottom - 1}) == RGB(0, 255, 0) &&
               shownAt(shown, {area.right - 1, area.bottom - 1}) == RGB(0, 255, 0);
    };
    for (const int scaled : {0, 1}) {
        SCOPED_TRACE(scaled);
        ini.writeInt("DPMODE", scaled, "setting");
        // Written again for each round, since the round before saved its own settings on closing.
        folder.write("game\\save\\config.lyt", "sx=100\nsy=80\n");
        startAndWait();
        const FCRect place = placeOf(frame());
        EXPECT_TRUE(eventually(showsPictureWhole)) << "in a window";
        // Asked once: a restore that the window manager undid would be undone for the player too.
        command(SC_MAXIMIZE);
        ASSERT_TRUE(eventually(isFullScreen));
        EXPECT_TRUE(eventually(showsPictureWhole)) << "at full screen";
        if (scaled) {
            EXPECT_EQ(placeOf(scaledScreen()),
                      FCRect(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)));
        }
        command(SC_RESTORE);
        // Both conditions stand in one poll, so they must hold at the same moment.
        EXPECT_TRUE(eventually([&] { return placeOf(frame()) == place && showsPictureWhole(); })) << "restored";
        quit();
    }
}

TEST_F(Stagora, FullScreenOutlastsMinimizingAndARestart) {
    ini.writeInt("recmax", 1, "option");
    folder.write("game\\save\\config.lyt", "sx=100\nsy=80\n");
    startAndWait();
    const FCRect place = placeOf(frame());
    const auto isBack = [&] { return placeOf(frame()) == place; };
    // Restoring from minimised leads back to the state before it: first the ordinary window, then,
    // after SC_MAXIMIZE, full screen.
    EXPECT_TRUE(reach(SC_MINIMIZE, isMinimized));
    EXPECT_TRUE(reach(SC_RESTORE, isBack)) << testing::PrintToString(placeOf(frame()));
    ASSERT_TRUE(reach(SC_MAXIMIZE, isFullScreen));
    EXPECT_TRUE(reach(SC_MINIMIZE, isMinimized));
    EXPECT_TRUE(reach(SC_RESTORE, isFullScreen));
    quit();
    // The game was closed at full screen, yet the saved place is still that of the ordinary
    // window; the restore after the next start relies on it.
    EXPECT_THAT(folder.read("game\\save\\config.lyt"), HasSubstr("sx=100\nsy=80\n"));

    startAndWait();
    ASSERT_TRUE(eventually(isFullScreen));
    EXPECT_TRUE(reach(SC_RESTORE, isBack)) << testing::PrintToString(placeOf(frame()));
    quit();
}

// The window manager answers a change late, and its answer to an earlier one can come as the game goes to full
// screen while it waits for its screen: a window asked to stay where it is keeps that place for the next start.
TEST_F(Stagora, KeepsItsPlaceWhenAskedToStayThereAsItFillsTheScreen) {
    folder.write("game\\save\\config.lyt", "sx=100\nsy=80\n");
    startAndWait();
    const FCRect place = placeOf(frame());
    const HWND screen = child(runtime_link::kViewportClass);
    // Shared by two threads, hence atomic.
    std::atomic<bool> answering = true;
    std::thread answers([&] {
        while (answering) {
            // A screen to paint again keeps the game waiting for it as it changes how it shows the game.
            InvalidateRect(screen, nullptr, FALSE);
            // SWP_NOSIZE makes the zero size meaningless; the call only repeats the place where
            // the window already stood.
            SetWindowPos(frame(), nullptr, place.left, place.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    });
    // The result is kept and asserted after the join. A failing ASSERT here would leave the test
    // while the thread is still joinable, and the destructor of std::thread would then end the
    // whole test program.
    const bool filled = reach(SC_MAXIMIZE, isFullScreen);
    answering = false;
    answers.join();
    ASSERT_TRUE(filled);
    quit();
    // The four lines must follow one another in this order, with the size and place of the window
    // before it filled the screen.
    EXPECT_THAT(
        folder.read("game\\save\\config.lyt"),
        HasSubstr(FCString::format("sh=%d\nsw=%d\nsx=%d\nsy=%d\n", place.height(), place.width(), place.left, place.top)
                      .c_str()));
}

// The system may repeat a minimise, or maximise and minimise again, before a game that it minimised is closed.
TEST_F(Stagora, RemembersFullScreenWhenClosedMinimized) {
    ini.writeInt("recmax", 1, "option");
    const std::vector<int> sequences[] = {
        {SC_MINIMIZE},
        {SC_MINIMIZE, SC_MINIMIZE},
        {SC_MINIMIZE, SC_MAXIMIZE, SC_MINIMIZE},
    };
    for (const auto& commands : sequences) {
        // Emptied for each round, so that fMaxLaunch=1 cannot be left over from the one before.
        folder.write("game\\save\\config.lyt", "");
        startAndWait();
        ASSERT_TRUE(reach(SC_MAXIMIZE, isFullScreen));
        // No waiting between these commands, so one may come before the window manager has settled
        // the last.
        for (const int id : commands)
            command(id);
        quit();
        // The sequences have 1, 2 and 3 commands, so the size tells which one failed.
        EXPECT_THAT(folder.read("game\\save\\config.lyt"), HasSubstr("fMaxLaunch=1")) << commands.size();
    }
}

TEST_F(Stagora, ACloseUnderADialogWaitsForIt) {
    startAndWait();
    PostMessageA(frame(), WM_SYSCOMMAND, SystemMenu::Settings, 0);
    const HWND dialog = awaitWindow("ウィンドウ/フルスクリーンの設定");
    // A modal dialog keeps mouse and keyboard from the frame, but not a message that is sent to
    // it.
    SendMessageA(frame(), WM_CLOSE, 0, 0);
    // The viewport goes while the dialog is still open; the dialog is then answered as usual, and
    // the program must still end well.
    ASSERT_TRUE(eventually([] { return !child(runtime_link::kViewportClass); }));
    for (const int item : {1113, IDOK})
        SendDlgItemMessageA(dialog, item, BM_CLICK, 0, 0);
    EXPECT_TRUE(endsWell());
}

TEST_F(Stagora, TheRegisterListAndItsDialogGoWithTheGame) {
    startAndWait();
    command(SystemMenu::ViewRegisters);
    PostMessageA(awaitWindow("レジスタの確認"), WM_COMMAND, 1004, 0);
    awaitWindow("レジスタ操作");
    quit();
}

TEST_F(Stagora, ASecondInstanceHandsItsSceneToTheFirst) {
    Project project;
    project.settings().projectFolder = folder.path();
    LineList lines(3);
    for (UxQuilletEditData& line : lines)
        MessageLine{.message = "おはよう"}.write(line);
    // The name holds a comma, so a reader of "2,表,通り" may split it at the first comma only. In
    // code page 932 the character 表 also ends in the byte of a backslash, which a bytewise path
    // search would take for a separator.
    folder.write("game\\sce\\表,通り.sce", buildScenarioData(lines, project));
    const WNDCLASSA editorClass{.lpfnWndProc = DefWindowProcA, .lpszClassName = runtime_link::kEditorClass};
    RegisterClassA(&editorClass);
    const HWND editor = CreateWindowA(runtime_link::kEditorClass, "my editor", WS_POPUP, 0, 0, 9, 9, 0, 0, 0, 0);
    // Takes just the one message kind from the queue. PeekMessage also lets messages sent from
    // other threads through, so a game that waits for this window's answer is not held up.
    const auto pump = [editor] {
        MSG message;
        return PeekMessageA(&message, editor, runtime_link::kShowScenePosition, runtime_link::kShowScenePosition,
                            PM_REMOVE);
    };

    startAndWait("/P 1 /C \"my editor\"");
    // The first game's handle is set aside because start and endsWell work on process, which
    // stands for the second instance until the handle is moved back.
    UniqueKernelHandle first = std::move(process);
    FCClipboardLocalText(nullptr, runtime_link::kSceneNameFormat).setText("2,表,通り");
    start("/P 1");
    EXPECT_TRUE(endsWell());
    process = std::move(first);
    // The command is repeated until the game has reached the scene. The clipboard is read only
    // once the message has come. The 2 handed over comes back as 3, with the extension .pln added
    // to the name.
    EXPECT_TRUE(eventually([&] {
        command(SystemMenu::OpenInEditor);
        return pump() && FCClipboardLocalText(nullptr, runtime_link::kScenePositionFormat).getText() == "3,表,通り.pln";
    }));
    EXPECT_EQ(SendMessageA(frame(), runtime_link::kGrabScreen, reinterpret_cast<WPARAM>(frame()), 0), 1);
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_DIB));
    DestroyWindow(editor);
    quit();
}

TEST_F(Stagora, TheLayoutEditorTakesAndReturnsALayout) {
    const auto editor = [] { return FindWindowA("ProbeEDIT.wndclass", runtime_link::kLayoutEditorTitle); };
    start("/E 1 /P 1");
    FCClipboardLocalText layout(nullptr, runtime_link::kLayoutTextFormat);
    // Until the editor's window exists, SendMessage goes to a null handle and returns 0, which
    // keeps the poll going. The text is set again before each try.
    ASSERT_TRUE(eventually([&] {
        layout.setText("表,1");
        return SendMessageA(editor(), runtime_link::kCommand, runtime_link::TakeLayout, 0) != 0;
    }));
    // Taking the layout empties the clipboard text, so the text found after GiveLayout must come
    // from the editor.
    EXPECT_EQ(layout.getText(), "");
    SendMessageA(editor(), runtime_link::kCommand, runtime_link::GiveLayout, 0);
    EXPECT_EQ(layout.getText(), "表,1");
    PostMessageA(editor(), WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_TRUE(endsWell());
    EXPECT_TRUE(folder.exists("game\\save\\config.ruzed.lyt"));
}

TEST_F(Stagora, AMissingEngineIsLeftToTheScenario) {
    DeleteFileA(folder.path("game\\hostcore.dll"));
    start();
    PostMessageA(awaitWindow("sc00"), WM_CLOSE, 0, 0);
    EXPECT_TRUE(endsWell());
}

TEST_F(Stagora, StartsDespiteDamagedFiles) {
    ini.writeString("W_VIEW", "2000000000", "setting");
    ini.writeString("H_VIEW", "tall", "setting");
    // The literal is split because a hex escape takes in all hex digits that follow: without the
    // break, the F and C of the next part would belong to \xFF.
    folder.write("game\\save\\Probe.system.dat",
                 "\x06\xFF\xFF\xFF"
                 "FCReg\xFF\xFF");
    for (const char* config : {"wincnf1=1,0x1000083,-7,-1,-1,99,-1\nfExpl=2000000000,1\nSAR=:\nsw=-1\n\x81",
                               "wincnf1=1,0xFFFFFFFF,1,0,0,99999,1,1\ndefwin=1\n=\n"}) {
        folder.write("game\\save\\config.lyt", config);
        startAndWait();
        // Neither the oversized width nor the height that is no number may reach the window.
        EXPECT_EQ(placeOf(client()).size(), (FCSize{800, 600}));
        command(SC_MAXIMIZE);
        quit();
    }
}

TEST_F(Stagora, AMissingScenarioIsReportedOnceAndTheDesktopIsRestored) {
    const auto screenSaverIsOn = [] {
        BOOL active = FALSE;
        return SystemParametersInfoA(SPI_GETSCREENSAVEACTIVE, 0, &active, 0) && active;
    };
    // Switched on first, so that finding it on afterwards says something about the game. The
    // setting belongs to the whole desktop and outlives the process.
    SystemParametersInfoA(SPI_SETSCREENSAVEACTIVE, TRUE, nullptr, 0);
    ini.writeString("scenario", "missing.dll", "release");
    start();
    PostMessageA(awaitWindow("FCString class"), WM_CLOSE, 0, 0);
    EXPECT_EQ(exitCode(), 1u);
    EXPECT_TRUE(screenSaverIsOn());
    EXPECT_FALSE(folder.exists("game\\save\\config.lyt"));
}

}  // namespace
