/*
 * Stores shortcut definitions, either a table of keys or one key with its action, and builds their
 * summaries from the numbered lists.
 */
#include "editor/model/commands/sysscreen/shortcut_keys.h"

#include "editor/model/commands/field_io.h"
#include "editor/model/commands/sysscreen/numbered_lists.h"
#include "lib/core/text/line_values.h"

namespace {

/// A text parameter that may hold commas, which the engine expects as ";".
template <class Text>
struct CommaText {
    Text& text;

    // Consumes everything left in the line, so this has to be the last field.
    void readFrom(FieldReader& in) const {
        text = in.takeRest();
        text.replace(";", ",");
    }
    void writeTo(FieldWriter& out) const {
        // A ";" of its own would come back as a comma.
        requireLineValue(text, {"s0", ";"});
        // Converted in a copy after the check, since "a,b" becomes "a;b" and would then fail it.
        FCString stored = text;
        stored.replace(",", ";");
        out.addRest(stored);
    }
};
template <class Text>
CommaText(Text&) -> CommaText<Text>;

}  // namespace

DefineKeys DefineKeys::read(const UxQuilletEditData& line) {
    DefineKeys keys;
    FieldReader(line.text)(keys.rows);
    return keys;
}

void DefineKeys::write(UxQuilletEditData& line) const {
    FCString summary;
    for (const Row& row : rows) {
        // Rows with a negative key are left out of the summary but still stored; keys 0 and 1 give
        // "定義済:ESC,F1".
        if (row.key >= 0)
            summary += (summary.empty() ? "定義済:" : ",") + entryNameOf(shortcutKeys(), row.key);
    }
    line.set(kType, -1, FieldWriter()(rows).text(), summary, 0, 0);
}

void DefineKey::fields(auto& io, auto& self, int version) {
    io(self.key, self.action, field::unsignedWord(self.options));
    if (version >= 1)
        io(self.parameters);
    if (version >= 2)
        io(CommaText{self.text});
}

int DefineKey::callAction(int block) {
    // Adds in 64 bits, so a large block number is clamped to the int range instead of overflowing.
    // The summary in write subtracts kCallBase again.
    return saturatedInt(std::int64_t{block} + kCallBase);
}

DefineKey DefineKey::read(const UxQuilletEditData& line) {
    return readFields<DefineKey>(line.text, line.version());
}

void DefineKey::write(UxQuilletEditData& line) const {
    FCString summary = "KEY:" + entryNameOf(shortcutKeys(), key) + " ";
    if (callsBlock())
        summary += concatenate("CALL:", action - kCallBase);
    else
        summary += concatenate("ACT:", action, entryNameOf(shortcutActions(true), action));
    line.set(kType, -1, writeFields(*this, kVersion), summary, 0, kVersion);
}
