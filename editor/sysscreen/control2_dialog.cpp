/*
 * Edits one DefineControl2 command in a dialog with two tabs, one for the control itself and one
 * for its property rows. Item ids connect the steps: layout creates the fields, show copies the
 * command into them, and collect checks them and copies them back. The id tables for actions,
 * property rows and option flags let those steps loop over repeated fields, so a change to a table
 * must suit each loop that uses it. All checks in collect come before the first write to the
 * command, so refused input leaves it unchanged.
 */
#include "editor/model/commands/sysscreen/controls.h"
#include "editor/sysscreen/interface_dialogs.h"
#include "editor/sysscreen/numbered_combo.h"
#include "editor/sysscreen/screen_fields.h"
#include "editor/widgets/action_editor.h"
#include "editor/widgets/block_picker.h"
#include "editor/widgets/boxes.h"
#include "editor/widgets/file_items.h"
#include "editor/widgets/media_items.h"

namespace {

using Control = DefineControl2;

// Item ids of one action row. The call box decides what the browse button opens, and the sound
// belongs to the row on screen but is stored in the command apart from the action.
struct ActionItems {
    int action;
    int parameters;
    int browse;
    int call;
    int sound;
    int pickSound;
};

// Item ids of one property row. kRows fills the members by position, so reordering them here
// silently attaches the ids to other fields.
struct PropertyRowItems {
    int check;
    int mid;
    int picture;
    int browse;
    int x;
    int y;
    int action;
    int kind;
    int parameter;
    int pickParameter;

    ItemIds controls() const { return {mid, picture, browse, x, y, action, kind, parameter, pickParameter}; }
};

// Every id is listed because the columns do not run evenly: browse goes from 1652 to 1626 and x
// from 1754 to 1744 between the fourth and fifth rows. Computing ids from the first row would hit
// the wrong controls.
constexpr PropertyRowItems kRows[Control::kRows] = {
    {1127, 1513, 1275, 1649, 1750, 1762, 1013, 1470, 1559, 1661},
    {1128, 1514, 1276, 1650, 1751, 1763, 1014, 1471, 1560, 1662},
    {1129, 1515, 1277, 1651, 1752, 1764, 1015, 1472, 1561, 1663},
    {1130, 1516, 1278, 1652, 1753, 1765, 1016, 1473, 1562, 1664},
    {1131, 1517, 1279, 1626, 1754, 1766, 1017, 1474, 1563, 1665},
    {1132, 1518, 1280, 1627, 1744, 1756, 1018, 1475, 1564, 1666},
    {1133, 1519, 1281, 1628, 1745, 1757, 1019, 1476, 1565, 1667},
};

// Relies on CommandDialog to call layout, show and collect. The item ids must be unique across
// both tabs, since the fields are all addressed through this one dialog.
class Control2Dialog : public CommandDialog<Control> {
public:
    explicit Control2Dialog(CommandEditParam& param) : CommandDialog(param, "コントロールの定義") {}

private:
    enum Item {
        Target = 1167,
        MenuId = 1168,
        LayerId = 1478,
        Base = 1270,
        PickBase = 1624,
        SelectItem = 1271,
        PickSelectItem = 1636,
        Kind = 1469,
        HasPopup = 1084,
        Popup = 1282,
        PickPopup = 1629,
        PopupGroup = 1730,
        PopupByControl = 1086,
        Dynamic = 1087,
        DynamicValue = 1283,
        DeclaredKind = 1081,
        PropertyLayer = 1487,
        FirstKey = 1581,
        SecondKey = 1582,
        Foreground = 1274,
        PickForeground = 1648,
        Background = 1272,
        PickBackground = 1646,
        HasAnimation = 1078,
        Animation = 1273,
        PickAnimation = 1647,
        Pages = 1800,
        SwapsClicks = 1079,
        OffInStringSelect = 1080,
        MasksInput = 1082,
        KeepsMask = 1083,
        RowsOnForeground = 1085,
    };
    // Left and right rows differ only in their ids, so actionRow, show and collect treat them
    // alike. Values follow the member order of ActionItems: 1029 is the action, 1088 the CALL box,
    // 1790 the sound.
    static constexpr ActionItems kLeft{1029, 1031, 1625, 1088, 1790, 1679};
    static constexpr ActionItems kRight{1030, 1032, 1631, 1089, 1791, 1680};
    static constexpr RectItems kBase{1743, 1755};
    static constexpr RectItems kSelectItem{1747, 1759};
    static constexpr RectItems kPopup{1746, 1758};
    static constexpr RectItems kForeground{1749, 1761};
    static constexpr RectItems kBackground{1748, 1760};
    // Pairs a command flag with its check box, for showFlags and checkedFlags. The plain numbers
    // 1079, 1080, 1082, 1083 and 1085 repeat ids from Item, so both places must change together.
    // The kind bits are absent, because radio buttons set them.
    static constexpr FlagItem kOptions[] = {{Control::SwapsClicks, 1079},
                                            {Control::OffInStringSelect, 1080},
                                            {Control::DeclaredKind, DeclaredKind},
                                            {Control::Dynamic, Dynamic},
                                            {Control::MasksInput, 1082},
                                            {Control::KeepsMask, 1083},
                                            {Control::PopupByControl, PopupByControl},
                                            {Control::RowsOnForeground, 1085}};
    // A radio's position is its Control::Kind value, and kKindLabels follows the same order. Radio
    // 1607 is at index 2, so it stands for static_cast<Control::Kind>(2). Inserting an entry would
    // shift the meaning of those after it.
    static constexpr int kKindRadios[] = {1585, 1596, 1607, 1611, 1612, 1613, 1614};
    static constexpr const char* kKindLabels[] = {"セーブボタンだとみなす",        "ロードボタンだとみなす",
                                                  "コンフィグボタンだとみなす",    "スキップボタンだとみなす",
                                                  "オートボタンだとみなす",        "バックログボタンだとみなす",
                                                  "透明度設定スライダーだとみなす"};
    static constexpr FileChoice kAnimationChoice{"DLTファイルの選択", "QuilletAnimationFile,*.dlt,全てのファイル,*.*",
                                                 "g\\sy\\"};

    // The callback copies item, since the parameter is gone by the time the button is pressed.
    Layout picture(int item, int browse) {
        return pickerField(edit(item).chars(24).grow(), browse,
                           [this, item] { pickImageWithTool(*this, item, kScreenPicture); });
    }

    // Action and parameters are read-only, so their text comes from pickAction rather than typing,
    // which keeps the two fields matched.
    Layout actionRow(const ActionItems& items) {
        return row(edit(items.action).readOnly().chars(24), edit(items.parameters).readOnly().chars(16),
                   button(items.browse, "参照...").on([this, items] { pickAction(items); }),
                   checkBox(items.call, "CALL指定"), number(items.sound),
                   button(items.pickSound, "参照...").on([this, items] { pickSoundToItem(*this, items.sound); }));
    }

    Layout layout() override {
        // The row pictures are added to the list so that they follow the same file name rule as
        // the main pictures. Animation is registered separately because its extension differs.
        ItemIds pictures{Base, SelectItem, Background, Foreground, Popup};
        for (const PropertyRowItems& r : kRows)
            pictures.push_back(r.picture);
        acceptFileNames(*this, pictures, "zup");
        acceptFileNames(*this, {Animation}, "dlt");
        return tabs(Pages, page("コントロール", header(), actions(), popupAndOptions()),
                    page("プロパティ", properties(), propertyRows()));
    }

    // menuID and layerID are disabled and serve to carry values: show fills them from the command
    // and collect reads them back, so they must not be left out of either step.
    Layout header() {
        return column(
            row(group("対象(0-15)", number(Target)),
                group("menuID/layerID", row(number(MenuId).disabled(), number(LayerId).disabled()))),
            group("コントロール用ベースファイル",
                  row(picture(Base, PickBase), number(kBase.x), number(kBase.y),
                      pointPositionButtons(*this, kBase, 0, kPictureBox, {1435, 1668}, Base))),
            group("コントロール用選択アイテム指定", row(picture(SelectItem, PickSelectItem), number(kSelectItem.x),
                                                        number(kSelectItem.y), "種類", combo(Kind).chars(14))));
    }

    Layout actions() {
        return group("Action (上:L 下:R)", grid(row("Action", "Action Params", blank(), blank(), "wavID L/R", blank()),
                                                actionRow(kLeft), actionRow(kRight)));
    }

    Layout popupAndOptions() {
        Layout kinds = grid();
        // Built by index so that each radio keeps the label at the same position. The whole set is
        // enabled by DeclaredKind further down.
        for (std::size_t i = 0; i < std::size(kKindRadios); ++i)
            kinds.add(radio(kKindRadios[i], kKindLabels[i]));
        return row(
            column(
                checkBox(MasksInput, "入力領域にマスクを適用する"), checkBox(KeepsMask, "描画時にマスクを転送しない"),
                checkBox(HasPopup, "ポップアップを表示する").on([this] { resetPopupPosition(); }),
                group("OnCursor用ポップアップ用画像ファイル指定", picture(Popup, PickPopup)).enabledBy(HasPopup),
                group(PopupGroup, "表示位置(x, y):コントロール相対",
                      row(number(kPopup.x), number(kPopup.y),
                          pointPositionButtons(*this, kPopup, 2, kPictureBox, {1438, 1671}, Popup)))
                    .enabledBy(HasPopup),
                checkBox(PopupByControl, "ポップアップ表示座標はコントロール相対").on([this] { showPopupCaption(); }),
                row(checkBox(Dynamic, "動的作成").on([this] { noteDynamic(); }), "F/I時間",
                    number(DynamicValue).enabledBy(Dynamic))),
            group("オプション", checkBox(SwapsClicks, "クリックの左右を入れ替える"),
                  checkBox(OffInStringSelect, "文字列選択コマンド時に無効化する"),
                  checkBox(DeclaredKind, "種類を直接指定する"), std::move(kinds).enabledBy(DeclaredKind)));
    }

    Layout properties() {
        return column(
            row(group("propLID", number(PropertyLayer).disabled()),
                group("プロパティを開くキー", row(combo(FirstKey).chars(12), combo(SecondKey).chars(12))),
                group("プロパティオプション", checkBox(RowsOnForeground, "プロパティ選択アイテムを前景に関連づける"))),
            group("プロパティ用前景画像指定",
                  row(picture(Foreground, PickForeground), number(kForeground.x), number(kForeground.y))),
            group("プロパティ用背景画像指定",
                  row(picture(Background, PickBackground), number(kBackground.x), number(kBackground.y),
                      pointPositionButtons(*this, kBackground, 1, kPictureBox, {1437, 1670}, Background)),
                  row(checkBox(HasAnimation, "op-anime"),
                      fileField(*this, Animation, PickAnimation, kAnimationChoice).enabledBy(HasAnimation))));
    }

    Layout propertyRows() {
        // Builds row i from kRows[i], with the label counting from 1. All fields after the check
        // box are enabled by it, matching collectRow, which ignores an unticked row. The picture
        // callback copies r, as it outlives this call.
        const auto makeRow = [this](int i) {
            const PropertyRowItems& r = kRows[i];
            const int on = r.check;
            return row(checkBox(on, FCString().appendInt(i + 1)), number(r.mid).enabledBy(on),
                       pickerField(edit(r.picture).chars(16), r.browse,
                                   [this, r] { pickImageWithTool(*this, r.picture, kScreenPicture); })
                           .enabledBy(on),
                       number(r.x).enabledBy(on), number(r.y).enabledBy(on), combo(r.action).chars(22).enabledBy(on),
                       combo(r.kind).chars(10).enabledBy(on), edit(r.parameter).chars(10).enabledBy(on),
                       button(r.pickParameter, "参照...").on([this] { notImplementedBox(hwnd); }).enabledBy(on));
        };
        return group("MID/プロパティ用背景選択アイテム指定",
                     repeatedRows(Control::kRows, makeRow,
                                  row(blank(), "MID", "file", "x", "y", "Action", "種類", "param", blank())),
                     "x, y は関連layer相対");
    }

    // With CALL unticked, the general action editor fills both fields. With it ticked, a block is
    // picked instead: id 5 gives "CALL.5" and the fixed parameters "0,0,0,0,*". If no block is
    // chosen, both fields keep their text.
    void pickAction(const ActionItems& items) {
        if (!isChecked(items.call)) {
            editActionToItems(*this, items.action, items.parameters);
            return;
        }
        if (const auto block = pickLabeledBlock(*this, SubroutinePlace::OtherScene)) {
            setText(items.action, concatenate("CALL.", block->id));
            setText(items.parameters, "0,0,0,0,*");
        }
    }

    // Runs on ticking and on unticking the popup box, and puts a typed position back to
    // kNoPosition. Blank fields are left alone, since collect reads a blank as kNoPosition too.
    void resetPopupPosition() {
        for (const int item : {kPopup.x, kPopup.y}) {
            if (hasText(item))
                setInt(item, Control::kNoPosition);
        }
    }

    // Reads the check box, not the command, so showOptions calls it after showFlags has set the
    // box. Calling it earlier would caption the group from the old state.
    void showPopupCaption() {
        setText(PopupGroup,
                isChecked(PopupByControl) ? "表示位置(x, y):コントロール相対" : "表示位置(x, y):ビュー相対");
    }

    // The hint follows clicks on the box; show does not call this, so opening a command that is
    // already dynamic does not bring it up by itself.
    void noteDynamic() {
        if (isChecked(Dynamic))
            hint("def.plnを始めとする、def系plnでは、【0xC00000】動的作成を行わない【-1】で下さい。");
        else
            hint("");
    }

    static void showPicture(FCDialogBase& dialog, int file, const RectItems& at, const PlacedFile& placed) {
        dialog.setText(file, placed.file);
        // A place kept without its picture is shown too: an empty field would store 0, 0 in its stead.
        if (!placed.file.empty() || placed.at.x != 0 || placed.at.y != 0)
            at.write(dialog, {placed.at.x, placed.at.y});
    }

    // Combos are filled first, for new and existing lines alike, because later steps select
    // entries in them. The ids, actions and sounds are also shown for a new line, from the values
    // the command starts with.
    void show(const Control& control) override {
        showNumberedCombo(*this, Kind, controlKinds(), control.kind);
        showNumberedCombo(*this, FirstKey, propertyKeys(), control.propertyKeys[0]);
        showNumberedCombo(*this, SecondKey, propertyKeys(), control.propertyKeys[1]);
        for (const PropertyRowItems& r : kRows) {
            // The 0 here is just a starting selection; showRow later replaces it or clears it for
            // every row.
            showNumberedCombo(*this, r.action, systemActions(), 0);
            showNumberedCombo(*this, r.kind, controlKinds(), 0);
        }
        setInt(MenuId, control.menuId);
        setInt(LayerId, control.layerId);
        setInt(PropertyLayer, control.propertyLayer);
        // Pairs each set of ids with a pointer to its action, so one body serves both sides
        // without copying the actions.
        for (const auto& [items, action] : {std::pair{kLeft, &control.left}, std::pair{kRight, &control.right}}) {
            setText(items.action, action->shown);
            setText(items.parameters, action->parametersText());
            check(items.call, action->isCall());
            // The sounds are separate members of the command, so the side is recognised by its
            // action id, which differs between kLeft and kRight.
            setInt(items.sound, items.action == kLeft.action ? control.leftSound : control.rightSound);
        }
        // For a new line, the kind is cleared so that no default looks like a choice, and empty
        // rows go through showRow, which unticks them and clears their combos. The remaining
        // fields keep the state the layout gave them.
        if (isNewLine()) {
            setCbCurSel(Kind, -1);
            for (const PropertyRowItems& r : kRows)
                showRow(r, {});
            return;
        }
        setInt(Target, control.target);
        showPicture(*this, Base, kBase, control.base);
        showPicture(*this, SelectItem, kSelectItem, control.selectItem);
        showPicture(*this, Background, kBackground, control.background);
        showPicture(*this, Foreground, kForeground, control.foreground);
        showOptional(*this, HasAnimation, Animation, control.animation);
        showOptions(control);
        for (int i = 0; i < Control::kRows; ++i)
            showRow(kRows[i], control.rows[i]);
    }

    void showOptions(const Control& control) {
        showFlags(*this, kOptions, control.options);
        for (std::size_t i = 0; i < std::size(kKindRadios); ++i) {
            // At most one radio is ticked: if several kind bits are set, the lowest index wins and
            // the loop stops. With the bits for indexes 1 and 3, radio 1596 is ticked.
            if (control.options & Control::kindBit(static_cast<Control::Kind>(i))) {
                check(kKindRadios[i]);
                break;
            }
        }
        showPopupCaption();
        if (control.options & Control::Dynamic)
            setInt(DynamicValue, control.dynamicValue);
        check(HasPopup, control.hasPopup);
        // File and position are shown only for a command that has a popup; otherwise both stay
        // blank.
        if (control.hasPopup) {
            setText(Popup, control.popupPicture);
            kPopup.write(*this, {control.popupPosition.x, control.popupPosition.y});
        }
    }

    // An unused row needs its combos cleared, because show has just given them a starting
    // selection. The other fields are not touched, so this expects them to be blank already.
    void showRow(const PropertyRowItems& items, const Control::Row& row) {
        check(items.check, row.isUsed());
        if (!row.isUsed()) {
            setCbCurSel(items.action, -1);
            setCbCurSel(items.kind, -1);
            return;
        }
        setInt(items.mid, row.mid);
        setText(items.picture, row.picture);
        RectItems{items.x, items.y}.write(*this, {row.position.x, row.position.y});
        chooseNumber(*this, items.action, row.action);
        chooseNumber(*this, items.kind, row.kind);
        // A parameter of "*" is not written to the field, which therefore stays blank; any other
        // text appears as stored.
        if (row.parameter != "*")
            setText(items.parameter, row.parameter);
    }

    // Returns the first refusal met, with the item it concerns. Nothing is assigned to control
    // until all checks have passed, so a new check belongs above the first assignment.
    Refusal collect(Control& control) override {
        if (!hasText(Base))
            return {"コントロール用ベースファイルが指定されていません。", Base};
        if (isChecked(HasPopup) && !hasText(Popup))
            return {"ポップアップ用ファイル名が指定されていません。", Popup};
        // Both ends are allowed: 0 and 15 pass, -1 and 16 are refused.
        if (textInt(Target) < 0 || textInt(Target) > 15)
            return {"対象は0～15の値で指定して下さい。", Target};
        // The line would read these back empty.
        if (Refusal unused = refuseUnusedFileMark(*this, {Base, SelectItem, Background, Foreground}))
            return unused;
        // Popup and animation names are checked only while their box is ticked, so text left in a
        // disabled field cannot block the dialog.
        if (Refusal unused = isChecked(HasPopup) ? refuseUnusedFileMark(*this, {Popup}) : Refusal())
            return unused;
        if (Refusal unused = isChecked(HasAnimation) ? refuseUnusedFileMark(*this, {Animation}) : Refusal())
            return unused;
        if (Refusal empty = requireTickedText(*this, HasAnimation, Animation))
            return empty;
        // A row reads back as used only with a MID of 0 or more.
        for (const PropertyRowItems& r : kRows) {
            // An unticked row passes whatever its MID field holds, since collectRow stores it as a
            // default row.
            if (const Refusal below = atLeast(r.mid, 0, isChecked(r.check)))
                return below;
        }
        // Only x and y of the area are used. The position is read even without a file name, which
        // preserves a place kept without its picture, as showPicture expects.
        const auto placed = [this](int file, const RectItems& at) {
            const StoredArea area = at.read(*this);
            return PlacedFile{text(file), {area.x, area.y}};
        };
        control.target = textInt(Target);
        control.menuId = textInt(MenuId);
        control.layerId = textInt(LayerId);
        control.base = placed(Base, kBase);
        control.selectItem = placed(SelectItem, kSelectItem);
        control.kind = chosenNumber(*this, Kind);
        control.leftSound = textInt(kLeft.sound);
        control.rightSound = textInt(kRight.sound);
        // The pairs are const but the pointers lead to the command's own actions, so these
        // assignments change control directly.
        for (const auto& [items, action] : {std::pair{kLeft, &control.left}, std::pair{kRight, &control.right}}) {
            action->shown = text(items.action);
            action->setParameters(text(items.parameters));
        }
        control.hasPopup = isChecked(HasPopup);
        // A blank coordinate means kNoPosition here, unlike the picture places, where blank stores
        // 0. An x of 12 with a blank y gives {12, kNoPosition}.
        const auto position = [this](int item) { return hasText(item) ? textInt(item) : Control::kNoPosition; };
        control.popupPosition = {position(kPopup.x), position(kPopup.y)};
        control.popupPicture = text(Popup);
        control.dynamicValue = textInt(DynamicValue);
        control.propertyLayer = textInt(PropertyLayer);
        control.background = placed(Background, kBackground);
        control.foreground = placed(Foreground, kForeground);
        control.animation = optionalText(*this, HasAnimation, Animation);
        control.propertyKeys = {chosenNumber(*this, FirstKey), chosenNumber(*this, SecondKey)};
        // Replaces the whole flag word, dropping any earlier kind bit. The kind must therefore be
        // added after this line, or it would be lost.
        control.options = checkedFlags(*this, kOptions);
        // Stored only if a radio is ticked and DeclaredKind is on, so a radio left ticked in the
        // disabled set has no effect. Radio 1607 gives index 2 and adds that kind's bit.
        if (const int kind = checkedIndex(kKindRadios); kind >= 0 && isChecked(DeclaredKind))
            control.options |= Control::kindBit(static_cast<Control::Kind>(kind));
        for (int i = 0; i < Control::kRows; ++i)
            control.rows[i] = collectRow(kRows[i]);
        return {};
    }

    // An unticked row becomes a default Row, dropping what its disabled fields hold. Otherwise the
    // values are listed in the member order of Control::Row, so reordering that type would need
    // the same change here.
    Control::Row collectRow(const PropertyRowItems& items) const {
        if (!isChecked(items.check))
            return {};
        const StoredArea at = RectItems{items.x, items.y}.read(*this);
        return {textInt(items.mid),
                text(items.picture),
                {at.x, at.y},
                chosenNumber(*this, items.action),
                chosenNumber(*this, items.kind),
                text(items.parameter)};
    }
};

}  // namespace

// The dialog class is local to this source, so this function is how other code opens it. The int
// comes straight from runDialog.
int runControl2Dialog(CommandEditParam& param) {
    return runDialog<Control2Dialog>(param);
}
