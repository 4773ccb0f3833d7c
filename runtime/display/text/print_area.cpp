/*
 * Binds a text area to its drawing target and handles its font, position, background and display.
 * attach, setSurface and setLayer go through detach, so a new target replaces the former one.
 * Drawing takes the target's DC through counted getDC and releaseDC calls, and refresh then passes
 * the changed bounds to the layer, window or surface. Many methods take the same lock and call
 * each other while holding it, so it must allow repeated entry by one thread.
 */
#include "runtime/display/text/print_area.h"

#include <utility>

#include "lib/core/system/services.h"
#include "runtime/display/layers/layer.h"
#include "runtime/display/windows/viewport.h"

namespace {

constexpr int kDefaultFontHeight = 16;
constexpr int kEntriesInSlot = 16;
constexpr int kOverlayColorCount = 128;

}  // namespace

FCPrintArea::FCPrintArea() {
    // The member has no initialiser of its own, unlike the text colours.
    edgeColours.fill(RGB(255, 255, 255));
    setFont(kDefaultFontHeight, FW_NORMAL, 0, FIXED_PITCH, SHIFTJIS_CHARSET, "ＭＳ ゴシック");
}

FCViewport* FCPrintArea::attach(FCViewport* window) {
    const FCAutoLock locked(lock);
    FCViewport* previous = viewport;
    // Has to come before the assignment below, because it detaches and so sets the viewport to
    // null. The previous window is read earlier for the same reason.
    setSurface(window ? &window->surface : nullptr);
    viewport = window;
    return previous;
}

void FCPrintArea::setSurface(FCVSurface* target) {
    const FCAutoLock locked(lock);
    detach();
    surface = target;
}

bool FCPrintArea::setLayer(FCLayerSurface* target, bool second) {
    const FCAutoLock locked(lock);
    // In second mode the area gets no surface, so methods that draw return early while refresh
    // still reaches the layer. The layer is assigned afterwards, as setSurface clears it.
    setSurface(target && !second ? target->surface.surface8() : nullptr);
    layer = target;
    if (!layer)
        return false;
    modeFlags |= kBoundToLayer | (second ? kSecondLayerMode : 0);
    return second || surface;
}

void FCPrintArea::detach() {
    const FCAutoLock locked(lock);
    viewport = nullptr;
    surface = nullptr;
    layer = nullptr;
    modeFlags &= ~kBoundToLayer;
}

void FCPrintArea::setWaveDevice(FCWaveDevice* device) {
    const FCAutoLock locked(lock);
    waveDevice = device;
}

void FCPrintArea::setHitret(const FCHitret& other) {
    const FCAutoLock locked(lock);
    hitret.routine = other.routine;
    // The area and window of the other object are not taken over; this area's present bounds and
    // viewport go in instead.
    hitret.data = {bounds, viewport, other.data.manager, other.data.timeout};
}

void FCPrintArea::setLinked(FCPrintArea* other) {
    const FCAutoLock locked(lock);
    linkedArea = other;
}

void FCPrintArea::setPaletteBase(int slot) {
    // Slot 3 gives base 48; a slot of 9 is held to 7 and gives 112.
    paletteBase = std::clamp(slot, 0, kColorSlots - 1) * kEntriesInSlot;
}

HFONT FCPrintArea::setFont(int height, int weight, int style, int pitchAndFamily, int charSet, const char* face) {
    const FCAutoLock locked(lock);
    LOGFONTA& description = font.logFont;
    if (height >= 0)
        font.setHeight(height);
    if (weight >= 0)
        description.lfWeight = weight;
    if (style >= 0) {
        description.lfUnderline = (style & kUnderline) != 0;
        description.lfStrikeOut = (style & kStrikeOut) != 0;
        description.lfItalic = (style & kItalic) != 0;
    }
    if (pitchAndFamily >= 0)
        description.lfPitchAndFamily = static_cast<BYTE>(pitchAndFamily);
    if (charSet >= 0)
        description.lfCharSet = static_cast<BYTE>(charSet);
    // The length test leaves space for the terminating null. A longer name is ignored and the
    // current face stays.
    if (face && lstrlenA(face) < LF_FACESIZE)
        font.setFaceName(face);
    description.lfQuality = PROOF_QUALITY;
    return font.create();
}

void FCPrintArea::warn(const char* text) const {
    messageBox(viewport ? viewport->handle : nullptr, text, "FCPrintArea manager", MB_ICONWARNING | MB_TASKMODAL);
}

void FCPrintArea::setPosition(int x, int y) {
    if (bounds.isInside(x, y)) {
        position = {x, y};
        return;
    }
    warn("表示許可領域外に初期化しようとしています\n表示許可領域の左上座標で初期化して処理を継続します");
    position = startCorner();
}

// Right to left, lines are columns, so the horizontal offset counts from the right edge and the
// indent moves the start down instead of right.
void FCPrintArea::home() {
    if (isRightToLeft())
        setPosition(bounds.right - homeOffset.x - 1, bounds.top + homeOffset.y + indent);
    else
        setPosition(bounds.left + homeOffset.x + indent, bounds.top + homeOffset.y);
    // setPosition has already replaced an outside point by the start corner, so what fails here is
    // the corner itself, as with empty bounds.
    if (bounds.isInside(position.x, position.y))
        return;
    warn("初期位置がプリントエリアの外にはみ出しています。\nシステムは、指定位置を初期化して処理を継続します。");
    indent = 0;
    position = startCorner();
}

HDC FCPrintArea::getDC() {
    const FCAutoLock locked(lock);
    if (!surface)
        return nullptr;
    // Only the first of nested calls prepares the DC. Later ones get it as it is, so a font or
    // colour chosen in between shows up once the count has gone back to 0.
    if (dcUses_++ == 0) {
        const HDC dc = dc_.emplace(*surface).handle();
        // The surface has one DC for all its users.
        SaveDC(dc);
        SelectObject(dc, font.handle());
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, textColours[0]);
    }
    return dc_->handle();
}

int FCPrintArea::releaseDC() {
    const FCAutoLock locked(lock);
    // A release without a matching getDC leaves the count at 0. The saved state is restored before
    // the DC goes, which also takes the area's font out of it.
    if (dcUses_ > 0 && --dcUses_ == 0) {
        RestoreDC(dc_->handle(), -1);
        dc_.reset();
    }
    return dcUses_;
}

GlyphStyle FCPrintArea::glyphStyle() const {
    return {.edge = (kindFlags & FCPRINTAREA_BOLDEDGE) != 0,
            .box = (kindFlags & kBox) != 0,
            .base = paletteBase,
            .boxSlot = boxSlot};
}

void FCPrintArea::setGlyphPalette() {
    const int wanted = paletteBase / kEntriesInSlot;
    // paletteBase is public and may hold any number, so the slot is checked again: 48 gives slot
    // 3, and one outside 0 to 7 uses the colours of slot 0. The caller makes sure that there is a
    // surface.
    const int slot = wanted >= 0 && wanted < kColorSlots ? wanted : 0;
    ::setGlyphPalette(*surface, glyphStyle(), {textColours[slot], edgeColours[slot], boxColour});
}

void FCPrintArea::saveBackground() {
    const FCAutoLock locked(lock);
    if (!surface || !bounds.intersects(surface->bounds()))
        return;
    // The copy gets the surface's palette along with its pixels, because the pixels are only
    // indices into it.
    background_.create(bounds.width(), bounds.height());
    background_.copyPalette(*surface);
    surface->copyTo(background_, {0, 0, bounds.left, bounds.top, bounds.width(), bounds.height()});
    // Points at a member of this object, so a later call renews the picture in place. When the
    // bounds miss the surface, the earlier source stays in force.
    clearSource = &background_;
}

void FCPrintArea::clearArea(unsigned flags) {
    const FCAutoLock locked(lock);
    if (!surface)
        return;
    if (const auto* picture = std::get_if<const FCVSurface*>(&clearSource))
        (*picture)->tileTo(*surface, &bounds, false);
    else
        surface->fill(std::get<int>(clearSource), &bounds);
    if (flags & kRefresh)
        refresh();
    if (flags & kWithLinked) {
        // Unlinked meanwhile, since two areas may be linked to each other.
        FCPrintArea* other = std::exchange(linkedArea, nullptr);
        // The flags are passed on whole, so the other area refreshes too and clears its own linked
        // area, and each goes home at its end.
        if (other)
            other->clearArea(flags);
        linkedArea = other;
    }
    home();
}

void FCPrintArea::clear(bool withLinked, bool refreshNow) {
    clearArea((withLinked ? kWithLinked : 0) | (refreshNow ? kRefresh : 0));
}

void FCPrintArea::mirrorToOverlay() {
    const FCVSurface* picture = layer->surface.surface8();
    if (!picture)
        return;
    FCOverlayLayers& overlays = layer->overlays;
    // Taken while refresh holds the area's lock. Code that needs both should keep this order, or
    // two threads can block each other.
    const FCAutoLock locked(overlays.lock());
    // The overlay is set up again only when its size differs from the bounds; otherwise just the
    // picture is copied below.
    if (FCSize{overlays.width(overlayId), overlays.height(overlayId)} != bounds.size()) {
        const FCRect& place = layer->position;
        overlays.add({.id = overlayId,
                      .order = -1,
                      .point = place.topLeft(),
                      .area = {overlayPosition.x, overlayPosition.y, -1, -1, 0, 0, place.width(), place.height()}},
                     *picture);
        if (const FCOverlaySurface* overlay = overlays.find(overlayId))
            overlay->picture.surface8()->setColorTableEntries(overlayColor, 0, kOverlayColorCount);
        OverlayChange change;
        change.what = OverlayChange::kShown | OverlayChange::kGlyphMode;
        change.on = true;
        overlays.modify(overlayId, change);
    }
    overlays.blitInto(overlayId, picture, {0, 0, 0, 0, picture->width(), picture->height()});
}

void FCPrintArea::refresh() {
    const FCAutoLock locked(lock);
    if (bounds.isEmpty())
        return;
    // The order matters, since a layer or a window can be set together with a surface, and the
    // more specific target has to be told.
    if (layer) {
        if (modeFlags & kMirrorToOverlay)
            mirrorToOverlay();
        layer->invalidate(&bounds);
    } else if (viewport) {
        viewport->redraw(bounds.left, bounds.top, bounds.width(), bounds.height(), false);
    } else if (surface) {
        surface->invalidate(&bounds);
    }
}
