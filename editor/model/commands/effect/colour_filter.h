// The colour filter that an effect object blends over layers.
#pragma once

#include "editor/model/scene/edit_data.h"

struct InitColorFilter {
    static constexpr CommandType kType = CMD_INITCOLORFILTER;

    int eLine = -1;  ///< this command may also run without one
    int objectId = 0;
    int fadeTime = 0;  ///< ms
    int layer = 0;
    int colour = 0;   ///< 0xRRGGBB
    int opacity = 0;  ///< 0-256

    static InitColorFilter read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

/// Adds a layer, which takes the colour and opacity of the initialisation.
struct PrepareColorFilter {
    static constexpr CommandType kType = CMD_PREPARECOLORFILTER;

    int objectId = 0;
    int layer = 0;

    static PrepareColorFilter read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

struct ExecColorFilter {
    static constexpr CommandType kType = CMD_EXECCOLORFILTER;

    int objectId = 0;
    bool returnsAtOnce = false;

    static ExecColorFilter read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

struct ExitColorFilter {
    static constexpr CommandType kType = CMD_EXITCOLORFILTER;

    int objectId = 0;
    bool waits = false;
    bool appliesFinal = false;  ///< a forced end shows the final data

    static ExitColorFilter read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};
