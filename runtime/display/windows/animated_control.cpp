/*
 * Wraps the system control by sending it messages, and tracks whether a clip is open so that
 * playing, stopping and closing do nothing without one.
 */
#include "runtime/display/windows/animated_control.h"

#include <commctrl.h>

#include <utility>

/// To this control WM_CLOSE may mean no more than closing the clip.
FCAnimatedControl::~FCAnimatedControl() {
    if (isLive())
        DestroyWindow(handle);
}

bool FCAnimatedControl::create(DWORD extraStyle) {
    const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_ANIMATE_CLASS};
    InitCommonControlsEx(&classes);
    // Stored before the window is created, because style() reads it then.
    extraStyle_ = extraStyle;
    return createByClass(className());
}

bool FCAnimatedControl::send(UINT message, WPARAM wParam, LPARAM lParam) const {
    return isLive() && SendMessageA(handle, message, wParam, lParam) != 0;
}

bool FCAnimatedControl::open(const char* nameOrId) {
    close();
    clipOpen_ = send(ACM_OPENA, 0, reinterpret_cast<LPARAM>(nameOrId));
    return clipOpen_;
}

void FCAnimatedControl::close() {
    // Clearing the flag first makes a second close send nothing. Opening with a null name is how
    // the control unloads its clip.
    if (std::exchange(clipOpen_, false))
        send(ACM_OPENA, 0, 0);
}

bool FCAnimatedControl::play(int from, int to, int repeat) {
    if (!clipOpen_)
        return false;
    if (std::exchange(firstPlay_, false))
        show(SW_SHOWNORMAL);
    // The start frame has no -1 form, so it becomes 0, while -1 as the end or the repeat count is
    // passed on.
    return send(ACM_PLAY, repeat, MAKELONG(from == kAll ? 0 : from, to));
}

void FCAnimatedControl::stop() {
    if (clipOpen_)
        send(ACM_STOP, 0, 0);
}
