// The application window between normal, minimised and full screen.
#include "runtime/app/app_window.h"
#include "runtime/app/client_window.h"
#include "runtime/app/system_menu.h"
#include "runtime/display/screen/layer_viewport.h"

namespace {

/// The system adds this to the flags of a WINDOWPOS that minimises, maximises or restores.
constexpr UINT kStateChanged = 0x8000;
constexpr DWORD kResizeSettlingMs = 1000;
/// What the frame leaves off at full screen.
constexpr DWORD kFrameParts = WS_CAPTION | WS_THICKFRAME;

bool asksForNothing(const WINDOWPOS& position) {
    return position.x == 0 && position.y == 0 && position.cx == 0 && position.cy == 0;
}

}  // namespace

bool FCDesert::hasMonitorRecord() const {
    return settings_.current.isSet() && monitors_.isMonitorNumber(settings_.current.monitor);
}

bool FCDesert::mayResize() const {
    return hasMonitorRecord() ? settings_.current.isResizable() : options_.resizable;
}

bool FCDesert::minimizedFromFullScreen() const {
    return state_ == WindowState::Minimized && previousState_ == WindowState::Maximized;
}

int FCDesert::currentMonitor() const {
    if (hasMonitorRecord())
        return settings_.current.monitor;
    return monitors_.monitorOfRect(state_ == WindowState::Minimized ? normalRect_ : frameRect());
}

void FCDesert::useSetting(const WINCNF_& setting) {
    if (settings_.current.isResizable() && !setting.isResizable()) {
        // While the old setting still lets the window change its size.
        setFrameSize({width(), height()});
        ClockService::current().sleep(kResizeSettlingMs);
    }
    settings_.current = setting;
    const FCRect frame = frameRect();
    normalRect_.setXYWH(frame.left, frame.top, width(), height());
    applyDisplaySettings(false);
    onSize(SIZE_RESTORED, 0);
}

void FCDesert::applyDisplaySettings(bool fullScreen) {
    FCLayerViewport* const screen = gameScreen();
    if (!screen || !hasMonitorRecord())
        return;
    WINCNF_& setting = settings_.current;
    if (options_.layoutMode == StartOptions::PositionLayout) {
        setting.setFlag(WINCNF_::kResizable | WINCNF_::kKeepAspect, false);
        setting.computeDisplaySize({}, {});
    }
    screen->setDisplayMode(handle, client_->handle, fullScreen, setting);
    // A new proxy has the game's size, whatever the window's is by now.
    if (setting.isResizable())
        screen->resizeProxy(client_->rectWidth(), client_->rectHeight(), true);
}

// At full screen the frame has no caption and no borders, so that the client area is all of it: a window manager
// would keep a caption that lies above the monitor on it, and push the bottom of the picture off.
// A restored frame gets them back only after the default handling (`restoreFrameParts`). A frame minimised from full
// screen stays without them, since it comes back to full screen: a caption given back just before or after the
// minimise turns the window manager's full-screen window into a maximised one, and its late answer to that change
// brings the minimised window back at once.
void FCDesert::setState(WindowState state) {
    previousState_ = std::exchange(state_, state);
    const bool fullScreen = state == WindowState::Maximized;
    const bool reframed = fullScreen && setFrameParts(false);
    SetWindowPos(handle, fullScreen ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | (reframed ? SWP_FRAMECHANGED : 0));
}

// Only once the system has taken the window out of its maximised state: a maximised window with a caption that
// covers the monitor is an ordinary maximised one to the window manager, which would then maximise it, and answer
// the restore after it, late, with a maximise of its own.
void FCDesert::restoreFrameParts() {
    if (state_ != WindowState::Maximized && setFrameParts(true))
        SetWindowPos(handle, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
}

bool FCDesert::setFrameParts(bool shown) {
    const auto present = static_cast<DWORD>(GetWindowLongA(handle, GWL_STYLE));
    const DWORD wanted = shown ? present | (style() & kFrameParts) : present & ~kFrameParts;
    if (wanted == present)
        return false;
    SetWindowLongA(handle, GWL_STYLE, static_cast<LONG>(wanted));
    return true;
}

void FCDesert::minimize() {
    if (state_ == WindowState::Minimized)
        return;
    if (hasMonitorRecord())
        updateMenuState(0, SystemMenu::AllEntries);
    if (state_ == WindowState::Normal)
        normalRect_ = frameRect();
    leaveFullScreenMode(WindowState::Minimized);
}

void FCDesert::maximize() {
    if (state_ == WindowState::Maximized || (!hasMonitorRecord() && mayResize()))
        return;
    if (state_ == WindowState::Normal)
        normalRect_ = frameRect();
    enterFullScreenMode();
    applyDisplaySettings(true);
    if (hasMonitorRecord())
        updateMenuState(SystemMenu::AboutEntry, SystemMenu::AllEntries);
}

void FCDesert::restore() {
    if (minimizedFromFullScreen()) {
        updateMenuState(SystemMenu::AboutEntry, SystemMenu::AboutEntry);
        enterFullScreenMode();
        return;
    }
    if (hasMonitorRecord())
        updateMenuState(SystemMenu::AllEntries & ~(mayResize() ? 0 : SystemMenu::SizeEntry), SystemMenu::AllEntries);
    leaveFullScreenMode(WindowState::Normal);
    applyDisplaySettings(false);
}

void FCDesert::enterFullScreenMode() {
    if (hasMonitorRecord()) {
        const WINCNF_& setting = settings_.current;
        fullScreenMonitor_ = setting.monitor;
        if (setting.needsModeChange(monitors_.desktopMode(setting.monitor).size))
            fullScreenMode_.change(setting.monitor, setting.resolution(), 0, handle);
    } else if (!mayResize()) {
        settings_.loadWindowSettings(false);
        fullScreenMonitor_ =
            monitors_.isMonitorNumber(settings_.gameMonitor) ? settings_.gameMonitor : currentMonitor();
        if (const auto size = monitors_.chooseMode(fullScreenMonitor_, settings_.keepsMonitorAspect))
            fullScreenMode_.change(fullScreenMonitor_, *size, settings_.screenDepth, handle);
    }
    setState(WindowState::Maximized);
}

void FCDesert::leaveFullScreenMode(WindowState state) {
    const bool restored = fullScreenMode_.restoreDisplayMode();
    setState(state);
    if (restored)
        fullScreenMode_.endFullScreen();
}

LRESULT FCDesert::onWindowPosChanging(WPARAM w, LPARAM l) {
    WINDOWPOS& position = *reinterpret_cast<WINDOWPOS*>(l);
    if (asksForNothing(position) || normalRect_.isEmpty())
        return defaultProc(WM_WINDOWPOSCHANGING, w, l);

    // Only once the system has maximised the window: until then it is a normal window to the system, which takes
    // the place it has as it is maximised for the place to restore. A move asked for in between, as the window
    // manager's late answer to an earlier change, would make that the monitor.
    if (state_ == WindowState::Maximized && IsZoomed(handle) && (hasMonitorRecord() || !mayResize())) {
        coverMonitor(position);
        return 0;
    }
    const WINCNF_& setting = settings_.current;
    const bool changesMode =
        hasMonitorRecord() ? setting.needsModeChange(monitors_.desktopMode(setting.monitor).size) : !mayResize();
    if (changesMode && state_ != WindowState::Minimized)
        holdNormalSize(position);
    return defaultProc(WM_WINDOWPOSCHANGING, w, l);
}

// The client area fills the monitor, and whatever the frame still has lies outside it.
void FCDesert::coverMonitor(WINDOWPOS& position) const {
    RECT frame = monitors_.currentBounds(fullScreenMonitor_);
    if (IsRectEmpty(&frame))
        return;
    AdjustWindowRect(&frame, static_cast<DWORD>(GetWindowLongA(handle, GWL_STYLE)), FALSE);
    position.flags &= ~(SWP_NOSIZE | SWP_NOMOVE);
    position.x = frame.left;
    position.y = frame.top;
    position.cx = frame.right - frame.left;
    position.cy = frame.bottom - frame.top;
}

// A change of display mode has the system move and shrink the window; this undoes it.
void FCDesert::holdNormalSize(WINDOWPOS& position) const {
    const bool thrownIntoCorner = !(position.flags & SWP_NOMOVE) && position.x <= 0 && position.y <= 0;
    position.cx = normalRect_.width();
    position.cy = normalRect_.height();
    if ((position.flags & kStateChanged) || thrownIntoCorner) {
        position.flags &= ~(SWP_NOSIZE | SWP_NOMOVE);
        position.x = normalRect_.left;
        position.y = normalRect_.top;
    } else {
        position.flags |= SWP_NOSIZE;
    }
}

LRESULT FCDesert::onNcHitTest(WPARAM w, LPARAM l) {
    const LRESULT part = defaultProc(WM_NCHITTEST, w, l);
    return !mayResize() && part >= HTSIZEFIRST && part <= HTSIZELAST ? HTBORDER : part;
}
