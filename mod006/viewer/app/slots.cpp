// The sixteen graph windows: what they show, their week graphs, and the lines from them to their posts' markers.
#include <algorithm>
#include <cstdlib>

#include "lib/core/files/path_name.h"
#include "lib/media/image/surface_files.h"
#include "lib/media/surface/surface24.h"
#include "mod006/lib/screen/host_screen.h"
#include "mod006/viewer/app/kestrum_viewer.h"
#include "mod006/viewer/app/link_lines.h"
#include "mod006/viewer/app/text_area.h"
#include "mod006/viewer/app/texts.h"
#include "mod006/viewer/app/value_text.h"
#include "runtime/display/layers/layer.h"

namespace {

constexpr int kFrameCg = 302;
constexpr int kInfoCg = 303;
constexpr int kInfoStates = 4;
constexpr int kFirstSlotLayer = 600;
constexpr int kLinkLayer = 306;
constexpr int kScreenWidth = 1024, kScreenHeight = 576;
constexpr int kShownFrameLevel = 12, kEmptyFrameLevel = 6;
constexpr int kFadeTime = 250;
constexpr int kGraphColour = 255;
constexpr int kMinutesOfWeek = 7 * 24 * 60;
// Time stamps count in steps of 100 nanoseconds, so a minute is 60 * 10,000,000 of them.
constexpr std::int64_t kTicksOfMinute = 600'000'000;
constexpr int kUnitFraction = 3;
constexpr unsigned kPercentOffset = 0x4;
// With kPercentOffset set, the graph of a fraction starts at 0.4 instead of 0, which spreads the
// upper 60 percent over the full height.
constexpr double kFractionOffset = 0.4;
constexpr int kWhite = 1, kGrey = 2;
constexpr int kLeftHalf = 512;
constexpr int kLinkTop = 23;
constexpr int kMarkerCentre = 2;
constexpr int kNormaliseItem = 13;
// The states of check 13, in the order in which presses step through them. They decide which posts
// share a scale in graphScaleMax.
enum Normalisation { kByCategory = 0, kOwn = 1, kAll = 2 };
constexpr unsigned kTextLayer = 0x10000020;
constexpr int kPictureOverlay = 1;
constexpr int kPictureLeft = 3, kPictureTop = 3, kPictureWidth = 226, kPictureHeight = 60;

const TextAreaStyle kSlotText{
    .clip = FCRect::fromXYWH(3, 3, 226, 20), .position = {5, 3}, .lineHeight = 16, .fontHeight = 16};
const TextAreaStyle kSlotStatus{.clip = FCRect::fromXYWH(3, 23, 226, 40),
                                .position = {3, 27},
                                .lineHeight = 12,
                                .fontHeight = 12,
                                .pitch = 2,
                                .englishFace = "Tahoma",
                                .japaneseFace = "ＭＳ Ｐゴシック"};
// The same area as the clip of kSlotStatus and directly below that of kSlotText, which ends at y =
// 23. Clearing the graph therefore leaves the time and value text alone.
constexpr FCRect kGraphRect{3, 23, 229, 63};

bool drawsValues(int unitKind) {
    return unitKind == kUnitAirDoseRate || unitKind == kUnitDrinkingWater || unitKind == kUnitSeawater ||
           unitKind == kUnitThousands;
}

}  // namespace

// A slot owns two neighbouring layers: the frame with the info button on layer, and text, graph
// and picture on layer + 1. The drawing layer starts at level 0 and stays unseen until attach
// fades it in.
void GraphSlot::create(int slotIndex, int frameLayer, int x, int y) {
    release();
    index = slotIndex;
    layer = frameLayer;
    post = candidate = nullptr;
    QuilletSystem& host = owner->host();
    host.billboard(layer, kFrameCg, x, y, 0, 255, kEmptyFrameLevel, -2, 0, 0, 0, 0, -1, -1, 0, 0);
    host.billboardSize(layer + 1, 0, 0, x, y, kWidth, kHeight, 0, 255, 0, -2, kTextLayer, 0);
}

// Setting layer to -2 makes a repeated call skip the removal, and makes linkLine and
// createInfoButton treat the slot as not created.
void GraphSlot::release() {
    if (layer >= 0 && owner) {
        owner->host().removeBillboardEx(layer, 0, 0, nullptr);
        owner->host().removeBillboardEx(layer + 1, 0, 0, nullptr);
    }
    infoButton.reset();
    post = candidate = nullptr;
    layer = -2;
}

void GraphSlot::createInfoButton(FCPrintArea* helpArea) {
    infoButton.reset();
    FCLayerViewport* screen = owner->host().viewportHost.viewport;
    if (layer < 0 || !screen)
        return;
    FCString path;
    owner->host().createCgFilename(path, kInfoCg);
    infoButton = std::make_unique<FCLSIConditionPanel>();
    infoButton->load(path.c_str(), kInfoStates, owner->host().getCgCryptParam(kInfoCg, 0), kNoColorKey);
    infoButton->bind(helpArea, viewerText(TextId::HelpInfoButton, owner->isEnglish()));
    HostScreen(*screen).addSelectItem(layer, kFirstInfoCode + index, infoButton.get(), 0, 0, 0);
    // The button starts disabled because the slot is empty; attach enables it when a post comes in
    // and disables it when the post leaves.
    HostScreen(*screen).disableSelectItem(layer, kFirstInfoCode + index);
}

const char* GraphSlot::postName() const {
    if (!post)
        return "";
    return (owner->isEnglish() ? post->nameEn : post->name).c_str();
}

void GraphSlot::updateInfoText() {
    if (infoButton)
        infoButton->setText(post ? postName() : nullptr);
}

// Handles three changes: a post over another, a post into an empty slot, and a post taken out. It
// sets the button, levels and leftovers but writes no values, so draw has to follow. Passing fade
// as false leaves out the fades and layer updates, for a caller that changes the slot again at
// once.
void GraphSlot::attach(MData* newPost, int fadeTime, bool fade) {
    if (newPost == post)
        return;
    QuilletSystem& host = owner->host();
    FCLayerViewport* screen = host.viewportHost.viewport;
    const int code = kFirstInfoCode + index;
    if (newPost) {
        // The frame is already at its shown level, so only the button's condition goes back to 0;
        // draw later sets it to the level of the new post's latest value.
        if (post) {
            if (screen)
                HostScreen(*screen).setSelectItemCondition(layer, code, 0, true);
            if (fade)
                host.update(layer);
        } else {
            if (screen)
                HostScreen(*screen).enableSelectItem(layer, code);
            if (fade)
                host.tmFade(fadeTime, layer, kShownFrameLevel, layer + 1, kFullLevel, -1, 0, -1, 0);
        }
        post = newPost;
        updateInfoText();
    } else if (post) {
        if (screen) {
            HostScreen(*screen).setSelectItemCondition(layer, code, 0, true);
            HostScreen(*screen).disableSelectItem(layer, code);
        }
        if (fade)
            host.tmFade(fadeTime, layer, kEmptyFrameLevel, layer + 1, 0, -1, 0, -1, 0);
        // Both kinds of content have to go: the picture is an overlay, while text and graph are
        // pixels of the 8 bit surface. Clearing one would leave the other for the next post.
        if (FCLayerSurface* drawing = host.viewportHost.layer(layer + 1)) {
            drawing->overlays.remove(kPictureOverlay);
            if (drawing->surface.surface8())
                drawing->surface.surface8()->fill(0);
        }
        post = nullptr;
        updateInfoText();
    }
    // Reached on a real change only, since attaching the post already shown returns at the top.
    owner->closeDetail();
}

// A post with an image path shows its picture, one with readings shows the latest with the week
// graph, and one with neither shows the no-data text. The status line follows in all three cases.
// An empty slot is left untouched.
void GraphSlot::draw() {
    if (!post)
        return;
    QuilletSystem& host = owner->host();
    const bool english = owner->isEnglish();
    scobjPrintArea text("pa.radiation", 1);
    dressTextArea(text, kSlotText, english, host.viewportHost, layer + 1, kTextColours);

    FCString pictureStatus;
    if (!post->imagePath.empty()) {
        if (isFile(post->imagePath)) {
            const FCString extension = extensionOf(post->imagePath);
            if (_stricmp(extension.c_str(), ".jpg") == 0)
                showPicture();
            else if (_stricmp(extension.c_str(), ".png") == 0)
                pictureStatus = viewerText(TextId::PictureIsPng, english);
            else
                pictureStatus = viewerText(TextId::PictureIsOther, english);
        }
        text.setColor(1);
        text.print("参考");
        host.update(layer + 1);
    } else if (Reading latest; post->latestReading(latest)) {
        text.setColor(1);
        text.print(readingTimeText(latest.time));
        const ColouredText value = slotValueText(*post, latest.value, english);
        text.setColor(value.colour);
        text.print(value.text);
        text.setColor(0);
        const int level = post->levelOf(latest.value);
        drawWeekGraph(kGraphRect);
        // The button's condition is the level of the latest value. It is set only when it differs,
        // which spares the screen a change on each redraw.
        if (infoButton && infoButton->condition() != level && host.viewportHost.viewport)
            HostScreen(*host.viewportHost.viewport).setSelectItemCondition(layer, kFirstInfoCode + index, level, true);
        host.update(layer);
    } else {
        text.print(viewerText(TextId::NoData, english));
        if (infoButton && infoButton->condition() != 0 && host.viewportHost.viewport)
            HostScreen(*host.viewportHost.viewport).setSelectItemCondition(layer, kFirstInfoCode + index, 0, true);
    }

    const FCString status = slotStatusText(*post, pictureStatus, english);
    // Printed after the graph because both use the same area; in the other order drawWeekGraph
    // would wipe the status.
    if (!status.empty() && text.area()) {
        dressTextArea(text, kSlotStatus, english, host.viewportHost, layer + 1, kTextColours);
        text.setColor(3);
        text.print(status);
        text.setColor(0);
    }
    host.update(layer + 1);
    text.release();
}

void GraphSlot::showPicture() {
    FCLayerSurface* drawing = owner->host().viewportHost.layer(layer + 1);
    FCVSurface24 picture(NoPicture{});
    if (!drawing || !loadJpegFile(picture, post->imagePath.c_str()))
        return;
    // The picture is stretched to 226 by 60 whatever its proportions, filling the text and graph
    // areas together.
    FCVSurface24 small(kPictureWidth, kPictureHeight);
    picture.smoothStretchTo(small);
    // The overlay's id is fixed, so the earlier picture is removed before the new one is added
    // under the same id.
    drawing->overlays.remove(kPictureOverlay);
    drawing->overlays.add({.id = kPictureOverlay,
                           .order = 1,
                           .trueColor = true,
                           .point = {kPictureLeft, kPictureTop},
                           .area = {0, 0, kPictureWidth, kPictureHeight, 0, 0, -1, -1}},
                          small);
    drawing->overlays.modify(kPictureOverlay, {.what = OverlayChange::kShown, .on = true});
}

// Draws one bar a pixel wide for each reading, with the present at the right edge and a week ago
// at the left. Stopped and closed posts get no graph. Needs a post in the slot, which draw has
// checked.
void GraphSlot::drawWeekGraph(const FCRect& rect) {
    if (post->hasFlag(MData::stopped) || post->hasFlag(MData::closed))
        return;
    FCLayerSurface* drawing = owner->host().viewportHost.layer(layer + 1);
    FCVSurface* surface = drawing ? drawing->surface.surface8() : nullptr;
    if (!surface)
        return;
    surface->fill(0, &rect);
    const UxTimeCore now = owner->utc9Now();
    // A result of 0 means that there is no shared scale, and the post's own maximum is used.
    double scale = owner->graphScaleMax(*this);
    if (scale == 0)
        scale = post->maxValue;
    const int width = rect.right - rect.left, height = rect.bottom - rect.top;
    for (const auto& [time, reading] : post->readings) {
        // The stamps are made signed before subtracting; an unsigned difference would wrap for a
        // reading later than now.
        const std::int64_t apart = static_cast<std::int64_t>(now.stamp()) - static_cast<std::int64_t>(time.stamp());
        // The cap keeps very old readings within an int. They still lie far beyond a week and are
        // skipped below.
        const int minutes = static_cast<int>(std::min<std::int64_t>(std::abs(apart) / kTicksOfMinute, 1 << 30));
        // A reading one day old gives 226 * 1440 / 10080 = 32, so x = 229 - 33 = 196. At exactly
        // one week the offset is 226 and x = 2, just left of the area, so the bar is skipped.
        const int offset = static_cast<int>(static_cast<std::int64_t>(width) * minutes / kMinutesOfWeek);
        const int x = rect.right - (offset + 1);
        int y = 0;
        if (post->unitKind == kUnitFraction) {
            const double d = (post->flags & kPercentOffset) ? kFractionOffset : 0;
            const double r = 1 - d;
            // The value is cut to the shown range before scaling. Without the offset, 0.5 gives 20
            // of 40 pixels and y = 43; with it, values up to 0.4 give no height and 1 reaches the
            // top at y = 23.
            const double u = std::clamp(reading.value - d, 0.0, r);
            y = rect.bottom - static_cast<int>(u * height / r);
        } else if (drawsValues(post->unitKind)) {
            // For a value of 50 on a scale of 100, y = 63 - 20 - 1 = 42. A scale that is still not
            // positive gives a bar of full height, which also avoids the division by zero.
            y = scale > 0 ? rect.bottom - static_cast<int>(reading.value * height / scale) - 1 : rect.top;
        } else {
            continue;
        }
        // Keeps at least one pixel of bar for a value of 0 and stops values at or above the scale
        // at the top edge, clear of the text.
        y = std::clamp(y, static_cast<int>(rect.top), static_cast<int>(rect.bottom - 1));
        if (x < rect.left || x >= rect.right)
            continue;
        const FCRect bar{x, y, x + 1, rect.bottom};
        surface->fill(kGraphColour, &bar);
    }
}

// Gives the line's ends in screen coordinates: the window's edge that faces the map, and the
// post's marker. Returns false, leaving both points alone, if the slot has no layer or no post of
// the wanted kind.
bool GraphSlot::linkLine(bool useCandidate, FCPoint& from, FCPoint& to) const {
    const MData* shown = useCandidate ? candidate : post;
    if (!shown || layer < 0)
        return false;
    const FCRect frame = owner->layerRect(layer);
    from = frame.left < kLeftHalf ? FCPoint{frame.right - 1, frame.top + kLinkTop}
                                  : FCPoint{frame.left, frame.top + kLinkTop};
    const FCPoint map = owner->mapOrigin();
    to = {shown->mapX + map.x + kMarkerCentre, shown->mapY + map.y + kMarkerCentre};
    return true;
}

void KestrumViewer::createSlots() {
    for (int k = 0; k < kSlotCount; ++k) {
        const bool left = k < kSlotCount / 2;
        // Slot k takes layers 600 + 2k and 601 + 2k, so slot 3 has 606 and 607; slotAt relies on
        // this spacing. The windows start outside the screen, left or right, and buildScreen moves
        // them in.
        slots[k].create(k, screenLayer(kFirstSlotLayer + 2 * k), left ? -GraphSlot::kWidth : kScreenWidth,
                        left ? -GraphSlot::kHeight : 600);
    }
}

// Returns the index of the post that was in the slot before, or -1 if it was empty. In
// assignFlags, 1 takes the post out of the slot that already shows it, 2 leaves the link lines as
// they are, and 4 leaves out drawing the slots.
int KestrumViewer::assignPost(unsigned assignFlags, GraphSlot& slot, MData* post) {
    if (slot.post == post)
        return post ? post->index : -1;
    const int before = slot.post ? slot.post->index : -1;
    // A post put in for the first time is fetched before it is shown; it is not in the slot yet.
    if (post && !post->hasFolder()) {
        clearFetchMarks();
        fetchWithMark(*post);
        clearFetchMarks();
    }
    GraphSlot* emptied = nullptr;
    if ((assignFlags & 1) && post) {
        // The search has to come before the post is attached here, or it could find this slot
        // instead of the old one.
        emptied = slotOfPost(post);
        if (emptied)
            emptied->attach(nullptr, 0, true);
    }
    // Emptying the slot first clears the old post's picture and pixels, which attach does not do
    // when one post directly replaces another. It runs without a fade because the next attach
    // fades the window in.
    if (slot.post)
        slot.attach(nullptr, 0, false);
    slot.attach(post, 0, true);
    if (!(assignFlags & 2))
        drawLinks(false, nullptr);
    if (!(assignFlags & 4)) {
        slot.draw();
        if (emptied)
            emptied->draw();
    }
    return before;
}

GraphSlot* KestrumViewer::slotAt(int x, int y) {
    const int first = screenLayer(kFirstSlotLayer);
    for (int k = 0; k < kSlotCount; ++k)
        if (layerRect(first + 2 * k).isInside(x, y))
            return &slots[k];
    return nullptr;
}

void KestrumViewer::drawAllSlots() {
    for (GraphSlot& slot : slots)
        slot.draw();
}

// The slot must hold a post. Sharing the largest maximum makes the bars of different windows
// comparable: if two posts of a category peak at 2 and 8, both are drawn against 8. A return of 0
// leaves the choice to drawWeekGraph.
double KestrumViewer::graphScaleMax(const GraphSlot& slot) const {
    int state = itemState(kNormaliseItem);
    const MData& post = *slot.post;
    // The maximum over all categories leaves out posts in kUnitThousands, so such a post is scaled
    // within its own category instead.
    if (state == kAll && post.unitKind == kUnitThousands)
        state = kByCategory;
    double largest = 0;
    switch (state) {
        case kByCategory:
            // A post with a negative category belongs to no group and keeps its own maximum.
            if (post.category < 0)
                return post.maxValue;
            for (const auto& [index, other] : posts)
                if (other->category == post.category && drawsValues(other->unitKind))
                    largest = std::max(largest, other->maxValue);
            return largest;
        case kAll:
            for (const auto& [index, other] : posts)
                if (other->category >= 0 && (other->unitKind == kUnitAirDoseRate ||
                                             other->unitKind == kUnitDrinkingWater || other->unitKind == kUnitSeawater))
                    largest = std::max(largest, other->maxValue);
            return largest;
        default: return 0;
    }
}

namespace {

// Makes the layer on first use, or again once it is no longer in use, and sets its colours and
// empty background only then. The viewport is used without a test, so callers check it first. The
// result can still be null.
FCVSurface* linkSurface(KestrumViewer& viewer) {
    const int layer = viewer.screenLayer(kLinkLayer);
    QuilletSystem& host = viewer.host();
    if (!host.viewportHost.layer(layer) || !host.viewportHost.viewport->usedLayer(layer)) {
        host.billboardSize(layer, 0, 0, 0, 0, kScreenWidth, kScreenHeight, 0, 255, 16, 0, 0x10000000, 0);
        if (FCLayerSurface* made = host.viewportHost.layer(layer)) {
            made->setPaletteEntry(kWhite, 255, 255, 255);
            made->setPaletteEntry(kGrey, 176, 176, 176);
            if (made->surface.surface8())
                made->surface.surface8()->fill(0);
        }
    }
    FCLayerSurface* links = host.viewportHost.layer(layer);
    return links ? links->surface.surface8() : nullptr;
}

}  // namespace

// With candidates set, the lines go to the posts proposed for the slots instead of those shown. A
// highlighted slot keeps its line white while the others turn grey; with null, all are white.
void KestrumViewer::drawLinks(bool candidates, const GraphSlot* highlighted) {
    if (!host_.viewportHost.viewport)
        return;
    FCVSurface* surface = linkSurface(*this);
    if (!surface)
        return;
    std::vector<LinkLine> lines;
    for (const GraphSlot& slot : slots) {
        FCPoint from, to;
        if (slot.linkLine(candidates, from, to))
            lines.push_back({from, to, highlighted && highlighted != &slot ? kGrey : kWhite});
    }
    drawLinkLines(*surface, lines);
    host_.update(screenLayer(kLinkLayer));
}

// Adds one line to those already on the layer, without collecting the lines of the other slots as
// drawLinks does.
void KestrumViewer::drawSlotLink(const GraphSlot& slot) {
    if (!host_.viewportHost.viewport)
        return;
    FCVSurface* surface = linkSurface(*this);
    FCPoint from, to;
    if (!surface || !slot.linkLine(false, from, to))
        return;
    drawLinkLine(*surface, {from, to, kWhite});
    if (from.x != to.x || from.y != to.y)
        host_.update(screenLayer(kLinkLayer));
}

void KestrumViewer::showGraphs(bool on) {
    host_.tmInitFade(0);
    for (const GraphSlot& slot : slots) {
        // An empty window returns to its fainter level, matching what attach set, so showing the
        // graphs again does not make empty slots look filled.
        host_.tmPrepareFade(0, kFadeTime, slot.layer, on ? (slot.post ? kShownFrameLevel : kEmptyFrameLevel) : 0, 0);
        host_.tmPrepareFade(0, kFadeTime, slot.layer + 1, on ? kFullLevel : 0, 0);
    }
    const int links = screenLayer(kLinkLayer);
    if (!on)
        host_.tmPrepareFade(0, kFadeTime, links, 0, 0);
    host_.tmExecFade(0, false);
    if (on) {
        drawLinks(false, nullptr);
    } else if (FCVSurface* surface = host_.viewportHost.viewport ? linkSurface(*this) : nullptr) {
        // The lines are wiped and their layer is put back to the full level. drawLinks sets no
        // level itself, so without this the lines would stay hidden when the graphs are shown
        // again.
        surface->fill(0);
        host_.tmFade(0, links, kFullLevel, -1, 0, -1, 0, -1, 0);
    }
}
