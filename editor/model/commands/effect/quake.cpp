/*
 * Stores a quake as fifteen comma-separated fields, seven numbers followed by eight layers, and
 * read and write must list them in the same order.
 */
#include "editor/model/commands/effect/quake.h"

#include "editor/model/commands/field_io.h"

Quake Quake::read(const UxQuilletEditData& line) {
    Quake self;
    FieldReader(line.text)(self.objectId, self.mode, self.period, self.count, self.amplitudeX, self.amplitudeY,
                           self.acceleration, self.layers);
    return self;
}

void Quake::write(UxQuilletEditData& line) const {
    FieldWriter text;
    text(objectId, mode, period, count, amplitudeX, amplitudeY, acceleration, layers);
    FCString summary =
        concatenate("OID:", objectId, ", TIME:", period, ", (", amplitudeX, ",", amplitudeY, "), LID:[ ");
    // Switched-off layers are left out of the summary, but the text still stores all eight slots.
    for (const int layer : layers)
        if (layer >= kEventScreen)
            summary += concatenate(", ", layer);
    summary += " ]";
    line.set(kType, -1, text.text(), summary, 0, 0);
}
