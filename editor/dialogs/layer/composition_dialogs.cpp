/*
 * Edits the commands that merge layers into the event picture and that clean up after such a
 * merge. The two belong together: layers that are not destroyed on merging are hidden, and the
 * second command can bring back the state before it. StillDialog keeps its layers as text, one per
 * row of kRows, with entry i matching command.layers[i]. LeaveStillDialog stores its options as
 * numbers, where a time of 0 means restoring at once and kNoCg means no picture of its own.
 */
#include "editor/dialogs/layer/move_dialogs.h"
#include "editor/model/commands/layer/composition.h"
#include "editor/widgets/command_dialog.h"
#include "editor/widgets/dialog_fields.h"
#include "editor/widgets/layer_picker.h"
#include "editor/widgets/media_items.h"

namespace {

constexpr int kNumberChars = 6;

// Merges up to six layers, from the top row down. Whether they are destroyed afterwards is not a
// field of its own: it decides which of two command types is stored.
class StillDialog : public CommandDialog<Still> {
public:
    explicit StillDialog(CommandEditParam& param) : CommandDialog(param, "レイヤーの合成") {}

private:
    enum Item { DestroysLayers = 1078 };
    struct RowItems {
        int check, layer, pick;
    };
    // Row 0 has no switch and must be filled in. show() and collect() loop over this table, so
    // command.layers needs at least as many entries.
    static constexpr RowItems kRows[] = {{kNoItem, 1478, 1625}, {1079, 1479, 1636}, {1080, 1480, 1646},
                                         {1081, 1481, 1647},    {1082, 1482, 1648}, {1083, 1483, 1649}};

    Layout layout() override {
        const auto makeRow = [this](int index) {
            const RowItems& items = kRows[index];
            return row(rowSwitch(items.check), switchedCell(layerField(*this, number(items.layer).chars(kNumberChars),
                                                                       items.layer, items.pick, &view()),
                                                            items.check));
        };
        return row(repeatedRows(std::ssize(kRows), makeRow),
                   checkBox(DestroysLayers, "対象レイヤーを\n合成後破棄する"));
    }

    std::vector<ItemHelp> itemHelp() const override {
        std::vector<int> rows;
        for (const RowItems& items : kRows)
            rows.insert(rows.end(), {items.check, items.layer, items.pick});
        return {{{DestroysLayers},
                 paneHelp("合成後指定されたレイヤーを破棄する場合はチェックします。\n"
                          "破棄しない場合、レイヤーはhide/showで隠され、合成前の状態に戻す(LEAVESTILL)ことができます。"
                          "戻せるのは現在のプレイの中だけで、セーブデータをまたいでは戻せません。\n"
                          "キャラのレイヤーは、CGに描き込んでから退場させる方が確実です。")},
                {rows, paneHelp("イベント画面と合成したいレイヤーを指定します。\n"
                                "レイヤーは、上から【0xFF0000】指定順に合成【-1】されます。")}};
    }

    void show(const Still& command) override {
        check(DestroysLayers, command.destroysLayers());
        if (isNewLine()) {
            hint(
                "対象レイヤーを合成後破棄しない場合は、レイヤーのhide/"
                "showが使われ合成前に戻す(LEAVESTILL)ことができます"
                "。詳しくは、？ボタンを押してヘルプを表示してください。");
            return;
        }
        // Row 0 is shown without an inUse() test, as it has no box to leave unchecked.
        setText(kRows[0].layer, command.layers[0]);
        for (std::size_t i = 1; i < std::size(kRows); ++i) {
            if (Still::inUse(command.layers[i])) {
                check(kRows[i].check);
                setText(kRows[i].layer, command.layers[i]);
            }
        }
    }

    Refusal collect(Still& command) override {
        if (!hasText(kRows[0].layer))
            return {"対象レイヤーを指定してください", kRows[0].layer};
        // The checked box gives CMD_STILL, the unchecked one CMD_ENTERSTILL, whose layers can be
        // restored later.
        command.type = isChecked(DestroysLayers) ? CMD_STILL : CMD_ENTERSTILL;
        // A checked row is written as typed. An unchecked one is unused, unless it opened unchecked: then it keeps what
        // was stored, such as a negative layer of the author's.
        for (std::size_t i = 0; i < std::size(kRows); ++i) {
            const RowItems& items = kRows[i];
            if (items.check == kNoItem || isChecked(items.check)) {
                command.layers[i] = text(items.layer);
                // A further row is read back as used only with a layer of 0 or more.
                if (items.check != kNoItem && !Still::inUse(command.layers[i]))
                    return {"使用する行のレイヤーには、0 以上を指定して下さい。", items.layer};
            } else if (Still::inUse(command.layers[i]))
                command.layers[i] = Still::kUnused;
        }
        return {};
    }
};

// Cleans up after a merge that kept its layers: it can restore the earlier state over a given
// time, and can name another event picture.
class LeaveStillDialog : public CommandDialog<LeaveStill> {
public:
    explicit LeaveStillDialog(CommandEditParam& param) : CommandDialog(param, "レイヤー合成の後始末") {}

private:
    enum Item { Restores = 1078, Time = 1270, OverridesCg = 1079, Cg = 1271, PickCg = 1620 };

    Layout layout() override {
        // The time is enabled by a click only: a line that restores at once opens with it disabled.
        return column(
            checkBox(Restores, "合成前の状態に復帰させる").on([this] { enableItem(Time, isChecked(Restores)); }),
            row("復帰時間", number(Time).chars(kNumberChars).disabled(), "ms").indent(),
            checkBox(OverridesCg, "イベントＣＧのオーバーライド"),
            row(number(Cg).chars(kNumberChars), button(PickCg, "CG参照").on([this] {
                chooseImageNumberForItem(*this, Cg, {"イベントＣＧの選択", "Quillet画像ファイル,*.zup", "g\\ev\\"});
            }))
                .indent()
                .enabledBy(OverridesCg));
    }

    void show(const LeaveStill& command) override {
        if (isNewLine()) {
            check(Restores);
            hint(
                "必ず、対象レイヤーを合成後破棄しない「レイヤー合成」(ENTERSTILL)とペアで利用してください。それ以外の"
                "場合の使用結果は未定義です。");
            return;
        }
        check(Restores, command.restores);
        // A time of 0 leaves the field empty and disabled, though Restores may be checked;
        // clicking that box off and on again opens the field.
        if (command.time > 0) {
            enableItem(Time);
            setInt(Time, command.time);
        }
        // The box is derived from the number, since the command holds no separate flag for the
        // override.
        if (command.cgId > 0) {
            check(OverridesCg);
            setInt(Cg, command.cgId);
        }
    }

    Refusal collect(LeaveStill& command) override {
        command.restores = isChecked(Restores);
        // A time left in the field is dropped when nothing is restored.
        command.time = command.restores ? textInt(Time) : 0;
        command.cgId = isChecked(OverridesCg) ? textInt(Cg) : LeaveStill::kNoCg;
        // The line shows again only a time and a CG above 0.
        if (const Refusal below = atLeast(Time, 0, command.restores))
            return below;
        // A picture number of 0 is refused, because the line would open again with the override
        // box unchecked.
        return atLeast(Cg, 1, isChecked(OverridesCg));
    }
};

}  // namespace

int runStillDialog(CommandEditParam& param) {
    return StillDialog(param).run();
}

int runLeaveStillDialog(CommandEditParam& param) {
    return LeaveStillDialog(param).run();
}
