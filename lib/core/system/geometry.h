// Points, sizes and rectangles in pixels.
#pragma once

#include <windows.h>

class FCFile;
class FCString;

struct FCSize {
    int cx = 0;
    int cy = 0;

    bool operator==(const FCSize&) const = default;
};

struct FCPoint {
    int x = 0;
    int y = 0;

    constexpr FCPoint() = default;
    constexpr FCPoint(int x, int y) : x(x), y(y) {}
    constexpr FCPoint(const POINT& point) : x(point.x), y(point.y) {}
    constexpr operator POINT() const { return {x, y}; }
    /// The position that a mouse message packs into its LPARAM. Either half may be negative.
    static constexpr FCPoint fromLParam(LPARAM packed) {
        return {static_cast<short>(LOWORD(packed)), static_cast<short>(HIWORD(packed))};
    }
    bool operator==(const FCPoint&) const = default;

    /// x and y as 32-bit integers; nothing happens when the file is not open.
    void save(FCFile& file) const;
    void load(FCFile& file);
};

/// The right and bottom edges are exclusive. Constructors and edits normalise, unless said otherwise.
struct FCRect {
    enum class Scaled { Empty = -1, Limited = 0, Fully = 1 };

    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr FCRect() = default;
    constexpr FCRect(int left, int top, int right, int bottom) : left(left), top(top), right(right), bottom(bottom) {
        normalize();
    }
    constexpr FCRect(const RECT& rect) : FCRect(rect.left, rect.top, rect.right, rect.bottom) {}
    static constexpr FCRect fromXYWH(int x, int y, int width, int height) { return {x, y, x + width, y + height}; }
    constexpr operator RECT() const { return {left, top, right, bottom}; }
    bool operator==(const FCRect&) const = default;

    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
    constexpr FCSize size() const { return {width(), height()}; }
    constexpr FCPoint topLeft() const { return {left, top}; }
    constexpr bool isEmpty() const { return left == right || top == bottom; }
    constexpr bool isSameSize(const FCRect& other) const { return size() == other.size(); }
    constexpr bool isInside(int x, int y) const { return left <= x && x < right && top <= y && y < bottom; }
    constexpr bool contains(const FCRect& other) const {
        return left <= other.left && top <= other.top && other.right <= right && other.bottom <= bottom;
    }
    bool intersects(const FCRect& other) const;

    constexpr void normalize() {
        order(left, right);
        order(top, bottom);
    }
    void setXYWH(int x, int y, int width, int height) { *this = fromXYWH(x, y, width, height); }
    void adjust(int dLeft, int dTop, int dRight, int dBottom) {
        *this = {left + dLeft, top + dTop, right + dRight, bottom + dBottom};
    }
    void offset(int dx, int dy) {
        left += dx;
        top += dy;
        right += dx;
        bottom += dy;
    }
    void moveTo(int x, int y) { offset(x - left, y - top); }

    /// False when the two do not overlap; all edges are then 0.
    bool intersect(const FCRect& other);
    bool intersect(int x, int y, int width, int height) { return intersect(fromXYWH(x, y, width, height)); }
    /// An empty rectangle adds nothing to a union.
    void unite(const FCRect& other);
    void unite(int x, int y, int width, int height) { unite(fromXYWH(x, y, width, height)); }

    /// The rectangle at `step` of `steps` on the way from one to the other.
    [[nodiscard]] static FCRect interpolate(const FCRect& from, const FCRect& to, int step, int steps);
    /// Moves into `bounds`, whose left and top edges win. False when the rectangle is too large to fit.
    bool moveInside(const FCRect& bounds);
    /// Becomes the largest rectangle of its own shape that fits (0, 0)-(width, height), centred there.
    void fitAspect(int width, int height);
    /// Scales about the centre, axis by axis; a scaled axis stops at `minimum`.
    Scaled scale(const FCSize& numerator, const FCSize& denominator, const FCSize& minimum);

    /// Appends x, y, width and height.
    void toString(FCString& out, const char* separator) const;
    /// Reads x, y, width and height from the cursor of `in`, without normalising.
    void fromString(FCString& in, const char* separator);
    /// The four edges as 32-bit integers; nothing happens when the file is not open.
    void save(FCFile& file) const;
    void load(FCFile& file);

    void drawFocus(HWND window) const;
    void fill(HDC dc, COLORREF color, int inset = 0, UINT brushStyle = BS_SOLID) const;
    /// A border of `color` around a face painted with the brush selected in the DC.
    void drawPlate(HDC dc, COLORREF color, int border, int inset) const;
    /// `bkMode` -1 leaves the background mode alone.
    void drawFrame(HDC dc, COLORREF color, int penWidth = 1, int inset = 0, int rop2 = R2_COPYPEN,
                   int bkMode = -1) const;

private:
    static constexpr void order(int& low, int& high) {
        if (low > high) {
            const int oldLow = low;
            low = high;
            high = oldLow;
        }
    }
};
