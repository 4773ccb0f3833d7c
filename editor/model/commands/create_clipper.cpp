/*
 * Maps a clipper command to and from line text through one shared field list, which keeps reading
 * and writing in the same order.
 */
#include "editor/model/commands/create_clipper.h"

#include <algorithm>

#include "editor/model/commands/field_io.h"
#include "lib/core/text/shift_jis.h"

void CreateClipper::fields(auto& io, auto& self) {
    // Apply fills the two low bits: ToClipped with redraws packs as 0x2 | 0x80 = 0x82.
    io(self.id,
       field::flags(field::bit(0x3, self.apply), field::bit(0x40, self.forEvent), field::bit(0x80, self.redraws)),
       self.firstLayer, self.lastLayer, field::rest(self.file));
}

CreateClipper CreateClipper::read(const UxQuilletEditData& line) {
    return readFields<CreateClipper>(line.text);
}

// The comma check comes before line.set, so a refused file name leaves the line as it was.
void CreateClipper::write(UxQuilletEditData& line) const {
    // The file is the last field, but the game splits the whole text at its commas.
    if (sjis::containsChar(file, ','))
        throw FieldSeparatorException(file, ',');
    const FCString summary = concatenate("ID:", id, forEvent ? " (Event)" : " (View)", " range:", firstLayer, "～",
                                         lastLayer, apply != Apply::None ? "/適用有" : "", redraws ? "/更新有" : "");
    line.set(kType, -1, writeFields(*this), summary, 0, 0);
}

bool CreateClipper::isPlainName() const {
    return std::ranges::any_of(kPlainNames, [this](const char* name) { return file == name; });
}
