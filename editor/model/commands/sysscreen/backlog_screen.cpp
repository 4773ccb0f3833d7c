/*
 * Supplies the backlog screen's default fonts and converts its settings to and from an edit-data
 * line through one field list.
 */
#include "editor/model/commands/sysscreen/backlog_screen.h"

#include "editor/model/commands/sysscreen/screen_parts.h"

FontSpec BacklogScreen::defaultNameFont() {
    return {"ＭＳ ゴシック", FontSpec::NoLineBreaks, 400, 20, 16, 128, 1, 0xF0F0F0, 0};
}

FontSpec BacklogScreen::defaultBodyFont() {
    return {"ＭＳ Ｐゴシック", 0, 400, 20, 16, 128, 2, 0xF0F0F0, 0};
}

void BacklogScreen::fields(auto& io, auto& self, int version) {
    io(self.window, self.windowAt, self.windowLayer, self.textLayer, self.textArea, self.selectItem,
       self.selectItemStep);
    // Version 0 lines end before the colours and fonts. Fields added later belong behind a higher
    // version test, at the end; one inserted earlier would shift the fields of existing lines.
    if (version >= 1)
        io(self.simpleLogColour, self.buttonColour, self.narrationColour, self.heroColour, self.nameFont,
           self.bodyFont);
}

BacklogScreen BacklogScreen::read(const UxQuilletEditData& line) {
    return readFields<BacklogScreen>(line.text, line.version());
}

void BacklogScreen::write(UxQuilletEditData& line) const {
    line.set(CMD_DEFLOG, -1, writeFields(*this, kVersion), concatenate("背景：", lastPathPart(window)), 0, kVersion);
}
