/*
 * Wraps an edit control whose text is held to a number of bytes, and runs a nested message loop
 * for the window around it. begin sets the limit, and onCommand enforces it after a change by
 * sending backspaces until the text fits.
 */
#include "runtime/display/windows/entry_window.h"

#include <algorithm>
#include <string>

bool EntryEdit::create(HWND parent, const FCRect& rect, DWORD extraStyle) {
    destroy();
    control_.handle =
        CreateWindowExA(0, "edit", nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER | extraStyle, rect.left, rect.top,
                        rect.width(), rect.height(), parent, nullptr, GetModuleHandleA(nullptr), nullptr);
    return exists();
}

void EntryEdit::destroy() {
    if (exists())
        DestroyWindow(handle());
    control_.handle = nullptr;
}

LRESULT EntryEdit::send(UINT message, WPARAM wParam, LPARAM lParam) const {
    return exists() ? SendMessageA(handle(), message, wParam, lParam) : 0;
}

void EntryEdit::setFont(HFONT font) {
    send(WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

void EntryEdit::begin(const FCString& text, int limit) {
    if (!exists())
        return;
    limit_ = limit;
    // Set before SetWindowTextA, whose EN_CHANGE may already lead to onCommand and would otherwise
    // trim a long initial text.
    acceptedLength_ = text.length();
    SetFocus(handle());
    send(EM_LIMITTEXT, limit, 0);
    SetWindowTextA(handle(), text.c_str());
    send(EM_SETSEL, 0, -1);
}

void EntryEdit::onCommand(WPARAM w, LPARAM l) {
    if (HIWORD(w) != EN_CHANGE || reinterpret_cast<HWND>(l) != handle() || isTrimming_)
        return;
    // A backspace raises EN_CHANGE again while this loop is still running; the flag makes that
    // inner call return.
    isTrimming_ = true;
    int length = text().length();
    // The caret stands behind what was added.
    for (int before = INT_MAX; length > std::max(limit_, acceptedLength_) && length < before;) {
        before = length;
        deleteBackwards();
        length = text().length();
    }
    acceptedLength_ = length;
    isTrimming_ = false;
}

FCString EntryEdit::text() const {
    if (!exists())
        return {};
    // The control may count a double-byte character as one.
    std::string buffer(2 * GetWindowTextLengthA(handle()) + 1, '\0');
    GetWindowTextA(handle(), buffer.data(), static_cast<int>(buffer.size()));
    return buffer.c_str();
}

void EntryEdit::fetchText(FCString& out) const {
    if (const FCString typed = text(); !typed.empty())
        out = typed;
}

void EntryEdit::insert(TextView addition) {
    if (!addition.empty() && text().length() + std::ssize(addition) <= limit_)
        send(EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(FCString(addition).c_str()));
}

void EntryEdit::deleteBackwards() {
    send(WM_CHAR, VK_BACK, 0);
}

int runEntryLoop(const FCVWin& window, const std::function<bool(const MSG&)>& intercept) {
    MSG message{};
    while (window.isLive() && GetMessageA(&message, nullptr, 0, 0) > 0) {
        if (intercept(message))
            continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    if (message.message != WM_QUIT)
        return 0;
    const int code = static_cast<int>(message.wParam);
    // GetMessageA has already taken WM_QUIT off the queue, so it is posted again.
    PostQuitMessage(code);
    return code;
}

void wakeEntryLoop() {
    // A null window means the calling thread's own queue, so this must be called on the thread
    // that runs the loop.
    PostMessageA(nullptr, WM_NULL, 0, 0);
}
