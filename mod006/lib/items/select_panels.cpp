#include "mod006/lib/items/select_panels.h"

#include "mod006/lib/screen/layer_placement.h"
#include "runtime/display/text/print_area.h"
#include "runtime/host/scenario.h"

namespace {

/// Print flags of a help text.
constexpr unsigned kHelpPrint = FCPrintArea::kRefresh;

}  // namespace

void FCLSIMessage::setText(const char* newText) {
    text.clear();
    if (!newText)
        return;
    text.append(newText);
    text.replace("\\n", "\n");
}

void FCLSIMessage::bind(FCPrintArea* hostArea, const char* newText) {
    area = hostArea;
    if (newText)
        setText(newText);
}

void FCLSIMessage::show(bool wait) {
    if (area && !text.empty())
        area->print(text, nullptr, nullptr, nullptr, wait ? kHelpPrint | FCPrintArea::kWaitAtEnd : kHelpPrint);
}

void FCLSIMessage::hide() {
    if (area)
        area->clear(false, true);
}

void FCLSISound::play(int event) {
    if (player && event >= kEntered && event <= kLastEvent)
        player->sound.play(soundIds[event], true);
}

void FCLSIBillboard::show(FCLayerViewport* viewport, int itemX, int itemY) {
    if (!billboardPicture || !target)
        return;
    const FCRect drawn = pictureRect();
    const BlitArea area{x, y, 0, 0, drawn.width(), drawn.height()};
    if (!billboardPicture->isReady() || !target->hasAlpha()) {
        billboardPicture->copyToLayer(*target, area);
    } else if (billboardFlags & kAlphaBlend) {
        if (FCVSurface24* trueColor = target->surface24())
            billboardPicture->copyTo24(*trueColor, area);
        else
            billboardPicture->copyThroughAlphaToLayer(*target, area);
    } else {
        billboardPicture->copyToLayer(*target, area);
        billboardPicture->alphaPlane()->copyTo(*target->alphaPlane(), area);
    }
    const int layer = layerIndex();
    FCLayerSurface* shown = viewport ? viewport->usedLayer(layer) : nullptr;
    if (shown && (billboardFlags & kMovesLayer) && layer != 0) {
        if (billboardFlags & kRelativeToItem)
            moveLayer(*viewport, layer, itemX + layerX, itemY + layerY);
        else
            moveLayer(*viewport, layer, layerX == kKeepCoordinate ? shown->position.left : layerX,
                      layerY == kKeepCoordinate ? shown->position.top : layerY);
    } else {
        target->invalidate(&drawn);
    }
    if (shown && !shown->shown)
        viewport->showLayer(layer, kEffectImmediate);
}

int FCLSIBillboard::hide(FCLayerViewport* viewport) {
    if (!billboardPicture || !target)
        return 0;
    const FCRect drawn = pictureRect();
    target->fill(0, &drawn);
    if (target->hasAlpha())
        target->fillAlpha(0, &drawn);
    const int layer = layerIndex();
    if (const FCLayerSurface* shown = viewport ? viewport->usedLayer(layer) : nullptr; shown && shown->shown) {
        hideLayer(*viewport, layer, kEffectImmediate);
        return 0;
    }
    target->invalidate(&drawn);
    return 0;
}

void FCLSIBillboard::clear() {
    if (billboardFlags & kOwnsPicture)
        delete billboardPicture;
    *this = {};
}

void FCLSISharePanel::setImage(FCVSurface* picture, const FCRect& normalRect, const FCRect& highlightRect,
                               const FCRect& disabledRect) {
    image = picture;
    normal = normalRect;
    highlighted = highlightRect;
    disabled = disabledRect;
    rect = {0, 0, normal.width(), normal.height()};
}

void FCLSISharePanel::drawFrom(FCLayerSurface& on, const FCRect& from) {
    if (colourKey != kNoColorKey)
        clearArea();
    if (image)
        image->copyToLayer(on.surface, {rect.left, rect.top, from.left, from.top, from.width(), from.height()},
                           colourKey);
    invalidate();
}

bool FCLSISharePanel::draw(FCLayerSurface& on, bool enabled) {
    drawFrom(on, enabled ? normal : disabled);
    return true;
}

bool FCLSISharePanel::erase(FCLayerSurface&, bool) {
    clearArea();
    invalidate();
    FCLSIMessage::hide();
    unhighlight();
    return true;
}

bool FCLSISharePanel::onEnable(FCLayerSurface& on, bool shown) {
    applyNormalLevel();
    if (shown) {
        draw(on, true);
        FCLSIMessage::hide();
    }
    return true;
}

bool FCLSISharePanel::onDisable(FCLayerSurface& on, bool shown) {
    applyDisabledLevel();
    if (shown) {
        draw(on, false);
        FCLSIMessage::hide();
    }
    unhighlight();
    return true;
}

int FCLSISharePanel::onEnter(FCLayerSurface& on) {
    applyHoverLevel();
    drawFrom(on, highlighted);
    FCLSIMessage::show(false);
    highlight();
    return control & kReportEntry ? 0 : 1;
}

int FCLSISharePanel::onLeave(FCLayerSurface& on) {
    applyStateLevel();
    draw(on, true);
    FCLSIMessage::hide();
    unhighlight();
    return 0;
}

void FramedPanel::onDetach(FCLayerSurface&) {
    area = nullptr;
    clear();
}

bool FramedPanel::loadPicture(const char* path, int decode, int key, int frames) {
    colourKey = key;
    picture.load(UxLayerSurface::Kind::None, path, 0, decode);
    rect = {0, 0, picture.width() / frames, std::abs(picture.height())};
    return picture.surface() != nullptr;
}

void FramedPanel::drawFrame(FCLayerSurface& on, int frame) {
    if (colourKey != kNoColorKey)
        clearArea();
    const BlitArea area{rect.left, rect.top, frame * rect.width(), 0, rect.width(), rect.height()};
    UxLayerSurface& layer = on.surface;
    if (!picture.hasAlpha() || !layer.hasAlpha()) {
        picture.copyToLayer(layer, area, colourKey);
    } else if ((flags & kKeepPaletteBlit) && picture.surface8()) {
        picture.surface8()->copyThroughAlphaToLayer(layer, area);
    } else {
        picture.copyToLayer(layer, area, colourKey);
        picture.alphaPlane()->copyTo(*layer.alphaPlane(), area);
    }
    invalidate();
}

FCLayerViewport* FramedPanel::viewportOf(const FCLayerSurface& on) const {
    return on.owner;
}

void FCLSIPanel2::load(const char* path, int decode, int key) {
    loadPicture(path, decode, key, FramesPerState);
}

bool FCLSIPanel2::draw(FCLayerSurface& on, bool enabled) {
    drawFrame(on, enabled ? Normal : Disabled);
    return true;
}

bool FCLSIPanel2::erase(FCLayerSurface& on, bool) {
    FCLSIBillboard::hide(viewportOf(on));
    FCLSIMessage::hide();
    clearArea();
    invalidate();
    unhighlight();
    return true;
}

bool FCLSIPanel2::onEnable(FCLayerSurface& on, bool shown) {
    applyNormalLevel();
    if (shown) {
        FCLSIBillboard::hide(viewportOf(on));
        FCLSIMessage::hide();
        draw(on, true);
    }
    return true;
}

bool FCLSIPanel2::onDisable(FCLayerSurface& on, bool shown) {
    applyDisabledLevel();
    if (shown) {
        FCLSIBillboard::hide(viewportOf(on));
        FCLSIMessage::hide();
        draw(on, false);
    }
    unhighlight();
    return true;
}

int FCLSIPanel2::onEnter(FCLayerSurface& on) {
    play(kEntered);
    applyHoverLevel();
    drawFrame(on, Highlighted);
    FCLSIMessage::show(false);
    FCLSIBillboard::show(viewportOf(on), screenX(), screenY());
    highlight();
    return control & kReportEntry ? 0 : 1;
}

int FCLSIPanel2::onLeave(FCLayerSurface& on) {
    FCLSIBillboard::hide(viewportOf(on));
    FCLSIMessage::hide();
    play(kLeft);
    applyStateLevel();
    const bool drawn = draw(on, true);
    unhighlight();
    return drawn;
}

void FCLSIConditionPanel::load(const char* path, int stateCount, int decode, int key) {
    count = stateCount > 0 ? stateCount : 1;
    stepMode = kNoStep;
    condition_ = 0;
    loadPicture(path, decode, key, count * FramesPerState);
}

bool FCLSIConditionPanel::draw(FCLayerSurface& on, bool enabled) {
    drawFrame(on, (enabled ? Normal : Disabled) + FramesPerState * condition_);
    return true;
}

bool FCLSIConditionPanel::erase(FCLayerSurface& on, bool) {
    FCLSIBillboard::hide(viewportOf(on));
    FCLSIMessage::hide();
    clearArea();
    invalidate();
    return true;
}

bool FCLSIConditionPanel::onEnable(FCLayerSurface& on, bool shown) {
    if (shown) {
        FCLSIBillboard::hide(viewportOf(on));
        FCLSIMessage::hide();
        draw(on, true);
    }
    return true;
}

bool FCLSIConditionPanel::onDisable(FCLayerSurface& on, bool shown) {
    if (shown) {
        FCLSIBillboard::hide(viewportOf(on));
        FCLSIMessage::hide();
        draw(on, false);
    }
    return true;
}

int FCLSIConditionPanel::onEnter(FCLayerSurface& on) {
    play(kEntered);
    drawFrame(on, Highlighted + FramesPerState * condition_);
    FCLSIMessage::show(false);
    FCLSIBillboard::show(viewportOf(on), screenX(), screenY());
    return control & kReportEntry ? 0 : 1;
}

int FCLSIConditionPanel::onLeave(FCLayerSurface& on) {
    FCLSIBillboard::hide(viewportOf(on));
    FCLSIMessage::hide();
    play(kLeft);
    return draw(on, true);
}

int FCLSIConditionPanel::onPress(FCLayerSurface& on, int, int) {
    FCLSIBillboard::hide(viewportOf(on));
    FCLSIMessage::hide();
    if ((stepMode & kStepBits) == kStepForward)
        next();
    else if ((stepMode & kStepBits) == kStepBack)
        previous();
    drawFrame(on, Highlighted + FramesPerState * condition_);
    return 1;
}

bool FCLSIConditionPanel::setCondition(int index, bool redraw) {
    const int stepped = stepItemIndex(index, condition_, count);
    if (stepped < 0)
        return false;
    condition_ = stepped;
    if (redraw && layer)
        draw(*layer, enableCount >= 0);
    return true;
}
