#include "editor/model/commands/character/move.h"

#include "editor/model/commands/field_io.h"

MoveCharacter MoveCharacter::read(const UxQuilletEditData& line) {
    MoveCharacter self;
    FieldReader in(line.text);
    in(self.characterId, self.time, self.interpolation, self.relative, self.isVirtual, self.byCoordinates,
       self.position, self.y);
    return self;
}

CharacterMove CharacterMove::read(const UxQuilletEditData& line) {
    CharacterMove self;
    FieldReader in(line.text);
    in(self.time, self.characterId, self.position, self.interpolation);
    return self;
}

MoveCharacters MoveCharacters::read(const UxQuilletEditData& line) {
    MoveCharacters self;
    FieldReader in(line.text);
    in(self.asynchronous);
    for (CharacterMove& move : self.moves) {
        if (line.param == kLayoutWithMoves && !in.atEnd())
            in(move.characterId, move.position, move.interpolation, move.time);
    }
    return self;
}
