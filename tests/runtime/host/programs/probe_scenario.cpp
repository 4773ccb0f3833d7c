// Entries that make the requests of a real engine. A test installs this DLL as first.dll and as second.dll.
#include "lib/core/text/fields.h"
#include "lib/protocol/app_requests.h"
#include "runtime/display/screen/layer_viewport.h"
#include "runtime/display/windows/edit_viewport.h"
#include "runtime/display/windows/name_viewport.h"
#include "runtime/display/windows/win_request.h"
#include "runtime/host/client_requests.h"
#include "runtime/host/scenario.h"
#include "runtime/host/scenario_manager.h"
#include "tests/runtime/host/programs/probe_log.h"

#define ENTRY extern "C" __declspec(dllexport) void

namespace {

LRESULT ask(const FCScenario* scenario, UINT message, const void* w, LPARAM l = 0) {
    return SendMessageA(scenario->manager->gameWindow.handle, message, reinterpret_cast<WPARAM>(w), l);
}

/// What a window shows at a point, as RRGGBB.
COLORREF pixelAt(HWND window, int x, int y) {
    const HDC context = GetDC(window);
    const COLORREF shown = GetPixel(context, x, y);
    ReleaseDC(window, context);
    return shown;
}

/// What the window shows once its thread has painted it: nothing is left to paint, and two looks agree. A window that
/// has just been made may not have been shown or asked to paint yet, and two looks at it would agree on black: it is
/// waited for, and painted.
FCString shownAt(HWND window, int x, int y) {
    constexpr DWORD kPatience = 10000;
    constexpr DWORD kLookApart = 30;
    for (const DWORD start = GetTickCount(); !IsWindowVisible(window) && GetTickCount() - start < kPatience;)
        Sleep(kLookApart);
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    COLORREF shown = pixelAt(window, x, y);
    for (const DWORD start = GetTickCount(); GetTickCount() - start < kPatience;) {
        Sleep(kLookApart);
        const COLORREF again = pixelAt(window, x, y);
        if (again == shown && !GetUpdateRect(window, nullptr, FALSE))
            break;
        shown = again;
    }
    return FCString::format("%02x%02x%02x", GetRValue(shown), GetGValue(shown), GetBValue(shown));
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

/// Asks for a game screen in colour 200 and another with base.bmp, and notes for each what its layer 0 is and what
/// the window shows on it, under a translucent layer and after that layer is removed.
ENTRY screens(FCScenario* scenario) {
    for (const char* image : {"", "base.bmp"}) {
        auto* screen = static_cast<FCLayerViewport*>(FCWinRequest(scenario->manager)
                                                         .create({.kind = LayerViewportKind,
                                                                  .rect = {0, 0, 64, 48},
                                                                  .name = "probe",
                                                                  .imageFile = image,
                                                                  .colorIndex = 200}));
        const FCLayerSurface* base = screen ? screen->usedLayer(0) : nullptr;
        if (!base) {
            note("no-layer-0");
            continue;
        }
        const bool whole = base->shown && base->surface.kind() == UxLayerSurface::Kind::Indexed &&
                           base->position == FCRect(0, 0, 64, 48);
        FCString seen = joinFields(":", whole ? "whole" : "part", shownAt(screen->handle, 1, 1));

        LayerSetup half = LayerSetup::at({8, 8, 24, 24}, LayerSetup::kTrueColor);
        half.opacity = kFullLevel / 2;
        screen->setLayer(1, half);
        screen->layers[1].surface.fill(0x0000FF);
        screen->showLayer(1);
        seen = joinFields(":", seen, shownAt(screen->handle, 10, 10));
        screen->removeLayer(1, true);
        note(joinFields(":", seen, shownAt(screen->handle, 10, 10)));
        scenario->manager->requestWinDestroy("probe");
    }
    note("ready");
    idle(scenario);
}
