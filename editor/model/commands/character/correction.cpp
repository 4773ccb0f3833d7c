/*
 * Converts two character commands, one for position and focus corrections and one for a colour
 * filter, to and from lines. Both store their fields as given; the bits of an operation or a zero
 * ratio change only what the summary says.
 */
#include "editor/model/commands/character/correction.h"

#include "editor/model/commands/field_io.h"
#include "editor/model/commands/value_texts.h"
#include "lib/core/text/fields.h"

namespace {

FCString correctionSummary(const CorrectCharacter& self) {
    using enum CorrectCharacter::Operation;
    const unsigned bits = self.operation;
    // Clearing the database hides every other detail, so it is tested first.
    if (bits & kClearsDatabase)
        return "DB 初期化";
    FCString summary = concatenate("対象:", self.characterName);
    // A negative body is left out of the summary but still stored.
    if (self.body >= 0)
        summary += concatenate(" bid:", self.body);
    if (bits & kInDatabase)
        summary += " DB";
    if (bits & kOnStage)
        summary += " CH";
    // A deletion ends the summary here, even if correction or focus bits are set too.
    if (bits & kDeletes)
        return summary += " 破棄";
    summary += " 設定";
    if (bits & kCorrects) {
        // The reset bits matter only inside their own group: kResetsCorrection without kCorrects
        // shows nothing.
        summary += bits & kResetsCorrection ? FCString(" 位置初期化")
                                            : concatenate(" 位置補正:", self.correction.x, ",", self.correction.y);
    }
    if (bits & kFocuses) {
        summary +=
            bits & kResetsFocus ? FCString(" 注目点初期化") : concatenate(" 注目点:", self.focus.x, ",", self.focus.y);
    }
    return summary;
}

}  // namespace

CorrectCharacter CorrectCharacter::read(const UxQuilletEditData& line) {
    CorrectCharacter self;
    FieldReader(line.text)(self.characterId, self.body, self.operation, self.correction, self.focus);
    return self;
}

void CorrectCharacter::write(UxQuilletEditData& line) const {
    FieldWriter out;
    out(characterId, body, operation, correction, focus);
    line.set(kType, -1, out.text(), correctionSummary(*this), 0, 0);
}

SetColorFilter SetColorFilter::read(const UxQuilletEditData& line) {
    SetColorFilter self;
    FieldReader(line.text)(self.options, self.colour, self.ratio);
    // write shows colourText but stores colour, so code that changes one must change the other.
    self.colourText = hexText(self.colour);
    return self;
}

void SetColorFilter::write(UxQuilletEditData& line) const {
    // A ratio of 128 shows as [128/256]. At 0 the summary announces the filter's removal, though
    // the colour is stored all the same.
    FCString summary = ratio != 0 ? concatenate("0x", colourText, " [", ratio, "/256]") : FCString("フィルタの破棄");
    if (options & kAppliesOnStage)
        summary += " 登場中キャラにも適用";
    line.set(kType, -1, joinFields(",", options, colour, ratio), summary, 0, 0);
}
