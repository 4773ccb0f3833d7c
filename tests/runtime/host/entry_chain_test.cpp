#include "lib/protocol/register_viewer.h"
#include "tests/runtime/host/running_game.h"

namespace {

class EntryChain : public RunningGame {
protected:
    EntryChain() {
        install(productPath("data\\Stagora\\hostcore.dll"), "standin.dll");
        install(testProgramPath("probe_engine.dll"), "hostcore.dll");
        install(testProgramPath("probe_scenario.dll"), "first.dll");
        install(testProgramPath("probe_scenario.dll"), "second.dll");
        install(sourcePath("tests/lib/media/movie/fixtures/colours.avi"), "movie.avi");
        ini.writeString("scenario", "first.dll", "release");
    }

    void startAt(const char* entry) {
        folder.write("game\\probe.log", "");
        ini.writeString("entry", entry, "release");
        start();
    }

    std::string log() const {
        FCFile file(folder.path("game\\probe.log"), OPEN_EXISTING, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE);
        return std::string(asText(file.readBytes()));
    }
    bool isReady() const { return log().ends_with("ready "); }

    static bool answerCloseQuestion(int button) {
        const auto question = [] { return FindWindowA(nullptr, "終了の確認"); };
        PostMessageA(frame(), WM_SYSCOMMAND, SC_CLOSE, 0);
        return eventually([&] { return IsWindowVisible(question()); }) &&
               PostMessageA(question(), WM_COMMAND, button, 0) && eventually([&] { return !question(); });
    }
};

TEST_F(EntryChain, CrossesDllsAndKeepsSystemRegistersForTheNextRun) {
    for (const std::string run : {"1", "2"}) {
        startAt("first");
        ASSERT_TRUE(endsWell());
        EXPECT_EQ(log(), "INIT first first second:表:freed:" + run + " EXIT ");
    }
    EXPECT_TRUE(folder.exists("game\\save\\Probe.system.dat"));
}

TEST_F(EntryChain, AsksBeforeClosing) {
    startAt("waits");
    ASSERT_TRUE(eventually([&] { return isReady(); }));
    ASSERT_TRUE(answerCloseQuestion(IDNO));
    SendMessageA(frame(), register_viewer::Detach, 0, 0);
    EXPECT_EQ(log(), "INIT ready ");
    ASSERT_TRUE(answerCloseQuestion(IDYES));
    EXPECT_TRUE(endsWell());
    EXPECT_EQ(log(), "INIT ready EXCEPTION EXIT ");
}

TEST_F(EntryChain, ClosesWhateverTheScenarioIsDoing) {
    ini.writeInt("NoAbortCheck", 1, "option");
    const auto hasEditControl = [](const char* windowClass) {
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
            PostMessageA(frame(), message, SC_CLOSE, 0);
            ASSERT_TRUE(endsWell());
            EXPECT_EQ(log(), c.log);
        }
    }
}

// The close arrives as soon as there is a window, and so at varying points of the start.
TEST_F(EntryChain, StartsAndStopsFiftyTimes) {
    ini.writeInt("NoAbortCheck", 1, "option");
    for (int run = 0; run < 50; ++run) {
        startAt("waits");
        ASSERT_TRUE(eventually([] { return child(nullptr) != nullptr; })) << run;
        PostMessageA(frame(), run % 2 ? WM_CLOSE : WM_SYSCOMMAND, SC_CLOSE, 0);
        ASSERT_TRUE(endsWell()) << run;
        ASSERT_TRUE(log().ends_with("EXCEPTION EXIT ")) << run;
    }
}

}  // namespace
