/*
 * Reads and writes jumps, calls and returns, folding an old fixed layout into today's textual
 * conditions. ComparisonList parses that layout for all three, and its condition() renders the
 * comparisons as one text. Each read chooses the layout by the line's flags or version, while each
 * write produces the newer one, so reading an old line and writing it back converts it.
 */
#include "editor/model/commands/flow/jump.h"

#include "editor/model/commands/field_io.h"
#include "editor/model/commands/flow/condition.h"
#include "editor/model/commands/flow/registers.h"

namespace {

/// The oldest layout of all three commands: the target, five comparisons, and then their five values.
struct ComparisonList {
    static constexpr int kCount = 5;
    // Stored operation numbers index this table, so its order is part of the old layout; kNotEqual
    // is the last one that only tests equality.
    static constexpr const char* kOperators[] = {"＝", "≠", "＞", "≧", "≦", "＜"};
    static constexpr int kNotEqual = 1;

    struct Comparison {
        RegisterKind kind = RegisterKind::Ordinary;
        int number = 0;
        int operation = -1;

        static void fields(auto& io, auto& self) { io(self.kind, self.number, field::optional(self.operation)); }
    };

    int target = 0;
    Comparison comparisons[kCount];
    FCString values[kCount];

    static void fields(auto& io, auto& self) { io(self.target, self.comparisons, self.values); }

    /// Calls compare strings in every way and quote their literals; the others only tell whether they are equal.
    FCString condition(CommandType type) const {
        const bool isCall = type == CMD_CALL;
        FCString text;
        for (int i = 0; i < kCount; ++i) {
            const auto& [kind, number, operation] = comparisons[i];
            const bool isString = kind == RegisterKind::String;
            // Left out are unused comparisons, unknown operations and, outside calls, strings
            // compared by order.
            if (operation < 0 || operation >= std::ssize(kOperators) || (isString && !isCall && operation > kNotEqual))
                continue;
            // "T5" names a register and stays bare, while "Tom" is a literal and gets quotes in a
            // call.
            const bool namesRegister = values[i][0] == 'T' && values[i][1] >= '0' && values[i][1] <= '9';
            const char* quote = isString && isCall && !namesRegister ? "\"" : "";
            if (!text.empty())
                text += isCall ? "＆" : "&";
            // Ordinary register 1 with operation 3 and value 5 becomes "R1≧5".
            text += concatenate(registerLetter(kind), number, kOperators[operation], quote, values[i], quote);
        }
        return text;
    }
};

}  // namespace

void Jump::fields(auto& io, auto& self) {
    io(self.target, field::starred(self.condition));
}

Jump Jump::read(const UxQuilletEditData& line) {
    if (line.flags != 0)
        return readFields<Jump>(line.text);
    const auto old = readFields<ComparisonList>(line.text);
    // The description is not stored in the line, so it must be filled in before write() for the
    // summary to show it.
    return {old.target, old.condition(kType), {}};
}

void Jump::write(UxQuilletEditData& line) const {
    FCString summary = concatenate("[ ", orStar(condition), " ] ");
    if (targetDescription)
        summary.append("→").append(*targetDescription);
    // The flags must stay nonzero, or read() would parse this text as a ComparisonList.
    line.set(kType, target, writeFields(*this), summary, kFlags, 0);
}

void Call::fields(auto& io, auto& self) {
    io(self.target, field::starred(self.condition), field::starred(self.assignments));
}

Call Call::read(const UxQuilletEditData& line) {
    if (line.version() != 0)
        return readFields<Call>(line.text);
    const auto old = readFields<ComparisonList>(line.text);
    return {old.target, old.condition(kType), {}, {}};
}

void Call::write(UxQuilletEditData& line) const {
    FCString summary = concatenate("BLOCK:", target, " [ ", orStar(condition), " ] ");
    if (!assignments.empty())
        summary += concatenate("INIT[ ", assignments, " ] ");
    line.set(kType, target, writeFields(*this), summary + targetDescription, 0, kVersion);
}

Return Return::read(const UxQuilletEditData& line) {
    if (line.version() == 0)
        return {readFields<ComparisonList>(line.text).condition(kType)};
    // The mark has to be checked first: an unconditional line holds "true" in this field, which
    // would otherwise come back as a condition.
    return {isMarkedConditional(line) ? Fields(line.text)[1] : FCString()};
}

bool Return::isMarkedConditional(const UxQuilletEditData& line) {
    // The version check matters because the oldest layout begins with a target, and an odd one
    // such as 7 would look like the mark.
    return line.version() >= 1 && (line.text.toInt() & 0x1);
}

void Return::write(UxQuilletEditData& line) const {
    const bool conditional = !condition.empty();
    const FCString text = FieldWriter()(conditional, conditional ? condition : "true").text();
    const FCString guard = conditional ? concatenate("[", condition, "] ") : "";
    line.set(kType, 0, text, guard + "呼び出し元に戻ります", 0, kVersion);
}
