#include "editor/lineedit/giving_way.h"

#include <tlhelp32.h>

#include <algorithm>
#include <iterator>
#include <unordered_map>
#include <utility>

#include "lib/core/system/handle.h"
#include "lib/core/ui/dialog_base.h"
#include "lib/core/ui/window_stacking_and_keys.h"

namespace {

constexpr UINT kBackPeriod = 250;
constexpr UINT kOthersPeriod = 250;
constexpr UINT kRaisedLookPeriod = 100;
/// A started program's window that the window manager does not give the keys, as it may not while the author works on
/// in the editor, is kept on top no longer than this: twice the longest that a window manager takes to answer, since a
/// busy program takes up the hand-over late.
constexpr DWORD kRaisedAtMost = 2 * kWindowManagerAnswersWithin;
/// How long a window manager takes to hand its keys to the window that the author came back to.
constexpr DWORD kBackHandOver = 100;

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

}  // namespace

void GivingWay::watch(HWND palette) {
    palette_ = palette;
    gaveWay_ = false;
    othersShown_.clear();
    SetTimer(palette_, othersTimer(), kOthersPeriod, nullptr);
}

void GivingWay::stop() {
    for (const UINT_PTR timer : {backTimer(), othersTimer()})
        KillTimer(palette_, timer);
    putRaisedAmongTheOthers();
    othersShown_.clear();
}

void GivingWay::onEditorActive(bool active) {
    if (active)
        return onBackInTheEditor();
    // The author has gone to another program, and what brings the editor back is no fallback of a window manager.
    if (keptOnTop_() && isStartedHere(GetForegroundWindow()))
        giveWayTo(GetForegroundWindow());
}

void GivingWay::onBackInTheEditor() {
    // A started program's window that is kept on top for a moment goes among the others once the window manager has
    // handed its keys to the window that the author came back to: sooner, it would go over that window.
    if (raised_) {
        raisedAt_ = GetTickCount();
        raisedFor_ = kBackHandOver;
    }
    // The editor has the keys again with no key or click of the author's in it: the program that it started has
    // ended, or the author has come back by a task bar or the window manager. While that program shows a window, the
    // palette looks again now and then, as long as the editor has the keys, since no message of another program's
    // windows comes here.
    backSince_ = GetTickCount();
    keepOnTopAgain(shownThatKeepsItAmongTheOthers());
    if (gaveWay_)
        SetTimer(palette_, backTimer(), kBackPeriod, nullptr);
}

GivingWay::Shown GivingWay::shownThatKeepsItAmongTheOthers() const {
    // The editor may have the keys only between two windows of that program, such as a question and the game's
    // window that follows it, or a window may be hidden only after the system has handed on its keys: at first, any
    // window of it keeps the palette among the others. Once a window manager would have handed the keys on, the author
    // works in the editor, and only a question that is still asked does.
    return windowManagerMayStillAnswer(backSince_) ? Shown::AnyWindow : Shown::DialogBox;
}

void GivingWay::onAuthorInput() {
    // The author is back in the editor: a palette that gave way to a program is kept on top again, once that program
    // asks nothing. A window that the program showed before the author came back is one that the palette has seen by
    // then, though its next look would come later and give way to it again.
    watchOtherPrograms();
    keepOnTopAgain(Shown::DialogBox);
}

bool GivingWay::onTimer(UINT_PTR timerId) {
    if (timerId == backTimer()) {
        // Another program that has the keys leaves the palette where it is, until the editor has them again.
        if (GetActiveWindow())
            keepOnTopAgain(shownThatKeepsItAmongTheOthers());
        if (!gaveWay_ || !GetActiveWindow())
            KillTimer(palette_, backTimer());
    } else if (timerId == othersTimer()) {
        watchOtherPrograms();
    } else if (timerId == raisedTimer()) {
        lowerRaisedOnceItHasTheKeys();
    } else {
        return false;
    }
    return true;
}

void GivingWay::giveWayTo(HWND window) {
    // The palette goes among the others until the author types or clicks in the editor again; the window, which a
    // window manager may have put under it, comes to the front: asked of that program's thread without waiting, since
    // that program may be waiting for this one.
    putAmongTheOthers(palette_);
    gaveWay_ = true;
    if (!window || GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId() || isKeptOnTop(window))
        return;
    SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, kInPlace | SWP_ASYNCWINDOWPOS);
    // A question stays on top until it is answered: a click that the author gives the palette for a moment would
    // bring the palette over it, and a question out of sight holds up its program.
    if (isDialogWindow(window))
        return;
    // Any other window goes among the others once the window manager has given it the keys. A window manager puts a
    // window that leaves those kept on top under the one that it gives its keys to, and it may give them to the new
    // window only later, the later the busier the program: put back sooner, the window would lie under the one that
    // the author started the program from.
    putRaisedAmongTheOthers();
    raised_ = window;
    raisedAt_ = GetTickCount();
    raisedFor_ = kRaisedAtMost;
    SetTimer(palette_, raisedTimer(), kRaisedLookPeriod, nullptr);
}

void GivingWay::lowerRaisedOnceItHasTheKeys() {
    // The editor's own windows may still be raised as the command that started the program ends, for as long as the
    // window manager may take to answer. Where the keys are with a third program, the author has turned to it.
    const HWND now = GetForegroundWindow();
    const DWORD kept = GetTickCount() - raisedAt_;
    if ((kept >= kWindowManagerAnswersWithin && now == raised_) || kept >= raisedFor_ ||
        (keysWithAnotherProgram() && !isStartedHere(now)))
        putRaisedAmongTheOthers();
}

void GivingWay::putRaisedAmongTheOthers() {
    KillTimer(palette_, raisedTimer());
    if (const HWND window = std::exchange(raised_, nullptr); IsWindow(window))
        SetWindowPos(window, HWND_NOTOPMOST, 0, 0, 0, 0, kInPlace | SWP_ASYNCWINDOWPOS);
}

void GivingWay::watchOtherPrograms() {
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
    if (fresh.empty() || !keptOnTop_())
        return;
    // A program that the editor started shows a window while the editor has the keys, as a game does after its
    // question, or a question that the window manager leaves without the keys: it comes in front of the palette.
    const StartedPrograms programs;
    for (const HWND window : fresh) {
        if (programs.contain(window) && (!gaveWay_ || isDialogWindow(window)))
            giveWayTo(window);
    }
}

bool GivingWay::startedProgramShows(Shown shown) {
    struct Search {
        Shown shown;
        StartedPrograms programs;
        bool found = false;
    } search{shown};
    EnumWindows(
        [](HWND window, LPARAM lParam) WINAPI -> BOOL {
            auto& search = *reinterpret_cast<Search*>(lParam);
            search.found = IsWindowVisible(window) && (search.shown == Shown::AnyWindow || isDialogWindow(window)) &&
                           search.programs.contain(window);
            return !search.found;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

void GivingWay::keepOnTopAgain(Shown unlessShown) {
    if (gaveWay_ && !startedProgramShows(unlessShown)) {
        gaveWay_ = false;
        takeItsPlace_();
    }
}
