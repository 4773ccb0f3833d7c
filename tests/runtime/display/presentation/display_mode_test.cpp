/*
 * Checks how a 160 by 120 game screen is shown in a window of another size. ScreenScale is tested
 * alone for its rounding; the other tests switch a real screen between scaling modes, read back
 * pixels of the stage window and send clicks to the window that presents the picture. They need a
 * desktop, as the pixels come from the window itself.
 */
#include "lib/protocol/game_screen.h"
#include "runtime/display/presentation/screen_scale.h"
#include "tests/runtime/display/screen/game_screen.h"

namespace {

DisplaySettings scaledBy(unsigned method) {
    return {.flags = DisplaySettings::kScaledInWindow | method};
}

TEST(ScreenScale, RoundsAndAligns) {
    // The factor is 1.75, so 1 becomes 1.75 and rounds to 2, and 3 becomes 5.25 and rounds to 5.
    EXPECT_EQ((ScreenScale{{800, 600}, {1400, 1050}}.toWindow({1, 1, 3, 3})), FCRect(2, 2, 5, 5));
    const ScreenScale half{{800, 600}, {1200, 900}};
    // Exact halves round down: 1.5 gives 1 and 4.5 gives 4.
    EXPECT_EQ(half.toWindow({1, 1, 3, 3}), FCRect(1, 1, 4, 4));
    FCRect source(3, -2, 7, 601);
    // At a factor of 1.5 only even source coordinates land on whole pixels. The source is clipped
    // to the screen and widened in place to (2, 0, 8, 600), which scales to (3, 0, 12, 900).
    EXPECT_EQ(half.alignScaledRect(source), FCRect(3, 0, 12, 900));
    EXPECT_EQ(source, FCRect(2, 0, 8, 600));
}

class DisplayModes : public testing::Test {
protected:
    void setMode(const DisplaySettings& settings, FCSize size = {240, 180}) {
        screen->setDisplayMode(stage.handle, stage.handle, false, settings);
        SendMessageA(screen->handle, kScreenResizeProxy, 0, MAKELPARAM(size.cx, size.cy));
        pumpMessages();
    }
    /// The scalers round, so only the top bit of each channel counts.
    Pixel shownAt(int x, int y) const { return (stage.shot().rows()[y][x] >> 7 & 0x010101) * 0xFF; }

    Stage stage{240, 180};
    // Declared after the stage so that it is destroyed first, while its parent window still
    // exists.
    std::unique_ptr<FCLayerViewport> screen = stage.openScreen(160, 120);
};

TEST_F(DisplayModes, EachModeScalesWholeFramesAndChanges) {
    Pixel ground = kRed;
    Pixel corner = kBlue;
    for (const unsigned method :
         {DisplaySettings::kScaleSpeed, DisplaySettings::kScaleDirect3D, DisplaySettings::kScaleBalance,
          DisplaySettings::kScaleQuality, DisplaySettings::kScaleBalance | DisplaySettings::kIgnoreRounding}) {
        std::swap(ground, corner);  // so that what the last mode left in the window cannot pass for this one's
        for (const FCSize size : {FCSize{240, 180}, FCSize{80, 60}}) {
            SCOPED_TRACE(testing::Message() << std::hex << method << std::dec << " at " << size.cx);
            setMode(scaledBy(method), size);
            // Uncovers the ground at the corner, so the corner layer has to be drawn anew for each
            // size.
            screen->removeLayer(1, true);
            addPlainLayer(*screen, 0, {0, 0, 160, 120}, ground);
            screen->showLayer(0);
            addPlainLayer(*screen, 1, {120, 90, 160, 120}, corner);
            screen->showLayer(1);
            // The corner layer starts at three quarters of the width, x = 180 of 240 or 60 of 80.
            // Probing 3 pixels to either side avoids the colours that smoothing mixes at the edge.
            EXPECT_EQ(shownAt(size.cx * 3 / 4 - 3, size.cy - 2), ground);
            EXPECT_EQ(shownAt(size.cx * 3 / 4 + 3, size.cy - 2), corner);
        }
    }
}

TEST_F(DisplayModes, ClicksArriveInTheGamesCoordinates) {
    setMode(scaledBy(DisplaySettings::kScaleSpeed));
    screen->inputEnabled = true;
    for (const UINT message : {WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}) {
        screen->clearInput();
        // The window is 1.5 times the game's size, so (120, 90) arrives as (80, 60). A double
        // click counts as a plain press.
        SendMessageA(screen->presentationWindow(), message, 0, MAKELPARAM(120, 90));
        pumpMessages();
        FCLVMouseInput click;
        screen->popInput(click);
        EXPECT_EQ(click, (FCLVMouseInput{80, 60, FCLVMouseInput::LeftDown}));
    }
}

TEST_F(DisplayModes, Direct3DPresents) {
    DisplaySettings settings = scaledBy(DisplaySettings::kScaleDirect3D);
    settings.filter = 1;
    setMode(settings);
    ASSERT_EQ(screen->displayMode, kDisplayDirect3D + 1);
    // The texture takes the next powers of two that hold 160 by 120.
    EXPECT_EQ(screen->presenter.textureSize(), (FCSize{256, 128}));
    // Reaches past the screen's 160 by 120, so presenting has to cope with a rectangle that is
    // partly outside.
    const FCRect corner(150, 110, 170, 130);
    screen->surface.fill(RGB(0, 255, 0));
    EXPECT_TRUE(screen->presenter.present(screen->surface, &corner));
    EXPECT_EQ(shownAt(235, 175), kGreen);
}

TEST_F(DisplayModes, AFailedDirect3DLeavesOneProxyThatCanBeRemoved) {
    DisplaySettings settings = scaledBy(DisplaySettings::kScaleDirect3D);
    // A monitor number out of range makes Direct3D fail.
    settings.monitor = UxMonitorManager::kMaxMonitors + 1;
    addPlainLayer(*screen, 0, {0, 0, 160, 120}, kGreen);
    screen->showLayer(0);
    setMode(settings);
    const HWND proxy = screen->presentationWindow();
    EXPECT_EQ(screen->displayMode, kDisplayUnscaled);
    // This point lies outside an unscaled 160 by 120 picture, so green here shows that the proxy
    // still stretches it.
    EXPECT_EQ(shownAt(230, 170), kGreen);
    setMode(settings);
    EXPECT_EQ(screen->presentationWindow(), proxy);
    EXPECT_FALSE(IsWindowEnabled(screen->handle));

    settings.flags = 0;
    setMode(settings);
    EXPECT_FALSE(IsWindow(proxy));
    EXPECT_TRUE(IsWindowEnabled(screen->handle));
}

}  // namespace
