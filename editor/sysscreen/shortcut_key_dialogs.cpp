/*
 * Provides two dialogs for shortcut keys: one edits a table of key, action and mask rows, the
 * other a single binding with its parameters and options. Both fill their combo boxes from
 * numbered lists and read the chosen number back, not the position in the list. In the single
 * binding the chosen action steers the rest: action 1 enables the block field, changes the hint,
 * and makes the block number part of the action that is stored.
 */
#include "editor/model/commands/action_names.h"
#include "editor/model/commands/sysscreen/shortcut_keys.h"
#include "editor/sysscreen/interface_dialogs.h"
#include "editor/sysscreen/numbered_combo.h"
#include "editor/widgets/block_picker.h"
#include "editor/widgets/dialog_fields.h"
#include "lib/core/text/fields.h"

namespace {

class DefineKeysDialog : public CommandDialog<DefineKeys> {
public:
    explicit DefineKeysDialog(CommandEditParam& param) : CommandDialog(param, "ショートカットの定義") {}

private:
    // Each is the first id of one column, and row i adds i to it. The runs must not meet: from
    // 1172 up to 1270 the key column has room for 98 rows.
    enum Item { FirstKey = 1172, FirstAction = 1013, FirstMask = 1270 };

    Layout layout() override {
        const auto makeRow = [](int i) {
            return row(combo(FirstKey + i).chars(16), combo(FirstAction + i).chars(34), number(FirstMask + i));
        };
        return repeatedRows(DefineKeys::kRows, makeRow, row("定義するキー", "対応するアクション", "動作マスク"));
    }

    void show(const DefineKeys& keys) override {
        for (int i = 0; i < DefineKeys::kRows; ++i) {
            const DefineKeys::Row& row = keys.rows[i];
            showNumberedCombo(*this, FirstKey + i, shortcutKeys(), row.key);
            showNumberedCombo(*this, FirstAction + i, shortcutActions(false), row.action);
            setInt(FirstMask + i, row.mask);
        }
    }

    // No row is refused here; whatever the fields hold is written back row by row.
    Refusal collect(DefineKeys& keys) override {
        for (int i = 0; i < DefineKeys::kRows; ++i)
            keys.rows[i] = {chosenNumber(*this, FirstKey + i), chosenNumber(*this, FirstAction + i),
                            textInt(FirstMask + i)};
        return {};
    }
};

class DefineKeyDialog : public CommandDialog<DefineKey> {
public:
    explicit DefineKeyDialog(CommandEditParam& param) : CommandDialog(param, "ショートカットの定義") {}

private:
    enum Item {
        Key = 1172,
        Action = 1013,
        Block = 1270,
        PickBlock = 1624,
        Text = 1275,
        WhileMessageWaits = 1078,
        WhileStringSelect = 1079,
        WhileItemSelect = 1080,
        ClearsShortcuts = 1081,
    };
    static constexpr int kParameters[] = {1271, 1272, 1273, 1274};
    // Pairs each option of the command with its tick box. showFlags and checkedFlags both go
    // through this table, so a new option needs one entry here and a box in layout. The
    // unqualified names are this class's item ids, not the command's flags.
    static constexpr FlagItem kOptions[] = {{DefineKey::WhileMessageWaits, WhileMessageWaits},
                                            {DefineKey::WhileStringSelect, WhileStringSelect},
                                            {DefineKey::WhileItemSelect, WhileItemSelect},
                                            {DefineKey::ClearsShortcuts, ClearsShortcuts}};
    static constexpr int kCallAction = 1;
    static constexpr int kF10 = 14;
    // Help is looked up for actions 0 to 360 only.
    static constexpr int kHelpedActions = 361;

    // Reads the combo box afresh on each call, so the enabled state of the block field and the
    // checks in collect follow the same choice.
    bool callsBlock() const { return chosenNumber(*this, Action) == kCallAction; }

    Layout layout() override {
        return column(
            row(group("定義するキー", combo(Key).chars(16).on([this] { noteKey(); })),
                group("対応するアクション", combo(Action).chars(34).on([this] { noteAction(); }))),
            group("CALL",
                  pickerField(number(Block), PickBlock,
                              [this] { pickLabeledBlockToItem(*this, Block, SubroutinePlace::OtherScene, true); })
                      .enabledIf([this] { return callsBlock(); })),
            group("引数(p0,p1,p2,p3 / s0)", row(number(kParameters[0]), number(kParameters[1]), number(kParameters[2]),
                                                number(kParameters[3]), edit(Text).chars(24).grow())),
            row(group("動作マスク",
                      row(checkBox(WhileMessageWaits, "メッセージ待ち時"), checkBox(WhileStringSelect, "文字列選択時"),
                          checkBox(WhileItemSelect, "選択アイテム選択時"))),
                group("option", checkBox(ClearsShortcuts, "ショートカットデータベースを初期化する"))));
    }

    int hintLines() const override { return 5; }

    void noteAction() {
        const int action = chosenNumber(*this, Action);
        if (action == kCallAction)
            return hint("サブルーチンCALL\nCALLにブロックIDを指定して下さい");
        const FCString help = action >= 0 && action < kHelpedActions ? actionText(action) : FCString();
        // The help text counts only if it is longer than the action's number and a dot. For action
        // 12 that is "12.", so a text of three characters or fewer clears the hint, as does an
        // action out of range.
        hint(help.view().size() > concatenate(action, ".").view().size() ? help : FCString());
    }

    // Shares the hint with noteAction, so the last choice made decides what is shown, and any key
    // other than this one clears it.
    void noteKey() {
        hint(chosenNumber(*this, Key) == kF10
                 ? "F10キーはwindowsが利用しています。\n【0xC00000】F10【-"
                   "1】キーにショートカットを定義すると、正常に動作しない"
                   "ことがあります。できるだけ【0xC00000】利用しないほうが良い【-1】でしょう。"
                 : "");
    }

    void show(const DefineKey& key) override {
        showNumberedCombo(*this, Key, shortcutKeys(), key.key);
        // A call is one stored number that is shown in two fields. If the stored action is
        // kCallBase + 25, the combo box shows action 1 and the block field shows 25.
        showNumberedCombo(*this, Action, shortcutActions(true), key.callsBlock() ? kCallAction : key.action);
        if (key.callsBlock())
            setInt(Block, key.action - DefineKey::kCallBase);
        showFlags(*this, kOptions, key.options);
        for (std::size_t i = 0; i < std::size(kParameters); ++i)
            setInt(kParameters[i], key.parameters[i]);
        setText(Text, key.text);
        // Must come after the combo box is filled, since noteAction reads the choice from it. A
        // new line starts without a hint.
        if (!isNewLine())
            noteAction();
    }

    Refusal collect(DefineKey& key) override {
        // A call is stored as an action above all others, which holds blocks from 0 to the last.
        if (const Refusal below = atLeast(Block, 0, callsBlock()))
            return below;
        // The upper end of the block range matters only for a call; with another action, a number
        // left in the disabled field is ignored.
        if (callsBlock() && textInt(Block) > DefineKey::kLastBlock)
            return Refusal::field(Block);
        // Nothing is written to the command before both block checks have passed.
        key.key = chosenNumber(*this, Key);
        // The list's own number for a call, 1, is never stored as such: callAction turns the block
        // number into the action instead.
        key.action = callsBlock() ? DefineKey::callAction(textInt(Block)) : chosenNumber(*this, Action);
        key.options = checkedFlags(*this, kOptions);
        for (std::size_t i = 0; i < std::size(kParameters); ++i)
            key.parameters[i] = textInt(kParameters[i]);
        key.text = text(Text);
        return {};
    }
};

}  // namespace

int runDefineKeysDialog(CommandEditParam& param) {
    return runDialog<DefineKeysDialog>(param);
}

int runDefineKeyDialog(CommandEditParam& param) {
    return runDialog<DefineKeyDialog>(param);
}
