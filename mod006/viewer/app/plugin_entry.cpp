/*
 * Turns the engine's numbered commands into calls on a single viewer, which lives with its fetcher
 * in a function-local static. Command 0 creates both and sets the viewer up, 2 runs its loop and 1
 * destroys them; the other numbers do nothing. Running without a viewer also does nothing, so
 * command 0 has to come first.
 */
#include "mod006/viewer/app/plugin_entry.h"

#include <memory>

#include "lib/core/system/services.h"
#include "mod006/viewer/app/kestrum_viewer.h"
#include "mod006/viewer/app/text_area.h"

namespace {

constexpr int kCommandCount = 10;
constexpr DWORD kStopPause = 800;

struct PlugInState {
    std::unique_ptr<InternetFetcher> fetcher;
    std::unique_ptr<KestrumViewer> viewer;
};

PlugInState& state() {
    static PlugInState plugIn;
    return plugIn;
}

int entryInit(EntryBlock* block) {
    // Set at each start, even when the viewer already exists and is kept.
    viewerScenario() = block->host->scenarioPtr();
    PlugInState& plugIn = state();
    if (plugIn.viewer)
        return 0;
    plugIn.fetcher = std::make_unique<InternetFetcher>(stopEventOf(*block->host));
    plugIn.viewer = std::make_unique<KestrumViewer>(*block->host, *plugIn.fetcher);
    plugIn.viewer->setup();
    return 0;
}

int entryTerm(EntryBlock*) {
    PlugInState& plugIn = state();
    if (!plugIn.viewer)
        return 0;
    // The viewer was built on the fetcher, so it goes first.
    plugIn.viewer.reset();
    plugIn.fetcher.reset();
    ClockService::current().sleep(kStopPause);
    return 0;
}

int entryRun(EntryBlock*) {
    if (KestrumViewer* viewer = state().viewer.get())
        viewer->run();
    return 0;
}

int entryNothing(EntryBlock*) {
    return 0;
}

using Handler = int (*)(EntryBlock*);
constexpr Handler kHandlers[kCommandCount] = {entryInit,    entryTerm,    entryRun,     entryNothing, entryNothing,
                                              entryNothing, entryNothing, entryNothing, entryNothing, entryNothing};

}  // namespace

int dispatchEntry(EntryBlock* block) {
    if (block->version != EntryBlock::kVersion)
        return 0;
    // As unsigned, a negative command becomes a huge number, so one comparison guards both ends of
    // the table.
    const auto command = static_cast<unsigned>(block->command);
    if (command >= kCommandCount)
        return 0;
    return kHandlers[command](block);
}

KestrumViewer* currentViewer() {
    return state().viewer.get();
}
