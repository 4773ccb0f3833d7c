/*
 * Converts the message frame commands and the key-wait mark between their structs and stored edit
 * lines. Where a command has a `fields` template, that one list of fields serves both `readFields`
 * and `writeFields`, so its order is the stored order. Each `write` also composes a summary for
 * people, which no `read` here looks at. Commands with a `kVersion` read by the version of the
 * line but write only the newest layout.
 */
#include "editor/model/commands/message/message_frame.h"

#include "editor/model/commands/field_io.h"

namespace {

using field::bit;

FCString timeOrStandard(int time) {
    return time == kStandardFrameTime ? FCString("標準") : FCString().appendInt(time);
}

FCString fadeOutText(int time) {
    return time == 0 ? FCString("C/O") : concatenate("F/O:", time, "ms");
}

/// Sequences name patterns by the capital letters, so no more than those can be listed.
FCString defaultSequence(int patternCount) {
    FCString sequence;
    // Three patterns give "A....B....C....", a count of zero or less gives an empty text, and 30
    // stops after Z.
    for (char letter = 'A'; letter <= 'Z' && letter - 'A' < patternCount; ++letter)
        sequence.appendChar(letter) += "....";
    return sequence;
}

}  // namespace

void SetMessageFrame::fields(auto& io, auto& self, int version) {
    io(self.frame, self.hideTime);
    // Layouts below version 3 hold no `showTime`, so the field must stay last and conditional.
    if (version >= kVersion)
        io(self.showTime);
}

SetMessageFrame SetMessageFrame::read(const UxQuilletEditData& line) {
    // Version 0 kept the frame as a number in `param`. It becomes text because `frame` may also be
    // an expression, and both times keep their defaults.
    if (line.version() == 0)
        return {.frame = FCString().appendInt(line.param)};
    return readFields<SetMessageFrame>(line.text, line.version());
}

void SetMessageFrame::write(UxQuilletEditData& line) const {
    const FCString summary =
        "frameID:" + frame + " 消去時間:" + timeOrStandard(hideTime) + " 表示時間:" + timeOrStandard(showTime);
    line.set(kType, -1, writeFields(*this, kVersion), summary, 0, kVersion);
}

FrameView FrameView::read(const UxQuilletEditData& line) {
    const Fields stored(line.text);
    return {stored.toBool(0), stored.toInt(1, kStandardFrameTime)};
}

void FrameView::write(UxQuilletEditData& line) const {
    FCString summary = shows ? "フレーム表示, FADE:" : "フレーム消去, FADE:";
    if (fadeTime > 0)
        summary.appendInt(fadeTime) += "ms";
    else
        summary += fadeTime == 0 ? "なし" : "標準時間";
    // `shows` is stored twice, as the parameter and as the first field; `read` takes it from the
    // text.
    line.set(kType, shows, FieldWriter()(shows, fadeTime).text(), summary, 0, 0);
}

void ControlView::write(UxQuilletEditData& line) const {
    line.set(kType, shows, FieldWriter()(shows).text(), {}, 0, 0);
}

void ClearMessage::fields(auto& io, auto& self, int version) {
    // Older lines have a plain boolean for the name where the flags now stand. With both options
    // on, the flags hold 0x3.
    if (version >= kVersion)
        io(field::flags(bit(0x1, self.clearsName), bit(0x2, self.clearsGroupedWindow)));
    else
        io(self.clearsName);
    io(self.fadeTime);
}

ClearMessage ClearMessage::read(const UxQuilletEditData& line) {
    return readFields<ClearMessage>(line.text, line.version());
}

void ClearMessage::write(UxQuilletEditData& line) const {
    const FCString summary = concatenate("消去時間：", fadeTime, clearsName ? ",名前領域も消去" : "",
                                         clearsGroupedWindow ? ",グループ化時ウィンドウも削除" : "");
    line.set(kType, -1, writeFields(*this, kVersion), summary, 0, kVersion);
}

void EnterTempHideFrame::fields(auto& io, auto& self) {
    io(field::flags(bit(0x1, self.cancelsSkip), bit(0x2, self.clearsMessage), bit(0x10, self.hidesGadgets)), self.time);
}

EnterTempHideFrame EnterTempHideFrame::read(const UxQuilletEditData& line) {
    return readFields<EnterTempHideFrame>(line.text);
}

void EnterTempHideFrame::write(UxQuilletEditData& line) const {
    // The snapshot value must be tested first, or `fadeOutText` would show it as "F/O:-1ms".
    const FCString how = time == kSnapshot ? FCString("Snapshot") : fadeOutText(time);
    line.set(kType, -1, writeFields(*this), how + (hidesGadgets ? " +GADGET" : ""), 0, 0);
}

LeaveTempHideFrame LeaveTempHideFrame::read(const UxQuilletEditData& line) {
    // The text counts as a time only from version 1 on; older lines give 0, a cut.
    return {line.version() >= kVersion ? line.text.toInt() : 0};
}

void LeaveTempHideFrame::write(UxQuilletEditData& line) const {
    line.set(kType, -1, FieldWriter()(time).text(), fadeOutText(time), 0, kVersion);
}

void SetHitWaitMark::fields(auto& io, auto& self) {
    io(self.isFixed, self.position, self.patternCount, self.file, field::rest(self.sequence));
}

SetHitWaitMark SetHitWaitMark::read(const UxQuilletEditData& line) {
    return readFields<SetHitWaitMark>(line.text);
}

void SetHitWaitMark::write(UxQuilletEditData& line) const {
    // The defaults go into a copy, so the command itself stays as it was. What is read back can
    // therefore differ: an empty sequence with two patterns returns as "A....B....", and the
    // position of a mark that is not fixed returns as the default.
    SetHitWaitMark stored = *this;
    if (!isFixed)
        stored.position = {};
    if (sequence.empty())
        stored.sequence = defaultSequence(patternCount);
    line.set(kType, -1, writeFields(stored), concatenate("PTN:", patternCount, " ", file), 0, 0);
}
