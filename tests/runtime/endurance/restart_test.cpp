#include "tests/runtime/host/probed_game.h"

using EntryChain = ProbedGame;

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
