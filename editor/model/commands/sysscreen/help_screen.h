// CMD_DEFHELP.
#pragma once

#include <array>
#include <optional>

#include "editor/model/commands/sysscreen/screen_parts.h"
#include "editor/model/scene/edit_data.h"

/// The game's help screen: one picture, or a window with up to eight pages, each chosen by a select item and showing
/// the fixed picture of its page.
struct HelpScreen {
    static constexpr int kPageCount = 8;
    static constexpr int kNoSound = -1;

    /// A select-item file and its place on the window.
    using Item = PlacedFile;

    FCString window;  ///< the help picture itself on a single page
    StoredPoint windowAt;
    /// Only with pages; a screen without them may have them stored.
    FCString pageMenu;
    StoredPoint pageMenuAt;
    StoredPoint pictureAt;
    int pageSound = kNoSound;
    std::optional<Item> closeItem;
    /// A screen has pages when the first is given.
    std::array<std::optional<Item>, kPageCount> pages;

    bool hasPages() const { return pages[0].has_value(); }

    static HelpScreen read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};
