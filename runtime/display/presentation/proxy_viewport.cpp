/*
 * Hands the input that arrives at the covering window on to the target, and converts points
 * between the two by the ratio of their sizes. Mouse messages are posted, so the target handles
 * them later and the handler returns at once. Without a target, mouse messages and drops go to the
 * default procedure.
 */
#include "runtime/display/presentation/proxy_viewport.h"

#include "lib/core/system/services.h"

void FCProxyLayerViewport::onPaint(PAINTSTRUCT*) {
    // What was uncovered here may lie outside the target, which would not hear of it otherwise.
    FCVWin(target).invalidate();
}

LRESULT FCProxyLayerViewport::onDropFiles(WPARAM w, LPARAM l) {
    if (!target)
        return defaultProc(WM_DROPFILES, w, l);
    // The drop handle is passed on as it is and not released here; that is left to the receiver of
    // the message.
    PostMessageA(target, WM_DROPFILES, w, l);
    return 0;
}

LRESULT FCProxyLayerViewport::forwardMouse(UINT message, WPARAM w, LPARAM l) {
    if (!target)
        return defaultProc(message, w, l);
    const FCPoint point = toTarget({LOWORD(l), HIWORD(l)});
    PostMessageA(target, message, w, MAKELPARAM(point.x, point.y));
    return 0;
}

FCPoint FCProxyLayerViewport::toTarget(FCPoint point, HWND other) const {
    FCRect own;
    FCRect theirs;
    if (!getWindowRect(own) || own.isEmpty() || !FCVWin(other ? other : target).getClientRect(theirs))
        return point;
    // Multiplies before dividing, so the ratio is not lost to integer division. With a window 1280
    // wide and a target 640 wide, x = 101 gives 50, and fromTarget turns 50 back into 100.
    return {point.x * theirs.width() / own.width(), point.y * theirs.height() / own.height()};
}

FCPoint FCProxyLayerViewport::fromTarget(FCPoint point, HWND other) const {
    FCRect own;
    FCRect theirs;
    if (!getWindowRect(own) || !FCVWin(other ? other : target).getClientRect(theirs) || theirs.isEmpty())
        return point;
    return {point.x * own.width() / theirs.width(), point.y * own.height() / theirs.height()};
}

bool FCProxyLayerViewport::cursorPos(POINT& out, HWND other) const {
    InputService::current().cursorPos(out);
    // A copy, because the fallback below still needs the position on the screen.
    POINT inOwn = out;
    ScreenToClient(handle, &inOwn);
    FCRect client;
    if (getClientRect(client) && client.isInside(inOwn.x, inOwn.y)) {
        out = toTarget(inOwn, other);
        return true;
    }
    ScreenToClient(other ? other : target, &out);
    return false;
}

void FCProxyLayerViewport::setCursorPos(FCPoint point, HWND other) const {
    POINT onScreen = fromTarget(point, other);
    ClientToScreen(handle, &onScreen);
    InputService::current().setCursorPos(onScreen);
}
