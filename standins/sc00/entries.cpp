// A stand-in for a game's scenario DLL, which lets an author see a scene in test play. See docs/engine.md.
#include "lib/core/files/ini_file.h"
#include "lib/protocol/runtime_link.h"
#include "runtime/host/scenario.h"
#include "standins/sc00/player.h"

namespace {

/// The scene that a new project's story begins with.
constexpr char kFirstScene[] = "start";

/// Where the editor wants test play to begin.
JumpRequest requestedStart() {
    FCIniFile ini;
    ini.open(runtime_link::kRuntimeIniFile);
    return {ini.getString("entry", kFirstScene, "exec"), 0};
}

/// Runs until the game is closed.
void serveLayoutEditor(FCScenario& scenario) {
    Stage stage(scenario);
    stage.showMessage("LAYOUT", "この代替エンジンは、エディタから届いたレイアウトを表示して返すだけです。");
    for (;;) {
        try {
            stage.waitForClick();
        } catch (const JumpRequest&) {
            // There is no scene to leave.
        }
    }
}

}  // namespace

extern "C" __declspec(dllexport) void start(FCScenario* scenario) {
    Player player(*scenario);
    for (JumpRequest request = requestedStart();;) {
        try {
            player.play(request.scene, request.line);
            break;
        } catch (const JumpRequest& next) {
            scenario->sound.stopAll();
            request = next;
        }
    }
    const FCAutoLock guard(scenario->lock);
    scenario->nextEntry.clear();
}

extern "C" __declspec(dllexport) void layouter(FCScenario* scenario) {
    serveLayoutEditor(*scenario);
}

extern "C" __declspec(dllexport) void _devuv(FCScenario* scenario) {
    serveLayoutEditor(*scenario);
}
