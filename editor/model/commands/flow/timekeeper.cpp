/*
 * Reads and writes the lines that start, check and control TimeKeepers. Each command lists its
 * stored fields once in `fields` for both directions, and its `write` adds a summary derived from
 * the same values. The object ID is stored but not shown in the summaries.
 */
#include "editor/model/commands/flow/timekeeper.h"

#include "editor/model/commands/field_io.h"
#include "editor/model/commands/value_texts.h"

namespace {

FCString interruptionText(bool interruptible) {
    return interruptible ? "中断:許可" : "中断:禁止";
}

}  // namespace

void TimeKeeperStart::fields(auto& io, auto& self) {
    // The scene takes the whole rest of the text, so it must remain the last field.
    io(self.objectId, self.interruptible, field::rest(self.escapeScene));
}

TimeKeeperStart TimeKeeperStart::read(const UxQuilletEditData& line) {
    return readFields<TimeKeeperStart>(line.text);
}

void TimeKeeperStart::write(UxQuilletEditData& line) const {
    line.set(kType, -1, writeFields(*this), interruptionText(interruptible) + " 中断時飛先: " + escapeScene, 0, 0);
}

void TimeKeeperCheck::fields(auto& io, auto& self) {
    io(self.objectId, self.start, self.end, self.resultRegister,
       field::flags(field::bit(0x1, self.shownInMinutes), field::bit(0x80, self.followsSkipBlock)));
}

TimeKeeperCheck TimeKeeperCheck::read(const UxQuilletEditData& line) {
    return readFields<TimeKeeperCheck>(line.text);
}

void TimeKeeperCheck::write(UxQuilletEditData& line) const {
    FCString summary = concatenate(timeText(start), "(", start, "ms) まで待つ");
    // The second half needs both a register and a real end; an end of -1 or equal to the start
    // leaves only the wait. The fields themselves are stored either way.
    if (resultRegister >= 0 && hasEnd())
        summary += concatenate("～", timeText(end), "(", end, "ms) まで R", resultRegister, "に1を返す。");
    line.set(kType, -1, writeFields(*this), summary, 0, 0);
}

void TimeKeeperControl::fields(auto& io, auto& self) {
    io(self.objectId, self.interruptible);
}

TimeKeeperControl TimeKeeperControl::read(const UxQuilletEditData& line) {
    return readFields<TimeKeeperControl>(line.text);
}

void TimeKeeperControl::write(UxQuilletEditData& line) const {
    line.set(kType, -1, writeFields(*this), interruptionText(interruptible), 0, 0);
}
