/*
 * Shows notices and questions as modal dialogs. `show`, `showInFront` and `ask` fill a record with
 * texts, captions and results, and `run` passes it to the current BoxService with a callback that
 * builds and runs the dialog. The button id that comes back is not returned as it is: `run` uses
 * it to pick an entry of `results`, so a caller can decide beforehand what each button means.
 */
#include "lib/core/ui/message_dialog.h"

#include <algorithm>

#include "lib/core/system/services.h"
#include "lib/core/text/shift_jis.h"
#include "lib/core/ui/dialog.h"
#include "lib/core/ui/rich_text.h"
#include "lib/core/ui/window_stacking_and_keys.h"

namespace {

// This order is shared by `kButtonCaptions` and by the record's `results` and `captions`, which
// are all read through `buttonIndex`. A change here has to be made in all four.
constexpr int kButtonIds[] = {IDOK, IDCANCEL, IDYES, IDNO};
constexpr const char* kButtonCaptions[] = {"OK", "キャンセル", "はい", "いいえ"};

// Every type other than the three named gets a lone OK, so the list is never empty. The
// constructor counts on that when it takes `buttons_.size() - 1`.
std::vector<int> buttonsOf(UINT style) {
    switch (style & MB_TYPEMASK) {
        case MB_OKCANCEL: return {IDOK, IDCANCEL};
        case MB_YESNO: return {IDYES, IDNO};
        case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
        default: return {IDOK};
    }
}

class MessageDialog : public LayoutDialog {
public:
    // The MB_DEFBUTTON values are multiples of MB_DEFBUTTON2, so the division gives a position
    // from 0, and `min` holds it to the last button. MB_YESNO with MB_DEFBUTTON3 gives 2, cut to
    // 1, which is No. `buttons_` must stay declared before `defaultButton_`, as members are
    // initialised in that order.
    MessageDialog(const UxMessageDialog::DIS_INFO_& info, UINT buttons)
        : LayoutDialog(info.title),
          info_(info),
          buttons_(buttonsOf(buttons)),
          inFront_((buttons & MB_SETFOREGROUND) != 0),
          defaultButton_(
              buttons_.at(std::min<std::size_t>((buttons & MB_DEFMASK) / MB_DEFBUTTON2, buttons_.size() - 1))) {}

private:
    enum Item { Message = 1455 };
    static constexpr int kTextChars = 72;
    static constexpr int kFewestLines = 4;
    static constexpr int kMostLines = 24;

    Layout layout() override {
        Layout buttons = row(spacer());
        for (const int id : buttons_) {
            const int index = UxMessageDialog::buttonIndex(id);
            const FCString& caption = info_.captions[index];
            Layout answer = button(id, caption.empty() ? kButtonCaptions[index] : caption.c_str()).chars(11);
            buttons.add(id == defaultButton_ ? answer.asDefault().focused() : std::move(answer));
        }
        return column(richEdit(Message).readOnly().chars(kTextChars).lines(linesNeeded()), buttons);
    }

    // Estimates the height from bytes, so a two-byte character counts as two columns. A single
    // line of 150 bytes gives 1 + 1 + 150 / 72 = 4 lines. The result is held between 4 and 24.
    int linesNeeded() const {
        int lines = 1;
        for (const std::string_view line : sjis::split(info_.message.view(), "\n"))
            lines += 1 + static_cast<int>(line.size()) / kTextChars;
        return std::clamp(lines, kFewestLines, kMostLines);
    }

    /// A notice, which asks nothing, may tell the end of an operation that the author turned away from; one set to the
    /// foreground comes in front at once all the same.
    bool waitsForTheAuthor() const override { return buttons_.size() == 1 && !inFront_; }

    void onInit() override {
        // Link detection is turned on before the text goes in, because the control looks for links
        // in text as it changes.
        const bool rich = info_.flags & UxMessageDialog::DIS_INFO_::RichText;
        if (rich)
            enableRichEditLinks(hwnd, Message);
        setItemTextOrRich(hwnd, Message, info_.message, rich, info_.openBracket, info_.closeBracket);
    }

    bool onCommand(int id, int code) override {
        // Takes away the selection when the message first gets the focus. Later arrivals leave it
        // alone, so that text selected for copying is kept.
        if (id == Message && code == EN_SETFOCUS && !std::exchange(hadFocus_, true))
            sendItem(Message, EM_SETSEL, 0, 0);
        return false;
    }

    void onClick(int id) override {
        if (id == IDYES || id == IDNO)
            end(id);
    }

    std::optional<LRESULT> onNotify(NMHDR& notification) override {
        const auto link = clickedLink(notification);
        if (!link)
            return std::nullopt;
        openLink(*link);
        return TRUE;
    }

    // Only a reference: the record must outlive the dialog. In `run` it does, since the dialog is
    // built and closed within the call.
    const UxMessageDialog::DIS_INFO_& info_;
    std::vector<int> buttons_;
    bool inFront_;
    int defaultButton_;
    bool hadFocus_ = false;
};

UxMessageDialog::DIS_INFO_ describe(HWND owner, TextView text, TextView title, bool markup, const char* open,
                                    const char* close) {
    UxMessageDialog::DIS_INFO_ info;
    // The temporary strings turn the views into null-terminated text and last until `setup` has
    // returned.
    info.setup(owner, FCString(text).c_str(), FCString(title).c_str());
    info.flags = markup ? UxMessageDialog::DIS_INFO_::RichText : 0;
    info.setBrackets(open, close);
    return info;
}

}  // namespace

// Puts `results` back to each button's own id as well, so a caller that wants other answers must
// set them after this call.
void UxMessageDialog::DIS_INFO_::setup(HWND ownerWindow, const char* text, const char* caption) {
    if (text)
        message = text;
    if (caption)
        title = caption;
    owner = ownerWindow;
    resetResults();
}

// A null bracket brings back the usual one, even if another was set before.
void UxMessageDialog::DIS_INFO_::setBrackets(const char* open, const char* close) {
    openBracket = open ? open : "【";
    closeBracket = close ? close : "】";
}

int UxMessageDialog::buttonIndex(int result) {
    const auto found = std::ranges::find(kButtonIds, result);
    return found == std::end(kButtonIds) ? 0 : static_cast<int>(found - kButtonIds);
}

// A result of 0 or less is read as Cancel, index 1, so a failed `ask` returns the IDNO stored
// there.
int UxMessageDialog::run(const DIS_INFO_& info, UINT buttons) {
    const int result =
        BoxService::current().showDialog({info.owner, info.message.c_str(), info.title.c_str(), buttons},
                                         [&] { return MessageDialog(info, buttons).doModal(info.owner); });
    // A question that could not be asked has not been agreed to.
    return info.results[buttonIndex(result > 0 ? result : IDCANCEL)];
}

void UxMessageDialog::show(HWND owner, TextView text, TextView title, bool markup, const char* open, const char* close,
                           TextView okCaption) {
    DIS_INFO_ info = describe(owner, text, title, markup, open, close);
    info.captions[buttonIndex(IDOK)] = FCString(okCaption);
    run(info, MB_OK);
}

void UxMessageDialog::showInFront(HWND owner, TextView text, TextView title) {
    // A window manager gives no keys to a window that opens while another program has them: it is given them as a
    // drop's dialogs are.
    const DialogsTakeTheKeys keys(owner);
    // Modal to the whole program: the owner is held by the notice itself, every other window of this thread here.
    const OtherWindowsHeld others(owner);
    // MB_SETFOREGROUND reaches the dialog inside `buttons` and stops it from waiting for the
    // author. Both guards last until `run` returns and are then released in reverse order, the
    // other windows first.
    run(describe(owner, text, title, false, nullptr, nullptr), MB_OK | MB_SETFOREGROUND | MB_TASKMODAL);
}

int UxMessageDialog::ask(HWND owner, TextView text, TextView title, bool markup, const char* open, const char* close,
                         TextView yesCaption, TextView noCaption, UINT defaultButton) {
    DIS_INFO_ info = describe(owner, text, title, markup, open, close);
    // In the order OK, Cancel, Yes, No. Closing the dialog gives IDCANCEL, index 1, and so IDNO.
    info.results = {IDYES, IDNO, IDYES, IDNO};
    info.captions[buttonIndex(IDYES)] = FCString(yesCaption);
    info.captions[buttonIndex(IDNO)] = FCString(noCaption);
    // The mask lets through only the choice of default button, so `defaultButton` cannot change
    // which buttons appear.
    return run(info, MB_YESNO | (defaultButton & MB_DEFMASK));
}
