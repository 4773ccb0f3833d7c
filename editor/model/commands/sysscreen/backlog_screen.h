// CMD_DEFLOG.
#pragma once

#include "editor/model/commands/font_spec.h"
#include "editor/model/commands/stored_area.h"
#include "editor/model/scene/edit_data.h"

/// The game's backlog: a window picture on one layer, the past messages on another, and select items on the window.
struct BacklogScreen {
    static constexpr int kVersion = 1;
    /// A colour that is not set; the others are COLORREFs.
    static constexpr int kUnset = -1;
    static constexpr int kDefaultSimpleLogColour = 0xA0FFA0;

    FCString window;  ///< picture
    StoredPoint windowAt;
    int windowLayer = 72;
    int textLayer = 73;
    StoredArea textArea{22, 36, 756, 540};  ///< relative to the window
    FCString selectItem;
    StoredPoint selectItemStep{0, 20};
    int simpleLogColour = kDefaultSimpleLogColour;
    int buttonColour = kUnset;
    int narrationColour = kUnset;
    int heroColour = kUnset;
    FontSpec nameFont = defaultNameFont();
    FontSpec bodyFont = defaultBodyFont();

    static FontSpec defaultNameFont();
    static FontSpec defaultBodyFont();
    bool hasSpecialColours() const { return buttonColour >= 0 || narrationColour >= 0 || heroColour >= 0; }

    static BacklogScreen read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
    static void fields(auto& io, auto& self, int version);
};
