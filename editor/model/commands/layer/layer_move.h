// CMD_ENTERMOVE.
#pragma once

#include <array>

#include "editor/model/scene/edit_data.h"

/// Moves layers, each straight to a point or each along a sequence.
struct LayerMove {
    static constexpr CommandType kType = CMD_ENTERMOVE;
    static constexpr int kEventScreen = -1;
    static constexpr int kWindow = -2;
    static constexpr int kUnused = -3;

    /// The line's `param`.
    enum class Kind { Synchronous, Asynchronous, Sequence };

    /// The texts may be expressions.
    struct PointRow {
        FCString layer = "-1";  ///< "-1": unused
        FCString x = "-1";
        FCString y = "-1";
        int interpolation = -1;

        static void fields(auto& io, auto& self) { io(self.layer, self.x, self.y, self.interpolation); }
    };
    struct SequenceRow {
        int layer = kUnused;
        FCString sequence;

        static void fields(auto& io, auto& self);
    };

    Kind kind = Kind::Synchronous;
    int objectId = 0;
    int time = 0;
    bool relative = false;
    std::array<PointRow, 6> points;
    std::array<SequenceRow, 6> sequences;
    std::array<FCString, 6> sequenceFiles;  ///< where each sequence came from; empty for a typed one

    static LayerMove read(const UxQuilletEditData& line);

    /// Whether the move goes on until a CMD_LEAVEMOVE, whose `param` is the object.
    bool staysOpen() const { return kind == Kind::Asynchronous || kind == Kind::Sequence; }
};
