// Commands about the player's progress: waiting, skipping, saving, and what counts as experienced.
#pragma once

#include "editor/model/scene/edit_data.h"

struct Wait {
    static constexpr CommandType kType = CMD_WAIT;

    int time = 0;  ///< ms
    bool ignoresKeys = false;

    static Wait read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

struct AutoSave {
    static constexpr CommandType kType = CMD_AUTOSAVE;

    FCString memo;  ///< empty: the game's default

    static AutoSave read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

/// Opens a stretch of the scene that a key press skips.
struct EnterSkipBlock {
    static constexpr CommandType kType = CMD_ENTERSKIPBLOCK;

    int eLine = 0;

    static EnterSkipBlock read(const UxQuilletEditData& line) { return {static_cast<int>(line.flags)}; }
    void write(UxQuilletEditData& line) const { line.set(kType, -1, "0", "スキップブロックの開始", eLine, 0); }
};

struct LeaveSkipBlock {
    static constexpr CommandType kType = CMD_LEAVESKIPBLOCK;

    static LeaveSkipBlock read(const UxQuilletEditData&) { return {}; }
    void write(UxQuilletEditData& line) const { line.set(kType, -1, "0", "スキップブロックの終了", 0, 0); }
};

/// Marks resources as experienced, or not, by hand.
struct SetDoneFlag {
    static constexpr CommandType kType = CMD_SETDONEFLAG;

    enum class Kind { Picture, Music, Scene, Message };

    Kind kind = Kind::Picture;
    bool done = true;
    FCString ids;  ///< "29.(100-199).1023"

    static SetDoneFlag read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
    static void fields(auto& io, auto& self);
};
