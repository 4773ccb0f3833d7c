// The starts and ends of the particle effects: fire, fireflies, fireworks and evaporation.
#pragma once

#include "editor/model/scene/edit_data.h"

/// Names the effect object and, for the ends, what becomes of the effect's layers. One record serves the family,
/// whose lines differ only in which of these fields they store.
struct ParticleCommand {
    CommandType type = CMD_EXECFIREFLY;
    int objectId = 0;
    /// ms over which the layers fade out. CMD_EXITFIRE: -1 keeps the layers with the fire's last pattern.
    int fadeTime = 0;
    bool waits = false;  ///< for the effect to end by itself, else it is forced to
    bool destroysLayers = false;

    /// What a new line of the type starts with.
    static ParticleCommand initial(CommandType type);
    static ParticleCommand read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};
