// CMD_CTRLFIREWORKS, which changes the definitions of prepared fireworks or asks them to end.
#pragma once

#include <array>
#include <string_view>

#include "editor/model/scene/edit_data.h"

struct CtrlFireworks {
    static constexpr CommandType kType = CMD_CTRLFIREWORKS;
    static constexpr int kRows = 8;

    /// What a row does to the firework of its index.
    struct Row {
        enum class Change { Keep, Delete, Define };

        Change change = Change::Keep;
        FCString definition;  ///< a FireworksDefinition text; with Delete, only what the dialog shows
    };

    int objectId = 0;
    bool endsFireworks = false;  ///< then no row is written
    std::array<Row, kRows> rows;

    /// Whether a row's text is read back as a definition: it starts with a number of 0 or more.
    static bool isDefinition(std::string_view text);

    static CtrlFireworks read(const UxQuilletEditData& line);
    /// Throws FieldSeparatorException for a definition that holds a comma.
    void write(UxQuilletEditData& line) const;
};
