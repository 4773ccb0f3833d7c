#include "editor/model/commands/layer/billboard.h"

#include "editor/model/commands/field_io.h"

namespace {

/// Each has what the one before it has.
enum BillboardLayout { kBasic, kWithOptions, kWithTextArea, kWithMonotone, kWithSourceArea };

/// Before the version was kept up, only the number of fields told.
BillboardLayout layoutOf(const UxQuilletEditData& line) {
    constexpr int kBasicFields = 19;
    constexpr int kTextAreaFields = 26;

    if (line.version() >= 4)
        return kWithSourceArea;
    if (line.version() == 2)
        return kWithMonotone;
    const int count = Fields(line.text).count();
    return count <= kBasicFields ? kBasic : count < kTextAreaFields ? kWithOptions : kWithTextArea;
}

}  // namespace

Billboard Billboard::read(const UxQuilletEditData& line) {
    constexpr int kFirstDelayedKind = 10;
    const BillboardLayout layout = layoutOf(line);

    Billboard self;
    int kind = 0;
    FieldReader in(line.text);
    in(kind, self.layer, self.cg, self.planeColour, self.area, self.fadeInTime, self.method, self.opacity,
       field::fixed("0"), self.transparentColour, self.planeIndex, self.showTime, self.fadeOutTime, self.objectId,
       self.baseLayer);
    self.source = static_cast<Source>(kind % kFirstDelayedKind);
    self.delayed = kind >= kFirstDelayedKind;
    if (layout >= kWithOptions)
        in(self.options);
    if (layout >= kWithMonotone)
        in(self.monotoneColour);
    in(field::starred(self.file));
    if (layout >= kWithSourceArea)
        in(self.sourceArea);
    if (layout >= kWithTextArea)
        in(self.textAreaName, self.textArea, field::rest(self.font));
    return self;
}

RemoveBillboard RemoveBillboard::read(const UxQuilletEditData& line) {
    RemoveBillboard self;
    FieldReader in(line.text);
    in(self.layer, self.time);
    if (line.version() >= 2)
        in(self.options, field::starred(self.transitionImage));
    if (line.version() == 0) {
        self.time = static_cast<int>(line.flags);
        if (line.param >= 0)
            self.layer.createInt(line.param);
    }
    return self;
}

Still Still::read(const UxQuilletEditData& line) {
    Still self;
    FieldReader in(line.text);
    in(self.layers);
    return self;
}

ZoomSnapshot ZoomSnapshot::read(const UxQuilletEditData& line) {
    ZoomSnapshot self;
    FieldReader in(line.text);
    in(self.layer, self.centre, self.longestBlur, self.shortestBlur, self.interpolation, self.boundaryLayer, self.range,
       self.frameCount, self.density, self.fadeTime);
    return self;
}
