// The stand-in gives results without animation: a fade or a move is at its end at once.
#include "standins/hostcore/engine_system.h"

#include "lib/core/system/services.h"
#include "mod006/lib/screen/layer_placement.h"
#include "runtime/display/layers/layer.h"
#include "runtime/display/screen/effects.h"
#include "runtime/host/scenario.h"
#include "runtime/host/scenario_manager.h"

namespace {

/// Logical layers in ranges of the screen's, in the same order, so that what the plug-in puts above stays above.
struct LayerRange {
    int firstLogical, lastLogical, firstScreen;
};
constexpr LayerRange kLayerRanges[] = {{300, 339, 10}, {600, 639, 50}, {800, 899, 100}};
constexpr int kNoLayer = QuilletSystem::kLastScreenLayer + 1;
constexpr unsigned kTextLayer = 0x20;
constexpr int kDrawingIndex = 255;  ///< what the plug-in draws graphs with: white
constexpr const char* kCgFolder = "cg\\";
constexpr int kTimeLineUnavailable = -1;

}  // namespace

EngineSystem::EngineSystem(FCScenario& scenario) : scenario_(scenario) {
    viewportHost.viewport = scenario.manager->display.gameScreen;
}

int EngineSystem::cmdLid2lid(int logicalLayer) {
    for (const LayerRange& range : kLayerRanges)
        if (logicalLayer >= range.firstLogical && logicalLayer <= range.lastLogical)
            return range.firstScreen + logicalLayer - range.firstLogical;
    return kNoLayer;
}

void EngineSystem::createCgFilename(FCString& out, int cg) {
    out = kCgFolder;
    out.appendInt(cg, 10, 4, '0').append(".bmp");
}

void EngineSystem::place(int layer, int x, int y, int effect, int level, int width, int height) {
    FCLayerViewport* screen = viewportHost.viewport;
    if (!screen || !screen->usedLayer(layer))
        return;
    setLayerRect(*screen, layer, x, y, width, height, 0, 0);
    setLayerAlpha(*screen, layer, level);
    screen->showLayer(layer, effect == kEffectDeferred ? kEffectDeferred : kEffectImmediate);
}

void EngineSystem::billboard(int layer, int cg, int x, int y, int time, int effect, int level, int colourKey, int flags,
                             int option1, int option2, int option3, int width, int height, int option4, int option5) {
    FCString path;
    createCgFilename(path, cg);
    billboard(layer, path.c_str(), x, y, time, effect, level, colourKey, flags, option1, option2, option3, width,
              height, option4, option5, getCgCryptParam(cg, 0));
}

void EngineSystem::billboard(int layer, const char* path, int x, int y, int, int effect, int level, int colourKey, int,
                             int, int, int, int width, int height, int, int, int decode) {
    if (!viewportHost.viewport || layer < 0 || layer > kLastScreenLayer)
        return;
    viewportHost.loadLayer({.layer = layer,
                            .path = path,
                            .x = x,
                            .y = y,
                            .transparent = colourKey,
                            .level = level,
                            .flags = LayerLoadFlags::kTrueColor,
                            .decode = decode});
    place(layer, x, y, effect, level, width, height);
}

void EngineSystem::billboardSize(int layer, int, int, int x, int y, int width, int height, int, int effect, int level,
                                 int colourKey, int flags, int) {
    if (!viewportHost.viewport || layer < 0 || layer > kLastScreenLayer)
        return;
    // Drawable layers are 8-bit, for text areas and lines; with the text flag their index 0 lets the layers below
    // show through. What is drawn on them takes no clicks: those go to the items of the layers below.
    LayerSetup setup = LayerSetup::at(FCRect::fromXYWH(x, y, width, height), LayerSetup::kItemsOnly);
    setup.colourKey = (flags & kTextLayer) ? 0 : colourKey;
    setup.opacity = level;
    viewportHost.createLayer(layer, setup);
    if (FCLayerSurface* made = viewportHost.layer(layer))
        made->setPaletteEntry(kDrawingIndex, 255, 255, 255);
    place(layer, x, y, effect, level, width, height);
}

void EngineSystem::removeBillboardEx(int layer, unsigned long, unsigned long, const char*) {
    if (layer >= 0 && layer <= kLastScreenLayer)
        viewportHost.removeLayer(layer, true);
}

void EngineSystem::update(int layer) {
    if (viewportHost.viewport && layer >= 0 && layer <= kLastScreenLayer)
        viewportHost.viewport->updateLayer(layer, true);
}

void EngineSystem::redraw() {
    if (FCLayerViewport* screen = viewportHost.viewport)
        screen->update(screen->surface.bounds(), true);
}

void EngineSystem::fadeTo(int layer, int level) {
    if (viewportHost.viewport && layer >= 0 && layer <= kLastScreenLayer)
        setLayerAlpha(*viewportHost.viewport, layer, level);
}

void EngineSystem::moveTo(int layer, int x, int y) {
    if (viewportHost.viewport && layer >= 0 && layer <= kLastScreenLayer)
        ::moveLayer(*viewportHost.viewport, layer, x, y);
}

void EngineSystem::tmFade(unsigned long, int layer1, int level1, int layer2, int level2, int layer3, int level3,
                          int layer4, int level4) {
    for (const Fade& fade : {Fade{layer1, level1}, Fade{layer2, level2}, Fade{layer3, level3}, Fade{layer4, level4}})
        fadeTo(fade.layer, fade.level);
    redraw();
}

void EngineSystem::tmInitFade(int group) {
    fades_[group].clear();
}

void EngineSystem::tmPrepareFade(int group, unsigned long, int layer, int level, unsigned long) {
    fades_[group].push_back({layer, level});
}

void EngineSystem::tmExecFade(int group, bool) {
    for (const Fade& fade : fades_[group])
        fadeTo(fade.layer, fade.level);
    fades_.erase(group);
    redraw();
}

void EngineSystem::tmInitMove(int group) {
    moves_[group].clear();
}

void EngineSystem::tmPrepareMove(int group, int layer, unsigned long, int x, int y, int) {
    moves_[group].push_back({layer, x, y});
}

void EngineSystem::tmExecMove(int group, bool) {
    for (const Move& move : moves_[group])
        moveTo(move.layer, move.x, move.y);
    moves_.erase(group);
    redraw();
}

void EngineSystem::tmMoveEngine(int, unsigned long, int layer1, int x1, int y1, int, int layer2, int x2, int y2, int,
                                int layer3, int x3, int y3, int, int layer4, int x4, int y4, int, bool) {
    for (const Move& move : {Move{layer1, x1, y1}, Move{layer2, x2, y2}, Move{layer3, x3, y3}, Move{layer4, x4, y4}})
        moveTo(move.layer, move.x, move.y);
    redraw();
}

void EngineSystem::showLayer(int layer1, int layer2, int layer3, int layer4, int layer5, int layer6) {
    for (const int layer : {layer1, layer2, layer3, layer4, layer5, layer6})
        if (layer >= 0 && layer <= kLastScreenLayer)
            viewportHost.showLayer(layer, kEffectImmediate, FCLayerViewport::kKeepLevel);
}

void EngineSystem::hideLayer(int layer1, int layer2, int layer3, int layer4, int layer5, int layer6) {
    for (const int layer : {layer1, layer2, layer3, layer4, layer5, layer6})
        if (layer >= 0 && layer <= kLastScreenLayer)
            viewportHost.hideLayer(layer, kEffectImmediate);
}

void EngineSystem::openURL(const char* address, const char*) {
    const TextView target(address);
    if (target.empty())
        return;
    // A page of the game's own folder is plain enough to be read as text where no browser is installed.
    openForUser(target, target.find("://") == TextView::npos ? OpenAs::Text : OpenAs::Itself);
}

int EngineSystem::getTwitterTimeLine(FCString&, const char*, const char*, const char*, const char*) {
    // The stand-in reaches no time-line service.
    return kTimeLineUnavailable;
}
