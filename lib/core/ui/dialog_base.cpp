#include "lib/core/ui/dialog_base.h"

#include <commctrl.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "lib/core/system/geometry.h"
#include "lib/core/system/os_version.h"
#include "lib/core/ui/callback_guard.h"
#include "lib/core/ui/window.h"
#include "lib/core/ui/window_stacking_and_keys.h"

namespace {

constexpr char kObjectProperty[] = "FCDialogBase";
constexpr char kHeldWithDialogsProperty[] = "FCHeldWithDialogs";
constexpr int kPlacementGrid = 8;
/// The window classes of the system's menus, and of its dialogs, boxes and file choosers.
constexpr char kMenuClass[] = "#32768";
constexpr char kDialogClass[] = "#32770";
constexpr int kLongestClassName = 256;

thread_local FCDialogBase* beingCreated = nullptr;

constexpr UINT kPresses[] = {WM_LBUTTONDOWN,   WM_RBUTTONDOWN,   WM_MBUTTONDOWN,   WM_XBUTTONDOWN,
                             WM_NCLBUTTONDOWN, WM_NCRBUTTONDOWN, WM_NCMBUTTONDOWN, WM_NCXBUTTONDOWN};

/// The dialog to bring forward once the press has been dealt with; null when none is waiting.
thread_local HWND heldBy = nullptr;
/// A held window that is to be restored first.
thread_local HWND restoredHeld = nullptr;
/// How often, while a dialog held the windows, the window manager has turned to them of its own, as the author asks it
/// from outside: it minimised a window of this thread or restored a minimised one, or made a held window active, or
/// took the keys from the program for no window, as it does when the dialog is minimised with the window that it holds,
/// or gave the keys to a window that the hold leaves free, which the author pressed, or turned to by its title bar or
/// from outside. Once such a dialog is over, it hands the keys on by an order of its own, which the system follows, to
/// a window that may lie out of sight. The author's turn to another program, even one that the dialog started to show a
/// folder, gives the keys to a window of that program; coming back, the window manager hands them to the dialog where
/// they were, and they go on as the system hands them. Coming back to the dialog from that program, the author puts
/// that program before the dialog's owner in the window manager's order, which counts too.
thread_local unsigned turnsOfTheWindowManager = 0;
/// How often the author turned to a window that a dialog leaves free by its title bar or from outside. While a marked
/// window is open, such as the command palette, it follows such turns of the author's itself, and the window turned to
/// keeps the keys after the dialog.
thread_local unsigned turnsToAFreeWindow = 0;

/// Whether a message sent to a window tells of such a turn.
bool tellsOfATurnFromOutside(HWND window, UINT message, WPARAM wParam) {
    if (message == WM_ACTIVATEAPP) {
        const HWND now = GetForegroundWindow();
        return !wParam && (!now || now == GetDesktopWindow());
    }
    if (GetWindowLongA(window, GWL_STYLE) & WS_CHILD)
        return false;
    // A window that the dialog leaves free, too: the window manager hands the keys to it as it comes back, and gives
    // them to it again as the dialog ends.
    const WPARAM command = systemCommand(wParam);
    return (message == WM_SYSCOMMAND && (command == SC_MINIMIZE || (command == SC_RESTORE && IsIconic(window)))) ||
           (message == WM_ACTIVATE && LOWORD(wParam) != WA_INACTIVE && !IsWindowEnabled(window));
}

struct HolderSearch {
    HWND held;
    HWND found = nullptr;
    HWND holdingItsOwner = nullptr;  ///< the first shown window whose owner is disabled
};

BOOL CALLBACK findHolder(HWND candidate, LPARAM data) {
    auto& search = *reinterpret_cast<HolderSearch*>(data);
    if (candidate == search.held || !IsWindowEnabled(candidate) || !IsWindowVisible(candidate))
        return TRUE;
    if (isOwnedBy(candidate, search.held))
        search.found = candidate;
    else if (const HWND owner = GetWindow(candidate, GW_OWNER);
             !search.holdingItsOwner && owner && !IsWindowEnabled(owner))
        search.holdingItsOwner = candidate;
    return !search.found;
}

/// The enabled window that holds `window` disabled: the one of its popups that had the keys last, or else one shown.
/// A question that holds every window of the thread is owned by one of them only: for the others, the holder is the
/// window shown that holds its own owner disabled.
HWND holderOf(HWND window) {
    if (const HWND popup = GetLastActivePopup(window);
        popup != window && IsWindowEnabled(popup) && IsWindowVisible(popup))
        return popup;
    HolderSearch search{window};
    EnumThreadWindows(GetCurrentThreadId(), findHolder, reinterpret_cast<LPARAM>(&search));
    return search.found ? search.found : search.holdingItsOwner;
}

/// Whether one of the windows that own this one is held, as a dialog's owner is while it is open.
bool standsOverAHeldWindow(HWND window) {
    for (HWND owner = GetWindow(window, GW_OWNER); owner; owner = GetWindow(owner, GW_OWNER))
        if (!IsWindowEnabled(owner))
            return true;
    return false;
}

/// Whether a top-level window takes input while the dialog holds the others, and is not the dialog or a window of it,
/// such as the main window while a line editor's dialog is open, or another line editor.
bool leftFree(HWND window) {
    return GetAncestor(window, GA_ROOT) == window && IsWindowEnabled(window) && !standsOverAHeldWindow(window);
}

/// Whether the window manager's keys are with a window that the dialog leaves free, such as the main window that the
/// author was in: a holder brought forward for the system alone would lie in front without them, and what the window
/// manager takes, such as Alt+F4, would act on that window.
bool displaysKeysWithAFreeWindow(HWND holder) {
    const HWND keys = windowWithTheDisplaysKeys();
    return runsOnWine() && keys && keys != holder && leftFree(keys);
}

void CALLBACK bringHolderForward(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    if (const HWND restored = std::exchange(restoredHeld, nullptr); IsWindow(restored) && IsIconic(restored))
        ShowWindow(restored, SW_RESTORE);
    if (const HWND holder = std::exchange(heldBy, nullptr); IsWindow(holder) && IsWindowEnabled(holder)) {
        if (displaysKeysWithAFreeWindow(holder)) {
            giveTheKeys(holder, nullptr, Raised::OnDisplay);
        } else {
            BringWindowToTop(holder);
            SetForegroundWindow(holder);
        }
    }
}

/// Brings the holder of a held window forward once the messages under way have been dealt with.
void bringHolderForwardSoon(HWND held) {
    heldBy = dialogHolding(held);
    if (heldBy && !callSoon(bringHolderForward))
        heldBy = nullptr;
}

/// A press on a disabled window never reaches it, nor the hook of the messages taken, but this hook sees it. Of
/// several such hooks, the first one to see the press takes it.
LRESULT CALLBACK watchHeldWindowClicks(int code, WPARAM wParam, LPARAM lParam) {
    const bool press = code == HC_ACTION && std::ranges::count(kPresses, static_cast<UINT>(wParam)) > 0;
    const HWND pressed = press ? GetAncestor(reinterpret_cast<const MOUSEHOOKSTRUCT*>(lParam)->hwnd, GA_ROOT) : nullptr;
    // Once the press is over: the window manager hands the keys on after it has dealt with it.
    if (press && !heldBy)
        bringHolderForwardSoon(pressed);
    // A window kept on top or not with its own box, or one that the dialog leaves free, such as the main window, takes
    // input while a dialog is open, and the window manager, which the author turns to it through, has it before the
    // dialog's owner in its order from then on. It hands the keys to it again once the dialog is over, as a press on
    // the dialog's button or close box, which gives the dialog the window manager's keys, hides it.
    if (press && IsWindowEnabled(pressed) && (hasItsOwnOnTopBox(pressed) || leftFree(pressed)))
        ++turnsOfTheWindowManager;
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

/// A window of this thread pressed while a menu of another was open, to come forward once the menu has closed.
thread_local HWND pressedPastAMenu = nullptr;

void CALLBACK bringForwardPastAMenu(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    const HWND pressed = std::exchange(pressedPastAMenu, nullptr);
    if (!IsWindow(pressed))
        return;
    if (IsWindowEnabled(pressed))
        giveTheKeys(pressed, nullptr, Raised::OnDisplay);
    else
        bringHolderForwardSoon(pressed);
}

/// The window of this thread, other than the one whose menu is open and the menu itself, that a press of a menu's loop
/// lands on; null for any other press.
HWND pressedOutsideTheMenu(const MSG& message) {
    const HWND withItsMenuOpen = windowWhoseMenuIsOpen();
    if (std::ranges::count(kPresses, message.message) == 0 || !withItsMenuOpen)
        return nullptr;
    const HWND pressed = GetAncestor(WindowFromPoint(message.pt), GA_ROOT);
    const bool ofThisThread = pressed && GetWindowThreadProcessId(pressed, nullptr) == GetCurrentThreadId();
    return ofThisThread && !isOfClass(pressed, kMenuClass) && pressed != withItsMenuOpen ? pressed : nullptr;
}

/// While a menu is open, its loop takes every press of this thread, and one outside the menu closes it and goes to
/// the window whose menu it is. The author who turns from it to a dialog, by the dialog's title bar on the window
/// manager's frame or by a press in the dialog, means that dialog: the menu closes, and the dialog comes forward with
/// the keys, or the dialog that holds a window pressed.
LRESULT CALLBACK closeTheMenuOnAPressElsewhere(int code, WPARAM wParam, LPARAM lParam) {
    if (code == MSGF_MENU && !pressedPastAMenu) {
        if (const HWND pressed = pressedOutsideTheMenu(*reinterpret_cast<const MSG*>(lParam))) {
            EndMenu();
            pressedPastAMenu = pressed;
            if (callSoon(bringForwardPastAMenu))
                return TRUE;
            pressedPastAMenu = nullptr;
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

/// Whether the keys were with this program when the system last told it where they are. Once a window that has them
/// goes, the window manager may hand them to another program by its own order of the windows, and the system makes
/// that program's window active without telling this one.
thread_local bool keysToldHere = false;

/// Whether this program gave the keys to another program of its own accord since they last came to it.
thread_local bool keysGivenAway = false;

/// The window that the system last asked whether it is to be made active by a press, as a window manager asks a
/// window that it gives the keys to, since the keys last came to this program or left it.
thread_local HWND askedToBeActive = nullptr;

/// The window that the dialog leaves free that was made active last while it held the others: the one that the
/// window manager gave its keys to then, and hands them back to when the author turns to this program from outside.
thread_local HWND freeWindowActive = nullptr;

/// A top-level window and the time of something that happened to it.
struct WindowAt {
    HWND window = nullptr;
    DWORD time = 0;
};

/// The window that had the keys as the window manager last took them for no window, and when.
using KeysLeft = WindowAt;
thread_local KeysLeft keysLeft;

/// The window that the window manager last asked to take its keys, as it asks a window that the author turns to by
/// its title bar or from outside, such as from a task bar; also as it hands them to a window just shown.
thread_local HWND askedByTheWindowManager = nullptr;
/// The top-level window that this thread showed last, and when.
thread_local WindowAt shownLast;

/// Whether this thread showed the window a moment ago: the window manager gives its keys to a window as it comes, as
/// to the help pane that comes while a project opens, and that is no turn of the author's.
bool justShown(HWND window) {
    return window == shownLast.window && windowManagerMayStillAnswer(shownLast.time);
}

/// A window manager restores a minimised window that the author brings forward from outside: the system makes it
/// active and asks it to restore itself, which a held window, taking no input, does not. It would stay minimised, a
/// bare title on the display, with the keys: a key that it does not take would be lost, and Escape would close it if it
/// is a dialog. It is restored, and the dialog that holds it comes forward with the keys, as after a press.
void restoreIfHeld(const CWPSTRUCT& sent) {
    if (!heldBy && sent.message == WM_SYSCOMMAND && systemCommand(sent.wParam) == SC_RESTORE && IsIconic(sent.hwnd) &&
        !IsWindowEnabled(sent.hwnd)) {
        bringHolderForwardSoon(sent.hwnd);
        restoredHeld = heldBy ? sent.hwnd : nullptr;
    }
}

/// The window manager asks a window whether it is to be made active by a press before it hands it the keys. While
/// another program has them, that is the author's press, as on the main window's close box, on a window that the
/// author turns to from that program: not the window manager handing on the keys of a dialog that it has just hidden,
/// and the window is made active.
void noteAskedToBeActive(const CWPSTRUCT& sent) {
    if (keysWithAnotherProgram())
        keysLeft = {};
    askedToBeActive = GetAncestor(sent.hwnd, GA_ROOT);
    if (LOWORD(sent.lParam) == HTMENU)
        askedByTheWindowManager = askedToBeActive;
}

/// Notes what the system tells a window of this thread of the window manager's turns, of where the keys are and of a
/// top-level window that it shows.
void noteWhereTheKeysGo(const CWPSTRUCT& sent) {
    if (tellsOfATurnFromOutside(sent.hwnd, sent.message, sent.wParam))
        ++turnsOfTheWindowManager;
    if (sent.message == WM_ACTIVATEAPP) {
        keysToldHere = sent.wParam;
        if (keysToldHere)
            keysGivenAway = false;
        askedToBeActive = nullptr;
    }
    if (sent.message == WM_MOUSEACTIVATE)
        noteAskedToBeActive(sent);
    closeAnotherWindowsMenu(sent.hwnd, sent.message, sent.lParam);
    if (sent.message == WM_WINDOWPOSCHANGING && GetAncestor(sent.hwnd, GA_ROOT) == sent.hwnd &&
        (reinterpret_cast<const WINDOWPOS*>(sent.lParam)->flags & SWP_SHOWWINDOW))
        shownLast = {sent.hwnd, GetTickCount()};
}

/// Sees each message sent to a window of this thread while a dialog holds the others.
LRESULT CALLBACK watchHeldWindowRestores(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HC_ACTION) {
        const auto& sent = *reinterpret_cast<const CWPSTRUCT*>(lParam);
        restoreIfHeld(sent);
        noteWhereTheKeysGo(sent);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

/// A held window that a dialog of its own holds, the one that lies highest: the window that the author brings forward
/// from outside, of those that a dialog holds. Null when none is.
HWND highestHeldWithItsDialog() {
    for (const HWND window : windowsOfThisThread()) {
        if (const HWND dialog = GetLastActivePopup(window);
            !IsWindowEnabled(window) && dialog != window && isOwnedBy(dialog, window) && IsWindowVisible(dialog))
            return window;
    }
    return nullptr;
}

/// The window manager asks a held window that the author brings forward from outside to take the keys, and the
/// system, which the held window refuses, gives them instead to the window of this program that had them last for
/// the window manager: one that the dialog leaves free, when the author was in it before turning to another program.
/// Nothing asked that window whether it is to be made active, as a press or the window manager's own turn to it
/// does. A window that is shown, such as a pane that comes as a project opens, is made active as it comes. The dialog
/// that holds the window comes forward with the keys instead, over the window brought forward.
bool handsOnTheKeysOfAHeldWindow(HWND window) {
    return !keysToldHere && window != std::exchange(askedToBeActive, nullptr) && window == freeWindowActive &&
           !heldBy && highestHeldWithItsDialog();
}

void CALLBACK bringHeldForward(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    if (const HWND held = highestHeldWithItsDialog())
        bringForwardWithTheKeys(held);
}

/// A window manager hides a dialog that the author minimises with the window that it holds, or with its own window
/// held so, and hands the keys at once to another window of its own order, which may be one that the dialog leaves
/// free. The system does not see the minimise, a held window taking no input, nor the restore after it; restored, the
/// window manager would give the keys, which the held window does not take, to wherever they are then. So they stay
/// with the dialog meanwhile, and come to it on the display as the author brings it back.
bool handsOnTheKeysOfAMinimisedDialog(HWND window) {
    const HWND now = GetForegroundWindow();
    return (!now || now == GetDesktopWindow()) && !heldBy && window != keysLeft.window &&
           takesTheKeys(keysLeft.window) && windowManagerMayStillAnswer(keysLeft.time);
}

/// The dialog that the keys came to from another program, to be raised over that program's windows.
thread_local HWND raisedFromOutside = nullptr;

void CALLBACK raiseOverTheOtherProgram(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    // Where the author has turned away again meanwhile, the dialog stays where it lies.
    if (const HWND dialog = std::exchange(raisedFromOutside, nullptr);
        IsWindow(dialog) && GetForegroundWindow() == dialog)
        raiseOnDisplay(dialog);
}

/// The author who is in another program and asks for a window that a dialog holds, as with its close box, asks for
/// the dialog: the window manager, which gives the keys to the held window, and the system, which hands them on to
/// the dialog, raise neither, and the dialog would have the keys under that program's window. It is raised once it
/// has them, for the system as for the window manager.
void raiseWhenComingFromOutside(HWND window) {
    // The system makes the window active before it tells this program's windows that the keys have come back.
    if (!keysToldHere && standsOverAHeldWindow(window) && !raisedFromOutside && callSoon(raiseOverTheOtherProgram))
        raisedFromOutside = window;
}

/// Whether the window is refused the activation that the system is about to give it. A marked window that a dialog
/// holds takes no input, and is not made active either: the system makes a minimised one that a window manager
/// restores active, and the dialog that comes forward then seems to take the keys from it, to a window that watches
/// where they go, as the command palette does, which would take them back once the dialog is over. Nor is a window
/// made active that the window manager hands the keys of a dialog minimised with its held window to: the dialog takes
/// them back. Nor is one that the system gives the keys of a held window to, as the author brings the held window
/// forward from outside: the dialog that holds it comes forward instead.
bool refusesActivation(HWND window) {
    if (GetPropA(window, kHeldWithDialogsProperty) && !IsWindowEnabled(window)) {
        ++turnsOfTheWindowManager;
        return true;
    }
    if (handsOnTheKeysOfAMinimisedDialog(window)) {
        ++turnsOfTheWindowManager;
        heldBy = std::exchange(keysLeft, {}).window;
        if (callSoon(bringHolderForward))
            return true;
        heldBy = nullptr;
        return false;
    }
    if (handsOnTheKeysOfAHeldWindow(window)) {
        ++turnsOfTheWindowManager;
        // The keys that left for the other program went to a window: the dialog takes them as it comes forward.
        keysLeft = {};
        return callSoon(bringHeldForward);
    }
    return false;
}

/// Notes a window that the dialog leaves free as it is made active, from the window that was active `before`. The
/// author turned to it by its title bar or from outside when the window manager `asked` it to take its keys, which
/// the system is not told of as a press, from a window on the display. The window manager then has it before the
/// dialog's owner in its order, and hands it the keys as the dialog ends. It also hands them on so as a window that
/// had them is hidden, as a dialog ends.
void noteAFreeWindowActivated(HWND window, HWND asked, HWND before) {
    freeWindowActive = window;
    if (window == asked && !justShown(window) && before != window && IsWindowVisible(before))
        ++turnsToAFreeWindow;
}

/// Whether the dialog made active is the author's return to it from another program, which now stands before the
/// dialog's owner in the window manager's order and would be handed the keys as the dialog ends. The author comes back
/// with a press on the dialog itself, as on its button or close box, or from outside to it, and the window manager
/// asks it to take its keys, as it was `asked`; or with a press on a window that it holds, on that window's title bar
/// or from outside to that window, which refuses the keys, and the system hands them to the dialog with no press on
/// it that it was asked about (`pressed`). The window manager hands them so on its own, too, from a program that this
/// one gave them to, as a tool comes and goes.
bool comesBackFromAnotherProgram(HWND window, HWND asked, HWND pressed) {
    return !keysToldHere && standsOverAHeldWindow(window) && (window == asked || (!pressed && !keysGivenAway));
}

/// Refuses the activations above, and notes where the keys go as the system gives them.
LRESULT CALLBACK refuseHeldWindowActivation(int code, WPARAM wParam, LPARAM lParam) {
    const auto window = reinterpret_cast<HWND>(wParam);
    if (code != HCBT_ACTIVATE)
        return CallNextHookEx(nullptr, code, wParam, lParam);
    // The window manager's request is answered by this activation, or by none.
    const HWND asked = std::exchange(askedByTheWindowManager, nullptr);
    if (!window) {
        keysLeft = {GetActiveWindow(), GetTickCount()};
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }
    const HWND pressed = askedToBeActive;
    if (refusesActivation(window))
        return TRUE;
    if (comesBackFromAnotherProgram(window, asked, pressed))
        ++turnsOfTheWindowManager;
    if (leftFree(window))
        noteAFreeWindowActivated(window, asked, reinterpret_cast<const CBTACTIVATESTRUCT*>(lParam)->hWndActive);
    raiseWhenComingFromOutside(window);
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT sendText(HWND control, UINT message, WPARAM wParam, TextView text) {
    return SendMessageA(control, message, wParam, reinterpret_cast<LPARAM>(std::string(text).c_str()));
}

bool readEntry(FCString& out, HWND control, UINT lengthMessage, UINT textMessage, int index) {
    const LRESULT length = control && index >= 0 ? SendMessageA(control, lengthMessage, index, 0) : -1;
    if (length < 0)
        return false;
    // Some controls answer in characters where bytes are asked for.
    std::string buffer(2 * length + 1, '\0');
    SendMessageA(control, textMessage, index, reinterpret_cast<LPARAM>(buffer.data()));
    out = buffer.c_str();
    return true;
}

FCRect screenRect(HWND window) {
    RECT rect{};
    GetWindowRect(window ? window : GetDesktopWindow(), &rect);
    return FCRect(rect.left, rect.top, rect.right, rect.bottom);
}

void moveDialog(HWND dialog, FCRect rect) {
    rect = onMonitor(rect);
    MoveWindow(dialog, rect.left, rect.top, rect.width(), rect.height(), IsWindowVisible(dialog));
}

}  // namespace

bool isOfClass(HWND window, std::string_view windowClass) {
    char name[kLongestClassName + 1] = "";
    return GetClassNameA(window, name, sizeof name) && std::string_view(name) == windowClass;
}

bool isDialogWindow(HWND window) {
    return isOfClass(window, kDialogClass);
}

FCRect onMonitor(FCRect rect) {
    const RECT edges = rect;
    MONITORINFO monitor{.cbSize = sizeof monitor};
    if (GetMonitorInfoA(MonitorFromRect(&edges, MONITOR_DEFAULTTOPRIMARY), &monitor))
        rect.moveInside(monitor.rcWork);
    return rect;
}

LRESULT FCDialogBase::sendItem(int id, UINT message, WPARAM wParam, LPARAM lParam) const {
    return SendDlgItemMessageA(hwnd, id, message, wParam, lParam);
}

void FCDialogBase::focusItem(int id) {
    if (const HWND control = item(id))
        SendMessageA(hwnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control), TRUE);
}

bool FCDialogBase::hasText(int id) const {
    return !text(id).empty();
}

bool FCDialogBase::hasTexts(const ItemIds& ids) const {
    return std::ranges::all_of(ids, [this](int id) { return id < 0 || hasText(id); });
}

FCString FCDialogBase::text(int id) const {
    const HWND control = item(id);
    std::string buffer(2 * std::max(GetWindowTextLengthA(control), 0) + 2, '\0');
    GetWindowTextA(control, buffer.data(), static_cast<int>(buffer.size()));
    return buffer.c_str();
}

int FCDialogBase::textInt(int id) const {
    const FCString shown = text(id);
    numberRead(id, shown);
    return shown.toInt();
}

unsigned FCDialogBase::textUInt(int id) const {
    const FCString shown = text(id);
    numberRead(id, shown);
    return shown.toUInt();
}

void FCDialogBase::setText(int id, TextView value) {
    SetDlgItemTextA(hwnd, id, std::string(value).c_str());
}

void FCDialogBase::setInt(int id, int value, bool isSigned) {
    SetDlgItemInt(hwnd, id, value, isSigned);
}

void FCDialogBase::setDouble(int id, double value) {
    setText(id, FCString().createDouble(value));
}

FCString FCDialogBase::multilineText(int id) const {
    FCString value = text(id);
    value.replace("\r\n", "\n");
    return value;
}

void FCDialogBase::setMultilineText(int id, TextView value) {
    FCString shown(value);
    shown.replace("\r\n", "\n");
    shown.replace("\n", "\r\n");
    setText(id, shown);
}

void FCDialogBase::setTitle(TextView title) {
    SetWindowTextA(hwnd, std::string(title).c_str());
}

void FCDialogBase::enableItem(int id, bool enabled) {
    const HWND control = id < 0 ? nullptr : item(id);
    if (!control || isItemEnabled(id) == enabled)
        return;
    // The keyboard would be dead with the focus on a disabled control.
    if (!enabled && GetFocus() == control)
        SendMessageA(hwnd, WM_NEXTDLGCTL, 0, FALSE);
    EnableWindow(control, enabled);
}

void FCDialogBase::enableItems(const ItemIds& ids, bool enabled) {
    for (const int id : ids)
        enableItem(id, enabled);
}

void FCDialogBase::showItem(int id, bool shown) {
    if (id >= 0)
        ShowWindow(item(id), shown ? SW_SHOWNA : SW_HIDE);
}

void FCDialogBase::showItems(const ItemIds& ids, bool shown) {
    for (const int id : ids)
        showItem(id, shown);
}

void FCDialogBase::check(int id, bool checked) {
    if (id >= 0)
        sendItem(id, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED);
}

void FCDialogBase::uncheckItems(const ItemIds& ids) {
    for (const int id : ids)
        uncheck(id);
}

void FCDialogBase::checkRadio(int id, const ItemIds& group) {
    for (const int other : group)
        if (other != id)
            uncheck(other);
    check(id);
}

int FCDialogBase::checkedIndex(const ItemIds& ids) const {
    const auto found = std::ranges::find_if(ids, [this](int id) { return id >= 0 && isChecked(id); });
    return found == ids.end() ? -1 : static_cast<int>(found - ids.begin());
}

void FCDialogBase::checkIndex(int index, const ItemIds& ids) {
    checkRadio(index >= 0 && index < std::ssize(ids) ? ids[index] : -1, ids);
}

int FCDialogBase::addCbString(int id, TextView entry) {
    return static_cast<int>(sendText(item(id), CB_ADDSTRING, 0, entry));
}

void FCDialogBase::fillCb(int id, const std::vector<FCString>& entries) {
    resetCb(id);
    for (const FCString& entry : entries)
        addCbString(id, entry);
}

int FCDialogBase::findCbString(int id, TextView entry, int start) const {
    return item(id) ? static_cast<int>(sendText(item(id), CB_FINDSTRINGEXACT, start, entry)) : CB_ERR;
}

int FCDialogBase::selectCbString(int id, TextView entry) {
    const int index = findCbString(id, entry, 0);
    return index < 0 ? CB_ERR : setCbCurSel(id, index);
}

int FCDialogBase::selectCbInt(int id, int value) {
    for (int index = 0, count = cbCount(id); index < count; ++index)
        if (intCb(id, index) == value)
            return setCbCurSel(id, index);
    return CB_ERR;
}

bool FCDialogBase::textCb(FCString& out, int id, int index, TextView fallback) const {
    if (readEntry(out, item(id), CB_GETLBTEXTLEN, CB_GETLBTEXT, index))
        return true;
    out = FCString(fallback);
    return false;
}

bool FCDialogBase::textCbSel(FCString& out, int id, TextView fallback) const {
    return textCb(out, id, cbCurSel(id), fallback);
}

FCString FCDialogBase::comboItemText(int id, int index) const {
    FCString entry;
    textCb(entry, id, index);
    return entry;
}

int FCDialogBase::intCb(int id, int index, int fallback) const {
    FCString entry;
    return textCb(entry, id, index) ? entry.toInt() : fallback;
}

int FCDialogBase::addLbString(int id, TextView entry) {
    return static_cast<int>(sendText(item(id), LB_ADDSTRING, 0, entry));
}

void FCDialogBase::fillLb(int id, const std::vector<FCString>& entries) {
    resetLb(id);
    for (const FCString& entry : entries)
        addLbString(id, entry);
}

FCString FCDialogBase::lbText(int id, int index) const {
    FCString entry;
    readEntry(entry, item(id), LB_GETTEXTLEN, LB_GETTEXT, index);
    return entry;
}

std::vector<int> FCDialogBase::lbSelection(int id) const {
    std::vector<int> selected;
    for (int index = 0, count = lbCount(id); index < count; ++index)
        if (sendItem(id, LB_GETSEL, index) > 0)
            selected.push_back(index);
    return selected;
}

int FCDialogBase::sliderPos(int id) const {
    return static_cast<int>(sendItem(id, TBM_GETPOS));
}

void FCDialogBase::setSliderPos(int id, int position) {
    sendItem(id, TBM_SETPOS, TRUE, position);
}

void FCDialogBase::addPos(int id, int flags) {
    RECT client{};
    RECT rect{};
    GetClientRect(hwnd, &client);
    GetWindowRect(item(id), &rect);
    MapWindowPoints(nullptr, hwnd, reinterpret_cast<POINT*>(&rect), 2);
    anchors_.push_back({id, flags, rect, rect.right - client.right, rect.bottom - client.bottom});
}

void FCDialogBase::relayout() {
    if (anchors_.empty())
        return;
    RECT client{};
    GetClientRect(hwnd, &client);
    for (const POS_& anchor : anchors_) {
        RECT rect = anchor.rect;
        if (anchor.flags & AnchorRight) {
            rect.right = client.right + anchor.rightGap;
            rect.left += anchor.flags & StretchWidth ? 0 : rect.right - anchor.rect.right;
        }
        if (anchor.flags & AnchorBottom) {
            rect.bottom = client.bottom + anchor.bottomGap;
            rect.top += anchor.flags & StretchHeight ? 0 : rect.bottom - anchor.rect.bottom;
        }
        MoveWindow(item(anchor.id), rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, TRUE);
    }
    InvalidateRect(hwnd, nullptr, FALSE);
}

void FCDialogBase::moveTo(int x, int y, int width, int height) {
    const FCRect parent = screenRect(GetParent(hwnd));
    const FCRect current = screenRect(hwnd);
    FCRect rect(0, 0, width > 0 ? width : current.width(), height > 0 ? height : current.height());
    rect.moveTo(parent.left + x, parent.top + y);
    moveDialog(hwnd, rect);
}

void FCDialogBase::center(int x, int y) {
    const FCRect parent = screenRect(GetParent(hwnd));
    FCRect rect = screenRect(hwnd);
    const int left = parent.left + (x == kCentered ? (parent.width() - rect.width()) / 2 : x);
    const int top = parent.top + (y == kCentered ? (parent.height() - rect.height()) / 2 : y);
    rect.moveTo((left + kPlacementGrid / 2) & ~(kPlacementGrid - 1), top);
    moveDialog(hwnd, rect);
}

bool FCDialogBase::moveToCursor(bool clip) {
    POINT pointer{};
    GetCursorPos(&pointer);
    FCRect rect = screenRect(hwnd);
    rect.moveTo(pointer.x, pointer.y);
    if (clip)
        rect.moveInside(screenRect(owner));
    return MoveWindow(hwnd, rect.left, rect.top, rect.width(), rect.height(), IsWindowVisible(hwnd));
}

void FCDialogBase::keepOnMonitor() {
    const FCRect rect = screenRect(hwnd);
    if (const FCRect kept = onMonitor(rect); kept != rect)
        MoveWindow(hwnd, kept.left, kept.top, kept.width(), kept.height(), IsWindowVisible(hwnd));
}

FCDialogBase::Creation::Creation(FCDialogBase& dialog) {
    beingCreated = &dialog;
}

FCDialogBase::Creation::~Creation() {
    beingCreated = nullptr;
}

void holdWithEveryDialog(HWND window) {
    SetPropA(window, kHeldWithDialogsProperty, reinterpret_cast<HANDLE>(1));
}

void noteKeysGivenToAnotherProgram() {
    keysGivenAway = true;
}

HWND dialogHolding(HWND window) {
    return !IsWindow(window) || IsWindowEnabled(window) ? nullptr : holderOf(window);
}

namespace {

/// The window that the author works in as a dialog of the owner opens. The one that has the keys then may be the
/// dialog itself, as a progress is once shown, which is gone as the hold ends, and the window manager would hand the
/// keys to a window of its own order. A marked window with the keys serves the owner, and the author comes back to it.
HWND windowWorkedIn(HWND owner) {
    const HWND now = GetForegroundWindow();
    if (!owner || GetPropA(now, kHeldWithDialogsProperty))
        return now;
    return GetAncestor(owner, GA_ROOT);
}

/// Whether a marked window is open, such as the command palette, which follows the author's turns to the other windows
/// itself.
bool aMarkedWindowIsOpen() {
    return std::ranges::any_of(windowsOfThisThread(),
                               [](HWND window) { return GetPropA(window, kHeldWithDialogsProperty) != nullptr; });
}

}  // namespace

HeldWindows::HeldWindows(bool alsoMarked, HWND owner)
    : keys_{windowWorkedIn(owner), turnsOfTheWindowManager, turnsToAFreeWindow, displaysKeysTaken()},
      hook_(SetWindowsHookExA(WH_MOUSE, watchHeldWindowClicks, nullptr, GetCurrentThreadId())),
      restoreWatch_(SetWindowsHookExA(WH_CALLWNDPROC, watchHeldWindowRestores, nullptr, GetCurrentThreadId())),
      activations_(SetWindowsHookExA(WH_CBT, refuseHeldWindowActivation, nullptr, GetCurrentThreadId())),
      menuPresses_(SetWindowsHookExA(WH_MSGFILTER, closeTheMenuOnAPressElsewhere, nullptr, GetCurrentThreadId())),
      held_([alsoMarked](HWND window) { return alsoMarked && GetPropA(window, kHeldWithDialogsProperty); }) {
    keysToldHere = !keysWithAnotherProgram();
    keysGivenAway = keysGivenAway && !keysToldHere;
    askedByTheWindowManager = nullptr;
}

HeldWindows::KeysTakenBack::~KeysTakenBack() {
    const bool turnedToAFreeWindow = turnsToAFreeWindow != freeTurnsBefore && !aMarkedWindowIsOpen();
    const bool orderChanged =
        turnsOfTheWindowManager != turnsBefore || turnedToAFreeWindow || displaysKeysTaken() != takenBefore;
    // Keys that the author took to another program stay there; those that the window manager has handed there as the
    // dialog went, by an order that this program made, come back.
    const bool withTheAuthorElsewhere = keysWithAnotherProgram() && !keysToldHere;
    // A save question that holds every other window puts them back itself once it lets them go, with the keys: given
    // here, while the others take no input yet, they would stay with this window when the author presses another.
    if (!orderChanged || withTheAuthorElsewhere || keysAreLeftToAHolder() || !runsOnWine() || !takesTheKeys(window))
        return;
    // What the system knows of the window manager's keys is of before the dialog ended, when the window manager had
    // not yet handed them on. The window takes them whatever it says, and has them raised: the system has made it
    // active again already, but the window manager hands them to a window of its own order unless it is mapped anew.
    takeTheDisplaysKeys(window);
    giveTheKeys(window, nullptr, Raised::OnDisplay);
}

FCDialogBase* FCDialogBase::objectOf(HWND dialog) {
    DWORD process = 0;
    GetWindowThreadProcessId(dialog, &process);
    return process == GetCurrentProcessId() ? static_cast<FCDialogBase*>(GetPropA(dialog, kObjectProperty)) : nullptr;
}

void FCDialogBase::detachWindow() {
    if (objectOf(hwnd) == this)
        RemovePropA(hwnd, kObjectProperty);
    hwnd = nullptr;
}

INT_PTR CALLBACK FCDialogBase::sharedProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = static_cast<FCDialogBase*>(GetPropA(dialog, kObjectProperty));
    if (!self && beingCreated) {
        self = std::exchange(beingCreated, nullptr);
        self->hwnd = dialog;
        SetPropA(dialog, kObjectProperty, self);
    }
    if (!self)
        return FALSE;

    try {
        const INT_PTR result = self->dispatch(message, wParam, lParam);
        if (message == WM_NCDESTROY && objectOf(dialog))
            self->detachWindow();
        return result;
    } catch (...) {
        showCurrentException(dialog);
        // A half-filled dialog must not be confirmed: it would write its blanks back.
        if (message == WM_INITDIALOG)
            self->abandon();
        return message == WM_COMMAND;
    }
}
