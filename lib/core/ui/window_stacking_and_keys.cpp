#include "lib/core/ui/window_stacking_and_keys.h"

#include <algorithm>
#include <optional>
#include <ranges>
#include <utility>

#include "lib/core/system/handle.h"
#include "lib/core/system/os_version.h"

namespace {

/// A window made active to be closed, and the one that had the keys before.
struct ClosingActivation {
    HWND window = nullptr;
    HWND before = nullptr;
};
ClosingActivation closingActivation;

/// The control of a top-level window that had its keys as the window lost them.
constexpr char kKeysWithinProperty[] = "FCKeysWithin";

}  // namespace

/// The system asks a window that it activates for a close as if its close box were pressed; the close follows as a
/// system command.
void noteClosingActivation(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const bool activated = message == WM_ACTIVATE && LOWORD(wParam) != WA_INACTIVE;
    if (message == WM_MOUSEACTIVATE && LOWORD(lParam) == HTCLOSE && HIWORD(lParam) == WM_NCLBUTTONDOWN &&
        GetActiveWindow() != window)
        closingActivation = {window, GetActiveWindow()};
    else if (message == WM_MOUSEACTIVATE || (activated && window != closingActivation.window))
        closingActivation = {};
}

void noteCloseHandled(HWND window) {
    if (window == closingActivation.window)
        closingActivation = {};
}

HWND activeBeforeClosing(HWND window) {
    return madeActiveToClose(window) ? closingActivation.before : nullptr;
}

bool madeActiveToClose(HWND window) {
    return window && window == closingActivation.window;
}

/// A top-level window that the system activates takes the keys itself, not the control that had them, as a dialog
/// does. So the window notes that control as it loses them: as a dialog holds it, which first tells it to cancel its
/// modes, before the system may take the keys from the control; and as another window takes them.
void noteControlWithTheKeys(HWND window) {
    const HWND focus = GetFocus();
    if (focus == window)
        RemovePropA(window, kKeysWithinProperty);
    else if (focus && IsChild(window, focus))
        SetPropA(window, kKeysWithinProperty, focus);
}

/// The control that is to take the keys that the window gets from `before`, since it had them as the window lost
/// them: none when they come from a control of the window itself, which gives them to it on purpose, or when that
/// control can take them no longer.
HWND controlToTakeTheKeys(HWND window, HWND before) {
    const auto control = static_cast<HWND>(GetPropA(window, kKeysWithinProperty));
    const bool fromWithin = before && (before == window || IsChild(window, before));
    return control && !fromWithin && IsChild(window, control) && IsWindowVisible(control) && IsWindowEnabled(control)
               ? control
               : nullptr;
}

void forgetControlWithTheKeys(HWND window) {
    RemovePropA(window, kKeysWithinProperty);
}

namespace {

/// Waits a moment for what the window manager says, which comes to this thread as it waits for messages; none is
/// taken from the queue.
void hearTheWindowManager() {
    constexpr DWORD kLook = 10;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, kLook, QS_ALLINPUT);
    MSG waiting;
    PeekMessageA(&waiting, nullptr, 0, 0, PM_NOREMOVE);
}

/// Hears the window manager, a moment at least, until the condition holds or it has had as long as it may take to
/// answer. Returns whether the condition holds.
bool hearTheWindowManagerUntil(const std::function<bool()>& holds) {
    for (const DWORD start = GetTickCount(); windowManagerMayStillAnswer(start);) {
        hearTheWindowManager();
        if (holds())
            return true;
    }
    return false;
}

/// The top-level window of this thread to which the window manager last handed the display's keys.
thread_local HWND displaysKeys = nullptr;
/// How often this thread has asked the window manager for them.
thread_local unsigned timesDisplaysKeysTaken = 0;

}  // namespace

/// A window manager hands the display's keys to a window by asking it to take them, which the system passes on as a
/// press on the window's menu bar, and the window is asked whether it is to be made active by it. A press of the
/// author's own on a window that is not active is asked about likewise, and the window manager gives it the keys
/// too; a close from a task bar is asked about as a press on the close box, and gives them to no window. The keys
/// leave the program when another program is made active.
void noteTheDisplaysKeys(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    constexpr UINT kPresses[] = {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN};
    if (message == WM_MOUSEACTIVATE && std::ranges::count(kPresses, HIWORD(lParam)) > 0)
        displaysKeys = GetAncestor(window, GA_ROOT);
    else if (message == WM_ACTIVATEAPP && !wParam)
        displaysKeys = nullptr;
}

HWND windowWhoseMenuIsOpen() {
    GUITHREADINFO thread{.cbSize = sizeof thread};
    const bool inAMenu = GetGUIThreadInfo(GetCurrentThreadId(), &thread) && (thread.flags & GUI_INMENUMODE);
    return inAMenu && thread.hwndMenuOwner ? GetAncestor(thread.hwndMenuOwner, GA_ROOT) : nullptr;
}

/// The system sees no press as the author turns from a window whose menu is open to another by the window manager,
/// which asks that other to take the keys as if its menu bar were pressed. The menu would stay open and go on taking
/// the keys, and the presses meant for the window turned to, such as on a dialog's button; a press elsewhere closes
/// it.
void closeAnotherWindowsMenu(HWND window, UINT message, LPARAM lParam) {
    if (message != WM_MOUSEACTIVATE || LOWORD(lParam) != HTMENU)
        return;
    if (const HWND withItsMenuOpen = windowWhoseMenuIsOpen();
        withItsMenuOpen && withItsMenuOpen != GetAncestor(window, GA_ROOT))
        EndMenu();
}

namespace {

LRESULT CALLBACK watchForTheDisplaysKeys(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HC_ACTION) {
        const auto& sent = *reinterpret_cast<const CWPSTRUCT*>(lParam);
        noteTheDisplaysKeys(sent.hwnd, sent.message, sent.wParam, sent.lParam);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

HWND windowWithTheDisplaysKeys() {
    return IsWindow(displaysKeys) ? displaysKeys : nullptr;
}

unsigned displaysKeysTaken() {
    return timesDisplaysKeysTaken;
}

namespace {

/// The owner that takes no input since the window stands in its way, and that a window manager gives keys to: the
/// window's own, or, where that is owned in turn and held too, as a row's dialog is by its line editor while a box of
/// the dialog is open, the owner at the head of the line, through which the keys go past the dialogs between. None
/// where an owner on the way takes input.
HWND ownerHandingTheKeysOn(HWND window) {
    for (HWND owner = GetWindow(window, GW_OWNER); owner && !IsWindowEnabled(owner);) {
        const HWND next = GetWindow(owner, GW_OWNER);
        if (!next)
            return owner;
        owner = next;
    }
    return nullptr;
}

/// While no window of this thread has the display's keys, a window manager gives them to no window that another owns,
/// unless one of its own has them first: it marks it as asking for attention instead. So it is for a dialog that
/// another program's drop opens, though the system has made the dialog active. An owner that the window stands in the
/// way of takes no input: mapped anew, as `takeTheDisplaysKeys` maps a window, it hands the keys that it is given on
/// to the window that is active in its thread, which is made the window itself beforehand. Returns whether the window
/// has them so.
bool keysHandedOnByItsOwner(HWND window) {
    const HWND owner = ownerHandingTheKeysOn(window);
    if (windowWithTheDisplaysKeys() || !owner || !IsWindowVisible(owner) || IsIconic(owner))
        return false;
    SetActiveWindow(window);
    ShowWindow(owner, SW_HIDE);
    ShowWindow(owner, SW_SHOWNA);
    if (!hearTheWindowManagerUntil([=] { return GetForegroundWindow() == window; }))
        return false;
    displaysKeys = window;
    return true;
}

/// A window manager gives its keys to a new window that another owns only while that other has them, as when a dialog
/// of a window that the author has not turned to stands in the way: the dialog is to be mapped anew as owned by the
/// window that has them, and then given back to its own owner. Returns that owner, or none when the window keeps it.
HWND lendToTheWindowWithTheDisplaysKeys(HWND window) {
    const HWND owner = GetWindow(window, GW_OWNER);
    const HWND keysWith = windowWithTheDisplaysKeys();
    if (!owner || !keysWith || keysWith == owner || isOwnedBy(keysWith, window))
        return nullptr;
    SetWindowLongPtrA(window, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(keysWith));
    return owner;
}

/// Gives a window that was lent to another back to its own owner, once it has been mapped anew.
void giveBackToItsOwner(HWND window, HWND owner) {
    SetWindowLongPtrA(window, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner));
    // The window manager is told of a window's owner as the window is mapped, or enabled or disabled: it would keep
    // the window over the one that had the keys, and show and hide it with that one. The style changes back at once,
    // and the system neither enables nor disables the window for it, nor moves its keys.
    const LONG style = GetWindowLongA(window, GWL_STYLE);
    SetWindowLongA(window, GWL_STYLE, style ^ WS_DISABLED);
    SetWindowLongA(window, GWL_STYLE, style);
}

}  // namespace

void awaitTheDisplaysKeysAtFirst(HWND window) {
    const bool first = windowsOfThisThread() == std::vector{window};
    if (runsOnWine() && first && takesTheKeys(window) && GetForegroundWindow() == window)
        hearTheWindowManagerUntil([=] { return windowWithTheDisplaysKeys() == window; });
}

void takeTheDisplaysKeys(HWND window) {
    ++timesDisplaysKeysTaken;
    // Every window of the thread is watched meanwhile, since it need not be one of these classes.
    const UniqueHook watch(SetWindowsHookExA(WH_CALLWNDPROC, watchForTheDisplaysKeys, nullptr, GetCurrentThreadId()));
    if (keysHandedOnByItsOwner(window))
        return;
    const HWND lentBy = lendToTheWindowWithTheDisplaysKeys(window);
    // Hidden while another window is active, it changes no activation; shown anew, it is mapped anew, and the window
    // manager gives it its keys as it does to a new window.
    ShowWindow(window, SW_HIDE);
    ShowWindow(window, SW_SHOW);
    hearTheWindowManagerUntil([=] { return windowWithTheDisplaysKeys() == window; });
    if (lentBy)
        giveBackToItsOwner(window, lentBy);
}

void handTheDisplaysKeysOn(HWND from, Counted counted) {
    if (!runsOnWine() || !IsWindowVisible(from))
        return;
    if (counted == Counted::Yes)
        ++timesDisplaysKeysTaken;
    ShowWindow(from, SW_HIDE);
    ShowWindow(from, SW_SHOWNA);
}

namespace {

/// The windows that stand between a held window and the dialog or box that holds it last, from the one that the held
/// window owns to that one: a dialog, and the box that the dialog opened.
std::vector<HWND> holdersOf(HWND window, HWND dialog) {
    std::vector<HWND> holders;
    for (HWND holder = dialog; holder && holder != window; holder = GetWindow(holder, GW_OWNER))
        holders.insert(holders.begin(), holder);
    return holders;
}

/// Brings forward a window that a dialog of its own holds, raised, and the dialog over it with the keys. The window
/// manager gives its keys to a dialog mapped anew only while its owner has them, and a held window hands on the keys
/// that it is given without telling: the owner takes them for a moment, and then the dialog from it. Mapped anew as
/// owned by another window, the dialog would stay that window's for the window manager, and go with it.
void bringHeldForwardWithItsDialog(HWND window, HWND dialog) {
    if (runsOnWine() && GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId()) {
        // Nothing that the author types is taken meanwhile: only what is sent to the windows is heard.
        // A window manager takes a window that comes with a dialog of its own over it for one of a group that the
        // author is not working in, and hands it no keys while the author has just worked in another, as when the
        // window is asked for by a double click there: the dialog, and a box that it opened, leave the display until
        // the window has the keys.
        const std::vector<HWND> holders = holdersOf(window, dialog);
        std::for_each(holders.rbegin(), holders.rend(), [](HWND holder) { ShowWindow(holder, SW_HIDE); });
        EnableWindow(window, TRUE);
        if (IsIconic(window)) {
            ShowWindow(window, SW_RESTORE);
            hearTheWindowManagerUntil([=] { return windowWithTheDisplaysKeys() == window; });
        } else {
            takeTheDisplaysKeys(window);
        }
        EnableWindow(window, FALSE);
        for (const HWND holder : holders)
            ShowWindow(holder, SW_SHOWNA);
    } else if (IsIconic(window)) {
        ShowWindow(window, SW_RESTORE);
    }
    BringWindowToTop(window);
    giveTheKeys(dialog, nullptr, Raised::OnDisplay);
}

}  // namespace

void bringForwardWithTheKeys(HWND window) {
    if (const HWND dialog = GetLastActivePopup(window);
        dialog != window && !IsWindowEnabled(window) && isOwnedBy(dialog, window) && IsWindowVisible(dialog)) {
        bringHeldForwardWithItsDialog(window, dialog);
        return;
    }
    // The window manager hands the keys to a window that it restores.
    if (!IsIconic(window) && runsOnWine() && IsWindowVisible(window) && GetForegroundWindow() != window) {
        if (GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId()) {
            takeTheDisplaysKeys(window);
        } else {
            // That program may be waiting for this one.
            ShowWindowAsync(window, SW_HIDE);
            ShowWindowAsync(window, SW_SHOW);
        }
    }
    bringForwardForTheSystem(window);
}

void bringForward(HWND window, Raised raised) {
    if (raised == Raised::OnDisplay)
        bringForwardWithTheKeys(window);
    else
        bringForwardForTheSystem(window);
}

void bringForwardForTheSystem(HWND window) {
    if (IsIconic(window))
        ShowWindow(window, SW_RESTORE);
    BringWindowToTop(window);
    SetForegroundWindow(window);
}

std::vector<HWND> windowsOfThisThread() {
    std::vector<HWND> windows;
    for (HWND window = GetTopWindow(nullptr); window; window = GetWindow(window, GW_HWNDNEXT)) {
        if (IsWindowVisible(window) && GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId())
            windows.push_back(window);
    }
    return windows;
}

namespace {

/// The state of a window's box for being kept on top, once `keepOnTop` has been told of it.
constexpr char kOnTopBoxProperty[] = "FCOnTopBox";
enum OnTopBox : UINT_PTR { Unticked = 1, Ticked };

/// How many holds of this thread's dialogs and boxes are open.
thread_local int holdsOpen = 0;
/// How many of them hold every other window of the thread and give the keys back themselves as they end.
thread_local int holdsLeftTheKeysOpen = 0;

/// The top-level windows of this thread that the author keeps on top, shown or not.
std::vector<HWND> windowsKeptOnTop() {
    std::vector<HWND> kept;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM data) WINAPI -> BOOL {
            if (reinterpret_cast<UINT_PTR>(GetPropA(window, kOnTopBoxProperty)) == Ticked)
                reinterpret_cast<std::vector<HWND>*>(data)->push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&kept));
    return kept;
}

/// Kept on top, the window would lie on a dialog or box that has the keys, and hide its text and buttons, however the
/// dialog opened and whether or not it holds the window; a window manager keeps such a window in a layer of its own
/// over the others, and puts it there again whenever it restacks them. It goes under the window that has the keys,
/// over which the dialog comes; placed after a window kept on top, it would be kept there too.
void setAside(HWND window) {
    putAmongTheOthers(window);
    if (const HWND active = GetActiveWindow(); active && active != window && !isKeptOnTop(active))
        SetWindowPos(window, active, 0, 0, 0, 0, kInPlace);
}

}  // namespace

void keepOnTop(HWND window, bool kept) {
    SetPropA(window, kOnTopBoxProperty, reinterpret_cast<HANDLE>(kept ? Ticked : Unticked));
    if (kept && holdsOpen == 0)
        SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, kInPlace);
    else
        putAmongTheOthers(window);
}

bool hasItsOwnOnTopBox(HWND window) {
    return GetPropA(window, kOnTopBoxProperty) != nullptr;
}

bool keepsAWindowOnTop() {
    return std::ranges::any_of(windowsKeptOnTop(), [](HWND window) { return IsWindowVisible(window) != FALSE; });
}

WindowsHeld::WindowsHeld(const std::function<bool(HWND)>& picks) {
    if (holdsOpen++ == 0)
        std::ranges::for_each(windowsKeptOnTop(), setAside);
    struct Search {
        const std::function<bool(HWND)>& picks;
        std::vector<HWND>& held;
    } search{picks, held_};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM data) WINAPI -> BOOL {
            auto& [picks, held] = *reinterpret_cast<Search*>(data);
            if (IsWindowEnabled(window) && picks(window)) {
                EnableWindow(window, FALSE);
                held.push_back(window);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
}

WindowsHeld::~WindowsHeld() {
    for (const HWND window : held_) {
        if (IsWindow(window))
            EnableWindow(window, TRUE);
    }
    // What the author unticked meanwhile stays among the others.
    if (--holdsOpen == 0) {
        for (const HWND window : windowsKeptOnTop())
            SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, kInPlace);
    }
}

OtherWindowsHeld::OtherWindowsHeld(HWND keptFree, KeysAfterADialog keys)
    : WindowsHeld([free = keptFree ? GetAncestor(keptFree, GA_ROOT) : nullptr](HWND window) {
          return window != free && IsWindowVisible(window);
      }),
      keys_(keys) {
    if (keys_ == KeysAfterADialog::LeftToTheHolder)
        ++holdsLeftTheKeysOpen;
}

OtherWindowsHeld::~OtherWindowsHeld() {
    if (keys_ == KeysAfterADialog::LeftToTheHolder)
        --holdsLeftTheKeysOpen;
}

bool keysAreLeftToAHolder() {
    return holdsLeftTheKeysOpen > 0;
}

void askUntilItHolds(const std::function<void()>& ask, const std::function<bool()>& holds) {
    constexpr DWORD kSteady = 200;
    ask();
    DWORD steadySince = GetTickCount();
    hearTheWindowManagerUntil([&] {
        if (!holds()) {
            ask();
            steadySince = GetTickCount();
        }
        return GetTickCount() - steadySince >= kSteady;
    });
}

bool isOwnedBy(HWND window, HWND owner) {
    for (; window; window = GetWindow(window, GW_OWNER)) {
        if (window == owner)
            return true;
    }
    return false;
}

namespace {

constexpr char kShowsProgressProperty[] = "FCShowsProgress";

bool showsProgress(HWND window) {
    return GetPropA(window, kShowsProgressProperty) != nullptr;
}

/// The dialogs, boxes and choosers that have opened over a window of their own owner that they hold while the author's
/// turn from outside lasts, as a drop's dialog and the boxes that it opens in turn, from the first.
thread_local std::vector<HWND> openedHolding;

}  // namespace

void markAsShowingProgress(HWND window) {
    SetPropA(window, kShowsProgressProperty, reinterpret_cast<HANDLE>(1));
}

void forgetShowingProgress(HWND window) {
    RemovePropA(window, kShowsProgressProperty);
}

HWND dialogWaitedOn(HWND window) {
    if (!showsProgress(window))
        return nullptr;
    // The last of them that still takes input is the one that the job waits on; a window of the owner that no job
    // opened, such as a line's preview, is none.
    const HWND owner = GetWindow(window, GW_OWNER);
    const auto waitedOn = std::ranges::find_if(openedHolding | std::views::reverse, [&](HWND opened) {
        return opened != window && takesTheKeys(opened) && isOwnedBy(opened, owner) && !showsProgress(opened);
    });
    return waitedOn != std::ranges::rend(openedHolding) ? *waitedOn : nullptr;
}

bool isKeptOnTop(HWND window) {
    return (GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
}

void putAmongTheOthers(HWND window) {
    // A window that it owns may lie under it, as a hidden tip does once the window has been minimised and restored.
    // The system first brings those over it, kept on top, and places the window after them: kept on top still, it
    // would lie over every window, those of other programs too. They lie over it then, and it goes among the others
    // when asked again.
    SetWindowPos(window, HWND_NOTOPMOST, 0, 0, 0, 0, kInPlace);
    if (isKeptOnTop(window))
        SetWindowPos(window, HWND_NOTOPMOST, 0, 0, 0, 0, kInPlace);
}

bool takesTheKeys(HWND window) {
    return IsWindow(window) && IsWindowVisible(window) && IsWindowEnabled(window) && !IsIconic(window) &&
           GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId();
}

namespace {

/// Whether a shown window other than this one is kept on top of all: those lie first in the system's order.
bool anotherKeptOnTop(HWND window) {
    for (HWND above = GetTopWindow(nullptr); above && isKeptOnTop(above); above = GetWindow(above, GW_HWNDNEXT)) {
        if (above != window && IsWindowVisible(above))
            return true;
    }
    return false;
}

}  // namespace

bool callSoon(TIMERPROC procedure) {
    constexpr UINT kOnceTheMessagesAreDealtWith = 0;
    return SetTimer(nullptr, 0, kOnceTheMessagesAreDealtWith, procedure) != 0;
}

void raiseOnDisplay(HWND window) {
    // The system passes a raise on only for the window that comes to lie first of all shown, which one under a window
    // kept on top of all never does. Kept on top itself for a moment, it lies first; kept there no longer, it goes to
    // the top of the others for the window manager.
    if (!isKeptOnTop(window) && anotherKeptOnTop(window)) {
        SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, kInPlace);
        putAmongTheOthers(window);
        return;
    }
    // The window goes under the next one and back, so that the system passes the raise on. Placed under a window that
    // is not kept on top of all, it would lose that itself, and a raise does not give it back; one kept on top above
    // all the others lies over them on the display anyway.
    const HWND next = GetWindow(window, GW_HWNDNEXT);
    if (next && !GetWindow(window, GW_HWNDPREV) && (isKeptOnTop(next) || !isKeptOnTop(window)))
        SetWindowPos(window, next, 0, 0, 0, 0, kInPlace);
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, kInPlace);
}

void showWithoutTheKeys(HWND window) {
    if (IsIconic(window))
        ShowWindow(window, SW_SHOWNOACTIVATE);
    SetWindowPos(window, GetForegroundWindow(), 0, 0, 0, 0, kInPlace | SWP_SHOWWINDOW);
    FLASHWINFO flash{.cbSize = sizeof flash, .hwnd = window, .dwFlags = FLASHW_ALL | FLASHW_TIMERNOFG};
    FlashWindowEx(&flash);
}

namespace {

/// The window that the author's earliest press since the time waits for, if any. A press on a window that was held
/// waits too, from before, and is not taken.
HWND windowPressedSince(DWORD time) {
    constexpr UINT kPresses[] = {WM_LBUTTONDOWN,   WM_RBUTTONDOWN,   WM_MBUTTONDOWN,
                                 WM_NCLBUTTONDOWN, WM_NCRBUTTONDOWN, WM_NCMBUTTONDOWN};
    std::optional<MSG> earliest;
    for (const UINT press : kPresses) {
        MSG waiting;
        if (PeekMessageA(&waiting, nullptr, press, press, PM_NOREMOVE) && static_cast<LONG>(waiting.time - time) >= 0 &&
            (!earliest || static_cast<LONG>(waiting.time - earliest->time) < 0))
            earliest = waiting;
    }
    return earliest && IsWindow(earliest->hwnd) ? GetAncestor(earliest->hwnd, GA_ROOT) : nullptr;
}

}  // namespace

bool keysWithAnotherProgram() {
    const HWND now = GetForegroundWindow();
    DWORD process = 0;
    return now && now != GetDesktopWindow() && GetWindowThreadProcessId(now, &process) &&
           process != GetCurrentProcessId();
}

namespace {

/// Keys given to a window, which follow the author: to a window that the author presses meanwhile, and to another
/// program that the author turns to once the window has had them.
class KeysFollowingTheAuthor {
public:
    KeysFollowingTheAuthor(HWND window, HWND focus, DWORD since) : window_(window), focus_(focus), since_(since) {}

    /// Makes the window active with the keys, raised as asked, and gives them to the control if it is the window's;
    /// nothing once the author has turned away.
    void give(Raised raised) const {
        if (turnedAway_)
            return;
        if (raised == Raised::OnDisplay)
            raiseOnDisplay(window_);
        SetForegroundWindow(window_);
        SetActiveWindow(window_);
        if (IsWindow(focus_) && (focus_ == window_ || IsChild(window_, focus_)))
            SetFocus(focus_);
    }

    /// Whether the keys are where the author wants them.
    bool settled() {
        if (const HWND pressed = windowPressedSince(since_);
            pressed && pressed != window_ && IsWindowEnabled(pressed)) {
            window_ = pressed;
            focus_ = nullptr;
        }
        turnedAway_ = turnedAway_ || (held_ && keysWithAnotherProgram());
        held_ = held_ || GetForegroundWindow() == window_;
        return turnedAway_ || GetForegroundWindow() == window_;
    }

private:
    HWND window_;
    HWND focus_;
    /// The author's press, not the time, decides where the keys go: one made since, while the window manager is asked
    /// too.
    DWORD since_;
    bool held_ = false;
    bool turnedAway_ = false;
};

}  // namespace

void giveTheKeys(HWND window, HWND focus, Raised raised) {
    KeysFollowingTheAuthor keys(window, focus, GetTickCount());
    // The window manager is asked only for a window of this thread: another program's is its own to show.
    if (raised == Raised::OnDisplay && runsOnWine() && windowWithTheDisplaysKeys() != window && takesTheKeys(window))
        takeTheDisplaysKeys(window);
    askUntilItHolds([&] { keys.give(raised); }, [&] { return keys.settled(); });
}

namespace {

/// The window that the author has turned to from outside, while a `DialogsTakeTheKeys` lives.
thread_local HWND turnedTo = nullptr;
/// A dialog, box or chooser that has opened meanwhile, which takes the window manager's keys once it is shown.
thread_local HWND openedDialog = nullptr;
/// How many of them have had the window manager's keys.
thread_local unsigned openedDialogsWithTheKeys = 0;
/// Marks a window that has been given the keys as it opened, or that opened while what it would hold took input, as a
/// window that shows how far the drop has come does. Made active again later, as a box that it opened ends, it is one
/// that the author has seen and may have turned from; the progress, made active by a window manager as the dialog
/// that the drop shows beside it is raised, would be given the keys and raised over that dialog.
constexpr char kSeenOpeningProperty[] = "FCSeenOpening";
/// The windows marked so, which lose the mark once the author's turn is over.
thread_local std::vector<HWND> seenOpening;

/// Whether the author's last press or key is old enough for a window manager to take the author to have left the
/// window that it went to: it refuses another program's windows the keys for a while, about a second.
bool authorsLastInputHasAged() {
    constexpr DWORD kAuthorWorksWhereTheyLastPressedFor = 1000;
    LASTINPUTINFO last{.cbSize = sizeof last};
    return !GetLastInputInfo(&last) || GetTickCount() - last.dwTime >= kAuthorWorksWhereTheyLastPressedFor;
}

/// A window manager gives a new window its keys only while a relative of it has them, and not while it takes the
/// author to be working in another program: a window that opens, which the system has made active, would lie without
/// them under the window that the author was in, such as the main window beside the line editor dropped on or the
/// program that a drag began in. Where another program has them, it may hand them over itself, as to a window that no
/// other owns, and is given a moment to; a drag ends with the author's release in that program, so it is asked only
/// once that has aged. Returns whether it has handed them to the window, which is then given them no more.
bool windowManagerHandsTheKeysTo(HWND window) {
    const auto hasThem = [window] { return windowWithTheDisplaysKeys() == window; };
    // Where another window of this program has them, the window manager hands them on as soon as it is asked; where
    // another program has them, it is given a moment to hand them over itself.
    constexpr DWORD kOwnAnswerWithin = 300;
    const DWORD shown = GetTickCount();
    if (!windowWithTheDisplaysKeys()) {
        hearTheWindowManagerUntil(
            [&] { return hasThem() || (authorsLastInputHasAged() && GetTickCount() - shown >= kOwnAnswerWithin); });
    }
    return hasThem();
}

void CALLBACK giveTheKeysToTheOpenedDialog(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    // Windows that open before the first one's timer comes are handled by it, as the last of them.
    const HWND dialog = std::exchange(openedDialog, nullptr);
    if (!IsWindow(dialog))
        return;
    if (!windowManagerHandsTheKeysTo(dialog) && GetActiveWindow() == dialog && takesTheKeys(dialog))
        giveTheKeys(dialog, nullptr, Raised::OnDisplay);
    openedDialogsWithTheKeys += windowWithTheDisplaysKeys() == dialog;
}

/// A dialog, box or chooser is made active as it is first shown, while what it holds takes no input already: its
/// owner, or for a box of the whole program the window turned to. A window that only shows how far an operation has
/// come is shown before it holds its owner, and leaves the keys where they are. The keys are given once the window is
/// shown, which the system does after this, from the loop that the window runs.
LRESULT CALLBACK watchTheOpeningDialogs(int code, WPARAM wParam, LPARAM lParam) {
    if (const auto window = reinterpret_cast<HWND>(wParam); code == HCBT_ACTIVATE && turnedTo) {
        const HWND owner = GetWindow(window, GW_OWNER);
        const HWND held = GetAncestor(owner ? owner : turnedTo, GA_ROOT);
        const bool opening = window != held && !GetPropA(window, kSeenOpeningProperty);
        const bool holds = !IsWindowEnabled(held);
        const bool heldHasTheKeys = windowWithTheDisplaysKeys() == held;
        if (opening && !(holds && heldHasTheKeys)) {
            SetPropA(window, kSeenOpeningProperty, reinterpret_cast<HANDLE>(1));
            seenOpening.push_back(window);
        }
        // A window of no owner that opens while a progress holds the window turned to, such as a tool window with
        // the drop's report, holds nothing itself.
        if (opening && holds && owner && std::ranges::count(openedHolding, window) == 0)
            openedHolding.push_back(window);
        if (opening && holds && !heldHasTheKeys) {
            openedDialog = callSoon(giveTheKeysToTheOpenedDialog) ? window : nullptr;
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

/// The window that the drop being handled on this thread is on.
thread_local HWND dropTarget = nullptr;

}  // namespace

DialogsTakeTheKeys::DialogsTakeTheKeys(HWND window)
    : outer_(std::exchange(turnedTo, window)),
      withTheKeysBefore_(openedDialogsWithTheKeys),
      openedBefore_(openedHolding.size()),
      dialogs_(runsOnWine() ? SetWindowsHookExA(WH_CBT, watchTheOpeningDialogs, nullptr, GetCurrentThreadId())
                            : nullptr),
      // The system's own boxes and choosers are not windows of these classes, which note the keys themselves.
      displaysKeys_(runsOnWine()
                        ? SetWindowsHookExA(WH_CALLWNDPROC, watchForTheDisplaysKeys, nullptr, GetCurrentThreadId())
                        : nullptr) {}

DialogsTakeTheKeys::~DialogsTakeTheKeys() {
    turnedTo = outer_;
    if (outer_)
        return;
    openedDialog = nullptr;
    openedHolding.clear();
    for (const HWND window : std::exchange(seenOpening, {}))
        if (IsWindow(window))
            RemovePropA(window, kSeenOpeningProperty);
}

bool DialogsTakeTheKeys::anyHadTheKeys() const {
    return openedDialogsWithTheKeys != withTheKeysBefore_;
}

bool DialogsTakeTheKeys::anyOpened() const {
    return openedHolding.size() != openedBefore_;
}

HWND windowDroppedOn() {
    return dropTarget;
}

bool bringForwardForTheDrop(HWND window) {
    if (!dropTarget || !runsOnWine())
        return false;
    SetForegroundWindow(window);
    // The system may have handed its keys back to the program that has the window manager's meanwhile: the window has
    // no dialog's hold to keep them.
    if (!windowManagerHandsTheKeysTo(window) && takesTheKeys(window))
        giveTheKeys(window, nullptr, Raised::OnDisplay);
    return true;
}

KeysGivenBack::KeysGivenBack(HWND target)
    : target_(target),
      window_(GetForegroundWindow()),
      outerTarget_(std::exchange(dropTarget, target)),
      dialogs_(target) {}

KeysGivenBack::~KeysGivenBack() {
    dropTarget = outerTarget_;
    const HWND window = window_;
    const HWND now = GetForegroundWindow();
    if (!takesTheKeys(window)) {
        // The keys were with another program, or with none, and a dialog of the drop had them: the author turned to
        // the window dropped on with the drop. The window manager would hand them back to that program as the dialog
        // goes.
        // A dialog may have had them from the window manager only after it was first looked at.
        if (const HWND droppedOn = GetAncestor(target_, GA_ROOT);
            (dialogs_.anyHadTheKeys() || dialogs_.anyOpened()) && takesTheKeys(droppedOn))
            giveTheKeys(droppedOn, nullptr, Raised::OnDisplay);
        return;
    }
    // Raised too: the author may have brought another window over it meanwhile, with a title bar that the program
    // does not see, and a window that took the keys back while a dialog of the drop lay above it, kept on top of the
    // others, was raised for the system alone. The keys would be with a window out of sight.
    if (now == window)
        raiseOnDisplay(window);
    else if (!now || now == GetDesktopWindow() || now == target_)
        giveTheKeys(window, nullptr, Raised::OnDisplay);
}
