/*
 * Checks the window manager against real windows: they are created and destroyed by name, their
 * pixels are read back, and they get mouse, key and register messages. Three tests run their
 * bodies through asScenario; the other two drive the fixture's top window directly. The input
 * tests arm the manager first, then send or post messages, then wait on the handle that arming
 * returned. Colours are polled for, since painting happens on another thread.
 */
#include <gtest/gtest.h>

#include "lib/core/files/byte_reader.h"
#include "lib/protocol/register_viewer.h"
#include "runtime/display/screen/layer_viewport.h"
#include "runtime/display/windows/popup_viewport.h"
#include "runtime/host/exceptions.h"
#include "runtime/host/scenario.h"
#include "runtime/host/scenario_manager.h"
#include "tests/lib/media/surface/pictures.h"
#include "tests/runtime/host/scenario_thread.h"
#include "tests/support/eventually.h"
#include "tests/support/temp_folder.h"

namespace {

class Viewer : public FCWindow {
public:
    LRESULT onCopyData(WPARAM, LPARAM l) override {
        const auto& data = *reinterpret_cast<COPYDATASTRUCT*>(l);
        // The sender's memory is valid only while the message is being handled, so the bytes are
        // copied. The length comes from cbData, which keeps zeros inside the data and needs no
        // terminator.
        received.emplace_back(data.dwData, std::string(static_cast<const char*>(data.lpData), data.cbData));
        return 0;
    }

    std::vector<std::pair<DWORD, std::string>> received;
};

class Manager : public testing::Test {
protected:
    FCVWin* request(int kind, const char* name, const char* parent = "") {
        return FCWinRequest(&manager).create(
            {.kind = kind, .rect = {0, 0, 64, 48}, .parentName = parent, .name = name});
    }

    // Declared before the manager, whose initialiser needs it. Members are destroyed in reverse
    // order, so the manager goes before this window does.
    FCWindow top;
    FCZuvov manager{createdWindow(top)};
};

TEST_F(Manager, CreatesAndDestroysWindowsByName) {
    asScenario([this] {
        for (const int kind : {5, 6, 7, 8, 12, 13, 14}) {
            const FCVWin* window = request(kind, "w");
            ASSERT_TRUE(window && window->isLive()) << kind;
            // Kind 8 is the exception: its window reports class type 6.
            EXPECT_EQ(window->classType(), kind == 8 ? 6 : kind);
            // A name in use wins over the requested kind: the window already there is returned.
            EXPECT_EQ(request(TextViewportKind, "w"), window);
            EXPECT_EQ(manager.findWindow("wClient") != nullptr, window->classType() == PopupKind);
            // Read before the destruction, after which the window object can no longer be asked
            // for it.
            const HWND handle = window->handle;
            manager.requestWinDestroy("w");
            EXPECT_TRUE(!IsWindow(handle) && manager.windows.empty()) << kind;
        }
        // An unknown kind and an unknown parent name both give null.
        EXPECT_FALSE(request(99, "unknown"));
        EXPECT_FALSE(request(TextViewportKind, "orphan", "nobody"));
        // Not destroyed here, so the body ends while the manager still holds a window.
        EXPECT_TRUE(request(PopupKind, "left over"));
    });
}

/// What the window shows, in 0x00RRGGBB.
Pixel shownAt(HWND window, int x, int y) {
    const HDC context = GetDC(window);
    const COLORREF shown = GetPixel(context, x, y);
    ReleaseDC(window, context);
    // A COLORREF has red in its lowest byte, so red and blue change places: 0x00604020 becomes
    // 0x204060. A failed GetPixel gives CLR_INVALID, which comes out as white.
    return GetRValue(shown) << 16 | GetGValue(shown) << 8 | GetBValue(shown);
}

// Allows a difference of 1 in each channel, for rounding in blends: 0xC7C9C8 is near 0xC8C8C8,
// 0xC6C8C8 is not. The top byte is ignored.
bool isNear(Pixel actual, Pixel expected) {
    for (int shift = 0; shift < 24; shift += 8) {
        if (std::abs(static_cast<int>(actual >> shift & 255) - static_cast<int>(expected >> shift & 255)) > 1)
            return false;
    }
    return true;
}

/// The window's thread paints in its own time, and a busy desktop maps the window late.
void expectShown(HWND window, int x, int y, Pixel expected, const char* what) {
    // The result of the wait is dropped: the fresh look below decides, and the failure message
    // reports the colour it found.
    eventually([&] { return isNear(shownAt(window, x, y), expected); });
    const Pixel actual = shownAt(window, x, y);
    EXPECT_TRUE(isNear(actual, expected)) << what << std::hex << " shows " << actual << ", not " << expected;
}

TEST_F(Manager, TheGameScreenStartsWithAFullScreenLayerOfTheRequestedPictureOrColour) {
    const TempFolder folder;
    // Only four pixels, yet the checks below expect their colour as far out as (30, 30), on a
    // layer of 64 by 48.
    FCVSurface picture = indexedOf(2, {7, 7, 7, 7});
    picture.setPaletteEntry(7, 0x20, 0x40, 0x60);
    picture.save(folder.path("base.bmp"));
    ShowWindow(top.handle, SW_SHOWNOACTIVATE);

    // Without a picture, colour 200 has to show as the grey whose channels are all 200, or 0xC8.
    const struct {
        const char* image;
        BYTE colour;
        Pixel base;
    } cases[] = {{"", 200, 0xC8C8C8}, {"base.bmp", 0, 0x204060}};
    for (const auto& c : cases) {
        asScenario([&] {
            const FCString image = *c.image ? FCString(folder.path(c.image)) : FCString();
            auto* screen = static_cast<FCLayerViewport*>(FCWinRequest(&manager).create({.kind = LayerViewportKind,
                                                                                        .rect = {0, 0, 64, 48},
                                                                                        .name = "screen",
                                                                                        .imageFile = image,
                                                                                        .colorIndex = c.colour}));
            ASSERT_TRUE(screen);
            const FCLayerSurface* base = screen->usedLayer(0);
            ASSERT_TRUE(base) << c.image;
            EXPECT_TRUE(base->shown);
            EXPECT_EQ(base->surface.kind(), UxLayerSurface::Kind::Indexed);
            EXPECT_EQ(base->position, FCRect(0, 0, 64, 48));
            EXPECT_EQ(base->surface.bounds(), FCRect(0, 0, 64, 48));
            EXPECT_EQ(base->colourKey, kNoColorKey);
            expectShown(screen->handle, 1, 1, c.base, "layer 0");

            // The layer covers (10, 10) but not (30, 30), so the two looks below tell the blend
            // from the untouched base.
            LayerSetup half = LayerSetup::at({8, 8, 24, 24}, LayerSetup::kTrueColor);
            half.opacity = kFullLevel / 2;
            screen->setLayer(1, half);
            screen->layers[1].surface.fill(0x0000FF);
            screen->showLayer(1);
            // Over 0xC8C8C8 this is 0x6464E3: (200 + 0) / 2 = 100 and (200 + 255) / 2 = 227.
            const Pixel blend = perChannel(c.base, 0x0000FF, [](int a, int b) { return (a + b) / 2; });
            expectShown(screen->handle, 10, 10, blend, "half a layer over it");
            expectShown(screen->handle, 30, 30, c.base, "beside that layer");

            screen->removeLayer(1, true);
            expectShown(screen->handle, 10, 10, c.base, "the layer removed");
            // The next case asks for the same name and would otherwise get this window back.
            manager.requestWinDestroy("screen");
        });
    }
}

TEST_F(Manager, AShortPressOnADraggablePopupIsAClick) {
    asScenario([this] {
        constexpr int kWhole = FCWinRequest::Parameters::kWholeScreen;
        const FCVWin* popup = FCWinRequest(&manager).create(
            {.kind = FramelessPopupKind, .rect = {kWhole, kWhole, kWhole, kWhole}, .name = "w", .value2 = 1});
        ASSERT_TRUE(popup);
        FCRect place;
        popup->getWindowRect(place);
        EXPECT_EQ(place.width(), GetSystemMetrics(SM_CXSCREEN));

        const FCVWin* inner = manager.findWindow("wClient");
        // Armed before the messages are posted, so that the answer to them signals this handle.
        const HANDLE answered = manager.armInput(FCZuvov::kAnyInput);
        inner->postMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
        // The pointer strays by two pixels each way, which must still count as a click, reported
        // at the point of release.
        inner->postMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(12, 8));
        inner->postMessage(WM_LBUTTONUP, 0, MAKELPARAM(12, 8));
        ASSERT_EQ(WaitForSingleObject(answered, 20000), WAIT_OBJECT_0);
        EXPECT_EQ(manager.inputCode, VK_LBUTTON);
        EXPECT_EQ(manager.inputParameter, MAKELPARAM(12, 8));
    });
}

// While waiting for a click, Space is reported as Return and the right button as Escape; when any
// input will do, a letter is reported as itself. The manager is armed anew for each case.
TEST_F(Manager, MapsInputByMode) {
    const struct {
        int mode;
        std::vector<int> keys;
        int result;
    } cases[] = {
        {FCZuvov::kClickWait, {'A', VK_SHIFT, VK_SPACE}, VK_RETURN},
        {FCZuvov::kClickWait, {VK_RBUTTON}, VK_ESCAPE},
        {FCZuvov::kAnyInput, {VK_CONTROL, 'A'}, 'A'},
    };
    for (const auto& c : cases) {
        const HANDLE answered = manager.armInput(c.mode);
        for (const int key : c.keys)
            SendMessageA(top.handle, WM_KEYDOWN, key, 0);
        ASSERT_EQ(WaitForSingleObject(answered, 20000), WAIT_OBJECT_0);
        EXPECT_EQ(manager.inputCode, c.result);
    }
    EXPECT_EQ(manager.waitInput(1, FCZuvov::kAnyInput, true), WAIT_TIMEOUT);
    // The stop has to come before the endless wait, which then throws instead of blocking the
    // test.
    manager.requestStop();
    EXPECT_THROW(manager.waitInput(FCZuvov::kForever, FCZuvov::kAnyInput, false), ExitScenarioException);
}

TEST_F(Manager, ServesARegisterViewer) {
    using namespace register_viewer;
    using namespace std::string_literals;
    const TempFolder folder;
    Viewer viewer;
    const auto self = reinterpret_cast<WPARAM>(createdWindow(viewer));
    const auto send = [this](UINT message, WPARAM w = 0, LPARAM l = 0) {
        return SendMessageA(top.handle, message, w, l);
    };
    EXPECT_EQ(send(Attach, self), reinterpret_cast<LRESULT>(top.handle));
    // There is no scenario yet, so this request must send nothing: the list at the end has no
    // record for it.
    send(SendIntRegs);

    FCScenario scenario(&manager);
    scenario.initialize("game", 2, 2, 1, false, folder.path());
    send(SetIntReg, 1, 7);
    // The scenario has two integer registers, 0 and 1, so index 2 is out of range and must change
    // nothing.
    send(SetIntReg, 2, 9);
    send(SetSysReg, 0, 5);
    char unterminated[] = "abcdef";
    // Just three of the six characters are announced, so the register must hold "abc" and not read
    // on.
    COPYDATASTRUCT text{0x7F000001, 3, unterminated};
    send(WM_COPYDATA, self, reinterpret_cast<LPARAM>(&text));
    text.cbData = 1;
    // The sender given here is not the attached viewer, so its one-character text must not replace
    // "abc".
    send(WM_COPYDATA, self + 1, reinterpret_cast<LPARAM>(&text));
    send(SendIntRegs);
    send(SendStrReg, 1);
    send(SendStrReg, 2);

    // Registers 0 and 1 arrive as the four-byte values 0 and 7, and the text gains a terminator.
    // The request for text register 2, also out of range, adds no record.
    EXPECT_EQ(viewer.received, (decltype(viewer.received){{0x1000002, "\0\0\0\0\7\0\0\0"s}, {0x3000001, "abc\0"s}}));
    // The scenario is still alive here, so the system register must reach the file without waiting
    // for its end.
    EXPECT_TRUE(folder.read("game.system.dat").ends_with("\5\0\0\0"s));
}

}  // namespace
