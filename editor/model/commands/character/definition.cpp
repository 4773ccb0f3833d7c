/*
 * Turns the two commands that introduce characters into comma-separated line text and back. A
 * single field list serves both directions for CreateCharacter, so its order is the stored format.
 * DefineCharacter spells the order out twice, in read() and write(), and the two must stay in
 * step.
 */
#include "editor/model/commands/character/definition.h"

#include "editor/model/commands/field_io.h"
#include "lib/core/text/fields.h"

void CreateCharacter::fields(auto& io, auto& self) {
    io(self.characterId, self.bodyCount, self.hasVoice, self.name, self.familyName, self.givenName,
       self.familyNameReading, self.givenNameReading, self.formOfAddress, self.call);
}

CreateCharacter CreateCharacter::read(const UxQuilletEditData& line) {
    return readFields<CreateCharacter>(line.text);
}

void CreateCharacter::write(UxQuilletEditData& line) const {
    line.set(kType, -1, writeFields(*this), concatenate("CID:", characterId, ", body数：", bodyCount, ", ", name), 0,
             0);
}

DefineCharacter DefineCharacter::read(const UxQuilletEditData& line) {
    DefineCharacter self;
    FieldReader in(line.text);
    in(self.characterId, self.bodyId, self.blockId, self.groupId, self.correction);
    // Version 0 lines go straight from the correction to the definition. Reading a focus there
    // would swallow the start of the definition, so the field keeps its "not given" default.
    if (line.version() >= 1)
        in(self.focus);
    // Must stay the last field: it takes the whole remainder, commas included.
    in(field::rest(self.definition));
    return self;
}

void DefineCharacter::write(UxQuilletEditData& line) const {
    FCString summary = concatenate("CID:", characterId, " ", characterName, ", body：", bodyId, ", block:", blockId);
    if (groupId >= 0)
        summary += concatenate(", gourp：", groupId);
    if (hasCorrection())
        summary += concatenate(", 補正：", correction.x, ",", correction.y);
    if (hasFocus())
        summary += concatenate(", 注目：", focus.x, ",", focus.y);
    FieldWriter out;
    out(characterId, bodyId, blockId, groupId, correction, focus, field::rest(definition));
    line.set(kType, -1, out.text(), summary, 0, kVersion);
}
