/*
 * Edits one EnterCharacters command, which brings up to six characters on at once. Each character
 * has a table row whose item ids stand in `kRows`, and the row methods take such an entry, so one
 * body of code serves all rows. `show` first gives every row defaults and then lays the stored
 * poses over them; `collect` goes the other way through `poseIn` and `collectMethod`. Row i
 * belongs to `command.poses[i]`, so the order on screen is the order stored. Moving and exchanging
 * only trade what the rows display, and the command changes when `collect` runs.
 */
#include "editor/dialogs/character/character_dialogs.h"
#include "editor/model/commands/character/entrance.h"
#include "editor/model/commands/value_texts.h"
#include "editor/model/project/definitions.h"
#include "editor/widgets/body_picker.h"
#include "editor/widgets/character_items.h"
#include "editor/widgets/character_position.h"
#include "editor/widgets/colour_chooser.h"
#include "editor/widgets/dialog_fields.h"
#include "editor/widgets/layer_picker.h"

namespace {

using Attribute = CharacterPose::Attribute;

// Stands in the position field for `kNotGiven`. `poseIn` compares the field with exactly this
// text, so showing and collecting must use the same constant.
constexpr char kAutomatic[] = "n/a";

enum Item {
    CutIn = 1585,
    FadeIn = 1596,
    SnapshotCover = 1607,
    SnapshotLayer = 1478,
    PickSnapshotLayer = 1658,
    SnapshotList = 1302,
    SnapshotFadeTime = 1303,
    SlidesFromCentre = 1088,
    SceneOnly = 1402,
    AllLeaveFirst = 1811,
    Exchange = 1052,
    Up = 1053,
    Down = 1054,
};

/// The attribute list's entries, by index: the stored kind is the index minus 1.
constexpr int kMonotoneIndex = static_cast<int>(Attribute::Monotone) + 1;
// Index 0 is the kind -1. `showPose` adds the 1 and `poseIn` takes it off again.
constexpr int kTranslucentIndex = static_cast<int>(Attribute::Translucent) + 1;

/// The items of one character's row, in the order of the table.
struct EntryRowItems {
    int character;
    int body;
    int face;
    int pickBody;
    int position;
    int pickPosition;
    int attribute;
    int attributeValue;
    int dx;
    int dy;
    int corrects;
    int place;  ///< the position in words
    int isOn;
    int isSelected;  ///< for moving and exchanging rows
};

// Filled by position, and all members are `int`, so the compiler would not notice two swapped
// columns. In the first row 1146 is `character`, 1078 is `corrects`, 1091 is `isOn` and 1804 is
// `isSelected`. The numbers follow no regular step from row to row, so they are listed and not
// calculated.
constexpr EntryRowItems kRows[] = {
    {1146, 1270, 1271, 1625, 1272, 1636, 1147, 1273, 1274, 1275, 1078, 1568, 1091, 1804},
    {1148, 1276, 1277, 1646, 1278, 1647, 1149, 1279, 1280, 1281, 1079, 1569, 1092, 1805},
    {1150, 1282, 1283, 1648, 1284, 1649, 1151, 1285, 1286, 1287, 1080, 1570, 1082, 1806},
    {1152, 1288, 1289, 1650, 1290, 1651, 1153, 1291, 1292, 1293, 1081, 1571, 1083, 1807},
    {1154, 1294, 1295, 1652, 1296, 1626, 1155, 1297, 1298, 1299, 1085, 1572, 1084, 1808},
    {1156, 1300, 1301, 1627, 1304, 1628, 1157, 1305, 1306, 1307, 1090, 1573, 1089, 1809},
};
constexpr int kRowCount = std::ssize(kRows);
// `show` and `collect` index the poses with row numbers, so a table of another length would leave
// poses without a row or run past the array.
static_assert(kRowCount == std::tuple_size_v<CharacterPoses>);

/// The rows that have help: the first four.
constexpr int kRowsWithHelp = 4;

/// Those items of the rows that have help.
ItemIds helpedItems(std::initializer_list<int EntryRowItems::*> members) {
    // The ids come out member by member: body and face give the four body items first, then the
    // four face items.
    std::vector<int> ids;
    for (const auto member : members) {
        for (int i = 0; i < kRowsWithHelp; ++i)
            ids.push_back(kRows[i].*member);
    }
    return ids;
}

// All rows share the one `SceneOnly` box, which is why a click on it refills the combos of every
// row.
CharacterChoice choiceOf(const EntryRowItems& row) {
    return {row.character, SceneOnly};
}

/// body, face, position, place, attribute value, dx and dy
constexpr std::size_t kRowTextCount = 7;

/// What a row shows, so that rows can trade places.
struct RowContents {
    // This and `attribute` are combo indices, so they keep their meaning in another row only while
    // the combos of both rows hold the same list. The on/off box and the selection mark are left
    // out; the code that swaps rows handles them itself.
    int character;
    int attribute;
    bool corrects;
    std::array<FCString, kRowTextCount> texts;
};

/// The items of a row that hold texts, in the order of `RowContents::texts`.
std::array<int, kRowTextCount> textItemsOf(const EntryRowItems& row) {
    // `contentsOf` and `showContents` both go through this list, so index i means the same column
    // when reading and writing. The position in words is included so that it travels with its
    // position.
    return {row.body, row.face, row.position, row.place, row.attributeValue, row.dx, row.dy};
}

class EnterCharactersDialog : public CommandDialog<EnterCharacters> {
public:
    explicit EnterCharactersDialog(CommandEditParam& param) : CommandDialog(param, "立ちキャラ同時表示") {}

private:
    Layout layout() override {
        // Fourteen headings, one for each cell that `entryRow` returns and in the same order. A
        // column added there needs one here too, even if blank.
        Layout headings = row(blank(), blank(), "キャラ", "bodyID", "faceID", blank(), "位置", blank(), blank(), "属性",
                              "パラメータ", blank(), "dx", "dy");
        return column(group("登場方法", row(radio(CutIn, "カットイン"), radio(FadeIn, "フェードイン"),
                                            radio(SnapshotCover, "スナップショット利用"))),
                      row(group("スナップ用LID", layerField(*this, SnapshotLayer, PickSnapshotLayer, &view())),
                          group("対象レイヤーの指定(-1.Ls-Le...形式)", edit(SnapshotList).chars(24).grow()),
                          group("F/O時間", number(SnapshotFadeTime)))
                          .enabledBy(SnapshotCover),
                      row(checkBox(SlidesFromCentre, "新規登場キャラを中央からスライド").enabledBy(FadeIn),
                          checkBox(SceneOnly, "登場しているキャラだけをリストする").on([this] {
                              for (const EntryRowItems& each : kRows)
                                  offerCharacters(*this, choiceOf(each));
                          }),
                          checkBox(AllLeaveFirst, "登場前に全キャラを退場させる")),
                      repeatedRows(
                          kRowCount, [this](int i) { return entryRow(kRows[i]); }, std::move(headings)),
                      row(button(Exchange, "交換する").on([this] { exchangeSelected(); }).enabledIf([this] {
                          // The exchange needs exactly two marked rows, the arrows exactly one.
                          // With none, or three and more, neither is enabled.
                          return selectedRows().size() == 2;
                      }),
                          row(button(Up, "↑").on([this] { moveSelected(-1); }), button(Down, "↓").on([this] {
                              moveSelected(1);
                          })).enabledIf([this] { return selectedRows().size() == 1; })));
    }

    Layout entryRow(const EntryRowItems& items) {
        // Ties a cell to the row's on/off box. It may hold `items` by reference because it is used
        // only within this call, while the handlers below run later and take their own copy.
        const auto whenOn = [&items](Layout item) { return Layout(std::move(item).enabledBy(items.isOn)); };
        return row(checkBox(items.isOn, ""), checkBox(items.isSelected, ""), whenOn(combo(items.character).chars(12)),
                   whenOn(number(items.body).chars(4)), whenOn(number(items.face).chars(4)),
                   whenOn(button(items.pickBody, "参照...").on([this, items] {
                       pickBodyOfNamedCharacter(*this, items.character, items.body, items.face);
                   })),
                   whenOn(edit(items.position).chars(8)),
                   whenOn(button(items.pickPosition, "参照...").on([this, items] {
                       pickCharaPositionToItem(*this, items.position, true, items.place);
                   })),
                   edit(items.place).readOnly().chars(14),
                   whenOn(combo(items.attribute).chars(12).on([this, items] { attributeHint(items); })),
                   whenOn(edit(items.attributeValue).chars(7).enabledIf([this, items] { return takesValue(items); })),
                   whenOn(checkBox(items.corrects, "補正").on([this, items] { correctionHint(items); })),
                   whenOn(number(items.dx).chars(6).enabledBy(items.corrects)),
                   whenOn(number(items.dy).chars(6).enabledBy(items.corrects)));
    }

    std::vector<ItemHelp> itemHelp() const override;

    void show(const EnterCharacters& command) override {
        const bool isNew = isNewLine();
        // Set before the combos are filled, because every fill is given this box through
        // `choiceOf`. A new line starts with the short list, an existing one with the full list.
        check(SceneOnly, isNew);
        hint(isNew ? "全キャラを一覧したい場合は「登場しているキャラだけをリストする」のチェックを外して下さい。"
                   : "リストを登場しているキャラのみに限定したい場合は「登場しているキャラだけをリストする」を"
                     "チェックして下さい。");
        // Rows that stay off get the defaults as well, so switching one on by hand starts with
        // body 0, face 0, an automatic position and the first attribute entry.
        for (const EntryRowItems& each : kRows) {
            offerCharacters(*this, choiceOf(each));
            fillAttributeCombo(*this, each.attribute);
            setInt(each.body, 0);
            setInt(each.face, 0);
            setText(each.position, kAutomatic);
            setCbCurSel(each.attribute, 0);
        }
        // A new line has no poses to show, so it starts as a fade in with the first two rows on.
        if (isNew) {
            check(FadeIn);
            setEntryRowEnabled(kRows[0], true);
            setEntryRowEnabled(kRows[1], true);
            return;
        }
        showMethod(command);
        for (int i = 0; i < kRowCount; ++i)
            showPose(kRows[i], command.poses[i]);
    }

    void showMethod(const EnterCharacters& command) {
        // Fade in has no flag of its own and is what remains when neither the snapshot nor the cut
        // in flag is set. The snapshot is asked first and wins if both are set.
        if (command.options & EnterCharacters::kSnapshotCover) {
            check(SnapshotCover);
            setInt(SnapshotLayer, command.snapshotLayer);
            setText(SnapshotList, command.snapshotList);
            setInt(SnapshotFadeTime, command.snapshotFadeTime);
        } else if (command.options & EnterCharacters::kCutIn) {
            check(CutIn);
        } else {
            check(FadeIn);
            check(SlidesFromCentre, command.options & EnterCharacters::kSlideFromCentre);
        }
        check(AllLeaveFirst, command.options & EnterCharacters::kAllLeaveFirst);
    }

    void showPose(const EntryRowItems& items, const CharacterPose& pose) {
        // A negative id marks an unused pose; its row stays off and keeps the defaults.
        if (pose.characterId < 0)
            return;
        selectCharacterInCombo(*this, items.character, pose.characterId);
        setEntryRowEnabled(items, true);
        setText(items.place, project().definitions().characters.positionCodeText(pose.position));
        setInt(items.body, pose.body);
        setInt(items.face, pose.face);
        if (pose.position == kNotGiven)
            setText(items.position, kAutomatic);
        else
            setInt(items.position, pose.position);
        const int index = static_cast<int>(pose.attribute) + 1;
        setCbCurSel(items.attribute, index);
        // The colour is shown in hexadecimal and the opacity as a plain number, matching how
        // `poseIn` reads them. Other kinds have no value, so the field is left alone.
        if (index == kMonotoneIndex)
            setText(items.attributeValue, hexText(pose.attributeValue));
        else if (index == kTranslucentIndex)
            setInt(items.attributeValue, pose.attributeValue);
        // One given coordinate is enough to tick the box. The other then shows the number of
        // `kNotGiven` itself, and `correction` in `poseIn` reads that back unchanged.
        if (pose.correction.x != kNotGiven || pose.correction.y != kNotGiven) {
            check(items.corrects);
            setInt(items.dx, pose.correction.x);
            setInt(items.dy, pose.correction.y);
        }
    }

    Refusal collect(EnterCharacters& command) override {
        CharacterTable& characters = project().definitions().characters;
        for (int i = 0; i < kRowCount; ++i) {
            const EntryRowItems& items = kRows[i];
            // Cleared before the on/off test, so a row switched off keeps nothing of the earlier
            // command. Rows are not closed up: with only the first and third on, `poses[0]` and
            // `poses[2]` are filled and `poses[1]` stays at its default.
            command.poses[i] = {};
            command.labels[i] = {};
            if (!isChecked(items.isOn))
                continue;
            const UxQuilletCharacterData* character = characters.findCharacterByName(text(items.character));
            if (!character)
                return {"キャラ名を選択してください", items.character};
            // A monotone's colour shows again as six digits.
            if (cbCurSel(items.attribute) == kMonotoneIndex && !showsAgainAsColour(*this, items.attributeValue))
                return {kColourRefusal, items.attributeValue};
            // A ticked correction left empty would be none; -12345, which the help offers for none, is taken.
            if (Refusal none = requireTickedRow(*this, items.corrects, {items.dx, items.dy}, "補正値"))
                return none;
            command.poses[i] = poseIn(items, character->id);
            // The label takes its position from the pose, so the pose has to be stored first.
            command.labels[i] = {character->viewName, characters.positionCodeText(command.poses[i].position)};
        }
        collectMethod(command);
        return {};
    }

    void collectMethod(EnterCharacters& command) const {
        // The snapshot fields are reset whatever the method, so a change from snapshot to cut in
        // does not carry the old layer, list and time along.
        command.options = 0;
        command.snapshotLayer = -1;
        command.snapshotList.clear();
        command.snapshotFadeTime = 0;
        if (isChecked(CutIn)) {
            command.options = EnterCharacters::kCutIn;
        } else if (isChecked(FadeIn)) {
            // A plain fade in leaves the options at 0, which `showMethod` reads back as a fade in.
            command.options = isChecked(SlidesFromCentre) ? unsigned{EnterCharacters::kSlideFromCentre} : 0u;
        } else if (isChecked(SnapshotCover)) {
            command.options = EnterCharacters::kSnapshotCover;
            command.snapshotLayer = textInt(SnapshotLayer);
            command.snapshotList = text(SnapshotList);
            command.snapshotFadeTime = textInt(SnapshotFadeTime);
        }
        // Added after the branches, because they assign the options and would wipe the flag. A
        // sliding fade in with this box ticked gives `kSlideFromCentre | kAllLeaveFirst`.
        if (isChecked(AllLeaveFirst))
            command.options |= EnterCharacters::kAllLeaveFirst;
    }

    CharacterPose poseIn(const EntryRowItems& items, int characterId) const {
        CharacterPose pose;
        pose.characterId = characterId;
        pose.body = textInt(items.body);
        pose.face = textInt(items.face);
        pose.position = text(items.position) == kAutomatic ? kNotGiven : textInt(items.position);
        // No selection is treated as index 0, giving the kind -1.
        const int index = std::max(cbCurSel(items.attribute), 0);
        pose.attribute = static_cast<Attribute>(index - 1);
        // The value is read only while its field is enabled, so text left over from another
        // attribute is not stored. The prefix makes the digits count as hexadecimal: FF0000
        // becomes 16711680, whereas an opacity of 8 is read as plain 8.
        if (isItemEnabled(items.attributeValue))
            pose.attributeValue = index == kMonotoneIndex ? FCString("0x").append(text(items.attributeValue)).toInt()
                                                          : textInt(items.attributeValue);
        // Each coordinate may be missing alone: dx 10 with an empty dy gives 10 and `kNotGiven`.
        // An unticked box drops both, whatever the fields still contain.
        const auto correction = [&](int item) {
            return isChecked(items.corrects) && hasText(item) ? textInt(item) : kNotGiven;
        };
        pose.correction = {correction(items.dx), correction(items.dy)};
        return pose;
    }

    // Decides whether the value field is enabled, and through that whether `poseIn` reads it. An
    // attribute that takes a value has to be added here as well as in `showPose`.
    bool takesValue(const EntryRowItems& items) const {
        const int index = cbCurSel(items.attribute);
        return index == kMonotoneIndex || index == kTranslucentIndex;
    }

    void attributeHint(const EntryRowItems& items) {
        const int index = cbCurSel(items.attribute);
        if (index == kMonotoneIndex)
            hint(
                "モノトーン属性の引数は、最も輝度の明るい色をRRGGBB形式で指定します。\n"
                "例：白->FFFFFF, 赤->FF0000, 青->0000FF");
        else if (index == kTranslucentIndex)
            hint("半透明属性の引数は、不透明度をQuillet形式(0-16)で指定します。\n例：50%->8, 100%->16");
    }

    void correctionHint(const EntryRowItems& items) {
        if (isChecked(items.corrects))
            hint(
                "位置で指定される、標準座標からの相対座標で指定します。なお、【0xFF0000】-12345が指定された場合、"
                "現在の値を利用【-1】します。\n一見0指定と同じですが、既に標準位置座標から移動しているデータに"
                "対しての動作が異なります。移動させたくない場合、通常は-12345を使用します。");
    }

    // Indices come in ascending order. The mark is independent of the on/off box, so rows that are
    // off can be listed too.
    std::vector<int> selectedRows() const {
        std::vector<int> rows;
        for (int i = 0; i < kRowCount; ++i) {
            if (isChecked(kRows[i].isSelected))
                rows.push_back(i);
        }
        return rows;
    }

    // Both marks stay where they are, since both rows are marked before and after the exchange.
    void exchangeSelected() {
        const std::vector<int> rows = selectedRows();
        if (rows.size() == 2)
            swapEntryRows(rows[0], rows[1]);
    }

    /// The selection mark goes along with its row.
    void moveSelected(int step) {
        const std::vector<int> rows = selectedRows();
        // The range check is left to `swapEntryRows`: moving the first row up asks for index -1,
        // gets false, and the mark stays put.
        if (rows.size() != 1 || !swapEntryRows(rows[0], rows[0] + step))
            return;
        // The mark is not part of `RowContents`, so it is moved by hand. A second press of the
        // button then carries the same character on.
        check(kRows[rows[0]].isSelected, false);
        check(kRows[rows[0] + step].isSelected);
    }

    /// The row's items follow its on/off box.
    void setEntryRowEnabled(const EntryRowItems& items, bool on) { check(items.isOn, on); }

    /// False when either row is not there, or neither is on. A row that is off takes the place of one that is on.
    bool swapEntryRows(int a, int b) {
        if (a < 0 || b < 0 || a >= kRowCount || b >= kRowCount)
            return false;
        // Makes `a` a row that is on, so only `b` can still be off below. Trading the indices does
        // not alter the result, as an exchange is the same from both sides.
        if (!isChecked(kRows[a].isOn))
            std::swap(a, b);
        if (!isChecked(kRows[a].isOn))
            return false;
        // Both rows are read before either is written; otherwise the first write would destroy
        // what the second needs.
        const RowContents first = contentsOf(kRows[a]);
        const RowContents second = contentsOf(kRows[b]);
        // With row 0 on and row 1 off, row 0 goes off, row 1 goes on and their contents trade
        // places. If both are on, the boxes already fit.
        if (!isChecked(kRows[b].isOn)) {
            setEntryRowEnabled(kRows[a], false);
            setEntryRowEnabled(kRows[b], true);
        }
        showContents(kRows[a], second);
        showContents(kRows[b], first);
        return true;
    }

    RowContents contentsOf(const EntryRowItems& items) const {
        RowContents contents{cbCurSel(items.character), cbCurSel(items.attribute), isChecked(items.corrects), {}};
        const std::array<int, kRowTextCount> textItems = textItemsOf(items);
        for (std::size_t i = 0; i < textItems.size(); ++i)
            contents.texts[i] = text(textItems[i]);
        return contents;
    }

    // Writes back what `contentsOf` read and leaves the on/off box and the mark to the callers.
    void showContents(const EntryRowItems& items, const RowContents& contents) {
        setCbCurSel(items.character, contents.character);
        setCbCurSel(items.attribute, contents.attribute);
        check(items.corrects, contents.corrects);
        const std::array<int, kRowTextCount> textItems = textItemsOf(items);
        for (std::size_t i = 0; i < textItems.size(); ++i)
            setText(textItems[i], contents.texts[i]);
    }
};

std::vector<ItemHelp> EnterCharactersDialog::itemHelp() const {
    using R = EntryRowItems;
    // The ordering help covers the marks of all six rows, unlike the columns that go through
    // `helpedItems`, which end with the fourth row.
    ItemIds order{Exchange, Up, Down};
    for (const EntryRowItems& each : kRows)
        order.push_back(each.isSelected);
    ItemIds characters = helpedItems({&R::character});
    characters.push_back(SceneOnly);
    return {
        {helpedItems({&R::body, &R::face}), "登場させるキャラの体と顔を指定します。"},
        {helpedItems({&R::pickBody}), "登場させるキャラの体と顔を、一覧から選択します。"},
        {characters,
         "登場させるキャラを選択します。登場順は定義順です。全キャラをリストしたい場合は、"
         "１つめのチェックを外して下さい。"},
        {{kRows[2].isOn, kRows[3].isOn}, "２キャラ以上のキャラを同時に操作する場合にチェックします。"},
        {{CutIn},
         "カットインでキャラを表示します。蓋は作らないので、蓋なしで事前退場させるとみっともない場合があります。"},
        {{FadeIn},
         "標準フェードイン時間でキャラを表示します。蓋は作らないので、事前退場させるとカットアウトしてからフェード"
         "インすることになります。"},
        {{AllLeaveFirst},
         "登場前に全キャラを退場させます。いわゆる「立ち絵描画」は対象にしません。通常はキャラのZ-ORDERをスナップ"
         "描画を利用してやり直したいときに使います。"},
        {helpedItems({&R::attribute, &R::attributeValue}),
         paneHelp("立ちキャラの属性を指定します。\n"
                  "【0xFF0000】属性操作しない【-1】は、属性を操作しません。\n"
                  "【0xFF0000】属性を破棄【-1】は、ついている属性を破棄して通常の状態に戻します。\n"
                  "【0xFF0000】モノトーン属性【-1】の引数は、白に当たる最も明るい色を RRGGBB で指定します。"
                  "GLOSSARY/format.color.html をご覧下さい。\n"
                  "【0xFF0000】半透明属性【-1】の引数は、不透明度を0～16で指定します。GLOSSARY/format.fade.html を"
                  "ご覧下さい。")},
        {helpedItems({&R::corrects, &R::dx, &R::dy}),
         paneHelp("一時的な位置補正が行われます。\n最終的な位置が、標準位置＋ここで指定した補正位置になります。\n"
                  "これらの補正は一時的なもので、保存されていません。そのため連続して表示する場合もボディに変更が"
                  "あるなら、再度補正値を指定しないと、標準座標に表示されてしまいます。")},
        {{SnapshotList, SnapshotFadeTime, SnapshotLayer, SnapshotCover, PickSnapshotLayer},
         paneHelp("登場時にスナップショットを利用します。\nスナップショットを利用すると、現在画面のスナップショットを"
                  "指定に従って作成し、キャラを登場させた後そのレイヤーを破棄することで同時に登場したかのようにみせる"
                  "ことができます。")},
        {helpedItems({&R::position, &R::pickPosition}),
         paneHelp("キャラの表示位置を、標準位置表記で指定します。「参照...」で、位置を図から選ぶこともできます。\n"
                  "GLOSSARY/characterPosition.html をご覧下さい。")},
        {order,
         paneHelp("登場キャラクターは、同一ブロック内であれば、上位に位置するほど画面奧に描画されます。前後関係を"
                  "入れ替えたい場合は、ここで対象のキャラをチェックして、操作したいボタンを押して下さい。\n"
                  "データを１つだけ選択した場合は、「↑」「↓」ボタンだけが押せるようになり、これらを押すと選択データの"
                  "位置が１つ上や下と入れ替わります。\nデータを２つだけ選択した場合は、「交換する」が有効になり、この"
                  "ボタンを押すと、選択した２つのデータが入れ替わります。\nデータを３つ以上選択した場合、出来る操作は"
                  "ありません。")},
    };
}

}  // namespace

int runEnterCharactersDialog(CommandEditParam& param) {
    return runDialog<EnterCharactersDialog>(param);
}
