// The definition of a message area: the window in which messages and the speaker's name are printed.
#pragma once

#include <array>
#include <vector>

#include "editor/model/commands/font_spec.h"
#include "editor/model/commands/stored_area.h"
#include "editor/model/scene/edit_data.h"

/// A shadow behind printed text. The colour is a COLORREF.
struct TextShadow {
    bool on = false;
    unsigned colour = 0;
    int dx = 0;
    int dy = 0;

    bool operator==(const TextShadow&) const = default;
};

/// A picture placed on the message background, into which a message can be printed: "id;picture;x;y;w;h;0;0;0;0".
struct PrintSocket {
    int id = 0;
    FCString picture;
    StoredArea area;

    bool operator==(const PrintSocket&) const = default;
    static PrintSocket fromText(TextView entry);
    /// Throws FieldSeparatorException for a picture that holds ";".
    FCString toText() const;
    /// The entry's first field, as the list of sockets shows it.
    static FCString idOf(TextView entry);
};

/// A name plate made of three pictures, stretched to the name: "1;dx;dy;dw;dh;left;centre;right".
struct NamePlateStretch {
    StoredArea nameArea;  ///< where the name is printed on the plate
    FCString left;
    FCString centre;
    FCString right;

    bool operator==(const NamePlateStretch&) const = default;
    /// The leading field is passed over.
    static NamePlateStretch fromText(TextView text);
    /// Throws FieldSeparatorException for a picture that holds ";".
    FCString toText() const;
};

struct DefineMessageArea {
    static constexpr CommandType kType = CMD_DEFMESSAGEAREA;
    static constexpr int kVersion = 9;
    static constexpr int kSections = 6;
    static constexpr char kNoText[] = "-1";
    static constexpr char kNoStretch[] = "0";
    /// In place of a COLORREF. A ruby colour can also be another negative number with a meaning of its own.
    static constexpr int kNoColour = -1;

    enum class Background { Plane, Picture, None };

    struct ColourPair {
        int font = kNoColour;
        int edge = kNoColour;

        bool operator==(const ColourPair&) const = default;
        bool isSet() const { return font != kNoColour || edge != kNoColour; }
        static void fields(auto& io, auto& self) { io(self.font, self.edge); }
    };

    int id = 0;
    Background background = Background::Plane;
    bool hidesName = false;
    int balloon = 0;  ///< the number of balloons kept on screen + 1; 0 for an area that is no balloon
    bool newDrawing = false;
    bool verticalText = false;  ///< these two only with `newDrawing`
    bool verticalName = false;
    int planeColour = 0;  ///< a COLORREF
    /// The greatest transparency of the standard form, which an area without a plane is stored with.
    static constexpr int kMostTransparency = 16;

    int transparency = 8;  ///< 0 to kMostTransparency
    FCString picture;
    FCString openAnimation;  ///< empty when unused
    FCString closeAnimation;
    StoredArea frame{0, 0, 400, 300};
    StoredArea textArea;  ///< these two from the frame's corner
    StoredArea nameArea;  ///< 0, 0, 0, 0 without a name area of its own

    /// Ruby and the colour sections; what follows is kept only while it is on.
    bool extended = false;
    int rubyHeight = 0;
    int rubySpacing = 0;
    int rubyColour = kNoColour;  ///< -1: the message font's colour, -2: its edge colour
    std::array<ColourPair, kSections> sections;
    bool hasRubyEdge = false;
    int rubyEdgeColour = kNoColour;
    std::array<int, 4> decorationCorrection{};  ///< top, right, bottom, left

    FCString referenceGroup = kNoText;   ///< an expression, such as a register
    std::vector<FCString> printSockets;  ///< entries as PrintSocket writes them
    FCString nameStretch = kNoStretch;   ///< as NamePlateStretch writes it
    TextShadow messageShadow;
    TextShadow nameShadow;
    FontSpec messageFont;
    FontSpec nameFont;

    bool hasReferenceGroup() const { return parseInt(referenceGroup) != -1; }
    bool hasNameStretch() const { return nameStretch != kNoStretch; }

    static DefineMessageArea read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
    static void fields(auto& io, auto& self, int version);
};
