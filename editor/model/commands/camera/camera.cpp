/*
 * Converts the camera commands between the text stored in a script line and structs with named
 * values. Each `read` unpacks fields and flag bits; each `write` packs them again, blanks or
 * unifies values that the chosen options leave unused, and adds the summary shown for the line.
 * The field order of a `read` and its `write` must therefore change together. Ratios are stored as
 * integers scaled by `kFixedOne`. Only `PrepareCamera` looks at the line's version: it reads older
 * layouts but writes the current one.
 */
#include "editor/model/commands/camera/camera.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "editor/model/commands/field_io.h"
#include "editor/model/commands/value_texts.h"

// Cuts toward zero instead of rounding. The scaled value must fit an int, which `typedFixed`
// checks for itself before its own cast.
int toFixed(double value) {
    return static_cast<int>(std::trunc(value * kFixedOne));
}

double fromFixed(int stored) {
    return static_cast<double>(stored) / kFixedOne;
}

// Gives nothing for blank text, for text that is not wholly a decimal number, and for a ratio
// whose scaled value does not fit an int.
std::optional<int> typedFixed(TextView text) {
    constexpr std::string_view kBlanks = " \t";
    constexpr std::string_view kDecimal = "0123456789+-.eE";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == text.npos)
        return std::nullopt;
    // Trims blanks on both sides: in "  12 " the first other character is at 2 and the last at 3,
    // so 3 + 1 - 2 = 2 characters are taken.
    const std::string number(text.substr(first, text.find_last_not_of(kBlanks) + 1 - first));
    // strtod takes hexadecimal numbers, infinities and NaNs too, which nobody types as a ratio.
    if (number.find_first_not_of(kDecimal) != number.npos)
        return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(number.c_str(), &end);
    const double stored = std::trunc(value * kFixedOne);
    // The end pointer exposes text read only in part, such as "1.2.3". A number like "1e999"
    // becomes infinity and fails the upper limit, so the cast below gets only values in range.
    if (end != number.c_str() + number.size() || !(stored >= std::numeric_limits<int>::min()) ||
        !(stored <= std::numeric_limits<int>::max()))
        return std::nullopt;
    return static_cast<int>(stored);
}

CreateCamera CreateCamera::read(const UxQuilletEditData& line) {
    CreateCamera self;
    FieldReader(line.text)(self.id, self.moveTime, self.limitTime, self.recoilTime, self.recoil, self.decay,
                           self.boundaryLayer);
    // The line has no field for this switch; a positive recoil strength stands for it. A camera
    // written with the switch on but a strength of 0 thus reads back without recoil.
    self.recoils = self.recoil > 0;
    return self;
}

void CreateCamera::write(UxQuilletEditData& line) const {
    // Without recoil, its times, strength and decay are written as zeros, so leftover input does
    // not reach the line and `read` finds the switch off.
    const CreateCamera kept = recoils ? *this : CreateCamera{id, moveTime, false, 0, 0, 0, 0, boundaryLayer};
    FieldWriter text;
    text(id, moveTime, kept.limitTime, kept.recoilTime, kept.recoil, kept.decay, boundaryLayer);
    FCString summary = concatenate("ID:", id, " 標準時間：", moveTime, "ms");
    summary += recoils ? concatenate(", 反動:", recoil, ", 減衰:", decay, ", 境界:", limitTime,
                                     "ms, 実行時間:", recoilTime, "ms")
                       : FCString(", 反動無し");
    summary += concatenate(" VC境界LID:", boundaryLayer);
    line.set(kType, -1, text.text(), summary, 0, 0);
}

namespace {

using Target = PrepareCamera::Target;

// The acceleration number shares the flags word and has its low four bits, so it must stay within
// 0 to 15: `write` would mask 17 down to 1. A new flag needs a bit outside these and the four
// below.
constexpr unsigned kAccelerationBits = 0xF;
constexpr unsigned kSynchronised = 0x10;
constexpr unsigned kWithoutRange = 0x20;
constexpr unsigned kDeletes = 0x80;
constexpr unsigned kCharacterTarget = 0x100;
constexpr int kEventScreen = PrepareCamera::kEventScreenLayer;
/// What older lines kept as the end layer of a character target.
constexpr int kOldCharacterMark = -12345;

// `layer` is what `write` stores; `oldLayer` is only recognised when reading. An older line with
// 294 is read as `Back` and gets 328 when it is written again.
constexpr struct {
    Target target;
    int layer;
    int oldLayer;
    const char* summary;
} kCharacterTargets[] = {
    {Target::Back, 328, 294, " キャラ奧"},
    {Target::Middle, 338, 296, " キャラ中"},
    {Target::Front, 348, 298, " キャラ前"},
    {Target::CloseUp, 358, 290, " キャラUP"},
};

Target characterTargetOf(int layer) {
    for (const auto& entry : kCharacterTargets)
        if (layer == entry.layer || layer == entry.oldLayer)
            return entry.target;
    return Target::Any;
}

// A character line needs only its start layer for the event screen, because in older lines the end
// layer holds the mark instead of a layer. Other lines must name the event screen at both ends.
Target targetOf(int startLayer, int endLayer, bool character) {
    if (startLayer == kEventScreen && (character || endLayer == kEventScreen))
        return Target::EventScreen;
    return character ? characterTargetOf(startLayer) : Target::Any;
}

FCString rateRange(TextView name, int from, int to) {
    return concatenate(name, fromFixed(from), "～", fromFixed(to));
}

}  // namespace

// Gives -1 for `Any` and `EventScreen`, which have no entry in the table.
int PrepareCamera::characterLayer(Target target) {
    for (const auto& entry : kCharacterTargets)
        if (entry.target == target)
            return entry.layer;
    return -1;
}

PrepareCamera PrepareCamera::read(const UxQuilletEditData& line) {
    PrepareCamera self;
    FieldReader in(line.text);
    const int version = line.version();
    // The current layout has ten fields: the id, the flags, then layer, X, Y and zoom for the
    // start and again for the end.
    if (version >= kVersion) {
        unsigned flags = 0;
        in(self.id, flags, self.startLayer, self.start.x, self.start.y, self.start.zoom, self.endLayer, self.end.x,
           self.end.y, self.end.zoom);
        self.acceleration = static_cast<int>(flags & kAccelerationBits);
        self.synchronised = flags & kSynchronised;
        self.withoutRange = flags & kWithoutRange;
        self.deletes = flags & kDeletes;
        // Here the event screen as start layer is enough, whatever the end layer and the character
        // flag say.
        self.target = self.startLayer == kEventScreen
                          ? Target::EventScreen
                          : targetOf(self.startLayer, self.endLayer, flags & kCharacterTarget);
        return self;
    }
    FCString xRate;
    FCString yRate;
    // Older layouts hold one set of rates and no flags. The zoom is read straight into `start`,
    // which is why the assignment of `start` below passes it on.
    in(self.id, xRate, self.startLayer, self.endLayer, self.start.zoom);
    // Version 0 has no field for the Y rate, so X serves for both and the line counts as
    // synchronised.
    if (version >= 1)
        in(yRate);
    else
        yRate = xRate;
    self.start = {parseInt(xRate), parseInt(yRate), self.start.zoom};
    self.end = self.start;
    // The texts are compared, not the numbers, so "100" and "0100" would count as different rates.
    self.synchronised = xRate == yRate;
    self.withoutRange = true;
    // In an older line the mark in the end layer says that the start layer means a character
    // target.
    self.target = targetOf(self.startLayer, self.endLayer, self.endLayer == kOldCharacterMark);
    return self;
}

void PrepareCamera::write(UxQuilletEditData& line) const {
    Rates first = start;
    // Without a range the end repeats the start, so the stored line never carries an end that the
    // settings switch off.
    Rates last = withoutRange || target == Target::EventScreen ? start : end;
    // Runs after the end was chosen, so it covers both cases: a start of X 100 and Y 200 is stored
    // as 100 and 100.
    if (synchronised) {
        first.y = first.x;
        last.y = last.x;
    }
    // These layers are used only for `Any`; the other targets replace both below, whatever the
    // struct holds.
    int from = startLayer;
    int to = endLayer;
    unsigned flags = (static_cast<unsigned>(acceleration) & kAccelerationBits) | (synchronised ? kSynchronised : 0) |
                     (withoutRange ? kWithoutRange : 0) | (deletes ? kDeletes : 0);
    FCString targetText;
    if (target == Target::EventScreen) {
        from = to = kEventScreen;
        // Matches the choice of rates above, where the event screen also takes the start as its
        // end.
        flags |= kWithoutRange;
        targetText = " イベント画面";
    } else if (target != Target::Any) {
        from = to = characterLayer(target);
        // `read` looks the start layer up among the character targets only when this flag is set;
        // without it the line would come back as `Any`.
        flags |= kCharacterTarget;
        for (const auto& entry : kCharacterTargets)
            if (entry.target == target)
                targetText = entry.summary;
    } else {
        targetText = concatenate(" 任意：", from, "～", to);
    }
    FieldWriter text;
    text(id, flags, from, first.x, first.y, first.zoom, to, last.x, last.y, last.zoom);
    FCString summary = concatenate("ID:", id);
    // Deleting only shortens the summary; the rates and layers are still stored in the text.
    summary += deletes ? FCString(" 削除")
                       : concatenate(rateRange(" X:", first.x, last.x), rateRange(" Y:", first.y, last.y),
                                     rateRange(" V:", first.zoom, last.zoom));
    summary += targetText;
    // The version has to go with the ten fields, or the next `read` would take them for an older
    // layout.
    line.set(kType, -1, text.text(), summary, 0, kVersion);
}

namespace {

constexpr unsigned kForced = 0x1;
constexpr unsigned kCorrects = 0x2;

}  // namespace

LeaveCamera LeaveCamera::read(const UxQuilletEditData& line) {
    const unsigned mode = Fields(line.text).toUInt(0);
    // The first bit means forcing, the opposite of `waits`: mode 0 waits for the natural end, and
    // mode 3 forces it with correction.
    return {!(mode & kForced), (mode & kCorrects) != 0};
}

void LeaveCamera::write(UxQuilletEditData& line) const {
    constexpr int kTime = 0;
    constexpr int kAcceleration = 0;
    const unsigned mode = (waits ? 0 : kForced) | (corrects ? kCorrects : 0);
    // The correction is mentioned only for a forced end, although its bit is stored while waiting
    // too.
    FCString summary = waits      ? FCString("実行の自然終了を待つ")
                       : corrects ? concatenate("強制終了 位置補正あり,", kTime, "ms, accel:", kAcceleration)
                                  : FCString("強制終了 位置補正なし");
    line.set(kType, -1, FieldWriter()(mode, kTime, kAcceleration).text(), summary, 0, 0);
}

DestroyCamera DestroyCamera::read(const UxQuilletEditData& line) {
    const Fields fields(line.text);
    // Only the lowest bit of the second field counts, so 2 reads as no clean-up.
    return {fields.toInt(0), (fields.toUInt(1) & 1) != 0};
}

void DestroyCamera::write(UxQuilletEditData& line) const {
    line.set(kType, -1, FieldWriter()(id, cleansUp).text(),
             concatenate("ID:", id, cleansUp ? " 画面の後始末を行う" : ""), 0, 0);
}

ClearCamera ClearCamera::read(const UxQuilletEditData& line) {
    ClearCamera self;
    unsigned flags = 0;
    FieldReader(line.text)(flags, self.time, self.interpolation);
    self.cleansUp = flags & 0x1;
    self.resetsLogically = flags & 0x2;
    return self;
}

void ClearCamera::write(UxQuilletEditData& line) const {
    const unsigned flags = (cleansUp ? 0x1 : 0) | (resetsLogically ? 0x2 : 0);
    FieldWriter text;
    // Time and interpolation belong to the visible transition; without it they are stored as 0 and
    // the values set before are not kept.
    text(flags, cleansUp ? time : 0, cleansUp ? interpolation : 0);
    FCString summary = resetsLogically ? "論理初期化あり " : "";
    summary +=
        cleansUp ? concatenate("遷移表示あり time:", time, " ", accelName(interpolation)) : FCString("遷移表示無し");
    line.set(kType, -1, text.text(), summary, 0, 0);
}

EnterMessageLink EnterMessageLink::read(const UxQuilletEditData& line) {
    // The E line is kept in the line's flags and not in its text, which holds only the ViewClip
    // switch; `write` returns it to the same place.
    return {static_cast<int>(line.flags), (parseUInt(line.text) & 1) != 0};
}

void EnterMessageLink::write(UxQuilletEditData& line) const {
    line.set(kType, -1, viewClipFollows ? "1" : "0", viewClipFollows ? "ViewClip連動許可" : "ViewClip連動禁止",
             static_cast<unsigned>(eLine), 0);
}

void LeaveMessageLink::write(UxQuilletEditData& line) const {
    line.set(kType, -1, "0", "メッセージリンクを解除します。", 0, 0);
}
