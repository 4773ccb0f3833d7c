// The messages of the runtime's game screen, and the clipboard formats that come with them.
#pragma once

#include <windows.h>

/// Requests from the scenario side.
constexpr UINT kScreenCaptureMouse = WM_USER + 200;
constexpr UINT kScreenReleaseMouse = WM_USER + 201;
/// lParam: the `FCLVMouseInput` to fill. It stays as it is when nothing waits; the result is always 0.
constexpr UINT kScreenPopInput = WM_USER + 202;
constexpr UINT kScreenClearInput = WM_USER + 203;
/// wParam: the `HWND` to fill.
constexpr UINT kScreenGetActiveWindow = WM_USER + 205;
/// wParam: x and y; lParam: width and height. The result is the drag window's object, or 0 during a drag.
constexpr UINT kScreenStartDrag = WM_USER + 206;

/// The result is the address of the screen's `FCVSurface24`, of use within the process only.
constexpr UINT kScreenGetSurface = WM_APP + 1;
/// lParam: the size, as in WM_SIZE.
constexpr UINT kScreenResizeProxy = WM_APP + 2;
constexpr UINT kScreenApplyCustomQuad = WM_APP + 3;

/// Texts from other programs wait on the clipboard; each of these is answered with kScreenTextTaken.
/// The text of a drop is "ticket,x,y,name", in screen coordinates; lParam repeats the ticket.
constexpr UINT kScreenPaletteToolDrop = WM_APP + 18;
constexpr UINT kScreenPaletteToolText = WM_APP + 23;
/// With a wParam of kScreenWithoutText the clipboard is left alone.
constexpr UINT kScreenEngineText = WM_APP + 24;
constexpr WPARAM kScreenWithoutText = 17;
constexpr LRESULT kScreenTextTaken = 12345;

constexpr const char* kPaletteToolTextFormat = "tintboardLocalText";
constexpr const char* kEngineTextFormat = "QuilletSendHostcore";

/// Sent with kDragQuery to each window that a drag passes over. One that answers kDragAccepted is then posted
/// kDragAccepted, with the game's top window in lParam.
constexpr UINT kDragOffer = WM_APP + 33;
constexpr WPARAM kDragQuery = 4096;
constexpr WPARAM kDragAccepted = 4097;
