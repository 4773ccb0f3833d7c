// The blur of the event screen, which runs on an e-line until it is cleaned up.
#pragma once

#include "editor/model/scene/edit_data.h"

struct EnterBlur {
    static constexpr CommandType kType = CMD_ENTERBLUR;
    static constexpr int kVersion = 1;
    static constexpr int kLevels = 4;

    /// What the blur source work holds before the blur.
    enum class Source { Unchanged, EventScreen, ClipPreparation };

    int eLine = -1;
    int time = 500;  ///< ms
    Source source = Source::Unchanged;
    bool copiesResult = false;  ///< into the clip preparation area
    bool usesClip = false;      ///< blurs the zoomed screen in place
    int level = 2;              ///< 0: none; 1 the weakest to 4 the strongest

    static EnterBlur read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

struct LeaveBlur {
    static constexpr CommandType kType = CMD_LEAVEBLUR;

    bool discardsBuffer = false;

    static LeaveBlur read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};
