/*
 * Sets up a report list and fits its columns to their text. `setUp` has to come first, since it
 * stores the column definitions that the fitting reads; `showRows` then sets the row count before
 * measuring, as `neededWidth` asks for the cells of the new rows.
 */
#include "editor/widgets/report_list.h"

#include <algorithm>

namespace {

// Bounds the cells measured per column, so a long list is not asked for all its text.
constexpr int kMeasuredRows = 100;
constexpr int kCellMargins = 20;

}  // namespace

void ReportList::setUp(HWND dialog, int id, std::vector<UxLVColumnDef> columns, CellSource source) {
    columns_ = std::move(columns);
    attach(dialog, id);
    enableGridLines();
    insertColumns(columns_);
    setSource(std::move(source));
}

void ReportList::showRows(std::size_t count) {
    clearSelection();
    setItemCount(static_cast<int>(count));
    for (int column = 0; column + 1 < std::ssize(columns_); ++column) {
        if (columns_[column].width > 0)
            setColumnWidth(column, neededWidth(column));
    }
    fitLastColumn();
}

void ReportList::fitLastColumn() {
    const int last = std::ssize(columns_) - 1;
    RECT client{};
    if (last < 0 || !GetClientRect(control, &client))
        return;
    int room = client.right;
    for (int column = 0; column < last; ++column)
        room -= static_cast<int>(send(LVM_GETCOLUMNWIDTH, column));
    // With 400 pixels of client width and other columns of 120 and 80, the room is 200; a last
    // column that needs 260 still gets 260.
    setColumnWidth(last, std::max(room, neededWidth(last)));
}

int ReportList::neededWidth(int column) const {
    const auto widthOf = [this](const FCString& text) {
        return static_cast<int>(send(LVM_GETSTRINGWIDTHA, 0, reinterpret_cast<LPARAM>(text.c_str()))) + kCellMargins;
    };
    int width = itemCount() > 0 ? widthOf(columns_[column].caption) : columns_[column].width;
    for (int row = 0; row < std::min(itemCount(), kMeasuredRows); ++row)
        width = std::max(width, widthOf(itemText(row, column)));
    return width;
}
