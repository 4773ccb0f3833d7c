// A scenario that hands the game to a plug-in: start, run, stop, as an engine does.
#include "lib/core/system/dll.h"
#include "runtime/host/scenario.h"
#include "tests/mod006/lib/programs/entry_block.h"
#include "tests/runtime/host/programs/probe_log.h"

extern "C" __declspec(dllexport) void start(FCScenario* scenario) {
    {
        FCDll plugIn;
        plugIn.load("button_plug_in.dll");
        const auto entry = plugIn.getProc<PlugInEntry>("entry");
        if (!entry) {
            note("no entry");
            return;
        }
        for (const int command : {EntryBlock::Start, EntryBlock::Run, EntryBlock::Stop}) {
            EntryBlock block{scenario, 0, 1, command};
            entry(&block);
        }
    }
    note("done");
    scenario->nextEntry.clear();
}
