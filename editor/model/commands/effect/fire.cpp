/*
 * Reads and writes the setup of up to three flames and the command that changes a burning one. The
 * setup passes through Flame's shared field list, so both directions agree on the order. The
 * change command instead has a bit set that says which parts apply, and a pair of palette fields
 * whose meaning depends on the first of them; its read and write must therefore be changed
 * together.
 */
#include "editor/model/commands/effect/fire.h"

#include "editor/model/commands/field_io.h"

void InitFire::Flame::fields(auto& io, auto& self) {
    constexpr unsigned kBlendBits = 0xFF;
    constexpr unsigned kDrawsMask = 0x100;
    // Blend and mask switch share one number: RankMask with drawsMask is 0x2 | 0x100 = 0x102.
    io(self.layer, self.area, field::flags(field::bit(kBlendBits, self.blend), field::bit(kDrawsMask, self.drawsMask)),
       self.frameTime, self.seedCount, self.seedWidth, self.seedHeight);
}

InitFire InitFire::read(const UxQuilletEditData& line) {
    InitFire self;
    FieldReader in(line.text);
    in(self.objectId);
    for (Flame& flame : self.flames)
        in(field::optional(flame));
    self.eLine = static_cast<int>(line.flags);
    return self;
}

void InitFire::write(UxQuilletEditData& line) const {
    FieldWriter out;
    out(objectId);
    FCString summary = FCString("oid：").appendInt(objectId);
    for (const Flame& flame : flames) {
        // Unused flames are written too, so that a later flame keeps its position; only the
        // summary leaves them out.
        out(flame);
        if (flame.used())
            summary.append(", lid：")
                .appendInt(flame.layer)
                .append(", time：")
                .appendInt(flame.frameTime)
                .append(", num：")
                .appendInt(flame.seedCount);
    }
    line.set(kType, -1, out.text(), summary, static_cast<unsigned>(eLine), 0);
}

namespace {

constexpr unsigned kSetsStrength = 0x1;
constexpr unsigned kSetsSpeed = 0x2;
constexpr unsigned kSetsMotion = 0x4;
constexpr unsigned kSetsPalette = 0x8;
constexpr unsigned kFromActFile = 0x80;

// These negative values stand in the field that otherwise holds a gradient's start colour. A
// COLORREF runs from 0 to 0xFFFFFF, so it can't be mistaken for them.
constexpr int kFromFile = -1;
constexpr int kFromPreset = -2;

}  // namespace

CtrlFire CtrlFire::read(const UxQuilletEditData& line) {
    CtrlFire self;
    FieldReader in(line.text);
    unsigned parts = 0;
    int source = kFromFile;
    FCString value;
    // Source and value are read raw, since their meaning is known only once the parts are decoded.
    in(self.objectId, self.layer, parts, self.strength, self.speed, self.motion, self.matrix, source, value,
       self.gradientStart, self.gradientEnd);
    self.setsStrength = parts & kSetsStrength;
    self.setsSpeed = parts & kSetsSpeed;
    self.setsMotion = parts & kSetsMotion;
    // Without the palette bit the pair read above is ignored, and the palette stays Kept.
    if (!(parts & kSetsPalette))
        return self;
    if (source == kFromFile) {
        // A picture and an ACT file store the same pair, so only this bit tells them apart.
        self.palette = parts & kFromActFile ? Palette::ActFile : Palette::Picture;
        self.paletteFile = value;
    } else if (source == kFromPreset) {
        self.palette = Palette::Preset;
        self.preset = parseInt(value);
    } else {
        self.palette = Palette::Gradient;
        // A source of 255 with the value "65280" is a gradient from red 0x0000FF to green
        // 0x00FF00.
        self.startColour = static_cast<unsigned>(source);
        self.endColour = static_cast<unsigned>(parseInt(value));
    }
    return self;
}

void CtrlFire::write(UxQuilletEditData& line) const {
    const bool setsPalette = palette != Palette::Kept;
    const bool gradient = palette == Palette::Gradient;
    const unsigned parts = (setsStrength ? kSetsStrength : 0) | (setsSpeed ? kSetsSpeed : 0) |
                           (setsMotion ? kSetsMotion : 0) | (setsPalette ? kSetsPalette : 0) |
                           (palette == Palette::ActFile ? kFromActFile : 0);
    FieldWriter out;
    // A part that isn't set is written as its default, so a strength of 60 with setsStrength off
    // is stored as 0 and reads back as 0. The matrix is likewise kept only for kMatrix.
    out(objectId, layer, parts, setsStrength ? strength : 0, setsSpeed ? speed : 120, setsMotion ? motion : 0,
        setsMotion && motion == kMatrix ? matrix : std::array<int, 9>{});
    // Each case writes exactly two fields; otherwise the gradient bounds that follow would shift.
    switch (palette) {
        case Palette::Kept: out(kFromFile, kFromFile); break;
        case Palette::Picture:
        case Palette::ActFile: out(kFromFile, paletteFile); break;
        case Palette::Preset: out(kFromPreset, preset); break;
        case Palette::Gradient: out(static_cast<int>(startColour), static_cast<int>(endColour)); break;
    }
    out(gradient ? gradientStart : 0, gradient ? gradientEnd : 0);

    FCString summary = FCString("OID：").appendInt(objectId).append(", LID：").appendInt(layer);
    if (setsStrength)
        summary.append(", 強さ：").appendInt(strength);
    if (setsSpeed)
        summary.append(", 時間：").appendInt(speed);
    if (setsMotion)
        summary.append(", mode：").appendInt(motion);
    if (setsPalette)
        summary.append(", パレット定義");
    line.set(kType, -1, out.text(), summary, 0, 0);
}
