// A call of one method of the game's standard gallery of event pictures.
#pragma once

#include <array>

#include "editor/model/scene/edit_data.h"

struct CgModeCall {
    static constexpr CommandType kType = CMD_CGMODE;

    enum class Mode { Initialise, MakePage, ShowPicture, CleanUp, QueryState, Setting };
    static constexpr int kHelpPositionSetting = 0;

    Mode mode = Mode::Initialise;
    /// As typed. Initialise: the group, thumbnail and layout tables, from the project folder. MakePage: the object
    /// and the page, an expression. ShowPicture: the item, an expression. QueryState: two registers. Setting: the
    /// setting and its parameters.
    std::array<FCString, 3> parameters;

    static CgModeCall read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};
