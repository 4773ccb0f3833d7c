// Where the game's window goes in the client area of the frame.
#pragma once

#include "runtime/app/settings/monitor_setting.h"

struct PlacementFacts {
    FCSize area;
    FCSize game;
    FCSize present;  ///< the size that the game's window has now
    bool maximized = false;
};

FCRect centeredIn(FCSize area, FCSize size);
FCRect stretchedOver(FCSize area, FCSize game, bool keepAspect);
FCRect placeBySetting(const WINCNF_& setting, const PlacementFacts& facts);
/// Whether the area differs from the game's size, but by no more than `distance` either way.
bool snapsToGame(FCSize area, FCSize game, int distance);
