#include "runtime/display/screen/rect_set.h"

#include <algorithm>

void FCRectSet::setClip(const FCRect& rect) {
    FCAutoLock guard(lock_);
    clip_ = rect;
    full_ = false;
}

void FCRectSet::clear() {
    FCAutoLock guard(lock_);
    rects_.clear();
    bounds_ = {};
    full_ = false;
}

void FCRectSet::add(const FCRect& rect) {
    FCAutoLock guard(lock_);
    const bool clips = !clip_.isEmpty();
    FCRect merged = rect;
    if (full_ || merged.isEmpty() || (clips && !merged.intersect(clip_)))
        return;
    bounds_.unite(merged);

    for (;;) {
        const auto met = std::ranges::find_if(rects_, [&](const FCRect& other) { return other.intersects(merged); });
        if (met == rects_.end() || merged.contains(*met))
            break;
        merged.unite(*met);
        rects_.erase(met);
    }
    if (clips && merged.contains(clip_)) {
        rects_.clear();
        merged = bounds_ = clip_;
        full_ = true;
    }
    rects_.push_back(merged);
}

void FCRectSet::addAll(const FCRectSet& other) {
    if (&other == this)
        return;
    FCAutoLock guard(lock_);
    FCAutoLock otherGuard(other.lock_);
    for (const FCRect& rect : other.rects_)
        add(rect);
}

FCRect FCRectSet::bounds() const {
    FCAutoLock guard(lock_);
    return bounds_;
}

int FCRectSet::count() const {
    FCAutoLock guard(lock_);
    return static_cast<int>(rects_.size());
}

bool FCRectSet::isFull() const {
    FCAutoLock guard(lock_);
    return full_;
}
