/*
 * Stores the moves of characters: a single move, a move prepared for a group, the start of a group
 * move and its end. The start line may carry up to four moves of its own, in the same
 * CharacterMove type that a prepared line fills. Labels feed the summaries and do not come back
 * from read().
 */
#include "editor/model/commands/character/move.h"

#include "editor/model/commands/field_io.h"

MoveCharacter MoveCharacter::read(const UxQuilletEditData& line) {
    MoveCharacter self;
    FieldReader in(line.text);
    in(self.characterId, self.time, self.interpolation, self.relative, self.isVirtual, self.byCoordinates,
       self.position, self.y);
    return self;
}

void MoveCharacter::write(UxQuilletEditData& line) const {
    // Coordinates rule out a virtual move, and y means something only with them, so the unused one
    // is stored as 0. The object itself is left as it was.
    const bool storedVirtual = isVirtual && !byCoordinates;
    const int storedY = byCoordinates ? y : 0;
    FieldWriter out;
    out(characterId, time, interpolation, relative, storedVirtual, byCoordinates, position, storedY);

    FCString summary = FCString("対象：").append(label.name).append(relative ? ", ADD：" : ", POS：");
    if (byCoordinates)
        summary.append("(").appendInt(position).append(",").appendInt(storedY).append(")");
    else
        summary.append(label.place);
    if (relative)
        summary.append(", 相対指定");
    if (storedVirtual)
        summary.append(", 仮想移動");
    line.set(kType, -1, out.text(), summary, 0, 0);
}

CharacterMove CharacterMove::read(const UxQuilletEditData& line) {
    CharacterMove self;
    FieldReader in(line.text);
    // The time comes first here, but last in the moves of a MoveCharacters line; the two orders
    // are not interchangeable.
    in(self.time, self.characterId, self.position, self.interpolation);
    return self;
}

void CharacterMove::write(UxQuilletEditData& line) const {
    FieldWriter out;
    out(time, characterId, position, interpolation);
    FCString summary = FCString("CID：").appendInt(characterId).append(" ").append(label.name);
    summary.append(", POS：").append(label.place).append(", TIME：").appendInt(time);
    line.set(kType, -1, out.text(), summary, 0, 0);
}

MoveCharacters MoveCharacters::read(const UxQuilletEditData& line) {
    MoveCharacters self;
    FieldReader in(line.text);
    in(self.asynchronous);
    for (CharacterMove& move : self.moves) {
        // Lines with another `param` hold no moves, and a text may end before the fourth; the
        // remaining entries stay unused.
        if (line.param == kLayoutWithMoves && !in.atEnd())
            in(move.characterId, move.position, move.interpolation, move.time);
    }
    const int flags = static_cast<int>(line.flags);
    // Only 8 to 16 is accepted. kNoELine is written as -1 cast to unsigned, which comes back as
    // -1, falls outside the range and so gives kNoELine again.
    self.eLine = flags >= 8 && flags <= 16 ? flags : kNoELine;
    return self;
}

void MoveCharacters::write(UxQuilletEditData& line) const {
    FieldWriter out;
    out(asynchronous);
    FCString summary = asynchronous ? "[非同期]" : "[同期]";
    for (const CharacterMove& move : moves) {
        if (move.characterId == CharacterMove::kUnused) {
            // Unused entries are written with all four values, since read() finds moves by their
            // place in the line.
            out(CharacterMove::kUnused, 0, 0, 0);
            continue;
        }
        out(move.characterId, move.position, move.interpolation, move.time);
        summary.append(" ").append(move.label.name).append(":").append(move.label.place).append(" /");
    }
    line.set(kType, kLayoutWithMoves, out.text(), summary, static_cast<unsigned>(eLine), 0);
}

EndCharacterMoves EndCharacterMoves::read(const UxQuilletEditData& line) {
    EndCharacterMoves self;
    FieldReader in(line.text);
    in(self.waits);
    return self;
}

void EndCharacterMoves::write(UxQuilletEditData& line) const {
    // Both the stored digit and the summary follow from `waits`: "1" lets the moves finish, "0"
    // cuts them off.
    line.set(kType, -1, waits ? "1" : "0", waits ? "終了を待つ" : "強制終了", 0, 0);
}
