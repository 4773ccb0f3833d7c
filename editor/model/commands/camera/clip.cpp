#include "editor/model/commands/camera/clip.h"

#include "editor/model/commands/field_io.h"

Clip Clip::read(const UxQuilletEditData& line) {
    Clip self;
    FieldReader in(line.text);
    in(self.area, self.time, self.blur, self.interpolation, self.options);
    return self;
}

LeaveClip LeaveClip::read(const UxQuilletEditData& line) {
    constexpr int kFieldCount = 10;

    LeaveClip self;
    FieldReader in(line.text);
    in(self.forced, self.movesToEnd, self.area);
    if (Fields(line.text).count() >= kFieldCount)
        in(self.time, self.blur, self.interpolation, self.highQualityEnd);
    return self;
}
