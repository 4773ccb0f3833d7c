// The keyboard's and the pad's way from one select item to the next, by the cursor.
#include <vector>

#include "lib/core/system/services.h"
#include "mod006/lib/screen/host_screen.h"
#include "runtime/display/layers/select_item.h"
#include "runtime/display/presentation/proxy_viewport.h"

namespace {

constexpr int kPadDown = VK_NUMPAD2;
constexpr int kPadLeft = VK_NUMPAD4;
constexpr int kPadRight = VK_NUMPAD6;
constexpr int kPadUp = VK_NUMPAD8;

// Markers of a grid cell: which of the neighbours of the cell that a step lands on becomes the target.
constexpr int kNearerSideOrAhead = -2;
constexpr int kSideFirst = -3;
constexpr int kAheadFirst = -4;

}  // namespace

// Turns a key into a cursor move or a click and returns 1 when it did either, 0 otherwise. An
// arrow key picks a target item and warpToItem puts the cursor on it. With a grid or a link table
// the step follows that table, the grid winning when both are given; without them it follows the
// order of the layer slots.
int HostScreen::navigate(int key, int columns, int rows, const int* grid, const FCLVLinkRecord* links) {
    if (screen_.layerSlots.empty())
        return 0;
    if (key == VK_RETURN || key == VK_SPACE) {
        POINT cursor{};
        FCRect client;
        // The click lands wherever the cursor is, so it is sent only while the cursor is inside
        // the client area.
        if (!cursorPos(&cursor) || !screen_.getClientRect(client) || !client.isInside(cursor.x, cursor.y))
            return 0;
        InputService::current().clickLeft();
        return 1;
    }
    Direction direction = Direction::None;
    switch (key) {
        case VK_TAB:
        case VK_DOWN:
        case kPadDown: direction = Direction::Down; break;
        case VK_LEFT:
        case kPadLeft: direction = Direction::Left; break;
        case VK_UP:
        case kPadUp: direction = Direction::Up; break;
        case VK_RIGHT:
        case kPadRight: direction = Direction::Right; break;
        default: return 0;
    }
    const bool forward = direction == Direction::Down || direction == Direction::Right;
    InputWaitState& state = screen_.inputWait;
    const auto inOrder = [&]() -> FCLayerSelectItem* {
        if (screen_.layerSlots.empty())
            return nullptr;
        // Without a hovered item the walk enters at the near end: the first slot for down and
        // right, the last for up and left. If that slot yields no item, the search goes on from
        // there.
        const int start = forward ? screen_.layerSlots.head()->value : screen_.layerSlots.tail()->value;
        FCLayerSelectItem* item = lookupItem(start, false);
        return item ? item : nextItem(start, forward);
    };

    FCLayerSelectItem* target = nullptr;
    FCLayerSelectItem* hovered = lookupItem(state.hoveredItem, false);
    if (grid || links) {
        const Direction opposite = direction == Direction::Down   ? Direction::Up
                                   : direction == Direction::Up   ? Direction::Down
                                   : direction == Direction::Left ? Direction::Right
                                                                  : Direction::Left;
        // Pressing the opposite key goes back to the item the last step came from, even where the
        // table would lead elsewhere. Down from A to B stores A as the origin; Up on B then
        // returns to A and stores B, so another Down leads to B again.
        const bool reverses = state.navigationKey == static_cast<int>(opposite);
        if (hovered) {
            if (reverses)
                target = findItemByCode(state.navigationOrigin);
            // Stored only after the lookup above, which still needs the previous origin.
            state.navigationOrigin = hovered->code;
            if (!target)
                target = grid ? gridStep(direction, hovered->code, columns, rows, grid)
                              : linkedItem(direction, hovered->code, links);
        } else {
            // Nothing is hovered, so there is no code to look up in the table; the cursor's own
            // position decides first, then the slot order.
            target = nearestItemToward(direction);
            if (!target)
                target = inOrder();
        }
    } else {
        target = hovered ? nextItem(state.hoveredItem, forward) : inOrder();
    }
    state.navigationKey = static_cast<int>(direction);
    return target ? warpToItem(target) : 0;
}

// Moves the cursor to the point that the item's layer gives for its code; returns 0 without an
// item, a layer or such a point.
int HostScreen::warpToItem(FCLayerSelectItem* item) {
    FCPoint point;
    if (!item || !item->layer || !item->layer->hotSpotPoint(item->code, &point))
        return 0;
    const POINT target = point;
    setCursorPos(&target);
    return 1;
}

bool HostScreen::cursorPos(POINT* out) const {
    if (!out)
        return false;
    // An active proxy answers for the window itself; otherwise the system position is converted
    // from screen to client coordinates. setCursorPos makes the same choice, so a position read
    // here can be written back there.
    if (screen_.proxy && screen_.hasProxy()) {
        screen_.proxy->cursorPos(*out, screen_.handle);
        return true;
    }
    if (!InputService::current().cursorPos(*out))
        return false;
    ScreenToClient(screen_.handle, out);
    return true;
}

void HostScreen::setCursorPos(const POINT* point) const {
    if (!point)
        return;
    if (screen_.proxy && screen_.hasProxy()) {
        screen_.proxy->setCursorPos(*point, screen_.handle);
        return;
    }
    // ClientToScreen writes into its argument, so the caller's point is copied first.
    POINT onScreen = *point;
    ClientToScreen(screen_.handle, &onScreen);
    InputService::current().setCursorPos(onScreen);
}

FCLayerSelectItem* HostScreen::nextItem(int id, bool forward) const {
    std::vector<int> ids(screen_.layerSlots.begin(), screen_.layerSlots.end());
    const auto found = std::ranges::find(ids, id);
    if (found == ids.end())
        return nullptr;
    const int count = static_cast<int>(ids.size());
    const int start = static_cast<int>(found - ids.begin());
    // Goes round the ring of slots once, skipping ids without an item and never returning to the
    // start. With 4 slots, forward from index 3 tries 0, 1, 2; backward from index 0 tries 3, 2,
    // 1, the added count keeping the remainder from going negative. A lone slot gives null.
    for (int step = 1; step < count; ++step) {
        const int index = forward ? (start + step) % count : (start - step + count) % count;
        if (FCLayerSelectItem* item = lookupItem(ids[index], false))
            return item;
    }
    return nullptr;
}

FCLayerSelectItem* HostScreen::linkedItem(Direction direction, int code, const FCLVLinkRecord* links) const {
    // The table ends at a record with a negative code. The first record for the code decides, even
    // when its neighbour is not found.
    for (const FCLVLinkRecord* link = links; link && link->code >= 0; ++link) {
        if (link->code != code)
            continue;
        switch (direction) {
            case Direction::Up: return findItemByCode(link->up);
            case Direction::Left: return findItemByCode(link->left);
            case Direction::Down: return findItemByCode(link->down);
            default: return findItemByCode(link->right);
        }
    }
    return nullptr;
}

FCRect HostScreen::onScreen(const FCLayerSelectItem& item) const {
    return item.layer ? item.layer->toScreen(item.rect) : item.rect;
}

FCLayerSelectItem* HostScreen::nearestItemToward(Direction direction) const {
    POINT p{};
    if (!cursorPos(&p))
        return nullptr;
    FCLayerSelectItem* best = nullptr;
    for (const int id : screen_.layerSlots) {
        FCLayerSelectItem* item = lookupItem(id, false);
        if (!item)
            continue;
        // The cursor is in client coordinates, so the item's rectangle is converted before the two
        // are compared. An item counts only if it lies wholly beyond the cursor and spans the
        // cursor's row or column.
        const FCRect r = onScreen(*item);
        const bool inRow = r.top <= p.y && p.y < r.bottom;
        const bool inColumn = r.left <= p.x && p.x < r.right;
        const FCRect& own = item->rect;
        bool better = false;
        switch (direction) {
            case Direction::Left: better = r.right < p.x && inRow && (!best || own.right > best->rect.right); break;
            case Direction::Up: better = r.bottom < p.y && inColumn && (!best || own.bottom > best->rect.bottom); break;
            case Direction::Right: better = p.x < r.left && inRow && (!best || own.left < best->rect.left); break;
            default: better = p.y < r.top && inColumn && (!best || own.top < best->rect.top); break;
        }
        if (better)
            best = item;
    }
    return best;
}

// Steps one cell from the item's cell, wrapping at the edges, and resolves what lies there: an
// item code, or a marker that hands the choice to a neighbour. The grid is stored row by row and
// must hold columns times rows values.
FCLayerSelectItem* HostScreen::gridStep(Direction direction, int code, int columns, int rows, const int* grid) const {
    if (columns <= 0 || rows <= 0)
        return nullptr;
    const auto cell = [&](int column, int row) { return grid[row * columns + column]; };
    int column = -1;
    int row = -1;
    // An item that fills several cells is left from its first one in reading order, since the
    // search stops there.
    for (int r = 0; r < rows && column < 0; ++r) {
        for (int c = 0; c < columns; ++c) {
            if (cell(c, r) == code) {
                column = c;
                row = r;
                break;
            }
        }
    }
    if (column < 0)
        return nullptr;
    // The remainder of a negative value is negative in C++, hence the second one: wrap(-1, 4) is
    // (-1 + 4) % 4 = 3.
    const auto wrap = [](int value, int count) { return (value % count + count) % count; };
    switch (direction) {
        case Direction::Up: row = wrap(row - 1, rows); break;
        case Direction::Down: row = wrap(row + 1, rows); break;
        case Direction::Left: column = wrap(column - 1, columns); break;
        default: column = wrap(column + 1, columns); break;
    }
    // The first item met from the new cell on each side, a cell at a time.
    const auto walk = [&](int dx, int dy) -> FCLayerSelectItem* {
        for (int step = 1; step <= rows; ++step) {
            const int value = cell(wrap(column + dx * step, columns), wrap(row + dy * step, rows));
            if (FCLayerSelectItem* item = findItemByCode(value))
                return item;
        }
        return nullptr;
    };
    FCLayerSelectItem* up = walk(0, -1);
    FCLayerSelectItem* down = walk(0, 1);
    FCLayerSelectItem* left = walk(-1, 0);
    FCLayerSelectItem* right = walk(1, 0);
    const bool vertical = direction == Direction::Up || direction == Direction::Down;
    FCLayerSelectItem* ahead = direction == Direction::Up     ? up
                               : direction == Direction::Down ? down
                               : direction == Direction::Left ? left
                                                              : right;
    FCLayerSelectItem* side = vertical ? nearerItem(left, right) : nearerItem(up, down);
    // The walk wraps, so it can come back to the item being left. In a column of three, a step
    // down from row 0 lands on row 1; the walk then tries row 2 and row 0, the start. The first
    // and last markers below then prefer the side.
    const bool aheadIsStart = ahead && ahead->code == code;
    switch (const int value = cell(column, row)) {
        case kNearerSideOrAhead: return !ahead || aheadIsStart ? side : nearerItem(side, ahead);
        case kSideFirst: return side ? side : ahead;
        case kAheadFirst: return ahead && !aheadIsStart ? ahead : side;
        default: {
            // A code without an item, such as one not on the screen now, passes the step on to the
            // next item ahead.
            FCLayerSelectItem* item = findItemByCode(value);
            return item ? item : ahead;
        }
    }
}

FCLayerSelectItem* HostScreen::nearerItem(FCLayerSelectItem* a, FCLayerSelectItem* b) const {
    if (!a)
        return b;
    if (!b)
        return a;
    POINT p{};
    cursorPos(&p);
    // Squared distance to the corner nearest the cursor. For a box 100..200 by 50..70 and the
    // cursor at (90, 65) that is corner (100, 70), so 100 + 25 = 125. On a tie the first argument
    // wins, which puts left before right and a side before the item ahead.
    const auto distance = [&p](const FCRect& r) {
        const long long x = p.x < (r.left + r.right) / 2 ? r.left : r.right;
        const long long y = p.y < (r.top + r.bottom) / 2 ? r.top : r.bottom;
        return (x - p.x) * (x - p.x) + (y - p.y) * (y - p.y);
    };
    return distance(onScreen(*b)) < distance(onScreen(*a)) ? b : a;
}
