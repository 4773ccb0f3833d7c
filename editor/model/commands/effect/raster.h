// The raster effect: a layer cut into rasters that waver sideways along a sine curve.
#pragma once

#include "editor/model/scene/edit_data.h"

// Holds the full setup of the effect, including the layer, raster height and mask choice that the
// other three records lack.
struct InitRaster {
    static constexpr CommandType kType = CMD_INITRASTER;

    // Kept in the line's flags word, so it is not among the text's fields.
    int eLine = -1;
    int objectId = 0;
    int layer = 0;
    int speed = 1000;  ///< ms a cycle
    int rasterHeight = 8;
    int amplitude = 8;
    bool wavesMask = false;

    static InitRaster read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

// Repeats just the speed and amplitude of InitRaster, with the same defaults.
struct ParamRaster {
    static constexpr CommandType kType = CMD_PARAMRASTER;

    int objectId = 0;
    int speed = 1000;
    int amplitude = 8;

    static ParamRaster read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

struct ExecRaster {
    static constexpr CommandType kType = CMD_EXECRASTER;

    int objectId = 0;

    static ExecRaster read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

struct ExitRaster {
    static constexpr CommandType kType = CMD_EXITRASTER;

    int objectId = 0;
    // Also picks which of two endings the summary describes; a new record discards the layer.
    bool discardsLayer = true;

    static ExitRaster read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};
