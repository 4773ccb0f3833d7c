/*
 * Reads and writes the command that plays a DLT animation on a layer. Layer and animation are also
 * passed to set beside the text, but read takes both from the text alone.
 */
#include "editor/model/commands/layer/dlt_billboard.h"

#include "editor/model/commands/field_io.h"
#include "lib/core/text/fields.h"

EnterMask EnterMask::read(const UxQuilletEditData& line) {
    EnterMask self;
    FieldReader(line.text)(self.layer, self.animation, self.position);
    return self;
}

void EnterMask::write(UxQuilletEditData& line) const {
    const FCString summary = concatenate("LID:", layer, ", 対象:", FCString::format("%04d", animation), ".dlt (",
                                         position.x, ", ", position.y, ")");
    line.set(kType, layer, FieldWriter()(layer, animation, position).text(), summary, static_cast<unsigned>(animation),
             0);
}
