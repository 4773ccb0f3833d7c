#include "editor/model/commands/media/animation.h"

#include "editor/model/commands/field_io.h"
#include "editor/model/commands/nullable_field.h"

PlayAnimation PlayAnimation::read(const UxQuilletEditData& line) {
    PlayAnimation self;
    self.waits = line.type == CMD_VIEWANIMATION;
    FieldReader in(line.text);
    in(self.objectId, self.byFileName, self.source, self.target, self.opacity, self.fadeInTime, self.area,
       self.transparentColour, self.frameTime);
    if (self.waits)
        in(self.eraseTime);
    if (line.version() >= 1)
        in(self.options);
    if (line.version() >= 2)
        in(field::nullable(self.proxy));
    if (line.version() >= 3)
        in(field::nullable(self.regionFile));
    if (line.version() >= 4)
        in(field::rest(self.links));
    return self;
}

InitAnimation InitAnimation::read(const UxQuilletEditData& line) {
    InitAnimation self;
    FieldReader in(line.text);
    in(self.objectId, self.dltId, self.layer, self.area, self.transparentColour, self.frameTime);
    return self;
}

LeaveAnimation LeaveAnimation::read(const UxQuilletEditData& line) {
    LeaveAnimation self;
    FieldReader in(line.text);
    in(self.objectId, self.fadeTime, self.waits);
    return self;
}
