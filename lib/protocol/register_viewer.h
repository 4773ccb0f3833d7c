// How a register viewer, which is a program apart, watches and changes the registers of a running game.
#pragma once

#include <windows.h>

namespace register_viewer {

/// Sent to the runtime's application window. A WM_COPYDATA from the viewer sets a string register.
enum Message : UINT {
    Attach = 1861,  ///< wParam: the viewer's window. Answers with the application window.
    Detach = 1862,  ///< also sent to the viewer, when the scenario ends
    SendIntRegs = 1863,
    SendSysRegs = 1864,
    SendStrReg = 1865,  ///< wParam: the index
    SetIntReg = 1866,   ///< wParam: the index; lParam: the value
    SetSysReg = 1867,
    SendScenarioName = 1869,
};

/// The top byte of a WM_COPYDATA's `dwData`. The rest is a count, or the index of the string register.
enum Data : DWORD { IntRegs = 0x1000000, SysRegs = 0x2000000, StrReg = 0x3000000, ScenarioName = 0x4000000 };
inline constexpr DWORD kIndexBits = 0xFFFFFF;

}  // namespace register_viewer
