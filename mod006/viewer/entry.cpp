// The plug-in's one export, through which the engine starts, runs and stops the viewer.
#include "mod006/viewer/app/plugin_entry.h"

extern "C" __declspec(dllexport) int entry(EntryBlock* block) {
    return dispatchEntry(block);
}
