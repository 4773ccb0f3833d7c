/*
 * Converts the mirror commands and the end of a transform between their structs and an edit line.
 * A read starts from the struct's defaults and fills them from the line's text by position; the
 * matching write emits the same order and adds a summary. No read here looks at the summary.
 */
#include "editor/model/commands/layer/mirror.h"

#include "editor/model/commands/field_io.h"

namespace {

// One field list serves both directions, since `self` is mutable for a read and const for a write.
// Its order is the stored format, so reordering it would make existing lines read wrongly.
void prepareMirrorFields(auto& io, auto& self) {
    io(self.objectId, self.sourceLayer, self.destinationLayer, field::unsignedWord(self.flags), self.destination,
       self.source, self.opacity);
}

}  // namespace

PrepareMirror PrepareMirror::read(const UxQuilletEditData& line) {
    PrepareMirror self;
    FieldReader in(line.text);
    prepareMirrorFields(in, self);
    return self;
}

void PrepareMirror::write(UxQuilletEditData& line) const {
    FieldWriter out;
    prepareMirrorFields(out, *this);
    line.set(kType, -1, out.text(), concatenate("OID:", objectId, " lid:", sourceLayer, "→", destinationLayer), 0, 0);
}

ExecMirror ExecMirror::read(const UxQuilletEditData& line) {
    ExecMirror self;
    // Kept in the line's flags, not its text. The casts round-trip -1 through 0xFFFFFFFF.
    self.eLine = static_cast<int>(line.flags);
    FieldReader(line.text)(self.objectId);
    return self;
}

void ExecMirror::write(UxQuilletEditData& line) const {
    line.set(kType, -1, FCString().appendInt(objectId), concatenate("OID:", objectId), static_cast<unsigned>(eLine), 0);
}

ExitMirror ExitMirror::read(const UxQuilletEditData& line) {
    ExitMirror self;
    unsigned destroys = 0;
    FieldReader(line.text)(self.objectId, destroys);
    // Only the low bit counts: 3 reads as true, 2 as false.
    self.destroysDestinations = destroys & 0x1;
    return self;
}

void ExitMirror::write(UxQuilletEditData& line) const {
    line.set(kType, -1, FieldWriter()(objectId, destroysDestinations).text(),
             concatenate("OID:", objectId, destroysDestinations ? " 転送先を破棄する" : ""), 0, 0);
}

LeaveTransform LeaveTransform::read(const UxQuilletEditData& line) {
    LeaveTransform self;
    FieldReader(line.text)(self.objectId, self.waits, self.corrects, self.time, self.interpolation);
    return self;
}

void LeaveTransform::write(UxQuilletEditData& line) const {
    // Without a correction both values are stored as 0, so a `time` of 500 does not survive a
    // write and a read.
    const int storedTime = corrects ? time : 0;
    const int storedInterpolation = corrects ? interpolation : 0;
    FCString summary = concatenate("OID:", objectId);
    // Waiting takes precedence in the summary only; `corrects` and its values are still stored
    // beside it.
    if (waits)
        summary += " 実行の自然終了を待つ";
    else if (corrects)
        summary += concatenate(" 強制終了 位置補正あり,", storedTime, ", accel:", storedInterpolation);
    else
        summary += " 強制終了 位置補正なし";
    line.set(kType, -1, FieldWriter()(objectId, waits, corrects, storedTime, storedInterpolation).text(), summary, 0,
             0);
}
