/*
 * Serves a layer's picture at either depth by testing which of two pointers is set and calling the
 * matching method on that surface. Creating, loading and assigning go through hold, which swaps
 * the surface only when the kind changes. The owner that hears of changes is stored inside the
 * held surface, so it vanishes with release; hold and the assignment operator therefore read it
 * first and set it again. Transfers into another layer depend on the destination's depth as well
 * as the source's.
 */
#include "lib/media/surface/layer_surface.h"

#include "lib/media/image/image_info.h"
#include "lib/media/surface/row_operations.h"

namespace {

// A file of 4 or 8 bits a pixel gives Indexed, one of 24 or 32 gives TrueColor; None never comes
// out, so load has a surface to fill.
UxLayerSurface::Kind kindOfFile(const char* path) {
    constexpr int kMaxIndexedDepth = 8;
    UxImageInfo info;
    info.read(path);
    return info.bitsPerPixel <= kMaxIndexedDepth ? UxLayerSurface::Kind::Indexed : UxLayerSurface::Kind::TrueColor;
}

template <class T>
void fillThroughMask(Rows<T> rows, const FCRect& rect, ConstByteRows mask, std::uint32_t color) {
    // The mask is read from its own top left, and clip trims the area to both pictures: a 30 by 30
    // mask on a rectangle 40 wide and 20 high fills at most 30 by 20 pixels.
    BlitArea area{rect.left, rect.top, 0, 0, rect.width(), rect.height()};
    if (area.clip(mask, rows))
        fillPixelsMasked(area.inDestination(rows), area.inSource(mask), static_cast<T>(color));
}

}  // namespace

UxLayerSurface& UxLayerSurface::operator=(const UxLayerSurface& source) {
    // Settled before anything is assigned, since assigning can drop the old surface with its
    // owner. An Indexed holder with owner A that is given a TrueColor source with owner B keeps A;
    // given an Indexed source, it takes B. The copy constructor starts from an empty holder, so a
    // copy of a filled one gets no owner.
    SurfaceOwner* const newOwner = kind() == source.kind() ? source.owner() : owner();
    if (source.indexed_)
        assign(*source.indexed_);
    else if (source.trueColor_)
        assign(*source.trueColor_);
    else
        release();
    setOwner(newOwner);
    return *this;
}

void UxLayerSurface::hold(Kind wanted) {
    if (wanted == kind())
        return;
    // The owner lives in the surface that release destroys, so it has to be read before. For
    // Kind::None it is dropped, as no surface is left to take it.
    SurfaceOwner* const oldOwner = owner();
    release();
    if (wanted == Kind::Indexed)
        indexed_ = std::make_unique<UxLayerVSurface8>();
    else if (wanted == Kind::TrueColor)
        trueColor_ = std::make_unique<UxLayerVSurface24>();
    setOwner(oldOwner);
}

DibSurface* UxLayerSurface::create(Kind kind, int cx, int cy, SurfaceOwner* owner) {
    hold(kind);
    if (indexed_)
        indexed_->create(cx, cy);
    else if (trueColor_)
        trueColor_->create(cx, cy);
    // Replaces the owner that hold carried over, also with null when the caller names none.
    setOwner(owner);
    return surface();
}

bool UxLayerSurface::load(Kind kind, const char* path, unsigned effects, int key, SurfaceOwner* owner) {
    if (kind == Kind::None) {
        // Drops the old surface even when the file turns out to have the same depth, whereas a
        // kind named by the caller lets hold reuse it.
        release();
        kind = kindOfFile(path);
    }
    hold(kind);
    if (!surface())
        return false;
    const bool loaded = indexed_ ? indexed_->load(path, nullptr, key) : trueColor_->loadFile(path, 0, key);
    // The flags are separate bits, applied in this order: 0x3 flips both ways, which turns the
    // picture by 180 degrees. They run whatever the load returned.
    if (effects & kLoadUpsideDown)
        effect(SurfaceEffect::FlipVertical);
    if (effects & kLoadMirrored)
        effect(SurfaceEffect::FlipHorizontal);
    if (effects & kLoadGrey)
        effect(SurfaceEffect::Monotone, 255, 255, 255, 0, kPaletteSize);
    setOwner(owner);
    return loaded;
}

void UxLayerSurface::assign(const FCVSurface& source) {
    // May destroy a surface of the other depth, so the source must not be part of it; afterwards
    // indexed_ is set and needs no test.
    hold(Kind::Indexed);
    indexed_->assign(source);
}

void UxLayerSurface::assign(const FCVSurface24& source) {
    hold(Kind::TrueColor);
    trueColor_->assign(source);
}

void UxLayerSurface::release() {
    indexed_.reset();
    trueColor_.reset();
}

DibSurface* UxLayerSurface::surface() const {
    if (indexed_)
        return indexed_.get();
    return trueColor_.get();
}

SurfaceOwner* UxLayerSurface::owner() const {
    return indexed_ ? indexed_->owner : trueColor_ ? trueColor_->owner : nullptr;
}

void UxLayerSurface::setOwner(SurfaceOwner* owner) {
    if (indexed_)
        indexed_->owner = owner;
    else if (trueColor_)
        trueColor_->owner = owner;
}

void UxLayerSurface::invalidate(const FCRect* rect) {
    if (DibSurface* held = surface())
        held->invalidate(rect);
}

std::uint32_t UxLayerSurface::pixel(int x, int y) const {
    return indexed_ ? indexed_->getPixel(x, y) : trueColor_ ? trueColor_->getPixel(x, y) : 0;
}

FCDeviceContext* UxLayerSurface::lockDC() const {
    return surface() ? &surface()->lockDC() : nullptr;
}

void UxLayerSurface::unlockDC() const {
    if (const DibSurface* held = surface())
        held->unlockDC();
}

bool UxLayerSurface::isOpaque() const {
    // Only an 8-bit surface is asked for its level and additive mode; a 32-bit one is judged by
    // its alpha plane alone.
    if (indexed_ && (indexed_->level() != DrawMode::Normal || indexed_->isAdditive()))
        return false;
    return surface() && !hasAlpha();
}

void UxLayerSurface::createAlpha(int key, bool mode256, int fillLevel) {
    if (indexed_)
        indexed_->createAlpha(key, mode256, fillLevel);
    else if (trueColor_)
        trueColor_->createAlpha(fillLevel);
}

bool UxLayerSurface::fillAlpha(int value, const FCRect* rect) {
    FCVSurface* plane = alphaPlane();
    if (plane)
        plane->fill(value, rect);
    return plane != nullptr;
}

void UxLayerSurface::suspendAlpha() {
    if (DibSurface* held = surface())
        held->setAlphaEnabled(false);
}

void UxLayerSurface::resumeAlpha() {
    if (DibSurface* held = surface())
        held->setAlphaEnabled(true);
}

bool UxLayerSurface::setPalette(const RGBQUAD* colors, int start, int count) {
    if (indexed_)
        indexed_->setPalette(colors, start, count);
    return indexed_ != nullptr;
}

bool UxLayerSurface::setPaletteFrom(const FCVSurface& source, int start, int count) {
    return setPalette(source.palette(), start, count);
}

bool UxLayerSurface::setPaletteEntry(int index, int red, int green, int blue) {
    const RGBQUAD entry = paletteEntryOf(RGB(red, green, blue));
    if (indexed_)
        indexed_->setPaletteEntries(&entry, index, 0, 1);
    return indexed_ != nullptr;
}

void UxLayerSurface::fill(std::uint32_t color, const FCRect* rect, const FCVSurface* mask) {
    if (mask) {
        const FCRect area = rect ? *rect : mask->bounds();
        if (indexed_)
            fillThroughMask(indexed_->rows(), area, mask->rows(), color);
        else if (trueColor_)
            fillThroughMask(trueColor_->rows(), area, mask->rows(), color);
    } else if (indexed_) {
        indexed_->fill(static_cast<int>(color), rect);
    } else if (trueColor_) {
        // The surface's own fill takes red in the low byte, while the masked path above writes the
        // colour into the rows as it stands: 0x00FF8000 is passed here as 0x000080FF.
        trueColor_->fill(swapRedAndBlue(color), rect);
    }
}

void UxLayerSurface::effect(SurfaceEffect kind, int p1, int p2, int p3, int p4, int p5) {
    if (DibSurface* held = surface())
        held->effect(kind, p1, p2, p3, p4, p5);
}

void UxLayerSurface::store(FCFile& file) const {
    if (const DibSurface* held = surface())
        held->store(file);
}

// Nothing here chooses a kind: the data goes to the surface already held, so the caller has to
// create one of the right kind first. An empty holder reads nothing from the file.
void UxLayerSurface::restore(FCFile& file) {
    if (DibSurface* held = surface())
        held->restore(file);
}

// For a 32-bit surface the area's source position and the key go unused: a 100 by 50 picture with
// an area of 20 by 10 is scaled down, not cut.
void UxLayerSurface::copyTo8(FCVSurface& destination, const BlitArea& area, int key) const {
    if (indexed_)
        indexed_->copyTo(destination, area, key);
    else if (trueColor_)
        trueColor_->stretchWholeTo(destination, area.dx, area.dy, area.width, area.height);
}

bool UxLayerSurface::copyTo24(FCVSurface24& destination, const BlitArea& area, int key) const {
    if (indexed_)
        return indexed_->copyTo24(destination, area, key);
    return trueColor_ && trueColor_->copyTo(destination, area);
}

bool UxLayerSurface::copyRectTo24(FCVSurface24& destination, const BlitArea& area, int key) const {
    return trueColor_ ? trueColor_->copyRectTo(destination, area) : copyTo24(destination, area, key);
}

void UxLayerSurface::copyToLayer(UxLayerSurface& destination, const BlitArea& area, int key) const {
    if (destination.indexed_)
        copyTo8(*destination.indexed_, area, key);
    else if (destination.trueColor_)
        copyTo24(*destination.trueColor_, area);
}

bool UxLayerSurface::blendBlt(FCVSurface24& destination, const BlitArea& area, int level, int key) const {
    if (indexed_)
        return indexed_->blendBlt(destination, area, level, key);
    return trueColor_ && trueColor_->blendBlt(destination, area, level);
}

bool UxLayerSurface::maskBlendBlt(FCVSurface24& destination, const FCVSurface& mask, const BlitArea& area, int level,
                                  int key) const {
    if (indexed_)
        return indexed_->maskBlendBlt(destination, mask, area, level, key);
    return trueColor_ && trueColor_->maskBlendBlt(destination, mask, area, level);
}

bool UxLayerSurface::dualMaskBlendBlt(FCVSurface24& destination, const FCVSurface& holdMask, const FCVSurface* mask,
                                      const BlitArea& area, int level) const {
    if (indexed_)
        return indexed_->dualMaskBlendBlt(destination, holdMask, mask, area, level);
    return blendBlt(destination, area, level);
}

void UxLayerSurface::stretchTo8(FCVSurface& destination, const StretchArea& area, unsigned flags) const {
    if (const DibSurface* held = surface())
        held->stretchTo8(destination, area, flags);
}

void UxLayerSurface::stretchTo24(FCVSurface24& destination, const StretchArea& area, unsigned flags) const {
    if (const DibSurface* held = surface())
        held->stretchTo24(destination, area, flags);
}

void UxLayerSurface::stretchTo(UxLayerSurface& destination, const StretchArea& area, unsigned flags) const {
    if (const DibSurface* held = surface())
        held->stretchToLayer(destination, area, flags);
}

void UxLayerSurface::smoothStretchTo(FCVSurface24& destination, const FCRect& destinationRect, const FCRect& sourceRect,
                                     unsigned flags) const {
    // Covers the 8-bit source and also the empty holder, for which stretchTo24 does nothing.
    if (!trueColor_) {
        stretchTo24(destination, stretchArea(destinationRect, sourceRect), flags);
        return;
    }
    // Each flag is tested on its own, so a caller can move the pixels, the alpha, both or neither.
    if (flags & kStretchPixels)
        trueColor_->resampleTo(destination, destinationRect, sourceRect);
    if (flags & kStretchAlpha)
        trueColor_->stretchAlphaTo(destination, destinationRect, sourceRect);
}

void UxLayerSurface::smoothStretchTo(UxLayerSurface& destination, const FCRect& destinationRect,
                                     const FCRect& sourceRect, unsigned flags) const {
    if (destination.trueColor_)
        smoothStretchTo(*destination.trueColor_, destinationRect, sourceRect, flags);
    else
        stretchTo(destination, stretchArea(destinationRect, sourceRect), flags);
}
