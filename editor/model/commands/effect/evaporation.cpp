#include "editor/model/commands/effect/evaporation.h"

#include "editor/model/commands/field_io.h"

PrepareEvaporation PrepareEvaporation::read(const UxQuilletEditData& line) {
    PrepareEvaporation self;
    FieldReader in(line.text);
    in(self.objectId, self.itemCount, self.seedsRandom, self.patternFile, self.patternCount);
    for (Item& item : self.items) {
        if (!in.atEnd())
            in(field::nested(';', item));
    }
    return self;
}

ExitEvaporation ExitEvaporation::read(const UxQuilletEditData& line) {
    ExitEvaporation self;
    FieldReader in(line.text);
    in(self.objectId, field::flags(field::bit(0x1, self.waits), field::bit(0x2, self.destroysLayers)), self.fadeTime);
    return self;
}
