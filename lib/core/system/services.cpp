#include "lib/core/system/services.h"

#include <mmsystem.h>
#include <shellapi.h>

#include "lib/core/system/handle.h"

int BoxService::show(const BoxRequest& box) {
    return MessageBoxA(box.owner, box.text, box.title, box.style);
}

int BoxService::showDialog(const BoxRequest&, const std::function<int()>& runDialog) {
    return runDialog();
}

int messageBox(HWND owner, TextView text, TextView title, UINT style) {
    return BoxService::current().show({owner, std::string(text).c_str(), std::string(title).c_str(), style});
}

LaunchResult LaunchService::start(const LaunchRequest& request) {
    const HINSTANCE result =
        ShellExecuteA(request.owner, request.verb, request.file, request.parameters, request.folder, request.show);
    return {static_cast<int>(reinterpret_cast<INT_PTR>(result))};
}

std::optional<DWORD> LaunchService::run(const LaunchRequest& request) {
    SHELLEXECUTEINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI;
    info.hwnd = request.owner;
    info.lpVerb = request.verb;
    info.lpFile = request.file;
    info.lpParameters = request.parameters;
    info.lpDirectory = request.folder;
    info.nShow = request.show;
    if (!ShellExecuteExA(&info) || !info.hProcess)
        return std::nullopt;

    const UniqueKernelHandle process(info.hProcess);
    WaitForSingleObject(process.get(), INFINITE);
    DWORD exitCode = 0;
    if (!GetExitCodeProcess(process.get(), &exitCode))
        return std::nullopt;
    return exitCode;
}

DWORD ClockService::ticks() {
    return timeGetTime();
}

SYSTEMTIME ClockService::localTime() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    return now;
}

void ClockService::sleep(DWORD milliseconds) {
    Sleep(milliseconds);
}

bool InputService::isKeyDown(int virtualKey) {
    return GetAsyncKeyState(virtualKey) < 0;
}

bool InputService::cursorPos(POINT& point) {
    return GetCursorPos(&point);
}

bool InputService::setCursorPos(POINT point) {
    return SetCursorPos(point.x, point.y);
}

void InputService::clickLeft() {
    mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
    mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
}

HWND InputService::windowFromPoint(POINT point) {
    return WindowFromPoint(point);
}

DWORD InputService::waitAny(const HANDLE* handles, DWORD count, DWORD milliseconds) {
    return WaitForMultipleObjects(count, handles, FALSE, milliseconds);
}
