/*
 * Turns register assignments and calculations into stored lines and back. Each type lists its
 * stored fields once in `fields`, which both `readFields` and `writeFields` run through, so a
 * change there alters both directions. `write` also builds the summary shown for the line. The
 * register's description is not among the stored fields, so it has to be set again after `read`
 * for the next summary to show it.
 */
#include "editor/model/commands/flow/registers.h"

#include "editor/model/commands/field_io.h"
#include "editor/model/commands/flow/condition.h"

namespace {

// Indexed by the number of a RegisterKind, so the order must follow that enum; `kindOf` is the
// inverse.
constexpr CommandType kTypeOfKind[] = {CMD_SETREG, CMD_SETSREG, CMD_SETTREG};

}  // namespace

const char* registerLetter(RegisterKind kind) {
    switch (kind) {
        case RegisterKind::Ordinary: return "R";
        case RegisterKind::System: return "S";
        case RegisterKind::String: return "T";
    }
    return "";
}

void SetRegister::fields(auto& io, auto& self, bool hasCondition) {
    // The operation fills the low byte and the flash mark is the bit above it: operation 3 with
    // flashing is 0x103.
    io(self.kind, self.number, field::flags(field::bit(0xFF, self.operation), field::bit(0x100, self.flashes)),
       self.value);
    if (hasCondition)
        io(field::starred(self.condition));
    io(self.replacement);
}

SetRegister SetRegister::read(const UxQuilletEditData& line) {
    // Only lines flagged kFlags hold a condition; expecting one elsewhere would take the
    // replacement for it.
    auto command = readFields<SetRegister>(line.text, line.flags == kFlags);
    command.kind = kindOf(line.type);
    return command;
}

void SetRegister::write(UxQuilletEditData& line) const {
    // Fields the operation does not use are reset in a copy, so the object keeps what was typed.
    SetRegister stored = *this;
    if (clears())
        stored.value = "0";
    if (!takesReplacement())
        stored.replacement.clear();
    line.set(kTypeOfKind[static_cast<int>(kind)], number, writeFields(stored, true), stored.summary(), kFlags, 0);
}

RegisterKind SetRegister::kindOf(CommandType type) {
    return type == CMD_SETTREG   ? RegisterKind::String
           : type == CMD_SETSREG ? RegisterKind::System
                                 : RegisterKind::Ordinary;
}

std::span<const char* const> SetRegister::operationNames(RegisterKind kind) {
    static constexpr const char* kOnNumbers[] = {"代入", "加算", "乗算", "除算", "剰余", "AND", "OR", "XOR"};
    static constexpr const char* kOnStrings[] = {"代入",     "後追加",   "前追加",     "置換",       "全角化", "半角化",
                                                 "大文字化", "小文字化", "ひらがな化", "カタカナ化", "初期化"};
    if (kind == RegisterKind::String)
        return kOnStrings;
    return kOnNumbers;
}

const char* SetRegister::summaryWord() const {
    // Operations 0 to 4 have a word in the summary, and so has Clear at 10; strings' 5 to 9 and
    // numbers' AND, OR and XOR give an empty one.
    constexpr int kNamedOperations = 5;
    if (kind == RegisterKind::String && operation == ToFullWidth)
        return "----";
    return (operation >= 0 && operation < kNamedOperations) || clears() ? operationNames(kind)[operation] : "";
}

FCString SetRegister::summary() const {
    FCString text = concatenate("[ ", description, " ] ", summaryWord(), flashes ? "(FLASH)" : "");
    if (!clears())
        text.append(" 値：").append(value);
    if (!replacement.empty())
        text.append("->").append(replacement);
    return text + " 条件：" + orStar(condition);
}

void CalcRegister::Operand::fields(auto& io, auto& self) {
    io(field::choice(self.kind, SystemRegister), self.value);
}

FCString CalcRegister::Operand::text() const {
    return concatenate(kind == Register ? "R" : kind == SystemRegister ? "S" : "", value);
}

void CalcRegister::fields(auto& io, auto& self) {
    io(self.result, field::choice(self.operation, std::ssize(kOperators) - 1), self.left, self.right);
}

CalcRegister CalcRegister::read(const UxQuilletEditData& line) {
    return readFields<CalcRegister>(line.text);
}

void CalcRegister::write(UxQuilletEditData& line) const {
    // Adding the literal 10 to R5 with the result in R1 reads "R1＝R5＋10". `operation` must lie
    // within kOperators, 0 to 4.
    const FCString summary = concatenate(result.text(), "＝", left.text(), kOperators[operation], right.text());
    line.set(kType, -1, writeFields(*this), summary, 0, 0);
}
