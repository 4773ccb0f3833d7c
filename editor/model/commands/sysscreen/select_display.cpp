/*
 * Maps the choice display to its line, with one field list for reading and writing.
 */
#include "editor/model/commands/sysscreen/select_display.h"

#include "editor/model/commands/field_io.h"
#include "editor/model/commands/sysscreen/screen_parts.h"

void DefineSelect::fields(auto& io, auto& self, int version) {
    io(self.background, self.position, self.panel);
    // Later versions put fields in the middle, not at the end, so the version decides where area
    // and font are found.
    if (version >= 1)
        io(self.extraPanels);
    io(self.area, self.textStart);
    if (version >= 2)
        io(self.shadowColour, self.shadowWidth, self.shadowHeight);
    io(self.font);
}

DefineSelect DefineSelect::read(const UxQuilletEditData& line) {
    return readFields<DefineSelect>(line.text, line.version());
}

void DefineSelect::write(UxQuilletEditData& line) const {
    DefineSelect written = *this;
    // A shadow without width and height is stored with colour 0. The change is made on a copy, so
    // this object keeps its colour.
    if (!hasShadow())
        written.shadowColour = 0;
    const FCString summary = concatenate("BG：", lastPathPart(background), ", SEL：", lastPathPart(panel), ", FONT：",
                                         font.faceName, ", ", font.size, "pt, 行高 ", font.lineHeight, "pix");
    line.set(kType, -1, writeFields(written, kVersion), summary, 0, kVersion);
}
