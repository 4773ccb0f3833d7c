/*
 * Hosts an MCI window as a child and controls its device with MCI commands. The path and position
 * must be set before creation, which opens the clip; messages then start and stop it, and
 * destruction closes it.
 */
#include "runtime/display/windows/avi_view.h"

#include <mmsystem.h>
#include <vfw.h>

#include "lib/core/files/path_name.h"

namespace {

constexpr DWORD kClipStyle =
    WS_CHILD | WS_VISIBLE | MCIWNDF_NOPLAYBAR | MCIWNDF_NOMENU | MCIWNDF_NOTIFYSIZE | MCIWNDF_NOTIFYMEDIAA;

}  // namespace

void FCAviView::setClip(TextView path) {
    path_ = FCPathName(path).path();
}

void FCAviView::onCreated() {
    closeClip();
    clipWindow_.handle = MCIWndCreateA(handle, GetModuleHandleA(nullptr), kClipStyle, path_.c_str());
    // Only the position is set, so the clip window keeps its own size.
    if (clipWindow_.isLive())
        SetWindowPos(clipWindow_.handle, nullptr, clipPosition.x, clipPosition.y, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT FCAviView::onDestroy() {
    closeClip();
    return FCChildWindow::onDestroy();
}

LRESULT FCAviView::onUserMessage(UINT message, WPARAM w, LPARAM l) {
    switch (message) {
        case kAviPlayMessage: play(); return 0;
        case kAviStopMessage: stop(); return 0;
        default: return FCChildWindow::onUserMessage(message, w, l);
    }
}

LRESULT FCAviView::onMciNotify(WPARAM, LPARAM) {
    // The notification's arguments are not examined; each one that arrives posts the key and sets
    // the event.
    postParent(WM_KEYDOWN, VK_SPACE);
    finished.set();
    return 0;
}

UINT FCAviView::deviceId() const {
    return clipWindow_.isLive() ? static_cast<UINT>(SendMessageA(clipWindow_.handle, MCIWNDM_GETDEVICEID, 0, 0)) : 0;
}

void FCAviView::play() {
    // The device sends its notification to this window, which leads to onMciNotify.
    MCI_PLAY_PARMS parameters{reinterpret_cast<DWORD_PTR>(handle), 0, 0};
    if (const UINT device = deviceId())
        mciSendCommandA(device, MCI_PLAY, MCI_NOTIFY, reinterpret_cast<DWORD_PTR>(&parameters));
}

void FCAviView::stop() {
    MCI_GENERIC_PARMS parameters{};
    // Waiting makes the stop complete before closeClip goes on to close the device.
    if (const UINT device = deviceId())
        mciSendCommandA(device, MCI_STOP, MCI_WAIT, reinterpret_cast<DWORD_PTR>(&parameters));
}

void FCAviView::closeClip() {
    if (clipWindow_.isLive()) {
        stop();
        SendMessageA(clipWindow_.handle, MCI_CLOSE, 0, 0);
        DestroyWindow(clipWindow_.handle);
    }
    // The null handle makes a repeated call harmless, as when the destructor follows onDestroy.
    clipWindow_.handle = nullptr;
}
