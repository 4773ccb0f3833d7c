/*
 * Keeps the overlays of a layer and blends them onto the screen. A new overlay is made outside the
 * lock, moved into the owning list and sorted into one of two pointer lists, below or above the
 * layer's picture, which drawing then walks. An overlay as large as its source rectangle is
 * blended straight from its picture; any other goes through a stretched copy that is kept between
 * draws and dropped when pixels, palette or draw mode change. The pointer lists do not own
 * anything, so they have to be kept in step with the owning list.
 */
#include "runtime/display/layers/overlays.h"

#include <algorithm>

namespace {

/// Pixels and alpha are stretched apart, so that the result can be blended like its source.
void stretchWithAlpha(const FCVSurface24& source, const FCRect& sourceRect, FCVSurface24& target) {
    // The target may be a cache from an earlier stretch, whose alpha must not linger in the new
    // result.
    target.deleteAlpha();
    source.stretchTo24(target, stretchArea(target.bounds(), sourceRect), kStretchAll);
}

}  // namespace

void FCOverlaySurface::setup(const OverlaySetup& description, const FCVSurface& source) {
    // Also clears the flags, so kTrueColor has to be set after it.
    release();
    id = description.id;
    order = description.order;
    opacity.set(kFullLevel);
    if (description.trueColor) {
        flags = kTrueColor;
        picture.create(UxLayerSurface::Kind::TrueColor, 0, 0);
        picture.surface24()->assign(source);
    } else {
        picture.assign(source);
    }
    place(description, source.bounds().size());
}

void FCOverlaySurface::setup(const OverlaySetup& description, const FCVSurface24& source) {
    release();
    id = description.id;
    order = description.order;
    opacity.set(kFullLevel);
    if (description.trueColor) {
        flags = kTrueColor;
        picture.assign(source);
    } else {
        picture.create(UxLayerSurface::Kind::Indexed, source.width(), source.height());
        FCVSurface* indexed = picture.surface8();
        indexed->setDefaultPalette(false);
        source.stretchTo8(*indexed, stretchArea(indexed->bounds(), source.bounds()), 0);
    }
    place(description, source.bounds().size());
}

void FCOverlaySurface::place(const OverlaySetup& description, FCSize sourceSize) {
    const StretchArea& given = description.area;
    // Just negative sizes are replaced: with a source 64 wide, -1 becomes 64 while 0 is passed on
    // as given.
    const FCRect sourceRect = FCRect::fromXYWH(given.sx, given.sy, given.sw < 0 ? sourceSize.cx : given.sw,
                                               given.sh < 0 ? sourceSize.cy : given.sh);
    area.set(description.point, sourceRect, {given.dx, given.dy}, {given.dw, given.dh});
}

// Leaves the level and the area as they were; setup() sets both anew right after calling this.
void FCOverlaySurface::release() {
    picture.release();
    cache.reset();
    id = kNoId;
    order = 0;
    flags = 0;
}

bool FCOverlaySurface::draw(FCVSurface24& screen, FCPoint layerOrigin, int level, const FCRect& clip) {
    if (!isShown())
        return false;
    // A level that is passed in is remembered as the current one. Drawn with 128 and then with -1,
    // the overlay uses 128 both times; with kOwnOpacity the passed level is ignored and nothing
    // changes.
    if ((flags & kOwnOpacity) || level < 0)
        level = opacity.current;
    opacity.current = level;

    FCRect place = area.destination;
    place.offset(layerOrigin.x, layerOrigin.y);
    FCRect part = place;
    // Leaves before lastSource and lastDestination are recorded, so these tell of the last draw
    // that reached a blit.
    if (area.source.isEmpty() || !part.intersect(clip))
        return true;

    // The offset into the picture is how far the clip cuts into the overlay: placed at 100 and
    // clipped from 120, it starts at 20, and a source rectangle beginning at 8 makes that 28 in
    // the unstretched case.
    BlitArea blit{part.left, part.top, part.left - place.left, part.top - place.top, part.width(), part.height()};
    if (area.source.isSameSize(place)) {
        blit.sx += area.source.left;
        blit.sy += area.source.top;
        picture.blendBlt(screen, blit, level);
    } else {
        // The cache holds just the source rectangle, already stretched, so the offsets need no
        // source corner added.
        refreshCache();
        cache->blendBlt(screen, blit, level);
    }
    area.lastSource = area.source;
    area.lastDestination = area.destination;
    return true;
}

void FCOverlaySurface::refreshCache() {
    const FCSize size = area.destination.size();
    // A new size needs a new surface, a changed geometry of the same size reuses the old one, and
    // otherwise the copy stands. Changed pixels are not noticed here, which is why the methods
    // that alter the picture reset the cache.
    if (!cache || cache->bounds().size() != size)
        cache = std::make_unique<FCVSurface24>(size.cx, size.cy);
    else if (!area.geometryChanged())
        return;

    // An 8-bit picture is turned into 24-bit colour before stretching. The cache therefore holds
    // finished colours, and a later palette change would not show in it without a reset.
    if (const FCVSurface* indexed = picture.surface8())
        stretchWithAlpha(FCVSurface24(*indexed), area.source, *cache);
    else
        stretchWithAlpha(*picture.surface24(), area.source, *cache);
}

void FCOverlaySurface::blitFrom(const FCVSurface& source, const BlitArea& blit) {
    source.copyToLayer(picture, blit);
    cache.reset();
}

void FCOverlaySurface::copyPaletteFrom(const UxLayerSurface& source) {
    if (source.surface8() && picture.setPaletteFrom(*source.surface8()))
        cache.reset();
}

void FCOverlaySurface::setDrawMode(DrawMode mode) {
    if (FCVSurface* indexed = picture.surface8()) {
        indexed->setLevel(mode);
        cache.reset();
    }
}

void FCOverlaySurface::setOption(bool on) {
    if (FCVSurface* indexed = picture.surface8()) {
        indexed->setAdditive(on);
        cache.reset();
    }
}

void FCOverlaySurface::setFlag(unsigned flag, bool on) {
    // Without a picture the flags stay as they are, so a released overlay cannot be marked as
    // shown.
    if (picture.surface())
        flags = on ? flags | flag : flags & ~flag;
}

void FCOverlaySurface::uniteRect(FCRect& rect, FCPoint layerOrigin) const {
    // The places it has left are included so that a redraw also covers what was drawn there: moved
    // from columns 10 to 30 to columns 50 to 70, the overlay yields 10 to 70.
    for (FCRect place : {area.previousDestination, area.movedFrom, area.destination}) {
        place.offset(layerOrigin.x, layerOrigin.y);
        rect.unite(place);
    }
}

void FCOverlayLayers::add(const OverlaySetup& description, const FCVSurface& source) {
    addMade(description, [&](FCOverlaySurface& overlay) { overlay.setup(description, source); });
}

void FCOverlayLayers::add(const OverlaySetup& description, const FCVSurface24& source) {
    addMade(description, [&](FCOverlaySurface& overlay) { overlay.setup(description, source); });
}

void FCOverlayLayers::addMade(const OverlaySetup& description, const std::function<void(FCOverlaySurface&)>& setup) {
    // find() refuses this id, so an overlay stored under it could not be changed or removed
    // singly.
    if (description.id == FCOverlaySurface::kNoId)
        return;
    // Made first, because the source may be the picture of the overlay that is replaced.
    auto overlay = std::make_unique<FCOverlaySurface>();
    setup(*overlay);

    FCAutoLock guard(lock_);
    // The removal skips its own rebuild because the one after the insertion serves for both. The
    // lock has to be re-entrant, as both calls take it again.
    remove(description.id, false);
    overlays_.push_back(std::move(overlay));
    rebuildOrder();
}

bool FCOverlayLayers::remove(int id, bool rebuild) {
    FCAutoLock guard(lock_);
    FCOverlaySurface* const overlay = find(id);
    if (!overlay)
        return false;
    // The pointers go before the owning entry, whose erasure destroys the overlay and would leave
    // them dangling.
    std::erase(below_, overlay);
    std::erase(above_, overlay);
    std::erase_if(overlays_, [overlay](const auto& owned) { return owned.get() == overlay; });
    if (rebuild)
        rebuildOrder();
    return true;
}

void FCOverlayLayers::clear() {
    FCAutoLock guard(lock_);
    below_.clear();
    above_.clear();
    overlays_.clear();
}

void FCOverlayLayers::modify(int id, const OverlayChange& change) {
    FCAutoLock guard(lock_);
    FCOverlaySurface* const overlay = find(id);
    if (!overlay)
        return;
    if (change.what & OverlayChange::kMove)
        overlay->area.moveTo(change.topLeft.x, change.topLeft.y);
    if ((change.what & OverlayChange::kPalette) && change.paletteSource)
        overlay->copyPaletteFrom(*change.paletteSource);
    if (change.what & OverlayChange::kGlyphMode)
        overlay->setDrawMode(change.on ? DrawMode::Glyph : DrawMode::Normal);
    // Both mode bits share the one switch, and the later call wins: with both set and the switch
    // on, the mode ends as Intensity.
    if (change.what & OverlayChange::kIntensityMode)
        overlay->setDrawMode(change.on ? DrawMode::Intensity : DrawMode::Normal);
    if (change.what & OverlayChange::kAdditive)
        overlay->setOption(change.on);
    if (change.what & OverlayChange::kMarked)
        overlay->setMarked(change.on);
    if (change.what & OverlayChange::kShown)
        overlay->setShown(change.on);
    // Since 0 means unchanged, this method cannot take an overlay out of drawing by its order;
    // hiding it does that.
    if (change.order == 0)
        return;
    overlay->order = change.order;
    // When the old drawing order is kept, the new number is stored but the lists stay as they
    // were. An overlay changed from -1 to 2 is still drawn below the picture until the next
    // rebuild.
    if (!(change.what & OverlayChange::kKeepDrawingOrder))
        rebuildOrder();
}

void FCOverlayLayers::blitInto(int id, const FCVSurface* source, const BlitArea& blit) {
    FCAutoLock guard(lock_);
    if (FCOverlaySurface* overlay = find(id); overlay && source)
        overlay->blitFrom(*source, blit);
}

void FCOverlayLayers::rebuildOrder() {
    FCAutoLock guard(lock_);
    below_.clear();
    above_.clear();
    for (const auto& overlay : overlays_) {
        if (overlay->order == 0)
            continue;
        Order& list = overlay->order < 0 ? below_ : above_;
        // Inserting after equal orders keeps the sequence in which overlays were added, so the
        // later one is drawn on top. Orders 2, 1, 2 give 1, first 2, second 2.
        list.insert(std::ranges::upper_bound(list, overlay->order, {}, &FCOverlaySurface::order), overlay.get());
    }
}

// The result is owned by the list and a removal frees it. The methods here therefore take the lock
// before they call this and hold it while they use the pointer.
FCOverlaySurface* FCOverlayLayers::find(int id) const {
    FCAutoLock guard(lock_);
    const auto found = std::ranges::find(overlays_, id, &FCOverlaySurface::id);
    return id != FCOverlaySurface::kNoId && found != overlays_.end() ? found->get() : nullptr;
}

DibSurface* FCOverlayLayers::findSurface(int id) const {
    FCAutoLock guard(lock_);
    const FCOverlaySurface* overlay = find(id);
    return overlay ? overlay->picture.surface() : nullptr;
}

int FCOverlayLayers::width(int id) const {
    FCAutoLock guard(lock_);
    const FCOverlaySurface* overlay = find(id);
    return overlay ? overlay->width() : 0;
}

int FCOverlayLayers::height(int id) const {
    FCAutoLock guard(lock_);
    const FCOverlaySurface* overlay = find(id);
    return overlay ? overlay->height() : 0;
}

bool FCOverlayLayers::isEmpty() const {
    FCAutoLock guard(lock_);
    return overlays_.empty();
}

void FCOverlayLayers::uniteRects(FCRect& rect, FCPoint layerOrigin) const {
    FCAutoLock guard(lock_);
    for (const auto& overlay : overlays_)
        if (overlay->isShown())
            overlay->uniteRect(rect, layerOrigin);
}

bool FCOverlayLayers::drawBelow(FCVSurface24& screen, FCPoint layerOrigin, int level, const FCRect& clip) {
    return draw(below_, screen, layerOrigin, level, clip);
}

bool FCOverlayLayers::drawAbove(FCVSurface24& screen, FCPoint layerOrigin, int level, const FCRect& clip) {
    return draw(above_, screen, layerOrigin, level, clip);
}

bool FCOverlayLayers::draw(const Order& order, FCVSurface24& screen, FCPoint layerOrigin, int level,
                           const FCRect& clip) {
    FCAutoLock guard(lock_);
    bool drew = false;
    // Accumulating with |= keeps the loop going after the first success, so the remaining overlays
    // are drawn too.
    for (FCOverlaySurface* overlay : order)
        drew |= overlay->draw(screen, layerOrigin, level, clip);
    return drew;
}
