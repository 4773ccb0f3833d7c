// A game screen in a window, with a clock and input that the test drives, and panels of plain colours.
#pragma once

#include "mod006/lib/items/select_panels.h"
#include "mod006/lib/screen/host_screen.h"
#include "tests/runtime/display/screen/game_screen.h"
#include "tests/support/services.h"
#include "tests/support/temp_folder.h"

/// Writes an 8-bit picture of `frames` frames side by side, frame i of palette index i + 1.
inline const char* writeStrip(const TempFolder& folder, const char* name, int frames, int width, int height) {
    FCVSurface strip(frames * width, height);
    for (int frame = 0; frame < frames; ++frame) {
        const FCRect part = FCRect::fromXYWH(frame * width, 0, width, height);
        strip.fill(frame + 1, &part);
    }
    strip.save(folder.path(name));
    return folder.path(name);
}

class ScreenFixture : public testing::Test {
protected:
    static constexpr int kLayer = 4;
    static constexpr int kWait = HostScreen::kNoKeyRelease | HostScreen::kKeepQueue;

    ScreenFixture() {
        screen->setLayer(kLayer, LayerSetup::at({0, 0, 64, 48}));
        screen->showLayer(kLayer, kEffectDeferred);
        screen->inputEnabled = true;
    }

    static constexpr int idOf(int code) { return kLayer * 256 + code; }
    std::uint8_t pixel(int x, int y) { return static_cast<std::uint8_t>(layer().surface.pixel(x, y)); }
    FCLayerSurface& layer() { return screen->layers[kLayer]; }
    /// A panel of 8 x 6 pixels.
    std::unique_ptr<FCLSIPanel2> addPanel(int code, int x, int y, unsigned flags = 0) {
        auto panel = std::make_unique<FCLSIPanel2>();
        panel->load(writeStrip(folder, "panel.bmp", 3, 8, 6), 0, kNoColorKey);
        host.addSelectItem(kLayer, code, panel.get(), x, y, flags);
        return panel;
    }
    void send(UINT message, int x, int y, WPARAM w = 0) { SendMessageA(screen->handle, message, w, MAKELPARAM(x, y)); }

    ManualClock clock;
    ScriptedInput input;
    TempFolder folder;
    Stage stage{64, 48};
    std::unique_ptr<FCLayerViewport> screen = stage.openScreen(64, 48);
    HostScreen host{*screen};
};
