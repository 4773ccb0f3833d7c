// A font as lines and system-screen definitions store it.
#pragma once

#include <cstdint>

#include "editor/model/commands/field_io.h"

struct FontSpec {
    enum Flag : unsigned {
        ResetsPosition = 1u << 0,
        NoLineBreaks = 1u << 8,
        Centred = 1u << 9,
        Edged = 1u << 10,
        UsesPalette = 1u << 14,
        Smoothed = 1u << 15,
    };

    FCString faceName = "ＭＳ Ｐゴシック";
    unsigned flags = 0;
    int weight = 400;
    int lineHeight = 20;
    int size = 18;
    int charSet = 128;
    int pitchAndFamily = 2;
    int colour = 0;  ///< these two are 0xRRGGBB
    int edgeColour = 0xFFFFFF;

    bool operator==(const FontSpec&) const = default;

    static void fields(auto& io, auto& self) {
        io(self.faceName, field::unsignedWord(self.flags), self.weight, self.lineHeight, self.size, self.charSet,
           self.pitchAndFamily, self.colour, self.edgeColour);
    }
    FCString toText() const { return writeFields(*this); }
    /// Reads from the cursor on and leaves it behind the font. An empty field is passed over.
    static FontSpec fromText(FCString& text);
};
