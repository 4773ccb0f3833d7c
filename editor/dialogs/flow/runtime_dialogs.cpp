/*
 * Runs two modal editors: one for a runtime method picked from the runtimeCommands() table, the
 * other for running an action chosen in a tree or by number. In the first, the combo box index is
 * the row index in that table, and the row's flags decide whether a result register and parameters
 * are asked for and how the parameters are checked. The second leaves nearly all of its items to
 * ActionFields and adds the checks for storing the call. In both, collect fills the command and
 * returns an empty Refusal once it may be stored.
 */
#include "editor/dialogs/flow/flow_dialogs.h"
#include "editor/model/commands/field_io.h"
#include "editor/model/commands/flow/condition.h"
#include "editor/model/commands/flow/run_action.h"
#include "editor/model/commands/flow/runtime_command.h"
#include "editor/widgets/action_editor.h"
#include "editor/widgets/command_dialog.h"
#include "editor/widgets/condition_editor.h"

namespace {

class RuntimeCommandDialog : public CommandDialog<RuntimeCommand> {
public:
    explicit RuntimeCommandDialog(CommandEditParam& param) : CommandDialog(param, "Stagoraメソッドの入力") {}

private:
    enum Item { Command = 1146, Result = 1271, PickResult = 1625, Parameters = 1270 };

    Layout layout() override {
        std::vector<std::string> names;
        // The names are listed in table order without gaps, because chosen() and chooseRow() use
        // the combo box index as the row index.
        for (const RuntimeCommandRow& command : runtimeCommands())
            names.emplace_back(command.name);
        return form("コマンドの選択", combo(Command, names).grow().on([this] { explain(); }), "返値用レジスタ",
                    row(number(Result), button(PickResult, "参照...")).enabledIf([this] { return returnsValue(); }),
                    "パラメータ", edit(Parameters).grow());
    }

    void show(const RuntimeCommand& command) override {
        // The row is selected first, as returnsValue() on the next line asks the current
        // selection.
        setCbCurSel(Command, command.rowIndex());
        if (returnsValue())
            setInt(Result, command.resultRegister);
        setText(Parameters, command.parameters);
    }

    Refusal collect(RuntimeCommand& command) override {
        const RuntimeCommandRow* row = chosen();
        if (!row)
            return {"コマンドを選択してください。", Command};
        if (returnsValue() && !hasText(Result))
            return {"値を返すレジスタ番号を指定してください。", Result};
        if (row->has(RuntimeCommandRow::kNeedsParameters) && !hasText(Parameters))
            return {"パラメータを設定して下さい。", Parameters};
        command.chooseRow(cbCurSel(Command));
        command.resultRegister = textInt(Result);
        // Parameters left blank reach this point just for a row that does not demand them, and the
        // row's default is stored instead. The condition check below therefore runs on the default
        // too.
        command.parameters = hasText(Parameters) ? text(Parameters) : row->defaultParameters;
        if (row->has(RuntimeCommandRow::kStartsWithCondition) && !normalizeFirstField(command.parameters))
            return {kWrongOperator, Parameters};
        return {};
    }

    // Normalizes the leading condition in place and keeps everything after it. The rest is cut off
    // by the length of the field as it was read, so this must happen before normalizeCondition()
    // can change that length. The parameters are rewritten even when the result is false.
    static bool normalizeFirstField(FCString& parameters) {
        FCString condition = FieldReader(parameters).next();
        const FCString rest = parameters.view().substr(condition.size());
        const bool valid = normalizeCondition(condition);
        parameters = condition + rest;
        return valid;
    }

    // Gives null while nothing is selected, so callers test it before looking at a flag.
    const RuntimeCommandRow* chosen() const {
        return cbCurSel(Command) >= 0 ? &runtimeCommands()[cbCurSel(Command)] : nullptr;
    }
    bool returnsValue() const { return chosen() && chosen()->has(RuntimeCommandRow::kReturns); }

    void explain() {
        if (const RuntimeCommandRow* row = chosen())
            showHelp(row->has(RuntimeCommandRow::kLongHelp) ? paneHelp(row->helpText()) : row->helpText());
    }
};

constexpr char kNoActionChosen[] = "実行するアクションをツリーから選択するか、「actionID」に番号を指定して下さい。";

class ActionDialog : public CommandDialog<RunAction> {
public:
    explicit ActionDialog(CommandEditParam& param) : CommandDialog(param, "アクションの実行") {}

private:
    Layout layout() override { return fields_.layout(); }
    int hintLines() const override { return 5; }
    Layout closingRow() override { return okCancel("OK", "中止"); }
    void show(const RunAction& command) override { fields_.show(command.call); }

    Refusal collect(RunAction& command) override {
        command.call = fields_.read();
        // The refusal leads to the number field if the number option is ticked. Otherwise it leads
        // to the option itself, since the number field is not the one in use.
        if (command.call.number == ActionCall::kNoAction)
            return {kNoActionChosen, isChecked(ActionFields::ByNumber) ? ActionFields::Number : ActionFields::ByNumber};
        if (const Refusal refused = fields_.refusal())
            return refused;
        // A number below 1 is no action, and the tree's choice would reopen in its place.
        if (const Refusal below = atLeast(ActionFields::Number, 1, isChecked(ActionFields::ByNumber)))
            return below;
        // With a typed number the tree's selection may be some other action, so its text is
        // withheld and describe() gets an empty one.
        command.describe(project().definitions(), isChecked(ActionFields::ByNumber) ? "" : fields_.selectedText());
        return {};
    }

    ActionFields fields_{*this, 0};
};

}  // namespace

int runRuntimeCommandDialog(CommandEditParam& param) {
    return RuntimeCommandDialog(param).run();
}

int runActionDialog(CommandEditParam& param) {
    return ActionDialog(param).run();
}
