/*
 * Converts a fireworks command and the texts nested in it. Three separators keep the levels apart:
 * commas between the command's fields, ';' inside a shell definition and '#' inside a chip row, so
 * an inner text fits in an outer field unescaped. The command and the definition hold their inner
 * texts as strings, which have to be parsed by the type one level down. Empty strings stand for
 * undefined entries in memory, and "-1" in the stored text.
 */
#include "editor/model/commands/effect/fireworks.h"

#include "editor/model/commands/field_io.h"

namespace {

constexpr char kUndefined[] = "-1";

/// A text that is stored as "-1" when empty, and read back empty from any text that starts with a negative number.
template <class Text>
struct Defined {
    Text& text;

    void readFrom(FieldReader& in) const {
        const std::string_view stored = in.next();
        // The sequence "3.4" begins with 3 and is kept, while "-1" becomes empty.
        text = InitFireworks::readsUndefined(stored) ? std::string_view() : stored;
    }
    void writeTo(FieldWriter& out) const { out.add(text.empty() ? TextView(kUndefined) : TextView(text)); }
};
// Deduces a const Text from write's arrays and a mutable one from read's, so one wrapper serves
// both directions.
template <class Text>
Defined(Text&) -> Defined<Text>;

template <class Texts>
struct AllDefined {
    Texts& texts;

    // Reads as many entries as the array has, and the reader's separator decides how they are
    // split.
    void readFrom(FieldReader& in) const {
        for (auto& each : texts)
            in(Defined{each});
    }
    void writeTo(FieldWriter& out) const {
        for (const auto& each : texts)
            out(Defined{each});
    }
};
template <class Texts>
AllDefined(Texts&) -> AllDefined<Texts>;

}  // namespace

FireChip FireChip::parse(TextView text) {
    FireChip self;
    unsigned options = 0;
    FieldReader(text, kSeparator)(self.firstChip, self.chipCount, self.paletteLine, self.lifeTime, self.lifeTimeJitter,
                                  self.blur, self.emission, self.speed, self.speedJitter, self.angle, self.angleJitter,
                                  options, self.sequenceId);
    // The options can be unpacked only after the reader has filled them. 0x2010500 gives pattern
    // 5, palette change 1 and gravity 2.
    field::flags(field::bit(kPatternBits, self.pattern), field::bit(kPaletteBits, self.paletteChange),
                 field::bit(kGravityBits, self.gravity))
        .unpack(options);
    return self;
}

FCString FireChip::text() const {
    const unsigned options = field::flags(field::bit(kPatternBits, pattern), field::bit(kPaletteBits, paletteChange),
                                          field::bit(kGravityBits, gravity))
                                 .packed();
    FieldWriter out(kSeparator);
    // The sequence id is stored only for the pattern that plays it; with another pattern it reads
    // back as -1.
    out(firstChip, chipCount, paletteLine, lifeTime, lifeTimeJitter, blur, emission, speed, speedJitter, angle,
        angleJitter, options, pattern == kUserSequence ? sequenceId : -1);
    return out.text();
}

bool FireworksDefinition::isDefined(TextView text) {
    // A whole definition counts as undefined too when its index, the leading number, is -1.
    return !text.empty() && parseInt(text) != -1;
}

FireworksDefinition FireworksDefinition::parse(TextView text) {
    FireworksDefinition self;
    FieldReader in(text, kSeparator);
    in(self.index, field::fixed{"0"});
    in(self.paletteFile);
    // The palette must equal "-1" in full, whereas the chip rows below are judged by their leading
    // number.
    if (self.paletteFile == kUndefined)
        self.paletteFile.clear();
    in(self.chipCount, self.start, self.downDirection, self.sound);
    for (FCString& chip : self.chips) {
        in(chip);
        // A chip row starts with its firstChip, so -1 there marks the row as unused.
        if (parseInt(chip) == -1)
            chip.clear();
    }
    return self;
}

FCString FireworksDefinition::text() const {
    FieldWriter out(kSeparator);
    out(index, field::fixed{"0"}, paletteFile.empty() ? FCString(kUndefined) : paletteFile, chipCount, start,
        downDirection, sound);
    for (const FCString& chip : chips)
        out(chip.empty() ? FCString(kUndefined) : chip);
    return out.text();
}

bool InitFireworks::readsUndefined(TextView text) {
    return parseInt(text) < 0;
}

InitFireworks InitFireworks::read(const UxQuilletEditData& line) {
    InitFireworks self;
    FieldReader in(line.text);
    // Sequences share one comma field, split at ';'. Definitions contain ';' themselves, so each
    // takes a comma field of its own.
    in(self.objectId, self.firstLayer, self.count, field::fixed{"1"}, self.opacity, self.display, self.birth,
       field::nested(';', AllDefined{self.sequences}), field::nested(';', self.firstChannel, self.sounds),
       AllDefined{self.definitions});
    self.eLine = static_cast<int>(line.flags);
    return self;
}

void InitFireworks::write(UxQuilletEditData& line) const {
    FieldWriter out;
    // The order and nesting must mirror read, including the constant "1" that holds the fourth
    // place.
    out(objectId, firstLayer, count, field::fixed{"1"}, opacity, display, birth,
        field::nested(';', AllDefined{sequences}), field::nested(';', firstChannel, sounds), AllDefined{definitions});
    const FCString summary = FCString("OID:").appendInt(objectId).append(", 花火数:").appendInt(count);
    line.set(kType, -1, out.text(), summary, static_cast<unsigned>(eLine), 0);
}
