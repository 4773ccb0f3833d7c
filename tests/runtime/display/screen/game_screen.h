// A game screen for tests, without a window or in a real one.
#pragma once

#include <gtest/gtest.h>

#include "lib/media/surface/row_operations.h"
#include "runtime/display/screen/layer_viewport.h"
#include "tests/lib/media/surface/pictures.h"
#include "tests/support/printers.h"

// Red is in the high byte, the reverse of a Windows COLORREF.
constexpr Pixel kRed = 0xFF0000;
constexpr Pixel kGreen = 0x00FF00;
constexpr Pixel kBlue = 0x0000FF;

// Builds the object only. A test that needs a real window has to call create() afterwards, as
// openScreen() does.
inline std::unique_ptr<FCLayerViewport> makeScreen(int width, int height, HWND parent = nullptr) {
    return std::make_unique<FCLayerViewport>(parent, "screen", FCRect(0, 0, width, height));
}

/// A true-colour layer of one colour, shown but not yet composed.
inline FCLayerSurface& addPlainLayer(FCLayerViewport& screen, int index, const FCRect& place, Pixel color,
                                     int order = -1) {
    LayerSetup setup = LayerSetup::at(place, LayerSetup::kTrueColor);
    setup.order = order;
    screen.setLayer(index, setup);
    screen.layers[index].surface.fill(color);
    // Deferred, so the screen's pixels stay as they are until the caller composes or updates them.
    screen.showLayer(index, kEffectDeferred);
    return screen.layers[index];
}

inline Values composed(FCLayerViewport& screen) {
    // Going through the background redraws the whole screen, not just what is dirty.
    screen.updateLayer(FCLayerViewport::kBackground, false);
    return valuesOf(screen.surface);
}

inline void pumpMessages() {
    // Handles what is already queued for this thread's windows and returns without waiting for
    // more.
    for (MSG message; PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE);)
        DispatchMessageA(&message);
}

/// A borderless top-level window to hold a screen.
class Stage : public FCChildWindow {
public:
    Stage(int cx, int cy) : FCChildWindow(nullptr, 0, 0, cx, cy) {
        // In the constructor's body the overrides below are already in effect, so the window gets
        // this class's name and styles.
        create();
        pumpMessages();
    }

    const char* className() const override { return "Stage"; }
    DWORD style() const override { return WS_POPUP; }
    // Keeps ordinary windows from covering the pixels that shot() copies.
    DWORD exStyle() const override { return WS_EX_TOPMOST; }

    std::unique_ptr<FCLayerViewport> openScreen(int cx, int cy) const {
        // The screen becomes a child of this window, so the stage has to outlive it.
        auto screen = makeScreen(cx, cy, handle);
        screen->create(true);
        pumpMessages();
        return screen;
    }

    /// What the window really shows.
    FCVSurface24 shot() const {
        FCVSurface24 picture(rectWidth(), rectHeight());
        const FCDeviceContext window(handle, FCDeviceContext::Kind::Window);
        BitBlt(SurfaceDC(picture).handle(), 0, 0, picture.width(), picture.height(), window.handle(), 0, 0, SRCCOPY);
        // GDI may leave anything in the unused byte, which would spoil comparisons with plain
        // colours.
        combinePixels(picture.rows(), [](Pixel pixel) { return pixel & kPixelColorBits; });
        return picture;
    }
};
