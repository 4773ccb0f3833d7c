/*
 * Edits the commands used once select items are registered: waiting for a choice, controlling
 * items and releasing them. Each dialog class is tied to one command type; its `layout` builds the
 * controls, `show` fills them from the command, and `collect` writes them back or returns a
 * refusal that names the field to correct. The waiting dialog leaves the input settings to a
 * `SelectInputFields` member, which takes part in all three steps. The classes are local to this
 * file, so the run functions at the end are the way in.
 */
#include "editor/dialogs/select/select_item_dialogs.h"

#include "editor/dialogs/select/input_fields.h"
#include "editor/widgets/condition_editor.h"
#include "editor/widgets/layer_picker.h"

namespace {

class ExecSelectItemDialog : public CommandDialog<ExecSelectItem> {
public:
    explicit ExecSelectItemDialog(CommandEditParam& param) : CommandDialog(param, "選択アイテム入力の実行") {}

private:
    enum Item { ObjectId = 1270, FirstLayer = 1277, PickFirstLayer = 1649, LastLayer = 1278, PickLastLayer = 1650 };

    Layout layout() override {
        // The row with the object number is handed to `input_`, which builds it into its own
        // layout; the cleanup layers follow below.
        return column(
            input_.layout(row("ObjID(0～7)", number(ObjectId).help("選択アイテムを登録したときのobjIDを指定します。"))),
            row("例外時に後始末するレイヤー", number(FirstLayer), button(PickFirstLayer, "参照"), "～",
                number(LastLayer), button(PickLastLayer, "参照"))
                .help("ロードなどの例外で選択が終わったときに後始末する、最初と最後のレイヤーです。"));
    }

    void place() override { center(); }

    void show(const ExecSelectItem& command) override {
        setInt(ObjectId, command.objectId);
        input_.show(command.input, isNewLine());
        // A command without cleanup layers leaves both fields empty, and `collect` then refuses
        // until both are entered.
        if (command.hasCleanup) {
            setInt(FirstLayer, command.firstCleanupLayer);
            setInt(LastLayer, command.lastCleanupLayer);
        }
    }

    Refusal collect(ExecSelectItem& command) override {
        if (!hasText(ObjectId))
            return {"objID(0-7)を入力してください。objIDは選択アイテムを登録した際指定したobjIDです。", ObjectId};
        // The input settings go straight into the command, so they are already written if the
        // cleanup layers are refused afterwards.
        if (Refusal refusal = input_.collect(command.input))
            return refusal;
        // Points at the first empty field: the last layer if the first one has text, otherwise the
        // first, also when both are empty.
        if (!hasTexts({FirstLayer, LastLayer}))
            return {"例外時に後始末するレイヤーを指定して下さい。", hasText(FirstLayer) ? LastLayer : FirstLayer};
        command.objectId = textInt(ObjectId);
        command.firstCleanupLayer = textInt(FirstLayer);
        command.lastCleanupLayer = textInt(LastLayer);
        return {};
    }

    SelectInputFields input_{*this, SelectInputFields::Subject::Items};
};

constexpr char kItemHelp[] =
    "操作するアイテムのIDと、それを配置したレイヤーを指定します。\nレイヤー単位で操作するときは、アイテムIDは無視されま"
    "す。";
constexpr char kTargetHelp[] =
    "選択アイテム：アイテムIDとレイヤーで指定した１つを操作します。\n"
    "その他：指定したレイヤー上／それ以外／それより手前／それより奥にある、すべてのアイテムを操作します。";
// Shown for the group of operations and for the redraw check box, so it has to explain both.
constexpr char kOperationHelp[] =
    "有効／無効：選択できるかどうかを切り替えます。\n表示／非表示：非表示のアイテムは、登録されていないように見えます。"
    "\n"
    "状態ID指定：表示する状態を0～15で指定します。\n強制レイヤー描画更新：対象のレイヤーを必ず描画し直します。";

class ControlSelectItemDialog : public CommandDialog<ControlSelectItem> {
public:
    explicit ControlSelectItemDialog(CommandEditParam& param) : CommandDialog(param, "選択アイテムのコントロール") {}

private:
    enum Item {
        ItemId = 1270,
        Layer = 1478,
        PickLayer = 1625,
        OneItem = 1585,
        OnLayer = 1596,
        OtherLayers = 1607,
        InFront = 1611,
        Behind = 1612,
        Enable = 1613,
        Disable = 1614,
        Show = 1615,
        Hide = 1616,
        SetState = 1586,
        State = 1271,
        Redraws = 1078,
    };
    // A radio's place here is the value of `ControlSelectItem::Target`, which `show` and `collect`
    // cast to and from. `OnLayer`, for example, is stored as 1. Both orders must change together.
    static constexpr int kTargets[] = {OneItem, OnLayer, OtherLayers, InFront, Behind};
    // `SetState` has no entry here: when it is the checked radio, none of these four flags is
    // collected. `show` recognises that case by comparing the operations with `kSetState`.
    static constexpr FlagItem kOperations[] = {{ControlSelectItem::kEnable, Enable},
                                               {ControlSelectItem::kDisable, Disable},
                                               {ControlSelectItem::kShow, Show},
                                               {ControlSelectItem::kHide, Hide}};
    static constexpr ConditionItems kCondition{1126, 1162, 1623};

    Layout layout() override {
        return column(
            row("ItemID(式可)", edit(ItemId).chars(10).enabledBy(OneItem), "レイヤーID",
                layerField(*this, Layer, PickLayer, &view()))
                .help(paneHelp(kItemHelp)),
            row(group("対象", radio(OneItem, "選択アイテム"), radio(OnLayer, "指定レイヤー"),
                      radio(OtherLayers, "指定レイヤー以外"), radio(InFront, "指定レイヤーより前"),
                      radio(Behind, "指定レイヤーより後"))
                    .grow()
                    .help(paneHelp(kTargetHelp)),
                group("操作", radio(Enable, "有効"), radio(Disable, "無効"), radio(Show, "表示"), radio(Hide, "非表示"),
                      row(radio(SetState, "状態ID指定"), number(State).enabledBy(SetState)))
                    .grow()
                    .help(paneHelp(kOperationHelp))),
            checkBox(Redraws, "強制レイヤー描画更新").help(paneHelp(kOperationHelp)),
            kCondition.layout(*this, "実行条件").help(paneHelp(kConditionHelp)));
    }

    void place() override { placeOnRow(); }

    void show(const ControlSelectItem& command) override {
        setText(ItemId, command.itemId);
        // On a new line the layer stays empty instead of showing the command's default, so that
        // `collect` insists on a deliberate entry.
        if (!isNewLine())
            setInt(Layer, command.layer);
        checkIndex(static_cast<int>(command.target), kTargets);
        showFlags(*this, kOperations, command.operations);
        // For the other operations the state number has no meaning, so its field is not filled.
        if (command.operations == ControlSelectItem::kSetState)
            showOptional(*this, SetState, State, command.state);
        check(Redraws, command.redraws);
        kCondition.show(*this, command.condition);
    }

    Refusal collect(ControlSelectItem& command) override {
        // With no radio checked the index is negative; it is raised to 0, the place of `OneItem`.
        command.target = static_cast<ControlSelectItem::Target>(std::max(checkedIndex(kTargets), 0));
        // The state falls back to 0 when `SetState` is not checked, so the range check below can
        // run for every operation without refusing the others.
        command.state = optionalInt(*this, SetState, State, 0);
        // The item number is required only for a single item. The layer is required for every
        // target, as it also serves to find that one item.
        if (command.target == ControlSelectItem::Target::Item && !hasText(ItemId))
            return {"操作するアイテムＩＤを指定して下さい。", ItemId};
        if (!hasText(Layer))
            return {"操作するアイテムが関連づけられているレイヤーＩＤを指定して下さい。", Layer};
        // Tells a checked box without text apart from an unchecked box, which simply means no
        // condition.
        if (kCondition.isCheckedButEmpty(*this))
            return {"移動条件を入力して下さい。", kCondition.text};
        // The message spells out the range 0 to 15 by hand, so it must follow any change of
        // `kMaxState`.
        if (command.state < 0 || command.state > ControlSelectItem::kMaxState)
            return {"状態IDは0～15で指定して下さい。", State};
        // Reached only when the checks above have passed, whereas target and state were written
        // before them. The condition comes last and can still refuse.
        command.itemId = text(ItemId);
        command.layer = textInt(Layer);
        command.operations = checkedFlags(*this, kOperations);
        command.redraws = isChecked(Redraws);
        return kCondition.collect(*this, command.condition, kWrongItemOperator);
    }
};

class ExitSelectItemDialog : public CommandDialog<ExitSelectItem> {
public:
    explicit ExitSelectItemDialog(CommandEditParam& param) : CommandDialog(param, "選択アイテムの破棄") {}

private:
    enum Item { ObjectId = 1270 };

    Layout layout() override { return row("ObjID(0～7)", number(ObjectId)); }
    int hintLines() const override { return 0; }
    void show(const ExitSelectItem& command) override { setInt(ObjectId, command.objectId); }

    Refusal collect(ExitSelectItem& command) override {
        command.objectId = textInt(ObjectId);
        // The refusal carries only the field and no message, in keeping with a dialog that
        // reserves no hint lines.
        return hasText(ObjectId) ? Refusal() : Refusal::field(ObjectId);
    }
};

}  // namespace

int runExecSelectItemDialog(CommandEditParam& param) {
    return runDialog<ExecSelectItemDialog>(param);
}

int runControlSelectItemDialog(CommandEditParam& param) {
    return runDialog<ControlSelectItemDialog>(param);
}

int runExitSelectItemDialog(CommandEditParam& param) {
    return runDialog<ExitSelectItemDialog>(param);
}
