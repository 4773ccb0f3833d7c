/*
 * Holds a region number for each pixel, turns mouse messages into callbacks, and hands values to a
 * waiting thread through an event and a locked queue. A mouse message looks up the region in this
 * map, but compares it with the current region of the master if there is one, so several maps can
 * share that state. attach ties the map to a window and opens the event; detach puts back the
 * covered picture and closes it.
 */
#include "runtime/display/windows/click_map.h"

#include "lib/core/files/file.h"
#include "lib/core/files/path_name.h"
#include "lib/core/system/services.h"
#include "lib/media/image/dib.h"
#include "lib/media/image/signature.h"
#include "runtime/display/windows/viewport.h"

namespace {

constexpr char kMapTag[] = "FCClickMap";

}  // namespace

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
    // A press forgets the current region first, so it calls back even in the region where the
    // mouse already is; a move within that region does not.
    if (message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN)
        keeper.current = kNoRegion;
    else if (message != WM_MOUSEMOVE)
        return false;
    const int region = hitTest(lastPoint.x, lastPoint.y);
    // Returns before current is updated, so moving out and back into the same region is not
    // reported as a change.
    if (region == kOutside || (region == 0 && skipZero))
        return false;
    if (region != keeper.current && callback)
        callback(keeper, message, region);
    // Set after the callback, which can still read the previous region in current, or kNoRegion
    // for a press.
    keeper.current = region;
    return true;
}

void FCClickMap::defaultCallback(FCClickMap& map, UINT message, int region) {
    const bool isHover = message == WM_MOUSEMOVE && map.hover;
    map.lastMessage = message;
    // Over region 5, a move with hover set gives 0x1005 and a press gives 5. Both values are
    // stored before the event is set, so a woken thread finds them.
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
    // post sets the event from other threads under this lock, so opening and closing it take the
    // lock too.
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
    // Set first to wake a thread that is still waiting, which closing alone would not do.
    event.set();
    event.close();
}

void FCClickMap::create(int cx, int cy, int fill, bool hoverReports, void* callerValue) {
    param = callerValue;
    hover = hoverReports;
    position = {};
    FCVSurface::create(cx, cy);
    // Keeps the low byte, so a fill of 0x105 becomes region 5.
    FCVSurface::fill(fill & 0xFF);
}

void FCClickMap::create(const FCDib& dib, bool hoverReports, void* callerValue) {
    param = callerValue;
    hover = hoverReports;
    position = {};
    DibSurface::create(dib);
}

void FCClickMap::load(FCFile& file, bool hoverReports, void* callerValue) {
    if (!file.isOpen())
        return;
    if (isBitmapFile(file)) {
        FCDib dib;
        dib.create(file);
        create(dib, hoverReports, callerValue);
    } else if (FCSignature(kMapTag).verify(file)) {
        // Steps back over the 15 bytes just verified, a 32-bit value and the tag with its
        // terminator, because restore verifies them again.
        file.seekRelative(-static_cast<LONG>(sizeof(std::uint32_t) + sizeof kMapTag));
        restore(file);
        param = callerValue;
    }
}

bool FCClickMap::save(const char* path) const {
    if (isFile(path)) {
        const FCString question = FCString(path).append("は\nすでに存在しています。上書きしてもよろしいですか？");
        if (messageBox(nullptr, question, "FCClickMap - save", MB_YESNO | kFailureBoxStyle) != IDYES)
            return false;
    }
    FCFile file;
    file.open(path, CREATE_ALWAYS, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ);
    store(file);
    return file.isOpen();
}

void FCClickMap::load(const char* path) {
    FCFile file;
    file.open(path, OPEN_EXISTING, GENERIC_READ, FILE_SHARE_READ);
    restore(file);
}

void FCClickMap::store(FCFile& file) const {
    if (!file.isOpen())
        return;
    FCSignature(kMapTag).write(file);
    file.writeValue(position.x);
    file.writeValue(position.y);
    DibSurface::store(file);
}

void FCClickMap::restore(FCFile& file) {
    if (!file.isOpen() || !FCSignature(kMapTag).verify(file))
        return;
    file.readValue(position.x);
    file.readValue(position.y);
    DibSurface::restore(file);
}
