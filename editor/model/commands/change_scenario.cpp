/*
 * Handles scene changes in three stored layouts, chosen by the line's flags; write produces the
 * newest.
 */
#include "editor/model/commands/change_scenario.h"

#include "editor/model/commands/field_io.h"

namespace {

// Two bits hold the four Mode values, 0 to 3.
constexpr unsigned kModeBits = 0x3;

}  // namespace

void ChangeScenario::fields(auto& io, auto& self, unsigned layout) {
    io(self.target, field::starred(self.condition));
    // Lines with flags 1 stop after the condition, so their mode stays Name.
    if (layout >= kFlags)
        io(field::flags(field::bit(kModeBits, self.mode)));
}

ChangeScenario ChangeScenario::read(const UxQuilletEditData& line) {
    // Flags of 0 or -1 mean a bare target; text after ";" is dropped.
    if (hasOldestLayout(line))
        return {.target = FieldReader(line.text, ';').next(), .condition = {}};
    return readFields<ChangeScenario>(line.text, line.flags);
}

void ChangeScenario::write(UxQuilletEditData& line) const {
    const char* prefix = mode == Mode::StringRegister ? "StrREG:" : mode == Mode::Database ? "DBID:" : "";
    const FCString summary = concatenate(prefix, target, " [ ", shownCondition(), " ]");
    line.set(kType, -1, writeFields(*this, kFlags), summary, kFlags, kVersion);
}

FCString ChangeScenario::shownCondition() const {
    return condition.empty() ? field::kNone : condition;
}
