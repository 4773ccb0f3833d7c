#include "editor/lineedit/command_palette.h"

#include <tlhelp32.h>

#include <algorithm>
#include <iterator>
#include <ranges>
#include <string_view>
#include <unordered_map>

#include "editor/lineedit/edit_view.h"
#include "editor/lineedit/edit_views.h"
#include "editor/lineedit/stored_lines.h"
#include "editor/lineedit/view_menus.h"
#include "editor/model/scene/fastcard.h"
#include "lib/core/system/os_version.h"
#include "lib/core/ui/window.h"

namespace {

constexpr UINT_PTR kRefillTimer = 1;
constexpr UINT kRefillDelay = 100;
constexpr UINT_PTR kUnshownTimer = 2;
constexpr UINT kUnshownDelay = 20;
constexpr UINT_PTR kBackTimer = 3;
constexpr UINT kBackPeriod = 250;
constexpr UINT_PTR kHandOnTimer = 4;
constexpr UINT kHandOnDelay = 100;
constexpr UINT_PTR kOthersTimer = 5;
constexpr UINT kOthersPeriod = 250;
constexpr UINT_PTR kPassedOnTimer = 6;
constexpr UINT_PTR kRaisedTimer = 7;
constexpr UINT kStepBehind = WM_APP + 1;
constexpr UINT kTakeKeysBack = WM_APP + 2;
constexpr UINT kReturnOwedKeys = WM_APP + 3;
constexpr UINT kRaiseWithTheKeys = WM_APP + 4;
constexpr UINT kHandDisplaysKeysOn = WM_APP + 5;
/// A double click's second press is left out: it ends what the first began. Where the first brought the palette
/// forward, as a click on its entry in a line editor's tree does, the second would otherwise leave the keys with the
/// window clicked, under the palette.
constexpr UINT kAuthorInput[] = {WM_KEYDOWN,       WM_SYSKEYDOWN,   WM_LBUTTONDOWN,   WM_RBUTTONDOWN,
                                 WM_MBUTTONDOWN,   WM_XBUTTONDOWN,  WM_NCLBUTTONDOWN, WM_NCRBUTTONDOWN,
                                 WM_NCMBUTTONDOWN, WM_NCXBUTTONDOWN};

/// The palette that watches this thread's windows; there is one.
thread_local CommandPalette* watching = nullptr;

constexpr int kListChars[CommandPalette::kLevelCount] = {16, 27, 27};
constexpr int kListLines = 20;

constexpr COLORREF kHeadingBack = 0xF04020;
constexpr COLORREF kHeadingText = 0xFFFFFF;
constexpr COLORREF kSeparatorBack = 0xC0C0F0;
constexpr COLORREF kCursorBack = 0x60E0FF;
constexpr COLORREF kSelectedBack = 0xC8F0FF;

/// The list's own tint of a selected row cannot be seen on a heading.
LRESULT drawEntry(UxListViewControl& list, NMLVCUSTOMDRAW& draw) {
    const LRESULT result = list.customDraw(&draw);
    if ((draw.nmcd.dwDrawStage & CDDS_SUBITEM) && static_cast<int>(draw.nmcd.dwItemSpec) == list.nextSelected()) {
        draw.clrTextBk = GetFocus() == list.control ? kCursorBack : kSelectedBack;
        draw.clrText = RGB(0, 0, 0);
    }
    return result;
}

/// Dialogs, boxes and the system's file choosers share one window class.
bool isDialog(HWND window) {
    char name[16] = "";
    return GetClassNameA(window, name, sizeof name) && std::string_view(name) == "#32770";
}

/// Whether the dialog holds its owner disabled, as a progress or a modal dialog does while it is open.
bool holdsItsOwner(HWND dialog) {
    const HWND owner = GetWindow(dialog, GW_OWNER);
    return owner && !IsWindowEnabled(owner);
}

/// Whether the window lies under `upper`, the two being top-level.
bool liesUnder(HWND window, HWND upper) {
    for (HWND above = GetWindow(window, GW_HWNDPREV); above; above = GetWindow(above, GW_HWNDPREV)) {
        if (above == upper)
            return true;
    }
    return false;
}

/// The programs that this one started, and those that they started, as the system lists them at the moment.
class StartedPrograms {
public:
    StartedPrograms() {
        // A snapshot that could not be taken is the invalid handle, which is not closed.
        const UniqueFileHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
        if (!snapshot)
            return;
        PROCESSENTRY32 entry{.dwSize = sizeof entry};
        for (BOOL more = Process32First(snapshot.get(), &entry); more; more = Process32Next(snapshot.get(), &entry))
            parents_[entry.th32ProcessID] = entry.th32ParentProcessID;
    }

    bool contain(HWND window) const {
        DWORD process = 0;
        if (!window || !GetWindowThreadProcessId(window, &process) || process == GetCurrentProcessId())
            return false;
        // Each step goes to an older program; a number that a program left and another took could lead back.
        for (std::size_t step = 0; step < parents_.size() && process; ++step) {
            const auto parent = parents_.find(process);
            if (parent == parents_.end())
                return false;
            if (parent->second == GetCurrentProcessId())
                return true;
            process = parent->second;
        }
        return false;
    }

private:
    std::unordered_map<DWORD, DWORD> parents_;
};

/// Whether the window belongs to a program that this one started, or that one of those started.
bool isStartedHere(HWND window) {
    return StartedPrograms().contain(window);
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

/// Hands the window manager's keys on from a window to the one of this program that has the system's keys. A window
/// manager takes no notice of a program that makes another of its windows active, and may keep the keys, with its own
/// such as Alt+F4, from a new window while the author works in another; once the window that has them is hidden, it
/// gives them to the next window in its order, the new one, and leaves them there when that one comes back without
/// the keys. The window to take them is not mapped anew, as `takeTheDisplaysKeys` maps one: it is active already, and
/// hidden it would hand its activation on.
void handWindowManagersKeysOn(HWND from) {
    if (!runsOnWine() || !IsWindowVisible(from))
        return;
    ShowWindow(from, SW_HIDE);
    ShowWindow(from, SW_SHOWNA);
}

PaletteEntries templateEntries(const ProjectPaths& paths) {
    PaletteEntries groups;
    for (const FastcardGroup& group : fastcardGroups(paths)) {
        PaletteEntries files;
        for (const auto& [name, path] : group.files) {
            files.emplace_back(name.c_str(), path.empty() ? ViewCommand::None : ViewCommand::RunFastcard);
            files.back().templatePath = path.view();
        }
        groups.emplace_back(group.label.c_str(), std::move(files));
    }
    return groups;
}

}  // namespace

bool CommandPalette::startedProgramShows(Shown shown) {
    struct Search {
        Shown shown;
        StartedPrograms programs;
        bool found = false;
    } search{shown};
    EnumWindows(
        [](HWND window, LPARAM lParam) WINAPI -> BOOL {
            auto& search = *reinterpret_cast<Search*>(lParam);
            search.found = IsWindowVisible(window) && (search.shown == Shown::AnyWindow || isDialog(window)) &&
                           search.programs.contain(window);
            return !search.found;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

void CommandPalette::open() {
    const HWND from = GetActiveWindow();
    if (!isOpen())
        create(nullptr);
    comeForward(Asked::SystemAndWindowManager, from);
}

void CommandPalette::comeForward(Asked asked, HWND from) {
    if (asked == Asked::SystemAndWindowManager)
        bringForwardWithTheKeys(hwnd);
    else
        bringForwardForTheSystem(hwnd);
    claimsKeys_ = GetActiveWindow() == hwnd;
    claimedAt_ = GetTickCount();
    claimedFrom_ = from;
    // The author comes back to choose: a key typed on the check box or the button would run the entry unseen.
    const HWND focus = GetFocus();
    if (claimsKeys_ &&
        std::ranges::none_of(lists_, [focus](const UxListViewControl& list) { return list.control == focus; }))
        focusLevel(activeLevel_);
}

void CommandPalette::moveCorner(FCPoint position) {
    if (isOpen() && IsIconic(hwnd))
        ShowWindow(hwnd, SW_RESTORE);
    rememberRect();
    rememberedRect().moveTo(position.x, position.y);
    if (isOpen())
        place();
}

void CommandPalette::showTarget() {
    const QuilletEditView* target = views_.toolTargetView();
    if (isOpen())
        setText(Target, target ? target->name : FCString("対象はありません"));
}

void CommandPalette::keepKeysInSight(HWND window) {
    // A window put above all others and then back among them goes under the popups that it owns, such as the hidden
    // tip of its list, wherever those lie, which may be under the palette: with the keys, it is raised over it again.
    if (isOpen() && !raising_ && GetActiveWindow() == window && IsWindowVisible(window) && liesUnder(window, hwnd)) {
        PostMessageA(hwnd, kRaiseWithTheKeys, 0, reinterpret_cast<LPARAM>(window));
        return;
    }
    RECT own{};
    RECT other{};
    RECT shared{};
    if (!isOpen() || GetActiveWindow() != hwnd || !IsWindowVisible(window) || !GetWindowRect(hwnd, &own) ||
        !GetWindowRect(window, &other) || !IntersectRect(&shared, &own, &other) || !liesUnder(hwnd, window))
        return;
    claimsKeys_ = false;
    SetForegroundWindow(window);
    // The window manager keeps its own keys, such as Alt+F4, with the palette under the window: they go to the window
    // too once its change of place is over.
    PostMessageA(hwnd, kHandDisplaysKeysOn, 0, reinterpret_cast<LPARAM>(window));
}

void CommandPalette::refreshTemplates() {
    if (!isOpen())
        return;
    if (shown_[1] == &categories_.front().children)
        shown_ = {&categories_};
    categories_.front() = paletteCategories(templateEntries(views_.host().project().paths())).front();
    updatePaletteLists();
}

Layout CommandPalette::layout() {
    Layout lists = row();
    for (int level = 0; level < kLevelCount; ++level) {
        lists.add(listView(FirstList + level)
                      .style(LVS_NOCOLUMNHEADER | LVS_SINGLESEL | LVS_SHOWSELALWAYS)
                      .chars(kListChars[level])
                      .lines(kListLines));
    }
    return column(std::move(lists),
                  row(label(Target), label(Message), checkBox(StayOnTop, "常に手前に表示"), button(IDOK, "実行")));
}

DWORD CommandPalette::windowStyle(bool resizable) const {
    return LayoutDialog::windowStyle(resizable) | WS_MINIMIZEBOX;
}

void CommandPalette::onInit() {
    categories_ = paletteCategories(templateEntries(views_.host().project().paths()));
    for (int level = 0; level < kLevelCount; ++level) {
        lists_[level].attach(hwnd, FirstList + level);
        lists_[level].dialogCode = DLGC_WANTALLKEYS;
        lists_[level].insertColumns({{"cmd", 0}});
    }
    shown_ = {&categories_};
    activeLevel_ = 0;
    // Its commands are for a line editor, which a dialog holds; a palette that could be clicked would come over it.
    holdWithEveryDialog(hwnd);
    watch();
    fillCommandPalette(0);
    updatePaletteLists();
    showTarget();
}

FCRect& CommandPalette::rememberedRect() const {
    return views_.host().configuration().commandPaletteRect;
}

void CommandPalette::rememberRect() const {
    if (RECT rect; isOpen() && !IsIconic(hwnd) && GetWindowRect(hwnd, &rect))
        rememberedRect() = rect;
}

void CommandPalette::place() {
    FCRect rect = rememberedRect();
    if (rect == FCRect())
        return center();
    if (RECT own; rect.isEmpty() && GetWindowRect(hwnd, &own))
        rect.setXYWH(rect.left, rect.top, FCRect(own).width(), FCRect(own).height());
    rect = onMonitor(rect);
    MoveWindow(hwnd, rect.left, rect.top, rect.width(), rect.height(), TRUE);
}

void CommandPalette::onResized() {
    for (UxListViewControl& list : lists_) {
        if (RECT client; GetClientRect(list.control, &client))
            list.setColumnWidth(0, client.right);
    }
}

void CommandPalette::watch() {
    watching = this;
    othersShown_.clear();
    SetTimer(hwnd, kOthersTimer, kOthersPeriod, nullptr);
    claimsKeys_ = false;
    lentTo_ = nullptr;
    returnTo_ = nullptr;
    activationHook_.reset(SetWindowsHookExA(WH_CBT, watchActivation, nullptr, GetCurrentThreadId()));
    inputHook_.reset(SetWindowsHookExA(WH_GETMESSAGE, watchInput, nullptr, GetCurrentThreadId()));
}

LRESULT CALLBACK CommandPalette::watchActivation(int code, WPARAM wParam, LPARAM lParam) {
    const HWND window = reinterpret_cast<HWND>(wParam);
    if (watching && code == HCBT_ACTIVATE)
        watching->onActivated(window, reinterpret_cast<const CBTACTIVATESTRUCT*>(lParam)->hWndActive);
    else if (watching && code == HCBT_DESTROYWND && window == watching->lentTo_)
        watching->onLenderClosing(window);
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

void CommandPalette::onActivated(HWND window, HWND previous) {
    noteOwedKeys(window, previous);
    // Another program's window changes nothing.
    if (!window)
        return;
    if (window == hwnd)
        mayLieOverUnseen_ = false;
    // A dialog's end gives the keys to its owner where that lies. Posted: the window is still taking the keys, and the
    // palette may yet take them back.
    if (window != hwnd && !isDialog(window) && previous && isDialog(previous) && !IsWindowVisible(previous))
        PostMessageA(hwnd, kRaiseWithTheKeys, 0, reinterpret_cast<LPARAM>(window));
    lowerLifted(window);
    const bool dialog = window != hwnd && isDialog(window);
    // A dialog that the lender hands the keys to and does not own, such as the one that a drop shows beside its
    // progress, takes over the loan.
    const bool takesOver = dialog && lentTo_ && previous == lentTo_ && !isOwnedBy(window, lentTo_);
    const bool fromPalette = previous == hwnd || takesOver;
    // A window of no owner, such as a tool window, that such a dialog took the keys from is where the author goes back
    // to when it closes; a dialog of a line editor, such as a progress, closes with it.
    if (takesOver && !returnTo_ && !GetWindow(lentTo_, GW_OWNER))
        returnTo_ = lentTo_;
    // A dialog box hides before the system hands its keys on. While the lender is shown, a window that it did not open
    // ends the loan: the author has gone on elsewhere, and a tool window that closes later has nothing to give back.
    if (lentTo_ && !isOwnedBy(window, lentTo_) && IsWindowVisible(lentTo_)) {
        lentTo_ = nullptr;
        if (!takesOver)
            returnTo_ = nullptr;
    } else if (lentTo_ && !isOwnedBy(window, lentTo_)) {
        giveKeysBack(window);
    }
    if (dialog)
        onDialogActivated(window, fromPalette);
}

void CommandPalette::noteOwedKeys(HWND window, HWND previous) {
    // A window manager that has handed the keys to a window that the author went to while the dialog was open, which
    // lies under the dialog, may hand them there again when the dialog's own dialog or box closes, although the system
    // gives them back to the dialog. Posted: that window is still taking them.
    // Only so long as a window manager takes to answer: later, the author has turned to that window.
    if (owedKeys_ && previous == owedKeys_ && window && !isOwnedBy(window, owedKeys_) &&
        GetTickCount() - owedSince_ < kWindowManagerAnswersWithin)
        PostMessageA(hwnd, kReturnOwedKeys, 0, reinterpret_cast<LPARAM>(std::exchange(owedKeys_, nullptr)));
    if (window && window != hwnd && isDialog(window) && previous && isDialog(previous) && !IsWindowVisible(previous) &&
        previous != window && isOwnedBy(previous, window)) {
        owedKeys_ = window;
        owedSince_ = GetTickCount();
    } else if (!window || window != owedKeys_)
        owedKeys_ = nullptr;
}

void CommandPalette::returnOwedKeys(HWND dialog) {
    const HWND taker = GetActiveWindow();
    if (!taker || taker == dialog || !IsWindowVisible(dialog) || !IsWindowEnabled(dialog))
        return;
    BringWindowToTop(dialog);
    SetForegroundWindow(dialog);
    // The window manager takes no notice of that. Shown anew, the window that it handed its keys to is offered them
    // again; disabled for that moment, it passes them on to the dialog, which the system has made active.
    if (!runsOnWine() || taker == hwnd || !IsWindowVisible(taker) || !IsWindowEnabled(taker))
        return;
    if (IsWindow(passingKeysOn_))
        EnableWindow(passingKeysOn_, TRUE);
    EnableWindow(taker, FALSE);
    handWindowManagersKeysOn(taker);
    passingKeysOn_ = taker;
    SetTimer(hwnd, kPassedOnTimer, kHandOnDelay, nullptr);
}

void CommandPalette::onLenderClosing(HWND dialog) {
    // One that is destroyed while it has the keys; one that closes while another program has them leaves them there.
    if (GetActiveWindow() == dialog) {
        // Asked for at once, while the author's key is fresh: a window manager turns down a later request.
        const HWND owner = GetWindow(dialog, GW_OWNER);
        giveKeysBack(owner ? GetAncestor(owner, GA_ROOT) : nullptr);
        regainKeys();
    }
    lentTo_ = nullptr;
}

void CommandPalette::regainKeys() {
    comeForward(Asked::SystemOnly, claimedFrom_);
    // Over the palette, which goes back over the line editor; the window's activation renews its loan.
    if (const HWND window = std::exchange(returnTo_, nullptr); window && IsWindowVisible(window))
        SetForegroundWindow(window);
}

void CommandPalette::onDialogActivated(HWND dialog, bool fromPalette) {
    claimsKeys_ = false;
    stepBehindTheNewlyShown(dialog);
    liftOwnersAgain(dialog);
    // The last dialog that took the keys is the one to give them back: one that the author left open and went back to
    // the palette from, such as a tool window, may stay open long after.
    if (fromPalette)
        lentTo_ = dialog;
    // Posted: the window is still being shown, and a window manager places it only then. A window that the author
    // keeps on top or not with its own box, such as the help pane, keeps the place that its box gives it when the
    // author turns to it, or the keys come back to it after a dialog: lifted, it would stay over all with its box
    // unticked.
    if (!hasItsOwnOnTopBox(dialog))
        PostMessageA(hwnd, kStepBehind, 0, reinterpret_cast<LPARAM>(dialog));
}

void CommandPalette::stepBehindTheNewlyShown(HWND dialog) {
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

void CommandPalette::liftOwnersAgain(HWND dialog) {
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
            raiseOverAll(owner, true, hwnd);
    }
}

void CommandPalette::giveKeysBack(HWND taker) {
    // The system gives the keys to the dialog's owner, which may lie under the palette.
    lentTo_ = nullptr;
    claimsKeys_ = true;
    claimedAt_ = GetTickCount();
    claimedFrom_ = taker;
    PostMessageA(hwnd, kTakeKeysBack, 0, 0);
}

LRESULT CALLBACK CommandPalette::watchInput(int code, WPARAM wParam, LPARAM lParam) {
    const UINT message = reinterpret_cast<const MSG*>(lParam)->message;
    if (code == HC_ACTION && wParam == PM_REMOVE && watching && std::ranges::count(kAuthorInput, message) > 0) {
        watching->claimsKeys_ = false;
        watching->owedKeys_ = nullptr;
        // The author is back in the editor: a palette that gave way to a program is kept on top again, once that
        // program asks nothing. A window that the program showed before the author came back is one that the palette
        // has seen by then, though its next look would come later and give way to it again.
        watching->watchOtherPrograms();
        watching->keepOnTopAgain(Shown::DialogBox);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

void CommandPalette::stepBehind(HWND dialog) {
    if (!IsWindow(dialog))
        return;
    // A dialog box is activated before it is shown, which it is once the messages of its start have been handled;
    // raised now, it would be raised unseen and then shown wherever the window manager puts it.
    if (!IsWindowVisible(dialog)) {
        if (std::ranges::count(unshown_, dialog) == 0)
            unshown_.push_back(dialog);
        SetTimer(hwnd, kUnshownTimer, kUnshownDelay, nullptr);
        return;
    }
    // The keys that the first dialog of the author's command took from the palette, the window manager's too, which
    // may have stayed there: once the window manager has taken up the dialog.
    if ((dialog == lentTo_ || std::exchange(runsWithTheKeys_, false)) && std::exchange(keysHandedTo_, dialog) != dialog)
        SetTimer(hwnd, kHandOnTimer, kHandOnDelay, nullptr);
    // Above a palette that the author keeps on top of all windows, or one that a dialog holds, the dialog is kept on
    // top too while it has the keys, and no longer: a tool window left open would otherwise lie on other programs as
    // well.
    const bool keptOnTop = isKeptOnTop(dialog);
    const bool lifts = isChecked(StayOnTop) || !IsWindowEnabled(hwnd);
    raiseOverAll(dialog, lifts, hwnd);
    if (lifts && !keptOnTop && std::ranges::count(lifted_, dialog, &Lifted::dialog) == 0)
        lifted_.push_back({dialog, holdsItsOwner(dialog)});
}

void CommandPalette::onHeld(bool held) {
    // A window manager raises a window whose frame is clicked, a press that the program never sees, and raises it
    // though a dialog holds it disabled: the palette would then lie on the dialog, which keeps the keys. While it is
    // held, it goes among the others, under the dialogs kept on top, whether or not the author keeps it on top.
    if (!held)
        return takeItsPlace();
    putAmongTheOthers(hwnd);
    // A dialog that has the keys already, as one that holds the windows only once it is open does.
    if (const HWND active = GetActiveWindow(); active && active != hwnd && isDialog(active))
        PostMessageA(hwnd, kStepBehind, 0, reinterpret_cast<LPARAM>(active));
}

void CommandPalette::takeItsPlace() {
    if (isChecked(StayOnTop) && !gaveWay_ && IsWindowEnabled(hwnd))
        SetWindowPos(hwnd, HWND_TOPMOST, 0, 0, 0, 0, kInPlace);
}

void CommandPalette::lowerLifted(HWND taker) {
    // Put under the window that takes the keys; under one kept on top, as the first of the others.
    const bool takerOnTop = !taker || isKeptOnTop(taker);
    // A modal dialog that ends gives its owner input again, although a progress may still hold it.
    const bool takerHere = taker && GetWindowThreadProcessId(taker, nullptr) == GetCurrentThreadId();
    // A dialog that holds its owner, while another program has the keys, lies under that program's window but over
    // this program's, and is lifted again when the author comes back: the windows kept on top lie among the others
    // while it is open, and a window manager may put them over it meanwhile. One that its own dialog or box holds
    // stays on top with that, which the system keeps on top while it is.
    const bool away = !takerHere && (!taker || keysWithAnotherProgram());
    std::erase_if(lifted_, [&](const Lifted& lifted) {
        if (!IsWindow(lifted.dialog))
            return true;
        const bool staysWithItsBox = away && !IsWindowEnabled(lifted.dialog);
        if ((taker && isOwnedBy(taker, lifted.dialog)) || ((takerHere || staysWithItsBox) && lifted.heldItsOwner))
            return false;
        const bool liftedAgain = away && lifted.heldItsOwner;
        if (liftedAgain && !takerOnTop)
            lieUnderAnotherProgram(lifted.dialog, taker);
        else
            SetWindowPos(lifted.dialog, takerOnTop ? HWND_NOTOPMOST : taker, 0, 0, 0, 0, kInPlace);
        return !liftedAgain;
    });
}

void CommandPalette::lieUnderAnotherProgram(HWND dialog, HWND window) {
    // A window manager puts a window that comes among the others just above its owner, which may lie under the
    // palette: the dialog goes to the top of the others instead, over every window of this program, and the window
    // that the author turned to is raised over it again, asked of that program's thread without waiting, since that
    // program may be waiting for this one.
    putAmongTheOthers(dialog);
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, kInPlace | SWP_ASYNCWINDOWPOS);
}

void CommandPalette::liftAgain() {
    for (const Lifted& lifted : lifted_) {
        if (lifted.heldItsOwner && IsWindowVisible(lifted.dialog) && !isKeptOnTop(lifted.dialog))
            raiseOverAll(lifted.dialog, true, hwnd);
    }
}

void CommandPalette::giveWayTo(HWND window) {
    // Kept on top, the palette would lie on the question or the window of a program that the author has just started
    // from the editor, and the keys would go to what cannot be seen. It goes among the others until the author types
    // or clicks in the editor again; the window, which a window manager may have put under it, comes to the front:
    // asked of that program's thread without waiting, since that program may be waiting for this one.
    putAmongTheOthers(hwnd);
    gaveWay_ = true;
    if (!window || GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId() || isKeptOnTop(window))
        return;
    SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, kInPlace | SWP_ASYNCWINDOWPOS);
    // A question stays on top until it is answered: a click that the author gives the palette for a moment would
    // bring the palette over it, and a question out of sight holds up its program.
    if (isDialog(window))
        return;
    // Any other window goes among the others once the window manager has taken it up. A window manager puts a window
    // that leaves those kept on top under the one that it gives its keys to, and it may give them to the new window
    // only later: put back at once, the window would lie under the one that the author started the program from.
    putRaisedAmongTheOthers();
    raised_ = window;
    SetTimer(hwnd, kRaisedTimer, kWindowManagerAnswersWithin, nullptr);
}

void CommandPalette::putRaisedAmongTheOthers() {
    KillTimer(hwnd, kRaisedTimer);
    if (const HWND window = std::exchange(raised_, nullptr); IsWindow(window))
        SetWindowPos(window, HWND_NOTOPMOST, 0, 0, 0, 0, kInPlace | SWP_ASYNCWINDOWPOS);
}

void CommandPalette::watchOtherPrograms() {
    std::vector<HWND> shown;
    EnumWindows(
        [](HWND window, LPARAM lParam) WINAPI -> BOOL {
            DWORD process = 0;
            if (IsWindowVisible(window) && GetWindowThreadProcessId(window, &process) &&
                process != GetCurrentProcessId())
                reinterpret_cast<std::vector<HWND>*>(lParam)->push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&shown));
    std::vector<HWND> fresh;
    std::ranges::copy_if(shown, std::back_inserter(fresh),
                         [this](HWND window) { return std::ranges::count(othersShown_, window) == 0; });
    othersShown_ = std::move(shown);
    if (fresh.empty() || !isChecked(StayOnTop))
        return;
    // A program that the editor started shows a window while the editor has the keys, as a game does after its
    // question, or a question that the window manager leaves without the keys: it comes in front of the palette.
    const StartedPrograms programs;
    for (const HWND window : fresh) {
        if (programs.contain(window) && (!gaveWay_ || isDialog(window)))
            giveWayTo(window);
    }
}

void CommandPalette::keepOnTopAgain(Shown unlessShown) {
    if (gaveWay_ && !startedProgramShows(unlessShown)) {
        gaveWay_ = false;
        takeItsPlace();
    }
}

bool CommandPalette::claimsKeysStill() const {
    // A window manager hands the keys on only as it answers: later, they went where the author chose, with its title
    // bar or a task bar, which the program does not see either. The window manager would turn down a request to take
    // them back then, and the keys would go to the palette while it showed them elsewhere.
    return claimsKeys_ && GetTickCount() - claimedAt_ < kWindowManagerAnswersWithin;
}

bool CommandPalette::takesKeysBackFrom(HWND taker) const {
    return claimsKeysStill() && taker && GetActiveWindow() == taker && IsWindowEnabled(taker) &&
           (taker == hwnd || !isDialog(taker)) && (taker == claimedFrom_ || !claimedFrom_);
}

void CommandPalette::takeKeysBack(HWND taker) {
    if (!taker)
        taker = GetActiveWindow();
    if (takesKeysBackFrom(taker))
        regainKeys();
    else
        raiseWithTheKeys(taker);
}

void CommandPalette::raiseWithTheKeys(HWND window) {
    // A window manager raises a window that it hands the keys to on the display alone, as after a press on its menu
    // bar or when the author turns to it from outside, and a dialog's end gives the keys to its owner where that
    // lies. The next change of the palette's place, or of a dialog's, then stacks the display as the system does,
    // with the palette over the window that has the keys. A palette that the author keeps on top of all stays there,
    // and one that a dialog holds lies under that dialog. While a dialog's own dialog or box, such as its file
    // chooser, holds the palette, a window manager that the author brings the palette forward through raises it on
    // the display alone, which the system's order does not show.
    if (GetActiveWindow() != window || !IsWindowVisible(window) || IsIconic(window) || !IsWindowEnabled(hwnd) ||
        isKeptOnTop(hwnd) || takesKeysBackFrom(window) || (!liesUnder(window, hwnd) && !mayLieOverUnseen_))
        return;
    raising_ = true;
    raiseOnDisplay(window);
    raising_ = false;
    mayLieOverUnseen_ = false;
}

void CommandPalette::onDestroy() {
    watching = nullptr;
    activationHook_.reset();
    inputHook_.reset();
    KillTimer(hwnd, kRefillTimer);
    KillTimer(hwnd, kUnshownTimer);
    KillTimer(hwnd, kBackTimer);
    KillTimer(hwnd, kHandOnTimer);
    KillTimer(hwnd, kOthersTimer);
    KillTimer(hwnd, kPassedOnTimer);
    putRaisedAmongTheOthers();
    if (IsWindow(passingKeysOn_))
        EnableWindow(passingKeysOn_, TRUE);
    passingKeysOn_ = nullptr;
    lifted_.clear();
    owedKeys_ = nullptr;
    othersShown_.clear();
    unshown_.clear();
    rememberRect();
    for (UxListViewControl& list : lists_)
        list.reset();
    shown_ = {};
}

const PaletteEntry* CommandPalette::selectedEntry(int level) const {
    const int index = lists_[level].nextSelected();
    return shown_[level] && index >= 0 && index < std::ssize(*shown_[level]) ? &(*shown_[level])[index] : nullptr;
}

void CommandPalette::fillCommandPalette(int level) {
    UxListViewControl& list = lists_[level];
    list.disableRedraw();
    list.deleteAllItems();
    for (const PaletteEntry& entry : shown_[level] ? *shown_[level] : PaletteEntries()) {
        if (entry.isSeparator())
            list.putItem(list.itemCount(), 0, entry.label, kNoColour, kSeparatorBack);
        else if (entry.command == ViewCommand::None)
            list.putItem(list.itemCount(), 0, entry.label, kHeadingText, kHeadingBack);
        else
            list.putItem(list.itemCount(), 0, entry.label);
    }
    list.selectItem(0);
    list.enableRedraw();
    onResized();
}

void CommandPalette::updatePaletteLists() {
    for (int level = 1; level < kLevelCount; ++level) {
        const PaletteEntry* chosen = selectedEntry(level - 1);
        const PaletteEntries* wanted = chosen ? &chosen->children : nullptr;
        if (std::exchange(shown_[level], wanted) != wanted)
            fillCommandPalette(level);
    }
    KillTimer(hwnd, kRefillTimer);
}

void CommandPalette::onTimer(UINT_PTR timerId) {
    if (timerId == kBackTimer) {
        // Another program that has the keys leaves the palette where it is, until the editor has them again.
        if (GetActiveWindow())
            keepOnTopAgain(Shown::AnyWindow);
        if (!gaveWay_ || !GetActiveWindow())
            KillTimer(hwnd, kBackTimer);
        return;
    }
    if (timerId == kOthersTimer)
        return watchOtherPrograms();
    if (timerId == kRaisedTimer)
        return putRaisedAmongTheOthers();
    if (timerId == kPassedOnTimer) {
        KillTimer(hwnd, kPassedOnTimer);
        if (IsWindow(passingKeysOn_))
            EnableWindow(std::exchange(passingKeysOn_, nullptr), TRUE);
        return;
    }
    if (timerId == kHandOnTimer) {
        KillTimer(hwnd, kHandOnTimer);
        // Shown again, a palette that takes input would take the keys back.
        if (GetActiveWindow() == keysHandedTo_ && !IsWindowEnabled(hwnd))
            handWindowManagersKeysOn(hwnd);
        return;
    }
    if (timerId != kUnshownTimer)
        return updatePaletteLists();
    KillTimer(hwnd, kUnshownTimer);
    for (const HWND dialog : std::exchange(unshown_, {}))
        stepBehind(dialog);
}

std::optional<LRESULT> CommandPalette::onNotify(NMHDR& notification) {
    const int level = static_cast<int>(notification.idFrom) - FirstList;
    if (level < 0 || level >= kLevelCount)
        return std::nullopt;
    switch (notification.code) {
        case NM_CUSTOMDRAW: return drawEntry(lists_[level], reinterpret_cast<NMLVCUSTOMDRAW&>(notification));
        case NM_SETFOCUS: activeLevel_ = level; break;
        case LVN_ITEMCHANGED: SetTimer(hwnd, kRefillTimer, kRefillDelay, nullptr); break;
        case LVN_KEYDOWN: onListKey(level, reinterpret_cast<NMLVKEYDOWN&>(notification).wVKey); break;
        case NM_DBLCLK: runPaletteEntry(level); break;
        default: break;
    }
    return std::nullopt;
}

std::optional<LRESULT> CommandPalette::onMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_ENABLE) {
        onHeld(!wParam);
        return std::nullopt;
    }
    if (message == WM_ACTIVATE) {
        // A window manager that gives the keys to a window under the palette, as one may when a dialog closes, does
        // so after the palette has taken them; posted, since the activation is still under way.
        if (LOWORD(wParam) == WA_INACTIVE && claimsKeysStill())
            PostMessageA(hwnd, kTakeKeysBack, 0, lParam);
        return std::nullopt;
    }
    // The editor has the keys again with no key or click of the author's, as when a program that it started ends. It
    // may have them only between two windows of that program, such as a question and the game's window that follows
    // it, and the palette then gives way to the next. While that program shows a window the palette looks again now
    // and then, as long as the editor has the keys: the window may close later, or be hidden only after the system
    // has handed on its keys, and no message of another program's windows comes here.
    if (message == WM_ACTIVATEAPP && wParam) {
        liftAgain();
        // A started program's window that is kept on top for a moment goes among the others once the window manager
        // has handed its keys to the window that the author came back to: sooner, it would go over that window.
        if (raised_)
            SetTimer(hwnd, kRaisedTimer, kHandOnDelay, nullptr);
        keepOnTopAgain(Shown::AnyWindow);
        if (gaveWay_)
            SetTimer(hwnd, kBackTimer, kBackPeriod, nullptr);
        return std::nullopt;
    }
    // The author has gone to another program, and what brings the editor back is no fallback of a window manager.
    if (message == WM_ACTIVATEAPP && !wParam) {
        claimsKeys_ = false;
        lowerLifted(GetForegroundWindow());
        if (isChecked(StayOnTop) && isStartedHere(GetForegroundWindow()))
            giveWayTo(GetForegroundWindow());
        return std::nullopt;
    }
    if (message == kReturnOwedKeys) {
        returnOwedKeys(reinterpret_cast<HWND>(lParam));
        return 0;
    }
    if (message == kRaiseWithTheKeys) {
        raiseWithTheKeys(reinterpret_cast<HWND>(lParam));
        return 0;
    }
    if (message == kHandDisplaysKeysOn) {
        if (const HWND window = reinterpret_cast<HWND>(lParam); runsOnWine() && takesTheKeys(window) &&
                                                                GetActiveWindow() == window &&
                                                                windowWithTheDisplaysKeys() != window)
            takeTheDisplaysKeys(window);
        return 0;
    }
    if (message == kStepBehind || message == kTakeKeysBack) {
        const HWND window = reinterpret_cast<HWND>(lParam);
        message == kStepBehind ? stepBehind(window) : takeKeysBack(window);
        return 0;
    }
    if (message != WM_CONTEXTMENU)
        return std::nullopt;
    POINT pointer{};
    GetCursorPos(&pointer);
    runCommand(static_cast<ViewCommand>(chooseFromPopup(hwnd, paletteMenu(), pointer)));
    return 0;
}

void CommandPalette::onListKey(int level, int key) {
    const bool isLast = level == kLevelCount - 1;
    const int step = keyModifiers() & kShift ? -1 : 1;
    if (key == VK_RETURN || (key == VK_RIGHT && isLast)) {
        if (!runPaletteEntry(level))
            focusLevel(level + 1);
    } else if (key == VK_TAB || key == VK_RIGHT) {
        focusLevel(level + step);
    } else if (key == VK_BACK || key == VK_LEFT) {
        focusLevel(level - 1);
    } else if (key == VK_ESCAPE) {
        // With no line editor to go back to, Esc closes the palette as it does elsewhere in a dialog; posted, because
        // the list is still handling the key.
        if (QuilletEditView* target = views_.toolTargetView())
            target->activate();
        else
            PostMessageA(hwnd, WM_COMMAND, IDCANCEL, 0);
    }
}

void CommandPalette::focusLevel(int level) {
    // Keys can be quicker than the timer.
    updatePaletteLists();
    if (level >= 0 && level < kLevelCount && lists_[level].itemCount() > 0)
        SetFocus(lists_[level].control);
}

bool CommandPalette::onOk() {
    runPaletteEntry(activeLevel_);
    return false;
}

void CommandPalette::onClick(int id) {
    if (id != StayOnTop)
        return;
    gaveWay_ = false;
    if (isChecked(id))
        SetWindowPos(hwnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    else
        putAmongTheOthers(hwnd);
}

bool CommandPalette::runPaletteEntry(int level) {
    const PaletteEntry* entry = selectedEntry(level);
    if (!entry || entry->command == ViewCommand::None)
        return false;
    runCommand(entry->command, entry->templatePath);
    return true;
}

void CommandPalette::runCommand(ViewCommand command, FCString templatePath) {
    QuilletEditView* target = views_.toolTargetView();
    if (!target || command == ViewCommand::None)
        return;
    if (target->isBlocked())
        return target->activate();
    setText(Message, "");
    const bool hadKeyboard = GetActiveWindow() == hwnd;
    // The dialogs that a command opens belong to the line editor, and a window manager may keep a new window behind
    // the one that has the keyboard unless that is its owner. The palette keeps the window manager's keys, which it
    // takes back the system's for once the command has run.
    target->activate(Raised::No);
    const unsigned displaysKeysBefore = displaysKeysTaken();
    const char* message = "";
    runsWithTheKeys_ = hadKeyboard;
    if (templatePath.empty())
        message = onPaletteCommand(*target, command);
    else
        runFastcardFile(*target, target->selectedRow(), templatePath);
    runsWithTheKeys_ = false;
    if (!isOpen())
        return;
    setText(Message, message);
    // Whatever the command left with the line editor, the author goes on choosing in the palette. Asked for at once: a
    // window manager turns down a later request, made long after the author's last key, and the palette would then
    // hold the keys behind the line editor.
    // The window manager too, where the command had it hand its keys to a window, as to a dialog in the way of a close
    // from outside: it would keep them with the line editor that they went back to after that dialog.
    if (hadKeyboard)
        lendKeysOn(target->handle,
                   displaysKeysTaken() == displaysKeysBefore ? Asked::SystemOnly : Asked::SystemAndWindowManager);
}

void CommandPalette::lendKeysOn(HWND target, Asked asked) {
    // A command may start another program, such as the layout editor, which takes the keys, or first asks the author a
    // question. The line editor may still seem active then: it has waited for that program without looking at its
    // messages, and the palette would come up over the question. While the keys are on their way to that program, no
    // window has them.
    if (GetWindowThreadProcessId(GetForegroundWindow(), nullptr) != GetCurrentThreadId())
        return;
    const HWND active = GetActiveWindow();
    if (active == target)
        return comeForward(asked, target);
    if (!active || active == hwnd)
        return;
    // A window that the command left open, such as a tool window, has the keys, and the line editor, raised for the
    // command, lies on the palette. The palette goes back over the line editor and under the window, which gives it
    // the keys when it closes (unless the author goes elsewhere first). Put just under the window, it stays under the
    // line editor on the screen: the window manager sees a change of place only for a window that comes to the top.
    lentTo_ = active;
    returnTo_ = nullptr;
    raiseOverAll(hwnd, isChecked(StayOnTop), hwnd);
    stepBehind(active);
}
