#include "mod006/lib/host/viewport_host.h"

#include "mod006/lib/screen/layer_placement.h"
#include "tests/mod006/lib/screen_fixture.h"

namespace {

class ViewportHost : public testing::Test {
protected:
    ViewportHost() {
        addPlainLayer(*screen, 7, {100, 50, 200, 80}, kRed);
        host.viewport = screen.get();
    }

    std::unique_ptr<FCLayerViewport> screen = makeScreen(640, 480);
    UxViewportHost host;
    TempFolder folder;
};

TEST_F(ViewportHost, ResolvesAnchorsToTheEdgesOfALayerOrTheScreen) {
    const struct {
        int x, y;
        int wantX, wantY;
    } cases[] = {
        {0x1240007, 5, 200 - 30, 5},  // right-aligned to layer 7
        {0x12400D0, 5, 640 - 30, 5},  // to the screen
        {0x1250007, 5, 200, 5},       // right of layer 7
        {0x1260007, 5, 100 - 30, 5},  // left of layer 7
        {0x12600D0, 5, -30, 5},
        {10, 0x1230307, 10, 3 + 3 - 20 + 80},  // below layer 7's bottom, with a gap of 3 and a base of 3
        {10, 0x12302D0, 10, 3 + 2 - 20 + 480},
        {10, 0x12300D1, 10, 0x12300D1},  // no such layer
        {0x12400D1, 7, 0x12400D1, 7},
    };
    for (const auto& c : cases) {
        int x = c.x;
        int y = c.y;
        host.resolveAnchors(&x, &y, 30, 20, 3);
        EXPECT_EQ(FCPoint(x, y), FCPoint(c.wantX, c.wantY)) << std::hex << c.x << " " << c.y;
    }
}

TEST_F(ViewportHost, LoadsALayerCentredOrAnchored) {
    const char* path = writeStrip(folder, "picture.bmp", 1, 40, 20);
    host.loadLayer({.layer = 9, .path = path, .x = 0x1250007, .y = 0x1230007, .flags = LayerLoadFlags::kCentreX});
    const FCLayerSurface* loaded = screen->usedLayer(9);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->position, FCRect::fromXYWH(300, 60, 40, 20)) << "centred across, below layer 7 down";
    EXPECT_FALSE(loaded->shown);
    EXPECT_EQ(loaded->surface.pixel(0, 0), 1u);

    host.setLayerAlpha(9, 40, kEffectDeferred);
    EXPECT_EQ(loaded->opacity, 16);
    EXPECT_FALSE(loaded->shown);
    host.setLayerAlpha(9, 8, kEffectImmediate);
    EXPECT_TRUE(loaded->shown);
    FCRect touched;
    host.moveLayer(9, 0, 0, &touched);
    EXPECT_EQ(touched, FCRect(0, 0, 340, 80));
    host.hideLayer(9, kEffectImmediate);
    EXPECT_FALSE(loaded->shown);
}

TEST_F(ViewportHost, ShowingAndHidingLayerMinusOneSwitchTheBackground) {
    host.hideLayer(FCLayerViewport::kBackground, kEffectDeferred);
    EXPECT_FALSE(screen->backgroundShown);
    host.showLayer(FCLayerViewport::kBackground, kEffectDeferred, -1);
    EXPECT_TRUE(screen->backgroundShown);
    UxViewportHost empty;
    empty.showLayer(7, kEffectDeferred, 3);
    EXPECT_EQ(empty.layer(7), nullptr);
}

}  // namespace
