/*
 * Converts a layer's move program to and from numbers separated by points. Each step is its kind,
 * then as many values as `valueCount` gives, then an acceleration if the kind has one; both
 * directions depend on these same rules.
 */
#include "editor/model/commands/move_sequence.h"

#include "editor/model/commands/field_io.h"

namespace {

constexpr char kSeparator = '.';

}  // namespace

int MoveStep::valueCount() const {
    // Indexed by `Kind`, so the order must match the enum. The acceleration is not counted.
    constexpr int kCounts[KindCount] = {0, 0, 2, 3, 3, 0, 1, 2, 1, 3};
    return kCounts[kind];
}

MoveSequence parseMoveSequence(const FCString& text) {
    FieldReader in(text, kSeparator);
    const auto nextNumber = [&in] {
        std::string_view number;
        // Empty fields are skipped, so doubled points do not shift the values.
        while (number.empty() && !in.atEnd())
            number = in.next();
        return parseInt(number);
    };
    MoveSequence steps;
    for (MoveStep& step : steps) {
        const int kind = nextNumber();
        // An unknown kind leaves the step unused and takes no values; the next number is read as a
        // kind again.
        if (kind >= 0 && kind < MoveStep::KindCount)
            step.kind = static_cast<MoveStep::Kind>(kind);
        for (int i = 0; i < step.valueCount(); ++i)
            step.values[i] = nextNumber();
        if (step.hasAcceleration())
            step.acceleration = nextNumber();
    }
    return steps;
}

FCString moveSequenceText(const MoveSequence& steps) {
    FieldWriter out(kSeparator);
    for (const MoveStep& step : steps) {
        // Steps behind the first unused one are not stored.
        if (step.kind == MoveStep::Unused)
            break;
        out(step.kind);
        for (int i = 0; i < step.valueCount(); ++i)
            out(step.values[i]);
        if (step.hasAcceleration())
            out(step.acceleration);
    }
    return out.text();
}
