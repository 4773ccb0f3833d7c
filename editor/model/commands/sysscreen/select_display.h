// How the game shows a choice of texts: the background, the panels that carry the choices, and the font.
#pragma once

#include <array>

#include "editor/model/commands/font_spec.h"
#include "editor/model/commands/stored_area.h"
#include "editor/model/scene/edit_data.h"

struct DefineSelect {
    static constexpr CommandType kType = CMD_DEFSELECT;
    static constexpr int kVersion = 2;
    static constexpr int kExtraPanels = 8;
    static constexpr char kUnused[] = "-1";

    FCString background;  ///< these paths from the game folder
    StoredPoint position;
    FCString panel;
    std::array<FCString, kExtraPanels> extraPanels{kUnused, kUnused, kUnused, kUnused,
                                                   kUnused, kUnused, kUnused, kUnused};
    StoredArea area;        ///< from the background's corner
    StoredPoint textStart;  ///< inside a panel
    int shadowColour = 0;   ///< a COLORREF; 0 without a shadow
    int shadowWidth = 0;
    int shadowHeight = 0;
    FontSpec font;

    bool hasShadow() const { return shadowWidth > 0 || shadowHeight > 0; }

    static DefineSelect read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
    static void fields(auto& io, auto& self, int version);
};
