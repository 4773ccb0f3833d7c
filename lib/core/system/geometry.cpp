#include "lib/core/system/geometry.h"

#include <algorithm>
#include <cstdint>

#include "lib/core/files/file.h"
#include "lib/core/system/drawing.h"

namespace {

/// a * b / c, truncated towards zero, without an overflow on the way.
int scaled(int a, int b, int c) {
    return static_cast<int>(std::int64_t{a} * b / c);
}

/// Returns whether the axis stopped at its minimum.
bool scaleAxis(int& low, int& high, int numerator, int denominator, int minimum) {
    if (denominator <= 0 || numerator == denominator)
        return false;
    const int wanted = scaled(high - low, numerator, denominator);
    const int extent = std::max(wanted, minimum);
    low += (high - low - extent) / 2;
    high = low + extent;
    return wanted < minimum;
}

FCRect shrunk(FCRect rect, int inset) {
    rect.adjust(inset, inset, -inset, -inset);
    return rect;
}

}  // namespace

void FCPoint::save(FCFile& file) const {
    if (file.isOpen())
        file.writeValue(*this);
}

void FCPoint::load(FCFile& file) {
    if (file.isOpen())
        file.readValue(*this);
}

bool FCRect::intersects(const FCRect& other) const {
    return FCRect(*this).intersect(other);
}

bool FCRect::intersect(const FCRect& other) {
    left = std::max(left, other.left);
    top = std::max(top, other.top);
    right = std::min(right, other.right);
    bottom = std::min(bottom, other.bottom);
    if (left < right && top < bottom)
        return true;
    *this = {};
    return false;
}

void FCRect::unite(const FCRect& other) {
    const auto hasArea = [](const FCRect& rect) { return rect.left < rect.right && rect.top < rect.bottom; };
    if (!hasArea(*this))
        *this = hasArea(other) ? other : FCRect();
    else if (hasArea(other))
        *this = {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                 std::max(bottom, other.bottom)};
}

FCRect FCRect::interpolate(const FCRect& from, const FCRect& to, int step, int steps) {
    if (step == 0)
        return from;
    if (step == steps || steps == 0)
        return to;
    const auto between = [&](std::int64_t start, std::int64_t end) {
        return static_cast<int>((step * end + (steps - step) * start) / steps);
    };
    return {between(from.left, to.left), between(from.top, to.top), between(from.right, to.right),
            between(from.bottom, to.bottom)};
}

bool FCRect::moveInside(const FCRect& bounds) {
    moveTo(std::max(bounds.left, std::min(left, bounds.right - width())),
           std::max(bounds.top, std::min(top, bounds.bottom - height())));
    return bounds.contains(*this);
}

void FCRect::fitAspect(int areaWidth, int areaHeight) {
    if (isEmpty())
        return;
    const int widthAtFullHeight = scaled(areaHeight, width(), height());
    const int heightAtFullWidth = scaled(areaWidth, height(), width());
    const bool fillsWidth = width() < height() ? areaWidth < widthAtFullHeight : heightAtFullWidth <= areaHeight;
    if (fillsWidth)
        setXYWH(0, (areaHeight - heightAtFullWidth) / 2, areaWidth, heightAtFullWidth);
    else
        setXYWH((areaWidth - widthAtFullHeight) / 2, 0, widthAtFullHeight, areaHeight);
}

FCRect::Scaled FCRect::scale(const FCSize& numerator, const FCSize& denominator, const FCSize& minimum) {
    if (isEmpty())
        return Scaled::Empty;
    const bool widthLimited = scaleAxis(left, right, numerator.cx, denominator.cx, minimum.cx);
    const bool heightLimited = scaleAxis(top, bottom, numerator.cy, denominator.cy, minimum.cy);
    return widthLimited || heightLimited ? Scaled::Limited : Scaled::Fully;
}

void FCRect::toString(FCString& out, const char* separator) const {
    out.appendInt(left).append(separator).appendInt(top).append(separator);
    out.appendInt(width()).append(separator).appendInt(height());
}

void FCRect::fromString(FCString& in, const char* separator) {
    const auto nextNumber = [&]() -> std::int64_t {
        FCString field;
        in.nextField(field, separator, false);
        return field.toInt();
    };
    left = static_cast<int>(nextNumber());
    top = static_cast<int>(nextNumber());
    right = static_cast<int>(left + nextNumber());
    bottom = static_cast<int>(top + nextNumber());
}

void FCRect::save(FCFile& file) const {
    if (file.isOpen())
        file.writeValue(*this);
}

void FCRect::load(FCFile& file) {
    if (file.isOpen())
        file.readValue(*this);
}

void FCRect::drawFocus(HWND window) const {
    const FCDeviceContext dc(window, FCDeviceContext::Kind::Window);
    const RECT rect = *this;
    DrawFocusRect(dc.handle(), &rect);
}

void FCRect::fill(HDC dc, COLORREF color, int inset, UINT brushStyle) const {
    const LOGBRUSH description{brushStyle, color, 0};
    const UniqueBrush brush(CreateBrushIndirect(&description));
    const RECT area = shrunk(*this, inset);
    FillRect(dc, &area, brush.get());
}

void FCRect::drawPlate(HDC dc, COLORREF color, int border, int inset) const {
    const ScopedSelection noPen(dc, GetStockObject(NULL_PEN));
    fill(dc, color, inset);
    // Without a pen, Rectangle stops one pixel short.
    const int margin = border + inset;
    Rectangle(dc, left + margin, top + margin, right - margin + 1, bottom - margin + 1);
}

void FCRect::drawFrame(HDC dc, COLORREF color, int penWidth, int inset, int rop2, int bkMode) const {
    const FCRect frame = shrunk(*this, inset);
    const int lastX = frame.right - 1;
    const int lastY = frame.bottom - 1;
    const POINT corners[] = {frame.topLeft(), {lastX, frame.top}, {lastX, lastY}, {frame.left, lastY}, frame.topLeft()};

    const UniquePen pen(CreatePen(PS_SOLID, penWidth, color));
    const ScopedSelection selection(dc, pen.get());
    const int oldRop2 = SetROP2(dc, rop2);
    const int oldBkMode = bkMode == -1 ? GetBkMode(dc) : SetBkMode(dc, bkMode);
    Polyline(dc, corners, std::size(corners));
    SetBkMode(dc, oldBkMode);
    SetROP2(dc, oldRop2);
}
