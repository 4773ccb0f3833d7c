#include "editor/model/commands/layer/blink.h"

#include "editor/model/commands/field_io.h"

EnterBlink EnterBlink::read(const UxQuilletEditData& line) {
    EnterBlink self;
    FieldReader in(line.text);
    in(self.objectId);
    const int rowCount = line.version() >= 2 ? 4 : 3;
    for (int i = 0; i < rowCount && !in.atEnd(); ++i) {
        Row& row = self.rows[i];
        in(row.layer, row.shownOpacity, row.erasedOpacity, row.showTime, row.eraseTime, row.fadeInTime,
           row.fadeOutTime);
        if (line.version() >= 1)
            in(row.delay);
    }
    return self;
}

LeaveBlink LeaveBlink::read(const UxQuilletEditData& line) {
    LeaveBlink self;
    FieldReader in(line.text);
    if (line.version() >= 1)
        in(self.objectId);
    in(self.destroysLayers);
    return self;
}
