#include "editor/widgets/boxes.h"

#include "lib/core/files/path_name.h"
#include "lib/core/text/fields.h"
#include "lib/core/ui/message_dialog.h"

namespace {

/// Restores the window when it is minimised, and brings it in front of the others.
void bringForward(HWND window) {
    if (IsIconic(window))
        ShowWindow(window, SW_RESTORE);
    if (GetForegroundWindow() != window) {
        SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        SetForegroundWindow(window);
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
    if (owner)
        bringForward(owner);
    UxMessageDialog::DIS_INFO_ info;
    info.setup(owner, FCString(text).c_str(), FCString(caption).c_str());
    info.flags |= UxMessageDialog::DIS_INFO_::RichText;
    // Unlike `ask`, this keeps the dialog's IDCANCEL for Esc and the close box, and for a dialog that could not be
    // shown.
    switch (UxMessageDialog::run(info, offerCancel ? MB_YESNOCANCEL : MB_YESNO)) {
        case IDYES: return SaveAnswer::Save;
        case IDNO: return SaveAnswer::Discard;
        default: return SaveAnswer::Keep;
    }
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
