// A stand-in for the engine library: it does what the runtime expects of one, and no more. See docs/engine.md.
#include "lib/core/files/ini_file.h"
#include "lib/core/system/diagnostic.h"
#include "lib/core/system/dll.h"
#include "lib/protocol/app_requests.h"
#include "lib/protocol/runtime_link.h"
#include "lib/protocol/system_sounds.h"
#include "runtime/display/screen/layer_viewport.h"
#include "runtime/host/scenario.h"
#include "runtime/host/scenario_manager.h"
#include "runtime/host/system_sounds.h"
#include "standins/hostcore/engine_system.h"

namespace {

/// The stand-in plays no system sounds. It lists the events that have fixed names, so that choices are kept.
constexpr int kListedSounds = std::size(system_sounds::kFixedSlotNames);

UxSystemSE systemSounds;

constexpr const char* kPlugInFile = "mod006.dll";

void initializeFromIni(FCScenario& scenario, const char* userFolder) {
    FCIniFile ini;
    ini.open(runtime_link::kRuntimeIniFile);
    ini.setSection("setting");
    const FCString eudcFont = ini.getString("EUDC");
    const bool hasEudcFont = isFile(eudcFont);
    scenario.initialize(ini.getString("CLASS", "Stagora").c_str(), ini.getInt("N_REG", 2048),
                        ini.getInt("N_STRREG", 256), ini.getInt("N_SYSREG", 4096), hasEudcFont, userFolder);
    if (hasEudcFont)
        scenario.setEudcFont(eudcFont.c_str());
}

FCLayerViewport& requestScreen(FCZuvov& manager) {
    const FCRect view(0, 0, manager.display.viewWidth, manager.display.viewHeight);
    FCVWin* window = FCWinRequest(&manager).create({.kind = LayerViewportKind, .rect = view, .name = "screen"});
    if (!window)
        throw Diagnostic("hostcore", "ゲーム画面を作成できません。");
    return static_cast<FCLayerViewport&>(*window);
}

}  // namespace

extern "C" __declspec(dllexport) int INIT_ENTRY(FCScenario* scenario, int userFolder, int, int, int) {
    initializeFromIni(*scenario, reinterpret_cast<const char*>(userFolder));
    FCLayerViewport& screen = requestScreen(*scenario->manager);
    screen.scenario = scenario;
    for (int slot = 0; slot < kListedSounds; ++slot)
        systemSounds.slots[slot].seId = slot;

    DisplayRecord& display = scenario->manager->display;
    display.gameScreen = &screen;
    display.layoutWindow = screen.handle;
    display.systemSounds = &systemSounds;
    SendMessageA(display.appWindow, app_requests::kRequest, app_requests::LoadSystemSounds,
                 reinterpret_cast<LPARAM>(&systemSounds));
    SendMessageA(display.appWindow, app_requests::kRestoreSize, app_requests::kRestoreSizeMarker, 0);
    return 0;
}

extern "C" __declspec(dllexport) int EXCEPTION_ENTRY(FCScenario* scenario, int, int, int, int) {
    scenario->sound.stopAll();
    return 0;
}

extern "C" __declspec(dllexport) int EXIT_ENTRY(FCScenario* scenario, int, int, int, int) {
    DisplayRecord& display = scenario->manager->display;
    display.gameScreen = nullptr;
    display.layoutWindow = nullptr;
    display.systemSounds = nullptr;
    if (scenario->sysRegs.count() > 0)
        scenario->saveSysRegs();
    return 0;
}

/// A scenario entry that hands the game to the plug-in: start, run and stop. The run ends when the game does, by the
/// exception that stops the scenario; the plug-in is stopped then too, and the exception goes on.
extern "C" __declspec(dllexport) void runPlugIn(FCScenario* scenario) {
    // The plug-in stays loaded: the runtime deletes the named objects that it made through its code.
    static FCDll plugIn;
    static std::unique_ptr<EngineSystem> system;
    scenario->nextEntry.clear();
    if (!plugIn.isLoaded() && !plugIn.load(kPlugInFile))
        return;
    const auto entry = plugIn.getProc<PlugInEntry>("entry");
    if (!entry)
        return;
    system = std::make_unique<EngineSystem>(*scenario);
    const auto call = [&](EntryBlock::Command command) {
        EntryBlock block{system.get(), 0, EntryBlock::kVersion, command};
        entry(&block);
    };
    call(EntryBlock::Start);
    try {
        call(EntryBlock::Run);
    } catch (...) {
        call(EntryBlock::Stop);
        throw;
    }
    call(EntryBlock::Stop);
}
