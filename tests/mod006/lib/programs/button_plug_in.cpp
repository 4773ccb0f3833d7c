// A plug-in for tests: one button on a layer of the game screen. It notes when it is shown and when it is clicked.
#include "mod006/lib/items/select_panels.h"
#include "mod006/lib/screen/host_screen.h"
#include "runtime/host/scenario.h"
#include "runtime/host/scenario_manager.h"
#include "tests/mod006/lib/programs/entry_block.h"
#include "tests/runtime/host/programs/probe_log.h"

namespace {

constexpr int kLayer = 20;
constexpr int kCode = 1;
constexpr FCRect kPlace{100, 100, 160, 140};

// The state that the three commands share: start fills both, run and stop use them, so start must
// come first. The screen gets only the button's bare pointer; the button belongs to this file.
FCLayerViewport* screen = nullptr;
std::unique_ptr<FCLSIPanel2> button;

void start(FCScenario& scenario) {
    screen = scenario.manager->display.gameScreen;
    screen->setLayer(kLayer, LayerSetup::at(kPlace, LayerSetup::kTrueColor));
    screen->layers[kLayer].surface.fill(0xFFFFFF);
    button = std::make_unique<FCLSIPanel2>();
    button->load("button.bmp", 0, kNoColorKey);
    HostScreen(*screen).addSelectItem(kLayer, kCode, button.get(), 10, 10, 0);
    // The layer is shown after it has been filled and given its button, so by the note "shown" a
    // test can look for both.
    screen->showLayer(kLayer, kEffectImmediate);
    note("shown");
}

void run() {
    HostScreen host(*screen);
    // Other results of the wait, such as keys or clicks beside the button, just start the next
    // round; with no time limit, only the button ends the loop.
    while (host.waitInput(INFINITE, HostScreen::kNoKeyRelease | HostScreen::kCapturePresses) !=
           ItemId::of(kLayer, kCode)) {
    }
    host.endInput();
    note("clicked");
}

void stop() {
    button.reset();
    screen->removeLayer(kLayer, true);
    note("stopped");
}

}  // namespace

// The answer is 0 whatever happens: another version or an unknown command is passed over silently.
extern "C" __declspec(dllexport) int entry(EntryBlock* block) {
    if (block->version != 1)
        return 0;
    switch (block->command) {
        case EntryBlock::Start: start(*block->host); break;
        case EntryBlock::Run: run(); break;
        case EntryBlock::Stop: stop(); break;
        default: break;
    }
    return 0;
}
