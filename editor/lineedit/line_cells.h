// What each cell of the line list shows, and in which colours.
#pragma once

#include "editor/model/project/editor_configuration.h"
#include "editor/model/scene/line_colours.h"

struct CellColours {
    COLORREF back;
    COLORREF text;

    bool operator==(const CellColours&) const = default;
};

enum class RowSelection { None, Selected, Cursor };

class LineCells {
public:
    static constexpr COLORREF kUsualBack = 0xFFF0E8;
    static constexpr COLORREF kUsualText = 0x101010;

    explicit LineCells(const LineListColours& colours);

    FCString text(const UxQuilletEditData& line, int row, int column) const;
    CellColours colours(const UxQuilletEditData& line, int column, RowSelection selection) const;

    /// Only the outline of the scene and highlighted lines show their parameters.
    bool hidesParameters = false;
    bool showRawText = false;

private:
    LineListColours configured_;
    LinePalette palette_;
};
