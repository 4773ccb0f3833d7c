// The map under the windows: scrolling it, the posts' markers and their popup, the links that follow a scroll, and
// the pictures of the wind, the camera and the power graph.
#include <algorithm>

#include "lib/core/files/path_name.h"
#include "lib/media/surface/surface24.h"
#include "mod006/viewer/app/kestrum_viewer.h"
#include "mod006/viewer/app/text_area.h"
#include "mod006/viewer/app/texts.h"
#include "mod006/viewer/app/value_text.h"
#include "runtime/display/layers/layer.h"

namespace {

constexpr int kMapLayer = 300;
constexpr int kLinkBarLayer = 302;
constexpr int kWindLayer = 307;
constexpr int kPopupFrame = 833, kPopupText = 834;
constexpr int kPopupCg = 304;
constexpr int kPopupFrameLevel = 8;
constexpr int kMarkerSize = 5;
constexpr int kPopupOffset = 2;
constexpr std::uint32_t kPopupHideDelay = 2000;
// popupState holds the index of the post on show, 0 or more, or one of these two.
constexpr int kPopupHidden = -1, kPopupClosing = -2;
constexpr unsigned kNoMove = 0x80;
constexpr unsigned kSaveAfterScroll = 0x1;
constexpr int kCentreX = 510, kCentreY = 244;
constexpr int kSearchMargin = 260, kSearchBottom = 30;
constexpr int kMostCandidates = 16;
// Each round of the search for candidates keeps 192/256, three quarters, of each side.
constexpr int kShrinkNumerator = 192, kShrinkDenominator = 256;
constexpr int kWindPost = 92, kCameraPost = 84, kPowerPost = 91;
constexpr int kWindItem = 14, kPowerItem = 15;
constexpr int kPowerSlot = 7;
constexpr int kTextLayerFlags = 0x10000020;
constexpr int kUnitFraction = 3;

// The far edges are outside: a marker at mapX 100 is hit from x 100 to 104.
bool isOnMarker(const MData& post, int x, int y) {
    return x >= post.mapX && x < post.mapX + kMarkerSize && y >= post.mapY && y < post.mapY + kMarkerSize;
}

// Unit kinds that findAutoLinks accepts as candidates for the slots; posts of other kinds are
// passed over there.
bool linksAutomatically(int unitKind) {
    return unitKind == kUnitAirDoseRate || unitKind == kUnitFraction || unitKind == kUnitDrinkingWater ||
           unitKind == kUnitSeawater || unitKind == kUnitThousands;
}

}  // namespace

// Screen position of the map's top left corner. It is the negated scroll position, so a screen
// point minus this origin is a map point, and a map point plus it is a screen point.
FCPoint KestrumViewer::mapOrigin() const {
    const FCRect map = layerRect(screenLayer(kMapLayer));
    return {map.left, map.top};
}

// Takes a screen point. Where markers overlap, the first hit in the order of posts wins; null
// means that no marker is there.
MData* KestrumViewer::postAt(int x, int y) {
    const FCPoint map = mapOrigin();
    for (auto& [index, post] : posts)
        if (isOnMarker(*post, x - map.x, y - map.y))
            return post.get();
    return nullptr;
}

void KestrumViewer::showPopup(const MData& post) {
    const int frame = screenLayer(kPopupFrame), textLayer = screenLayer(kPopupText);
    if (!host_.viewportHost.viewport)
        return;
    // Both layers are made once, off the screen and hidden; later calls only move them and print
    // anew.
    if (!host_.viewportHost.viewport->usedLayer(frame)) {
        host_.billboard(frame, kPopupCg, -300, -300, 0, 255, kPopupFrameLevel, -2, 0x10000000, 0, 0, 0, -1, -1, 0, 0);
        host_.billboardSize(textLayer, 0, 0, -300, -300, 282, 41, 0, 255, 16, -2, kTextLayerFlags, 0);
        host_.hideLayer(frame, textLayer, -1, -1, -1, -1);
    }
    // The popup already shows this post. While it is closing, popupState is -2 and this test
    // fails, so coming back to the same marker shows it afresh and ends the closing.
    if (popupState == post.index)
        return;
    const FCPoint map = mapOrigin();
    const int x = post.mapX + map.x - kPopupOffset, y = post.mapY + map.y - kPopupOffset;
    host_.viewportHost.moveLayer(frame, x, y);
    host_.viewportHost.moveLayer(textLayer, x, y);

    const bool english = isEnglish();
    const int top = english ? 1 : 3;
    const TextAreaStyle style{.clip = FCRect::fromXYWH(14, top, 270, 36),
                              .position = {14, top},
                              .lineHeight = 21,
                              .fontHeight = 14,
                              .pitch = 2,
                              .englishFace = "Tahoma",
                              .japaneseFace = "ＭＳ Ｐゴシック"};
    scobjPrintArea text("pa.popup", 1);
    dressTextArea(text, style, english, host_.viewportHost, textLayer, kTextColours);
    // Wipes the text of the post shown before, which would otherwise stay under the new lines.
    if (FCLayerSurface* surface = host_.viewportHost.layer(textLayer); surface && surface->surface.surface8())
        surface->surface.surface8()->fill(0);
    text.print((english ? post.nameEn : post.name).view());
    text.setPosition(26, top + 21);
    // The second line depends on the post: a fixed text for a picture, time and coloured value for
    // a post with a reading, or the text for no data.
    if (!post.imagePath.empty()) {
        text.print(viewerText(TextId::PictureTarget, english));
    } else if (Reading latest; post.latestReading(latest)) {
        text.setColor(1);
        text.print(readingTimeText(latest.time));
        const ColouredText value = slotValueText(post, latest.value, english);
        text.setColor(value.colour);
        text.print(value.text);
        text.setColor(0);
    } else {
        text.print(viewerText(TextId::NoData, english));
    }
    host_.update(textLayer);
    text.release();
    host_.showLayer(frame, textLayer, -1, -1, -1, -1);
    popupState = post.index;
}

// Without `now`, closing takes two steps. The first call only notes the tick and marks the popup
// as closing; later calls return until 2000 ticks have passed. Marked at tick 10000, it goes with
// the first call at 12000 or later. With `now` it goes at once, from either state.
void KestrumViewer::hidePopup(bool now) {
    if (popupState == kPopupHidden)
        return;
    if (!now) {
        if (popupState >= 0) {
            popupState = kPopupClosing;
            popupHideTick = ticks();
            return;
        }
        if (ticks() - popupHideTick < kPopupHideDelay)
            return;
    }
    const int frame = screenLayer(kPopupFrame), textLayer = screenLayer(kPopupText);
    host_.tmFade(100, frame, 0, textLayer, 0, -1, 0, -1, 0);
    host_.viewportHost.hideLayer(frame, 255);
    host_.viewportHost.hideLayer(textLayer, 255);
    // The fade has taken both layers down to level 0. Their levels are put back once they are
    // hidden, because showPopup reuses the layers without setting a level.
    host_.viewportHost.setLayerAlpha(frame, kPopupFrameLevel, 255);
    host_.viewportHost.setLayerAlpha(textLayer, kFullLevel, 255);
    popupState = kPopupHidden;
    popupHideTick = 0;
}

// Scrolls so that map point (x, y) lies at the screen's top left corner, which puts the map layer
// at (-x, -y). With kNoMove the map and the page's stored position stay as they are, but the
// links, the highlighted slot and the saving are still dealt with.
void KestrumViewer::scrollMap(int x, int y, unsigned scrollFlags, int time, int curve, const GraphSlot* slot) {
    bool moved = false;
    if (!(scrollFlags & kNoMove)) {
        const FCPoint map = mapOrigin();
        if (map.x != -x || map.y != -y) {
            // The wind picture lies over the map, so it joins the same move with the same target
            // and curve. Layer -1 stands in its place when it is not up.
            const int wind = screenLayer(kWindLayer);
            const bool hasWind = host_.viewportHost.viewport && host_.viewportHost.viewport->usedLayer(wind);
            host_.tmMoveEngine(0, time, screenLayer(kMapLayer), -x, -y, curve, hasWind ? wind : -1, hasWind ? -x : 0,
                               hasWind ? -y : 0, hasWind ? curve : 0, -1, 0, 0, 0, -1, 0, 0, 0, false);
            moved = true;
        }
        if (page >= 0 && page < kPageCount)
            pageScroll[page] = {x, y};
    }
    // Skipped when neither the map nor the highlight changes, so resting the pointer on one slot
    // does not redraw the links each time. highlightedSlot is set only at the end because this
    // test needs the former value.
    if (moved || slot != highlightedSlot)
        drawLinks(false, slot);
    if (scrollFlags & kSaveAfterScroll)
        saveView(page);
    highlightedSlot = slot;
}

// Scrolls only if the middle of the post's marker lies outside `rect`, which is given in screen
// coordinates. The slot becomes the highlighted one in both cases.
void KestrumViewer::centerOnSlot(const GraphSlot& slot, int time, const FCRect& rect) {
    if (!slot.post)
        return;
    const FCPoint map = mapOrigin();
    FCRect inMap = rect;
    // Turns the screen rectangle into map coordinates: with the map at (-1000, -500), a left edge
    // of 230 becomes 1230.
    inMap.offset(-map.x, -map.y);
    const FCPoint marker{slot.post->mapX + 2, slot.post->mapY + 2};
    // Brings the marker's corner to (510, 244) on the screen: a post with mapX 1510 gives a scroll
    // of 1000, and 1510 - 1000 is 510.
    scrollMap(slot.post->mapX - kCentreX, slot.post->mapY - kCentreY, inMap.isInside(marker.x, marker.y) ? kNoMove : 0,
              time, 0, &slot);
}

// The part of the map on the screen, in map coordinates. With the map at (-1000, -500) and a
// screen of 1024 by 576 it is {1000, 500, 2024, 1076}.
FCRect KestrumViewer::visibleMapRect() const {
    const FCPoint map = mapOrigin();
    const FCRect screen =
        host_.viewportHost.viewport ? host_.viewportHost.viewport->surface.bounds() : FCRect{0, 0, 1024, 576};
    return {-map.x, -map.y, screen.width() - map.x, screen.height() - map.y};
}

// Moves the map at once by a pointer step. While automatic links are on, each step only picks
// candidates for the slots; applyAutoLinks assigns them when the drag ends.
void KestrumViewer::dragMap(int dx, int dy) {
    const FCPoint map = mapOrigin();
    host_.viewportHost.moveLayer(screenLayer(kMapLayer), map.x + dx, map.y + dy);
    host_.viewportHost.moveLayer(screenLayer(kWindLayer), map.x + dx, map.y + dy);
    const bool autoLink = (flags & kAutoLink) != 0;
    // Has to follow the move, since visibleMapRect reads the layer's new position.
    if (autoLink)
        findAutoLinks(visibleMapRect());
    // `map` was read before the move, so the step is added here again before the sign is turned.
    if (page >= 0 && page < kPageCount)
        pageScroll[page] = {-(map.x + dx), -(map.y + dy)};
    drawLinks(autoLink, nullptr);
}

void KestrumViewer::findAutoLinks(const FCRect& visible) {
    for (GraphSlot& slot : slots)
        slot.candidate = nullptr;
    const int width = visible.width(), height = visible.height();
    // Leaves out 260 pixels at either side and 30 at the bottom. A screen of 1024 by 576 gives a
    // search of 504 by 546 and a minimum of 63 by 68.
    FCRect search{visible.left + kSearchMargin, visible.top, visible.right - kSearchMargin,
                  visible.top + height - kSearchBottom};
    const FCSize minimum{(width - 2 * kSearchMargin) / 8, (height - kSearchBottom) / 8};
    std::vector<MData*> found;
    const auto collect = [&] {
        found.clear();
        for (auto& [index, post] : posts)
            if (linksAutomatically(post->unitKind) && search.isInside(post->mapX + 2, post->mapY + 2))
                found.push_back(post.get());
    };
    // Shrinks about the centre until few enough remain or a side has come down to its minimum.
    for (collect(); found.size() > kMostCandidates;) {
        const FCRect::Scaled scaled =
            search.scale({kShrinkNumerator, kShrinkNumerator}, {kShrinkDenominator, kShrinkDenominator}, minimum);
        collect();
        if (scaled != FCRect::Scaled::Fully)
            break;
    }
    // Splits the posts into a left and a right half by mapX, then puts each half in reading order,
    // so that the first half of the slots gets the posts from the left of the map. Of five posts,
    // two go left and three right.
    std::stable_sort(found.begin(), found.end(), [](const MData* a, const MData* b) { return a->mapX < b->mapX; });
    // Counts pixels row by row through the visible part, so the row decides and the column breaks
    // ties: at width 1024, row 10 and column 5 give 10245.
    const auto rowOrder = [&](const MData* post) {
        return static_cast<long long>(post->mapY - visible.top + 2) * width + (post->mapX - visible.left + 2);
    };
    const auto half = found.begin() + static_cast<std::ptrdiff_t>(found.size() / 2);
    const auto byRow = [&](const MData* a, const MData* b) { return rowOrder(a) < rowOrder(b); };
    std::stable_sort(found.begin(), half, byRow);
    std::stable_sort(half, found.end(), byRow);
    const int leftCount = static_cast<int>(half - found.begin());
    for (int i = 0; i < leftCount && i < kSlotCount / 2; ++i)
        slots[i].candidate = found[i];
    for (int i = 0; i < static_cast<int>(found.end() - half) && i < kSlotCount / 2; ++i)
        slots[kSlotCount / 2 + i].candidate = *(half + i);
}

// A slot without a candidate is passed null too, so posts from before the drag do not linger in
// it.
void KestrumViewer::applyAutoLinks() {
    for (GraphSlot& slot : slots) {
        assignPost(2, slot, slot.candidate);
        slot.candidate = nullptr;
    }
}

void KestrumViewer::showWindOverlay(bool on) {
    const int layer = screenLayer(kWindLayer);
    if (!on) {
        host_.removeBillboardEx(layer, 0, 200, nullptr);
        return;
    }
    MData* wind = findPost(kWindPost);
    if (!wind)
        return;
    FCString path;
    wind->folderPath(path);
    path.append("dataL.zup");
    // The picture is fetched only if there is no file yet. The second test is needed because that
    // fetch can leave none, and then no layer is made.
    if (!isFile(path))
        refreshAlone(wind);
    if (isFile(path)) {
        const FCPoint map = mapOrigin();
        host_.billboard(layer, path.c_str(), map.x, map.y, 200, 9, 4, 0, -2, 0x30000000, 0, 0, 0, -1, -1, 0, 0);
    }
}

// The check has already changed when this runs. A plain click follows it. A SHIFT click fetches
// the wind post again and leaves the check on, whichever way the click turned it.
void KestrumViewer::clickWindCheck() {
    const bool on = itemState(kWindItem) != 0;
    if (!shiftHeld()) {
        showWindOverlay(on);
        return;
    }
    if (MData* wind = findPost(kWindPost))
        refreshAlone(wind);
    // The click took the check off, so the old picture is removed and the check set again before
    // the new picture goes up.
    if (!on) {
        showWindOverlay(false);
        setItemState(kWindItem, 1);
    }
    showWindOverlay(true);
}

void KestrumViewer::clearWindCheck() {
    if (itemState(kWindItem) == 0)
        return;
    showWindOverlay(false);
    setItemState(kWindItem, 0);
}

// Copies the camera's small picture into the bar. If the layer, the post or a readable file is
// lacking, the bar keeps what it shows. fetchWithMark calls this after each fetch of the camera
// post.
void KestrumViewer::showBarPicture() {
    const int layer = screenLayer(kLinkBarLayer);
    FCLayerSurface* bar = host_.viewportHost.viewport ? host_.viewportHost.viewport->usedLayer(layer) : nullptr;
    MData* camera = findPost(kCameraPost);
    if (!bar || !camera)
        return;
    FCString path;
    camera->folderPath(path);
    path.append("data_s.bmp");
    if (!isFile(path) || !bar->surface.surface24())
        return;
    FCVSurface24 picture(NoPicture{});
    if (!picture.loadFile(path.c_str()))
        return;
    picture.copyRectTo(*bar->surface.surface24(), {0, 0, 0, 0, picture.width(), picture.height()});
    host_.update(layer);
}

// Lends one slot to the power post. If the slot shows post 12, switching on stores 12 and shows
// 91; switching off brings 12 back and resets the store to -1.
void KestrumViewer::showPowerGraph(bool on) {
    GraphSlot& slot = slots[kPowerSlot];
    if (on) {
        const int before = assignPost(0, slot, findPost(kPowerPost));
        // Switching on twice must not store 91 itself, or switching off would bring the power post
        // back.
        if (before != kPowerPost)
            savedSlot7Post = before;
        return;
    }
    assignPost(0, slot, savedSlot7Post >= 0 ? findPost(savedSlot7Post) : nullptr);
    savedSlot7Post = -1;
}

// Changes only the check, not the slot. With `onlyWithoutPowerPost` the check stays on as long as
// some slot shows the power post.
void KestrumViewer::clearPowerCheck(bool onlyWithoutPowerPost) {
    if (itemState(kPowerItem) != 0 && (!onlyWithoutPowerPost || !slotOfPost(findPost(kPowerPost))))
        setItemState(kPowerItem, 0);
}
