/*
 * Gives the viewer named print areas inside the running game's scenario and prepares them for
 * text. A scobjPrintArea resolves its object once, in the constructor, and keeps the raw pointer;
 * its later calls do nothing when the scenario or that pointer is null. dressTextArea writes font,
 * colours and position straight into the area, so it leaves early when the handle has none.
 */
#include "mod006/viewer/app/text_area.h"

#include <algorithm>

#include "mod006/lib/host/viewport_host.h"
#include "mod006/lib/scenario/scenario_objects.h"
#include "runtime/display/text/print_area.h"

namespace {

constexpr COLORREF kEdgeColour = 0x010101;
constexpr int kEnglishCharset = 0;
constexpr int kJapaneseCharset = 128;
constexpr unsigned kPrintRefreshes = 2;
constexpr const char* kHitObject = "hit";

}  // namespace

// Returned by reference so that the caller can set or clear the scenario through the same call
// that reads it.
FCScenario*& viewerScenario() {
    static FCScenario* scenario = nullptr;
    return scenario;
}

scobjBase::scobjBase(const char* name, int keep) : name_(256), keep_(keep) {
    name_ = name;
}

scobjBase::~scobjBase() = default;

scobjPrintArea::scobjPrintArea(const char* name, int keep) : scobjBase(name, keep) {
    FCScenario* scenario = viewerScenario();
    if (!scenario)
        return;
    ScenarioObjects objects(*scenario);
    // An object that already has this name is reused, and nothing is created beside it.
    if (!objects.find(name))
        objects.create(name, kPrintAreaKind);
    area_ = static_cast<FCPrintArea*>(objects.object(name, kPrintAreaKind));
}

scobjPrintArea::~scobjPrintArea() {
    // A nonzero keep leaves the object in the scenario after the handle is gone.
    if (keep_ == 0)
        release();
}

void scobjPrintArea::release() {
    if (viewerScenario() && area_)
        ScenarioObjects(*viewerScenario()).destroy(name_.c_str());
    // Cleared so that the destructor, or a second release, does not destroy the name again.
    area_ = nullptr;
}

void scobjPrintArea::relate(const char* other) {
    if (viewerScenario() && area_)
        ScenarioObjects(*viewerScenario()).relate(name_.c_str(), other);
}

void scobjPrintArea::clip(int x, int y, int width, int height) {
    FCRect rect = FCRect::fromXYWH(x, y, width, height);
    rect.normalize();
    clip(rect);
}

void scobjPrintArea::clip(const FCRect& rect) {
    if (viewerScenario() && area_)
        area_->bounds = rect;
}

void scobjPrintArea::setColor(int index) {
    if (!viewerScenario() || !area_)
        return;
    // Out-of-range entries go to the nearest end: -1 selects entry 0.
    area_->setPaletteBase(std::clamp(index, 0, FCPrintArea::kColorSlots - 1));
}

void scobjPrintArea::setPosition(int x, int y) {
    if (viewerScenario() && area_)
        area_->position = {x, y};
}

void scobjPrintArea::print(TextView text) {
    if (viewerScenario() && area_)
        area_->print(text, nullptr, nullptr, nullptr, kPrintRefreshes);
}

void dressTextArea(scobjPrintArea& handle, const TextAreaStyle& style, bool english, const UxViewportHost& screen,
                   int layer, std::span<const COLORREF> colours) {
    FCPrintArea* area = handle.area();
    if (!area)
        return;
    handle.clip(style.clip);
    area->position = style.position;
    area->kindFlags = style.style;
    area->lineHeight = style.lineHeight;
    area->clearSource = 0;
    area->setFont(style.fontHeight, style.weight, FCPrintArea::kKeep, style.pitch,
                  english ? kEnglishCharset : kJapaneseCharset, english ? style.englishFace : style.japaneseFace);
    area->textColours[0] = kTextColours[0];
    handle.relate(kHitObject);
    area->glyphMode = true;
    screen.bindPrintArea(layer, area);
    // Stops at the shorter list; with an empty span, entry 0 keeps the white set above.
    for (std::size_t entry = 0; entry < colours.size() && entry < area->textColours.size(); ++entry) {
        area->textColours[entry] = colours[entry];
        area->edgeColours[entry] = kEdgeColour;
    }
    area->clear(true, true);
    // Set again after the clear, so printing starts here whatever the clear did to the position.
    area->position = style.position;
    handle.setColor(0);
}
