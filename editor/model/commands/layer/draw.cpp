#include "editor/model/commands/layer/draw.h"

#include "editor/model/commands/field_io.h"

DrawPicture DrawPicture::read(const UxQuilletEditData& line) {
    constexpr int kFirstRegisterTransition = 0x8000;
    constexpr int kRegisterOffset = 0x8010;

    DrawPicture self;
    FieldReader in(line.text);
    in(self.cg, self.transition, self.transitionValue, self.time, self.key, self.destination, self.source,
       self.destinationSize, self.filters, self.cleanUp);
    if (!in.atEnd()) {  // older lines have no variant in front of the clean-up word
        self.variant = static_cast<int>(self.cleanUp);
        in(self.cleanUp);
    }
    self.byRegister = self.transition >= kFirstRegisterTransition;
    if (self.byRegister)
        self.transition -= kRegisterOffset;
    return self;
}

DrawZoom DrawZoom::read(const UxQuilletEditData& line) {
    DrawZoom self;
    FieldReader in(line.text);
    in(self.cg, self.eraseTime, self.eraseArea, self.eraseBlur, self.eraseInterpolation, self.maskLayer,
       self.maskColour, self.showTime, self.firstArea, self.lastArea, self.showBlur, self.showInterpolation);
    if (line.param >= kFullLayout)
        in(self.options, self.eraseSound, self.showSound);
    return self;
}
