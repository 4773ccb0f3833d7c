#include "editor/model/commands/sysscreen/config_screen.h"

#include "editor/model/commands/field_io.h"

namespace {

constexpr char kNoVideoPage[] = "-1";

/// The number of pages: the video page is the fourth.
template <class Flag>
struct PageCountForm {
    Flag& hasVideoPage;

    void readFrom(FieldReader& in) const { hasVideoPage = parseInt(in.next()) > ConfigScreen::Video; }
    void writeTo(FieldWriter& out) const { out(hasVideoPage ? ConfigScreen::PageCount : ConfigScreen::Video); }
};

/// The item's file is stored twice; the second is written as the first.
template <class Text>
struct Repeated {
    Text& text;
    Text& again;

    void readFrom(FieldReader& in) const { again = in.next(); }
    void writeTo(FieldWriter& out) const { out(text); }
};

}  // namespace

void ConfigScreen::fields(auto& io, auto& self) {
    io(field::nested(',', self.menuBackgroundLayer, self.menuForegroundLayer, self.pageBackgroundLayer,
                     self.pageForegroundLayer, PageCountForm{self.hasVideoPage}, self.menuBackground,
                     self.menuForeground, self.itemFile, self.firstItem, self.itemStep,
                     Repeated{self.itemFile, self.itemFileAgain}, self.exitButton, self.pageBackground),
       self.pages);
}

ConfigScreen ConfigScreen::read(const UxQuilletEditData& line) {
    ConfigScreen screen = readFields<ConfigScreen, ';'>(line.text);
    // Older lines lack the fullscreen item of the first page, and the extension of the second.
    if (line.version() < 1)
        screen.pages[Effects] += ",-1,0,0";
    if (line.version() < 2)
        screen.pages[Messages] += ",0,0";
    return screen;
}

bool ConfigScreen::storesVideoPage() const {
    return parseInt(pages[Video]) != parseInt(kNoVideoPage);
}

void ConfigScreen::write(UxQuilletEditData& line) const {
    ConfigScreen stored = *this;
    if (!hasVideoPage)
        stored.pages[Video] = kNoVideoPage;
    const FCString summary =
        concatenate("背景：", lastPathPart(menuBackground.file), " / ", lastPathPart(pageBackground.file));
    line.set(CMD_DEFCONFIG, -1, writeFields<';'>(stored), summary, 0, kVersion);
}
