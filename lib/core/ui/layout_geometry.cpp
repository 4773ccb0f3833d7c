#include "lib/core/ui/layout_geometry.h"

#include <commctrl.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <string>
#include <tuple>

#include "lib/core/ui/dialog.h"

namespace {

using Kind = Layout::Kind;

constexpr int kNoWrap = 0;
/// A label without a width of its own wraps here.
constexpr int kWidestLabelChars = 96;
constexpr int kDropDownLines = 24;

SIZE measureText(const std::string& text, int wrapWidth, UINT flags) {
    const HDC screen = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(screen, uiFont());
    RECT rect{0, 0, wrapWidth, 0};
    DrawTextA(screen, text.empty() ? " " : text.c_str(), -1, &rect,
              DT_CALCRECT | DT_EXPANDTABS | flags | (wrapWidth == kNoWrap ? 0 : DT_WORDBREAK | DT_EDITCONTROL));
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    return {text.empty() ? 0 : rect.right, rect.bottom};
}

/// The extent of the text in the dialogs' font. A dialog measures its captions each time it opens, twice, and each
/// measure asks the window system for the screen: the extents of the texts met before are kept, up to a number that
/// no session's captions reach, since a label may show any text.
SIZE textExtent(const std::string& text, int wrapWidth, UINT flags = 0) {
    constexpr std::size_t kKeptExtents = 20000;
    thread_local std::map<std::tuple<std::string, int, UINT>, SIZE> measured;
    auto key = std::tuple(text, wrapWidth, flags);
    if (const auto found = measured.find(key); found != measured.end())
        return found->second;
    const SIZE extent = measureText(text, wrapWidth, flags);
    if (measured.size() >= kKeptExtents)
        measured.clear();
    measured.emplace(std::move(key), extent);
    return extent;
}

/// All distances follow the font, so that a dialog keeps its proportions at any resolution.
struct Metrics {
    int line = textExtent("0", kNoWrap).cy;
    int digitsWidth = textExtent("0123456789", kNoWrap).cx;
    int gap = line / 2;
    int margin = line - line / 6;
    int field = line + line * 2 / 3;  ///< the height of an edit
    int mark = line + line * 2 / 3;   ///< a check mark and the space after it
    int scrollBar = GetSystemMetrics(SM_CXVSCROLL);

    int chars(int count) const { return (count * digitsWidth + 9) / 10; }
};

const Metrics& metrics() {
    static const Metrics measured;
    return measured;
}

std::string captionOf(const Control& control) {
    std::string text(2 * GetWindowTextLengthA(control.window) + 1, '\0');
    text.resize(GetWindowTextA(control.window, text.data(), static_cast<int>(text.size())));
    return text;
}

bool isContainer(const Control& control) {
    return control.spec.kind < Kind::Spacer;
}

int growthX(const Control& control) {
    return std::max(control.spec.growX, 0);
}

int growthY(const Control& control) {
    return std::max(control.spec.growY, 0);
}

int indentOf(const Control& control) {
    return control.spec.indent * metrics().mark;
}

/// Lengths along one axis, with a gap between each two.
struct Tracks {
    std::vector<int> sizes;
    std::vector<int> weights;

    void require(std::size_t index, int size, int weight) {
        sizes.resize(std::max(sizes.size(), index + 1));
        weights.resize(sizes.size());
        sizes[index] = std::max(sizes[index], size);
        weights[index] = std::max(weights[index], weight);
    }

    /// From the start of one track to the end of the last.
    int lengthFrom(std::size_t first) const {
        if (first >= sizes.size())
            return 0;
        const int gaps = static_cast<int>(sizes.size() - first - 1) * metrics().gap;
        return std::accumulate(sizes.begin() + first, sizes.end(), gaps);
    }

    void stretchTo(int length) {
        int spare = std::max(length - lengthFrom(0), 0);
        int shares = std::accumulate(weights.begin(), weights.end(), 0);
        for (std::size_t i = 0; i < sizes.size() && shares > 0; ++i) {
            const int extra = spare * weights[i] / shares;
            sizes[i] += extra;
            spare -= extra;
            shares -= weights[i];
        }
    }
};

Tracks cellTracks(const Control& row) {
    Tracks tracks;
    for (const Control& cell : row.children)
        tracks.require(tracks.sizes.size(), indentOf(cell) + cell.least.cx, growthX(cell));
    return tracks;
}

Tracks lineTracks(const Control& column) {
    Tracks tracks;
    for (const Control& line : column.children)
        tracks.require(tracks.sizes.size(), line.least.cy, growthY(line));
    return tracks;
}

Tracks gridTracks(const Control& grid) {
    Tracks tracks;
    const auto eachRow = [&](auto visit) {
        for (const Control& row : grid.children)
            if (row.spec.kind == Kind::Row && !row.children.empty())
                visit(cellTracks(row));
    };
    eachRow([&](const Tracks& cells) { tracks.require(cells.sizes.size() - 1, 0, 0); });
    eachRow([&](const Tracks& cells) {
        const bool spans = cells.sizes.size() < tracks.sizes.size();
        for (std::size_t i = 0; i < cells.sizes.size() - spans; ++i)
            tracks.require(i, cells.sizes[i], cells.weights[i]);
    });
    // What a spanning cell lacks goes to the last column.
    eachRow([&](const Tracks& cells) {
        tracks.sizes.back() += std::max(cells.sizes.back() - tracks.lengthFrom(cells.sizes.size() - 1), 0);
    });
    return tracks;
}

/// The distances from a container's edges to its content.
RECT paddingOf(const Control& control) {
    const Metrics& m = metrics();
    const int side = m.gap + m.gap / 2;
    if (control.spec.kind == Kind::Group)
        return {side, m.line + m.gap, side, side};
    if (control.spec.kind != Kind::Tabs)
        return {};
    RECT tab{};
    TabCtrl_GetItemRect(control.window, 0, &tab);
    return {m.margin, tab.bottom + m.margin + m.gap / 2, m.margin, m.margin};
}

int tabStripWidth(const Control& tabs) {
    int width = metrics().margin;
    for (int index = 0; index < std::ssize(tabs.children); ++index) {
        RECT tab{};
        TabCtrl_GetItemRect(tabs.window, index, &tab);
        width += tab.right - tab.left;
    }
    return width;
}

SIZE measureLabel(const Control& label) {
    const Metrics& m = metrics();
    const Layout::Node& spec = label.spec;
    const int widest = m.chars(spec.chars ? spec.chars : kWidestLabelChars);
    // A label that is filled later must not widen the dialog by whatever it happens to show first.
    const bool reserved = spec.text.empty() && spec.chars && spec.lines;
    const SIZE text = reserved ? SIZE{} : captionExtent(label, widest);
    return {std::max<int>(text.cx, m.chars(spec.chars)), std::max<int>(text.cy, spec.lines * m.line)};
}

SIZE measureCombo(const Control& combo) {
    const Metrics& m = metrics();
    int width = m.chars(combo.spec.chars);
    for (const std::string& entry : combo.spec.entries)
        width = std::max<int>(width, textExtent(entry, kNoWrap, DT_NOPREFIX).cx);
    RECT closed{};
    GetWindowRect(combo.window, &closed);
    return {width + m.scrollBar + m.line, closed.bottom - closed.top};
}

SIZE measureLeaf(const Control& control) {
    const Metrics& m = metrics();
    const Layout::Node& spec = control.spec;
    const int width = m.chars(spec.chars);
    const int border = m.field - m.line;
    switch (spec.kind) {
        case Kind::Spacer: return {width, spec.lines * m.line};
        case Kind::Rule: return {width, 2};
        case Kind::Label: return measureLabel(control);
        case Kind::Combo: return measureCombo(control);
        case Kind::Edit: return {width + m.line, m.field};
        case Kind::Spin: return {width + m.line + m.scrollBar, m.field};
        case Kind::CheckBox:
        case Kind::Radio: {
            const SIZE text = captionExtent(control, kNoWrap);
            return {std::max<int>(text.cx, width + m.mark), text.cy + m.line / 3};
        }
        case Kind::Button: {
            const SIZE text = captionExtent(control, kNoWrap);
            return {std::max<int>(text.cx + m.line, width + m.line), text.cy + border + m.line / 6};
        }
        case Kind::Memo:
        case Kind::ListBox: return {width + m.scrollBar + m.line, spec.lines * m.line + border};
        case Kind::RichEdit:
        case Kind::Tree: return {width + m.scrollBar + m.line, spec.lines * (m.line + m.line / 3) + border};
        case Kind::ListView:
            return {width + m.scrollBar + m.line, spec.lines * (m.line + m.line / 3) + m.field + border};
        case Kind::Progress: return {width, m.line + m.line / 3};
        default: return {width, spec.pixels.cy ? 0 : std::max(spec.lines * m.line, m.field)};
    }
}

int textLevelOfLeaf(const Control& control) {
    const Metrics& m = metrics();
    switch (control.spec.kind) {
        case Kind::Spacer: return -1;
        case Kind::Label: return m.line / 2;
        default: return control.least.cy < 2 * m.field ? control.least.cy / 2 : m.field / 2;
    }
}

void measureRow(Control& row) {
    row.least = {cellTracks(row).lengthFrom(0), 0};
    for (const Control& cell : row.children)
        row.textLevel = std::max(row.textLevel, cell.textLevel);
    for (const Control& cell : row.children)
        row.least.cy =
            std::max(row.least.cy, cell.least.cy + (cell.textLevel < 0 ? 0 : row.textLevel - cell.textLevel));
}

void measureColumn(Control& column) {
    column.least = {column.spec.kind == Kind::Grid ? gridTracks(column).lengthFrom(0) : 0,
                    lineTracks(column).lengthFrom(0)};
    for (const Control& line : column.children)
        column.least.cx = std::max(column.least.cx, indentOf(line) + line.least.cx);
    if (!column.children.empty())
        column.textLevel = column.children.front().textLevel;
}

void measureFrame(Control& frame) {
    SIZE content{};
    for (const Control& child : frame.children)
        content = {std::max(content.cx, child.least.cx), std::max(content.cy, child.least.cy)};
    const RECT padding = paddingOf(frame);
    frame.least = {content.cx + padding.left + padding.right, content.cy + padding.top + padding.bottom};
    if (frame.spec.kind == Kind::Group)
        frame.least.cx = std::max(frame.least.cx, captionExtent(frame, kNoWrap).cx);
    else if (frame.spec.kind == Kind::Tabs)
        frame.least.cx = std::max<int>(frame.least.cx, tabStripWidth(frame));
    else if (!frame.children.empty())
        frame.textLevel = frame.children.front().textLevel;
}

void measure(Control& control) {
    for (Control& child : control.children)
        measure(child);
    const Layout::Node& spec = control.spec;
    control.textLevel = -1;
    if (spec.kind == Kind::Row)
        measureRow(control);
    else if (spec.kind == Kind::Column || spec.kind == Kind::Grid)
        measureColumn(control);
    else if (isContainer(control))
        measureFrame(control);
    else
        control.least = measureLeaf(control);

    control.least.cx = std::max<int>({control.least.cx, spec.pixels.cx, metrics().chars(spec.chars)});
    control.least.cy = std::max(control.least.cy, spec.pixels.cy);
    if (!isContainer(control))
        control.textLevel = textLevelOfLeaf(control);
}

void moveChild(HWND window, const RECT& rect) {
    SetWindowPos(window, nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW | SWP_NOCOPYBITS);
}

/// The pages' controls are siblings of the tab control, which must neither paint over them nor take their clicks.
void hollowOutTabs(const Control& tabs) {
    RECT whole{0, 0, tabs.rect.right - tabs.rect.left, tabs.rect.bottom - tabs.rect.top};
    const HRGN outline = CreateRectRgnIndirect(&whole);
    TabCtrl_AdjustRect(tabs.window, FALSE, &whole);
    const HRGN display = CreateRectRgnIndirect(&whole);
    CombineRgn(outline, outline, display, RGN_DIFF);
    DeleteObject(display);
    SetWindowRgn(tabs.window, outline, FALSE);
}

void moveWindows(const Control& control) {
    RECT rect = control.rect;
    if (control.arrows) {
        rect.right -= metrics().scrollBar;
        moveChild(control.arrows, {rect.right, rect.top, control.rect.right, rect.bottom});
    }
    if (control.spec.kind == Kind::Combo)
        rect.bottom += kDropDownLines * metrics().line;
    // Resizing an editable combo box makes it select its text.
    const bool editable = control.spec.kind == Kind::Combo && (control.style() & CBS_DROPDOWNLIST) != CBS_DROPDOWNLIST;
    const LRESULT selection = editable ? SendMessageA(control.window, CB_GETEDITSEL, 0, 0) : 0;
    moveChild(control.window, rect);
    if (editable)
        SendMessageA(control.window, CB_SETEDITSEL, 0, selection);
    if (control.spec.kind == Kind::Tabs)
        hollowOutTabs(control);
}

/// Narrows a cell to the width that the control takes of it.
RECT fitAcross(const Control& control, RECT cell) {
    cell.left += indentOf(control);
    const Layout::Node& spec = control.spec;
    const bool fills = spec.growX > 0 || spec.kind == Kind::Rule || spec.kind == Kind::Label ||
                       (isContainer(control) && !spec.centered && spec.growX != Layout::kFixed);
    if (fills)
        return cell;
    if (spec.centered)
        cell.left += (cell.right - cell.left - control.least.cx) / 2;
    cell.right = cell.left + control.least.cx;
    return cell;
}

void arrange(Control& control, const RECT& rect);

/// The row's last cell takes all tracks that are left.
void arrangeCells(Control& row, const RECT& rect, const Tracks& tracks) {
    row.rect = rect;
    int left = rect.left;
    for (std::size_t i = 0; i < row.children.size(); ++i) {
        Control& child = row.children[i];
        const bool last = i + 1 == row.children.size();
        const int right =
            last && child.spec.growX > 0 ? rect.right : left + (last ? tracks.lengthFrom(i) : tracks.sizes[i]);
        RECT cell{left, rect.top + (child.textLevel < 0 ? 0 : row.textLevel - child.textLevel), right, rect.bottom};
        if (child.spec.growY <= 0 && !isContainer(child))
            cell.bottom = cell.top + child.least.cy;
        arrange(child, fitAcross(child, cell));
        left = right + metrics().gap;
    }
}

void arrangeLines(Control& column, const RECT& rect) {
    Tracks lines = lineTracks(column);
    lines.stretchTo(rect.bottom - rect.top);
    const bool isGrid = column.spec.kind == Kind::Grid;
    Tracks cells = isGrid ? gridTracks(column) : Tracks();
    cells.stretchTo(rect.right - rect.left);

    int top = rect.top;
    for (std::size_t i = 0; i < column.children.size(); ++i) {
        Control& child = column.children[i];
        const RECT line{rect.left, top, rect.right, top + lines.sizes[i]};
        if (isGrid && child.spec.kind == Kind::Row)
            arrangeCells(child, line, cells);
        else
            arrange(child, fitAcross(child, line));
        top = line.bottom + metrics().gap;
    }
}

void arrange(Control& control, const RECT& rect) {
    control.rect = rect;
    if (control.window)
        moveWindows(control);
    if (control.spec.kind == Kind::Row) {
        Tracks tracks = cellTracks(control);
        tracks.stretchTo(rect.right - rect.left);
        arrangeCells(control, rect, tracks);
    } else if (control.spec.kind == Kind::Column || control.spec.kind == Kind::Grid) {
        arrangeLines(control, rect);
    } else {
        const RECT padding = paddingOf(control);
        for (Control& child : control.children) {
            RECT inner{rect.left + padding.left, rect.top + padding.top, rect.right - padding.right,
                       rect.bottom - padding.bottom};
            if (child.spec.growY <= 0 && !isContainer(child))
                inner.bottom = inner.top + child.least.cy;
            arrange(child, fitAcross(child, inner));
        }
    }
}

}  // namespace

SIZE captionExtent(const Control& control, int width) {
    const Metrics& m = metrics();
    const std::string caption = captionOf(control);
    if (control.spec.kind == Kind::Label) {
        const UINT flags = control.style() & SS_NOPREFIX ? DT_NOPREFIX : 0;
        const SIZE unwrapped = textExtent(caption, kNoWrap, flags);
        return unwrapped.cx <= width ? unwrapped : SIZE{width, textExtent(caption, width, flags).cy};
    }
    const SIZE text = textExtent(caption, kNoWrap);
    switch (control.spec.kind) {
        case Kind::CheckBox:
        case Kind::Radio: return {text.cx + m.mark + m.line / 6, text.cy};
        case Kind::Button: return {text.cx + m.gap, text.cy};
        case Kind::Group: return {text.cx + 2 * m.margin, text.cy};
        default: return {};
    }
}

SIZE measureControls(Control& root) {
    measure(root);
    return {root.least.cx + 2 * metrics().margin, root.least.cy + 2 * metrics().margin};
}

void arrangeControls(Control& root, SIZE client) {
    const int margin = metrics().margin;
    arrange(root, {margin, margin, client.cx - margin, client.cy - margin});
}
