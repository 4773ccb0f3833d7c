#include "runtime/display/windows/click_map.h"

#include "runtime/display/windows/viewport.h"

FCClickMap::~FCClickMap() {
    if (owner)
        owner->removeClickMap(this);
}

int FCClickMap::hitTest(int x, int y) const {
    const FCPoint inMap{x - position.x, y - position.y};
    return bounds().isInside(inMap.x, inMap.y) ? getPixel(inMap.x, inMap.y) : kOutside;
}

bool FCClickMap::onMouse(UINT message, WPARAM, LPARAM lParam) {
    lastPoint = FCPoint::fromLParam(lParam);
    FCClickMap& keeper = master ? *master : *this;
    if (message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN)
        keeper.current = kNoRegion;
    else if (message != WM_MOUSEMOVE)
        return false;
    const int region = hitTest(lastPoint.x, lastPoint.y);
    if (region == kOutside || (region == 0 && skipZero))
        return false;
    if (region != keeper.current && callback)
        callback(keeper, message, region);
    keeper.current = region;
    return true;
}

void FCClickMap::defaultCallback(FCClickMap& map, UINT message, int region) {
    const bool isHover = message == WM_MOUSEMOVE && map.hover;
    map.lastMessage = message;
    map.lastValue = isHover ? kHoverBase + std::max(region, 0) : region;
    if (isHover || message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN)
        map.event.set();
}

void FCClickMap::post(int value) {
    const FCAutoLock locked(queueLock_);
    queue_.add(value);
    event.set();
}

std::optional<int> FCClickMap::takePosted() {
    const FCAutoLock locked(queueLock_);
    return queue_.pop();
}

void FCClickMap::attach(FCViewport& window, int x, int y, bool keepBackup) {
    owner = &window;
    position = {x, y};
    if (keepBackup) {
        backup_.create(width(), height());
        backup_.copyPalette(window.surface);
        window.surface.copyTo(backup_, {0, 0, x, y, width(), height()});
    }
    const FCAutoLock locked(queueLock_);
    event.create(true, true);
}

void FCClickMap::detach() {
    if (owner && backup_.hasPicture()) {
        backup_.copyTo(owner->surface, {position.x, position.y, 0, 0, backup_.width(), backup_.height()});
        owner->invalidate(position.x, position.y, backup_.width(), backup_.height(), false);
    }
    backup_.release();
    owner = nullptr;
    const FCAutoLock locked(queueLock_);
    event.set();
    event.close();
}
