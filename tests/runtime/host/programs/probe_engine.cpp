// An engine that notes its calls, and passes them on to the stand-in.
#include "runtime/host/scenario.h"
#include "tests/runtime/host/programs/probe_log.h"

namespace {

int pass(const char* event, const char* name, FCScenario* scenario, int argument) {
    note(event);
    if (scenario->dlls.empty())
        scenario->dlls.add(std::make_unique<FCDll>())->item->load("standin.dll");
    return scenario->dlls.head()->item->getProc<EngineEntry>(name)(scenario, argument, 0, 0, 0);
}

}  // namespace

extern "C" __declspec(dllexport) int INIT_ENTRY(FCScenario* scenario, int userFolder, int, int, int) {
    return pass("INIT", "INIT_ENTRY", scenario, userFolder);
}

extern "C" __declspec(dllexport) int EXCEPTION_ENTRY(FCScenario* scenario, int, int, int, int) {
    return pass("EXCEPTION", "EXCEPTION_ENTRY", scenario, 0);
}

extern "C" __declspec(dllexport) int EXIT_ENTRY(FCScenario* scenario, int, int, int, int) {
    return pass("EXIT", "EXIT_ENTRY", scenario, 0);
}
