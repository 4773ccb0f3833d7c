// The report list: columns from a table, coloured cells, progress cells, check boxes, dropped files, virtual rows.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <deque>
#include <functional>
#include <initializer_list>
#include <span>
#include <vector>

#include "lib/core/system/handle.h"
#include "lib/core/text/string.h"
#include "lib/core/ui/view_control.h"

using FCImageList = UniqueHandle<HIMAGELIST, ImageList_Destroy>;

/// Stands for "the usual colour" or "as it is".
inline constexpr COLORREF kNoColour = CLR_INVALID;

struct UxLVCDATA {
    enum Type { Empty = 0, Text = 1, ProgressBar = 3 };

    int type = Empty;
    int image = -1;  ///< in column 0
    FCString text;
    COLORREF textColour = GetSysColor(COLOR_WINDOWTEXT);
    COLORREF backColour = GetSysColor(COLOR_WINDOW);
    bool showText = true;  ///< on a progress bar
    int percent = 0;       ///< negative: the empty frame only
    FCString format;       ///< of the percentage; "%d%%" when empty
    FCString fixedText;    ///< stands in for 0 percent
    LPARAM userData = 0;
};

struct UxLVColumnDef {
    static constexpr int kPercent = 1 << 16;  ///< in the first definition: all widths are percentages
    static constexpr int kCentered = 1 << 17;

    void set(TextView newCaption, int newWidth, int newFlags = 0) {
        *this = {FCString(newCaption), newWidth, newFlags};
    }
    void clear() { *this = {}; }

    FCString caption;
    int width = -1;  ///< negative: the table ends here
    int flags = 0;
};

class UxHeaderControl : public UxViewControl {
public:
    virtual void attachList(HWND listView);
};

class UxListViewControl : public UxViewControl {
public:
    enum Option : unsigned { ForwardWheel = 1, CheckDropped = 2 };
    static constexpr int kKeepImage = -1;
    static constexpr int kRemoveImage = -2;
    /// Describes a cell of a virtual list; the cell arrives as a plain text cell.
    using CellSource = std::function<void(int item, int column, UxLVCDATA& cell)>;

    void attachWindow(HWND parentWindow, HWND window) override;
    LRESULT windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;
    std::optional<LRESULT> onNotify(NMHDR& notification) override;

    void addExtendedStyle(DWORD bits) { send(LVM_SETEXTENDEDLISTVIEWSTYLE, bits, bits); }
    void enableCheckBoxes() { addExtendedStyle(LVS_EX_CHECKBOXES); }
    void enableGridLines() { addExtendedStyle(LVS_EX_GRIDLINES); }
    /// Dropped files become new rows, with their paths in the column.
    void enableDrop(int column, bool checkDropped);
    void clearDrop();

    int itemCount() const { return static_cast<int>(send(LVM_GETITEMCOUNT)); }
    int headerCount() const;
    int insertColumn(int index, const LVCOLUMNA* column);
    /// Returns how many were inserted.
    int insertColumns(std::span<const UxLVColumnDef> definitions, int first = 0);
    int insertColumns(std::initializer_list<UxLVColumnDef> definitions) {
        return insertColumns(std::span(definitions.begin(), definitions.size()));
    }
    /// Also takes LVSCW_AUTOSIZE and LVSCW_AUTOSIZE_USEHEADER.
    void setColumnWidth(int column, int width) { send(LVM_SETCOLUMNWIDTH, column, MAKELPARAM(width, 0)); }
    int columnWidth(int column) const { return static_cast<int>(send(LVM_GETCOLUMNWIDTH, column)); }
    /// The least width that shows the column's heading whole; 0 without a heading.
    int headingWidth(int column) const;
    /// Makes every column as wide as its widest cell, and never so narrow that its heading is cut short.
    /// LVSCW_AUTOSIZE_USEHEADER does not promise the second under every system.
    void fitColumns();

    /// Column 0 inserts a row and gives its index, or -1. Another column sets that cell, and gives 0 when it cannot.
    int putCell(int item, int column, const UxLVCDATA& cell);
    int putItem(int item, int column, TextView text, COLORREF textColour = kNoColour, COLORREF backColour = kNoColour,
                int image = -1, LPARAM userData = 0);
    int putItemInt(int item, int column, int value, COLORREF textColour = kNoColour, COLORREF backColour = kNoColour,
                   int image = -1, LPARAM userData = 0);
    /// Returns the new row's index.
    int appendRow(const std::vector<FCString>& texts, LPARAM userData = 0, COLORREF textColour = kNoColour);
    /// A column that does not exist gives the row's first cell.
    UxLVCDATA* cellData(int item, int column = 0);
    /// A null text keeps the one shown.
    bool setCell(int item, int column, const char* text, COLORREF textColour = kNoColour,
                 COLORREF backColour = kNoColour, int image = kKeepImage);
    bool setCellRecord(int item, int column, const UxLVCDATA& cell);
    void redrawCell(int item, int column);
    bool deleteItem(int item) { return send(LVM_DELETEITEM, item); }
    void deleteAllItems();
    /// Removes the rows, the columns and the image lists.
    void reset();

    /// For a list with LVS_OWNERDATA, whose cells are asked for when they are drawn.
    void setSource(CellSource source) { source_ = std::move(source); }
    /// Sets the length of a virtual list and redraws it where it is scrolled to.
    void setItemCount(int count);

    bool itemText(FCString& out, int item, int column) const;
    /// Empty when there is no such cell.
    FCString itemText(int item, int column) const;
    bool itemInt(int& out, int item, int column) const;
    int findItem(TextView text, int start = -1, bool partial = false) const;
    bool getItemRect(RECT& out, int item, int code = LVIR_BOUNDS) const;
    bool getCellRect(RECT& out, int item, int column, int code = LVIR_BOUNDS) const;

    /// A row without a check box counts as checked.
    bool isChecked(int item) const;
    void checkItem(int item, bool checked = true);
    void uncheckItem(int item) { checkItem(item, false); }
    void checkAll();
    void uncheckAll();

    /// The first selected row after `start`, or -1.
    int nextSelected(int start = -1) const;
    std::vector<int> selectedItems() const;
    /// Also scrolls to the row and focuses it.
    void selectItem(int item);
    void selectOnly(int item);
    void clearSelection() { setState(-1, 0, LVIS_SELECTED); }

    LRESULT customDraw(NMLVCUSTOMDRAW* draw);

    UxHeaderControl header;
    FCImageList imageLists[3];
    int dialogCode = 0;  ///< unless 0, the answer to WM_GETDLGCODE
    COLORREF checkedBackColour = kNoColour;
    COLORREF checkedTextColour = kNoColour;
    int dropColumn = -1;
    unsigned options = 0;

private:
    using Row = std::vector<UxLVCDATA>;

    bool buildItem(LVITEMA& out, int item, int column, const UxLVCDATA& cell) const;
    UxLVCDATA sourceCell(int item, int column) const;
    void setState(int item, UINT state, UINT mask);
    void colourTextCell(NMLVCUSTOMDRAW& draw, const UxLVCDATA& cell) const;
    void onDropFiles(HDROP drop);
    bool isPointerOutside(LPARAM position) const;

    std::deque<Row> rows_;  ///< each row of the control points to one of these
    CellSource source_;
    FCString sourceText_;  ///< the control reads it after the notification has returned
};

/// Walks the rows of a list.
struct UxLVRowCursor {
    explicit UxLVRowCursor(UxListViewControl* rows) : list(rows) {}

    void reset(bool fromStart = true) { row = fromStart ? -1 : list->itemCount(); }
    bool next();
    bool isChecked() const { return list->isChecked(row); }
    bool text(FCString& out, int column) const { return list->itemText(out, row, column); }
    FCString text(int column) const { return list->itemText(row, column); }

    UxListViewControl* list;
    int row = -1;
};
