#include "editor/model/commands/create_clipper.h"

#include "editor/model/commands/field_io.h"

void CreateClipper::fields(auto& io, auto& self) {
    io(self.id,
       field::flags(field::bit(0x3, self.apply), field::bit(0x40, self.forEvent), field::bit(0x80, self.redraws)),
       self.firstLayer, self.lastLayer, field::rest(self.file));
}

CreateClipper CreateClipper::read(const UxQuilletEditData& line) {
    return readFields<CreateClipper>(line.text);
}

void CreateClipper::write(UxQuilletEditData& line) const {
    const FCString summary = concatenate("ID:", id, forEvent ? " (Event)" : " (View)", " range:", firstLayer, "～",
                                         lastLayer, apply != Apply::None ? "/適用有" : "", redraws ? "/更新有" : "");
    line.set(kType, -1, writeFields(*this), summary, 0, 0);
}
