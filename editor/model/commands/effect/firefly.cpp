/*
 * Stores the area in which fireflies move and the kinds of light in it. Both writers normalise on
 * the way out without touching the command's members: sizes of 0 become the whole view, layers are
 * put in ascending order and an empty sequence gets a marker. A command that is written and read
 * back can therefore differ from the one in memory.
 */
#include "editor/model/commands/effect/firefly.h"

#include <algorithm>

#include "editor/model/commands/field_io.h"

InitFirefly InitFirefly::read(const UxQuilletEditData& line) {
    InitFirefly self;
    FieldReader(line.text)(self.objectId, self.area);
    self.eLine = static_cast<int>(line.flags);
    return self;
}

void InitFirefly::write(UxQuilletEditData& line) const {
    // A copy, because write is const and the replaced sizes belong only in the stored text.
    StoredArea stored = area;
    // Width and height are handled separately: 0 by 200 is stored as -1 by 200.
    for (int* size : {&stored.width, &stored.height}) {
        if (*size == 0)
            *size = kWholeView;
    }
    FieldWriter out;
    out(objectId, stored);
    FCString summary = FCString("oid：").appendInt(objectId);
    if (stored.width != kWholeView)
        summary.append(" 有効領域:")
            .appendInt(stored.x)
            .append(",")
            .appendInt(stored.y)
            .append("(")
            .appendInt(stored.width)
            .append("x")
            .appendInt(stored.height)
            .append(")");
    line.set(kType, -1, out.text(), summary, static_cast<unsigned>(eLine), 0);
}

namespace {

constexpr char kNoSequence[] = "-1";

}  // namespace

PrepareFirefly PrepareFirefly::read(const UxQuilletEditData& line) {
    PrepareFirefly self;
    FieldReader(line.text)(self.objectId, self.kind, self.firstLayer, self.lastLayer, self.additive, self.patternFile,
                           self.patternCount, self.sequence, self.frameTime, self.step, self.start, self.opacity,
                           self.fadeInTime, self.fadeOutTime);
    // Undoes the marker that write puts in place of an empty sequence.
    if (self.sequence == kNoSequence)
        self.sequence.clear();
    return self;
}

void PrepareFirefly::write(UxQuilletEditData& line) const {
    // Layers 7 and 3 are stored as 3 and 7.
    const int first = std::min(firstLayer, lastLayer);
    const int last = std::max(firstLayer, lastLayer);
    FieldWriter out;
    out(objectId, kind, first, last, additive, patternFile, patternCount,
        sequence.empty() ? FCString(kNoSequence) : sequence, frameTime, step, start, opacity, fadeInTime, fadeOutTime);
    FCString summary = FCString("OID：").appendInt(objectId).append(" LID:").appendInt(first);
    // As the larger of the two, this is negative only when both layers are.
    if (last >= 0)
        summary.append("～").appendInt(last);
    summary.append(" fname:").append(patternFile);
    line.set(kType, -1, out.text(), summary, 0, 0);
}
