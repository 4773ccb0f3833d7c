/*
 * Converts the two snapshot commands between their structs and edit lines through one field list
 * each. Snapshot also recovers its background text from the line's summary, so part of that
 * summary is data and not only display. ZoomSnapshot's correct() is called by neither read nor
 * write; a caller that changes the values has to call it before writing.
 */
#include "editor/model/commands/layer/snapshot.h"

#include <algorithm>
#include <utility>

#include "editor/model/commands/field_io.h"
#include "editor/model/commands/value_texts.h"
#include "lib/core/text/fields.h"

namespace {

// The summary shows the range as hex digits padded with zeros: 5 becomes 0x05.
constexpr int kHexRadix = 16;
constexpr int kRangeDigits = 2;
/// Before the background colour in a snapshot's summary, which holds it as typed.
constexpr char kBackgroundLabel[] = ",BG:0x";

// The two special targets return first, because the range bits are described only around a
// boundary layer. A word of 0x5 reads as that layer and those behind it, 0x1 as those behind it
// alone. A side of 0 or 3 adds nothing.
FCString snapshotTarget(const Snapshot& self) {
    if (self.target == Snapshot::kView)
        return "対象:VIEW";
    if (self.target == Snapshot::kEventScreen)
        return "対象:イベント画面";
    FCString summary = concatenate("対象LID:", self.target);
    const bool withBoundary = (self.word & kWithBoundary) != 0;
    switch (self.word & kRangeSide) {
        case kBehindBoundary: summary += withBoundary ? "以下" : "より奧"; break;
        case kInFrontOfBoundary: summary += withBoundary ? "以上" : "より手前"; break;
        default: break;
    }
    return summary;
}

}  // namespace

// `backgroundText` is not among the fields; it lives only in the summary.
void Snapshot::fields(auto& io, auto& self) {
    io(self.target, field::unsignedWord(self.word), self.width, self.height, field::unsignedWord(self.background),
       self.folder, self.file);
}

Snapshot Snapshot::read(const UxQuilletEditData& line) {
    Snapshot self = readFields<Snapshot>(line.text);
    if (self.word & kKeepsAspect) {
        const std::optional<FCString> typed = colourTextAfter(line.text2, kBackgroundLabel);
        // The stored number decides: the typed text is taken only if it converts to the same
        // colour. Otherwise `backgroundText` stays empty, and the next write derives the text from
        // `background`.
        if (typed && !typed->empty() && hexTextToColor(*typed) == self.background)
            self.backgroundText = *typed;
    }
    return self;
}

void Snapshot::write(UxQuilletEditData& line) const {
    FCString summary = snapshotTarget(*this);
    // One changed dimension is enough, and the other is then shown as -1: 640x-1.
    if (resizes())
        summary += concatenate(",サイズ:", width, "x", height);
    summary += concatenate(",", folder, file);
    // read() looks for this label under the same option, so the label and the condition must stay
    // in step with it.
    if (word & kKeepsAspect)
        summary += concatenate(kBackgroundLabel, backgroundText.empty() ? colorToHexText(background) : backgroundText);
    line.set(kType, -1, writeFields(*this), summary, 0, 0);
}

void ZoomSnapshot::fields(auto& io, auto& self) {
    io(self.layer, self.centre, self.longestBlur, self.shortestBlur, self.interpolation, self.boundaryLayer,
       field::unsignedWord(self.range), self.frameCount, self.density, self.fadeTime);
}

ZoomSnapshot ZoomSnapshot::read(const UxQuilletEditData& line) {
    return readFields<ZoomSnapshot>(line.text);
}

// Raising the longest length to 0 must come before the swap: with -3 and 4 the result is 4 and 0,
// whereas swapping first would leave -3 as the shortest. Lengths of 2 and 5 become 5 and 2. A
// frame count of 0 becomes 1, and a density of 20 becomes 16.
void ZoomSnapshot::correct() {
    longestBlur = std::max(longestBlur, 0);
    if (longestBlur < shortestBlur)
        std::swap(longestBlur, shortestBlur);
    frameCount = std::max(frameCount, 1);
    density = std::clamp(density, 1, kMostDense);
}

void ZoomSnapshot::write(UxQuilletEditData& line) const {
    FCString summary = concatenate("LID:", layer, " 中心:", centre.x, ",", centre.y, " 長さ:", longestBlur);
    if (shortestBlur != 0)
        summary += concatenate("～", shortestBlur);
    summary += concatenate(" F/I:", fadeTime, " 加速:", interpolation, " 対象:", boundaryLayer, " 0x");
    summary.appendUInt(range, kHexRadix, kRangeDigits, '0');
    summary += concatenate(" 精度:", frameCount, " 濃度:", density);
    line.set(kType, -1, writeFields(*this), summary, 0, 0);
}
