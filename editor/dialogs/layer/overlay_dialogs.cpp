// The overlays of a layer: drawing into one, changing how up to eight are shown, and destroying them. Creating one
// is in create_overlay_dialog.cpp.
#include "editor/dialogs/layer/layer_dialogs.h"
#include "editor/model/commands/layer/overlay.h"
#include "editor/widgets/command_dialog.h"
#include "editor/widgets/dialog_fields.h"
#include "editor/widgets/layer_picker.h"
#include "editor/widgets/position_link.h"
#include "editor/widgets/position_pictures.h"

namespace {

// The three dialogs below share these two ids, so their own item enums and row tables must not use
// 1270 or 1625 again.
constexpr int kTargetItem = 1270;
constexpr int kPickTargetItem = 1625;
constexpr char kTargetMissing[] = "対象LIDは省略できません。";

Layout targetGroup(CommandDialogBase& dialog) {
    return group("対象LID", layerField(dialog, kTargetItem, kPickTargetItem, &dialog.view()));
}

// Has no optional value: collect refuses a line that lacks the layer, the overlay id or the file
// instead of filling in a default.
class DrawOverlayDialog : public CommandDialog<DrawOverlay> {
public:
    explicit DrawOverlayDialog(CommandEditParam& param) : CommandDialog(param, "オーバーレイの破棄") {}

private:
    // Item ids count only within one dialog: 1271 is the file here and the id list in
    // DestroyOverlayDialog.
    enum Item { File = 1271, OverlayId = 1272, PickFile = 1636 };
    // The filter text alternates a caption and its pattern, split by commas, so a caption cannot
    // contain a comma itself.
    static constexpr FileChoice kFileChoice{"画像ファイルの選択",
                                            "quillet画像ファイル,*.zup,PNG,*.png,全てのファイル,*.*", "g\\"};

    Layout layout() override {
        return column(row(targetGroup(*this), group("ID", number(OverlayId))),
                      group("ファイル名", fileField(*this, File, PickFile, kFileChoice)));
    }

    std::vector<ItemHelp> itemHelp() const override {
        return {{{kTargetItem, kPickTargetItem, OverlayId, File, PickFile},
                 paneHelp("対象LIDのレイヤーが持つ、IDのオーバーレイに画像ファイルを描画します。\n"
                          "画像は拡大縮小されずに描画され、オーバーレイからはみ出した部分は切り取られます。"
                          "オーバーレイが存在しない場合は何もしません。\n"
                          "サイズやマスクを変更するには、同じIDで改めてオーバーレイを作成して下さい。")}};
    }

    void show(const DrawOverlay& command) override {
        if (isNewLine())
            return;
        setInt(kTargetItem, command.layer);
        setInt(OverlayId, command.overlayId);
        setText(File, command.file);
    }

    Refusal collect(DrawOverlay& command) override {
        if (!hasTexts({kTargetItem, File, OverlayId}))
            return "省略可能なパラメータはありません。";
        // The values go in by position. The first two are both numbers, so swapping them would
        // still compile and would draw into the wrong overlay.
        command = {textInt(kTargetItem), textInt(OverlayId), text(File)};
        return {};
    }
};

// The command keeps one text for both of its uses: DestroyOverlay::kAll when the box is clear, the
// typed list when it is checked. show turns that text back into the state of the box.
class DestroyOverlayDialog : public CommandDialog<DestroyOverlay> {
public:
    explicit DestroyOverlayDialog(CommandEditParam& param) : CommandDialog(param, "オーバーレイの破棄") {}

private:
    enum Item { Ids = 1271, NamesIds = 1078 };

    Layout layout() override {
        return column(targetGroup(*this), checkBox(NamesIds, "IDを指定する"),
                      group("IDs（ピリオド区切り）例：1.4.12", edit(Ids).grow().enabledBy(NamesIds)));
    }

    std::vector<ItemHelp> itemHelp() const override {
        return {{{NamesIds, kTargetItem, kPickTargetItem},
                 paneHelp("対象LIDのレイヤーが持つオーバーレイを破棄します。\n"
                          "IDを指定しない場合は、そのレイヤーの全てのオーバーレイが破棄されます。"
                          "IDを指定する場合は、1.4.12 のようにピリオドで区切って並べます。")}};
    }

    void show(const DestroyOverlay& command) override {
        if (isNewLine())
            return;
        setInt(kTargetItem, command.layer);
        // A line that destroys all leaves the box clear and the list empty, so that the marker for
        // all does not appear as an id.
        if (!command.destroysAll()) {
            check(NamesIds);
            setText(Ids, command.ids);
        }
    }

    Refusal collect(DestroyOverlay& command) override {
        if (!hasText(kTargetItem))
            return {kTargetMissing, kTargetItem};
        command = {textInt(kTargetItem), isChecked(NamesIds) ? text(Ids) : FCString(DestroyOverlay::kAll)};
        // Asks the finished command, by the same test that show uses. A typed list such as "-1.4"
        // would otherwise be stored as named ids and come back with the box clear.
        if (isChecked(NamesIds) && command.destroysAll())
            return {
                "IDs が -1 で始まると、全オーバーレイの破棄になります。全てを破棄するときは、チェックを外して下さい。",
                Ids};
        return {};
    }
};

// Edits a fixed table of rows, one for each entry of command.rows. The first row is permanently in
// use; the others count only when their box is checked. Each attribute has three states, so that a
// line can leave a setting alone as well as set or clear it.
class CtrlOverlayDialog : public CommandDialog<CtrlOverlay> {
public:
    explicit CtrlOverlayDialog(CommandEditParam& param) : CommandDialog(param, "オーバーレイの設定変更") {}

private:
    using Row = CtrlOverlay::Row;
    using Attribute = CtrlOverlay::Attribute;
    using Change = CtrlOverlay::Change;

    /// The controls of one row, in the order of the attributes.
    struct OverlayRowControls {
        // The rows of kRows are filled by position and nearly all members are ints, so a change of
        // order here compiles but mixes up the controls. Note that `moves` comes before `ordered`,
        // while the layout shows them the other way round.
        int check, id, zOrder, x, y, take, send;
        std::array<int, CtrlOverlay::kAttributes> attributes;
        int moves, ordered;
    };
    // Row i of this table belongs to command.rows[i], so it needs at least as many rows as the
    // command has. The five attribute ids must follow the order of the headings in layout and of
    // CtrlOverlay::Attribute.
    static constexpr OverlayRowControls kRows[] = {
        {1078, 1446, 1541, 1410, 1411, 1436, 1669, {1087, 1088, 1089, 1090, 1091}, 1092, 1093},
        {1079, 1447, 1542, 1237, 1254, 1437, 1670, {1094, 1095, 1096, 1097, 1098}, 1099, 1100},
        {1080, 1448, 1543, 1238, 1255, 1438, 1671, {1101, 1102, 1103, 1104, 1105}, 1106, 1107},
        {1081, 1449, 1544, 1239, 1256, 1439, 1672, {1108, 1109, 1110, 1111, 1112}, 1113, 1114},
        {1082, 1450, 1545, 1240, 1257, 1440, 1673, {1115, 1116, 1117, 1118, 1119}, 1120, 1121},
        {1083, 1451, 1546, 1241, 1258, 1441, 1674, {1122, 1123, 1124, 1125, 1126}, 1127, 1128},
        {1084, 1452, 1547, 1242, 1259, 1442, 1675, {1129, 1130, 1131, 1132, 1133}, 1134, 1135},
        {1085, 1453, 1548, 1243, 1260, 1443, 1676, {1136, 1137, 1138, 1139, 1140}, 1141, 1142},
    };
    static constexpr int kNumberChars = 6;

    static RectItems point(const OverlayRowControls& items) { return {items.x, items.y}; }

    Layout layout() override {
        return column(targetGroup(*this), repeatedRows(
                                              std::ssize(kRows), [this](int index) { return rowLayout(index); },
                                              row("", "ID", "前後関係", "ZOrder", "位置指定", "x, y", "表示",
                                                  "rankmask", "rankmask256", "加算合成", "Clipper有効")));
    }

    // Adds the cells in the order of the headings. The number fields hang on two boxes, the row's
    // own and the one for their value, so an unused row cannot be typed into.
    Layout rowLayout(int index) {
        const OverlayRowControls& items = kRows[index];
        // The row index also serves as the request number, here, in the buttons and in
        // ruzedOverlayRow. All three must agree, or a position sent from row 2 could not be taken
        // back into row 2.
        const auto take = [this, index] { fillItemsFromRuzed(*this, point(kRows[index]), index); };
        Layout cells = row(checkBox(items.check, FCString::format("%d", index)),
                           number(items.id).chars(kNumberChars).enabledBy(items.check),
                           checkBox(items.ordered, "").enabledBy(items.check),
                           number(items.zOrder).chars(kNumberChars).enabledBy(items.check).enabledBy(items.ordered),
                           checkBox(items.moves, "").enabledBy(items.check),
                           row(number(items.x).chars(kNumberChars), number(items.y).chars(kNumberChars),
                               positionButtons(
                                   *this, point(items), [this, index] { ruzedOverlayRow(index); },
                                   {items.take, items.send, index, false, "＜POS", "＞POS"}, take))
                               .enabledBy(items.check)
                               .enabledBy(items.moves));
        for (const int box : items.attributes)
            cells.add(threeStateBox(box).enabledBy(items.check));
        return cells;
    }

    // Button types are values, not separate flags: BS_AUTOCHECKBOX (3) combined with BS_AUTO3STATE
    // (6) would give 7, which is BS_GROUPBOX. That is why the type to be replaced is named as
    // well.
    static Layout threeStateBox(int id) { return checkBox(id, "").style(BS_AUTO3STATE, BS_AUTOCHECKBOX); }

    std::vector<ItemHelp> itemHelp() const override {
        return {{{kTargetItem, kPickTargetItem}, paneHelp(kHelp)}, {rowItemIds(), paneHelp(kHelp)}};
    }

    // Collects the ids from kRows, so a row added to the table gets its help text without a second
    // list to maintain.
    static std::vector<int> rowItemIds() {
        std::vector<int> ids;
        for (const OverlayRowControls& items : kRows) {
            ids.insert(ids.end(), {items.check, items.id, items.zOrder, items.x, items.y, items.take, items.send,
                                   items.moves, items.ordered});
            ids.insert(ids.end(), items.attributes.begin(), items.attributes.end());
        }
        return ids;
    }

    static constexpr char kHelp[] =
        "対象LIDのレイヤーが持つオーバーレイの表示設定を、最大８つまで変更します。\n"
        "IDは変更するオーバーレイのID、ZOrderは前後関係で、0を指定すると変更しません。"
        "位置は対象LIDのレイヤーの左上からの相対位置で、レイヤーが移動するとオーバーレイも追従します。\n"
        "属性のチェックボックスは３状態で、チェックで設定、空白で解除、グレーは変更しないことを表します。";

    void show(const CtrlOverlay& command) override {
        // The first row is checked and then locked, because a line always describes at least one
        // overlay. Since counts wants an enabled box, it answers false for this one, and collect
        // has to treat row 0 apart.
        check(kRows[0].check);
        disableItem(kRows[0].check);
        hint(
            "フルカラーオーバーレイに対して、RankMask*、加算合成を指定しても無視されます。\n"
            "また、現時点でclipperの影響指定はダミーですべて無視されます。");
        if (!isNewLine())
            setInt(kTargetItem, command.layer);
        for (std::size_t i = 0; i < command.rows.size(); ++i)
            fillOverlayRow(kRows[i], command.rows[i], i == 0);
    }

    // For a new line only the attributes are set. For an existing one, rows not in use are left
    // blank, except the main row, which is filled in any case.
    void fillOverlayRow(const OverlayRowControls& items, const Row& row, bool isMain) {
        if (isNewLine()) {
            // A fresh check box is unchecked, which threeState reads as Clear. Without this step a
            // new line would switch off every attribute the user did not touch.
            for (const int box : items.attributes)
                setThreeState(box, Change::Keep);
            return;
        }
        if (!isMain)
            check(items.check, row.inUse());
        if (!row.inUse() && !isMain)
            return;
        setInt(items.id, row.overlayId);
        // An order of 0 stands for "unchanged" and is shown as a clear box with no number: 5
        // checks the box and shows 5, 0 does neither.
        check(items.ordered, row.zOrder != 0);
        if (row.zOrder != 0)
            setInt(items.zOrder, row.zOrder);
        // Whether the overlay moves is told by this bit and not by the coordinates, because 0, 0
        // is a valid position.
        const bool moves = (row.word & CtrlOverlay::kMoves) != 0;
        check(items.moves, moves);
        if (moves)
            point(items).write(*this, {row.position.x, row.position.y});
        for (int a = 0; a < CtrlOverlay::kAttributes; ++a)
            setThreeState(items.attributes[a], row.change(static_cast<Attribute>(a)));
    }

    void setThreeState(int box, Change change) {
        // Indexed by the numeric value of Change, so the states must stay in the order of that
        // enum. threeState is the inverse and has to change with it.
        static constexpr WPARAM kStates[] = {BST_INDETERMINATE, BST_CHECKED, BST_UNCHECKED};
        sendItem(box, BM_SETCHECK, kStates[static_cast<int>(change)]);
    }

    Change threeState(int box) const {
        switch (sendItem(box, BM_GETCHECK)) {
            case BST_CHECKED: return Change::Set;
            case BST_UNCHECKED: return Change::Clear;
            default: return Change::Keep;
        }
    }

    // A box that is checked but disabled does not count: its value stays visible on the screen but
    // must not reach the line.
    bool counts(int box) const { return isEnabledAndChecked(*this, box); }

    void ruzedOverlayRow(int index) {
        // The picture to place the overlay on is that of the target layer, so the layer must be
        // known before the tool is started.
        if (!hasText(kTargetItem)) {
            hint("対象LIDを設定して下さい。");
            return;
        }
        ruzedWithLayerImage(*this, point(kRows[index]), textInt(kTargetItem), {index});
    }

    // Goes through the rows in order and stops at the first refusal. By then the layer and the
    // earlier rows are already written to the command.
    Refusal collect(CtrlOverlay& command) override {
        if (!hasText(kTargetItem))
            return {kTargetMissing, kTargetItem};
        command.layer = textInt(kTargetItem);
        for (std::size_t i = 0; i < command.rows.size(); ++i) {
            const OverlayRowControls& items = kRows[i];
            // Unused rows are overwritten with a default Row, so a row unchecked by the user loses
            // its former values.
            command.rows[i] = i == 0 || counts(items.check) ? collectRow(items) : Row();
            if (i > 0 && !counts(items.check))
                continue;
            // The line marks a row not in use by the id -1, and an order left as it is by 0.
            if (i > 0 && !command.rows[i].inUse())
                return {"オーバーレイIDに -1 は使えません。-1 は、使わない行の印です。", items.id};
            // Applies to the first row too, unlike the test for -1. An accepted 0 would reopen
            // with the box clear, although the user had checked it.
            if (counts(items.ordered) && command.rows[i].zOrder == 0)
                return {"前後関係には、0 以外を指定して下さい。0 は、前後関係を変えない印です。", items.zOrder};
        }
        return {};
    }

    Row collectRow(const OverlayRowControls& items) const {
        Row row;
        row.overlayId = textInt(items.id);
        // An attribute whose box is disabled is passed over and keeps what a default Row holds.
        for (int a = 0; a < CtrlOverlay::kAttributes; ++a)
            if (isItemEnabled(items.attributes[a]))
                row.setChange(static_cast<Attribute>(a), threeState(items.attributes[a]));
        if (counts(items.moves)) {
            row.word |= CtrlOverlay::kMoves;
            row.position = {textInt(items.x), textInt(items.y)};
        }
        if (counts(items.ordered))
            row.zOrder = textInt(items.zOrder);
        return row;
    }
};

}  // namespace

int runDrawOverlayDialog(CommandEditParam& param) {
    return runDialog<DrawOverlayDialog>(param);
}

int runCtrlOverlayDialog(CommandEditParam& param) {
    return runDialog<CtrlOverlayDialog>(param);
}

int runDestroyOverlayDialog(CommandEditParam& param) {
    return runDialog<DestroyOverlayDialog>(param);
}
