// The short program of positions, moves and loops that a layer can be given.
#pragma once

#include <array>

#include "lib/core/text/string.h"

struct MoveStep {
    enum Kind {
        Unused,
        TakePosition,
        SetPosition,
        MoveTo,
        MoveBy,
        LoopStart,
        LoopEnd,
        PlaySound,
        Restart,
        CorrectBy,
        KindCount,
    };

    Kind kind = Unused;
    /// In stored order: x and y; time, x and y; a loop count; or a channel and a sound.
    std::array<int, 3> values{};
    int acceleration = 0;

    bool operator==(const MoveStep&) const = default;

    int valueCount() const;
    bool hasAcceleration() const { return kind == MoveTo || kind == MoveBy || kind == CorrectBy; }
};

/// The first unused step ends it.
using MoveSequence = std::array<MoveStep, 24>;

MoveSequence parseMoveSequence(const FCString& text);
FCString moveSequenceText(const MoveSequence& steps);
