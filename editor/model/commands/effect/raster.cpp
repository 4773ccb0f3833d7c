/*
 * Converts the four raster commands between their records and editor lines. Each write stores the
 * fields in the order its read expects and adds a summary for display, which is not read back. The
 * object ID comes first in every text.
 */
#include "editor/model/commands/effect/raster.h"

#include "editor/model/commands/field_io.h"

InitRaster InitRaster::read(const UxQuilletEditData& line) {
    InitRaster self;
    // This value lives in the line's flags word, not in the text. The default of -1 becomes an
    // all-ones word in write and returns to -1 here.
    self.eLine = static_cast<int>(line.flags);
    FieldReader(line.text)(self.objectId, self.layer, self.speed, self.rasterHeight, self.amplitude, self.wavesMask);
    return self;
}

void InitRaster::write(UxQuilletEditData& line) const {
    FieldWriter text;
    text(objectId, layer, speed, rasterHeight, amplitude, wavesMask);
    line.set(kType, -1, text.text(),
             concatenate("OID：", objectId, ", LID：", layer, ", ラスタ高：", rasterHeight, ", 速度：", speed,
                         ", 揺らぎ：±", amplitude),
             static_cast<unsigned>(eLine), 0);
}

ParamRaster ParamRaster::read(const UxQuilletEditData& line) {
    ParamRaster self;
    FieldReader(line.text)(self.objectId, self.speed, self.amplitude);
    return self;
}

void ParamRaster::write(UxQuilletEditData& line) const {
    line.set(kType, -1, FieldWriter()(objectId, speed, amplitude).text(),
             concatenate("OID：", objectId, ", 速度：", speed, ", 揺らぎ：±", amplitude), 0, 0);
}

ExecRaster ExecRaster::read(const UxQuilletEditData& line) {
    return {Fields(line.text).toInt(0)};
}

void ExecRaster::write(UxQuilletEditData& line) const {
    // The text is the bare object ID, since there is no second field to separate.
    line.set(kType, -1, concatenate(objectId), concatenate("OID：", objectId), 0, 0);
}

ExitRaster ExitRaster::read(const UxQuilletEditData& line) {
    const Fields fields(line.text);
    // Positions count from 0, so they must follow the order in which write lists the fields.
    return {fields.toInt(0), fields.toBool(1)};
}

void ExitRaster::write(UxQuilletEditData& line) const {
    line.set(kType, -1, FieldWriter()(objectId, discardsLayer).text(),
             concatenate("OID：", objectId,
                         discardsLayer ? ", 終了後、使用しているレイヤーを破棄します"
                                       : ", 使用しているレイヤーの処理を行いません"),
             0, 0);
}
