// The runtime's notices and its about box.
#pragma once

#include "lib/core/containers/bit_set.h"
#include "runtime/app/desktop/game_monitors.h"
#include "runtime/app/settings/start_options.h"

/// Says so, once, if any monitor has 256 colours or fewer.
void warnOfFewColors(HWND owner, const GameMonitors& monitors);
/// Says what keeping the monitor's aspect ratio does, unless that notice is among the silenced ones.
void explainMonitorAspect(HWND owner, const FCBit& silenced);
void showRuntimeAbout(HWND owner, const StartOptions& options);
