/*
 * Stores the four colour filter commands as line text, linked by the object id that stands first
 * in each. Only the initialisation carries colour, opacity and fade time, and its e-line travels
 * in the line's flags, not in the text. The other three write 0 as flags.
 */
#include "editor/model/commands/effect/colour_filter.h"

#include "editor/model/commands/field_io.h"

InitColorFilter InitColorFilter::read(const UxQuilletEditData& line) {
    InitColorFilter self;
    self.eLine = static_cast<int>(line.flags);
    FieldReader(line.text)(self.objectId, self.fadeTime, self.layer, self.colour, self.opacity);
    return self;
}

void InitColorFilter::write(UxQuilletEditData& line) const {
    FieldWriter text;
    text(objectId, fadeTime, layer, colour, opacity);
    // The colour is padded to six hexadecimal digits, so 0x12 shows as 000012.
    const FCString summary = concatenate("OID:", objectId, " lid:", layer, " col:0x",
                                         FCString().appendUInt(static_cast<unsigned>(colour), 16, 6, '0'), " (",
                                         opacity, "/256) ", fadeTime, "ms");
    line.set(kType, -1, text.text(), summary, static_cast<unsigned>(eLine), 0);
}

PrepareColorFilter PrepareColorFilter::read(const UxQuilletEditData& line) {
    const Fields fields(line.text);
    // Field 1 is a filler, so the layer is taken from field 2.
    return {fields.toInt(0), fields.toInt(2)};
}

void PrepareColorFilter::write(UxQuilletEditData& line) const {
    // The colour and opacity are those of the initialisation; the engine is given these fillers.
    FieldWriter text;
    // The filler after the object id keeps the layer at index 2, where read looks for it.
    text(objectId, field::fixed("0"), layer, field::fixed("0xFFFFFFFF"), field::fixed("0"));
    line.set(kType, -1, text.text(), concatenate("OID:", objectId, " lid:", layer), 0, 0);
}

ExecColorFilter ExecColorFilter::read(const UxQuilletEditData& line) {
    const Fields fields(line.text);
    // Bit 0 alone decides: 3 reads as true, 2 as false.
    return {fields.toInt(0), (fields.toUInt(1) & 1) != 0};
}

void ExecColorFilter::write(UxQuilletEditData& line) const {
    // The choice goes into the line's own value as well as the text, but read consults the text
    // alone.
    line.set(kType, returnsAtOnce ? 1 : 0, FieldWriter()(objectId, returnsAtOnce).text(),
             concatenate("OID:", objectId, returnsAtOnce ? " 非同期実行" : " 同期実行"), 0, 0);
}

ExitColorFilter ExitColorFilter::read(const UxQuilletEditData& line) {
    const Fields fields(line.text);
    const unsigned mode = fields.toUInt(1);
    // Waiting takes precedence: mode 3 gives waits without appliesFinal, and mode 2 gives
    // appliesFinal alone.
    return {fields.toInt(0), (mode & 0x1) != 0, !(mode & 0x1) && (mode & 0x2)};
}

void ExitColorFilter::write(UxQuilletEditData& line) const {
    const unsigned mode = waits ? 0x1 : appliesFinal ? 0x2 : 0;
    FCString summary = concatenate("OID:", objectId, waits ? " 終了を待つ" : " 強制終了");
    if (mode & 0x2)
        summary += " 最終補正";
    line.set(kType, -1, FieldWriter()(objectId, mode).text(), summary, 0, 0);
}
