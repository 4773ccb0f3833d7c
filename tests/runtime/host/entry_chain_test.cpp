/*
 * Whole runs of a game are started by entry name and watched through their windows and a log. The
 * log opens with INIT, gathers what the scenario reports and closes with EXIT; a close in the
 * middle of a scenario puts EXCEPTION before it. As the game runs alongside the test, each state
 * is awaited with eventually before the next input is posted or the log compared.
 */
#include "lib/protocol/register_viewer.h"
#include "tests/lib/media/surface/pictures.h"
#include "tests/runtime/host/probed_game.h"

namespace {

class EntryChain : public ProbedGame {
protected:
    // Each step runs only if the one before succeeded: post the close, wait for the question,
    // answer with the button's id, wait until it is gone. The question is looked up by title every
    // time, so no stale handle is used.
    static bool answerCloseQuestion(int button) {
        const auto question = [] { return FindWindowA(nullptr, "終了の確認"); };
        PostMessageA(frame(), WM_SYSCOMMAND, SC_CLOSE, 0);
        return eventually([&] { return IsWindowVisible(question()); }) &&
               PostMessageA(question(), WM_COMMAND, button, 0) && eventually([&] { return !question(); });
    }
};

TEST_F(EntryChain, CrossesDllsAndKeepsSystemRegistersForTheNextRun) {
    // The number in the log goes from 1 to 2 because the second run carries on from the system
    // registers that the first one left.
    for (const std::string run : {"1", "2"}) {
        startAt("first");
        ASSERT_TRUE(endsWell());
        EXPECT_EQ(log(), "INIT first first second:表:freed:" + run + " EXIT ");
    }
    EXPECT_TRUE(folder.exists("game\\save\\Probe.system.dat"));
}

// Half a layer of blue lies on the screen's own picture, and leaves it whole when it goes.
TEST_F(EntryChain, TheGameScreenThatAScenarioAsksForHasItsPictureOrColourInLayer0) {
    FCVSurface picture = indexedOf(2, {7, 7, 7, 7});
    picture.setPaletteEntry(7, 0x20, 0x40, 0x60);
    picture.save(folder.path("game\\base.bmp"));
    startAt("screens");
    ASSERT_TRUE(eventually([&] { return isReady(); })) << log();
    // The colours are those before, under and after the layer. Half of blue 0000ff over 204060
    // gives 10, 20 and (60 + ff) / 2 = af; over c8c8c8 it gives 6464e3.
    EXPECT_EQ(log(), "INIT whole:c8c8c8:6464e3:c8c8c8 whole:204060:1020af:204060 ready ");
    PostMessageA(frame(), WM_CLOSE, 0, 0);
    EXPECT_TRUE(endsWell());
}

TEST_F(EntryChain, AsksBeforeClosing) {
    startAt("waits");
    ASSERT_TRUE(eventually([&] { return isReady(); }));
    ASSERT_TRUE(answerCloseQuestion(IDNO));
    // Sent, not posted: when it returns, the frame has handled another message since the No, and
    // the log shows that the scenario was not broken off.
    SendMessageA(frame(), register_viewer::Detach, 0, 0);
    EXPECT_EQ(log(), "INIT ready ");
    ASSERT_TRUE(answerCloseQuestion(IDYES));
    EXPECT_TRUE(endsWell());
    EXPECT_EQ(log(), "INIT ready EXCEPTION EXIT ");
}

TEST_F(EntryChain, ClosesWhateverTheScenarioIsDoing) {
    ini.writeInt("NoAbortCheck", 1, "option");
    const auto hasEditControl = [](const char* windowClass) {
        // Without the first test, a missing window would make FindWindowExA search the children of
        // the desktop.
        return child(windowClass) && FindWindowExA(child(windowClass), nullptr, "Edit", nullptr);
    };
    const struct {
        const char* entry;
        std::function<bool()> isUnderWay;
        const char* log;
    } cases[] = {
        {"text", [&] { return hasEditControl("FCEditViewport"); }, "INIT abc:0 EXCEPTION EXIT "},
        {"names", [&] { return hasEditControl("FCViewport"); }, "INIT EXCEPTION EXIT "},
        {"movie", [&] { return isReady(); }, "INIT movie:-1:0 ready EXCEPTION EXIT "},
        {"transition", [&] { return isReady(); }, "INIT ready EXCEPTION EXIT "},
    };
    for (const auto& c : cases) {
        for (const UINT message : {WM_SYSCOMMAND, WM_CLOSE}) {
            SCOPED_TRACE(testing::Message() << c.entry << ", message " << message);
            startAt(c.entry);
            ASSERT_TRUE(eventually(c.isUnderWay));
            // SC_CLOSE is meant for WM_SYSCOMMAND; WM_CLOSE has no use for the parameter.
            PostMessageA(frame(), message, SC_CLOSE, 0);
            ASSERT_TRUE(endsWell());
            EXPECT_EQ(log(), c.log);
        }
    }
}

TEST_F(EntryChain, HandsBackATypedTextWhetherTheScreenIsScaledOrNot) {
    ini.writeInt("NoAbortCheck", 1, "option");
    for (const int preset : {0, 1}) {
        ini.writeInt("DPMODE", preset, "setting");
        folder.write("game\\save\\config.lyt", "");
        startAt("text");
        HWND field = nullptr;
        ASSERT_TRUE(eventually([&] {
            // With preset 1 the entry view lies inside an FCChildWindow, so it is one level
            // deeper.
            const HWND view = preset ? FindWindowExA(child("FCChildWindow"), nullptr, "FCEditViewport", nullptr)
                                     : child("FCEditViewport");
            field = view ? FindWindowExA(view, nullptr, "Edit", nullptr) : nullptr;
            return IsWindowVisible(field);
        })) << preset;
        SendMessageA(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("表チ～"));
        PostMessageA(field, WM_KEYDOWN, VK_RETURN, 0);
        EXPECT_TRUE(eventually([&] { return log() == "INIT 表チ～:1 "; })) << log();
        PostMessageA(frame(), WM_SYSCOMMAND, SC_CLOSE, 0);
        ASSERT_TRUE(endsWell());
    }
}

TEST_F(EntryChain, PopupMenusAnswerWithTheChoiceAndGiveWayToAClose) {
    ini.writeInt("NoAbortCheck", 1, "option");
    const auto awaitMenu = [] {
        HWND menu = nullptr;
        // #32768 is the class of the system's own menu windows. Until one is found the handle is
        // null, for which IsWindowVisible returns false.
        EXPECT_TRUE(eventually([&] { return IsWindowVisible(menu = FindWindowA("#32768", nullptr)); }));
        return menu;
    };
    startAt("menus");
    PostMessageA(awaitMenu(), WM_CHAR, 'c', 0);
    ASSERT_TRUE(eventually([&] { return log() == "INIT frame:40030 "; })) << log();
    PostMessageA(awaitMenu(), WM_CHAR, 'a', 0);
    ASSERT_TRUE(eventually([&] { return log() == "INIT frame:40030 thread:40002 "; })) << log();
    PostMessageA(frame(), WM_CLOSE, 0, 0);
    ASSERT_TRUE(endsWell());

    startAt("menus");
    awaitMenu();
    PostMessageA(frame(), WM_CLOSE, 0, 0);
    ASSERT_TRUE(endsWell()) << log();
    // A single close ends both menus with 0, the answer for no choice.
    EXPECT_EQ(log(), "INIT frame:0 thread:0 EXCEPTION EXIT ");

    startAt("menus");
    PostMessageA(awaitMenu(), WM_CHAR, 'c', 0);
    // The log shows that the first menu is over, so awaitMenu can only find the second.
    ASSERT_TRUE(eventually([&] { return log() == "INIT frame:40030 "; }));
    awaitMenu();
    PostMessageA(frame(), WM_CLOSE, 0, 0);
    ASSERT_TRUE(endsWell()) << log();
    EXPECT_EQ(log(), "INIT frame:40030 thread:0 EXCEPTION EXIT ");
    // Keys go to the foreground window, which the menu of the window thread must take for its own.
    startAt("menus");
    const auto press = [](WORD key) {
        INPUT events[2] = {{.type = INPUT_KEYBOARD, .ki = {.wVk = key}},
                           {.type = INPUT_KEYBOARD, .ki = {.wVk = key, .dwFlags = KEYEVENTF_KEYUP}}};
        SendInput(2, events, sizeof(INPUT));
    };
    // Escape ends the first menu with 0 and the second still opens, where A makes the choice. Each
    // expected log includes the strokes before it.
    const struct {
        WORD key;
        const char* log;
    } strokes[] = {{VK_ESCAPE, "INIT frame:0 "}, {'A', "INIT frame:0 thread:40002 "}};
    for (const auto& stroke : strokes) {
        awaitMenu();
        press(stroke.key);
        ASSERT_TRUE(eventually([&] { return log() == stroke.log; })) << log();
    }
    PostMessageA(frame(), WM_CLOSE, 0, 0);
    ASSERT_TRUE(endsWell()) << log();
}

}  // namespace
