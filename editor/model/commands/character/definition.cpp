#include "editor/model/commands/character/definition.h"

#include "editor/model/commands/field_io.h"

CreateCharacter CreateCharacter::read(const UxQuilletEditData& line) {
    CreateCharacter self;
    FieldReader in(line.text);
    in(self.characterId, self.bodyCount, self.hasVoice, self.name, self.familyName, self.givenName,
       self.familyNameReading, self.givenNameReading, self.formOfAddress, self.call);
    return self;
}

DefineCharacter DefineCharacter::read(const UxQuilletEditData& line) {
    DefineCharacter self;
    FieldReader in(line.text);
    in(self.characterId, self.bodyId, self.blockId, self.groupId, self.correction);
    if (line.version() >= 1)
        in(self.focus);
    in(field::rest(self.definition));
    return self;
}
