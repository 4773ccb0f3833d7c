// The scenario manager's share of the application window's messages.
#include "lib/core/system/services.h"
#include "lib/core/ui/callback_guard.h"
#include "runtime/host/client_requests.h"
#include "runtime/host/scenario_manager.h"

namespace {

// A window procedure gets no object, so the manager being served is kept here; a second one at the
// same time would take its place.
FCZuvov* servedManager = nullptr;

}  // namespace

FCZuvov::CloseHold::~CloseHold() {
    // Only the last hold to go brings the close back. It is posted, so the code around the modal
    // loop can return before it is handled.
    if (--manager_.closeHolds_ == 0 && std::exchange(manager_.closePending_, false))
        PostMessageA(manager_.topWindow(), WM_CLOSE, 0, 0);
}

void FCZuvov::subclassTopWindow() {
    // The window may have had its WM_ACTIVATEAPP already.
    applicationActive = GetActiveWindow() != nullptr;
    // Set before the procedure is installed, which uses it from its first message on.
    servedManager = this;
    savedProcedure_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(topWindow(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(managerWndProc)));
}

void FCZuvov::releaseTopWindow() {
    SetWindowLongPtrA(topWindow(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(savedProcedure_));
    servedManager = nullptr;
}

LRESULT CALLBACK FCZuvov::managerWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return guardCallback(window, 0, [&] {
        FCZuvov& manager = *servedManager;
        if (const auto result = manager.onTopWindowMessage(message, wParam, lParam))
            return *result;
        return CallWindowProcA(manager.savedProcedure_, window, message, wParam, lParam);
    });
}

// No value means that the saved procedure gets the message too, with wParam as changed here.
std::optional<LRESULT> FCZuvov::onTopWindowMessage(UINT message, WPARAM& wParam, LPARAM lParam) {
    switch (message) {
        case WM_KEYDOWN: postInput(static_cast<int>(wParam), lParam); break;
        case WM_SYSKEYDOWN:
            // F10 is swallowed only while an input wait is armed; otherwise it keeps its usual
            // work of activating the menu bar.
            if (wParam != VK_F10 || !waiting)
                break;
            postInput(VK_F10, lParam);
            return 0;
        case WM_LBUTTONDOWN: postInput(VK_LBUTTON, 0); break;
        case WM_MOUSEWHEEL:
            postInput(GET_WHEEL_DELTA_WPARAM(wParam) < 0 ? kWheelTowards : kWheelAway, static_cast<LPARAM>(wParam));
            break;
        case WM_SETFOCUS:
            if (focusWindow && focusWindow->handle != topWindow())
                windowThread.postMessage(RestoreFocus);
            break;
        case WM_ACTIVATEAPP: onActivateApp(wParam != 0, static_cast<DWORD>(lParam)); break;
        // The caption follows the whole application, so it still looks active while a game window
        // on the other thread has the activation.
        case WM_NCACTIVATE: wParam = applicationActive; break;
        case WM_SYSCOMMAND:
            if (systemCommand(wParam) != SC_CLOSE)
                break;
            if (confirmClose())
                requestStop();
            return 0;
        case WM_CLOSE:
            if (putCloseOff())
                return 0;
            break;
    }
    return onViewerMessage(message, wParam, lParam);
}

void FCZuvov::onActivateApp(bool active, DWORD otherThread) {
    // A switch between the UI thread and the window thread stays within the application and
    // changes nothing.
    if (otherThread == GetCurrentThreadId() || otherThread == windowThread.threadId())
        return;
    applicationActive = active;
    windowThread.postMessage(ActivatePopups, active);
    PostMessageA(topWindow(), WM_NCACTIVATE, active, 0);
}

bool FCZuvov::confirmClose() {
    if (closeQuestion.empty())
        return true;
    const CloseHold hold(*this);
    // The game window may settle the question itself. Any result but the four below, such as 0,
    // leaves it open, and the message box asks instead.
    const LRESULT answer = SendMessageA(gameWindow.handle, client_request::ConfirmExit, client_request::kExitMarker, 0);
    if (answer == IDYES || answer == IDNO || answer == IDOK || answer == IDCANCEL)
        return answer == IDYES;
    return messageBox(gameWindow.handle, closeQuestion, "scenario manager",
                      MB_YESNO | MB_ICONWARNING | kFailureBoxStyle) == IDYES;
}

// Closing destroys this object, and waits for a scenario that may itself be waiting for the modal loop we are in.
bool FCZuvov::putCloseOff() {
    if (closeHolds_ == 0)
        return false;
    // Makes the last CloseHold post WM_CLOSE again.
    closePending_ = true;
    requestStop();
    return true;
}
