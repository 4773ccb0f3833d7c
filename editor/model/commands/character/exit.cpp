#include "editor/model/commands/character/exit.h"

#include "editor/model/commands/field_io.h"

void LeaveCharacter::fields(auto& io, auto& self, int version) {
    io(self.characterId, self.method);
    if (version >= 1)
        io(self.options, self.moveTime, self.fadeTime, self.interpolation);
    if (version >= 2)
        io(field::starred(self.transitionImage));
}

LeaveCharacter LeaveCharacter::read(const UxQuilletEditData& line) {
    return readFields<LeaveCharacter>(line.text, line.version());
}

void LeaveCharacter::write(UxQuilletEditData& line) const {
    line.set(kType, characterId, writeFields(*this, kVersion), characterName, 0, kVersion);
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
