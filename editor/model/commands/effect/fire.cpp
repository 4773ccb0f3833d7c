#include "editor/model/commands/effect/fire.h"

#include "editor/model/commands/field_io.h"

void InitFire::Flame::fields(auto& io, auto& self) {
    constexpr unsigned kBlendBits = 0xFF;
    constexpr unsigned kDrawsMask = 0x100;
    io(self.layer, self.area, field::flags(field::bit(kBlendBits, self.blend), field::bit(kDrawsMask, self.drawsMask)),
       self.frameTime, self.seedCount, self.seedWidth, self.seedHeight);
}

InitFire InitFire::read(const UxQuilletEditData& line) {
    InitFire self;
    FieldReader in(line.text);
    in(self.objectId);
    for (Flame& flame : self.flames)
        in(field::optional(flame));
    return self;
}

ExitFire ExitFire::read(const UxQuilletEditData& line) {
    ExitFire self;
    FieldReader in(line.text);
    in(self.objectId, self.fadeTime);
    return self;
}
