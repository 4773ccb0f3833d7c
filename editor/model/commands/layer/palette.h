// The change of a layer's palette entries over a time: CMD_INITPALETTE, CMD_PREPAREPALETTE, CMD_EXECPALETTE and
// CMD_EXITPALETTE. The change always runs as object 0.
#pragma once

#include "editor/model/scene/edit_data.h"

/// Names the layer and the time, and the first entry.
struct InitPalette {
    static constexpr CommandType kType = CMD_INITPALETTE;

    int layer = 0;
    int time = 0;  ///< ms, stored without a sign
    int index = 0;
    int colour = 0;  ///< 0xRRGGBB, stored without a sign
    int eLine = -1;

    static InitPalette read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

/// One more entry.
struct PreparePalette {
    static constexpr CommandType kType = CMD_PREPAREPALETTE;

    int index = 0;
    int colour = 0;

    static PreparePalette read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

/// Starts the prepared change of palette entries.
struct ExecPalette {
    static constexpr CommandType kType = CMD_EXECPALETTE;

    int objectId = 0;
    bool asynchronous = false;

    static ExecPalette read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

struct ExitPalette {
    static constexpr CommandType kType = CMD_EXITPALETTE;

    int objectId = 0;
    bool waits = false;  ///< else the change stops at once

    static ExitPalette read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};
