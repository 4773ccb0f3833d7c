#include "standins/dbgview/viewer_window.h"

#include <windowsx.h>

#include <algorithm>

namespace {

constexpr UINT kMessagesArrived = WM_APP + 1;
/// The oldest lines go when there are more.
constexpr int kMaxLines = 20000;
constexpr int kWidth = 640;
constexpr int kHeight = 400;

/// A message that ends with a line break shows without it; breaks within it become blanks.
FCString lineOf(const DebugChannel::Message& message) {
    std::string text = message.text;
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    std::ranges::replace_if(
        text, [](char c) { return c == '\n' || c == '\r'; }, ' ');
    return FCString::format("[%lu] ", message.process) + text.c_str();
}

}  // namespace

int ViewerWindow::width() const {
    return kWidth;
}

int ViewerWindow::height() const {
    return kHeight;
}

LRESULT ViewerWindow::onCreate(HWND, CREATESTRUCTA*) {
    RECT client;
    GetClientRect(handle, &client);
    lines_ = CreateWindowExA(WS_EX_CLIENTEDGE, WC_LISTBOXA, nullptr,
                             WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOINTEGRALHEIGHT, 0, 0, client.right,
                             client.bottom, handle, nullptr, instance, nullptr);
    SetWindowFont(lines_, GetStockObject(DEFAULT_GUI_FONT), FALSE);
    if (!channel_.open(handle, kMessagesArrived))
        append("別のプログラムがデバッグ出力を受け取っているため、表示できません。");
    return 0;
}

LRESULT ViewerWindow::onSize(WPARAM, LPARAM l) {
    MoveWindow(lines_, 0, 0, LOWORD(l), HIWORD(l), TRUE);
    return 0;
}

LRESULT ViewerWindow::onSetFocus(WPARAM, LPARAM) {
    SetFocus(lines_);
    return 0;
}

LRESULT ViewerWindow::onAppMessage(UINT message, WPARAM w, LPARAM l) {
    if (message != kMessagesArrived)
        return FCAppWindow::onAppMessage(message, w, l);
    for (const DebugChannel::Message& arrived : channel_.take())
        append(lineOf(arrived));
    return 0;
}

void ViewerWindow::append(const FCString& line) {
    SetWindowRedraw(lines_, FALSE);
    int count = ListBox_AddString(lines_, line.c_str()) + 1;
    for (; count > kMaxLines; --count)
        ListBox_DeleteString(lines_, 0);
    ListBox_SetTopIndex(lines_, count - 1);
    SetWindowRedraw(lines_, TRUE);
    InvalidateRect(lines_, nullptr, TRUE);
}
