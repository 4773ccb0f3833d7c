// The list in which the editor reports. Its cells are asked for as they are drawn, so its length costs nothing.
#pragma once

#include "lib/core/ui/layout.h"
#include "lib/core/ui/list_view.h"

/// The control for a `ReportList`.
inline Layout reportList(int id) {
    return listView(id).style(LVS_OWNERDATA | LVS_SINGLESEL);
}

class ReportList : public UxListViewControl {
public:
    /// A column of width 0 stays hidden.
    void setUp(HWND dialog, int id, std::vector<UxLVColumnDef> columns, CellSource source);
    /// Shows that many rows, none of them selected, and fits the columns to the first of them.
    void showRows(std::size_t count);
    /// Gives the last column the room that is left.
    void fitLastColumn();

private:
    int neededWidth(int column) const;

    std::vector<UxLVColumnDef> columns_;
};
