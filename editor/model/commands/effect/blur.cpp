/*
 * Translates the two blur commands between typed members and a line's text, flags and summary.
 * Reading picks fields by position and branches on the line's version, since field 3 is a switch
 * in one layout and a bit set in the other. Writing produces only the bit set layout and marks the
 * line with kVersion.
 */
#include "editor/model/commands/effect/blur.h"

#include "editor/model/commands/field_io.h"

namespace {

constexpr unsigned kFromEventScreen = 0x1;
constexpr unsigned kFromClipPreparation = 0x2;
constexpr unsigned kCopiesResult = 0x10;
constexpr unsigned kUsesClip = 0x20;
/// The object id and the layer, which are fixed for now: the event screen is the only target.
constexpr int kObjectId = 0;
constexpr int kEventScreen = -1;

}  // namespace

EnterBlur EnterBlur::read(const UxQuilletEditData& line) {
    using enum Source;
    EnterBlur self;
    self.eLine = static_cast<int>(line.flags);
    const Fields fields(line.text);
    self.time = fields.toInt(2);
    if (line.version() < kVersion) {
        // Then: a switch to initialise from the event screen, and a strength, weak or strong.
        self.source = fields.toInt(3) != 0 ? EventScreen : Unchanged;
        const int strength = fields.toInt(4);
        // This layout knows only strengths 1 and 2, which equal levels 1 and 2; another value,
        // such as 3, turns the blur off.
        self.level = strength == 1 || strength == 2 ? strength : 0;
        return self;
    }
    const unsigned flags = fields.toUInt(3);
    // With both source bits set, the event screen wins.
    self.source = flags & kFromEventScreen ? EventScreen : flags & kFromClipPreparation ? ClipPreparation : Unchanged;
    self.copiesResult = flags & kCopiesResult;
    self.usesClip = flags & kUsesClip;
    const int level = fields.toInt(4);
    self.level = level >= 0 && level <= kLevels ? level : 0;
    return self;
}

void EnterBlur::write(UxQuilletEditData& line) const {
    constexpr const char* kLevelTexts[] = {" OFF", " Lv1", " Lv2", " Lv3", " Lv4"};
    constexpr const char* kSourceTexts[] = {"/初期化：なし", "/初期化：イベント画面", "/初期化：クリップ準備"};
    // Source's enumerators equal their flag bits, so the cast suffices and their order must stay.
    // EventScreen with both options gives 0x1 | 0x10 | 0x20 = 0x31.
    const unsigned flags =
        static_cast<unsigned>(source) | (copiesResult ? kCopiesResult : 0) | (usesClip ? kUsesClip : 0);
    // The level indexes five texts, so it must be 0 to 4 here; read turns a stored value outside
    // that range into 0.
    FCString summary = concatenate("OID：", kObjectId, kLevelTexts[level]);
    if (usesClip)
        summary += "/Clip反映";
    summary += kSourceTexts[static_cast<int>(source)];
    if (copiesResult)
        summary += "/結果保存";
    line.set(kType, -1, FieldWriter()(kObjectId, kEventScreen, time, flags, level).text(), summary,
             static_cast<unsigned>(eLine), kVersion);
}

LeaveBlur LeaveBlur::read(const UxQuilletEditData& line) {
    return {Fields(line.text).toBool(1)};
}

void LeaveBlur::write(UxQuilletEditData& line) const {
    line.set(kType, 0, FieldWriter()(kObjectId, discardsBuffer).text(),
             concatenate("OID：", kObjectId, discardsBuffer ? ", ぼかしバッファを破棄します" : ""),
             static_cast<unsigned>(-1), 0);
}
