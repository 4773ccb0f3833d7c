#include "runtime/app/app_window.h"

#include "lib/core/system/keyboard.h"
#include "lib/core/ui/callback_guard.h"
#include "runtime/app/client_window.h"
#include "runtime/app/dialogs/monitor_dialog.h"
#include "runtime/app/dialogs/notices.h"
#include "runtime/app/placement.h"
#include "runtime/app/system_menu.h"
#include "runtime/display/screen/layer_viewport.h"

namespace {

constexpr int kIconResource = 150;
constexpr int kIconSize = 32;
constexpr FCSize kSmallestClient{16, 12};

}  // namespace

FCDesert::FCDesert(HINSTANCE program, const StartOptions& options)
    : FCAppWindow(program, nullptr, SW_SHOWNORMAL),
      options_(options),
      windowClass_(options.windowClass()),
      settings_(options),
      monitors_(settings_.gameSize) {}

FCDesert::~FCDesert() {
    close();
}

HICON FCDesert::icon() const {
    return static_cast<HICON>(
        LoadImageA(instance, MAKEINTRESOURCEA(kIconResource), IMAGE_ICON, kIconSize, kIconSize, LR_SHARED));
}

DWORD FCDesert::style() const {
    constexpr DWORD kFixedFrame = WS_POPUP | WS_CLIPCHILDREN | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    return options_.isLayoutEditor() ? kFixedFrame : kFixedFrame | WS_THICKFRAME | WS_MAXIMIZEBOX;
}

// Shift at the start brings back a window whose stored place is off the screen.
int FCDesert::x() const {
    return isKeyDown(VK_SHIFT) ? 0 : settings_.position.x;
}

int FCDesert::y() const {
    return isKeyDown(VK_SHIFT) ? 0 : settings_.position.y;
}

FCSize FCDesert::frameSizeFor(FCSize client) const {
    RECT frame{0, 0, client.cx, client.cy};
    AdjustWindowRect(&frame, style(), FALSE);
    return FCRect(frame).size();
}

FCRect FCDesert::frameRect() const {
    FCRect rect;
    getWindowRect(rect);
    return rect;
}

void FCDesert::setFrameSize(FCSize size) {
    setSize(size.cx, size.cy);
}

DisplayRecord* FCDesert::layerViewportRecord() const {
    FCZuvov* const manager = client_ ? client_->manager() : nullptr;
    return manager ? &manager->display : nullptr;
}

FCLayerViewport* FCDesert::gameScreen() const {
    if (const DisplayRecord* record = layerViewportRecord())
        return record->gameScreen;
    return nullptr;
}

std::optional<FCZuvov::CloseHold> FCDesert::holdClose() const {
    if (!layerViewportRecord())
        return std::nullopt;
    return std::optional<FCZuvov::CloseHold>(std::in_place, *client_->manager());
}

void FCDesert::onCreated() {
    warnOfFewColors(handle, monitors_);
    const FCRect frame = frameRect();
    normalRect_.setXYWH(frame.left, frame.top, width(), height());
    // All is in place before the scenario starts, whose requests can arrive whenever this thread waits.
    if (settings_.needsSetUp) {
        const int monitor = currentMonitor();
        settings_.monitors[monitor] =
            monitors_.autoConfigure(settings_.monitors[monitor], monitor, options_.displayPreset);
        settings_.current = settings_.monitors[monitor];
    }
    if (!options_.isLayoutEditor())
        SystemMenu(handle).build(options_, settings_.current.isResizable());
    if (options_.layoutMode == StartOptions::PositionLayout)
        editorLink_.readStartData();

    if (createClient()) {
        postMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(gameSize().cx, gameSize().cy));
    } else {
        startFailed_ = true;
        postMessage(WM_CLOSE);
    }
}

bool FCDesert::createClient() {
    const bool created = guardCallback(handle, false, [this] {
        client_ = std::make_unique<FCDesertClient>(handle, this);
        return client_->create() && client_->manager();
    });
    if (!created)
        client_.reset();
    return created;
}

int FCDesert::messageLoop() {
    const int code = LayoutDialog::runMessageLoop();
    return startFailed_ ? EXIT_FAILURE : code;
}

bool FCDesert::onClose() {
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    if (client_ && GetWindowPlacement(handle, &placement)) {
        // Settings that cannot be saved must not keep the window open.
        guardCallback(handle, 0, [&] {
            settings_.saveWindowSettings(placement.rcNormalPosition, isMaximized() || minimizedFromFullScreen());
            return 0;
        });
    }
    client_.reset();
    return true;
}

int FCDesert::updateMenuState(int enable, int mask) {
    return SystemMenu(handle).update(enable, mask);
}

LRESULT FCDesert::onSysCommand(WPARAM w, LPARAM l) {
    const auto hold = holdClose();
    if (w < SC_SIZE)
        return runMenuCommand(static_cast<int>(w)) ? 0 : defaultProc(WM_SYSCOMMAND, w, l);
    switch (systemCommand(w)) {
        case SC_MOUSEMENU: return showSystemMenuPopup(l, true);
        case SC_KEYMENU:
            if (l == VK_SPACE)
                return showSystemMenuPopup(l, false);
            break;
        case SC_MINIMIZE: minimize(); break;
        case SC_MAXIMIZE: maximize(); break;
        case SC_RESTORE: {
            restore();
            const LRESULT result = defaultProc(WM_SYSCOMMAND, w, l);
            restoreFrameParts();
            return result;
        }
    }
    return defaultProc(WM_SYSCOMMAND, w, l);
}

LRESULT FCDesert::showSystemMenuPopup(LPARAM l, bool doubleClickCloses) {
    const int command = SystemMenu(handle).track(state_ == WindowState::Minimized, isMaximized(), doubleClickCloses);
    return command ? SendMessageA(handle, WM_SYSCOMMAND, command, l) : 0;
}

bool FCDesert::runMenuCommand(int command) {
    if (const auto client = SystemMenu::clientSizeOf(command, gameSize())) {
        setFrameSize(frameSizeFor(*client));
        return true;
    }
    switch (command) {
        case SystemMenu::OpenInEditor: editorLink_.openSceneInEditor(handle); break;
        case SystemMenu::About: showRuntimeAbout(handle, options_); break;
        case SystemMenu::KeepMonitorAspect: toggleMonitorAspect(); break;
        case SystemMenu::ViewRegisters: registerList_.openRegisterList(handle); break;
        case SystemMenu::Settings: openWindowSettings(); break;
        default: return false;
    }
    return true;
}

void FCDesert::toggleMonitorAspect() {
    settings_.keepsMonitorAspect = !settings_.keepsMonitorAspect;
    CheckMenuItem(GetSystemMenu(handle, FALSE), SystemMenu::KeepMonitorAspect,
                  settings_.keepsMonitorAspect ? MF_CHECKED : MF_UNCHECKED);
    if (settings_.keepsMonitorAspect)
        explainMonitorAspect(handle, settings_.silencedNotices);
    settings_.saveAspectSetting();
}

void FCDesert::openWindowSettings() {
    MonitorDialog dialog(monitors_, settings_.monitors,
                         {currentMonitor(), options_.displayPreset, settingsRequest_ == SettingsRequest::FirstRun});
    if (dialog.doModal(handle) == IDOK) {
        settings_.monitors = dialog.settings();
        useSetting(dialog.selected());
    }
    updateMenuState(SystemMenu::SettingsEntry | (settings_.current.isResizable() ? SystemMenu::SizeEntry : 0),
                    SystemMenu::SettingsEntry | SystemMenu::SizeEntry);
    settingsRequest_ = SettingsRequest::None;
}

LRESULT FCDesert::onGetMinMaxInfo(WPARAM, LPARAM l) {
    const FCSize smallest = frameSizeFor(kSmallestClient);
    reinterpret_cast<MINMAXINFO*>(l)->ptMinTrackSize = {smallest.cx, smallest.cy};
    return 0;
}

LRESULT FCDesert::onSysKeyDown(WPARAM w, LPARAM l) {
    if (w != VK_RETURN || !client_)
        return defaultProc(WM_SYSKEYDOWN, w, l);
    postMessage(WM_SYSCOMMAND, isMaximized() ? SC_RESTORE : SC_MAXIMIZE);
    return TRUE;
}

// A click on the black margin counts as one on the game.
LRESULT FCDesert::onLButtonDown(WPARAM w, LPARAM l) {
    const FCLayerViewport* screen = gameScreen();
    if (!screen)
        return defaultProc(WM_LBUTTONDOWN, w, l);
    POINT point = FCPoint::fromLParam(l);
    MapWindowPoints(handle, screen->handle, &point, 1);
    screen->postMessage(WM_LBUTTONDOWN, w, MAKELPARAM(point.x, point.y));
    return 0;
}

LRESULT FCDesert::onSize(WPARAM w, LPARAM l) {
    if (!client_ || (w != SIZE_RESTORED && w != SIZE_MAXIMIZED))
        return defaultProc(WM_SIZE, w, l);

    // A posted message's size may be out of date.
    const FCSize area{rectWidth(), rectHeight()};
    const WINCNF_& setting = settings_.current;
    FCRect place = centeredIn(area, gameSize());
    if (hasMonitorRecord()) {
        if (setting.isResizable() && w == SIZE_RESTORED && snapsToGame(area, gameSize(), options_.snapDistance)) {
            setFrameSize({width(), height()});
            return 0;
        }
        FCRect present;
        client_->getWindowRect(present);
        place = placeBySetting(setting, {area, gameSize(), present.size(), w == SIZE_MAXIMIZED});
    } else if (options_.resizable && client_->hasLayerViewport()) {
        place = stretchedOver(area, gameSize(), settings_.keepsMonitorAspect);
    }
    client_->moveWindow(place.left, place.top, place.width(), place.height());
    // The game's thread paints the screen, and a paint that meets the change of the frame's size can be lost with
    // its area validated: the picture would stay black or in part until the game next draws.
    RedrawWindow(client_->handle, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
    return defaultProc(WM_SIZE, w, l);
}
