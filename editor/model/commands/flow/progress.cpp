/*
 * Stores waits, autosaves and experienced marks as line text with a Japanese summary.
 */
#include "editor/model/commands/flow/progress.h"

#include "editor/model/commands/field_io.h"
#include "editor/model/commands/flow/condition.h"

Wait Wait::read(const UxQuilletEditData& line) {
    // The time is taken from the param, not from the first text field; write() puts the same value
    // in both.
    return {line.param, Fields(line.text).toBool(1)};
}

void Wait::write(UxQuilletEditData& line) const {
    const char* skipping = ignoresKeys ? "スキップ状態以外は必ず待ちます。" : "決定キーでスキップします。";
    line.set(kType, time, FieldWriter()(time, ignoresKeys).text(), concatenate("待ち時間 ", time, " ms, ", skipping), 0,
             0);
}

AutoSave AutoSave::read(const UxQuilletEditData& line) {
    // "*" stands for no memo, so a memo of just "*" reads back as empty.
    return {line.text == field::kNone ? FCString() : line.text};
}

void AutoSave::write(UxQuilletEditData& line) const {
    line.set(kType, -1, orStar(memo), memo.empty() ? "デフォルトのセーブメモが適用されます" : memo, 0, 0);
}

void SetDoneFlag::fields(auto& io, auto& self) {
    io(self.kind, self.done, self.ids);
}

SetDoneFlag SetDoneFlag::read(const UxQuilletEditData& line) {
    return readFields<SetDoneFlag>(line.text);
}

void SetDoneFlag::write(UxQuilletEditData& line) const {
    constexpr const char* kKinds[] = {"ＣＧ", "音楽", "シーン", "メッセージ"};
    // The unsigned cast turns a negative kind into a huge index, so one comparison covers both
    // ends: 3 shows "メッセージ", while -1 and 4 show nothing.
    const auto index = static_cast<unsigned>(kind);
    const FCString summary =
        concatenate(done ? "体験済み " : "未体験化 ", index < std::size(kKinds) ? kKinds[index] : "", "ID:", ids);
    line.set(kType, -1, writeFields(*this), summary, 0, 0);
}
