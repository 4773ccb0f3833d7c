// The changed areas of a picture.
#pragma once

#include <span>
#include <vector>

#include "lib/core/system/geometry.h"
#include "lib/core/system/lock.h"

/// Rectangles that overlap are merged as they arrive; some overlap may remain. Once the clip area is covered, it is
/// the only rectangle. Safe between threads.
class FCRectSet {
public:
    /// An empty rectangle clips nothing.
    void setClip(const FCRect& rect);
    /// The clip stays.
    void clear();

    void add(const FCRect& rect);
    void add(int x, int y, int width, int height) { add(FCRect::fromXYWH(x, y, width, height)); }
    void addAll(const FCRectSet& other);

    /// The union of all rectangles.
    FCRect bounds() const;
    int count() const;
    bool isEmpty() const { return count() == 0; }
    bool isFull() const;

    /// Hold `lock()` while using these, and add nothing meanwhile.
    std::span<const FCRect> rects() const { return rects_; }
    const FCCriticalSection& lock() const { return lock_; }

private:
    std::vector<FCRect> rects_;
    bool full_ = false;
    FCCriticalSection lock_;
    FCRect clip_;
    FCRect bounds_;
};
