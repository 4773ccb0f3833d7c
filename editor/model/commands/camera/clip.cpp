/*
 * Translates the commands that start and end a zoom to and from stored lines, and words their
 * summaries. Starting has a waiting and a non-waiting form, told apart by the line's type rather
 * than by a field. The two ending commands blank settings that their flags make meaningless before
 * storing them, so such values do not survive a round trip.
 */
#include "editor/model/commands/camera/clip.h"

#include "editor/model/commands/field_io.h"
#include "editor/model/commands/value_texts.h"

Clip Clip::read(const UxQuilletEditData& line) {
    Clip self;
    // Any type but CMD_ENTERCLIP counts as waiting, so the caller must pass only clip lines.
    self.waits = line.type != CMD_ENTERCLIP;
    self.eLine = self.waits ? -1 : static_cast<int>(line.flags);
    FieldReader in(line.text);
    in(self.area, self.time, self.blur, self.interpolation, self.options);
    return self;
}

namespace {

// The "now" text wins over the relative form: 12 gives "+(12)" if relative and "12" otherwise.
FCString clipPlace(int value, bool now, const char* nowText, bool relative) {
    if (now)
        return nowText;
    return relative ? concatenate("+(", value, ")") : concatenate(value);
}

}  // namespace

void Clip::write(UxQuilletEditData& line) const {
    // x alone decides whether both coordinates are shown as current. The text stores the area
    // unchanged.
    const bool nowPlace = area.x == kNotGiven;
    const bool relative = options & kRelative;
    FCString summary = options & kHighQualityEnd ? "HQ" : "ST";
    // With both turn bits set the summary names only the right turn, while the options are stored
    // as they are.
    if (options & kTurnRight)
        summary += "/R90";
    else if (options & kTurnLeft)
        summary += "/L90";
    // kRelative marks just the position; width and height are always shown as absolute sizes.
    summary +=
        concatenate(", 実行時間：", time, "ms, ブラー：", blur, ", 現在->(",
                    clipPlace(area.x, nowPlace, "nowX", relative), ",", clipPlace(area.y, nowPlace, "nowY", relative),
                    ")-(", clipPlace(area.width, area.width == kNotGiven, "nowW", false), "x",
                    clipPlace(area.height, area.height == kNotGiven, "nowH", false), ")");
    if (const char* acceleration = wideAccelName(interpolation); *acceleration)
        summary += concatenate(" ", acceleration);
    FieldWriter text;
    text(area, time, blur, interpolation, options);
    line.set(waits ? CMD_CLIP : CMD_ENTERCLIP, -1, text.text(), summary, static_cast<unsigned>(waits ? -1 : eLine), 0);
}

LeaveClip LeaveClip::read(const UxQuilletEditData& line) {
    // Two flags, four area values and the four fields of the move make 10. A shorter line lacks
    // the move, which keeps its defaults: zeros and a high-quality end.
    constexpr int kFieldCount = 10;

    LeaveClip self;
    FieldReader in(line.text);
    in(self.forced, self.movesToEnd, self.area);
    if (Fields(line.text).count() >= kFieldCount)
        in(self.time, self.blur, self.interpolation, self.highQualityEnd);
    return self;
}

void LeaveClip::write(UxQuilletEditData& line) const {
    // Only time, blur and interpolation are taken from this copy; the area and the end quality are
    // stored even without a move.
    const LeaveClip move = movesToEnd ? *this : LeaveClip{.time = 0, .blur = 0, .interpolation = 0};
    FieldWriter text;
    text(forced, movesToEnd, area, move.time, move.blur, move.interpolation, highQualityEnd);
    FCString summary = "実行の自然終了を待つ";
    if (forced) {
        summary = concatenate("強制終了", highQualityEnd ? "[HQ]" : "[ST]");
        summary += movesToEnd ? concatenate(" 位置補正あり,", time, "ms, blur:", blur, ", accel:", interpolation)
                              : FCString(" 位置補正なし");
    }
    line.set(kType, -1, text.text(), summary, 0, 0);
}

LeaveClipView LeaveClipView::read(const UxQuilletEditData& line) {
    LeaveClipView self;
    unsigned mode = 0;
    FieldReader(line.text)(field::fixed("0"), mode, self.time, self.interpolation);
    self.waits = mode & 0x1;
    self.corrects = mode & 0x2;
    return self;
}

void LeaveClipView::write(UxQuilletEditData& line) const {
    // Bit 0 waits and bit 1 corrects, as read tests them. A forced end with correction over 200 ms
    // stores mode 2 and time 200; without correction both time and interpolation become 0.
    const unsigned mode = (waits ? 0x1 : 0) | (corrects ? 0x2 : 0);
    FieldWriter text;
    text(field::fixed("0"), mode, corrects ? time : 0, corrects ? interpolation : 0);
    const FCString summary = waits ? FCString("実行の自然終了を待つ")
                                   : concatenate("強制終了:", corrects ? "位置補正あり" : "位置補正なし",
                                                 ", 補間:", corrects ? interpolation : 0);
    line.set(kType, -1, text.text(), summary, 0, 0);
}
