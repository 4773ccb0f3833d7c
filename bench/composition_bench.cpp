// Composing a typical scene of 1280 x 720, against a plain copy of the frame.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "bench/ratios.h"
#include "runtime/display/screen/layer_viewport.h"

namespace {

constexpr FCRect kFrame(0, 0, 1280, 720);

// Returns a reference into the screen's own layers, so it holds only while that screen lives. The
// fill differs by index: layer 0 gets 0x5A, layer 4 gets 0x5E.
FCLayerSurface& addLayer(FCLayerViewport& screen, int index, const FCRect& place, unsigned flags) {
    screen.setLayer(index, LayerSetup::at(place, flags));
    screen.layers[index].surface.fill(0x5A + index);
    return screen.layers[index];
}

/// An opaque oval with a soft edge.
void shapeCharacter(FCVSurface24& picture) {
    picture.createAlpha();
    const ByteRows alpha = picture.alphaPlane()->rows();
    for (int y = 0; y < alpha.height; ++y) {
        for (int x = 0; x < alpha.width; ++x) {
            // Maps the pixel to -1..1 on both axes, so the distance is 0 in the middle and 1 on
            // the oval that touches the edges. In a plane 400 wide, x = 200 gives 0 and x = 0
            // gives -1.
            const double distance = std::hypot(2.0 * x / alpha.width - 1, 2.0 * y / alpha.height - 1);
            // Opaque up to a distance of 0.9, then fading over the last tenth: 0.95 gives half of
            // kOpaqueAlpha. Without the clamp the corners, beyond distance 1, would be negative
            // before the cast.
            alpha[y][x] = static_cast<std::uint8_t>(std::clamp((1 - distance) * 10, 0.0, 1.0) * kOpaqueAlpha);
        }
    }
}

std::unique_ptr<FCLayerViewport> makeScene() {
    auto screen = std::make_unique<FCLayerViewport>(nullptr, "screen", kFrame);
    addLayer(*screen, 0, kFrame, LayerSetup::kTrueColor);
    for (int i = 0; i < 3; ++i) {
        const FCRect place = FCRect::fromXYWH(20 + i * 420, 20, 400, 700);
        shapeCharacter(*addLayer(*screen, 1 + i, place, LayerSetup::kTrueColor).surface.surface24());
    }
    // Spans y 520 to 700 and so crosses the lower part of all three ovals.
    addLayer(*screen, 4, FCRect::fromXYWH(40, 520, 1200, 180), 0).opacity = 12;
    for (const FCLayerSurface* layer : screen->layerOrder)
        screen->showLayer(layer->id, kEffectDeferred);
    return screen;
}

}  // namespace

int main(int argc, char** argv) {
    const auto scene = makeScene();
    const auto crowded = makeScene();
    // These layers come after makeScene has made its showLayer calls, so they are set up but not
    // shown.
    for (int index = crowded->layerOrder.count(); index < FCLayerViewport::kLayerCount; ++index)
        addLayer(*crowded, index, {0, 0, 400, 300}, 0);
    const DibSurface& picture = *scene->layers[0].surface.surface();

    measure("memcpy", [&] { std::memcpy(scene->surface.bits(), picture.bits(), picture.pitch() * picture.height()); });
    measure("full frame", [&] { scene->update(kFrame, false); });
    measure("100 x 100", [&] { scene->update(FCRect::fromXYWH(590, 470, 100, 100), false); });
    measure("with hidden layers", [&] { crowded->update(kFrame, false); });

    expectRatio("full frame", "memcpy", 12);
    // The area is 10,000 of 921,600 pixels, about 1.1%, so 0.05 leaves room for the fixed cost of
    // an update.
    expectRatio("100 x 100", "full frame", 0.05);
    expectRatio("with hidden layers", "full frame", 1.05);
    return runBenchmarks(argc, argv);
}
