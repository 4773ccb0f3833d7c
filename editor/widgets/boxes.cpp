#include "editor/widgets/boxes.h"

#include <algorithm>
#include <optional>
#include <ranges>
#include <span>
#include <vector>

#include "lib/core/files/path_name.h"
#include "lib/core/system/os_version.h"
#include "lib/core/text/fields.h"
#include "lib/core/ui/dialog_base.h"
#include "lib/core/ui/message_dialog.h"
#include "lib/core/ui/window_stacking_and_keys.h"

namespace {

/// Once a question has gone, the window manager gives its keys back to the owner only as it learns of it, and it hands
/// them on from a window that closes only while that window has them. The operation that goes on may close the owner
/// at once, as a save question's Yes or No does: the keys would then stay with no window. So before the operation goes
/// on, the window manager's messages are taken for a moment, long enough for it to answer.
void letTheKeysComeBack() {
    if (runsOnWine())
        askUntilItHolds([] {}, [] { return true; });
}

/// Whether parts of the two windows lie on the same place of the screen.
bool overlap(HWND window, HWND other) {
    RECT one{};
    RECT two{};
    RECT common{};
    return GetWindowRect(window, &one) && GetWindowRect(other, &two) && IntersectRect(&common, &one, &two);
}

/// The windows of this thread as the author sees them before a question: their order from the top, which of them are
/// minimised, and which has the keys. A question that the author leaves puts them back, since leaving it means to
/// change nothing.
class WindowsAsTheyStood {
public:
    /// `about` is the window that the question is about.
    explicit WindowsAsTheyStood(HWND about);
    /// As far as the system lets a program.
    void putBack() const;

private:
    struct Noted {
        HWND window;
        WINDOWPLACEMENT placement;
    };

    /// The window that lies on top of the others, but those kept on top of all; null when every one is minimised.
    HWND noteEachWindow();
    /// Which window the author was in: the active one, unless a close from outside made another active.
    void findWhereTheAuthorWas(HWND topShown);
    bool isOurs(HWND window) const;
    void putOnTop(HWND window);
    void minimiseAgain() const;
    void stackAsBefore() const;
    void giveTheKeysBack() const;

    std::vector<Noted> windows_;  // from the top
    HWND about_;
    HWND active_;
    HWND focus_;
};

WindowsAsTheyStood::WindowsAsTheyStood(HWND about) : about_(about), active_(GetForegroundWindow()), focus_(GetFocus()) {
    findWhereTheAuthorWas(noteEachWindow());
}

HWND WindowsAsTheyStood::noteEachWindow() {
    HWND topShown = nullptr;
    for (const HWND window : windowsOfThisThread()) {
        Noted& noted = windows_.emplace_back(window, WINDOWPLACEMENT{.length = sizeof(WINDOWPLACEMENT)});
        GetWindowPlacement(window, &noted.placement);
        if (!topShown && !IsIconic(window) && !isKeptOnTop(window))
            topShown = window;
    }
    return topShown;
}

bool WindowsAsTheyStood::isOurs(HWND window) const {
    return std::ranges::any_of(windows_, [window](const Noted& noted) { return noted.window == window; });
}

void WindowsAsTheyStood::findWhereTheAuthorWas(HWND topShown) {
    // A window that a task bar closes is made active first, though the author has not turned to it. When the system
    // tells which window had the keys before, the author was there.
    if (const HWND before = about_ ? activeBeforeClosing(active_) : nullptr; isOurs(before) && !IsIconic(before)) {
        active_ = before;
        focus_ = nullptr;
        return;
    }
    // Closed so while the author is in another program, the window comes in front with its question, and that is how
    // the author last saw the editor's windows: a question left leaves it there, with the keys.
    if (about_ && madeActiveToClose(about_) && !isOurs(activeBeforeClosing(about_)) && !IsIconic(about_)) {
        putOnTop(about_);
        active_ = about_;
        focus_ = nullptr;
        return;
    }
    // Otherwise a question about the active window is one that the author asked for there. One about the window on
    // top, while another is active, was asked by a close that made the other active: the author sees the one on top
    // active. The order of this thread's windows is trusted no further, since it need not be the order that the
    // display shows: a window that the author moved from outside may lie under another here, though not there.
    // A question on a command is about no window, and none may be on top but those kept there: the keys stay.
    if (isOurs(active_) && topShown && active_ != about_ && topShown == about_ && !isOwnedBy(topShown, active_))
        active_ = topShown;
}

/// Notes the window as lying above the others of this thread.
void WindowsAsTheyStood::putOnTop(HWND window) {
    const auto noted = std::ranges::find(windows_, window, &Noted::window);
    if (noted != windows_.end())
        std::rotate(windows_.begin(), noted, std::next(noted));
}

void WindowsAsTheyStood::putBack() const {
    minimiseAgain();
    stackAsBefore();
    giveTheKeysBack();
}

void WindowsAsTheyStood::minimiseAgain() const {
    for (const auto& [window, placement] : windows_) {
        if (placement.showCmd == SW_SHOWMINIMIZED && IsWindow(window) && !IsIconic(window)) {
            // The placement brings back whether the window is to come up maximised when it is next restored.
            WINDOWPLACEMENT minimised = placement;
            minimised.showCmd = SW_SHOWMINNOACTIVE;
            SetWindowPlacement(window, &minimised);
        }
    }
}

void WindowsAsTheyStood::stackAsBefore() const {
    std::vector<HWND> before;
    for (const auto& [window, placement] : windows_) {
        if (IsWindow(window))
            before.push_back(window);
    }
    std::vector<HWND> now;
    for (const HWND window : windowsOfThisThread()) {
        if (std::ranges::find(before, window) != before.end())
            now.push_back(window);
    }
    // The windows under those that were moved lie as they did. A window manager can only be asked to raise a window,
    // so the others are raised from the lowest up; a minimised window is not shown, and needs no raising.
    const auto lowestMoved = std::ranges::mismatch(before | std::views::reverse, now | std::views::reverse).in1;
    for (auto window = lowestMoved; window != before.rend(); ++window) {
        if (!IsIconic(*window))
            raiseOnDisplay(*window);
    }
}

void WindowsAsTheyStood::giveTheKeysBack() const {
    // The desktop is named as the active window while no window has the keys: there is none to give them back to.
    if (!IsWindow(active_) || active_ == GetDesktopWindow() || IsIconic(active_))
        return;
    // Another program's window would be made active for the system alone: the window manager, which handed its keys
    // to the question, keeps them with this program, and nothing typed would reach either window. It falls back to
    // the window that the question was about, unless another lies over it, as when the author had brought the main
    // window over that line editor before turning away: the window put back in front takes them, the one that the
    // author was last on here. Of windows apart, none is in front of another that the author sees, and the order of
    // this thread's windows, which need not be the display's, decides nothing between them.
    DWORD program = 0;
    GetWindowThreadProcessId(active_, &program);
    if (runsOnWine() && program != GetCurrentProcessId() && windowWithTheDisplaysKeys()) {
        const bool aboutTakesThem = about_ && takesTheKeys(about_);
        const auto inFront = std::ranges::find_if(windows_, [&](const Noted& noted) {
            const bool seenInFront = !aboutTakesThem || noted.window == about_ || overlap(noted.window, about_);
            return takesTheKeys(noted.window) && !isKeptOnTop(noted.window) && seenInFront;
        });
        if (inFront == windows_.end())
            return;
        // Where the window manager has fallen back to that window already, nothing more is asked of it: the author
        // may be turning to another window meanwhile, which the keys would be taken back from.
        letTheKeysComeBack();
        if (GetForegroundWindow() != inFront->window || windowWithTheDisplaysKeys() != inFront->window)
            giveTheKeys(inFront->window, nullptr, Raised::OnDisplay);
        return;
    }
    // The windows that the question held come back to input only as it ends, and a window manager may meanwhile have
    // handed the keys to the question's owner, or hand them there later, once the author has clicked another window.
    giveTheKeys(active_, focus_, Raised::OnDisplay);
}

/// Whether no shown window lies above the window but those that it owns, and those kept on top of all, such as a help
/// pane that the author keeps there: no raise puts a window over those.
bool liesOnTop(HWND window) {
    for (HWND above = GetWindow(window, GW_HWNDPREV); above; above = GetWindow(above, GW_HWNDPREV)) {
        if (IsWindowVisible(above) && GetWindow(above, GW_OWNER) != window && !isKeptOnTop(above))
            return false;
    }
    return true;
}

/// A window manager answers a restore later, and may then show the window under others, or even minimise it when it
/// had not yet done so when it was asked before: the window is raised again until it has stayed in front a while.
void holdInFront(HWND window) {
    askUntilItHolds([=] { bringForwardForTheSystem(window); }, [=] { return !IsIconic(window) && liesOnTop(window); });
}

/// Brings the window that a question is about in front of the others with the keys, restored if it was minimised, and
/// held there against a window manager that answers the restore late.
void bringAskedAboutForward(HWND window) {
    const bool minimised = IsIconic(window);
    // A question shown over a window that has not the window manager's keys would be left without them, drawn as
    // inactive, with the window manager's own keys such as Alt+F4 acting elsewhere.
    if (runsOnWine() && !minimised && windowWithTheDisplaysKeys() != window)
        takeTheDisplaysKeys(window);
    bringForwardForTheSystem(window);
    if (minimised)
        holdInFront(window);
}

/// The row of questions being asked, if any.
SaveQuestionRow* currentRow = nullptr;

}  // namespace

struct SaveQuestionRow::Before : WindowsAsTheyStood {
    using WindowsAsTheyStood::WindowsAsTheyStood;
};

SaveQuestionRow::SaveQuestionRow() : outer_(std::exchange(currentRow, this)) {}

SaveQuestionRow::~SaveQuestionRow() {
    currentRow = outer_;
}

const SaveQuestionRow::Before& SaveQuestionRow::before(HWND about) {
    if (outer_)
        return outer_->before(about);
    if (!before_)
        before_ = std::make_unique<Before>(about);
    return *before_;
}

namespace {

QuestionsAbout* currentSubject = nullptr;

}  // namespace

QuestionsAbout::QuestionsAbout(HWND window) : window_(window), outer_(std::exchange(currentSubject, this)) {}

QuestionsAbout::~QuestionsAbout() {
    currentSubject = outer_;
}

HWND QuestionsAbout::owner() {
    // A notice in front of a minimised or hidden window would not be seen: the window that has the keys takes it.
    if (!currentSubject || !IsWindow(currentSubject->window_) || !IsWindowVisible(currentSubject->window_) ||
        IsIconic(currentSubject->window_))
        return nullptr;
    // A dialog of the window, from which the author gave the command, waits for the answer itself.
    const HWND active = GetActiveWindow();
    return active && isOwnedBy(active, currentSubject->window_) ? active : currentSubject->window_;
}

void infoBox(HWND owner, TextView text, TextView caption) {
    UxMessageDialog::show(owner, text, caption);
}

void infoBoxInFront(HWND owner, TextView text, TextView caption) {
    UxMessageDialog::showInFront(owner, text, caption);
}

bool requireChoice(HWND picker, bool chosen) {
    if (!chosen)
        infoBox(picker, "一覧から選択して下さい。", kWarningTitle);
    return chosen;
}

bool askYesNo(HWND owner, TextView text, TextView caption, SafeAnswer safe) {
    return UxMessageDialog::ask(owner, text, caption, true, nullptr, nullptr, {}, {},
                                safe == SafeAnswer::No ? MB_DEFBUTTON2 : MB_DEFBUTTON1) == IDYES;
}

namespace {

/// Why a question is asked: for the close of its owner, which a task bar can ask of a window that the author has not
/// turned to, or on a command that the author gave in the window that has the keys.
enum class Asked { ForAClose, OnACommand };

/// The answers on which the operation goes on: a save question's No goes on without saving, while on a question with
/// work at stake only Yes lets the work go.
constexpr int kSaveGoesOn[] = {IDYES, IDNO};
constexpr int kWorkGoesOn[] = {IDYES};

/// Asks in front of the question's owner, which is brought forward, with the editor's other windows held. Unlike `ask`,
/// this keeps the dialog's IDCANCEL for Esc and the close box, and for a dialog that could not be shown.
int askWithTheOthersHeld(const FCString& text, const FCString& caption, HWND owner, UINT buttons) {
    UxMessageDialog::DIS_INFO_ info;
    info.setup(owner, text.c_str(), caption.c_str());
    info.flags |= UxMessageDialog::DIS_INFO_::RichText;
    // The other windows take no input, so that the question is modal to the whole program: the author cannot start
    // another close, or any other command, inside its own loop. The window that it is about is left to the question,
    // which takes its input away and gives it back itself. They are held first: a window kept on top of all, such as
    // the command palette, then goes among the others, where it no longer hides the owner brought forward. The system
    // tells the window manager of a raise only for a window that comes to lie above all others.
    const OtherWindowsHeld others(owner, KeysAfterADialog::LeftToTheHolder);
    if (owner)
        bringAskedAboutForward(owner);
    return UxMessageDialog::run(info, buttons);
}

/// Asks in front of `owner`, with the other windows held. An answer on which nothing is done, as when the question is
/// left without Yes or No, puts back the windows as they stood, before the first question of a row.
int askHeld(HWND owner, TextView text, TextView caption, UINT buttons, Asked asked, std::span<const int> goesOn) {
    SaveQuestionRow single;
    // A question on a command is about no window that the system made active to close it.
    const WindowsAsTheyStood* before = owner ? &single.before(asked == Asked::ForAClose ? owner : nullptr) : nullptr;
    const int answer = askWithTheOthersHeld(FCString(text), FCString(caption), owner, buttons);
    if (std::ranges::find(goesOn, answer) == goesOn.end()) {
        if (before)
            before->putBack();
    } else if (owner) {
        letTheKeysComeBack();
    }
    return answer;
}

}  // namespace

SaveAnswer askToSave(HWND owner, TextView text, TextView caption, bool offerCancel) {
    switch (askHeld(owner, text, caption, offerCancel ? MB_YESNOCANCEL : MB_YESNO, Asked::ForAClose, kSaveGoesOn)) {
        case IDYES: return SaveAnswer::Save;
        case IDNO: return SaveAnswer::Discard;
        default: return SaveAnswer::Keep;
    }
}

bool askWithWorkAtStake(HWND owner, TextView text, TextView caption, SafeAnswer safe) {
    const UINT buttons = MB_YESNO | (safe == SafeAnswer::No ? MB_DEFBUTTON2 : MB_DEFBUTTON1);
    return askHeld(owner, text, caption, buttons, Asked::OnACommand, kWorkGoesOn) == IDYES;
}

void notImplementedBox(HWND owner) {
    infoBox(owner, "まだ実装されていません。忘れられている可能性もあります。");
}

bool confirmOverwrite(HWND owner, TextView path) {
    if (!fileExists(path))
        return true;
    const FCString name = FCPathName(path).getFileName();
    return askYesNo(owner, name + "はすでに存在しています。\n上書きしてもよろしいですか？", "上書きの確認");
}

bool confirmLongTime(HWND owner, int milliseconds, bool allowMinusOne) {
    constexpr unsigned kLongTime = 120000;
    constexpr unsigned kSecond = 1000;
    const auto time = static_cast<unsigned>(milliseconds);
    if (time < kLongTime || (allowMinusOne && milliseconds == -1))
        return true;
    const FCString question = concatenate("時間指定に ", time / kSecond, ".", time % kSecond,
                                          "秒が指定されました。\n少し長めの時間ですが、この指定で間違いありませんか？");
    return askYesNo(owner, question, "指定時間の確認");
}
