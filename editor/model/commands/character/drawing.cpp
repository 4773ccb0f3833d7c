#include "editor/model/commands/character/drawing.h"

#include "editor/model/commands/field_io.h"

DrawCharacter DrawCharacter::read(const UxQuilletEditData& line) {
    DrawCharacter self;
    FieldReader in(line.text);
    in(self.objectId, self.characterId, self.body, self.face, self.position, self.point, self.method, self.time);
    return self;
}

ClearCharacter ClearCharacter::read(const UxQuilletEditData& line) {
    ClearCharacter self;
    FieldReader in(line.text);
    in(self.objectId, self.options, self.method, self.time, self.interpolation, self.moveAmount,
       field::starred(self.transitionImage));
    return self;
}
