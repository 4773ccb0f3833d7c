#include "runtime/display/presentation/proxy_viewport.h"

void FCProxyLayerViewport::onPaint(PAINTSTRUCT*) {
    // What was uncovered here may lie outside the target, which would not hear of it otherwise.
    FCVWin(target).invalidate();
}

LRESULT FCProxyLayerViewport::onDropFiles(WPARAM w, LPARAM l) {
    if (!target)
        return defaultProc(WM_DROPFILES, w, l);
    PostMessageA(target, WM_DROPFILES, w, l);
    return 0;
}

LRESULT FCProxyLayerViewport::forwardMouse(UINT message, WPARAM w, LPARAM l) {
    if (!target)
        return defaultProc(message, w, l);
    FCRect own;
    FCRect theirs;
    if (getWindowRect(own) && !own.isEmpty() && FCVWin(target).getClientRect(theirs))
        l = MAKELPARAM(theirs.width() * LOWORD(l) / own.width(), theirs.height() * HIWORD(l) / own.height());
    PostMessageA(target, message, w, l);
    return 0;
}
