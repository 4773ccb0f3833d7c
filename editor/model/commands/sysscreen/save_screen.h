// CMD_DEFSAVE and CMD_DEFLOAD.
#pragma once

#include "editor/model/commands/font_spec.h"
#include "editor/model/commands/sysscreen/screen_parts.h"
#include "editor/model/scene/edit_data.h"

/// The game's save screen, or its load screen: the two are defined alike.
struct SaveScreen {
    static constexpr int kVersion = 1;

    /// The first of a row of select items, and the step to the next.
    struct Row {
        FCString file;
        StoredPoint first;
        StoredPoint step;

        static void fields(auto& io, auto& self) { io(self.file, self.first, self.step); }
    };

    CommandType type = CMD_DEFSAVE;
    int pages = 9;
    int entriesPerPage = 25;
    PlacedFile background;  ///< on the game's screen; everything below is relative to it unless said otherwise
    PlacedFile pageMenu;
    PlacedFile memoButtonLayer;
    PlacedFile currentMark;  ///< of the first entry
    StoredArea saveDataArea;
    int memoLength = 0;   ///< in full-width characters
    StoredArea memoEdit;  ///< of the first entry, relative to the save-data area
    StoredPoint memoEditStep;
    Row entries;
    Row pageButtons;
    Row memoButtons;         ///< relative to the memo-button layer
    PlacedFile closeButton;  ///< relative to the page menu
    FontSpec font = defaultFont();

    static FontSpec defaultFont();
    static SaveScreen read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
    static void fields(auto& io, auto& self, int version);
};
