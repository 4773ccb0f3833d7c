/*
 * Turns the text of a fireworks control line into a CtrlFireworks and back. The text holds an
 * object ID and then eight rows. The number that starts a row decides its meaning: -1 keeps, -2
 * deletes, and 0 or more begins a definition. A -3 in the first row ends the fireworks and makes
 * the other rows meaningless.
 */
#include "editor/model/commands/effect/fireworks_control.h"

#include "editor/model/commands/field_io.h"
#include "lib/core/text/shift_jis.h"

namespace {

constexpr int kUnused = -1;
constexpr int kDeleted = -2;
constexpr int kEnd = -3;

/// What a deleting row shows: the number after its ";", if any.
FCString deletedIndex(std::string_view stored) {
    const std::size_t semicolon = sjis::findChar(stored, ';');
    // "-2;5" shows 5, while a bare "-2" shows 0.
    return FCString().appendInt(semicolon == sjis::npos ? 0 : parseInt(stored.substr(semicolon + 1)));
}

}  // namespace

bool CtrlFireworks::isDefinition(std::string_view text) {
    return !text.empty() && text.front() >= '0' && text.front() <= '9';
}

CtrlFireworks CtrlFireworks::read(const UxQuilletEditData& line) {
    CtrlFireworks command;
    FieldReader in(line.text);
    in(command.objectId);
    std::array<FCString, kRows> stored;
    in(stored);
    command.endsFireworks = parseInt(stored[0]) == kEnd;
    if (command.endsFireworks)
        return command;
    // Rows start as Keep, so -1, an empty field or another negative number needs no branch. The
    // text is tested because an empty field would parse as 0.
    for (int k = 0; k < kRows; ++k) {
        Row& row = command.rows[k];
        const int value = parseInt(stored[k]);
        if (value == kDeleted)
            row = {Row::Change::Delete, deletedIndex(stored[k])};
        else if (isDefinition(stored[k]))
            row = {Row::Change::Define, stored[k]};
    }
    return command;
}

void CtrlFireworks::write(UxQuilletEditData& line) const {
    FieldWriter text;
    text(objectId);
    if (endsFireworks) {
        text(kEnd);
        // Starts at 1 because kEnd took the first row, which keeps the count at eight.
        for (int k = 1; k < kRows; ++k)
            text(kUnused);
    } else {
        for (const Row& row : rows) {
            switch (row.change) {
                case Row::Change::Keep: text(kUnused); break;
                case Row::Change::Delete: text(kDeleted); break;
                case Row::Change::Define: text(row.definition); break;
            }
        }
    }
    const FCString summary = concatenate("OID:", objectId, endsFireworks ? ", 終了要求" : "");
    line.set(kType, -1, text.text(), summary, 0, 0);
}
