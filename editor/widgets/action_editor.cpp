/*
 * Shows the catalogue of actions as a tree beside boxes for number, result register and
 * parameters, and turns the whole into one text line and back. ActionFields does the work inside a
 * host dialog: show fills the items from a parsed ActionCall, followTree and followNumber keep the
 * tree and the number box in step while the author works, and read collects the items again.
 * ActionEditor wraps it in a modal window, whose accept is the place that writes the caller's
 * string.
 */
#include "editor/widgets/action_editor.h"

#include "editor/model/commands/action_names.h"
#include "editor/widgets/dialog_items.h"

namespace {

constexpr int kSetProjectIdAction = 95;

class ActionEditor : public EditorDialog {
public:
    ActionEditor(EditorHost& host, FCString& text) : EditorDialog(host, "アクションの実行"), text_(text) {}

private:
    Layout layout() override { return fields_.layout(); }
    int hintLines() const override { return 5; }
    Layout closingRow() override { return okCancel("OK", "中止"); }
    void onInit() override { fields_.show(ActionCall::fromText(text_)); }

    Refusal accept() override {
        if (const Refusal refused = fields_.refusal())
            return refused;
        text_ = fields_.read().toText();
        return {};
    }

    FCString& text_;
    ActionFields fields_{*this, ActionCall::kAttachable};
};

}  // namespace

// An entry's text starts with its number, as in "12 label", because selectedNumber later gets the
// number back by parsing that text.
bool fillActionTree(FCTreeViewControl& tree, int selectNumber, unsigned options) {
    tree.deleteItem(TVI_ROOT);
    for (const ActionCategory& category : actionCatalogue(options)) {
        const HTREEITEM parent = tree.insertItem(category.name, TVI_ROOT, TVI_LAST, true);
        for (const ActionEntry& entry : category.entries)
            tree.insertItem(joinFields(" ", entry.number, entry.label), parent);
    }
    const HTREEITEM found = selectNumber > 0 ? tree.findByNumber(selectNumber) : nullptr;
    if (found)
        tree.select(found);
    return found != nullptr;
}

Layout ActionFields::layout() {
    // A tree that got the first focus would select its first category unasked.
    Layout values = form(checkBox(ByNumber, "actionID").focused(),
                         number(Number).enabledBy(ByNumber).on([this] { followNumber(); }),
                         checkBox(HasResult, "戻値REG").enabledIf([this] { return !resultForbidden_; }),
                         number(Result).enabledBy(HasResult));
    // Item ids run on from FirstParameter: P0 is 1270, P1 is 1271. Text has 1274, so a fifth
    // parameter would share its id.
    for (int i = 0; i < std::ssize(ActionCall().parameters); ++i)
        values.add(row(label(FCString::format("P%d", i)), edit(FirstParameter + i).chars(24)));
    values.add(row("S0", edit(Text).chars(24)));
    return row(treeView(Catalogue).chars(52).lines(18).on([this] { followTree(); }), std::move(values));
}

void ActionFields::show(const ActionCall& call) {
    tree_.attachWindow(dialog_.hwnd, dialog_.item(Catalogue));
    // A number that the tree cannot select, for instance one that these options leave out, goes
    // into the number box instead; otherwise read would lose it.
    if (!fillActionTree(tree_, call.number, options_) && call.number != ActionCall::kNoAction) {
        dialog_.check(ByNumber);
        dialog_.setInt(Number, call.number);
    }
    if (call.resultRegister >= 0)
        showOptional(dialog_, HasResult, Result, call.resultRegister);
    for (int i = 0; i < std::ssize(call.parameters); ++i)
        dialog_.setText(FirstParameter + i, call.parameters[i]);
    // Set after the tree, so that a text followTree may have put there for the selected entry
    // gives way to the call's own.
    dialog_.setText(Text, call.text);

    resultForbidden_ = call.resultRegister == ActionCall::kResultForbidden;
    FCString description = actionText(call.number);
    if (resultForbidden_)
        description.prepend("ここでは【0xC00000】戻り値取得系のアクションは利用できません【-1】。\n");
    dialog_.hint(description);
}

ActionCall ActionFields::read() {
    ActionCall call;
    call.number = optionalInt(dialog_, ByNumber, Number, ActionCall::kNoAction);
    // The checked number box goes before the tree, which counts only when that box gives no
    // action.
    if (call.number == ActionCall::kNoAction)
        call.number = selectedNumber();
    // The forbidden marker goes out as it came in, whatever the result box holds.
    call.resultRegister = resultForbidden_ ? ActionCall::kResultForbidden : optionalInt(dialog_, HasResult, Result);
    for (int i = 0; i < std::ssize(call.parameters); ++i)
        call.parameters[i] = dialog_.text(FirstParameter + i);
    call.text = dialog_.text(Text);
    return call;
}

Refusal ActionFields::refusal() const {
    return dialog_.atLeast(Result, 0, isEnabledAndChecked(dialog_, HasResult));
}

FCString ActionFields::selectedText() {
    const HTREEITEM selected = tree_.getSelection();
    return selected ? tree_.getItemText(selected) : FCString();
}

int ActionFields::selectedNumber() {
    const HTREEITEM selected = tree_.getSelection();
    return selected ? parseInt(tree_.getItemText(selected)) : ActionCall::kNoAction;
}

void ActionFields::followTree() {
    const int number = selectedNumber();
    if (number >= 0 && number < actionCount())
        dialog_.hint(actionText(number));
    // Writes only a differing number. With the matching test in followNumber this stops the two
    // handlers from answering each other without end.
    if (number > 0 && dialog_.isChecked(ByNumber) && dialog_.textInt(Number) != number)
        dialog_.setInt(Number, number);
    if (number == kSetProjectIdAction) {
        // Choosing this action overwrites S0 with the project's Scenario value as eight hex
        // digits: 255 becomes 000000ff, and a missing value 00000000.
        const auto id = dialog_.project().settings().projectValue(ProjectSettings::Key::Scenario);
        dialog_.setText(Text, FCString::format("%08x", id.value_or(0)));
    }
}

void ActionFields::followNumber() {
    // An action that stands in two categories stays selected where the author chose it.
    const int number = dialog_.textInt(Number);
    if (number <= 0 || number == selectedNumber())
        return;
    if (const HTREEITEM entry = tree_.findByNumber(number))
        tree_.select(entry);
}

bool editActionText(EditorHost& host, HWND owner, FCString& text) {
    return ActionEditor(host, text).doModal(owner) == IDOK;
}

void editActionToItems(EditorDialog& dialog, int actionItem, int parameterItem) {
    FCString text;
    if (dialog.hasText(actionItem))
        text = joinFields(",", dialog.text(actionItem), ActionCall::kResultForbidden, dialog.text(parameterItem));
    if (!editActionText(dialog.host(), dialog.hwnd, text))
        return;
    // Three fields at most: in "12 name,R,1,2,text" the first is the number and name, the second
    // the result marker, which is dropped, and the third keeps "1,2,text" with its commas.
    const Fields edited(text, ",", 3);
    dialog.setText(actionItem, edited.view(0));
    dialog.setText(parameterItem, edited.view(2));
}
