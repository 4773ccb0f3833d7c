/*
 * Turns the commands that run, control and release select items into edit-data lines and back,
 * each with a readable summary. One field list per command serves both directions, so the order of
 * its members is the stored format. Running a selection has three layouts, told apart by the
 * line's flags; all are read, but just the newest is written. Before writing, the input passes
 * through settled(), so that its flag bits agree with the time-out and with each other.
 */
#include "editor/model/commands/select/select_input.h"

#include "editor/model/commands/field_io.h"

namespace {

using field::bit;

struct FlagMark {
    unsigned flag;
    const char* mark;
};

// The order here is the order of the marks in a summary. kHasTimeOut and kNoKeyboardCursor have no
// mark; the time-out is spelled out by summary() itself.
constexpr FlagMark kInputMarks[] = {
    {SelectInput::kLeftClick, ",左"},
    {SelectInput::kRightClick, ",右"},
    {SelectInput::kKeys, ",鍵"},
    {SelectInput::kMouseMove, ",移"},
    {SelectInput::kWheel, ",輪"},
    {SelectInput::kSoundEnd, ",音"},
    {SelectInput::kControlsStandardActions, " [禁]"},
    {SelectInput::kNoControlClicks, ",xCL"},
    {SelectInput::kNoWheelBacklog, ",x輪"},
    {SelectInput::kNoStandardKeys, ",x鍵"},
    {SelectInput::kNoFlick, ",xFL"},
    {SelectInput::kDefersLoad, ",xLE"},
};

constexpr FlagMark kOperationMarks[] = {
    {ControlSelectItem::kEnable, " 有効化"},
    {ControlSelectItem::kDisable, " 無効化"},
    {ControlSelectItem::kShow, " 表示"},
    {ControlSelectItem::kHide, " 非表示"},
};

FCString marksOf(unsigned flags, std::span<const FlagMark> marks) {
    FCString text;
    for (const FlagMark& each : marks) {
        if (flags & each.flag)
            text += each.mark;
    }
    return text;
}

// Item and Layer get no suffix, since the bare layer number already says it.
const char* targetSuffix(ControlSelectItem::Target target) {
    using enum ControlSelectItem::Target;
    switch (target) {
        case OtherLayers: return "以外";
        case LayersInFront: return "より前";
        case LayersBehind: return "より後";
        default: return "";
    }
}

}  // namespace

// Derives the dependent bits on a copy. A time-out of 0 or more sets kHasTimeOut, a negative one
// clears it. Flags 0x207 with a time-out of 500 become 0x87: 0x80 is added, and 0x200 is dropped
// because 0x100 is not set.
SelectInput SelectInput::settled() const {
    SelectInput input = *this;
    input.flags = timeOut >= 0 ? flags | kHasTimeOut : flags & ~kHasTimeOut;
    if (!(flags & kControlsStandardActions))
        input.flags &= ~(kNoControlClicks | kNoWheelBacklog | kNoStandardKeys);
    return input;
}

FCString SelectInput::summary() const {
    FCString text;
    if (timeOut > 0)
        text += concatenate(", タイムアウト有効(", timeOut, ")ms");
    text += concatenate(", 返値：R", resultRegister);
    if (layerRegister >= 0)
        text += concatenate(", レイヤー取得：R", layerRegister);
    if (extraRegister >= 0)
        text += concatenate(", 追加情報取得：R", extraRegister);
    if (xRegister >= 0)
        text += concatenate(", 位置情報取得：xR", xRegister, ", yR", yRegister);
    return text + marksOf(flags, kInputMarks);
}

// Each layout appends to the one before: 0 ends with the input, 1 adds the cleanup layers, 2 the
// flag bits. kFlags is a layout number here, not a mask.
void ExecSelectItem::fields(auto& io, auto& self, unsigned layout) {
    io(self.objectId, self.input);
    if (layout >= 1)
        io(self.firstCleanupLayer, self.lastCleanupLayer);
    if (layout >= kFlags)
        io(self.input.flags);
}

ExecSelectItem ExecSelectItem::read(const UxQuilletEditData& line) {
    ExecSelectItem command = readFields<ExecSelectItem>(line.text, line.flags);
    command.hasCleanup = line.flags >= 1;
    // Without this the struct's default flags would stay, which include mouse move and wheel.
    // Layout 1 stands for both clicks and keys, layout 0 for no flags.
    if (line.flags < kFlags)
        command.input.flags =
            line.flags == 1 ? SelectInput::kLeftClick | SelectInput::kRightClick | SelectInput::kKeys : 0;
    return command;
}

void ExecSelectItem::write(UxQuilletEditData& line) const {
    ExecSelectItem stored = *this;
    stored.input = input.settled();
    line.set(kType, -1, writeFields(stored, kFlags), concatenate("OID：", objectId, stored.input.summary()), kFlags, 0);
}

// Four values share one number. Disabling (0x2) on OtherLayers (2) without a redraw gives 0x20002.
// The state has four bits, hence kMaxState. The condition takes the rest of the text, so it must
// stay last.
void ControlSelectItem::fields(auto& io, auto& self) {
    io(self.itemId, self.layer,
       field::flags(bit(0xF, self.operations), bit(0xF0, self.state), bit(0xF0000, self.target),
                    bit(0x1000000, self.redraws)),
       field::starredRest(self.condition));
}

ControlSelectItem ControlSelectItem::read(const UxQuilletEditData& line) {
    return readFields<ControlSelectItem>(line.text);
}

void ControlSelectItem::write(UxQuilletEditData& line) const {
    FCString summary = concatenate("[ ", condition.empty() ? FCString(field::kNone) : condition, "] ");
    if (target == Target::Item)
        summary += "ITEM:" + itemId;
    summary += concatenate(", LID:", layer, targetSuffix(target));
    // kSetState is 0, the absence of operation bits, so it can't have an entry in the mark table
    // and is tested by equality.
    summary += operations == kSetState ? concatenate(" 状態：", state) : marksOf(operations, kOperationMarks);
    line.set(kType, -1, writeFields(*this), summary + (redraws ? " 更新" : ""), 0, 0);
}

void ExitSelectItem::write(UxQuilletEditData& line) const {
    line.set(kType, -1, FieldWriter()(objectId).text(), concatenate("破棄する選択アイテムObjID：", objectId), 0, 0);
}
