/*
 * Converts the steps of a palette change between their structs and edit lines. The first two
 * commands carry the entries and write a constant object number, which their reads skip; the
 * commands that start and end the change keep the number as a field. Layer and time are stored
 * only by InitPalette, so a PreparePalette line means nothing without one.
 */
#include "editor/model/commands/layer/palette.h"

#include "editor/model/commands/field_io.h"
#include "editor/model/commands/value_texts.h"
#include "lib/core/text/fields.h"

namespace {

/// Its only value; the lines store it all the same.
constexpr int kObjectId = 0;
// Fills positions that carry no setting. Passing it to field::fixed on a read keeps the following
// fields at their places without storing anything.
constexpr char kAlwaysZero[] = "0";

FCString entryText(int index, int colour) {
    return concatenate(" index:", index, "->0x", hexText(colour));
}

}  // namespace

InitPalette InitPalette::read(const UxQuilletEditData& line) {
    InitPalette self;
    // Travels in the line's flags, outside the text; write() casts it back.
    self.eLine = static_cast<int>(line.flags);
    // The first fixed field is where write() puts kObjectId.
    FieldReader(line.text)(field::fixed(kAlwaysZero), self.layer, field::unsignedWord(self.time),
                           field::fixed(kAlwaysZero), self.index, field::unsignedWord(self.colour));
    return self;
}

void InitPalette::write(UxQuilletEditData& line) const {
    const FCString text = FieldWriter()(kObjectId, layer, field::unsignedWord(time), field::fixed(kAlwaysZero), index,
                                        field::unsignedWord(colour))
                              .text();
    // The summary shows the time without a sign, as the text does: -1 would appear as
    // 4294967295ms.
    line.set(kType, 0, text,
             concatenate("OID:", kObjectId, " ", FCString().appendUInt(static_cast<unsigned>(time)), "ms",
                         entryText(index, colour)),
             static_cast<unsigned>(eLine), 0);
}

PreparePalette PreparePalette::read(const UxQuilletEditData& line) {
    PreparePalette self;
    FieldReader(line.text)(field::fixed(kAlwaysZero), field::fixed(kAlwaysZero), self.index,
                           field::unsignedWord(self.colour));
    return self;
}

void PreparePalette::write(UxQuilletEditData& line) const {
    // The same four positions as in read(): object, constant, index, colour.
    const FCString text =
        FieldWriter()(kObjectId, field::fixed(kAlwaysZero), index, field::unsignedWord(colour)).text();
    line.set(kType, -1, text, concatenate("OID:", kObjectId, entryText(index, colour)), 0, 0);
}

ExecPalette ExecPalette::read(const UxQuilletEditData& line) {
    ExecPalette self;
    FieldReader in(line.text);
    // Only bit 0x1 is taken, and write() stores the bare bool, so other bits of the field are
    // dropped when a line is rewritten.
    in(self.objectId, field::flags(field::bit(0x1, self.asynchronous)));
    return self;
}

void ExecPalette::write(UxQuilletEditData& line) const {
    line.set(kType, -1, FieldWriter()(objectId, asynchronous).text(),
             concatenate("OID:", objectId, asynchronous ? " 非同期" : " 同期"), 0, 0);
}

ExitPalette ExitPalette::read(const UxQuilletEditData& line) {
    ExitPalette self;
    FieldReader in(line.text);
    // An even value, such as 2, reads as not waiting.
    in(self.objectId, field::flags(field::bit(0x1, self.waits)));
    return self;
}

void ExitPalette::write(UxQuilletEditData& line) const {
    line.set(kType, -1, FieldWriter()(objectId, waits).text(),
             concatenate("OID:", objectId, waits ? " 終了を待つ" : " 強制終了"), 0, 0);
}
