/*
 * Runs two modal dialogs, for the screen aspect and for a name, and turns the way each was closed
 * into an answer for the engine. The aspect dialog collects its answer in a field that starts as
 * "no change". The name dialog ends with the number of the button pressed, which editName
 * translates, and writes to the caller's string itself.
 */
#include "runtime/app/dialogs/engine_dialogs.h"

#include "lib/core/text/shift_jis.h"
#include "lib/core/ui/dialog.h"
#include "lib/core/ui/rich_text.h"

using namespace app_requests;

namespace {

class ScreenAspectDialog : public LayoutDialog {
public:
    explicit ScreenAspectDialog(ScreenAspectRatio present)
        : LayoutDialog("画面縦横比(ScreenAspectRatio)の設定"), present_(present) {}

    // This value stands unless OK finds one of the fixed choices checked, so cancelling keeps the
    // present ratio.
    ScreenAspect answer = AskAspect;

private:
    enum Item { Explanation = 1001, Other = 1024 };
    // One row ties a button to its caption, the ratio that preselects it and the answer it gives.
    // A ratio of 0:0 selects the game's own aspect.
    static constexpr struct {
        int item;
        const char* caption;
        ScreenAspectRatio ratio;
        ScreenAspect aspect;
    } kChoices[] = {
        {1021, "標準設定（ゲームオリジナルのSARを利用します）", {0, 0}, OwnAspect},
        {1022, "４：３（ゲーム画面を４：３に設定します）", {4, 3}, Aspect4To3},
        {1023, "５：４（ゲーム画面を５：４に設定します）", {5, 4}, Aspect5To4},
    };

    Layout layout() override {
        Layout choices = column();
        for (const auto& choice : kChoices)
            choices.add(radio(choice.item, choice.caption));
        choices.add(radio(Other, "その他"));
        return column(choices, richEdit(Explanation).readOnly().chars(76).lines(7).fixedHeight(),
                      row(spacer(), button(IDOK, "設定").chars(11).focused(), button(IDCANCEL, "中止").chars(11)));
    }

    void onInit() override {
        setItemTextOrRich(
            hwnd, Explanation,
            "ゲーム画面（ゲームのウィンドウ）そのものの縦横比を設定します。\n"
            "ゲーム画面は「【0xC00000】オリジナルの横幅ｘその横幅で指定ＳＡＲになるように計算した高さ【-1】」"
            "で表示されるようになります。例えば、1024x567(16:9)で作られたゲームは、4:3に設定することで、"
            "1024x768(4:3)で表示されるようになります。"
            "同様に、5:4に設定すると、1024x819(約5:4)で表示されるようになります。\n\n"
            "【0xC00000】設定された値は【B】次回起動時から有効【N】になりますのでご注意下さい。【-1】");
        // A ratio from the table checks its button and disables the last one, which has no ratio
        // to offer. Any other, such as 16:10, is shown in the last button's caption, and no button
        // is checked.
        for (const auto& choice : kChoices) {
            if (choice.ratio == present_) {
                check(choice.item);
                disableItem(Other);
                return;
            }
        }
        setText(Other, FCString::format("その他(ユーザー指定 %d:%d)", present_.across, present_.down));
    }

    bool onOk() override {
        // The last button is not in the table, so OK with it checked leaves the ratio alone.
        for (const auto& choice : kChoices) {
            if (isChecked(choice.item))
                answer = choice.aspect;
        }
        return true;
    }

    ScreenAspectRatio present_;
};

class NameDialog : public LayoutDialog {
public:
    enum Item { Explanation = 1001, OldName = 1135, Change = 1136, NewName = 1137, Reset = 1138 };

    explicit NameDialog(FCString& name) : LayoutDialog("名前の変更"), name_(name) {}

private:
    // Room for four full-width characters, which take two bytes each in Shift-JIS.
    static constexpr int kLongestName = 8;  ///< in bytes

    Layout layout() override {
        return column(
            form("現在の名前", edit(OldName).readOnly().grow(), "設定したい名前", edit(NewName).grow().focused()),
            richEdit(Explanation).readOnly().chars(56).lines(5).fixedHeight(),
            row(spacer(), button(Change, "変更").chars(11).asDefault(), button(Reset, "初期化").chars(11),
                button(IDCANCEL, "中止").chars(11)));
    }

    void onInit() override {
        setText(OldName, name_);
        // This limit alone is not enough: eight full-width characters pass it but take 16 bytes,
        // so onClick cuts the text again.
        sendItem(NewName, EM_LIMITTEXT, kLongestName);
        setItemTextOrRich(hwnd, Explanation,
                          "変更：名前を「設定したい名前」に変更します\n初期化：名前を初期状態にします\n"
                          "中止：名前の変更を中止します\n入力できる文字は、【0xC00000】全角で４文字以下【-1】です。");
    }

    void onClick(int id) override {
        // The control's limit counts characters.
        if (id == Change)
            name_ = sjis::truncate(text(NewName), kLongestName);
        // Reset closes the dialog without touching the name; putting the first name back is left
        // to the caller.
        if (id == Change || id == Reset)
            end(id);
    }

    // The caller's own string, which must outlive the dialog.
    FCString& name_;
};

}  // namespace

ScreenAspect askScreenAspect(HWND owner, ScreenAspectRatio present) {
    ScreenAspectDialog dialog(present);
    dialog.doModal(owner);
    return dialog.answer;
}

NameAnswer editName(HWND owner, FCString& name) {
    // Cancelling and closing the window both fall to the default.
    switch (NameDialog(name).doModal(owner)) {
        case NameDialog::Change: return NameChanged;
        case NameDialog::Reset: return NameToBeReset;
        default: return NameKept;
    }
}
