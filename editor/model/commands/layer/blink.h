// CMD_ENTERBLINK and CMD_LEAVEBLINK, which make layers blink, and CMD_ENTERFADE and CMD_LEAVEFADE, which fade them.
#pragma once

#include <array>

#include "editor/model/scene/edit_data.h"

/// The e-line that a line keeps in its `flags` when it has none.
inline constexpr int kNoELineFlags = -1;

struct EnterBlink {
    static constexpr CommandType kType = CMD_ENTERBLINK;
    static constexpr int kVersion = 2;

    struct Row {
        int layer = -1;  ///< -1: unused
        int shownOpacity = 0;
        int erasedOpacity = 0;
        int showTime = 0;
        int eraseTime = 0;
        int fadeInTime = 0;   ///< part of `showTime`
        int fadeOutTime = 0;  ///< part of `eraseTime`
        int delay = 0;

        bool inUse() const { return layer >= 0; }
    };

    int objectId = 0;
    std::array<Row, 4> rows;  ///< the first is the main layer
    int eLine = kNoELineFlags;

    static EnterBlink read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

struct LeaveBlink {
    static constexpr CommandType kType = CMD_LEAVEBLINK;
    static constexpr int kVersion = 1;

    int objectId = 0;
    bool destroysLayers = true;

    static LeaveBlink read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

struct EnterFade {
    static constexpr CommandType kType = CMD_ENTERFADE;

    struct Row {
        FCString layer = "-1";  ///< may be an expression; "-1": unused
        int opacity = 0;        ///< at the end, 0 to 16
        int time = 0;
        int delay = 0;

        bool inUse() const { return layer.toInt() >= 0; }
        static void fields(auto& io, auto& self) { io(self.layer, self.opacity, self.time, self.delay); }
    };

    int objectId = 0;
    bool returnsAtOnce = false;  ///< else the scene waits until every fade has ended
    std::array<Row, 8> rows;     ///< the first is the main layer
    int eLine = kNoELineFlags;

    static EnterFade read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
    /// The longest time of the rows in use.
    int longestTime() const;
};

struct LeaveFade {
    static constexpr CommandType kType = CMD_LEAVEFADE;
    static constexpr int kVersion = 1;

    int objectId = 0;
    bool waits = false;
    bool correctsWhenCut = false;  ///< puts the final values in place when the fade is ended early

    static LeaveFade read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};
