/*
 * Edits a command that acts on fireworks already prepared: each row keeps, redefines or deletes
 * one firework, and one box asks for the fireworks to end. The rows come from the shared
 * fireworksDefinitionRow(), with a delete box added. show() fills the controls and looks back
 * through the scene for the preparation that set the number of fireworks; that number is for
 * display and is not written to the command. collect() turns the two boxes of each row into one
 * Change value and checks the texts that will be used.
 */
#include "editor/dialogs/effect/fireworks_definition.h"
#include "editor/dialogs/effect/particle_dialogs.h"
#include "editor/model/commands/effect/fireworks.h"
#include "editor/model/commands/effect/fireworks_control.h"
#include "editor/model/scene/line_queries.h"
#include "editor/widgets/command_dialog.h"
#include "editor/widgets/dialog_fields.h"

namespace {

class CtrlFireworksDialog : public CommandDialog<CtrlFireworks> {
public:
    explicit CtrlFireworksDialog(CommandEditParam& param) : CommandDialog(param, "花火の制御") {}

private:
    using I = FireworksDefinitionItems;
    using Row = CtrlFireworks::Row;
    enum Item { ObjectId = 1539, Count = 1536, EndsFireworks = 1414 };
    static constexpr int kDelete = 1078;  // plus the row

    Layout layout() override {
        // The delete box goes in as `extra`, so the row's first box enables it along with the text
        // and the buttons.
        const auto definitionRow = [this](int n) {
            return fireworksDefinitionRow(*this, n, checkBox(kDelete + n, "削除"));
        };
        return column(
            row(group("objectID", combo(ObjectId).chars(6)), group("花火数", edit(Count).chars(6).readOnly())),
            group("花火定義", repeatedRows(CtrlFireworks::kRows, definitionRow)),
            checkBox(EndsFireworks, "花火の終了を要求する"));
    }
    Layout closingRow() override { return okCancel("OK", "中止"); }

    std::vector<ItemHelp> itemHelp() const override {
        ItemIds all = {ObjectId, Count, EndsFireworks, IDOK, IDCANCEL};
        for (int n = 0; n < CtrlFireworks::kRows; ++n)
            all.insert(all.end(), {I::kUse + n, I::kText + n, I::kDefine + n, I::kSave + n, I::kLoad + n, kDelete + n});
        return {
            {all, paneHelp("花火の表示領域や表示数を定義します。\n"
                           "【0xFF0000】objectID【-1】は、花火を制御するオブジェクトのIDです。\n"
                           "【0xFF0000】花火数【-1】は、同時に打ち上げる花火の数です。同じobjectIDの前の「花火の"
                           "準備」から取られ、見つからなければ「未決」と表示されます。目安としてのみ表示されます。\n"
                           "【0xFF0000】花火定義【-1】は、花火ひとつの形と大きさです。定義...で編集できます。\n"
                           "save...とload...で、定義をテキストファイルに保存し、読み込みます。\n"
                           "【0xFF0000】削除【-1】をチェックすると、欄の内容にかかわらず、そのindexの花火を削除し"
                           "、以後は使われなくなります。")}};
    }

    void show(const CtrlFireworks& command) override {
        fillObjectIdList(*this, ObjectId, CtrlFireworks::kType);
        showFireworkCount(isNewLine() ? std::nullopt : std::optional(command.objectId));
        if (isNewLine())
            return;
        setCbCurSel(ObjectId, command.objectId);
        check(EndsFireworks, command.endsFireworks);
        for (int n = 0; n < CtrlFireworks::kRows; ++n) {
            const Row& row = command.rows[n];
            // A kept row stays unchecked, and its text, if the command holds one, is not shown.
            if (row.change == Row::Change::Keep)
                continue;
            check(I::kUse + n);
            check(kDelete + n, row.change == Row::Change::Delete);
            setText(I::kText + n, row.definition);
        }
    }

    /// From the nearest preparation of the line's object, or of any object for a new line, which then takes its id.
    void showFireworkCount(std::optional<int> wanted) {
        const LineSpan lines = sceneLines();
        // Walks back from this line one preparation at a time, each search starting from the last
        // hit. For object 1, with a preparation of object 0 at index 40 and one of object 1 at
        // index 12, the hit at 40 is passed over and the one at 12 supplies the count.
        for (std::optional<int> row = lineIndex(); row && *row > 0;) {
            row = findLine(lines, *row, SearchDirection::Backward, {CMD_INITFIREWORKS});
            if (!row) {
                setText(Count, "未決");
                return;
            }
            const InitFireworks preparation = InitFireworks::read(lines[*row]);
            if (wanted && preparation.objectId != *wanted)
                continue;
            // Needs the object list already filled, which show() does before calling this.
            if (!wanted)
                selectCbString(ObjectId, FCString().appendInt(preparation.objectId));
            setInt(Count, preparation.count);
            return;
        }
    }

    Refusal collect(CtrlFireworks& command) override {
        if (cbCurSel(ObjectId) < 0)
            return Refusal::field(ObjectId);
        command.objectId = intCbSel(ObjectId);
        command.endsFireworks = isChecked(EndsFireworks);
        for (int n = 0; n < CtrlFireworks::kRows; ++n) {
            Row& row = command.rows[n];
            row.definition = text(I::kText + n);
            // The row's first box wins: with it clear the row is Keep, even if the delete box is
            // still checked. Otherwise the delete box decides between Delete and Define.
            row.change = !isChecked(I::kUse + n)  ? Row::Change::Keep
                         : isChecked(kDelete + n) ? Row::Change::Delete
                                                  : Row::Change::Define;
            // Only a Define row needs a valid text; a deleted or kept row may hold anything,
            // including nothing.
            if (row.change == Row::Change::Define && !CtrlFireworks::isDefinition(row.definition))
                return {"花火定義は、0 以上の数で始まる定義テキストです。定義...で作って下さい。", I::kText + n};
        }
        return {};
    }
};

}  // namespace

int runCtrlFireworksDialog(CommandEditParam& param) {
    return runDialog<CtrlFireworksDialog>(param);
}
