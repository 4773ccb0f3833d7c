// The numbered layers of the game's screen, as authors are shown them.
#pragma once

#include <span>
#include <vector>

#include "lib/core/text/string.h"

class CharacterTable;

/// Which layers are listed. Without a flag: those of the old numbering.
enum LayerListFlag : unsigned {
    kCurrentLayers = 0x80000000,
    kCharacterLayers = 0x80000001,  ///< of the current ones, only the characters'
};

/// A layer's text begins with its id. A group without items is a layer itself, or has nothing to list.
struct LayerGroup {
    FCString text;
    std::vector<FCString> items = {};
};

std::vector<LayerGroup> layerCatalog(unsigned flags, CharacterTable& characters, std::span<const int> presentIds);
