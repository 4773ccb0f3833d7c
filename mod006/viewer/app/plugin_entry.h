// What the engine's calls of the plug-in do: start, run and stop the one viewer.
#pragma once

#include "mod006/lib/host/engine_system.h"

class KestrumViewer;

/// Commands other than those of `EntryBlock`, and versions other than 1, do nothing. Always 0.
int dispatchEntry(EntryBlock* block);
/// The viewer while one exists.
KestrumViewer* currentViewer();
