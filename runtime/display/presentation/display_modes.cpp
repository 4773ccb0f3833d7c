// How the game screen reaches the display: one to one, or scaled into a proxy window.
#include "runtime/display/presentation/proxy_viewport.h"
#include "runtime/display/presentation/screen_scale.h"
#include "runtime/display/screen/layer_viewport.h"

namespace {

/// How far around a change its scaled pixels can differ.
constexpr int kGdiMargin = 2;
constexpr int kSoftwareMargin = 4;

constexpr int kIdleBalanceSize = 16;
constexpr int kOverlayLevel = 8;

BlitArea samePlace(const FCRect& rect) {
    return {rect.left, rect.top, rect.left, rect.top, rect.width(), rect.height()};
}

void drawPart(const FCVSurface24& picture, FCDeviceContext& dc, const FCRect& part) {
    picture.drawAt(dc, part.left, part.top, part.width(), part.height(), part.left, part.top);
}

// Keeps a flag up for the length of a scope, so that an early return cannot leave it raised and
// `PaintHold` waiting forever. It is lowered without regard to its former value, so uses must not
// be nested.
class RaisedFlag {
public:
    explicit RaisedFlag(std::atomic<bool>& flag) : flag_(flag) { flag_ = true; }
    RaisedFlag(const RaisedFlag&) = delete;
    RaisedFlag& operator=(const RaisedFlag&) = delete;
    ~RaisedFlag() { flag_ = false; }

private:
    std::atomic<bool>& flag_;
};

}  // namespace

// Counts first and waits second, while `onPaint` raises `painting` before it looks at the count. A
// paint that starts meanwhile thus either sees the hold or is waited for. Must not be made inside
// `onPaint`, which would wait for itself.
FCLayerViewport::PaintHold::PaintHold(FCLayerViewport& screen) : screen_(screen) {
    ++screen.paintHeld;
    while (screen.painting)
        Sleep(1);
}

HWND FCLayerViewport::presentationWindow() const {
    const HWND scaled = proxyWindow_;
    return scaled ? scaled : handle;
}

void FCLayerViewport::hideWindows() {
    show(SW_HIDE);
    FCVWin(proxyWindow_).show(SW_HIDE);
}

void FCLayerViewport::showWindows() {
    FCVWin(proxyWindow_).show(SW_SHOWNORMAL);
    show(SW_SHOWNORMAL);
}

void FCLayerViewport::resizeProxy(int cx, int cy, bool repaint) {
    if (const HWND scaled = proxyWindow_)
        MoveWindow(scaled, 0, 0, cx, cy, repaint);
}

FCSize FCLayerViewport::proxySize() const {
    FCRect rect;
    FCVWin(proxyWindow_).getWindowRect(rect);
    return rect.size();
}

// One smaller side is enough: an 800 by 600 screen in a window of 1024 by 500 counts as
// downscaled.
bool FCLayerViewport::isDownscaling() const {
    const FCSize window = proxySize();
    return hasProxy() && (window.cx < surface.width() || window.cy < surface.height());
}

// Without a proxy or a picture the rectangle is left as it is, since screen and window coordinates
// are then the same.
void FCLayerViewport::scaleRectToWindow(FCRect& rect, bool clip) const {
    if (!hasProxy() || !surface.hasPicture())
        return;
    const FCSize window = proxySize();
    rect = ScreenScale{surface.bounds().size(), window}.toWindow(rect);
    if (clip)
        rect.intersect(0, 0, window.cx, window.cy);
}

// `createResources` replaces the quad with its own, so a custom one must be applied again after
// the device has been set up anew.
void FCLayerViewport::applyCustomQuad() {
    if (hasProxy() && isDirect3DMode(displayMode))
        presenter.setQuad(customQuad);
}

void FCLayerViewport::setDisplayMode(HWND appWindow, HWND clientWindow, bool fullScreen,
                                     const DisplaySettings& settings) {
    if (settings.flags & DisplaySettings::kIgnoreRounding)
        displayFlags |= kScaleDirectly;
    else
        displayFlags &= ~kScaleDirectly;

    const int mode = settings.presentCode(fullScreen);
    const bool scaled = mode != kDisplayUnscaled;
    // The rounding flag above takes effect even when this returns. After a failed Direct3D setup
    // `displayMode` is `kDisplayUnscaled`, so asking for mode 33 again differs from it and makes
    // another attempt.
    if (mode == displayMode && settings.monitor == monitor && scaled == hasProxy())
        return;
    {
        // The hold lasts only for this block, because `onPaint` draws nothing during it and the
        // redraw below would be lost.
        const PaintHold hold(*this);
        update();
        // Gives back the memory of a large balance surface; `paintBySoftware` makes it as big as
        // it needs.
        balanceSurface.create(kIdleBalanceSize, kIdleBalanceSize);
        if (scaled && !proxy) {
            const bool sized = fullScreen && settings.displayWidth > 0 && settings.displayHeight > 0;
            createProxy(clientWindow,
                        sized ? FCSize{settings.displayWidth, settings.displayHeight} : surface.bounds().size());
        }
        // Comes after the proxy is created, as the device shows its picture in that window, and
        // before the proxy is deleted, as the old device has to go first.
        configureDirect3D(appWindow, mode, settings.monitor);
        if (!scaled)
            deleteProxy();
        // Asks for the mode that was reached, not the one wanted. The filters can only be set now,
        // since `createResources` puts them back to point.
        if (isDirect3DMode(displayMode))
            presenter.setFilters(settings.filter, settings.filter);
    }
    redraw();
    if (!proxy)
        return;
    if (cursorName.empty())
        proxy->setCursor(cursorHolder);
    else
        proxy->setCursor(cursorName.c_str());
    proxy->redraw();
}

void FCLayerViewport::createProxy(HWND clientWindow, FCSize size) {
    proxy = std::make_unique<FCProxyLayerViewport>(clientWindow, 0, 0, size.cx, size.cy);
    proxy->target = handle;
    proxy->create();
    proxyWindow_ = proxy->handle;

    // Blackens the screen's own window, so that no old picture is left in it, and disables it
    // until `deleteProxy` enables it again.
    const FCDeviceContext own(handle, FCDeviceContext::Kind::Window);
    PatBlt(own.handle(), 0, 0, surface.width(), surface.height(), BLACKNESS);
    disable();
}

void FCLayerViewport::deleteProxy() {
    // Cleared before the window goes, so that nobody picks up the handle of a destroyed window.
    proxyWindow_ = nullptr;
    proxy.reset();
    scaleSurface.reset();
    enable();
}

void FCLayerViewport::configureDirect3D(HWND focusWindow, int mode, int newMonitor) {
    constexpr int kSameMonitor = -1;
    if (newMonitor != kSameMonitor)
        monitor = newMonitor;
    presenter.releaseDevice();
    if (isDirect3DMode(mode)) {
        // Has to come before the three setters, whose values it would wipe out.
        presenter.resetParameters(monitor);
        presenter.setDeviceWindow(proxyWindow_);
        presenter.setBackBufferSize(surface.width(), surface.height());
        presenter.setPresentation(false, 0);
        if (!presenter.createDevice(monitor, focusWindow, D3DCREATE_MULTITHREADED) ||
            !presenter.createResources(surface.width(), surface.height())) {
            // The proxy stays, and GDI stretches into it.
            presenter.releaseDevice();
            // With a proxy present this value leads `paintScaled` to `paintByGdi`.
            mode = kDisplayUnscaled;
        }
    }
    displayMode = mode;
}

void FCLayerViewport::onPaint(PAINTSTRUCT* paint) {
    // Raised before `paintHeld` is read; the other way round, a `PaintHold` could start between
    // the two and miss this paint.
    const RaisedFlag busy(painting);
    FCRect area = paint->rcPaint;
    if (paintHeld || !area.intersect(surface.bounds()))
        return;
    if (hasProxy())
        paintScaled(area);
    else if (overlay && overlayCopy)
        paintWithOverlay(paint->hdc, area);
    else
        FCViewport24::onPaint(paint);
}

void FCLayerViewport::paintScaled(FCRect area) {
    const ScreenScale scale{surface.bounds().size(), proxySize()};
    if (scale.window.cx <= 0 || scale.window.cy <= 0)
        return;
    // A smaller parent cuts off part of this window, and with it part of every paint rectangle.
    if (isDownscaling())
        area = surface.bounds();
    if (isDirect3DMode(displayMode)) {
        presenter.present(surface, &area);
        return;
    }

    const bool bySoftware = displayMode == kDisplayBalance || displayMode == kDisplayQuality;
    FCRect destination = scale.toWindow(area);
    // Scaled pixels depend on their neighbours, so a changed area is widened before it is aligned.
    // With the GDI margin of 2, an area from 10 to 20 becomes 8 to 22. With `kScaleDirectly` the
    // plain scaled rectangle is used.
    if (!(displayFlags & kScaleDirectly)) {
        const int margin = bySoftware ? kSoftwareMargin : kGdiMargin;
        area.adjust(-margin, -margin, margin, margin);
        destination = scale.alignScaledRect(area);
    }
    if (destination.isEmpty())
        return;
    if (bySoftware)
        paintBySoftware(area, destination);
    else
        paintByGdi(area, destination);
}

void FCLayerViewport::paintByGdi(const FCRect& area, const FCRect& destination) {
    const FCDeviceContext window(proxyWindow_, FCDeviceContext::Kind::Window);
    const SurfaceDC picture(surface);
    // `COLORONCOLOR` drops surplus rows and columns instead of combining them. The former mode is
    // put back after the copy.
    const int previousMode = SetStretchBltMode(window.handle(), COLORONCOLOR);
    StretchBlt(window.handle(), destination.left, destination.top, destination.width(), destination.height(),
               picture.handle(), area.left, area.top, area.width(), area.height(), SRCCOPY);
    SetStretchBltMode(window.handle(), previousMode);
}

// `scaleSurface` is as large as the proxy window, so `destination` means the same place in both.
// `bilinearStretchTo` takes no destination rectangle: a full repaint goes straight into
// `scaleSurface`, while a part is scaled into a `balanceSurface` of exactly its size and then
// copied into place.
void FCLayerViewport::paintBySoftware(const FCRect& area, const FCRect& destination) {
    ensureScaleSurface();
    if (displayMode == kDisplayQuality) {
        surface.resampleTo(*scaleSurface, destination, area);
    } else if (destination == scaleSurface->bounds()) {
        surface.bilinearStretchTo(*scaleSurface, area);
    } else {
        if (!balanceSurface.bounds().isSameSize(destination))
            balanceSurface.create(destination.width(), destination.height());
        surface.bilinearStretchTo(balanceSurface, area);
        balanceSurface.copyRectTo(*scaleSurface,
                                  {destination.left, destination.top, 0, 0, destination.width(), destination.height()});
    }
    FCDeviceContext window(proxyWindow_, FCDeviceContext::Kind::Window);
    drawPart(*scaleSurface, window, destination);
}

// A new surface is made only when the window size has changed. It starts without the old picture,
// which does no harm because only the part just scaled is drawn from it.
void FCLayerViewport::ensureScaleSurface() {
    const FCSize window = proxySize();
    if (!scaleSurface || scaleSurface->bounds().size() != window)
        scaleSurface = std::make_unique<FCVSurface24>(window.cx, window.cy);
}

// Blends on a copy, so that `surface` stays free of the overlay. The area is copied afresh each
// time; otherwise repeated paints would blend the overlay onto itself and make it ever stronger.
void FCLayerViewport::paintWithOverlay(HDC dc, FCRect area) {
    surface.copyRectTo(*overlayCopy, samePlace(area));
    overlay->blendBlt(*overlayCopy, samePlace(area), kOverlayLevel);
    FCDeviceContext window(dc, FCDeviceContext::Kind::Lent);
    drawPart(*overlayCopy, window, area);
}
