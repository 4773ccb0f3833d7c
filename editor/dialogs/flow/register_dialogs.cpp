/*
 * Runs two modal editors: one assigns a value to a register, the other calculates with two
 * operands. Both plug into CommandDialog: layout declares the items, show fills them from a
 * command, and collect reads them back, returning either an empty Refusal or one that carries a
 * message and the item concerned. In the first dialog the register kind ticked in the radio
 * buttons steers the rest: the operations listed, the hints, and whether a number may be local. A
 * local number is shown relative to kFirstLocalRegister but stored with that base added, so
 * showNumber and storedNumber have to stay exact inverses.
 */
#include <limits>

#include "editor/dialogs/flow/flow_dialogs.h"
#include "editor/model/commands/flow/registers.h"
#include "editor/model/project/definitions.h"
#include "editor/widgets/command_dialog.h"
#include "editor/widgets/condition_editor.h"
#include "editor/widgets/dialog_fields.h"
#include "editor/widgets/register_picker.h"

namespace {

// The dialog's controls hold its state. Helpers such as kind(), isLocal() and storedNumber() read
// them afresh at every call, so code that fills the dialog must set a control before calling a
// helper that depends on it.
class SetRegisterDialog : public CommandDialog<SetRegister> {
public:
    explicit SetRegisterDialog(CommandEditParam& param) : CommandDialog(param, "レジスタの設定") {}

private:
    enum Item {
        Ordinary = 1585,
        System = 1596,
        String = 1607,
        Number = 1270,
        PickNumber = 1624,
        Local = 1079,
        Flash = 1078,
        Description = 1273,
        Operation = 1147,
        Value = 1271,
        Replacement = 1272,
    };
    // The order must match the values of RegisterKind, because show() turns a kind into an index
    // here and kind() casts the index back. The hints in switchKind() are indexed the same way.
    static constexpr int kKinds[] = {Ordinary, System, String};
    static constexpr ConditionItems kCondition{1080, 1274, 1636};

    // The enabling of the value and the replacement goes through entered(), so SetRegister alone
    // decides which operation takes which operand, and collect() asks it the same questions.
    Layout layout() override {
        return column(
            group(
                "対象",
                row(radio(Ordinary, "通常レジスタ"), radio(System, "システムレジスタ"), radio(String, "文字列レジスタ"))
                    .on([this] { switchKind(); }),
                form(
                    "番号",
                    row(pickerField(
                            number(Number).focused().on([this] { followNumber(); }), PickNumber,
                            [this] { pickNumber(); }, "参照"),
                        row(checkBox(Local, "ローカル指定").on([this] { showDescription(); }), checkBox(Flash, "flash"))
                            .enabledBy(System)),
                    "このレジスタの説明", edit(Description).grow())),
            form("演算", combo(Operation).chars(14), "値(文字列以外には式を書けます）",
                 edit(Value).grow().enabledIf([this] { return entered().takesValue(); }), "置換後の文字列",
                 edit(Replacement).grow().enabledIf([this] { return entered().takesReplacement(); })),
            kCondition.layout(*this, "設定条件", "設定"));
    }
    int hintLines() const override { return 5; }

    std::vector<ItemHelp> itemHelp() const override {
        return {
            {kKinds,
             paneHelp(
                 "対象となるレジスタの種類を設定します。\n"
                 "ローカルレジスタを指定したい場合は、システムレジスタ設定後「ローカル指定」をチェックして下さい。")},
            {{Number},
             paneHelp("代入先のレジスタ番号です。\n通常レジスタは1000から、ローカルシステムレジスタは10から自由に使えま"
                      "す。\n"
                      "文字列レジスタの0～9は予約されています。システムレジスタは、ローカル指定で使って下さい。")},
            {{PickNumber}, "代入先のレジスタ番号を選択します。"},
            {{Flash},
             paneHelp("設定の後、システムレジスタをファイルに書き出します。\n続けて設定するときは、最後の１つにだけ付け"
                      "れば十分です。")},
            {{Description},
             paneHelp("編集用の説明で、Stagoraには渡されません。\n"
                      "レジスタデータベース(ide/config/def.reg.txt)に保存され、レジスタの選択時に表示されます。")},
            {{Operation},
             paneHelp("レジスタに対する単項演算です。２つの値の計算には「２項演算」を使います。\n"
                      "数値：代入、加算、乗算、除算(商)、剰余、ビットごとの AND、OR、XOR\n"
                      "文字列：代入、後追加、前追加、置換、値を取らない各種の変換、空にする初期化")},
            {{Value},
             paneHelp(
                 "演算対象になる値を設定します。値には標準のレジスタ表記（例：R1200 や S25 や L18）も利用できます。"
                 "また直値には、32bit整数の範囲で、0xABCD 等の16進表記や、0b1001000 等の２進表記も利用できます。\n"
                 "Rは通常レジスタ、Sはシステムレジスタ、Lはシステムレジスタの内ローカルレジスタを意味します。")},
            {{Replacement}, "演算子が「置換」だった場合、値に置換前の文字列を、ここに置換後の文字列を設定します。"},
            {{kCondition.check},
             "設定条件を指定したい場合チェックします。"
             "設定条件が指定されると、その条件が真のときだけレジスタが設定されるようになります。"},
            {{kCondition.editButton}, "条件設定ダイアログを開いて、条件を設定します。"},
        };
    }

    // The kind comes from the param the dialog was opened with, so a new line starts with the
    // matching radio button ticked.
    SetRegister initial() override {
        SetRegister command;
        command.kind = SetRegister::kindOf(param().kind);
        return command;
    }

    void show(const SetRegister& command) override {
        // The kind has to be ticked first: fillOperations(), showNumber() and showDescription()
        // all read it back from the radio buttons.
        checkIndex(static_cast<int>(command.kind), kKinds);
        fillOperations(command.operation);
        // A new line gets its kind and operation but no number or value, which leaves the fields
        // blank for collect() to ask for.
        if (isNewLine())
            return;
        // The number goes in before the description, since showDescription() looks the name up by
        // the number and the local tick that showNumber() has just set.
        showNumber(command.number);
        showDescription();
        check(Flash, command.flashes);
        setText(Value, command.value);
        setText(Replacement, command.replacement);
        kCondition.show(*this, command.condition);
        if (isChecked(System))
            hint("ローカル指定をチェックすると、０～のインデックスをレジスタに利用できます");
    }

    Refusal collect(SetRegister& command) override {
        constexpr char kWrongSettingOperator[] =
            "実行条件に、誤った演算子が使用されています。\n"
            "使用可能な演算子はCに準じる[ ==,!=,<=,>=,<,> ] および、全角の[ ＝,≠,≧,≦,＞,＜ ] です。";
        // This overwrites the whole command and leaves its condition empty, so the condition must
        // be collected after it.
        command = entered();
        if (!hasText(Number))
            return {"レジスタ番号を入力してください。", Number};
        // Another index would be stored below the local registers, and reopen as an ordinary one.
        if (isLocal() && (textInt(Number) < 0 || command.number < kFirstLocalRegister))
            return {FCString::format("ローカル指定の番号は、0～%d で指定して下さい。",
                                     std::numeric_limits<int>::max() - kFirstLocalRegister),
                    Number};
        // Registers are numbered from 0.
        if (const Refusal below = atLeast(Number, 0))
            return below;
        // A combo box without a selection reports a negative index, which would otherwise be
        // stored as the operation.
        if (command.operation < 0)
            return {"行う演算を決定してください。", Operation};
        if (Refusal refusal = kCondition.collect(*this, command.condition, kWrongSettingOperator))
            return refusal;
        // An empty value is refused for any operation that takes one. The kind of register changes
        // just the wording.
        if (command.takesValue() && command.value.empty())
            return isChecked(String) ? Refusal::field(Value) : Refusal("設定する値を入力してください。", Value);
        if (command.takesReplacement() && command.replacement.empty())
            return Refusal::field(Replacement);
        return {};
    }

    // The description is kept in the project's register definitions under the stored number, base
    // included. showDescription() looks it up under the same key, so the two must agree on the
    // number.
    void onStored(const SetRegister& command) override {
        project().definitions().registers.setRegisterName(command.kind, command.number, command.description);
    }

    RegisterKind kind() const { return static_cast<RegisterKind>(checkedIndex(kKinds)); }
    bool isLocal() const { return isChecked(System) && isChecked(Local); }
    // The base is added in unsigned arithmetic, where passing the largest int wraps instead of
    // being undefined. Typing 2147483647 for a local register gives a negative number after the
    // cast, which collect() refuses as lying below kFirstLocalRegister.
    int storedNumber() const { return static_cast<int>(textUInt(Number) + (isLocal() ? kFirstLocalRegister : 0)); }

    // Takes a snapshot of the controls as a command, without checking it, since the enabling rules
    // call it while the user is still typing. The flash tick counts just for a system register, so
    // one left over from an earlier kind is dropped.
    SetRegister entered() const {
        return {.kind = kind(),
                .number = storedNumber(),
                .operation = cbCurSel(Operation),
                .flashes = isChecked(System) && isChecked(Flash),
                .value = text(Value),
                .condition = {},
                .replacement = text(Replacement),
                .description = text(Description)};
    }

    // Reads the kind from the radio buttons and notes which family of operations is now listed, so
    // that switchKind() can tell whether the list still fits.
    void fillOperations(int selected) {
        const auto names = SetRegister::operationNames(kind());
        fillCb(Operation, {names.begin(), names.end()});
        setCbCurSel(Operation, selected);
        listsStringOperations_ = isChecked(String);
    }

    // Splits a stored number into the local tick and the number to type. The tick must come first,
    // as isLocal() reads it on the next line. A system register stored as kFirstLocalRegister + 5
    // shows as 5 with the tick set, while an ordinary register with that number is shown
    // unchanged.
    void showNumber(int stored) {
        check(Local, isChecked(System) && stored >= kFirstLocalRegister);
        setInt(Number, isLocal() ? stored - kFirstLocalRegister : stored);
    }

    void showDescription() {
        if (!hasText(Number))
            return;
        // A register left without a description shows so again, rather than the words that stand for none.
        const FCString name = project().definitions().registers.getRegisterName(kind(), storedNumber()).value_or("");
        setText(Description, name == kNoRegisterDescription ? FCString() : name);
    }

    // The picker's id is a stored number, so it passes through showNumber() to get its local tick.
    // Cancelling leaves the fields as they were.
    void pickNumber() {
        if (const auto picked = pickRegister(hwnd, project(), kind()))
            showNumber(picked->id);
    }

    void switchKind() {
        constexpr const char* kHints[] = {
            "",
            "ローカル指定をチェックすれば、０～のインデックスが利用できます",
            "文字列レジスタの値に、半角カンマは利用できません。置換文字列も同様です。\n"
            "文字列レジスタに【0xFF0000】ファイル名を記述した場合、そのファイル名はリリース処理で検出されません【-1】。"
            "検出が必要なら、今すぐ「定義系コマンド」-「リリース時の追加リソース」コマンドで、"
            "そのファイルをリリース処理で検出できるようにして下さい。",
        };
        // Switching between ordinary and system registers keeps the list and the chosen operation.
        // Moving to or from strings replaces the list, and the selection returns to the first
        // entry because an old index would mean another operation.
        if (listsStringOperations_ != isChecked(String))
            fillOperations(0);
        hint(kHints[checkedIndex(kKinds)]);
    }

    void followNumber() {
        hint(adviceOn(textInt(Number)));
        showDescription();
    }

    // Gives advice without refusing anything: an ordinary register 999 brings up the note and 1000
    // clears it, and for strings and local registers the border lies between 9 and 10. A system
    // register that is not local gets the note whatever its number.
    const char* adviceOn(int typed) const {
        constexpr int kFirstFreeOrdinary = 1000;
        constexpr int kFirstFree = 10;
        if (isChecked(Ordinary))
            return typed < kFirstFreeOrdinary ? "任意に利用できる通常レジスタは、1000～です。" : "";
        if (isChecked(String))
            return typed < kFirstFree ? "文字列レジスタの０～９はStagoraにより予約されています。" : "";
        if (isLocal())
            return typed < kFirstFree ? "任意に利用できるローカルシステムレジスタは、10～です。" : "";
        return "システムレジスタを任意に使用する場合は、「ローカル指定」を利用するべきです。";
    }

    bool listsStringOperations_ = false;
};

/// A number, and the radio buttons that tell what it is.
struct OperandItems {
    int value;
    // The order must match Operand::Kind, since read() casts the index of the ticked button to it.
    int kinds[3];
    const char* missing;

    // Where a literal makes no sense, its button is disabled rather than left out, so the other
    // two keep their indexes.
    Layout layout(const char* caption, bool allowsLiteral = true) const {
        Layout literal = radio(kinds[0], "直値");
        return row(caption, number(value), allowsLiteral ? literal : literal.disabled(), radio(kinds[1], "REG"),
                   radio(kinds[2], "SYSREG"));
    }

    CalcRegister::Operand read(const FCDialogBase& dialog) const {
        return {static_cast<CalcRegister::Operand::Kind>(dialog.checkedIndex(kinds)), dialog.textInt(value)};
    }
};

class CalcRegisterDialog : public CommandDialog<CalcRegister> {
public:
    explicit CalcRegisterDialog(CommandEditParam& param) : CommandDialog(param, "２項演算") {}

private:
    enum Item { Operator = 1146 };
    static constexpr OperandItems kResult{1270, {1585, 1596, 1607}, "結果を代入するレジスタを指定してください"};
    static constexpr OperandItems kLeft{1271, {1611, 1612, 1613}, "左辺を設定してください"};
    static constexpr OperandItems kRight{1272, {1614, 1615, 1616}, "右辺を設定してください"};

    Layout layout() override {
        const auto& signs = CalcRegister::kOperators;
        return grid(kResult.layout("結果", false), rule(), kLeft.layout("左辺"),
                    row("演算子", combo(Operator, {std::begin(signs), std::end(signs)})), kRight.layout("右辺"));
    }
    int hintLines() const override { return 1; }
    Layout closingRow() override { return okCancel("OK", "中止"); }

    void show(const CalcRegister& command) override {
        showOperand(kResult, command.result);
        showOperand(kLeft, command.left);
        showOperand(kRight, command.right);
        setCbCurSel(Operator, command.operation);
    }

    // The kind is ticked even on a new line, but the number stays blank there, so collect() can
    // tell a missing operand from a typed 0.
    void showOperand(const OperandItems& items, const CalcRegister::Operand& operand) {
        checkIndex(operand.kind, items.kinds);
        if (!isNewLine())
            setInt(items.value, operand.value);
    }

    Refusal collect(CalcRegister& command) override {
        // The first empty operand in this order is the one reported, with its own message and its
        // own field.
        for (const OperandItems& items : {kResult, kLeft, kRight}) {
            if (!hasText(items.value))
                return {items.missing, items.value};
        }
        command = {kResult.read(*this), cbCurSel(Operator), kLeft.read(*this), kRight.read(*this)};
        return {};
    }
};

}  // namespace

int runSetRegisterDialog(CommandEditParam& param) {
    return SetRegisterDialog(param).run();
}

int runCalcRegisterDialog(CommandEditParam& param) {
    return CalcRegisterDialog(param).run();
}
