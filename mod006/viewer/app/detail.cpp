// The detail window beside a graph window: the post's latest and highest readings, and what they come to over time.
#include <array>

#include "mod006/lib/screen/host_screen.h"
#include "mod006/viewer/app/kestrum_viewer.h"
#include "mod006/viewer/app/text_area.h"
#include "mod006/viewer/app/texts.h"
#include "mod006/viewer/app/value_text.h"
#include "runtime/display/layers/layer.h"

namespace {

constexpr int kFrameLayer = 311, kTextLayer = 312;
constexpr const char* kFramePicture = "res\\g\\ev\\03\\0340.zup";
constexpr int kWidth = 420, kHeight = 270;
constexpr int kFadeTime = 250, kCloseTime = 200;
constexpr int kUnitFraction = 3;

/// The window's buttons, in the order they are made.
struct DetailButton {
    int code;
    const char* picture;
    int x, y;
};
// The panels go into detailButtons by index, so this table must not outgrow that array of three.
constexpr DetailButton kButtons[] = {
    {91, "res\\g\\ev\\03\\0341.zup", 158, 234},
    {90, "res\\g\\ev\\03\\0342.zup", 194, 234},
    {92, "res\\g\\ev\\03\\0343.zup", 230, 234},
};

// COLORREF keeps red in its lowest byte: 0x4040E0 is red 224, green 64, blue 64.
constexpr COLORREF kLevelColours[] = {0xFFFFFF, 0x40F040, 0x40F0F0, 0x4040E0};

// Slots 0..7 open the window at x = 240, the others at 364. The first four rows of each half have
// their own top, and the last four share 254: slot 13 is row 5, so (364, 254).
FCPoint windowPlace(int slot) {
    constexpr int kRowTops[] = {10, 80, 150, 220};
    const int row = slot % 8;
    return {slot < 8 ? 240 : 364, row < 4 ? kRowTops[row] : 254};
}

/// A projection over a span: a label and the dose.
struct Projection {
    TextId label;
    double days;
};
// Each entry is drawn at the projectionTops element of the same index, so the two must keep the
// same length.
constexpr Projection kProjections[] = {{TextId::Month, 30}, {TextId::ThreeMonths, 92}, {TextId::Year, 365}};

/// One block of the window: a label, the value and its time, and the projections for dose posts.
struct DetailBlock {
    TextId label;
    FCRect labelBox, valueBox, timeBox;
    std::array<int, 3> projectionTops;
};

}  // namespace

// Builds the window when none is open, moves it when it shows another slot, and in each case draws
// the slot's current readings. detailSlot tells these cases apart and is set last, as the tests
// need the old value. The index must be one of slots.
void KestrumViewer::openDetail(int slotIndex) {
    const FCPoint place = windowPlace(slotIndex);
    const int frame = screenLayer(kFrameLayer), text = screenLayer(kTextLayer);
    FCLayerViewport* screen = host_.viewportHost.viewport;
    if (detailSlot < 0) {
        host_.viewportHost.loadLayer(
            {.layer = frame, .path = kFramePicture, .x = place.x, .y = place.y, .transparent = kNoColorKey});
        host_.viewportHost.createLayer(text, LayerSetup::at(FCRect::fromXYWH(place.x, place.y, kWidth, kHeight)));
        if (FCLayerSurface* layer = host_.viewportHost.layer(text)) {
            // Entry 0 is the background that the colour key of 0 leaves out. Entry 4 is almost
            // black but differs from it.
            layer->setPaletteEntry(0, 0, 0, 0);
            layer->setPaletteEntry(1, 255, 255, 255);
            layer->setPaletteEntry(2, 64, 240, 64);
            layer->setPaletteEntry(3, 224, 64, 64);
            layer->setPaletteEntry(4, 1, 1, 1);
            layer->colourKey = 0;
            // The text area writes glyph levels, which the layer then blends by their own opacity.
            if (FCVSurface* indexed = layer->surface.surface8())
                indexed->setLevel(DrawMode::Glyph);
        }
        drawDetail(slots[slotIndex], text);
        for (std::size_t i = 0; i < std::size(kButtons); ++i) {
            auto button = std::make_unique<FCLSIPanel2>();
            button->load(kButtons[i].picture, 0, kNoColorKey);
            // The screen gets a bare pointer while detailButtons keeps the ownership; moving the
            // unique_ptr does not move the panel, so the pointer stays valid.
            if (screen)
                HostScreen(*screen).addSelectItem(frame, kButtons[i].code, button.get(), kButtons[i].x, kButtons[i].y,
                                                  0);
            detailButtons[i] = std::move(button);
        }
        // Both layers are set to level 0 before they are shown, so that the fade starts from
        // nothing instead of after a flash of the full window.
        host_.viewportHost.setLayerAlpha(frame, 0, 255);
        host_.viewportHost.setLayerAlpha(text, 0, 255);
        host_.viewportHost.showLayer(frame, 255, 0);
        host_.viewportHost.showLayer(text, 255, 0);
        host_.tmInitFade(1);
        host_.tmPrepareFade(1, kFadeTime, frame, kFullLevel, 0);
        host_.tmPrepareFade(1, kFadeTime, text, kFullLevel, 0);
        host_.tmExecFade(1, false);
    } else if (detailSlot != slotIndex) {
        const FCRect now = layerRect(frame);
        // Different slots can share a place, and then only the content changes: going from slot 4
        // to slot 6 stays at (240, 254). Frame and text get the same target and time, which keeps
        // them together.
        if (now.left != place.x || now.top != place.y) {
            host_.tmInitMove(0);
            host_.tmPrepareMove(0, frame, kFadeTime, place.x, place.y, 2);
            host_.tmPrepareMove(0, text, kFadeTime, place.x, place.y, 2);
            host_.tmExecMove(0, false);
        }
        drawDetail(slots[slotIndex], text);
    } else {
        drawDetail(slots[slotIndex], text);
    }
    detailSlot = slotIndex;
}

void KestrumViewer::closeDetail() {
    if (detailSlot < 0)
        return;
    const int frame = screenLayer(kFrameLayer), text = screenLayer(kTextLayer);
    host_.tmInitFade(1);
    host_.tmPrepareFade(1, kCloseTime, frame, 0, 0);
    host_.tmPrepareFade(1, kCloseTime, text, 0, 0);
    host_.tmExecFade(1, false);
    // The layers go before the buttons, because the buttons were added to the frame layer by bare
    // pointer.
    host_.viewportHost.removeLayer(frame, true);
    host_.viewportHost.removeLayer(text, true);
    for (auto& button : detailButtons)
        button.reset();
    // Makes the next openDetail build the window again.
    detailSlot = -1;
}

void KestrumViewer::drawDetail(const GraphSlot& slot, int textLayer) {
    const bool english = isEnglish();
    // The clip ends at 224, above the buttons, which start at 234.
    const TextAreaStyle style{.clip = FCRect::fromXYWH(0, 0, kWidth, 224),
                              .position = {0, 0},
                              .style = 0x1100,
                              .lineHeight = 18,
                              .fontHeight = 16};
    scobjPrintArea text("pa.exp6", 1);
    dressTextArea(text, style, english, host_.viewportHost, textLayer, kLevelColours);
    // Prints a line from the top left of its box, with the box as the clip.
    const auto at = [&](const FCRect& box, TextView line) {
        text.clip(box);
        text.setPosition(box.left, box.top);
        text.print(line);
    };
    const MData* post = slot.post;
    if (!post) {
        at({14, 11, 410, 29}, viewerText(TextId::NoLinkedData, english));
        host_.update(textLayer);
        text.release();
        return;
    }
    at({14, 11, 410, 29}, slot.postName());

    // Draws one reading. Its level colours the value and the projections; the colour goes back to
    // 0 after each, so that the time and the next labels do not take it on.
    const auto block = [&](const DetailBlock& where, const Reading& reading) {
        const int level = post->levelOf(reading.value);
        at(where.labelBox, viewerText(where.label, english));
        text.setColor(level);
        at(where.valueBox, detailValueText(*post, reading.value, english));
        text.setColor(0);
        at(where.timeBox, readingTimeText(reading.time));
        if (!projectsDose(*post))
            return;
        for (std::size_t row = 0; row < std::size(kProjections); ++row) {
            const Projection& projection = kProjections[row];
            // Rows are 18 high, so tops of 92 and 112 leave a gap of 2 between them.
            const int top = where.projectionTops[row];
            at({26, top, 125, top + 18}, viewerText(projection.label, english));
            text.setColor(level);
            at({130, top, 410, top + 18}, projectionText(*post, reading.value, projection.days, english));
            text.setColor(0);
        }
    };
    // Posts in these two units use the compact layout. A post that neither has such a unit nor
    // projects a dose gets no reading blocks.
    const bool shortRows = post->unitKind == kUnitFraction || post->unitKind == kUnitThousands;
    if (!projectsDose(*post) && !shortRows) {
        text.release();
        return;
    }
    if (Reading latest; post->latestReading(latest))
        block({TextId::Latest, {13, 48, 113, 66}, {130, 48, 298, 66}, {300, 48, 416, 66}, {70, 92, 112}}, latest);
    // The peak goes below whatever the latest reading takes up. In the compact layout that is one
    // line at 48..66, so it starts at 70; otherwise the last projection ends at 130 and it starts
    // at 138. Its own last row then ends at 204 + 18 = 222, just within the text area's 224.
    if (Reading peak; post->peakReading(peak)) {
        if (shortRows)
            block({TextId::Peak, {13, 70, 125, 88}, {130, 70, 298, 88}, {300, 70, 416, 88}, {}}, peak);
        else
            block({TextId::Peak, {13, 138, 125, 156}, {127, 138, 298, 156}, {300, 138, 416, 156}, {160, 182, 204}},
                  peak);
    }
    host_.update(textLayer);
    text.release();
}
