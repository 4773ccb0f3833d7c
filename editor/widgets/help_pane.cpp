#include "editor/widgets/help_pane.h"

#include "editor/model/project/editor_configuration.h"
#include "lib/core/ui/rich_text.h"
#include "lib/core/ui/window_stacking_and_keys.h"

namespace {

FCRect screenRectOf(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

/// Not normalised, so that it is empty where there is no space.
RECT spaceBeside(const FCRect& window, const RECT& desktop, HelpPane::Side side) {
    switch (side) {
        case HelpPane::Side::Above: return {window.left, desktop.top, window.right, window.top};
        case HelpPane::Side::Right: return {window.right, window.top, desktop.right, window.bottom};
        case HelpPane::Side::Below: return {window.left, window.bottom, window.right, desktop.bottom};
        case HelpPane::Side::Left: break;
    }
    return {desktop.left, window.top, window.left, window.bottom};
}

}  // namespace

Layout HelpPane::layout() {
    placed_ = false;
    // The text is no tab stop, because the dialog manager selects all of an edit that it gives the focus.
    return column(
        richEdit(Text).readOnly().chars(24).lines(3).growDown().style(0, WS_TABSTOP),
        row(spacer(), checkBox(KeepOnTop, "常に手前に表示"), button(Details, "詳細"), button(IDCANCEL, "閉じる")));
}

DWORD HelpPane::windowStyle(bool resizable) const {
    return LayoutDialog::windowStyle(resizable) | WS_MINIMIZEBOX;
}

void HelpPane::place() {
    const FCRect rect = host_.configuration().helpPaneRect;
    if (rect.width() > 0)
        moveTo(rect.left, rect.top, rect.width(), rect.height());
    else
        center();
    placed_ = true;
}

void HelpPane::showPage(const HelpPage& page) {
    page_ = page;
    shownCommand_.reset();
    keysBackTo_ = nullptr;
    // Without an owner the pane stays usable while a modal dialog is open.
    if ((!hwnd || IsIconic(hwnd)) && !create(nullptr, SW_SHOWNOACTIVATE))
        return;
    setTitle(page.title);
    enableRichEditLinks(hwnd, Text);
    showText(page.text);
    enableItem(Details, !page.extra.empty());
    if (page.toFront && !isChecked(KeepOnTop))
        bringForward();
}

void HelpPane::bringForward() {
    const HWND droppedOn = windowDroppedOn();
    // The window manager may have handed its keys back to the window that had them before the drag, as the program
    // that the drag came from took down its window, before the pane asks for them.
    if (droppedOn)
        takeTheWindowManagersKeysWhenHanded();
    if (!bringForwardForTheDrop(hwnd))
        SetForegroundWindow(hwnd);
    // The keys go back only where the pane took them from for this drop.
    if (droppedOn && GetActiveWindow() == hwnd)
        keysBackTo_ = GetAncestor(droppedOn, GA_ROOT);
}

bool HelpPane::onCancel() {
    // The window manager would hand the keys to the program that the drop came from.
    if (const HWND back = std::exchange(keysBackTo_, nullptr); GetActiveWindow() == hwnd && takesTheKeys(back))
        giveTheKeys(back, nullptr, Raised::OnDisplay);
    return true;
}

void HelpPane::showText(const FCString& text) {
    setText(Text, "");
    putMarkedText(item(Text), text);
    sendItem(Text, EM_SETSEL, 0, 0);
    sendItem(Text, WM_VSCROLL, SB_TOP);
}

void HelpPane::showCommandHelp(CommandType type, bool automatic) {
    const CommandRow* command = commandRow(type);
    const bool forbidden = automatic && host_.project().settings().has(ProjectSettings::ForbidCommandHelp);
    if (!command || forbidden || (hwnd && shownCommand_ == type))
        return;
    showPage({.title = command->name, .text = command->help, .toFront = false});
    shownCommand_ = type;
}

void HelpPane::dock(HWND window, Side side) {
    MONITORINFO monitor{sizeof monitor};
    if (!hwnd || IsIconic(window) || !GetMonitorInfoA(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor))
        return;
    const RECT space = spaceBeside(screenRectOf(window), monitor.rcWork, side);
    if (!IsRectEmpty(&space))
        MoveWindow(hwnd, space.left, space.top, space.right - space.left, space.bottom - space.top, TRUE);
}

void HelpPane::onClick(int id) {
    if (id == KeepOnTop) {
        keepOnTop(hwnd, isChecked(KeepOnTop));
    } else if (id == Details) {
        showText(page_.text + "\n\n" + page_.extra);
        disableItem(Details);
    }
}

std::optional<LRESULT> HelpPane::onNotify(NMHDR& header) {
    const std::optional<FCString> link = clickedLink(header);
    if (!link)
        return std::nullopt;
    openLink(*link, host_.project().settings().projectFolder);
    return TRUE;
}

std::optional<LRESULT> HelpPane::onMessage(UINT message, WPARAM wParam, LPARAM) {
    // Once the author has turned elsewhere, the window dropped on is no longer the one to go back to. The window
    // manager may take the keys for a moment while the drop is handled.
    if (message == WM_ACTIVATE && LOWORD(wParam) == WA_INACTIVE && !windowDroppedOn())
        keysBackTo_ = nullptr;
    // Remembered at once, because the editor may end while the pane is open.
    if (message == WM_WINDOWPOSCHANGED && placed_ && !IsIconic(hwnd))
        host_.configuration().helpPaneRect = screenRectOf(hwnd);
    return std::nullopt;
}
