/*
 * Draws one frame of a strip onto a screen that has its own alpha plane, under several flag sets
 * and sizes, then checks how channel events change the flags of an item in an animation slot.
 */
#include "lib/media/surface/frame_strip.h"

#include <gmock/gmock.h>

#include "lib/media/surface/animation_slots.h"

namespace {

TEST(FrameStrip, DrawsWithOrWithoutItsAlpha) {
    using Strip = UxAnimationSurface;
    const struct {
        unsigned flags;
        int size;
        int red;
        int alpha;
    } cases[] = {
        {0, 4, 100, 150},
        {0, 8, 100, 150},
        {Strip::kIgnoreAlpha, 4, 200, 150},
        {Strip::kIgnoreAlpha, 8, 200, 150},
        {Strip::kCarryAlpha, 4, 100, 255},
        {Strip::kCarryAlpha | Strip::kCopyAlpha, 8, 100, 128},
    };
    Strip strip;
    strip.surface.create(UxLayerSurface::Kind::TrueColor, 9, 4);
    strip.frames.resize(2);
    strip.splitFrames();
    // Only frame 1 is red, so red on the screen also proves that the right frame was drawn.
    strip.surface.fill(makePixel(200, 0, 0), &strip.frames[1]);
    strip.surface.createAlpha(kNoColorKey, true, 128);
    for (const auto& c : cases) {
        FCVSurface24 screen(10, 10);
        screen.createAlpha(150);
        strip.drawFrame(c.flags, screen, 1, kFullLevel, {1, 1, 0, 0, c.size, c.size});
        // The area starts at (1, 1), so (size, size) is its last pixel and the next column must
        // stay black.
        EXPECT_NEAR(GetRValue(screen.getPixel(c.size, c.size)), c.red, 2) << c.flags << " " << c.size;
        EXPECT_NEAR(screen.alphaPlane()->getPixel(c.size, c.size), c.alpha, 1) << c.flags << " " << c.size;
        EXPECT_EQ(screen.getPixel(c.size + 1, c.size), 0u);
    }
}

TEST(AnimationSlots, FollowTheirChannel) {
    UxAnimatedItem item;
    UxAnimationArea area;
    area.items[3] = &item;
    area.current = 3;
    // The slot count is one past the last slot and must be ignored.
    area.onSilent(UxAnimationArea::kSlotCount);
    EXPECT_EQ(item.flags, 0u);
    area.onStop(false);
    EXPECT_EQ(item.flags, UxAnimatedItem::kSilent);
    area.remove(3);  // not owned
    // Still reaches the item, so remove() has left the slot filled.
    area.onSound(3);
    EXPECT_EQ(item.flags, 0u);
}

}  // namespace
