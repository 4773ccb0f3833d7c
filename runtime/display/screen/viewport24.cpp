#include "runtime/display/screen/viewport24.h"

FCViewport24::FCViewport24(HWND parentWindow, const char* windowName, const FCRect& rect)
    : FCChildWindow(parentWindow, windowName, rect.left, rect.top, rect.width(), rect.height()),
      surface(rect.width(), rect.height()) {}

bool FCViewport24::create(bool shown) {
    visible = shown;
    return create();
}

void FCViewport24::onPaint(PAINTSTRUCT* paint) {
    FCRect area = paint->rcPaint;
    if (noSurfacePaint || !area.intersect(surface.bounds()))
        return;
    FCDeviceContext dc(paint->hdc, FCDeviceContext::Kind::Lent);
    surface.drawAt(dc, area.left, area.top, area.width(), area.height(), area.left, area.top);
}
