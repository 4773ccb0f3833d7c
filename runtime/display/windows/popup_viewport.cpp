#include "runtime/display/windows/popup_viewport.h"

#include "runtime/display/display_host.h"

PopupFrame::PopupFrame(HWND parentWindow, const char* windowName, int left, int top, int cx, int cy, bool framed,
                       DisplayHost* host)
    : FCWindow(parentWindow, windowName), hasFrame(framed), owner(host) {
    setPlacement(left, top, cx, cy);
}

void PopupFrame::setPlacement(int left, int top, int cx, int cy) {
    position = {left, top};
    clientSize = {cx, cy};
    visible = true;
    keepActive = owner != nullptr;
}

bool PopupFrame::create(bool show) {
    visible = show;
    return create();
}

int PopupFrame::outerWidth(int clientWidth) const {
    return clientWidth + (hasFrame ? 2 * GetSystemMetrics(SM_CXDLGFRAME) : 0);
}

int PopupFrame::outerHeight(int clientHeight) const {
    return clientHeight + (hasFrame ? GetSystemMetrics(SM_CYCAPTION) + 2 * GetSystemMetrics(SM_CYDLGFRAME) : 0);
}

void PopupFrame::setSize(int cx, int cy, bool repaint) {
    FCWindow::setSize(outerWidth(cx), outerHeight(cy), repaint);
}

LRESULT PopupFrame::onSysCommand(WPARAM command, LPARAM l) {
    return owner && systemCommand(command) == SC_CLOSE ? 0 : FCWindow::onSysCommand(command, l);
}

LRESULT PopupFrame::onActivateApp(WPARAM active, LPARAM otherThread) {
    if (owner && static_cast<DWORD>(otherThread) != GetCurrentThreadId())
        owner->postActivation(active != 0, otherThread);
    return 0;
}

LRESULT PopupFrame::onNcActivate(WPARAM active, LPARAM l) {
    return FCWindow::onNcActivate(keepActive ? TRUE : active, l);
}
