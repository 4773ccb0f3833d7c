// Stagora, the runtime that plays a game.
#include <windows.h>

#include <imm.h>
#include <winnls32.h>

#include "lib/core/system/com.h"
#include "lib/core/ui/callback_guard.h"
#include "lib/protocol/runtime_link.h"
#include "runtime/app/app_window.h"
#include "runtime/app/startup_checks.h"
#include "runtime/display/windows/system_information.h"

namespace {

/// Keeps the input method out of the game's way while it lives.
class ImeRestraint {
public:
    ImeRestraint(HWND window, StartOptions::ImeControl control) {
        switch (control) {
            case StartOptions::ImeControl::Detach: ImmAssociateContext(window, nullptr); break;
            case StartOptions::ImeControl::Disable: WINNLSEnableIME(window, FALSE); break;
            case StartOptions::ImeControl::HideStatus: imeWindow_ = ImmGetDefaultIMEWnd(window); break;
            case StartOptions::ImeControl::Leave: break;
        }
        send(IMC_CLOSESTATUSWINDOW);
    }
    ImeRestraint(const ImeRestraint&) = delete;
    ImeRestraint& operator=(const ImeRestraint&) = delete;
    ~ImeRestraint() { send(IMC_OPENSTATUSWINDOW); }

private:
    void send(WPARAM command) const {
        if (imeWindow_)
            SendMessageA(imeWindow_, WM_IME_CONTROL, command, 0);
    }

    HWND imeWindow_ = nullptr;
};

void handOverToRunningGame(const StartOptions& options) {
    const HWND running = FindWindowA(options.windowClass().c_str(), options.title.c_str());
    if (!running)
        return;
    SetForegroundWindow(running);
    if (options.editorKind != runtime_link::NoEditor)
        PostMessageA(running, runtime_link::kCommand, runtime_link::PlayScene, 0);
}

std::optional<int> freeGdiPercent(const UxOsVersion& system) {
    int percent = 0;
    const bool known = system.isAtLeast(0, UxOsVersion::kNever) && freeResourcesProbe(nullptr, &percent, nullptr);
    return known ? std::optional(percent) : std::nullopt;
}

int stagoraWinMain(HINSTANCE instance, const char* commandLine) {
    const ComScope com;
    loadControlClasses();
    const StartOptions options = StartOptions::read(commandLine);

    const HANDLE event = CreateEventA(nullptr, TRUE, TRUE, options.instanceName().c_str());
    const bool isFirst = event && GetLastError() != ERROR_ALREADY_EXISTS;
    const UniqueKernelHandle instanceMark(event);
    if (!isFirst) {
        handOverToRunningGame(options);
        return EXIT_SUCCESS;
    }

    discardSceneName();
    const UxOsVersion system;
    if (!ensureSaveFolder(options, system) ||
        checkEnvironment(options.title, system, freeGdiPercent(system)) != Environment::Accepted)
        return EXIT_SUCCESS;

    const PowerSavingPause powerSavingPause;
    FCDesert window(instance, options);
    if (!window.create())
        return EXIT_FAILURE;
    const ImeRestraint ime(window.handle, options.imeControl);
    return window.run();
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, char* commandLine, int) {
    return guardCallback(nullptr, EXIT_FAILURE, [&] { return stagoraWinMain(instance, commandLine); });
}
