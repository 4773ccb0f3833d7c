#include "runtime/app/client_window.h"

#include <imm.h>
#include <winnls32.h>

#include "lib/core/files/path_name.h"
#include "lib/core/system/services.h"
#include "lib/core/ui/message_dialog.h"
#include "lib/protocol/game_screen.h"
#include "runtime/app/app_window.h"
#include "runtime/app/dialogs/system_sound_dialog.h"
#include "runtime/app/system_menu.h"
#include "runtime/display/screen/layer_viewport.h"
#include "runtime/display/windows/edit_viewport.h"
#include "runtime/display/windows/movie_window.h"
#include "runtime/display/windows/name_viewport.h"
#include "runtime/host/client_requests.h"
#include "runtime/host/exceptions.h"
#include "runtime/host/scenario_manager.h"

namespace {

/// Gives a movie the time to show its first frame, and the game screen to come back.
constexpr DWORD kMovieSwitchTime = 300;

/// While the player types, the input method is available and the commands that resize the window are not.
class TextEntryMode {
public:
    explicit TextEntryMode(FCDesert& frame)
        : frame_(frame), enabledEntries_(frame.updateMenuState(0, kResizingEntries)) {
        switchIme(true);
    }
    TextEntryMode(const TextEntryMode&) = delete;
    TextEntryMode& operator=(const TextEntryMode&) = delete;
    ~TextEntryMode() {
        switchIme(false);
        frame_.updateMenuState(enabledEntries_, kResizingEntries);
    }

private:
    static constexpr int kResizingEntries = SystemMenu::SettingsEntry | SystemMenu::SizeEntry;

    // A context that is detached from the frame is still there for a new edit control.
    void switchIme(bool on) const {
        if (!on)
            closeIme(frame_.handle);
        if (frame_.options().imeControl == StartOptions::ImeControl::Disable)
            WINNLSEnableIME(frame_.handle, on);
        else if (frame_.options().imeControl == StartOptions::ImeControl::HideStatus)
            SendMessageA(ImmGetDefaultIMEWnd(frame_.handle), WM_IME_CONTROL,
                         on ? IMC_OPENSTATUSWINDOW : IMC_CLOSESTATUSWINDOW, 0);
    }

    FCDesert& frame_;
    int enabledEntries_;
};

}  // namespace

FCDesertClient::FCDesertClient(HWND parentWindow, FCDesert* owner)
    : FCChildWindow(parentWindow, 0, 0, owner->gameSize().cx, owner->gameSize().cy), owner_(*owner) {}

FCDesertClient::~FCDesertClient() {
    manager_.reset();
    movie_.reset();
}

bool FCDesertClient::hasLayerViewport() const {
    const FCLayerViewport* screen = manager_ ? manager_->display.gameScreen : nullptr;
    return screen && screen->hasProxy();
}

LRESULT FCDesertClient::onCreate(HWND, CREATESTRUCTA*) {
    const StartOptions& options = owner_.options();
    auto manager = std::make_unique<FCZuvov>(handle);
    manager->scenarioStackSize = options.scenarioStackBytes;
    manager->userFolder = options.userFolder;
    if (!options.asksBeforeClosing || options.isLayoutEditor())
        manager->closeQuestion.clear();
    try {
        manager->load(options.scenario.c_str());
    } catch (const CannotLoadException&) {
        return -1;  // the player has been told
    }

    DisplayRecord& display = manager->display;
    display.layoutMode = options.layoutMode;
    display.appWindow = parent.handle;
    display.resizeMode = options.resizeMode;
    display.viewWidth = owner_.gameSize().cx;
    display.viewHeight = owner_.gameSize().cy;
    display.flags = (options.resizable ? DisplayRecord::kResizable : 0) |
                    (owner_.startsMaximized() ? DisplayRecord::kStartsMaximized : 0);

    manager_ = std::move(manager);
    manager_->start(options.entry.c_str());
    return 0;
}

LRESULT FCDesertClient::onSize(WPARAM w, LPARAM l) {
    if ((w == SIZE_MAXIMIZED || w == SIZE_RESTORED) && hasLayerViewport())
        SendMessageA(manager_->display.gameScreen->handle, kScreenResizeProxy, 0, l);
    return defaultProc(WM_SIZE, w, l);
}

LRESULT FCDesertClient::onUserMessage(UINT message, WPARAM w, LPARAM l) {
    if (!manager_)
        return defaultProc(message, w, l);
    switch (message) {
        case client_request::EnterNames: enterNames(w); break;
        case client_request::EnterText: return w && enterText(*reinterpret_cast<TextEntryRequest*>(w));
        case client_request::PlayMovie: return onPlayMovie(w, l);
        case client_request::StopMovie: stopMovie(); return 0;
        case client_request::Maximize:
        case client_request::Restore:
            postParent(WM_SYSCOMMAND, message == client_request::Maximize ? SC_MAXIMIZE : SC_RESTORE);
            break;
        case client_request::GetFrameState:
            tellFrameState(reinterpret_cast<BYTE*>(w), reinterpret_cast<int*>(l));
            break;
        case client_request::GetActiveWindow:
            if (w)
                *reinterpret_cast<HWND*>(w) = GetActiveWindow();
            break;
        case client_request::ScenarioEnded:
            manager_->waitForScenario();
            postParent(WM_CLOSE);
            return 0;
    }
    return defaultProc(message, w, l);
}

LRESULT FCDesertClient::onAppMessage(UINT message, WPARAM w, LPARAM l) {
    if (!manager_)
        return defaultProc(message, w, l);
    switch (message) {
        case client_request::ConfirmExit: return w == client_request::kExitMarker ? confirmExit() : 0;
        case client_request::EditSystemSounds: editSystemSounds(); break;
        case kMovieEndMessage:
            if (MovieEnd{w} == MovieEnd::Complete || MovieEnd{w} == MovieEnd::Skipped) {
                stopMovie();
                postParent(WM_LBUTTONDOWN);
            }
            break;
        case client_request::Report: return onReport(w, l);
    }
    return defaultProc(message, w, l);
}

void FCDesertClient::enterNames(WPARAM names) {
    // The message that ends an entry has come and gone when the game is stopping.
    if (!names || manager_->isStopping())
        return;
    const FCZuvov::CloseHold hold(*manager_);
    const TextEntryMode mode(owner_);
    FCNameViewport view(handle, 0, 0, owner_.gameSize().cx, owner_.gameSize().cy);
    view.enterNames(*reinterpret_cast<EnteredNames*>(names));
    SetFocus(parent.handle);
}

bool FCDesertClient::enterText(TextEntryRequest& request) {
    if (manager_->isStopping())
        return false;
    const FCZuvov::CloseHold hold(*manager_);
    const TextEntryMode mode(owner_);
    const bool throughProxy = request.screen && request.screen->hasProxy();
    const FCVWin host(throughProxy ? request.screen->presentationWindow() : handle);
    FCRect area(0, 0, owner_.gameSize().cx, owner_.gameSize().cy);
    TextEntryRequest placed = request;
    if (throughProxy) {
        host.getClientRect(area);
        request.screen->scaleRectToWindow(placed.rect, true);
    }

    FCEditViewport view(host.handle, 0, 0, area.width(), area.height());
    view.setLimit(request.effectiveLimit());
    view.setText(request.text);
    view.create();
    view.place(placed, throughProxy);
    view.run();
    request.text = view.getText();

    if (request.screen)
        request.screen->show(SW_SHOWNORMAL);
    SetFocus(parent.handle);
    return view.result() == FCEditViewport::Result::Confirmed;
}

LRESULT FCDesertClient::onPlayMovie(WPARAM w, LPARAM l) {
    movie_.reset();
    if (w)
        return playMovie({.restoresScreen = l != 0, .file = reinterpret_cast<const char*>(w)});
    return l ? playMovie(*reinterpret_cast<const client_request::Movie*>(l)) : client_request::kNoMovie;
}

LRESULT FCDesertClient::playMovie(const client_request::Movie& movie) {
    const FCZuvov::CloseHold hold(*manager_);
    const FCRect rect = movie.rect.isEmpty() ? FCRect(0, 0, rectWidth(), rectHeight()) : movie.rect;
    auto window = std::make_unique<UxWmvWindow>(handle, rect.left, rect.top, rect.width(), rect.height());
    window->create();
    window->setSkipDelay(movie.skipDelay);
    movieRestoresScreen_ = movie.restoresScreen;
    if (const UxWmvWindow::Result result = window->play(movie.file, movie.volume); result != UxWmvWindow::Running)
        return result;
    movie_ = std::move(window);
    ClockService::current().sleep(kMovieSwitchTime);
    movie_->show(SW_SHOWNORMAL);
    if (FCLayerViewport* screen = manager_->display.gameScreen)
        screen->hideWindows();
    return UxWmvWindow::Running;
}

void FCDesertClient::stopMovie() {
    const std::unique_ptr<UxWmvWindow> movie = std::move(movie_);
    if (!movie || !std::exchange(movieRestoresScreen_, false))
        return;
    if (FCLayerViewport* screen = manager_->display.gameScreen)
        screen->showWindows();
    movie->hide();
    ClockService::current().sleep(kMovieSwitchTime);
}

void FCDesertClient::tellFrameState(BYTE* maximized, int* frameWidth) const {
    FCRect frame;
    owner_.getWindowRect(frame);
    if (frameWidth)
        *frameWidth = frame.width();
    if (maximized)
        *maximized = owner_.isMaximized();
}

int FCDesertClient::confirmExit() const {
    if (owner_.windowState() == FCDesert::WindowState::Minimized)
        return IDYES;
    return UxMessageDialog::ask(
        handle, owner_.options().isLayoutEditor() ? "レイアウトエディタを終了しますか？" : "ゲームを終了しますか？",
        "終了の確認");
}

void FCDesertClient::editSystemSounds() {
    UxSystemSE* const sounds = manager_->display.systemSounds;
    if (!sounds)
        return;
    const FCZuvov::CloseHold hold(*manager_);
    SystemSoundDialog(*sounds).doModal(handle);
    SendMessageA(parent.handle, app_requests::kRequest, app_requests::SaveSystemSounds,
                 reinterpret_cast<LPARAM>(sounds));
}

LRESULT FCDesertClient::onReport(WPARAM subject, LPARAM l) {
    switch (subject) {
        case client_request::SceneFile:
            if (l) {
                FCPathName path(reinterpret_cast<const char*>(l));
                path.setExtension(".pln");
                owner_.setSceneFile(path.getFileName());
            }
            return 0;
        case client_request::SceneLine: owner_.setSceneLine(l); return 0;
        case client_request::BorrowRegisters: return reinterpret_cast<LRESULT>(owner_.registerList().lend());
        case client_request::ReturnRegisters: owner_.registerList().takeBack(); return 0;
        default: return defaultProc(client_request::Report, subject, l);
    }
}
