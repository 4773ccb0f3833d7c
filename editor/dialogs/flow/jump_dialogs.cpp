/*
 * Edits the commands that move play elsewhere: a jump to a block, a subroutine call, a return and
 * a change of scenario. In each dialog, show copies the stored command into the controls, and
 * collect reads them back or returns a Refusal with a message and the item it concerns. The
 * optional condition is handled by a ConditionItems constant, whose collect is the last step and
 * supplies the final result. The pickers only fill the target field, so a picked target and a
 * typed one pass the same checks.
 */
#include "editor/dialogs/flow/flow_dialogs.h"
#include "editor/model/commands/change_scenario.h"
#include "editor/model/commands/field_io.h"
#include "editor/model/commands/flow/block.h"
#include "editor/model/commands/flow/jump.h"
#include "editor/widgets/block_picker.h"
#include "editor/widgets/condition_editor.h"
#include "editor/widgets/dialog_fields.h"
#include "editor/widgets/list_picker.h"
#include "editor/widgets/node_picker.h"
#include "editor/widgets/register_picker.h"
#include "lib/core/text/fields.h"

namespace {

class JumpDialog : public CommandDialog<Jump> {
public:
    explicit JumpDialog(CommandEditParam& param) : CommandDialog(param, "分岐の設定") {}

private:
    enum Item { Target = 1270, PickTarget = 1624 };
    static constexpr ConditionItems kCondition{1126, 1162, 1623};

    Layout layout() override {
        return column(row("分岐先ブロック番号",
                          pickerField(
                              number(Target), PickTarget, [this] { pickBlockToItem(*this, Target); }, "参照")),
                      kCondition.layout(*this, "分岐条件"));
    }
    Layout closingRow() override { return okCancel("OK", "中止"); }

    std::vector<ItemHelp> itemHelp() const override {
        return {
            {{Target}, "分岐先のブロック番号を指定します。"},
            {{PickTarget}, "分岐先のブロック番号を選択します。"},
            {{kCondition.text}, "分岐条件が表示されます。"},
            {{kCondition.editButton}, "分岐条件を指定します。"},
        };
    }

    void show(const Jump& jump) override {
        // A new line has no target yet. The field stays empty instead of showing the default
        // number, so collect refuses until the author gives a block.
        if (!isNewLine())
            setInt(Target, jump.target);
        kCondition.show(*this, jump.condition);
    }

    Refusal collect(Jump& jump) override {
        if (!hasText(Target))
            return {"分岐先ブロック番号を入力して下さい", Target};
        // This check and the one above return before jump is touched. The condition's own collect
        // runs after the target has been written, so a Refusal doesn't by itself mean that jump is
        // unchanged.
        if (kCondition.isCheckedButEmpty(*this))
            return {"条件式を入力して下さい", kCondition.text};
        jump.target = textInt(Target);
        // The description is looked up by the number just stored, so this has to follow the
        // assignment of the target. Jumps search the CMD_BLOCK lines of this scene, while calls
        // search the CMD_FUNC lines.
        jump.targetDescription = targetDescription(sceneLines(), CMD_BLOCK, jump.target);
        return kCondition.collect(*this, jump.condition, kWrongCallOperator);
    }
};

class CallDialog : public CommandDialog<Call> {
public:
    explicit CallDialog(CommandEditParam& param) : CommandDialog(param, "サブブロック呼び出し") {}

private:
    enum Item {
        Target = 1270,
        PickTarget = 1624,
        Shared = 1080,
        ExportedOnly = 1081,
        Assigns = 1079,
        Assignments = 1272
    };
    static constexpr ConditionItems kCondition{1078, 1271, 1646};

    Layout layout() override {
        return column(group("呼出ブロック番号",
                            row(pickerField(number(Target), PickTarget, [this] { pickTarget(); }),
                                checkBox(Shared, "共有ライブラリ参照")),
                            checkBox(ExportedOnly, "エクスポートされたものだけを対象にする")),
                      kCondition.layout(*this, "呼び出し条件"),
                      group("初期設定", optionalField(Assigns, "", edit(Assignments).grow())));
    }
    Layout closingRow() override { return okCancel("OK", "中止"); }

    std::vector<ItemHelp> itemHelp() const override {
        return {
            {{Target, PickTarget, Shared, ExportedOnly},
             paneHelp("呼び出すサブルーチンのIDを指定します。参照ボタンは、このPLNのサブルーチンを一覧します。\n"
                      "共有ライブラリ参照では、他のシナリオのサブルーチンを選べます。"
                      "そのシナリオは、先に共有ライブラリとしてロードしておいて下さい。")},
            {{Assigns, Assignments},
             paneHelp("呼び出しの前に行う代入を、「レジスタ=式」の形で ; で区切って並べます。左から順に評価されます。\n"
                      "文字列は \" で囲みます。その中に半角の , ; \" は書けません。\n"
                      "左辺が文字列レジスタのとき、式は使えません。")},
        };
    }

    void show(const Call& call) override {
        if (!isNewLine())
            setInt(Target, call.target);
        // This box and Shared only steer the picker. Neither is stored in the command, so the
        // filter starts ticked each time, whatever was chosen before.
        check(ExportedOnly);
        kCondition.show(*this, call.condition);
        showOptional(*this, Assigns, Assignments, call.assignments);
    }

    Refusal collect(Call& call) override {
        if (!hasText(Target))
            return {"呼び出しブロック番号を入力して下さい。", Target};
        call.target = textInt(Target);
        // A subroutine picked from another scene isn't among this scene's lines, so its comment is
        // taken from the pick. The id must still match: after picking 12 elsewhere and then typing
        // 15 over it, the pick is ignored and 15 is looked up among the local CMD_FUNC lines. A
        // number that isn't found gets an empty description.
        call.targetDescription = picked_.id == call.target && !picked_.scene.empty()
                                     ? picked_.comment
                                     : targetDescription(sceneLines(), CMD_FUNC, call.target).value_or("");
        call.assignments = optionalText(*this, Assigns, Assignments);
        // The line reads an empty text and "*" alike as no assignments.
        if (isChecked(Assigns) && (call.assignments.empty() || call.assignments == field::kNone))
            return {"初期設定の代入を入力して下さい。「*」は、代入なしと読まれます。", Assignments};
        // A full-width equals sign, easily typed with a Japanese input method, becomes the ASCII
        // one that the assignment form in the help uses: 10＝5 is stored as 10=5.
        call.assignments.replace("＝", "=");
        return kCondition.collect(*this, call.condition, kWrongCallOperator);
    }

    // A cancelled picker yields no value, and value_or then keeps the earlier pick. Without it,
    // opening the list and closing it again would lose the comment of a subroutine in another
    // scene.
    void pickTarget() {
        const SubroutinePlace where = isChecked(Shared) ? SubroutinePlace::OtherScene : SubroutinePlace::ThisScene;
        picked_ = pickLabeledBlockToItem(*this, Target, where, isChecked(ExportedOnly)).value_or(picked_);
    }

    // The last pick made in this dialog. It isn't updated when the author types over Target, which
    // is why collect compares its id before using it.
    PickedSubroutine picked_;
};

// Carries nothing but a condition, so showing and collecting are left wholly to kCondition. An
// unticked condition stands for a return that always happens.
class ReturnDialog : public CommandDialog<Return> {
public:
    explicit ReturnDialog(CommandEditParam& param) : CommandDialog(param, "サブブロック終了") {}

private:
    static constexpr ConditionItems kCondition{1078, 1270, 1625};

    Layout layout() override { return kCondition.layout(*this, "条件"); }
    Layout closingRow() override { return okCancel("OK", "中止"); }

    std::vector<ItemHelp> itemHelp() const override {
        return {{{kCondition.check, kCondition.text, kCondition.editButton},
                 paneHelp("戻り条件を設定します。\n戻り条件がない場合は、全てのチェックを外して下さい。")}};
    }

    void show(const Return& command) override { kCondition.show(*this, command.condition); }
    Refusal collect(Return& command) override {
        return kCondition.collect(*this, command.condition, kWrongCallOperator);
    }
};

class ChangeScenarioDialog : public CommandDialog<ChangeScenario> {
public:
    explicit ChangeScenarioDialog(CommandEditParam& param) : CommandDialog(param, "シナリオの移動") {}

private:
    using Mode = ChangeScenario::Mode;
    enum Item {
        ByName = 1585,
        ByRegister = 1596,
        ByDatabase = 1607,
        TargetGroup = 1730,
        Target = 1270,
        PickTarget = 1625
    };
    // The order must follow the enumerators of Mode, because a position in this array is cast to a
    // Mode and back. It must also match the rows of kTargetTexts: ByRegister is at index 1 and
    // uses the caption and the message of row 1.
    static constexpr int kModes[] = {ByName, ByRegister, ByDatabase};
    static constexpr ConditionItems kCondition{1126, 1162, 1623};
    static constexpr struct {
        const char* caption;
        const char* missing;
    } kTargetTexts[] = {
        {"移動先のシナリオ名", "移動先のシナリオ名を入力して下さい"},
        {"シナリオ名が格納された文字列レジスタ番号(10-)",
         "移動先のシナリオ名が格納された文字列レジスタ番号を入力して下さい"},
        {"分岐情報が記載されたデータベースID(0-7)",
         "移動先のシナリオ名が定義された文字列データベースIDを入力して下さい"},
    };

    Layout layout() override {
        return column(
            row(radio(ByName, "シナリオ名で移動する"), radio(ByRegister, "文字列レジスタの間接参照"),
                radio(ByDatabase, "データベースによる移動")),
            group(TargetGroup, row(edit(Target).grow().focused(),
                                   button(PickTarget, "参照...").disabledBy(ByDatabase).on([this] { pickTarget(); }))),
            kCondition.layout(*this, "移動条件"));
    }
    void place() override { placeOnRow(); }
    // The group is laid out without a caption and gets it here, so that it follows the chosen
    // mode. The lookup needs one radio button to be checked, which show sees to.
    void sync() override { setText(TargetGroup, kTargetTexts[checkedIndex(kModes)].caption); }

    void show(const ChangeScenario& command) override {
        // A command of unknown mode is shown as a move by name, with its target text untouched.
        // For a register or a database the text goes through an int, so a stored 010 appears as
        // 10.
        const bool byName = command.mode == Mode::Name || command.mode == Mode::Unknown;
        checkIndex(static_cast<int>(byName ? Mode::Name : command.mode), kModes);
        setText(Target, byName ? command.target : FCString().appendInt(command.target.toInt()));
        kCondition.show(*this, command.condition);
    }

    Refusal collect(ChangeScenario& command) override {
        if (!hasText(Target))
            return {kTargetTexts[checkedIndex(kModes)].missing, Target};
        if (kCondition.isCheckedButEmpty(*this))
            return {"移動条件を入力して下さい。", kCondition.text};
        command.mode = static_cast<Mode>(checkedIndex(kModes));
        command.target = text(Target);
        // A register or a database is shown again as the number that it reads as, so it is stored so.
        if (command.mode != Mode::Name) {
            // The test comes before the conversion, since toInt would turn a text that is no
            // number into a value the author never typed. Names skip this step and are stored as
            // typed.
            if (!isWholeInt(command.target))
                return {"レジスタ番号とデータベースIDは、数字で指定して下さい。", Target};
            command.target = FCString().appendInt(command.target.toInt());
        }
        return kCondition.collect(*this, command.condition, kWrongCallOperator);
    }

    // Only string registers are offered, as the register has to hold a scenario name. If no node
    // is chosen, the pointer is null and the field keeps its text.
    void pickTarget() {
        if (isChecked(ByRegister))
            pickRegisterToItem(*this, Target, kHintItem, RegisterKind::String);
        else if (const UxChartNode* node = pickNode(hwnd, project()))
            setText(Target, node->name);
    }
};

}  // namespace

int runJumpDialog(CommandEditParam& param) {
    return JumpDialog(param).run();
}

int runCallDialog(CommandEditParam& param) {
    return CallDialog(param).run();
}

int runReturnDialog(CommandEditParam& param) {
    return ReturnDialog(param).run();
}

int runChangeScenarioDialog(CommandEditParam& param) {
    return ChangeScenarioDialog(param).run();
}
