// CMD_DEFCONFIG.
#pragma once

#include <array>

#include "editor/model/commands/sysscreen/screen_parts.h"
#include "editor/model/scene/edit_data.h"

/// The game's configuration screen: a menu with one item for each of its pages, and the pages' texts.
struct ConfigScreen {
    static constexpr int kVersion = 2;
    enum Page { Effects, Messages, Sounds, Video, PageCount };

    int menuBackgroundLayer = 72;
    int menuForegroundLayer = 73;
    int pageBackgroundLayer = 74;
    int pageForegroundLayer = 75;
    bool hasVideoPage = true;
    PlacedFile menuBackground;  ///< on the game's screen
    PlacedFile menuForeground;  ///< this and the rest of the menu relative to its background
    FCString itemFile;          ///< a toggle panel for each page
    FCString itemFileAgain;     ///< what a line holds where it repeats `itemFile`; written as `itemFile`
    StoredPoint firstItem;
    StoredPoint itemStep;
    StoredPoint exitButton;
    PlacedFile pageBackground;  ///< the same for every page, on the game's screen
    /// As `EffectsPage` and its siblings write them. Without the video page its text is "-1", or as a line holds it.
    std::array<FCString, PageCount> pages;

    bool storesVideoPage() const;

    static ConfigScreen read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
    static void fields(auto& io, auto& self);
};
