// The scenario manager's list of game windows, and the making of each kind.
#include "lib/core/system/diagnostic.h"
#include "runtime/display/screen/layer_viewport.h"
#include "runtime/display/windows/animated_control.h"
#include "runtime/display/windows/avi_view.h"
#include "runtime/display/windows/popup_viewport.h"
#include "runtime/host/scenario_manager.h"

namespace {

using Parameters = FCWinRequest::Parameters;

/// A minimised window lies further left than this.
constexpr int kMinimizedLeft = -1000;
// Five retries mean up to six conversions with five pauses of 100 ms, so a minimised parent has
// about half a second to come back.
constexpr int kPlacementRetries = 5;
constexpr DWORD kPlacementPause = 100;

/// Covers the primary monitor.
class FCScreenWindow : public FCWindow {
public:
    using FCWindow::FCWindow;

    int classType() const override { return ScreenWindowKind; }
    const char* className() const override { return "FCScreenWindow"; }
    DWORD style() const override { return WS_POPUP; }
    // Screen coordinates start at the primary monitor's top left corner, and the metrics below
    // measure that monitor alone.
    int x() const override { return 0; }
    int y() const override { return 0; }
    int width() const override { return GetSystemMetrics(SM_CXSCREEN); }
    int height() const override { return GetSystemMetrics(SM_CYSCREEN); }
};

void paintBackground(FCVSurface& surface, const Parameters& wanted) {
    if (wanted.imageFile.empty())
        surface.fill(wanted.colorIndex);
    else
        FCVSurface(wanted.imageFile.c_str()).tileTo(surface, nullptr, true);
}

/// Without a palette, the index is a grey.
void paintBackground(FCVSurface24& surface, const Parameters& wanted) {
    if (wanted.imageFile.empty())
        surface.fill(RGB(wanted.colorIndex, wanted.colorIndex, wanted.colorIndex));
    else
        FCVSurface24(wanted.imageFile.c_str()).tileTo(surface);
}

// Each attempt starts from a new copy of the point, because ClientToScreen changes it in place. In
// a parent minimised to -32000, a client x of 40 becomes about -31960, which is below
// kMinimizedLeft, so the loop waits and converts again. If the last attempt fails too, the default
// point is returned.
FCPoint clientToScreen(HWND parent, FCPoint point) {
    for (int retries = 0;; ++retries) {
        POINT converted = point;
        ClientToScreen(parent, &converted);
        if (converted.x >= kMinimizedLeft)
            return converted;
        if (retries == kPlacementRetries)
            return {};
        Sleep(kPlacementPause);
    }
}

// A popup is placed in screen coordinates, while the request is relative to the parent. A marker
// counts only when left and top both hold it; kWholeScreen also replaces the requested size.
FCRect popupPlace(HWND parent, FCRect rect) {
    if (rect.topLeft() == FCPoint(Parameters::kWholeScreen, Parameters::kWholeScreen))
        return {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    POINT corner{};
    if (rect.topLeft() == FCPoint(Parameters::kAtMouse, Parameters::kAtMouse))
        GetCursorPos(&corner);
    else
        corner = clientToScreen(parent, rect.topLeft());
    rect.moveTo(corner.x, corner.y);
    return rect;
}

// The background is painted after `create`, once the inner client that holds the surface is known
// to exist. Without a client the popup is destroyed on return, and winCreate answers null.
std::unique_ptr<FCWindow> makePopup(HWND parent, const Parameters& wanted, DisplayHost* host) {
    const FCRect place = popupPlace(parent, wanted.rect);
    auto popup = std::make_unique<FCPopupViewport>(parent, wanted.name.c_str(), place.left, place.top, place.width(),
                                                   place.height(), wanted.kind == PopupKind, host);
    popup->create(wanted.visible);
    if (!popup->client)
        return nullptr;
    paintBackground(popup->client->surface, wanted);
    if (wanted.visible)
        popup->client->redraw();
    popup->spare = wanted.value2 != 0;
    FCRect frame;
    popup->getWindowRect(frame);
    MoveWindow(popup->handle, frame.left, frame.top, frame.width(), frame.height(), TRUE);
    return popup;
}

template <class Viewport>
std::unique_ptr<FCWindow> makeViewport(HWND parent, const Parameters& wanted) {
    auto viewport = std::make_unique<Viewport>(parent, wanted.name.c_str(), wanted.rect);
    if (wanted.kind != Viewport24Kind)
        paintBackground(viewport->surface, wanted);
    viewport->create(wanted.visible);
    // Raises the new window above its siblings; the flags leave its place and size alone, so the
    // zeros are ignored.
    SetWindowPos(viewport->handle, HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOREDRAW);
    if (wanted.visible)
        viewport->redraw();
    viewport->spare = wanted.value2 != 0;
    return viewport;
}

/// Layer 0 covers the screen and holds the requested picture, repeated, or colour.
std::unique_ptr<FCWindow> makeGameScreen(HWND parent, const Parameters& wanted) {
    auto screen = std::make_unique<FCLayerViewport>(parent, wanted.name.c_str(), wanted.rect);
    // The layer is placed relative to the window, so only the size counts: a request from (10, 20)
    // to (650, 500) gives (0, 0) to (640, 480).
    const FCRect whole(0, 0, wanted.rect.width(), wanted.rect.height());
    screen->setLayer(0, LayerSetup::at(whole));
    FCLayerSurface& base = screen->layers[0];
    if (wanted.imageFile.empty()) {
        base.surface.fill(wanted.colorIndex);
    } else {
        const FCVSurface picture(wanted.imageFile.c_str());
        base.takePalette(picture);
        picture.tileToLayer(base.surface, nullptr, false);
    }
    screen->create(wanted.visible);
    SetWindowPos(screen->handle, HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOREDRAW);
    if (wanted.visible) {
        screen->showLayer(0, kEffectImmediate);
        screen->updateLayer(0, true);
    }
    screen->spare = wanted.value2 != 0;
    return screen;
}

// Returns the concrete type with the window not yet created, so that a caller can set up the
// object first, as makeAviView does.
template <class Child>
std::unique_ptr<Child> newChild(HWND parent, const Parameters& wanted) {
    const FCRect& rect = wanted.rect;
    return std::make_unique<Child>(parent, wanted.name.c_str(), rect.left, rect.top, rect.width(), rect.height());
}

// A failed creation is not noticed here; winCreate finds it through isLive.
std::unique_ptr<FCWindow> created(std::unique_ptr<FCWindow> window) {
    window->create();
    return window;
}

std::unique_ptr<FCWindow> makeAviView(HWND parent, const Parameters& wanted) {
    auto view = newChild<FCAviView>(parent, wanted);
    view->setClip(wanted.imageFile);
    // The values are unsigned but may carry a negative position: 4294967286 becomes -10.
    view->clipPosition = {static_cast<int>(wanted.value1), static_cast<int>(wanted.value2)};
    return created(std::move(view));
}

// The handler covers the whole function, so it catches a failed allocation from each of the
// makers, after the half-built window has been destroyed. An unknown kind gives null, not an
// exception.
std::unique_ptr<FCWindow> makeWindow(HWND parent, const Parameters& wanted, DisplayHost* host) try {
    switch (wanted.kind) {
        case TextViewportKind: return makeViewport<FCViewport>(parent, wanted);
        case Viewport24Kind: return makeViewport<FCViewport24>(parent, wanted);
        case LayerViewportKind: return makeGameScreen(parent, wanted);
        case PopupKind:
        case FramelessPopupKind: return makePopup(parent, wanted, host);
        case AnimatedControlKind: return created(newChild<FCAnimatedControl>(parent, wanted));
        case ScreenWindowKind: return created(std::make_unique<FCScreenWindow>(parent, wanted.name.c_str()));
        case AviViewKind: return makeAviView(parent, wanted);
        default: return nullptr;
    }
} catch (const std::bad_alloc&) {
    throw NotEnoughMemoryException(wanted.kind == LayerViewportKind ? "winCreate - layerViewport"
                                                                    : "FCZuvov - winCreate");
}

// The kind must be tested before the cast, which is valid for popups only.
FCVWin* innerViewport(FCVWin& window) {
    return window.classType() == PopupKind ? static_cast<FCPopupViewport&>(window).client.get() : nullptr;
}

}  // namespace

FCVWin* FCZuvov::findWindow(TextView name) const {
    return findWindowIf([name](const FCVWin& window) { return window.name == name; });
}

FCVWin* FCZuvov::findWindowByKind(int kind) const {
    return findWindowIf([kind](const FCVWin& window) { return window.classType() == kind; });
}

// Gives the first match in list order. The lock covers only the search, so a caller that goes on
// using the pointer while others may remove windows has to hold the lock itself, as winCreate and
// winDestroy do.
FCVWin* FCZuvov::findWindowIf(const std::function<bool(const FCVWin&)>& matches) const {
    const FCAutoLock guard(lock);
    for (FCVWin* window : windows) {
        if (matches(*window))
            return window;
    }
    return nullptr;
}

// The lock is held from the search to the new entry, so two requests for one name cannot both
// create a window. An existing window is returned as it is, and the rest of the request is
// ignored. An unknown parent name gives null.
FCVWin* FCZuvov::winCreate(const Parameters& wanted) {
    const FCAutoLock guard(lock);
    if (FCVWin* existing = findWindow(wanted.name))
        return existing;
    const FCVWin* parent = wanted.parentName.empty() ? &gameWindow : findWindow(wanted.parentName);
    std::unique_ptr<FCVWin> window = parent ? makeWindow(parent->handle, wanted, this) : nullptr;
    if (!window || !window->isLive())
        return nullptr;
    FCVWin* result = windows.add(std::move(window))->item;
    // The inner viewport is listed so that searches find it too, but as not owned: the popup's
    // `client` pointer owns it.
    if (FCVWin* inner = innerViewport(*result))
        windows.add(inner, false);
    return result;
}

void FCZuvov::winDestroy(TextView name) {
    const FCAutoLock guard(lock);
    if (FCVWin* window = findWindow(name))
        removeWindow(window);
}

void FCZuvov::winDestroyAll() {
    const FCAutoLock guard(lock);
    while (!windows.empty())
        removeWindow(windows.tail()->item);
}

// Clears what still refers to the window before the list lets go of it. A popup's inner viewport
// leaves the list first, because it dies with the popup and its entry would then dangle. The
// caller holds the lock.
void FCZuvov::removeWindow(FCVWin* window) {
    if (FCVWin* inner = innerViewport(*window))
        removeWindow(inner);
    if (window == focusWindow)
        focusWindow = nullptr;
    if (press_ && press_->target == window->handle)
        endPress();
    // `gameScreen` is cleared before the message is sent, so that the UI thread cannot pick the
    // screen up again once it has answered.
    if (window->classType() == LayerViewportKind) {
        if (window == display.gameScreen)
            display.gameScreen = nullptr;
        // Lets the UI thread finish what it may be doing to the screen.
        SendMessageA(gameWindow.handle, WM_NULL, 0, 0);
    }
    windows.remove(window);
}
