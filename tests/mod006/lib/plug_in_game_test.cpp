/*
 * Runs a whole game whose scenario loads a plug-in, and checks that the plug-in's button appears
 * on the desktop and takes a click. The fixture installs both libraries, draws the button's
 * picture and names the scenario to start. The programs in the game report their progress as words
 * in a log file, which the test polls to learn when it may look or click.
 */
#include "lib/core/system/drawing.h"
#include "lib/media/surface/surface.h"
#include "tests/runtime/host/running_game.h"
#include "tests/support/dialog_driver.h"

namespace {

class PlugInGame : public RunningGame {
protected:
    PlugInGame() {
        install(testProgramPath("plug_in_scenario.dll"), "plug_in_scenario.dll");
        install(testProgramPath("button_plug_in.dll"), "button_plug_in.dll");
        FCVSurface strip(120, 20);
        const COLORREF looks[] = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255)};
        // Puts three looks of 40 by 20 side by side: red from x = 0, green from 40 and blue from
        // 80. The test expects red, the first, while the pointer is elsewhere.
        for (int look = 0; look < 3; ++look) {
            strip.setPaletteEntry(look + 1, GetRValue(looks[look]), GetGValue(looks[look]), GetBValue(looks[look]));
            const FCRect frame = FCRect::fromXYWH(40 * look, 0, 40, 20);
            strip.fill(look + 1, &frame);
        }
        strip.setPalette(strip.palette());
        strip.save(folder.path("game\\button.bmp"));
        ini.writeString("scenario", "plug_in_scenario.dll", "release");
        // log() opens only an existing file, and the test may poll it before the game has written
        // a word.
        folder.write("game\\probe.log", "");
    }

    std::string log() const {
        // Sharing for writing lets the test read while the game has the log open.
        FCFile file(folder.path("game\\probe.log"), OPEN_EXISTING, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE);
        return std::string(asText(file.readBytes()));
    }
    /// What the desktop shows at a point of the window.
    static COLORREF shownAt(HWND window, int x, int y) {
        POINT point{x, y};
        ClientToScreen(window, &point);
        return GetPixel(FCDeviceContext(nullptr, FCDeviceContext::Kind::Window).handle(), point.x, point.y);
    }
};

TEST_F(PlugInGame, ShowsAButtonOnTheGameScreenThatAnswersAClick) {
    start();
    ASSERT_TRUE(eventually([&] { return log() == "shown "; })) << log();
    const HWND screen = child("FCViewport24");
    ASSERT_NE(screen, nullptr);
    // The button lies at (10, 10) of the layer at (100, 100), 40 by 20.
    EXPECT_TRUE(eventually([&] { return shownAt(screen, 115, 115) == RGB(255, 0, 0); }));
    // (105, 105) is inside the layer but outside the button, which begins at (110, 110), so the
    // layer's white fill shows.
    EXPECT_EQ(shownAt(screen, 105, 105), RGB(255, 255, 255)) << "the layer around it";
    saveScreenshot(frame(), "-plug-in button");
    EXPECT_TRUE(click(screen, {120, 115}));
    EXPECT_TRUE(eventually([&] { return log().find("clicked") != std::string::npos; })) << log();
    EXPECT_TRUE(endsWell());
    EXPECT_EQ(log(), "shown clicked stopped done ");
}

}  // namespace
