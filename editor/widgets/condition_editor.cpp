#include "editor/widgets/condition_editor.h"

#include "editor/model/commands/field_io.h"
#include "editor/model/commands/flow/condition.h"
#include "editor/widgets/dialog_fields.h"
#include "lib/core/text/line_values.h"

namespace {

constexpr int kConditionChars = 40;
/// Between the alternatives of a condition; a character of its own, never the second byte of another.
constexpr char kAlternativeSeparator[] = ";";
constexpr char kNoConditionTyped[] = "条件式を入力して下さい。「*」は、条件なしと読まれます。";

class ConditionEditor : public EditorDialog {
public:
    ConditionEditor(EditorHost& host, FCString& condition) : EditorDialog(host, "条件入力"), condition_(condition) {}

private:
    static constexpr AlternativeRows kRows{8, 1270};

    Layout layout() override {
        return kRows.layout([this] { hint("未実装です。直接入力して下さい。"); });
    }
    Layout closingRow() override { return okCancel("OK", "ｷｬﾝｾﾙ"); }
    void onInit() override { kRows.show(*this, condition_); }
    Refusal accept() override { return kRows.collect(*this, condition_, kWrongOperator); }

    FCString& condition_;
};

}  // namespace

bool editConditionToItem(EditorDialog& dialog, int item) {
    FCString condition = dialog.text(item);
    if (ConditionEditor(dialog.host(), condition).doModal(dialog.hwnd) != IDOK)
        return false;
    dialog.setText(item, orStar(condition));
    return true;
}

Layout ConditionItems::layout(EditorDialog& dialog, TextView caption, TextView buttonText) const {
    const auto openEditor = [&dialog, item = text] { editConditionToItem(dialog, item); };
    return group(caption, optionalField(check, "",
                                        pickerField(edit(text).chars(kConditionChars).grow(), editButton, openEditor,
                                                    buttonText)))
        .help(paneHelp(kConditionHelp));
}

void ConditionItems::show(FCDialogBase& dialog, const FCString& condition) const {
    showOptional(dialog, check, text, condition);
}

bool ConditionItems::isCheckedButEmpty(const FCDialogBase& dialog) const {
    return dialog.isChecked(check) && !dialog.hasText(text);
}

Refusal ConditionItems::collect(const FCDialogBase& dialog, FCString& condition, const char* wrongOperator) const {
    condition = optionalText(dialog, check, text);
    if (condition == field::kNone)
        condition.clear();
    // A line reads an empty condition, or "*", as none: the box would come back unticked.
    if (dialog.isChecked(check) && condition.empty())
        return {kNoConditionTyped, text};
    return normalizeCondition(condition) ? Refusal() : Refusal(wrongOperator, text);
}

Layout AlternativeRows::layout(const std::function<void()>& onDetails) const {
    const auto makeRow = [&](int index) {
        const int check = kFirstCheck + index;
        return row(
            checkBox(check, "").help("実行条件を指定したい場合にチェックします。"),
            edit(firstText + index).chars(kConditionChars).grow().enabledBy(check).help(paneHelp(kConditionHelp)),
            button(kDetailButtons[index], "詳細")
                .on(onDetails)
                .enabledBy(check)
                .help("実行条件文字列を、実行条件エディタで編集します。"));
    };
    return group("実行条件 (OR)", repeatedRows(count, makeRow));
}

void AlternativeRows::show(FCDialogBase& dialog, const FCString& condition) const {
    const std::vector<FCString> alternatives = splitAlternatives(condition, count);
    // An empty row before the first condition is refused on OK, so it opens off.
    bool afterCondition = false;
    for (int index = 0; index < std::ssize(alternatives); ++index) {
        const bool on = !alternatives[index].empty() || (keepsEmptyRows && afterCondition);
        afterCondition = afterCondition || on;
        dialog.check(kFirstCheck + index, on);
        dialog.setText(firstText + index, alternatives[index]);
    }
}

Refusal AlternativeRows::collect(const FCDialogBase& dialog, FCString& condition, const char* wrongOperator) const {
    std::vector<FCString> alternatives;
    int firstOn = kNoItem;
    for (int index = 0; index < count; ++index) {
        if (!dialog.isChecked(kFirstCheck + index))
            continue;
        if (firstOn == kNoItem)
            firstOn = firstText + index;
        // A row is one alternative, but the last takes the rest: a separator in another would come back as two rows.
        const FCString typed = dialog.text(firstText + index);
        if (index + 1 < count && typed.contains(kAlternativeSeparator))
            return {separatorRefusal(typed, kAlternativeSeparator[0], "実行条件"), firstText + index};
        if (!normalizeCondition(alternatives.emplace_back(dialog.text(firstText + index))))
            return {wrongOperator, firstText + index};
    }
    condition = joinAlternatives(alternatives);
    // Rows that are on but hold nothing, or only "*", leave no condition, and would come back off; so would an empty
    // first row, which the rows after it would take the place of.
    if (firstOn != kNoItem && (condition.empty() || condition == field::kNone || !dialog.hasText(firstOn)))
        return {kNoConditionTyped, firstOn};
    return {};
}
