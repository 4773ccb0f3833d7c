#include "runtime/display/windows/viewport.h"

#include "lib/core/text/shift_jis.h"

void FCViewportMagnifyContainer::update(const FCVSurface& source) const {
    if (!window)
        return;
    source.zoomTo(window->surface, {0, 0, left, top, right, bottom}, zoomX, zoomY);
    window->redraw();
}

FCViewport::FCViewport(HWND parentWindow, const char* windowName, int left, int top, int cx, int cy)
    : FCChildWindow(parentWindow, windowName, left, top, cx, cy), surface(placement.width(), placement.height()) {}

FCViewport::~FCViewport() {
    endInput();
    {
        const FCAutoLock locked(clickLock);
        for (FCClickMap* map : clickMaps)
            if (map->owner == this)
                map->detach();
        clickMaps.clear();
    }
    const FCAutoLock locked(magnifierLock);
    magnifiers.clear();
}

bool FCViewport::create(bool show) {
    visible = show;
    return create();
}

LRESULT FCViewport::windowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_MOUSEMOVE || message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN)
        offerToClickMaps(message, wParam, lParam);
    return FCChildWindow::windowProc(message, wParam, lParam);
}

void FCViewport::offerToClickMaps(UINT message, WPARAM wParam, LPARAM lParam) {
    const FCAutoLock locked(clickLock);
    for (FCClickMap* map : clickMaps)
        if (map->onMouse(message, wParam, lParam))
            return;
}

void FCViewport::addClickMap(FCClickMap* map, int left, int top, bool keepBackup) {
    if (!map || map->owner == this)
        return;
    if (map->owner)
        map->owner->removeClickMap(map);
    const FCAutoLock locked(clickLock);
    map->attach(*this, left, top, keepBackup);
    clickMaps.add(map, false);
}

void FCViewport::removeClickMap(FCClickMap* map) {
    if (!map || map->owner != this)
        return;
    const FCAutoLock locked(clickLock);
    clickMaps.detach(clickMaps.findPtr(map));
    map->detach();
}

void FCViewport::updateMagnifiers(const FCRect& dirty) {
    const FCAutoLock locked(magnifierLock);
    for (const FCViewportMagnifyContainer& magnifier : magnifiers)
        if (dirty.intersects({magnifier.left, magnifier.top, magnifier.right, magnifier.bottom}))
            magnifier.update(surface);
}

void FCViewport::paintSurface(FCDeviceContext& dc, const FCRect& rect) const {
    if (!noSurfacePaint && !rect.isEmpty())
        surface.drawAt(dc, rect.left, rect.top, rect.width(), rect.height(), rect.left, rect.top);
}

void FCViewport::onPaint(PAINTSTRUCT* paint) {
    FCDeviceContext dc(paint->hdc, FCDeviceContext::Kind::Lent);
    if (!inputMode) {
        paintSurface(dc, paint->rcPaint);
        return;
    }
    const FCAutoLock locked(inputLock);
    caret.hide();
    paintSurface(dc, paint->rcPaint);
    const ScopedSelection selection(dc.handle(), font.handle());
    SetBkMode(dc.handle(), TRANSPARENT);
    SetTextColor(dc.handle(), inputColor);
    TextOutA(dc.handle(), inputPosition.x, inputPosition.y, inputText.c_str(), inputText.length());
    caret.show();
}

/// The surface covers the window: erasing first would only flicker.
LRESULT FCViewport::onEraseBkgnd(WPARAM w, LPARAM l) {
    return noSurfacePaint ? FCChildWindow::onEraseBkgnd(w, l) : TRUE;
}

LRESULT FCViewport::onChar(WPARAM code, LPARAM l) {
    if (!inputMode)
        return FCChildWindow::onChar(code, l);
    const FCAutoLock locked(inputLock);
    if (code == VK_BACK && !inputText.empty())
        inputText = inputText.view().substr(0, sjis::previous(inputText, inputText.size()));
    else if (code >= ' ' && inputText.length() < inputLimit)
        inputText += "  ";
    else
        return 0;
    showChangedInput(eraseWidth);
    return 0;
}

LRESULT FCViewport::onImeChar(WPARAM code, LPARAM l) {
    if (!sjis::isLeadByte(static_cast<char>(HIBYTE(code))))
        return SendMessageA(handle, WM_CHAR, code, l);
    const FCAutoLock locked(inputLock);
    if (inputMode && inputText.length() < inputLimit - 1) {
        inputText += "   ";
        showChangedInput(0);
    }
    return 0;
}

FCSize FCViewport::measureInput() const {
    const FCDeviceContext dc(handle, FCDeviceContext::Kind::Window);
    const ScopedSelection selection(dc.handle(), font.handle());
    SIZE size{};
    GetTextExtentPoint32A(dc.handle(), inputText.c_str(), inputText.length(), &size);
    return {size.cx, size.cy};
}

void FCViewport::showChangedInput(int extraWidth) {
    const FCSize extent = measureInput();
    caret.hide();
    redraw(inputPosition.x, inputPosition.y, extent.cx + extraWidth, extent.cy ? extent.cy : caretSize.cy, false);
    caretPosition.x = inputPosition.x + extent.cx;
    caret.setPos(caretPosition.x, caretPosition.y);
    caret.show();
}

LRESULT FCViewport::onSetFocus(WPARAM, LPARAM) {
    const FCAutoLock locked(inputLock);
    if (inputMode && !caretShown) {
        caret.create(handle, caretSize.cx, caretSize.cy);
        caret.setPos(caretPosition.x, caretPosition.y);
        caret.show();
        caretShown = true;
    }
    return 0;
}

LRESULT FCViewport::onKillFocus(WPARAM, LPARAM) {
    const FCAutoLock locked(inputLock);
    if (inputMode && caretShown) {
        caretPosition = caret.getPos();
        caret.hide();
        caret.release();
        caretShown = false;
    }
    return 0;
}

/// The window's thread takes the input lock, so it is not held while that thread is waited for.
FCString FCViewport::endInput() {
    if (inputMode && isLive())
        SendMessageA(handle, WM_KILLFOCUS, 0, 0);
    FCString text;
    bool wasOn = false;
    {
        const FCAutoLock locked(inputLock);
        wasOn = inputMode.exchange(false);
        text = inputText;
    }
    if (wasOn)
        redraw(inputPosition.x, inputPosition.y, text.length() * eraseWidth, caretSize.cy, false);
    return text;
}
