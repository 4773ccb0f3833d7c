/*
 * Turns a level, or alpha and mask bytes with an opacity, into weights for blendRows(), which
 * mixes the source into the destination. A strength of 0 leaves the destination untouched, and a
 * full level becomes a plain copy.
 */
#include "lib/media/surface/true_color_blend.h"

#include "lib/media/surface/pixel_lanes.h"
#include "lib/media/surface/row_operations.h"

using namespace lanes;

void levelBlendPixels(PixelRows destination, ConstPixelRows source, int level) {
    if (level == kFullLevel)
        copyPixels(destination, source);
    else if (level > 0)
        blendRows<Blend>(destination, DirectColors{source}, [level] { return levelWeight(all(level)); });
}

void alphaBlendPixels(PixelRows destination, ConstPixelRows source, ConstByteRows alpha, int opacity) {
    const auto run = [&](auto weigh) {
        blendRows<BlendClearingFourth>(destination, DirectColors{source}, weigh, alpha);
    };
    // Full opacity skips the scaling. Otherwise opacity + 1 makes the shift by 8 come out evenly:
    // alpha 255 at opacity 127 gives 255 * 128 >> 8 = 127.
    if (opacity == kOpaqueAlpha)
        run([](Words a) { return opacityWeight(a); });
    else if (opacity > 0)
        run([opacity](Words a) { return opacityWeight(a * all(opacity + 1) >> 8); });
}

void maskedAlphaBlendPixels(PixelRows destination, ConstPixelRows source, ConstByteRows alpha, ConstByteRows mask,
                            int opacity) {
    if (opacity == 0)
        return;
    const auto weigh = [opacity](Words a, Words m) { return productHigh((m + 1) * a, all(opacity + 1)); };
    blendRows<BlendClearingFourth>(destination, DirectColors{source}, weigh, alpha, mask);
}
