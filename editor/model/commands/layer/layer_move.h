// CMD_ENTERMOVE and CMD_LEAVEMOVE.
#pragma once

#include <array>

#include "editor/model/scene/edit_data.h"

/// Moves layers, each straight to a point or each along a sequence. The line's `param` tells the two layouts apart.
struct LayerMove {
    static constexpr CommandType kType = CMD_ENTERMOVE;
    static constexpr int kEventScreen = -1;
    static constexpr int kWindow = -2;
    static constexpr int kUnused = -3;
    static constexpr int kSequenceVersion = 2;
    static constexpr int kRowCount = 6;

    /// The line's `param`.
    enum class Kind { Synchronous, Asynchronous, Sequence };

    /// The texts may be expressions.
    struct PointRow {
        static constexpr char kUnusedText[] = "-1";

        FCString layer = kUnusedText;
        FCString x = kUnusedText;
        FCString y = kUnusedText;
        int interpolation = -1;
        /// Set by the row's box; a stored row is used unless its layer is "-1".
        bool used = false;

        static void fields(auto& io, auto& self) { io(self.layer, self.x, self.y, self.interpolation); }
    };
    struct SequenceRow {
        int layer = kUnused;
        FCString sequence;  ///< a file's sequence is its content, as it was when the line was written

        bool inUse() const { return layer > kUnused; }
        static void fields(auto& io, auto& self);
    };

    Kind kind = Kind::Synchronous;
    int objectId = 0;
    int time = 0;
    bool relative = false;
    std::array<PointRow, kRowCount> points;
    std::array<SequenceRow, kRowCount> sequences;
    std::array<FCString, kRowCount> sequenceFiles;  ///< where each sequence came from; empty for a typed one
    int eLine = -1;

    static LayerMove read(const UxQuilletEditData& line);
    /// In the layout of its kind.
    void write(UxQuilletEditData& line) const;

    /// Whether the move goes on until a CMD_LEAVEMOVE, whose `param` is the object.
    bool staysOpen() const { return kind == Kind::Asynchronous || kind == Kind::Sequence; }

private:
    void writePoints(UxQuilletEditData& line) const;
    void writeSequences(UxQuilletEditData& line) const;
};

/// Ends an asynchronous layer move.
struct LeaveMove {
    static constexpr CommandType kType = CMD_LEAVEMOVE;

    int objectId = 0;
    bool waits = false;

    static LeaveMove read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};
