// The quake: layers shaken back and forth while the scenario waits.
#pragma once

#include <array>

#include "editor/model/scene/edit_data.h"

struct Quake {
    static constexpr CommandType kType = CMD_QUAKE;
    /// An optional layer that is switched off; so is any layer below the event screen.
    static constexpr int kNoLayer = -2;
    static constexpr int kEventScreen = -1;

    int objectId = 0;  ///< of the layer move that does it
    int mode = 0;
    int period = 400;  ///< ms of a round trip
    int count = 2;
    int amplitudeX = 8;
    int amplitudeY = 0;
    int acceleration = 0;
    std::array<int, 8> layers{0, kNoLayer, kNoLayer, kNoLayer, kNoLayer, kNoLayer, kNoLayer, kNoLayer};

    static Quake read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};
