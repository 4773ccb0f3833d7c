#include "editor/model/commands/sysscreen/help_screen.h"

#include "editor/model/commands/field_io.h"

namespace {

/// An item that is not given keeps its three fields, empty.
template <class Item>
struct OptionalItem {
    Item& item;

    void readFrom(FieldReader& in) const {
        HelpScreen::Item read;
        in(read.file, read.at);
        item.reset();
        if (!read.file.empty())
            item = read;
    }
    void writeTo(FieldWriter& out) const {
        if (item)
            out(item->file, item->at);
        else
            out("", "", "");
    }
};

/// A page sound that is not given is none.
template <class Sound>
struct SoundForm {
    Sound& sound;

    void readFrom(FieldReader& in) const {
        const std::string_view stored = in.next();
        sound = stored.empty() ? HelpScreen::kNoSound : parseInt(stored);
    }
};

// A single page keeps the layout of pages, with their fields empty, from the page menu on.
constexpr char kSinglePageRest[] = ",,,,,0,-1,,,,,,,,,,,,,,,,,,,,,,,,,,,,";

}  // namespace

HelpScreen HelpScreen::read(const UxQuilletEditData& line) {
    HelpScreen screen;
    int hasPages = 0;
    FieldReader in(line.text);
    in(screen.window, screen.windowAt, screen.pageMenu, screen.pageMenuAt, screen.pictureAt, hasPages,
       SoundForm{screen.pageSound}, OptionalItem{screen.closeItem});
    // Without the first page the others are not shown, and not written again; but they stay, as the release copies
    // their files.
    for (auto& page : screen.pages)
        in(OptionalItem{page});
    if (hasPages < 1)
        screen.pictureAt = {};
    return screen;
}

void HelpScreen::write(UxQuilletEditData& line) const {
    FieldWriter out;
    out(window, windowAt);
    if (hasPages()) {
        out(pageMenu, pageMenuAt, pictureAt, 1, pageSound, OptionalItem{closeItem});
        for (const auto& page : pages)
            out(OptionalItem{page});
    } else {
        out.addRest(kSinglePageRest);
    }
    line.set(CMD_DEFHELP, -1, out.text(), concatenate(hasPages() ? "多ページ: " : "単ページ: ", window), 0, 0);
}
