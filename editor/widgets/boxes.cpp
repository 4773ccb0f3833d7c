#include "editor/widgets/boxes.h"

#include <optional>
#include <vector>

#include "lib/core/files/path_name.h"
#include "lib/core/text/fields.h"
#include "lib/core/ui/message_dialog.h"

namespace {

/// A window that a question brings forward, so that the author sees what it is about: restored when it is minimised,
/// and in front of the others. A question that the author leaves puts back where the windows stood, since leaving it
/// means to change nothing.
class BroughtForward {
public:
    explicit BroughtForward(HWND window);
    /// As far as the system lets a program. Another program's window can be made active again while this one is in
    /// front, as it is when its question has just ended.
    void putBack() const;

private:
    /// A window that this may move, and the window that lay just above it.
    struct Stacked {
        HWND window;
        HWND above;
    };

    void stackAsBefore() const;

    HWND window_;
    WINDOWPLACEMENT placement_{.length = sizeof(WINDOWPLACEMENT)};
    bool wasMinimised_;
    HWND active_;
    HWND focus_;
    std::vector<Stacked> stacking_;  // from the top
};

BroughtForward::BroughtForward(HWND window)
    : window_(window), wasMinimised_(IsIconic(window)), active_(GetForegroundWindow()), focus_(GetFocus()) {
    GetWindowPlacement(window, &placement_);
    HWND above = nullptr;
    for (HWND stacked = GetTopWindow(nullptr); stacked; above = stacked, stacked = GetWindow(stacked, GW_HWNDNEXT)) {
        if (stacked == window || stacked == active_)
            stacking_.push_back({stacked, above});
    }

    if (wasMinimised_)
        ShowWindow(window, SW_RESTORE);
    if (active_ != window) {
        SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        SetForegroundWindow(window);
    }
}

void BroughtForward::putBack() const {
    if (!IsWindow(window_))
        return;
    // The desktop is named as the active window while no window has the keys: there is none to give them back to.
    if (active_ != window_ && IsWindow(active_) && active_ != GetDesktopWindow()) {
        SetForegroundWindow(active_);
        if (IsWindow(focus_) && (focus_ == active_ || IsChild(active_, focus_)))
            SetFocus(focus_);
    }
    if (wasMinimised_ && !IsIconic(window_)) {
        // The placement brings back whether the window is to come up maximised when it is next restored.
        WINDOWPLACEMENT minimised = placement_;
        minimised.showCmd = SW_SHOWMINNOACTIVE;
        SetWindowPlacement(window_, &minimised);
    }
    stackAsBefore();
}

void BroughtForward::stackAsBefore() const {
    // From the top down, so that each window lies again under the one that lay above it.
    for (const auto& [window, above] : stacking_) {
        if (IsWindow(window) && (!above || IsWindow(above)))
            SetWindowPos(window, above ? above : HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
}

}  // namespace

void infoBox(HWND owner, TextView text, TextView caption) {
    UxMessageDialog::show(owner, text, caption);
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

SaveAnswer askToSave(HWND owner, TextView text, TextView caption, bool offerCancel) {
    const std::optional<BroughtForward> broughtForward = owner ? std::optional<BroughtForward>(owner) : std::nullopt;
    UxMessageDialog::DIS_INFO_ info;
    info.setup(owner, FCString(text).c_str(), FCString(caption).c_str());
    info.flags |= UxMessageDialog::DIS_INFO_::RichText;
    // Unlike `ask`, this keeps the dialog's IDCANCEL for Esc and the close box, and for a dialog that could not be
    // shown.
    switch (UxMessageDialog::run(info, offerCancel ? MB_YESNOCANCEL : MB_YESNO)) {
        case IDYES: return SaveAnswer::Save;
        case IDNO: return SaveAnswer::Discard;
        default: break;
    }
    if (broughtForward)
        broughtForward->putBack();
    return SaveAnswer::Keep;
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
