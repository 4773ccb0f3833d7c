#include "editor/model/commands/layer/palette.h"

#include "editor/model/commands/field_io.h"

ExecPalette ExecPalette::read(const UxQuilletEditData& line) {
    ExecPalette self;
    FieldReader in(line.text);
    in(self.objectId, field::flags(field::bit(0x1, self.asynchronous)));
    return self;
}
