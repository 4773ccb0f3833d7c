/*
 * Converts the overlay commands between their structs and edit lines, with a summary on each
 * write. Creation has two text layouts, told apart by the line's version: a read turns the first
 * into the current form, and a write emits only the current one. The control command packs its
 * attribute changes as bit pairs in each row's word.
 */
#include "editor/model/commands/layer/overlay.h"

#include "editor/model/commands/field_io.h"
#include "lib/core/text/fields.h"

namespace {

/// The summary's name of each source, when it is no register.
constexpr const char* kSourceNames[] = {" CGID:", " CG:", " SNAP:", " LSNP:"};

// Lends the first layout its own field list over a CreateOverlay, which must outlive this
// reference. That layout has no display size and no clip, so both keep their defaults and
// hasSize() and hasClip() are false.
struct OldCreateOverlay {
    CreateOverlay& self;

    static void fields(auto& io, auto& old) {
        CreateOverlay& self = old.self;
        io(self.layer, self.overlayId, self.zOrder, self.display.x, self.display.y, field::unsignedWord(self.options),
           self.sourceText);
    }
};

// The snapshot bit is tested first, so 0x22000 gives Snapshot. With neither bit the source is a
// file, never a CG.
CreateOverlay::Source oldSource(unsigned options) {
    if (options & CreateOverlay::kOldSnapshot)
        return CreateOverlay::Source::Snapshot;
    if (options & CreateOverlay::kOldLayerSnapshot)
        return CreateOverlay::Source::LayerSnapshot;
    return CreateOverlay::Source::File;
}

FCString areaText(const StoredArea& area) {
    return concatenate(area.x, ",", area.y, "(", area.width, "x", area.height, ")");
}

}  // namespace

void CreateOverlay::fields(auto& io, auto& self) {
    io(field::choice(self.source, Source::LayerSnapshot), self.layer, self.overlayId, self.zOrder,
       field::unsignedWord(self.options), self.display, self.sourceText, self.clip);
}

CreateOverlay CreateOverlay::read(const UxQuilletEditData& line) {
    if (line.version() >= kVersion)
        return readFields<CreateOverlay>(line.text);
    CreateOverlay self;
    OldCreateOverlay old{self};
    FieldReader in(line.text);
    OldCreateOverlay::fields(in, old);
    // The source must be taken before its bits are cleared: 0x2001 gives Snapshot and leaves 0x1.
    // Left in place, the bits would be written into the current layout beside the source kind.
    self.source = oldSource(self.options);
    self.options &= ~(kOldSnapshot | kOldLayerSnapshot);
    return self;
}

void CreateOverlay::write(UxQuilletEditData& line) const {
    FCString summary = concatenate("対象LID:", layer, " ID:", overlayId, " Z:", zOrder);
    // With a register, `sourceText` is its number, so the source's name is left out. Otherwise
    // `source` indexes kSourceNames, whose order must follow the enum.
    if (options & kFromRegister)
        summary += concatenate(" SRC:T", sourceText, "間接参照");
    else
        summary += concatenate(kSourceNames[static_cast<int>(source)], sourceText);
    summary += " POS:";
    // Only the summary leaves out the areas here; `display` and `clip` are stored for every
    // source.
    if (source == Source::Snapshot) {
        summary += "ビュー全体";
    } else {
        if (hasClip())
            summary += areaText(clip);
        summary += concatenate(" -> ", areaText(display));
    }
    line.set(kType, -1, writeFields(*this), summary, 0, kVersion);
}

DrawOverlay DrawOverlay::read(const UxQuilletEditData& line) {
    DrawOverlay self;
    FieldReader(line.text)(self.layer, self.overlayId, self.file);
    return self;
}

void DrawOverlay::write(UxQuilletEditData& line) const {
    line.set(kType, -1, FieldWriter()(layer, overlayId, file).text(),
             concatenate("対象LID:", layer, " ID:", overlayId, " ", file), 0, 0);
}

void CtrlOverlay::Row::fields(auto& io, auto& self) {
    io(self.overlayId, field::unsignedWord(self.word), self.position, self.zOrder);
}

namespace {

constexpr unsigned kChangeBits = 0x3;

// The order of Attribute is part of the stored format: Shown has bits 0 and 1, Additive bits 6 and
// 7, Clipped bits 8 and 9. kMoves is bit 10, directly above, so a sixth attribute would collide
// with it.
int attributeShift(CtrlOverlay::Attribute attribute) {
    return 2 * static_cast<int>(attribute);
}

}  // namespace

CtrlOverlay::Change CtrlOverlay::Row::change(Attribute attribute) const {
    // Both bits, which no dialog writes, read as the first.
    const unsigned bits = word >> attributeShift(attribute) & kChangeBits;
    // For Additive, a word of 0x80 shifts down to 2, which is Clear; 0x40 gives 1, which is Set.
    return bits & static_cast<unsigned>(Change::Set) ? Change::Set : static_cast<Change>(bits);
}

void CtrlOverlay::Row::setChange(Attribute attribute, Change change) {
    const int shift = attributeShift(attribute);
    // The pair is emptied before the new value goes in. Turning Additive from Set (0x40) to Clear
    // gives 0x80; merely adding the bit would give 0xC0, which reads as Set. Other pairs and
    // kMoves are kept.
    word = (word & ~(kChangeBits << shift)) | static_cast<unsigned>(change) << shift;
}

CtrlOverlay CtrlOverlay::read(const UxQuilletEditData& line) {
    CtrlOverlay self;
    FieldReader(line.text)(self.layer, self.rows);
    return self;
}

void CtrlOverlay::write(UxQuilletEditData& line) const {
    std::array<Row, 8> stored = rows;
    FCString summary = concatenate("対象LID:", layer);
    // Works on a copy, as the command is const. Unused rows after the first are reset so that
    // leftover words and positions are not stored, and they keep their place, so later rows do not
    // move up. The first row is kept and named even if its id is -1.
    for (std::size_t i = 0; i < stored.size(); ++i) {
        if (i > 0 && !stored[i].inUse())
            stored[i] = Row();
        else
            summary += concatenate(" ID:", stored[i].overlayId);
    }
    line.set(kType, -1, FieldWriter()(layer, stored).text(), summary, 0, 0);
}

DestroyOverlay DestroyOverlay::read(const UxQuilletEditData& line) {
    DestroyOverlay self;
    FieldReader(line.text)(self.layer, self.ids);
    return self;
}

// Affects only the wording of the summary; write() stores `ids` unchanged.
bool DestroyOverlay::destroysAll() const {
    return ids.toInt() == -1;
}

void DestroyOverlay::write(UxQuilletEditData& line) const {
    const FCString summary =
        concatenate("対象LID:", layer, destroysAll() ? FCString(" 全オーバーレイ") : concatenate(" ID:", ids));
    line.set(kType, -1, FieldWriter()(layer, ids).text(), summary, 0, 0);
}
