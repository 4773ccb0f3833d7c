/*
 * Converts the weather commands between their records and editor lines: setup, preparation, the
 * two fades and speed control. Most values travel in the comma-separated text, but the line's own
 * flags, param and type carry some of them. The summaries are for display and are not read back.
 */
#include "editor/model/commands/effect/weather.h"

#include "editor/model/commands/field_io.h"

InitWeather InitWeather::read(const UxQuilletEditData& line) {
    return {static_cast<int>(line.flags), parseInt(line.text)};
}

void InitWeather::write(UxQuilletEditData& line) const {
    line.set(kType, -1, concatenate(objectId), concatenate("OID：", objectId), static_cast<unsigned>(eLine), 0);
}

PrepareWeather PrepareWeather::read(const UxQuilletEditData& line) {
    PrepareWeather self;
    FieldReader in(line.text);
    in(self.objectId, self.layer, self.source, self.moveX, self.moveY, self.unitTime, self.opacity, self.creation,
       self.area);
    self.transparentColour = 0;
    // The line's param tells the layouts apart. Only 13 promises the last field, the transparent
    // colour; lines with another param get 0.
    if (line.param == kFieldCount)
        in(self.transparentColour);
    return self;
}

bool PrepareWeather::namesPicture(TextView creation) {
    // An empty text parses as 0 and differs from "NULL", so it counts as a picture.
    return parseInt(creation) != parseInt(kAreaWithMask) && creation != kAreaWithoutMask;
}

void PrepareWeather::write(UxQuilletEditData& line) const {
    FieldWriter text;
    text(objectId);
    // Any negative layer is stored as the event screen, with the default opacity, no mask and an
    // empty area in place of the record's own values. A layer of -3 is thus written as -1 with
    // opacity 6.
    if (layer < 0)
        text(kEventScreen, source, moveX, moveY, unitTime, PrepareWeather().opacity, kAreaWithoutMask, StoredArea(), 0);
    else
        text(layer, source, moveX, moveY, unitTime, opacity, creation, area, transparentColour);
    line.set(kType, kFieldCount, text.text(),
             concatenate("OID：", objectId, ", LID：", layer < 0 ? kEventScreen : layer, ", 移動量：(", moveX, ",",
                         moveY, ")/", unitTime, "ms, SRC:", source),
             0, 0);
}

WeatherFade WeatherFade::read(const UxQuilletEditData& line) {
    const Fields fields(line.text);
    return {line.type, fields.toInt(0), fields.toInt(1)};
}

void WeatherFade::write(UxQuilletEditData& line) const {
    const char* name = type == CMD_EXITWEATHER ? ", F/O時間(ms)：" : ", F/I時間(ms)：";
    line.set(type, -1, FieldWriter()(objectId, time).text(), concatenate("OID：", objectId, name, time), 0, 0);
}

// The mode is not stored but derived from the numbers. With a time of 0, a ratio of 0 pauses and
// 100 restarts; a ratio of 50, or a ratio of 0 over 500 ms, changes the speed.
ControlWeather::Mode ControlWeather::mode() const {
    if (reserved != 0)
        return Mode::Unknown;
    if (time == 0 && ratio == 0)
        return Mode::Pause;
    if (time == 0 && ratio == kRestartRatio)
        return Mode::Restart;
    return Mode::ChangeSpeed;
}

ControlWeather ControlWeather::read(const UxQuilletEditData& line) {
    ControlWeather self;
    FieldReader(line.text)(self.objectId, self.reserved, self.ratio, self.time);
    return self;
}

void ControlWeather::write(UxQuilletEditData& line) const {
    // Clearing the reserved field in a copy keeps mode() from returning Unknown, so the default
    // branch below handles speed changes alone.
    ControlWeather kept = *this;
    kept.reserved = 0;
    FCString summary = concatenate("OID：", objectId);
    switch (kept.mode()) {
        case Mode::Pause: summary += " pause"; break;
        case Mode::Restart: summary += " restart"; break;
        default: summary += concatenate(" 速度変更", ratio, "% F/I:", time, "ms"); break;
    }
    line.set(kType, -1, FieldWriter()(objectId, kept.reserved, ratio, time).text(), summary, 0, 0);
}
