/*
 * Reads and writes an evaporation command, whose comma-separated text holds a head and then one
 * semicolon-separated group per item. An item's place in the array is its place in the text, so
 * unused ones still take up a field.
 */
#include "editor/model/commands/effect/evaporation.h"

#include "editor/model/commands/field_io.h"

namespace {

constexpr char kUnused[] = "-1";

}  // namespace

FCString PrepareEvaporation::Item::emptyRow(int row) {
    // Row 3 gives "-1;3".
    return FCString(kUnused).append(";").appendInt(row);
}

PrepareEvaporation::Item PrepareEvaporation::Item::parse(TextView text) {
    return readFields<Item, kSeparator>(text);
}

FCString PrepareEvaporation::Item::text() const {
    return writeFields<kSeparator>(*this);
}

PrepareEvaporation PrepareEvaporation::read(const UxQuilletEditData& line) {
    PrepareEvaporation self;
    FieldReader in(line.text);
    in(self.objectId, self.itemCount, options(self.seedsRandom, self.otherOptions), self.patternFile,
       self.patternCount);
    for (Item& item : self.items) {
        // A line that ends early leaves the remaining items at their defaults, whose id of -1
        // means unused.
        if (!in.atEnd())
            in(field::nested(';', item));
    }
    self.eLine = static_cast<int>(line.flags);
    return self;
}

void PrepareEvaporation::write(UxQuilletEditData& line) const {
    // Starts at 1 because item 0 is written even when unused: with only item 4 used, the count is
    // 2.
    int count = 1;
    for (std::size_t i = 1; i < items.size(); ++i)
        count += items[i].used();
    FieldWriter out;
    out(objectId, count, options(seedsRandom, otherOptions), patternFile, patternCount, field::nested(';', items[0]));
    for (std::size_t i = 1; i < items.size(); ++i) {
        if (items[i].used())
            out(field::nested(';', items[i]));
        else
            out(kUnused);
    }
    // Only the object, the pattern data and the random option appear in the summary.
    FCString summary = FCString("OID：").appendInt(objectId).append(" PTN").appendInt(patternCount).append(" ");
    summary.append(patternFile);
    if (seedsRandom)
        summary.append(" 乱数初期化");
    line.set(kType, -1, out.text(), summary, static_cast<unsigned>(eLine), 0);
}
