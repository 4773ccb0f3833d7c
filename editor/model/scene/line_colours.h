// The colours of a line in each column of the line list.
#pragma once

#include <array>

#include "editor/model/scene/edit_data.h"

/// Columns 1 to 16 are the state columns.
enum LineColumn { kRowNumberColumn = 0, kTypeColumn = 17, kSummaryColumn = 18, kDisplayColumn = 19, kLineColumnCount };

/// The colours that the editor's configuration can replace.
struct LinePalette {
    ListColour messageText = 0x909090;
    std::array<ListColour, UxQuilletEditData::kMaxDepth + 1> depthShades = {
        0xFFF0E8, 0xFFE8D8, 0xF0E0C8, 0xE0F0D0, 0xD0DFD0, 0xC0CFC0, 0xCFC0B8, 0xC0C0B0,
        0xC0C0B0, 0xC0B8B0, 0xB8B0B0, 0xB8A8B0, 0xB0A0B0, 0xB098B0, 0xA890B0, 0xA888B0};

    /// A depth that does not exist has the shade of depth 0.
    ListColour depthColour(int depth) const;
    /// The first depth of this shade, or -1.
    int findDepthColour(ListColour colour) const;
};

constexpr ListColour kSuppressedBackground = 0xD0D0D0;

/// All three give kNoListColour where the list's default applies.
ListColour textColour(const UxQuilletEditData& line, int column, const LinePalette& palette);
ListColour backgroundColour(const UxQuilletEditData& line, int column, const LinePalette& palette);
ListColour markColour(const UxQuilletEditData& line);
