#include "editor/model/commands/character/exit.h"

#include "editor/model/commands/field_io.h"

LeaveCharacter LeaveCharacter::read(const UxQuilletEditData& line) {
    LeaveCharacter self;
    FieldReader in(line.text);
    in(self.characterId, self.method);
    if (line.version() >= 1)
        in(self.options, self.moveTime, self.fadeTime, self.interpolation);
    if (line.version() >= 2)
        in(field::starred(self.transitionImage));
    return self;
}

LeaveCharacters LeaveCharacters::read(const UxQuilletEditData& line) {
    LeaveCharacters self;
    FieldReader in(line.text);
    if (line.version() >= 1)
        in(self.options, self.characterIds);
    else
        in(std::span(self.characterIds).first<4>(), self.options);
    return self;
}
