// The baseline of the start-up benchmark: a program that shows one empty window and waits to be ended.
#include <windows.h>

namespace {

constexpr char kClass[] = "plainWindow";

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, char*, int showCommand) {
    const WNDCLASSA windowClass{.lpfnWndProc = DefWindowProcA,
                                .hInstance = instance,
                                .hCursor = LoadCursor(nullptr, IDC_ARROW),
                                .hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1),
                                .lpszClassName = kClass};
    RegisterClassA(&windowClass);
    const HWND window = CreateWindowA(kClass, "plain window", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                                      CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance, nullptr);
    ShowWindow(window, showCommand);
    UpdateWindow(window);
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0)
        DispatchMessageA(&message);
    return 0;
}
