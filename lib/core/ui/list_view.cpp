#include "lib/core/ui/list_view.h"

#include <string>

#include "lib/core/files/drop_files.h"
#include "lib/core/system/geometry.h"

namespace {

constexpr UINT kUnchecked = INDEXTOSTATEIMAGEMASK(1);
constexpr UINT kChecked = INDEXTOSTATEIMAGEMASK(2);
constexpr int kBorder = 2;
constexpr int kMaxHeading = 256;

void applyColours(UxLVCDATA& cell, COLORREF textColour, COLORREF backColour) {
    if (textColour != kNoColour)
        cell.textColour = textColour;
    if (backColour != kNoColour)
        cell.backColour = backColour;
}

}  // namespace

void UxHeaderControl::attachList(HWND listView) {
    if (IsWindow(listView))
        attachWindow(listView, ListView_GetHeader(listView));
}

void UxListViewControl::attachWindow(HWND parentWindow, HWND window) {
    UxViewControl::attachWindow(parentWindow, window);
    addExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER);
    header.attachList(control);
}

LRESULT UxListViewControl::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_GETDLGCODE && dialogCode)
        return dialogCode;
    if (message == WM_MOUSEWHEEL && (options & ForwardWheel) && parent && isPointerOutside(lParam)) {
        PostMessageA(parent, message, wParam, lParam);
        return 0;
    }
    if (message == WM_DROPFILES && dropColumn >= 0) {
        onDropFiles(reinterpret_cast<HDROP>(wParam));
        return 0;
    }
    return UxViewControl::windowProc(window, message, wParam, lParam);
}

bool UxListViewControl::isPointerOutside(LPARAM position) const {
    RECT rect{};
    GetWindowRect(control, &rect);
    return !PtInRect(&rect, FCPoint::fromLParam(position));
}

std::optional<LRESULT> UxListViewControl::onNotify(NMHDR& notification) {
    if (notification.code == NM_CUSTOMDRAW)
        return customDraw(reinterpret_cast<NMLVCUSTOMDRAW*>(&notification));
    if (notification.code != LVN_GETDISPINFOA || !source_)
        return std::nullopt;

    LVITEMA& wanted = reinterpret_cast<NMLVDISPINFOA&>(notification).item;
    const UxLVCDATA cell = sourceCell(wanted.iItem, wanted.iSubItem);
    if (wanted.mask & LVIF_TEXT) {
        sourceText_ = cell.text;
        wanted.pszText = const_cast<char*>(sourceText_.c_str());
    }
    if (wanted.mask & LVIF_IMAGE)
        wanted.iImage = cell.image;
    return 0;
}

UxLVCDATA UxListViewControl::sourceCell(int item, int column) const {
    UxLVCDATA cell{.type = UxLVCDATA::Text};
    if (item >= 0 && item < itemCount())
        source_(item, column, cell);
    return cell;
}

void UxListViewControl::setItemCount(int count) {
    if (!control)
        return;
    send(LVM_SETITEMCOUNT, count, LVSICF_NOSCROLL);
    InvalidateRect(control, nullptr, FALSE);
}

void UxListViewControl::enableDrop(int column, bool checkDropped) {
    clearDrop();
    dropColumn = column;
    if (column >= 0 && checkDropped)
        options |= CheckDropped;
    if (column >= 0 && control)
        DragAcceptFiles(control, TRUE);
}

void UxListViewControl::clearDrop() {
    options &= ~CheckDropped;
    dropColumn = -1;
}

void UxListViewControl::onDropFiles(HDROP drop) {
    FCDropFiles files;
    files.attach(drop);
    while (const char* path = files.nextFile()) {
        const int item = putItem(itemCount(), 0, dropColumn == 0 ? path : "");
        if (dropColumn > 0)
            putItem(item, dropColumn, path);
        if (item >= 0 && (options & CheckDropped))
            checkItem(item);
    }
}

int UxListViewControl::headerCount() const {
    if (!control)
        return 0;
    const HWND columns = ListView_GetHeader(control);
    return columns ? Header_GetItemCount(columns) : -1;
}

int UxListViewControl::headingWidth(int column) const {
    // The header leaves this much around its text, with some to spare.
    const int headingMargin = 8 * GetSystemMetrics(SM_CXEDGE);
    char heading[kMaxHeading] = "";
    LVCOLUMNA query{.mask = LVCF_TEXT, .pszText = heading, .cchTextMax = kMaxHeading};
    send(LVM_GETCOLUMNA, column, reinterpret_cast<LPARAM>(&query));
    if (!*heading)
        return 0;
    return static_cast<int>(send(LVM_GETSTRINGWIDTHA, 0, reinterpret_cast<LPARAM>(heading))) + headingMargin;
}

void UxListViewControl::fitColumns() {
    for (int column = 0; column < headerCount(); ++column) {
        setColumnWidth(column, LVSCW_AUTOSIZE);
        setColumnWidth(column, std::max(columnWidth(column), headingWidth(column)));
    }
    // The last column also takes what room is left.
    const int last = headerCount() - 1;
    const int fitted = last >= 0 ? columnWidth(last) : 0;
    setColumnWidth(last, LVSCW_AUTOSIZE_USEHEADER);
    setColumnWidth(last, std::max(columnWidth(last), fitted));
}

int UxListViewControl::insertColumn(int index, const LVCOLUMNA* column) {
    return control ? static_cast<int>(send(LVM_INSERTCOLUMNA, index, reinterpret_cast<LPARAM>(column))) : -1;
}

int UxListViewControl::insertColumns(std::span<const UxLVColumnDef> definitions, int first) {
    const auto defined = [&](int index) { return index < std::ssize(definitions) && definitions[index].width >= 0; };
    if (!control || !defined(0))
        return 0;
    const bool inPercent = definitions[0].flags & UxLVColumnDef::kPercent;
    const int whole = getWidth() - kBorder;
    int used = 0;
    int index = first;
    for (; defined(index); ++index) {
        const UxLVColumnDef& definition = definitions[index];
        LVCOLUMNA column{};
        column.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
        column.fmt = definition.flags & UxLVColumnDef::kCentered ? LVCFMT_CENTER : LVCFMT_LEFT;
        column.cx = definition.width;
        if (inPercent)
            column.cx = defined(index + 1) ? whole * definition.width / 100 : whole - used - kBorder;
        column.pszText = const_cast<char*>(definition.caption.c_str());
        column.iSubItem = index;
        insertColumn(index, &column);
        used += column.cx;
    }
    return index - first;
}

bool UxListViewControl::buildItem(LVITEMA& out, int item, int column, const UxLVCDATA& cell) const {
    if (item < 0 || column < 0 || column >= headerCount() || cell.type == UxLVCDATA::Empty)
        return false;
    if (cell.type != UxLVCDATA::Text && cell.type != UxLVCDATA::ProgressBar) {
        OutputDebugStringA("UxListViewControl said \"underconstruction.\"");
        return false;
    }
    out = {.mask = LVIF_TEXT, .iItem = item, .iSubItem = column};
    out.pszText = const_cast<char*>(cell.type == UxLVCDATA::Text ? cell.text.c_str() : "");
    if (cell.type == UxLVCDATA::Text && column == 0) {
        out.mask |= LVIF_IMAGE;
        out.iImage = cell.image;
    }
    return true;
}

int UxListViewControl::putCell(int item, int column, const UxLVCDATA& cell) {
    if (column != 0)
        return setCellRecord(item, column, cell);
    LVITEMA inserted;
    if (!buildItem(inserted, item, column, cell))
        return -1;
    Row& cells = rows_.emplace_back(headerCount());
    cells[0] = cell;
    inserted.mask |= LVIF_PARAM;
    inserted.lParam = reinterpret_cast<LPARAM>(&cells);
    return static_cast<int>(send(LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&inserted)));
}

int UxListViewControl::putItem(int item, int column, TextView text, COLORREF textColour, COLORREF backColour, int image,
                               LPARAM userData) {
    UxLVCDATA cell{
        .type = UxLVCDATA::Text, .image = image < 0 ? -1 : image, .text = FCString(text), .userData = userData};
    applyColours(cell, textColour, backColour);
    return putCell(item, column, cell);
}

int UxListViewControl::putItemInt(int item, int column, int value, COLORREF textColour, COLORREF backColour, int image,
                                  LPARAM userData) {
    return putItem(item, column, std::to_string(value), textColour, backColour, image, userData);
}

int UxListViewControl::appendRow(const std::vector<FCString>& texts, LPARAM userData, COLORREF textColour) {
    const int item =
        putItem(itemCount(), 0, texts.empty() ? FCString() : texts[0], textColour, kNoColour, -1, userData);
    for (int column = 1; column < std::ssize(texts); ++column)
        putItem(item, column, texts[column], textColour);
    return item;
}

UxLVCDATA* UxListViewControl::cellData(int item, int column) {
    LVITEMA row{.mask = LVIF_PARAM, .iItem = item};
    if (source_ || !send(LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&row)) || !row.lParam)
        return nullptr;
    Row& cells = *reinterpret_cast<Row*>(row.lParam);
    const int columns = headerCount();
    if (std::ssize(cells) < columns)
        cells.resize(columns);
    return &cells[column >= 0 && column < columns ? column : 0];
}

bool UxListViewControl::setCell(int item, int column, const char* text, COLORREF textColour, COLORREF backColour,
                                int image) {
    const UxLVCDATA* stored = cellData(item, column);
    if (!stored)
        return false;
    UxLVCDATA cell = *stored;
    cell.type = UxLVCDATA::Text;
    cell.text = text ? FCString(text) : itemText(item, column);
    applyColours(cell, textColour, backColour);
    if (image != kKeepImage)
        cell.image = image == kRemoveImage ? -1 : image;
    return setCellRecord(item, column, cell);
}

bool UxListViewControl::setCellRecord(int item, int column, const UxLVCDATA& cell) {
    LVITEMA changed;
    UxLVCDATA* stored = cellData(item, column);
    if (!stored || !buildItem(changed, item, column, cell))
        return false;
    *stored = cell;
    send(LVM_REDRAWITEMS, item, item);
    return send(LVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&changed));
}

void UxListViewControl::redrawCell(int item, int column) {
    if (RECT rect; getCellRect(rect, item, column)) {
        InvalidateRect(control, &rect, FALSE);
        UpdateWindow(control);
    }
}

void UxListViewControl::deleteAllItems() {
    send(LVM_DELETEALLITEMS);
    rows_.clear();
}

void UxListViewControl::reset() {
    deleteAllItems();
    for (int column = headerCount() - 1; column >= 0; --column)
        send(LVM_DELETECOLUMN, column);
    for (int kind = LVSIL_NORMAL; kind <= LVSIL_STATE; ++kind) {
        if (imageLists[kind])
            send(LVM_SETIMAGELIST, kind, 0);
        imageLists[kind].reset();
    }
}

bool UxListViewControl::itemText(FCString& out, int item, int column) const {
    if (item < 0 || item >= itemCount() || column < 0 || column >= headerCount())
        return false;
    // The control may cut a text by characters or by bytes, so only a buffer with room to spare shows that it is whole.
    for (std::string buffer(512, '\0');; buffer.resize(2 * buffer.size())) {
        LVITEMA cell{.iSubItem = column, .pszText = buffer.data(), .cchTextMax = static_cast<int>(buffer.size())};
        send(LVM_GETITEMTEXTA, item, reinterpret_cast<LPARAM>(&cell));
        const std::size_t length = strnlen(buffer.data(), buffer.size());
        if (length + 2 < buffer.size() / 2) {
            out = std::string_view(buffer.data(), length);
            return true;
        }
    }
}

FCString UxListViewControl::itemText(int item, int column) const {
    FCString text;
    itemText(text, item, column);
    return text;
}

bool UxListViewControl::itemInt(int& out, int item, int column) const {
    FCString text;
    if (!itemText(text, item, column))
        return false;
    out = text.toInt();
    return true;
}

int UxListViewControl::findItem(TextView text, int start, bool partial) const {
    const std::string wanted(text);
    const LVFINDINFOA search{.flags = static_cast<UINT>(partial ? LVFI_PARTIAL : LVFI_STRING), .psz = wanted.c_str()};
    return control ? static_cast<int>(send(LVM_FINDITEMA, start, reinterpret_cast<LPARAM>(&search))) : -1;
}

bool UxListViewControl::getItemRect(RECT& out, int item, int code) const {
    out = {.left = code};
    return send(LVM_GETITEMRECT, item, reinterpret_cast<LPARAM>(&out));
}

bool UxListViewControl::getCellRect(RECT& out, int item, int column, int code) const {
    if (column < 0)
        return getItemRect(out, item, code);
    out = {.left = code, .top = column};
    return send(LVM_GETSUBITEMRECT, item, reinterpret_cast<LPARAM>(&out));
}

void UxListViewControl::setState(int item, UINT state, UINT mask) {
    const LVITEMA change{.state = state, .stateMask = mask};
    send(LVM_SETITEMSTATE, item, reinterpret_cast<LPARAM>(&change));
}

bool UxListViewControl::isChecked(int item) const {
    return control && send(LVM_GETITEMSTATE, item, LVIS_STATEIMAGEMASK) != kUnchecked;
}

void UxListViewControl::checkItem(int item, bool checked) {
    setState(item, checked ? kChecked : kUnchecked, LVIS_STATEIMAGEMASK);
}

void UxListViewControl::checkAll() {
    for (UxLVRowCursor cursor(this); cursor.next();)
        if (!cursor.isChecked())
            checkItem(cursor.row);
}

void UxListViewControl::uncheckAll() {
    for (UxLVRowCursor cursor(this); cursor.next();)
        if (cursor.isChecked())
            uncheckItem(cursor.row);
}

int UxListViewControl::nextSelected(int start) const {
    return control ? static_cast<int>(send(LVM_GETNEXTITEM, start, LVNI_SELECTED)) : -1;
}

std::vector<int> UxListViewControl::selectedItems() const {
    std::vector<int> items;
    for (int item = nextSelected(); item >= 0; item = nextSelected(item))
        items.push_back(item);
    return items;
}

void UxListViewControl::selectItem(int item) {
    if (item < 0)
        return;
    send(LVM_ENSUREVISIBLE, item, FALSE);
    setState(item, LVIS_FOCUSED | LVIS_SELECTED, LVIS_FOCUSED | LVIS_SELECTED);
    send(LVM_SETSELECTIONMARK, 0, item);
}

void UxListViewControl::selectOnly(int item) {
    if (item < 0)
        return;
    setState(item, LVIS_SELECTED, LVIS_SELECTED);
    send(LVM_SETSELECTIONMARK, 0, item);
}

bool UxLVRowCursor::next() {
    if (row + 1 >= list->itemCount())
        return false;
    ++row;
    return true;
}
