/*
 * Reads and writes the still commands. One Still serves two command types, so it takes its type
 * from the line and hands it back on writing, while LeaveStill has a fixed one.
 */
#include "editor/model/commands/layer/composition.h"

#include "editor/model/commands/field_io.h"

Still Still::read(const UxQuilletEditData& line) {
    Still self;
    // A line of any other type is taken as CMD_STILL, the kind that destroys its layers.
    self.type = line.type == CMD_ENTERSTILL ? CMD_ENTERSTILL : CMD_STILL;
    FieldReader in(line.text);
    for (FCString& layer : self.layers)
        in(field::optional(layer));
    return self;
}

void Still::write(UxQuilletEditData& line) const {
    FCString summary = concatenate("対象Layer：", layers[0]);
    // Leaves unused rows out of the summary only; the text stores all six.
    for (const FCString& layer : std::span(layers).subspan(1)) {
        if (inUse(layer))
            summary += concatenate(",", layer);
    }
    line.set(type, -1, FieldWriter()(layers).text(), summary, 0, 0);
}

LeaveStill LeaveStill::read(const UxQuilletEditData& line) {
    LeaveStill self;
    FieldReader(line.text)(self.restores, self.time, self.cgId);
    return self;
}

void LeaveStill::write(UxQuilletEditData& line) const {
    FCString summary = restores ? "復帰させる" : "復帰させない";
    if (time > 0)
        summary += concatenate(", Fade時間(ms)：", time);
    if (cgId != kNoCg)
        summary += FCString::format(", 表示ＣＧ：%04d.zup", cgId);
    line.set(kType, -1, FieldWriter()(restores, time, cgId).text(), summary, 0, 0);
}
