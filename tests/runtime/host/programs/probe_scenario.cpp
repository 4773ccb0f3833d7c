// Entries that make the requests of a real engine. A test installs this DLL as first.dll and as second.dll.
#include "lib/core/text/fields.h"
#include "lib/protocol/app_requests.h"
#include "runtime/display/screen/layer_viewport.h"
#include "runtime/display/windows/edit_viewport.h"
#include "runtime/display/windows/name_viewport.h"
#include "runtime/host/client_requests.h"
#include "runtime/host/scenario.h"
#include "runtime/host/scenario_manager.h"
#include "tests/runtime/host/programs/probe_log.h"

#define ENTRY extern "C" __declspec(dllexport) void

namespace {

LRESULT ask(const FCScenario* scenario, UINT message, const void* w, LPARAM l = 0) {
    return SendMessageA(scenario->manager->gameWindow.handle, message, reinterpret_cast<WPARAM>(w), l);
}

[[noreturn]] void idle(FCScenario* scenario) {
    for (;;)
        scenario->manager->waitInput(FCZuvov::kForever, FCZuvov::kClickWait, false);
}

}  // namespace

ENTRY first(FCScenario* scenario) {
    note("first");
    scenario->strRegs.item(1) = "表";
    if (++scenario->intRegs.item(0) == 2) {
        scenario->nextDll = "second.dll";
        scenario->nextEntry = "second";
    }
}

ENTRY second(FCScenario* scenario) {
    note(joinFields(":", "second", scenario->strRegs.item(1), GetModuleHandleA("first.dll") ? "kept" : "freed",
                    ++scenario->sysRegs.item(3)));
    scenario->nextEntry = "missing";
}

ENTRY waits(FCScenario* scenario) {
    note("ready");
    idle(scenario);
}

ENTRY text(FCScenario* scenario) {
    TextEntryRequest request{scenario->manager->display.gameScreen, {20, 20, 300, 50}, "abc"};
    const LRESULT confirmed = ask(scenario, client_request::EnterText, &request);
    note(joinFields(":", request.text, confirmed));
    idle(scenario);
}

ENTRY names(FCScenario* scenario) {
    EnteredNames entered;
    ask(scenario, client_request::EnterNames, &entered);
    idle(scenario);
}

ENTRY movie(FCScenario* scenario) {
    note(joinFields(":", "movie", ask(scenario, client_request::PlayMovie, nullptr),
                    ask(scenario, client_request::PlayMovie, "movie.avi", 1)));
    note("ready");
    idle(scenario);
}

ENTRY menus(FCScenario* scenario) {
    FCZuvov& manager = *scenario->manager;
    note(joinFields(":", "frame",
                    SendMessageA(manager.display.appWindow, app_requests::kRequest, app_requests::TrackPopup,
                                 app_requests::EventPopup)));
    int chosen = 0;
    const FCZuvov::PopupMenuRequest request{&manager, &chosen, 110, manager.gameWindow.handle};
    manager.menuEvent.reset();
    manager.windowThread.postMessage(FCZuvov::ShowPopupMenu, reinterpret_cast<WPARAM>(&request));
    manager.menuEvent.wait();
    note(joinFields(":", "thread", chosen));
    idle(scenario);
}

ENTRY transition(FCScenario* scenario) {
    FCLayerViewport& screen = *scenario->manager->display.gameScreen;
    note("ready");
    for (;;) {
        screen.updateWithEffect(screen.surface.bounds(), kEffectWipeFirst);
        scenario->manager->waitInput(0, FCZuvov::kClickWait, true);
    }
}
