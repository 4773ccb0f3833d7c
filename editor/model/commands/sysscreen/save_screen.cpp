/*
 * Stores save and load screens through one field list; the command type of the line tells them
 * apart, so read takes it from there and write puts it back.
 */
#include "editor/model/commands/sysscreen/save_screen.h"

#include "editor/model/commands/sysscreen/screen_parts.h"

FontSpec SaveScreen::defaultFont() {
    return {"ＭＳ ゴシック", FontSpec::NoLineBreaks, 400, 20, 16, 128, 1, 0xFFFFFF, 0};
}

void SaveScreen::fields(auto& io, auto& self, int version) {
    // The five layers of the screen are fixed.
    io(self.pages, self.entriesPerPage, field::fixed("72"), field::fixed("73"), field::fixed("74"), field::fixed("75"),
       field::fixed("76"));
    io(self.background, self.pageMenu, self.memoButtonLayer, self.currentMark, self.saveDataArea, self.memoLength,
       self.memoEdit, self.memoEditStep, self.entries, self.pageButtons, self.memoButtons, self.closeButton);
    // A line of version 0 ends before the font, which then stays at defaultFont(). Writing uses
    // kVersion, so the font is stored from then on.
    if (version >= 1)
        io(self.font);
}

SaveScreen SaveScreen::read(const UxQuilletEditData& line) {
    SaveScreen screen = readFields<SaveScreen>(line.text, line.version());
    screen.type = line.type;
    return screen;
}

void SaveScreen::write(UxQuilletEditData& line) const {
    line.set(type, -1, writeFields(*this, kVersion), concatenate("背景：", lastPathPart(background.file)), 0, kVersion);
}
