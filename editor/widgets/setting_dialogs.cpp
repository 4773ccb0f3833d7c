/*
 * Runs small modal dialogs that each edit one value, all built on the template SettingDialog. The
 * derived class puts the starting value into its fields in onInit; on OK, read() takes it out
 * again, accepts() judges it, and only an accepted value replaces value_, which run() returns. The
 * free functions at the end make a dialog, run it and pass its answer on.
 */
#include "editor/widgets/setting_dialogs.h"

#include <shlobj.h>

#include "editor/model/project/questions.h"
#include "editor/widgets/boxes.h"
#include "lib/core/files/path_name.h"
#include "lib/core/text/fields.h"
#include "lib/core/text/shift_jis.h"
#include "lib/core/ui/dialog.h"
#include "lib/core/ui/file_dialog.h"
#include "lib/core/ui/rich_text.h"

namespace {

// The dialogs share these ids, as only one of them owns its window's controls. Within a single
// layout they must differ, because fields are read and set by id.
enum Item {
    Explanation = 1455,
    Field = 1270,
    Browse = 1624,
    Check = 1078,
    FirstChoice = 1585,
    SecondChoice = 1596,
    Width = 1782,
    Height = 1783,
};

constexpr int kDialogChars = 56;

FCString settingTitle(TextView name) {
    return FCString(name) + "の設定";
}

// A derived class supplies layout(), onInit() and read(), and overrides accepts() only when some
// input must be turned down.
template <class Value>
class SettingDialog : public LayoutDialog {
public:
    SettingDialog(TextView title, Value value) : LayoutDialog(title), value_(std::move(value)) {}

    // The result is a copy of value_, so it outlives the dialog object.
    std::optional<Value> run(HWND ownerWindow) {
        return doModal(ownerWindow) == IDOK ? std::optional(value_) : std::nullopt;
    }

protected:
    virtual Value read() const = 0;

    Value value_;

private:
    // Adds the OK and Cancel buttons under the content, which is why the layouts below have none.
    Layout frame(Layout content) override { return column(std::move(content), okCancel()); }

    bool onOk() override {
        Value typed = read();
        // Returning false keeps the dialog open with the typed text in place. value_ is not yet
        // touched, so a refused entry leaves the former value whole.
        if (!accepts(typed))
            return false;
        value_ = std::move(typed);
        return true;
    }

    /// Whether the value can be stored; a dialog that refuses it has told the author why.
    virtual bool accepts(const Value&) { return true; }

protected:
    /// Whether the fields hold the numbers that were read from them, as typed; else the author is told of the first
    /// that does not, by the setting's name: "8x" would be stored as 8, and an emptied field as 0.
    bool holdNumbersAsTyped(std::initializer_list<int> fields, TextView name) {
        // Fields are tested in the order given and the first bad one ends the loop, so the author
        // sees one message and is led to that field.
        for (const int field : fields) {
            if (isWholeInt(text(field)))
                continue;
            infoBox(hwnd, concatenate("「", name, "」の指定が正しくありません。"), kWarningTitle);
            revealItem(field);
            return false;
        }
        return true;
    }
};

class TextSettingDialog : public SettingDialog<FCString> {
public:
    TextSettingDialog(const TextSetting& setting, const FCString& value)
        : SettingDialog(settingTitle(setting.name), value), setting_(setting) {}

private:
    Layout layout() override {
        // The help follows the title with nothing between them, so any break has to be part of the
        // help text.
        return column(label(Explanation, settingTitle(setting_.name) + setting_.help).chars(kDialogChars),
                      row(edit(Field).grow(), button(Browse, "参照...").on([this] { browse(); })));
    }

    void onInit() override {
        setText(Field, value_);
        enableItem(Browse, setting_.browse != TextSetting::Browse::None);
    }

    void browse() {
        const FCString title = setting_.name + "を選択してください";
        if (setting_.browse == TextSetting::Browse::Folder) {
            // CSIDL_DRIVES starts the tree at the computer, and BIF_RETURNONLYFSDIRS keeps OK from
            // taking places that have no file path. Cancelling leaves the field as it was.
            if (FCPathName folder;
                folder.browseFolder(hwnd, CSIDL_DRIVES, title.c_str(), BIF_RETURNONLYFSDIRS, text(Field)))
                setText(Field, folder);
            return;
        }
        FCFileDialog dialog(FCFileDialog::Open, hwnd);
        dialog.setFilter(setting_.filter);
        dialog.setTitle(title);
        if (dialog.run())
            setText(Field, dialog.fileBuffer);
    }

    bool accepts(const FCString& value) override {
        // `refusal` may be unset, and calling an empty std::function would throw, so it is tested
        // first. The value it gets comes from read(), so a folder already has its backslash.
        const std::optional<FCString> refusal = setting_.refusal ? setting_.refusal(value) : std::nullopt;
        if (!refusal)
            return true;
        infoBox(hwnd, *refusal, kWarningTitle);
        revealItem(Field);
        return false;
    }

    FCString read() const override {
        const FCString typed = text(Field);
        const bool isFolder = setting_.browse == TextSetting::Browse::Folder && !typed.empty();
        // "C:\data" becomes "C:\data\", and a path that already ends so is unchanged. An empty
        // field stays empty, as a lone backslash would mean the root of the drive. The test has to
        // know Shift_JIS: the second byte of a character such as 表 equals a backslash, and a
        // bytewise test would take it for one.
        return isFolder && !sjis::endsWith(typed, "\\") ? typed + "\\" : typed;
    }

    // Held by reference: the caller's setting must live until run() returns.
    const TextSetting& setting_;
};

class NumberSettingDialog : public SettingDialog<int> {
public:
    NumberSettingDialog(TextView name, int value) : SettingDialog(settingTitle(name), value), name_(name) {}

private:
    Layout layout() override { return column(label(Explanation, settingTitle(name_)), number(Field).chars(32).grow()); }
    void onInit() override { setInt(Field, value_); }
    int read() const override { return textInt(Field); }
    // The number passed in is ignored, since it no longer shows what was typed; the text of the
    // field is tested instead.
    bool accepts(const int&) override { return holdNumbersAsTyped({Field}, name_); }

    // A copy, kept for the message that accepts() may show.
    FCString name_;
};

class CheckSettingDialog : public SettingDialog<bool> {
public:
    // Takes the finished title, unlike its neighbours, which build it from the setting's name;
    // editCheckSetting does that beforehand.
    CheckSettingDialog(TextView title, TextView text, bool state) : SettingDialog(title, state), text_(text) {}

private:
    Layout layout() override { return checkBox(Check, text_).chars(36); }
    void onInit() override { check(Check, value_); }
    bool read() const override { return isChecked(Check); }

    FCString text_;
};

class ChoiceSettingDialog : public SettingDialog<int> {
public:
    ChoiceSettingDialog(const ChoiceSetting& setting, int value)
        : SettingDialog(settingTitle(setting.name), value), setting_(setting) {}

private:
    Layout layout() override {
        return column(radio(FirstChoice, setting_.first), radio(SecondChoice, setting_.second),
                      richEdit(Explanation).chars(kDialogChars).lines(4).readOnly().fixedHeight());
    }

    void onInit() override {
        // Any value other than 0 selects the second choice. read() gives only 0 or 1, so a stored
        // 5 comes back as 1 on OK.
        check(value_ == 0 ? FirstChoice : SecondChoice);
        setItemTextOrRich(hwnd, Explanation, setting_.help);
    }

    int read() const override { return isChecked(FirstChoice) ? 0 : 1; }

    const ChoiceSetting& setting_;
};

class ViewSizeDialog : public SettingDialog<FCSize> {
public:
    explicit ViewSizeDialog(FCSize size) : SettingDialog("設定：ゲーム画面の幅と高さ", size) {}

private:
    Layout layout() override { return row("Ｗ×Ｈ", number(Width).chars(12), "×", number(Height).chars(12)); }

    void onInit() override {
        setInt(Width, value_.cx);
        setInt(Height, value_.cy);
    }

    FCSize read() const override { return {textInt(Width), textInt(Height)}; }
    // Width is tested before height, and both must hold whole numbers before either is stored. The
    // message names the pair; the field led to shows which one is meant.
    bool accepts(const FCSize&) override { return holdNumbersAsTyped({Width, Height}, "ゲーム画面の幅と高さ"); }
};

}  // namespace

std::optional<FCString> editTextSetting(HWND owner, const TextSetting& setting, const FCString& value) {
    return TextSettingDialog(setting, value).run(owner);
}

std::optional<int> editNumberSetting(HWND owner, TextView name, int value) {
    return NumberSettingDialog(name, value).run(owner);
}

std::optional<bool> editCheckSetting(HWND owner, TextView name, TextView text, bool state) {
    return CheckSettingDialog(settingTitle(name), text, state).run(owner);
}

std::optional<int> editChoiceSetting(HWND owner, const ChoiceSetting& setting, int value) {
    return ChoiceSettingDialog(setting, value).run(owner);
}

std::optional<FCSize> editViewSize(HWND owner, FCSize size) {
    return ViewSizeDialog(size).run(owner);
}
