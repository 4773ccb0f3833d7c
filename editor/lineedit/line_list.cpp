/*
 * Shows the document's lines in an owner-data list view, which knows only their number and reads
 * the rest from the document on demand. Painting goes from the custom draw notification in
 * onNotify to paintRow, which takes text and colours for each visible column from LineCells;
 * dragImage uses the same path for a bitmap. After rows are added or removed, refreshRows must run
 * so that the control's count matches the document again. The column widths live in widths_, which
 * both the control and paintRow follow.
 */
#include "editor/lineedit/line_list.h"

#include <algorithm>
#include <numeric>

#include "lib/core/system/drawing.h"
#include "lib/core/ui/dialog.h"

namespace {

constexpr int kRowNumberWidth = 48;
constexpr int kStateWidth = 4;
constexpr int kSummaryWidth = 150;
constexpr int kScrollBarRoom = 20;
constexpr int kTextMargin = 5;
constexpr int kRowPadding = 5;

int fontHeight(HWND window) {
    const FCDeviceContext dc(window, FCDeviceContext::Kind::Window);
    // Text metrics describe the font selected in the device context, so the list's font has to be
    // selected before asking.
    const ScopedSelection font(dc.handle(), uiFont());
    TEXTMETRICA metrics{};
    GetTextMetricsA(dc.handle(), &metrics);
    return metrics.tmHeight;
}

void paintCell(HDC dc, RECT cell, const FCString& text, CellColours colours) {
    SetBkColor(dc, colours.back);
    // Fills the cell with the background colour and draws no text, so even an empty cell covers
    // what was there before.
    ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &cell, nullptr, 0, nullptr);
    if (text.empty())
        return;
    cell.left += kTextMargin;
    SetTextColor(dc, colours.text);
    DrawTextA(dc, text.c_str(), text.length(), &cell, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
}

}  // namespace

void LineListControl::create(HWND view) {
    constexpr DWORD kStyle =
        WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA | LVS_NOCOLUMNHEADER | LVS_SHOWSELALWAYS;
    attachWindow(view, CreateWindowExA(WS_EX_ACCEPTFILES, WC_LISTVIEWA, "", kStyle, 0, 0, 0, 0, view,
                                       reinterpret_cast<HMENU>(kId), GetModuleHandleA(nullptr), nullptr));
    send(WM_SETFONT, reinterpret_cast<WPARAM>(uiFont()));
    addExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_UNDERLINEHOT | LVS_EX_ONECLICKACTIVATE);
    // A row is as high as the small images, of which there are none.
    send(LVM_SETIMAGELIST, LVSIL_SMALL,
         reinterpret_cast<LPARAM>(ImageList_Create(1, fontHeight(control) + kRowPadding, ILC_COLOR, 0, 0)));
    setupColumns();
    // The document can be shorter than the control's count until refreshRows has run, so a row
    // without a line is passed over.
    setSource([this](int row, int column, UxLVCDATA& cell) {
        if (const UxQuilletEditData* line = document_.lineAt(row))
            cell.text = cells.text(*line, row, column);
    });
    setItemCount(document_.rowCount());
}

void LineListControl::setupColumns() {
    widths_.fill(kStateWidth);
    widths_[kRowNumberColumn] = kRowNumberWidth;
    // The type column exists but has no width, and paintRow skips it. Its index stays valid for
    // LineCells.
    widths_[kTypeColumn] = 0;
    widths_[kSummaryColumn] = kSummaryWidth;
    std::vector<UxLVColumnDef> columns;
    for (const int width : widths_)
        columns.push_back({"", width});
    insertColumns(columns);
}

void LineListControl::place(const FCRect& area) {
    const int fixedColumnsWidth = std::accumulate(widths_.begin(), widths_.begin() + kDisplayColumn, 0);
    // The display column takes what the columns before it and the scroll bar leave. With 270
    // pixels of fixed columns, an area of 1000 gives 710; a very narrow area gives 0 rather than a
    // negative width.
    widths_[kDisplayColumn] = std::max(area.width() - fixedColumnsWidth - kScrollBarRoom, 0);
    setColumnWidth(kDisplayColumn, widths_[kDisplayColumn]);
    MoveWindow(control, area.left, area.top, area.width(), area.height(), TRUE);
}

void LineListControl::refreshRows() {
    if (itemCount() != document_.rowCount()) {
        // Read before the count changes. The selection is kept by row number, so after an
        // insertion further up the same number may mean another line.
        const int row = selectedRow();
        setItemCount(document_.rowCount());
        selectLine(clampRow(row));
        if (topRow() + rowsPerPage() > itemCount()) {
            // Otherwise a list that has shrunk can stay scrolled past its end.
            send(LVM_ENSUREVISIBLE, clampRow(itemCount() - rowsPerPage()));
        }
    }
    // InvalidateRect with a null window would repaint every window on the screen.
    if (control)
        InvalidateRect(control, nullptr, FALSE);
}

int LineListControl::clampRow(int row) const {
    // An empty list gives 0, not -1, so the result need not be an existing row; selectLine checks
    // that against the document.
    return std::max(std::min(row, itemCount() - 1), 0);
}

void LineListControl::selectLine(int row) {
    if (!document_.hasRow(row))
        return;
    // Setting the state of one item leaves the others selected, so they are cleared first.
    clearSelection();
    const LVITEMA change{.state = LVIS_SELECTED | LVIS_FOCUSED, .stateMask = LVIS_SELECTED | LVIS_FOCUSED};
    send(LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&change));
    // The selection mark is where a Shift selection starts; without this it would still extend
    // from an earlier row.
    send(LVM_SETSELECTIONMARK, 0, row);
}

void LineListControl::selectRow(int row) {
    row = clampRow(row);
    selectLine(row);
    send(LVM_ENSUREVISIBLE, row);
}

void LineListControl::selectRow(int row, int rowsAbove) {
    if (rowsPerPage() > rowsAbove) {
        // Showing the last row of the wanted page and then its first one puts the row at its place
        // from either direction. With 30 rows a page, 10 rows above and row 100, rows 119 and 90
        // are brought into view, and the list ends up showing 90 to 119. Near either end of the
        // list the rows are clamped.
        send(LVM_ENSUREVISIBLE, clampRow(row - rowsAbove + rowsPerPage() - 1));
        send(LVM_ENSUREVISIBLE, clampRow(row - rowsAbove));
    }
    selectRow(row);
}

void LineListControl::goToRow(int row) {
    row = clampRow(row);
    if (isRowVisible(row))
        selectLine(row);
    else
        selectRow(row, rowsPerPage() / 3);
}

bool LineListControl::isRowVisible(int row) const {
    return row >= topRow() && row < topRow() + rowsPerPage();
}

FCRect LineListControl::rowRect(int row, int column) const {
    RECT rect{};
    getCellRect(rect, row, column);
    MapWindowPoints(control, nullptr, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

LVHITTESTINFO LineListControl::hitTest(FCPoint point) const {
    LVHITTESTINFO hit{.pt = point};
    ScreenToClient(control, &hit.pt);
    // Both indices are reset together, so rowAtPoint and columnAtPoint agree that nothing was hit.
    if (send(LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(&hit)) < 0 || !document_.hasRow(hit.iItem))
        hit.iItem = hit.iSubItem = -1;
    return hit;
}

FCImageList LineListControl::dragImage(int row) const {
    RECT bounds{};
    getItemRect(bounds, row);
    // Moved to the origin, so that right and bottom are also the width and height of the bitmap.
    OffsetRect(&bounds, -bounds.left, -bounds.top);

    const FCDeviceContext screen(control, FCDeviceContext::Kind::Window);
    // Made from the window's device context, because a fresh memory context holds a monochrome
    // bitmap and would give another one.
    const UniqueBitmap bitmap(CreateCompatibleBitmap(screen.handle(), bounds.right, bounds.bottom));
    {
        // This block ends before ImageList_Add, so that the bitmap is no longer selected into a
        // device context when the image list copies it.
        const FCDeviceContext memory(screen.handle(), FCDeviceContext::Kind::Memory);
        const ScopedSelection canvas(memory.handle(), bitmap.get());
        const ScopedSelection font(memory.handle(), uiFont());
        paintRow(memory.handle(), bounds, row);
    }
    FCImageList images(ImageList_Create(bounds.right, bounds.bottom, ILC_COLOR24, 1, 0));
    ImageList_Add(images.get(), bitmap.get(), nullptr);
    return images;
}

LRESULT LineListControl::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Letters are commands here, and must not start the list's own search.
    if (message == WM_CHAR)
        return 0;
    if (message == WM_DROPFILES)
        return SendMessageA(parent, message, wParam, lParam);
    return UxListViewControl::windowProc(window, message, wParam, lParam);
}

// A row is painted in one go: left to the control, each of its twenty cells would cost several notifications.
std::optional<LRESULT> LineListControl::onNotify(NMHDR& notification) {
    if (notification.code != NM_CUSTOMDRAW)
        return UxListViewControl::onNotify(notification);
    const NMCUSTOMDRAW& draw = reinterpret_cast<NMCUSTOMDRAW&>(notification);
    // Asks for a notification per row; without this answer the CDDS_ITEMPREPAINT stage below would
    // not arrive.
    if (draw.dwDrawStage == CDDS_PREPAINT)
        return CDRF_NOTIFYITEMDRAW;
    if (draw.dwDrawStage != CDDS_ITEMPREPAINT)
        return CDRF_DODEFAULT;
    const int row = static_cast<int>(draw.dwItemSpec);
    if (RECT bounds; getItemRect(bounds, row))
        paintRow(draw.hdc, bounds, row);
    // The row is finished, so the control must not draw its own version over it.
    return CDRF_SKIPDEFAULT;
}

RowSelection LineListControl::selectionOf(int row) const {
    const LRESULT state = send(LVM_GETITEMSTATE, row, LVIS_SELECTED | LVIS_FOCUSED);
    // A row that has the focus but is not selected counts as None, so the cursor colours need both
    // states.
    if (!(state & LVIS_SELECTED))
        return RowSelection::None;
    return state & LVIS_FOCUSED ? RowSelection::Cursor : RowSelection::Selected;
}

void LineListControl::paintRow(HDC dc, RECT bounds, int row) const {
    const UxQuilletEditData* line = document_.lineAt(row);
    if (!line)
        return;
    const RowSelection selection = selectionOf(row);
    // The cells fill their own background, so text is drawn without a box behind it.
    SetBkMode(dc, TRANSPARENT);
    for (int column = 0; column < kLineColumnCount; ++column) {
        // Each cell starts where the previous one ended; a column of width 0 paints nothing and
        // moves nothing.
        bounds.right = bounds.left + widths_[column];
        if (widths_[column] > 0)
            paintCell(dc, bounds, cells.text(*line, row, column), cells.colours(*line, column, selection));
        bounds.left = bounds.right;
    }
}
