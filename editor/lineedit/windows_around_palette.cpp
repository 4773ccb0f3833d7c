#include "editor/lineedit/windows_around_palette.h"

#include <algorithm>
#include <iterator>
#include <ranges>

#include "editor/widgets/editor_messages.h"
#include "lib/core/system/os_version.h"
#include "lib/core/ui/dialog_base.h"
#include "lib/core/ui/window_stacking_and_keys.h"

namespace {

// The timers before these are the giving way's.
constexpr UINT_PTR kUnshownTimer = WindowsAroundPalette::kFirstTimer + GivingWay::kTimers;
constexpr UINT kUnshownDelay = 20;
constexpr UINT_PTR kHandOnTimer = kUnshownTimer + 1;
constexpr UINT kHandOnDelay = 100;
constexpr UINT_PTR kPassedOnTimer = kUnshownTimer + 2;
/// A double click's second press is left out: it ends what the first began. Where the first brought the palette
/// forward, as a click on its entry in a line editor's tree does, the second would otherwise leave the keys with the
/// window clicked, under the palette.
constexpr UINT kAuthorInput[] = {WM_KEYDOWN,       WM_SYSKEYDOWN,   WM_LBUTTONDOWN,   WM_RBUTTONDOWN,
                                 WM_MBUTTONDOWN,   WM_XBUTTONDOWN,  WM_NCLBUTTONDOWN, WM_NCRBUTTONDOWN,
                                 WM_NCMBUTTONDOWN, WM_NCXBUTTONDOWN};

/// The palette that watches this thread's windows; there is one.
thread_local WindowsAroundPalette* watching = nullptr;

/// Whether the dialog holds its owner disabled, as a progress or a modal dialog does while it is open.
bool holdsItsOwner(HWND dialog) {
    const HWND owner = GetWindow(dialog, GW_OWNER);
    return owner && !IsWindowEnabled(owner);
}

bool isOfThisThread(HWND window) {
    return window && GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId();
}

/// Whether the window lies under `upper`, the two being top-level.
bool liesUnder(HWND window, HWND upper) {
    for (HWND above = GetWindow(window, GW_HWNDPREV); above; above = GetWindow(above, GW_HWNDPREV)) {
        if (above == upper)
            return true;
    }
    return false;
}

/// Raises a top-level window above all others. A window manager may put a new window under the one that has the keys,
/// and turn down a request to raise it; a window raised above all others is raised whatever its rules. One that is kept
/// on top of its own, such as a tool window whose author asked for that, stays so, and `keepOnTop` keeps it so too.
///
/// Wine puts a window raised so just under the windows that it owns and that lie over it, such as the hidden tip of its
/// tree view, and keeps it on top only if the window that follows it then is kept on top too. A dialog of the main
/// window, which the held palette followed, was left among the others, and a click on the palette's frame brought the
/// palette over it. `follower`, kept on top for that moment, is then the window that follows. A window not to be kept
/// on top needs none: the follower put back among the others would lie over the window that the author works in.
void raiseOverAll(HWND window, bool keepOnTop, HWND follower) {
    const bool keptOnTop = isKeptOnTop(window);
    SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, kInPlace);
    if (keepOnTop && !isKeptOnTop(window) && follower != window && !isKeptOnTop(follower)) {
        SetWindowPos(follower, HWND_TOPMOST, 0, 0, 0, 0, kInPlace);
        SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, kInPlace);
        putAmongTheOthers(follower);
    }
    if (!keptOnTop && !keepOnTop)
        putAmongTheOthers(window);
}

}  // namespace

void WindowsAroundPalette::comeForward(Raised raised, HWND from) {
    bringForward(palette_, raised);
    claimsKeys_ = GetActiveWindow() == palette_;
    claimedAt_ = GetTickCount();
    claimedFrom_ = from;
    if (claimsKeys_)
        comeToChoose_();
}

void WindowsAroundPalette::keepKeysInSight(HWND window) {
    // A window put above all others and then back among them goes under the popups that it owns, such as the hidden
    // tip of its list, wherever those lie, which may be under the palette: with the keys, it is raised over it again.
    if (!raising_ && GetActiveWindow() == window && IsWindowVisible(window) && liesUnder(window, palette_)) {
        PostMessageA(palette_, editor_message::RaiseWithTheKeys, 0, reinterpret_cast<LPARAM>(window));
        return;
    }
    RECT own{};
    RECT other{};
    RECT shared{};
    if (GetActiveWindow() != palette_ || !IsWindowVisible(window) || !GetWindowRect(palette_, &own) ||
        !GetWindowRect(window, &other) || !IntersectRect(&shared, &own, &other) || !liesUnder(palette_, window))
        return;
    claimsKeys_ = false;
    // The window manager's too, which keeps its own keys, such as Alt+F4, with the palette under the window: once the
    // window's change of place is over.
    PostMessageA(palette_, editor_message::GiveTheKeys, 0, reinterpret_cast<LPARAM>(window));
}

void WindowsAroundPalette::watch(HWND palette) {
    palette_ = palette;
    keptOnTop_ = false;
    givingWay_.watch(palette);
    watching = this;
    claimsKeys_ = false;
    lentTo_ = nullptr;
    lentRaised_ = Raised::No;
    returnTo_ = nullptr;
    activationHook_.reset(SetWindowsHookExA(WH_CBT, watchActivation, nullptr, GetCurrentThreadId()));
    inputHook_.reset(SetWindowsHookExA(WH_GETMESSAGE, watchInput, nullptr, GetCurrentThreadId()));
}

LRESULT CALLBACK WindowsAroundPalette::watchActivation(int code, WPARAM wParam, LPARAM lParam) {
    const HWND window = reinterpret_cast<HWND>(wParam);
    if (watching && code == HCBT_ACTIVATE)
        watching->onActivated(window, reinterpret_cast<const CBTACTIVATESTRUCT*>(lParam)->hWndActive);
    else if (watching && code == HCBT_DESTROYWND && window == watching->lentTo_)
        watching->onLenderClosing(window);
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

void WindowsAroundPalette::onActivated(HWND window, HWND previous) {
    noteOwedKeys(window, previous);
    // Another program's window changes nothing.
    if (!window)
        return;
    if (window == palette_)
        mayLieOverUnseen_ = false;
    // A dialog's end gives the keys to its owner where that lies. Posted: the window is still taking the keys, and the
    // palette may yet take them back.
    if (window != palette_ && !isDialogWindow(window) && previous && isDialogWindow(previous) &&
        !IsWindowVisible(previous))
        PostMessageA(palette_, editor_message::RaiseWithTheKeys, 0, reinterpret_cast<LPARAM>(window));
    lowerLifted(window);
    const bool dialog = window != palette_ && isDialogWindow(window);
    const bool takesOver = dialog && takesOverTheLoan(window, previous);
    followTheLoan(window, takesOver);
    if (dialog)
        onDialogActivated(window, previous == palette_ || takesOver);
}

bool WindowsAroundPalette::takesOverTheLoan(HWND dialog, HWND previous) const {
    // One that the lender hands the keys to and does not own, such as the one that a drop shows beside its progress.
    return lentTo_ && previous == lentTo_ && !isOwnedBy(dialog, lentTo_);
}

void WindowsAroundPalette::followTheLoan(HWND window, bool takesOver) {
    // A window of no owner, such as a tool window, that a dialog that takes over the loan took the keys from is where
    // the author goes back to when that closes; a dialog of a line editor, such as a progress, closes with it.
    if (takesOver && !returnTo_ && !GetWindow(lentTo_, GW_OWNER))
        returnTo_ = lentTo_;
    if (!lentTo_ || isOwnedBy(window, lentTo_))
        return;
    // A dialog box hides before the system hands its keys on. While the lender is shown, a window that it did not open
    // ends the loan: the author has gone on elsewhere, and a tool window that closes later has nothing to give back.
    if (!IsWindowVisible(lentTo_))
        return giveKeysBack(window);
    lentTo_ = nullptr;
    lentRaised_ = Raised::No;
    if (!takesOver)
        returnTo_ = nullptr;
}

void WindowsAroundPalette::noteOwedKeys(HWND window, HWND previous) {
    // A window manager that has handed the keys to a window that the author went to while the dialog was open, which
    // lies under the dialog, may hand them there again when the dialog's own dialog or box closes, although the system
    // gives them back to the dialog. Posted: that window is still taking them.
    // Only so long as a window manager takes to answer: later, the author has turned to that window.
    if (owedKeys_ && previous == owedKeys_ && window && !isOwnedBy(window, owedKeys_) &&
        windowManagerMayStillAnswer(owedSince_))
        PostMessageA(palette_, editor_message::ReturnOwedKeys, 0,
                     reinterpret_cast<LPARAM>(std::exchange(owedKeys_, nullptr)));
    if (window && window != palette_ && isDialogWindow(window) && previous && isDialogWindow(previous) &&
        !IsWindowVisible(previous) && previous != window && isOwnedBy(previous, window)) {
        owedKeys_ = window;
        owedSince_ = GetTickCount();
    } else if (!window || window != owedKeys_)
        owedKeys_ = nullptr;
}

void WindowsAroundPalette::returnOwedKeys(HWND dialog) {
    const HWND taker = GetActiveWindow();
    if (!taker || taker == dialog || !IsWindowVisible(dialog) || !IsWindowEnabled(dialog))
        return;
    BringWindowToTop(dialog);
    SetForegroundWindow(dialog);
    // The window manager takes no notice of that. Shown anew, the window that it handed its keys to is offered them
    // again; disabled for that moment, it passes them on to the dialog, which the system has made active.
    if (!runsOnWine() || taker == palette_ || !IsWindowVisible(taker) || !IsWindowEnabled(taker))
        return;
    if (IsWindow(passingKeysOn_))
        EnableWindow(passingKeysOn_, TRUE);
    EnableWindow(taker, FALSE);
    handTheDisplaysKeysOn(taker, Counted::No);
    passingKeysOn_ = taker;
    SetTimer(palette_, kPassedOnTimer, kHandOnDelay, nullptr);
}

void WindowsAroundPalette::onLenderClosing(HWND dialog) {
    // One that is destroyed while it has the keys; one that closes while another program has them leaves them there.
    if (GetActiveWindow() == dialog) {
        // Asked for at once, while the author's key is fresh: a window manager turns down a later request.
        const HWND owner = GetWindow(dialog, GW_OWNER);
        giveKeysBack(owner ? GetAncestor(owner, GA_ROOT) : nullptr);
        regainKeys();
    }
    lentTo_ = nullptr;
}

void WindowsAroundPalette::regainKeys() {
    comeForward(std::exchange(lentRaised_, Raised::No), claimedFrom_);
    // Over the palette, which goes back over the line editor; the window's activation renews its loan.
    if (const HWND window = std::exchange(returnTo_, nullptr); window && IsWindowVisible(window))
        SetForegroundWindow(window);
}

void WindowsAroundPalette::onDialogActivated(HWND dialog, bool fromPalette) {
    claimsKeys_ = false;
    stepBehindTheNewlyShown(dialog);
    liftOwnersAgain(dialog);
    // The last dialog that took the keys is the one to give them back: one that the author left open and went back to
    // the palette from, such as a tool window, may stay open long after.
    if (fromPalette) {
        lentTo_ = dialog;
        lentRaised_ = Raised::No;
    }
    // Posted: the window is still being shown, and a window manager places it only then. A window that the author
    // keeps on top or not with its own box, such as the help pane, keeps the place that its box gives it when the
    // author turns to it, or the keys come back to it after a dialog: lifted, it would stay over all with its box
    // unticked.
    if (!hasItsOwnOnTopBox(dialog))
        PostMessageA(palette_, editor_message::StepBehind, 0, reinterpret_cast<LPARAM>(dialog));
}

void WindowsAroundPalette::stepBehindTheNewlyShown(HWND dialog) {
    // A dialog shown since it was activated, which opens its own dialog or box before it has been brought above the
    // palette, such as a file chooser, is brought there now, while that one is not shown yet: raised under a window
    // that it owns, it would be raised only among the others, and the palette, brought forward from outside, would lie
    // on it.
    const auto shown = std::ranges::stable_partition(
        unshown_, [&](HWND window) { return window == dialog || !IsWindowVisible(window); });
    const std::vector<HWND> nowShown(shown.begin(), shown.end());
    unshown_.erase(shown.begin(), shown.end());
    for (const HWND window : nowShown)
        stepBehind(window);
}

void WindowsAroundPalette::liftOwnersAgain(HWND dialog) {
    // One that the palette lifted goes among the others while its own dialog or box holds it, as any window kept on
    // top does, and would lie under the palette that a window manager raises then; it is lifted again, first.
    std::vector<HWND> owners;
    for (HWND owner = GetWindow(dialog, GW_OWNER); std::ranges::count(lifted_, owner, &Lifted::dialog) > 0;
         owner = GetWindow(owner, GW_OWNER))
        owners.push_back(owner);
    if (!owners.empty())
        mayLieOverUnseen_ = true;
    for (const HWND owner : owners | std::views::reverse) {
        if (!isKeptOnTop(owner))
            raiseOverAll(owner, true, palette_);
    }
}

void WindowsAroundPalette::giveKeysBack(HWND taker) {
    // The system gives the keys to the dialog's owner, which may lie under the palette.
    lentTo_ = nullptr;
    claimsKeys_ = true;
    claimedAt_ = GetTickCount();
    claimedFrom_ = taker;
    PostMessageA(palette_, editor_message::TakeKeysBack, 0, 0);
}

LRESULT CALLBACK WindowsAroundPalette::watchInput(int code, WPARAM wParam, LPARAM lParam) {
    const UINT message = reinterpret_cast<const MSG*>(lParam)->message;
    if (code == HC_ACTION && wParam == PM_REMOVE && watching && std::ranges::count(kAuthorInput, message) > 0) {
        watching->claimsKeys_ = false;
        watching->owedKeys_ = nullptr;
        watching->givingWay_.onAuthorInput();
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

void WindowsAroundPalette::stepBehind(HWND dialog) {
    if (!IsWindow(dialog))
        return;
    // A dialog box is activated before it is shown, which it is once the messages of its start have been handled;
    // raised now, it would be raised unseen and then shown wherever the window manager puts it.
    if (!IsWindowVisible(dialog)) {
        stepBehindOnceShown(dialog);
        return;
    }
    // A window that shows how far a job has come, made active by a window manager as the dialog that the job opened
    // beside it is raised, stays under that dialog, which keeps the keys.
    if (const HWND waitedOn = dialogWaitedOn(dialog)) {
        stepBehind(waitedOn);
        if (GetActiveWindow() == dialog)
            giveTheKeys(waitedOn, nullptr, Raised::OnDisplay);
        return;
    }
    // The keys that the first dialog of the author's command took from the palette, the window manager's too, which
    // may have stayed there: once the window manager has taken up the dialog.
    if ((dialog == lentTo_ || std::exchange(runsWithTheKeys_, false)) && std::exchange(keysHandedTo_, dialog) != dialog)
        SetTimer(palette_, kHandOnTimer, kHandOnDelay, nullptr);
    raiseOverThePalette(dialog);
}

void WindowsAroundPalette::stepBehindOnceShown(HWND dialog) {
    if (std::ranges::count(unshown_, dialog) == 0)
        unshown_.push_back(dialog);
    SetTimer(palette_, kUnshownTimer, kUnshownDelay, nullptr);
}

void WindowsAroundPalette::raiseOverThePalette(HWND dialog) {
    // Above a palette that the author keeps on top of all windows, or one that a dialog holds, the dialog is kept on
    // top too while it has the keys, and no longer: a tool window left open would otherwise lie on other programs as
    // well.
    const bool keptOnTop = isKeptOnTop(dialog);
    const bool lifts = keptOnTop_ || !IsWindowEnabled(palette_);
    raiseOverAll(dialog, lifts, palette_);
    if (lifts && !keptOnTop && std::ranges::count(lifted_, dialog, &Lifted::dialog) == 0)
        lifted_.push_back({dialog, holdsItsOwner(dialog)});
}

void WindowsAroundPalette::onHeld(bool held) {
    // A window manager raises a window whose frame is clicked, a press that the program never sees, and raises it
    // though a dialog holds it disabled: the palette would then lie on the dialog, which keeps the keys. While it is
    // held, it goes among the others, under the dialogs kept on top, whether or not the author keeps it on top.
    if (!held)
        return takeItsPlace();
    putAmongTheOthers(palette_);
    // A dialog that has the keys already, as one that holds the windows only once it is open does.
    if (const HWND active = GetActiveWindow(); active && active != palette_ && isDialogWindow(active))
        PostMessageA(palette_, editor_message::StepBehind, 0, reinterpret_cast<LPARAM>(active));
}

void WindowsAroundPalette::takeItsPlace() {
    if (keptOnTop_ && !givingWay_.givesWay() && IsWindowEnabled(palette_))
        SetWindowPos(palette_, HWND_TOPMOST, 0, 0, 0, 0, kInPlace);
}

bool WindowsAroundPalette::staysLifted(const Lifted& lifted, HWND taker, bool away) {
    // Its own dialog or box takes them.
    if (taker && isOwnedBy(taker, lifted.dialog))
        return true;
    if (!lifted.heldItsOwner)
        return false;
    // One that its own dialog or box holds stays on top with that, which the system keeps on top while it is.
    if (away)
        return !IsWindowEnabled(lifted.dialog);
    // A modal dialog that ends gives its owner input again, although a progress may still hold it, and a progress
    // shows a dialog beside it; the palette is a dialog too. Another window that the author turns to, such as another
    // line editor, has its turn: the dialog goes under it.
    return isOfThisThread(taker) && (isDialogWindow(taker) || isOwnedBy(lifted.dialog, taker));
}

void WindowsAroundPalette::lowerLifted(HWND taker) {
    // Put under the window that takes the keys; under one kept on top, as the first of the others.
    const bool takerOnTop = !taker || isKeptOnTop(taker);
    // A dialog that holds its owner, while another program has the keys, lies under that program's window but over
    // this program's, and is lifted again when the author comes back: the windows kept on top lie among the others
    // while it is open, and a window manager may put them over it meanwhile.
    const bool away = !isOfThisThread(taker) && (!taker || keysWithAnotherProgram());
    bool lowered = false;
    std::erase_if(lifted_, [&](const Lifted& lifted) {
        if (!IsWindow(lifted.dialog))
            return true;
        if (staysLifted(lifted, taker, away))
            return false;
        const bool liftedAgain = away && lifted.heldItsOwner;
        if (lowerUnder(lifted.dialog, taker, liftedAgain, takerOnTop))
            lowered = true;
        return !liftedAgain;
    });
    // A shown dialog that came among the others came to the top of them on the display, over the window that the
    // author turned to, which the window manager raised as it was clicked: the system passes on no place under
    // another.
    if (lowered && isOfThisThread(taker))
        raiseOnDisplay(taker);
}

bool WindowsAroundPalette::lowerUnder(HWND dialog, HWND taker, bool liftedAgain, bool takerOnTop) {
    if (liftedAgain && !takerOnTop) {
        lieUnderAnotherProgram(dialog, taker);
        return false;
    }
    putAmongTheOthers(dialog);
    if (takerOnTop)
        return false;
    SetWindowPos(dialog, taker, 0, 0, 0, 0, kInPlace);
    return IsWindowVisible(dialog) != FALSE;
}

void WindowsAroundPalette::lieUnderAnotherProgram(HWND dialog, HWND window) {
    // A window manager puts a window that comes among the others just above its owner, which may lie under the
    // palette: the dialog goes to the top of the others instead, over every window of this program, and the window
    // that the author turned to is raised over it again, asked of that program's thread without waiting, since that
    // program may be waiting for this one.
    putAmongTheOthers(dialog);
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, kInPlace | SWP_ASYNCWINDOWPOS);
}

void WindowsAroundPalette::liftAgain() {
    for (const Lifted& lifted : lifted_) {
        if (lifted.heldItsOwner && IsWindowVisible(lifted.dialog) && !isKeptOnTop(lifted.dialog))
            raiseOverAll(lifted.dialog, true, palette_);
    }
}

bool WindowsAroundPalette::claimsKeysStill() const {
    // A window manager hands the keys on only as it answers: later, they went where the author chose, with its title
    // bar or a task bar, which the program does not see either. The window manager would turn down a request to take
    // them back then, and the keys would go to the palette while it showed them elsewhere.
    return claimsKeys_ && windowManagerMayStillAnswer(claimedAt_);
}

bool WindowsAroundPalette::takesKeysBackFrom(HWND taker) const {
    return claimsKeysStill() && taker && GetActiveWindow() == taker && IsWindowEnabled(taker) &&
           (taker == palette_ || !isDialogWindow(taker)) && (taker == claimedFrom_ || !claimedFrom_);
}

void WindowsAroundPalette::takeKeysBack(HWND taker) {
    if (!taker)
        taker = GetActiveWindow();
    if (takesKeysBackFrom(taker))
        regainKeys();
    else
        raiseWithTheKeys(taker);
}

void WindowsAroundPalette::raiseWithTheKeys(HWND window) {
    // A window manager raises a window that it hands the keys to on the display alone, as after a press on its menu
    // bar or when the author turns to it from outside, and a dialog's end gives the keys to its owner where that
    // lies. The next change of the palette's place, or of a dialog's, then stacks the display as the system does,
    // with the palette over the window that has the keys. A palette that the author keeps on top of all stays there,
    // and one that a dialog holds lies under that dialog. While a dialog's own dialog or box, such as its file
    // chooser, holds the palette, a window manager that the author brings the palette forward through raises it on
    // the display alone, which the system's order does not show.
    if (GetActiveWindow() != window || !IsWindowVisible(window) || IsIconic(window) || !IsWindowEnabled(palette_) ||
        isKeptOnTop(palette_) || takesKeysBackFrom(window) || (!liesUnder(window, palette_) && !mayLieOverUnseen_))
        return;
    raising_ = true;
    raiseOnDisplay(window);
    raising_ = false;
    mayLieOverUnseen_ = false;
}

void WindowsAroundPalette::lendKeysOn(HWND target, Raised raised) {
    // A command may start another program, such as the layout editor, which takes the keys, or first asks the author a
    // question. The line editor may still seem active then: it has waited for that program without looking at its
    // messages, and the palette would come up over the question. While the keys are on their way to that program, no
    // window has them.
    if (GetWindowThreadProcessId(GetForegroundWindow(), nullptr) != GetCurrentThreadId())
        return;
    const HWND active = GetActiveWindow();
    if (active == target)
        return comeForward(raised, target);
    if (!active || active == palette_)
        return;
    // A window that the command left open, such as a tool window, has the keys, and the line editor, raised for the
    // command, lies on the palette. The palette goes back over the line editor and under the window, which gives it
    // the keys when it closes (unless the author goes elsewhere first). Put just under the window, it stays under the
    // line editor on the screen: the window manager sees a change of place only for a window that comes to the top.
    // Where the command had the window manager hand its keys to another window, as to a line editor that its dialog
    // holds, brought forward with that dialog, the window manager hands them there again as the dialog closes: the
    // palette asks for them too when the loan ends.
    lentTo_ = active;
    lentRaised_ = raised;
    returnTo_ = nullptr;
    raiseOverAll(palette_, keptOnTop_, palette_);
    stepBehind(active);
}

void WindowsAroundPalette::keepOnTop(bool kept) {
    keptOnTop_ = kept;
    givingWay_.forget();
    if (kept)
        SetWindowPos(palette_, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    else
        putAmongTheOthers(palette_);
}

void WindowsAroundPalette::stop() {
    watching = nullptr;
    activationHook_.reset();
    inputHook_.reset();
    for (const UINT_PTR timer : {kUnshownTimer, kHandOnTimer, kPassedOnTimer})
        KillTimer(palette_, timer);
    givingWay_.stop();
    if (IsWindow(passingKeysOn_))
        EnableWindow(passingKeysOn_, TRUE);
    passingKeysOn_ = nullptr;
    lifted_.clear();
    owedKeys_ = nullptr;
    unshown_.clear();
}

void WindowsAroundPalette::onTimer(UINT_PTR timerId) {
    if (givingWay_.onTimer(timerId))
        return;
    // Each of these comes once.
    switch (timerId) {
        case kUnshownTimer: KillTimer(palette_, timerId); return stepBehindTheUnshown();
        case kHandOnTimer: KillTimer(palette_, timerId); return handOnTheDisplaysKeys();
        case kPassedOnTimer: KillTimer(palette_, timerId); return endPassingKeysOn();
        default: return;
    }
}

void WindowsAroundPalette::stepBehindTheUnshown() {
    for (const HWND dialog : std::exchange(unshown_, {}))
        stepBehind(dialog);
}

void WindowsAroundPalette::handOnTheDisplaysKeys() {
    // Shown again, a palette that takes input would take the keys back.
    if (GetActiveWindow() == keysHandedTo_ && !IsWindowEnabled(palette_))
        handTheDisplaysKeysOn(palette_, Counted::No);
}

void WindowsAroundPalette::endPassingKeysOn() {
    if (IsWindow(passingKeysOn_))
        EnableWindow(std::exchange(passingKeysOn_, nullptr), TRUE);
}

std::optional<LRESULT> WindowsAroundPalette::onMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_ENABLE: onHeld(!wParam); return std::nullopt;
        case WM_ACTIVATE:
            // A window manager that gives the keys to a window under the palette, as one may when a dialog closes,
            // does so after the palette has taken them; posted, since the activation is still under way.
            if (LOWORD(wParam) == WA_INACTIVE && claimsKeysStill())
                PostMessageA(palette_, editor_message::TakeKeysBack, 0, lParam);
            return std::nullopt;
        case WM_ACTIVATEAPP: onEditorActive(wParam != 0); return std::nullopt;
        default: return onPosted(message, reinterpret_cast<HWND>(lParam));
    }
}

void WindowsAroundPalette::onEditorActive(bool active) {
    if (active) {
        liftAgain();
    } else {
        // The author has gone to another program, and what brings the editor back is no fallback of a window manager.
        claimsKeys_ = false;
        lowerLifted(GetForegroundWindow());
    }
    givingWay_.onEditorActive(active);
}

std::optional<LRESULT> WindowsAroundPalette::onPosted(UINT message, HWND window) {
    switch (message) {
        case editor_message::ReturnOwedKeys: returnOwedKeys(window); return 0;
        case editor_message::RaiseWithTheKeys: raiseWithTheKeys(window); return 0;
        case editor_message::StepBehind: stepBehind(window); return 0;
        case editor_message::TakeKeysBack: takeKeysBack(window); return 0;
        case editor_message::GiveTheKeys:
            // Unless another window has taken them meanwhile.
            if (GetActiveWindow() == palette_)
                giveTheKeys(window, nullptr, Raised::OnDisplay);
            return 0;
        default: return std::nullopt;
    }
}
