// The list of a line editor: a virtual list that holds nothing but the number of the document's lines.
#pragma once

#include <array>

#include "editor/lineedit/line_cells.h"
#include "editor/model/scene/scene_document.h"
#include "lib/core/ui/list_view.h"

/// Rows are -1 where there is none; points and rectangles are in screen coordinates.
class LineListControl : public UxListViewControl {
public:
    static constexpr int kId = 1500;

    LineListControl(const SceneDocument& document, const LineListColours& colours)
        : cells(colours), document_(document) {}

    void create(HWND view);
    /// Takes a rectangle of the view's client area.
    void place(const FCRect& area);
    /// When rows have come or gone, only the first selected row stays selected.
    void refreshRows();

    int selectedRow() const { return nextSelected(); }
    /// Makes this the only selected row, without scrolling.
    void selectLine(int row);
    /// Selects the row, and scrolls to it if it is hidden.
    void selectRow(int row);
    void selectRow(int row, int rowsAbove);
    /// Selects the row; one that was hidden gets some of its neighbours into view with it.
    void goToRow(int row);
    bool isRowVisible(int row) const;

    FCRect rowRect(int row, int column) const;
    int rowAtPoint(FCPoint point) const { return hitTest(point).iItem; }
    int columnAtPoint(FCPoint point) const { return hitTest(point).iSubItem; }
    FCImageList dragImage(int row) const;

    LRESULT windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;
    std::optional<LRESULT> onNotify(NMHDR& notification) override;

    LineCells cells;

private:
    void setupColumns();
    int topRow() const { return static_cast<int>(send(LVM_GETTOPINDEX)); }
    int rowsPerPage() const { return static_cast<int>(send(LVM_GETCOUNTPERPAGE)); }
    int clampRow(int row) const;
    LVHITTESTINFO hitTest(FCPoint point) const;
    RowSelection selectionOf(int row) const;
    void paintRow(HDC dc, RECT bounds, int row) const;

    const SceneDocument& document_;
    std::array<int, kLineColumnCount> widths_{};
};
