/*
 * Lets the user edit the commands that move characters: one move, the preparation of a move, a
 * joint move of up to four characters, and the command that ends such moves. Each dialog lays out
 * its controls in layout, fills them from the command in show and writes them back in collect,
 * which returns a Refusal with a message when input is missing. All but the last one use the
 * project's character table, which turns names into ids and position ids into text. isNewLine
 * separates a freshly inserted line, which gets starting values, from a stored one. The classes
 * are private to the file, so callers go through the run functions at the end.
 */
#include "editor/dialogs/character/character_dialogs.h"
#include "editor/model/commands/character/move.h"
#include "editor/model/project/definitions.h"
#include "editor/model/scene/line_queries.h"
#include "editor/widgets/area_items.h"
#include "editor/widgets/character_items.h"
#include "editor/widgets/character_position.h"
#include "editor/widgets/dialog_fields.h"
#include "editor/widgets/position_pictures.h"
#include "editor/widgets/scene_items.h"

namespace {

constexpr char kPositionHelp[] =
    "移動先の位置を、標準位置表記の位置IDで指定します。\nGLOSSARY/characterPosition.html をご覧下さい。";
constexpr char kInterpolationHelp[] =
    "移動の計算方法（補間の方法）を指定します。\nGLOSSARY/format.calc.html をご覧下さい。";

// Returns a reference into the project's definitions, so each use sees the current table and
// nothing is cached in the dialog.
CharacterTable& charactersOf(const EditorDialog& dialog) {
    return dialog.project().definitions().characters;
}

/// The summary's label of a character and the position code it goes to.
SummaryLabel labelOf(const EditorDialog& dialog, int characterId, int position) {
    // An id that is not in the table yields a null pointer. The label then has an empty name but
    // still gets the text of its position.
    const UxQuilletCharacterData* character = charactersOf(dialog).findCharacterById(characterId);
    return {character ? character->viewName : FCString(), charactersOf(dialog).positionCodeText(position)};
}

// Writes the number and its read-only text together. Setting the number alone would leave the text
// of an earlier position beside it.
void showPlace(EditorDialog& dialog, int positionItem, int placeItem, int position) {
    dialog.setInt(positionItem, position);
    dialog.setText(placeItem, charactersOf(dialog).positionCodeText(position));
}

// The destination has two forms, an id or coordinates, chosen by the two radio buttons. Both share
// the command's position field: it holds the position id in the first form and x in the second,
// and byCoordinates tells which one applies.
class CMoveDialog : public CommandDialog<MoveCharacter> {
public:
    explicit CMoveDialog(CommandEditParam& param) : CommandDialog(param, "キャラの移動") {}

private:
    enum Item {
        Relative = 1078,
        Virtual = 1079,
        Time = 1270,
        Interpolation = 1146,
        Position = 1271,
        PickPosition = 1625,
        Place = 1568,
        ByPosition = 1585,
        ByCoordinates = 1596,
        PickRect = 1636,
    };
    // Width and height are needed only by the rectangle helpers, which pass a whole rectangle
    // around. The command takes nothing but x and y from here.
    static constexpr RectItems kDestination{1236, 1253, 1229, 1190};

    Layout layout() override {
        // Each destination group is enabled by its own radio button, so only one form can be
        // edited at a time. The virtual move box follows the id form, while the relative box is
        // available in both. Passing Place to the position picker lets it update the text along
        // with the number.
        return column(
            row(group("キャラ", combo(kCharacterCombo).chars(20)), group("移動時間", row(number(Time), "ms")),
                group("移動加速", combo(Interpolation).chars(16))),
            group("位置表現", row(radio(ByPosition, "位置ID指定"), radio(ByCoordinates, "座標指定"))),
            group("位置ID", row(pickerField(
                                    number(Position), PickPosition,
                                    [this] { pickCharaPositionToItem(*this, Position, false, Place); }, "参照"),
                                edit(Place).readOnly().chars(24).grow()))
                .enabledBy(ByPosition),
            group("移動先座標(x, y, w, h)",
                  row(number(kDestination.x), number(kDestination.y), edit(kDestination.width).readOnly(),
                      edit(kDestination.height).readOnly()),
                  row(button(PickRect, "参照").on([this] { editRectFields(*this, kDestination); }),
                      positionButtons(*this, kDestination, [this] { sendCharacter(); })))
                .enabledBy(ByCoordinates),
            row(checkBox(Virtual, "仮想移動").enabledBy(ByPosition), checkBox(Relative, "相対位置指定")));
    }

    std::vector<ItemHelp> itemHelp() const override;

    // The combos are filled first, because a selection needs the entries to be there already.
    void show(const MoveCharacter& command) override {
        fillCharacterCombo(*this, kCharacterCombo);
        fillInterpolationCombo(*this, Interpolation);
        if (!isNewLine())
            selectCharacterInCombo(*this, kCharacterCombo, command.characterId);
        setInt(Time, command.time);
        setCbCurSel(Interpolation, command.interpolation);
        check(Relative, command.relative);
        check(Virtual, command.isVirtual);
        // The same flag picks the radio button here and the fields to fill below.
        check(command.byCoordinates ? ByCoordinates : ByPosition);
        if (command.byCoordinates) {
            // In this form position carries x. A command with position 120 and y -40 shows 120 and
            // -40 here, and the id field is not set.
            setInt(kDestination.x, command.position);
            setInt(kDestination.y, command.y);
        } else if (!isNewLine()) {
            // A new line leaves the id field alone, so no default looks like a position the user
            // has chosen.
            showPlace(*this, Position, Place, command.position);
        }
    }

    // Every check comes before the first write, so refused input leaves the command as it was.
    Refusal collect(MoveCharacter& command) override {
        if (!hasText(kCharacterCombo))
            return {"対象キャラを選択してください。", kCharacterCombo};
        if (!hasText(Time))
            return {"移動時間を設定してください。", Time};
        if (cbCurSel(Interpolation) < 0)
            return {"移動方法を選択してください。", Interpolation};
        // The combo supplies a name but the command stores an id, hence the lookup. It has to
        // succeed before character is dereferenced below.
        const UxQuilletCharacterData* character = charactersOf(*this).findCharacterByName(text(kCharacterCombo));
        if (!character)
            return {"対象キャラが登録されていません。", kCharacterCombo};
        command.characterId = character->id;
        command.time = textInt(Time);
        command.interpolation = cbCurSel(Interpolation);
        command.relative = isChecked(Relative);
        // Anything but a checked id button counts as coordinates, so one of the two forms always
        // applies.
        command.byCoordinates = !isChecked(ByPosition);
        // A check left in the virtual box from the id form is ignored once coordinates are chosen,
        // since a virtual move exists only for position ids.
        command.isVirtual = !command.byCoordinates && isChecked(Virtual);
        // With the id form and 4 entered, position becomes 4 and y 0. With coordinates 120 and
        // -40, position becomes 120 and y -40.
        command.position = textInt(command.byCoordinates ? kDestination.x : Position);
        command.y = command.byCoordinates ? textInt(kDestination.y) : 0;
        command.label = labelOf(*this, character->id, command.position);
        return {};
    }

    // Runs from a button while the dialog stays open, so an unknown character gives a hint instead
    // of a Refusal. The layer is counted up from kFirstCharacterLayer by the character's id: id 3
    // goes to kFirstCharacterLayer + 3.
    void sendCharacter() {
        const UxQuilletCharacterData* character = charactersOf(*this).findCharacterByName(text(kCharacterCombo));
        if (!character)
            hint("対象キャラが登録されていません。");
        else
            sendLayerToRuzed(*this, kDestination, kFirstCharacterLayer + character->id);
    }
};

// One entry can serve several controls, as the last one does for the id field, its button and its
// radio button. The ids of the take and send buttons come from a default PositionButtons, because
// this class does not define them itself.
std::vector<ItemHelp> CMoveDialog::itemHelp() const {
    return {
        {{kCharacterCombo}, "移動させるキャラを定義します。"},
        {{Time}, "移動させる時間をms単位で指定します。"},
        {kDestination.ids(),
         "RUZEDを利用する都合上幅と高さがありますが、利用されるのはｘとｙのみです。位置表現を座標指定にして、通常は"
         "相対位置指定で利用します"},
        {{PositionButtons{}.take}, "RUZEDから位置を取得します。"},
        {{ByCoordinates}, "移動先を座標指定で設定します。相対位置指定での利用がほとんどです。"},
        {{PickRect}, "プリセットされた位置から、移動先座標を設定します。"},
        {{PositionButtons{}.send}, "RUZEDで位置を設定します。"},
        {{Relative},
         paneHelp("移動先を、現在の位置からの相対で指定します。位置IDでは現在の位置に指定値が加えられ、座標では現在の"
                  "座標に x と y が加えられます。\nGLOSSARY/characterPosition.html をご覧下さい。")},
        {{Virtual},
         paneHelp("仮想移動は、キャラを動かさずに、内部の位置だけを指定の位置IDにします。位置IDを指定した場合だけ有効"
                  "です。\n例えば位置4から座標指定で少しずつ位置6のところまで動かしたキャラは、最後に6へ仮想移動して"
                  "おくと、セーブデータをロードしたときに位置4に戻りません。")},
        {{Interpolation}, paneHelp(kInterpolationHelp)},
        {{Position, PickPosition, ByPosition}, paneHelp(kPositionHelp)},
    };
}

// Takes the character as a number instead of a name from a combo. The id is therefore stored as
// entered, and an id missing from the table shows up only as an empty name in the label.
class PrepareMoveCharactersDialog : public CommandDialog<CharacterMove> {
public:
    explicit PrepareMoveCharactersDialog(CommandEditParam& param) : CommandDialog(param, "キャラ移動の準備") {}

private:
    // Item numbers need to be unique only within one dialog: 1270 is the character here but the
    // time in CMoveDialog.
    enum Item { Character = 1270, PickCharacter = 1625, Position = 1271, PickPosition = 1636, Place = 1568 };
    enum MoveItem { Time = 1272, Interpolation = 1146 };

    Layout layout() override {
        return column(
            group("移動キャラ指定", pickerField(number(Character), PickCharacter,
                                                [this] { pickCharacterToItems(*this, Character, kHintItem); })),
            group("移動先指定", row(pickerField(number(Position), PickPosition,
                                                [this] { pickCharaPositionToItem(*this, Position, false, Place); }),
                                    edit(Place).readOnly().chars(24).grow())),
            row(group("移動時間", row(number(Time), "ms")), group("計算方法", combo(Interpolation).chars(16))));
    }
    std::vector<ItemHelp> itemHelp() const override { return {}; }

    // The values are character, position, interpolation, time and label, in the order moveIn uses
    // too. The first four are plain numbers, so swapping two of them would still compile.
    CharacterMove initial() override {
        return {CharacterMove::kUnused, CharacterMove::kStandardPosition, 0, MoveCharacter::kStandardTime, {}};
    }

    // Time, position and interpolation are filled in even for a new line, so that it starts from
    // usable values.
    void show(const CharacterMove& command) override {
        fillInterpolationCombo(*this, Interpolation);
        setInt(Time, command.time);
        setInt(Position, command.position);
        setCbCurSel(Interpolation, command.interpolation);
        // A new line has no character yet. Its field is not set here, and collect insists on an
        // entry.
        if (isNewLine())
            return;
        setInt(Character, command.characterId);
        // Writes the position a second time in order to add its text, which a new line goes
        // without.
        showPlace(*this, Position, Place, command.position);
    }

    Refusal collect(CharacterMove& command) override {
        if (!hasText(Character))
            return {"移動させるキャラを指定してください。", Character};
        if (!hasText(Position))
            return {"移動させる位置を指定してください。", Position};
        command.characterId = textInt(Character);
        command.position = textInt(Position);
        command.time = textInt(Time);
        command.interpolation = cbCurSel(Interpolation);
        // Comes after the character and position are stored, because the label is built from both.
        command.label = labelOf(*this, command.characterId, command.position);
        return {};
    }
};

/// The items of one character's part in a group move.
struct MoveRowItems {
    int isOn;
    int character;
    int position;
    int pickPosition;
    int place;
    int time;
    int interpolation;
};
// The numbers follow the field order of MoveRowItems: in the first row 1078 is the check box, 1532
// the character and 1271 the position. Row i edits moves[i] of the command, so reordering rows
// would change which slot each one shows.
constexpr MoveRowItems kMoveRows[] = {
    {1078, 1532, 1271, 1636, 1568, 1272, 1146},
    {1079, 1533, 1274, 1647, 1569, 1275, 1147},
    {1080, 1534, 1277, 1649, 1570, 1278, 1148},
    {1081, 1535, 1280, 1651, 1571, 1281, 1149},
};
constexpr int kMoveRowCount = std::ssize(kMoveRows);
// The loops use one index for both the rows and the command's moves. With different sizes they
// would run past the end of moves or leave some of its slots without a row.
static_assert(kMoveRowCount == std::tuple_size_v<decltype(MoveCharacters::moves)>);

// Edits a fixed set of slots, one per row, each switched by its own check box. A row that is off
// is still written on collect, as an empty move.
class ExecMoveCharactersDialog : public CommandDialog<MoveCharacters> {
public:
    explicit ExecMoveCharactersDialog(CommandEditParam& param) : CommandDialog(param, "キャラの一括移動") {}

private:
    enum Item { SceneOnly = 1083, Asynchronous = 1082 };

    // Pairs a row's combo with the one SceneOnly box, so that a single setting governs the lists
    // of all rows.
    static CharacterChoice choiceOf(const MoveRowItems& row) { return {row.character, SceneOnly}; }

    Layout layout() override {
        // The click handlers run long after makeRow has returned, so they copy the row's ids.
        // whenOn is used only during the call and can hold a reference.
        const auto makeRow = [this](int i) {
            const MoveRowItems& items = kMoveRows[i];
            const auto whenOn = [&items](Layout item) { return Layout(std::move(item).enabledBy(items.isOn)); };
            return row(checkBox(items.isOn, "").on([this, items] { startRow(items); }),
                       whenOn(combo(items.character).chars(14)), whenOn(number(items.position).chars(8)),
                       whenOn(button(items.pickPosition, "参照...").on([this, items] {
                           pickCharaPositionToItem(*this, items.position, false, items.place);
                       })),
                       edit(items.place).readOnly().chars(20), whenOn(number(items.time).chars(6)),
                       whenOn(combo(items.interpolation).chars(14)));
        };
        return column(repeatedRows(kMoveRowCount, makeRow,
                                   row(blank(), "キャラ", "移動先", blank(), blank(), "時間(ms)", "計算方法")),
                      row(checkBox(SceneOnly, "登場キャラのみリスト").on([this] {
                          // The box is shared, so a click has to refill the combo of every row.
                          for (const MoveRowItems& each : kMoveRows)
                              offerCharacters(*this, choiceOf(each));
                      }),
                          group("option", checkBox(Asynchronous, "非同期"))),
                      eLineRadios());
    }

    std::vector<ItemHelp> itemHelp() const override;

    void show(const MoveCharacters& command) override {
        initPositionRadios(*this, param().line);
        for (const MoveRowItems& each : kMoveRows) {
            fillInterpolationCombo(*this, each.interpolation);
            // A default for every row. Rows with a stored move replace it further down.
            setCbCurSel(each.interpolation, 0);
        }
        if (isNewLine()) {
            // Set before the lists are filled, because choiceOf hands this box to offerCharacters.
            check(SceneOnly);
            for (const MoveRowItems& each : kMoveRows)
                offerCharacters(*this, choiceOf(each));
            return;
        }
        for (const MoveRowItems& each : kMoveRows)
            fillPresentCharacterCombo(*this, each.character, 0);
        check(Asynchronous, command.asynchronous);
        for (int i = 0; i < kMoveRowCount; ++i) {
            const CharacterMove& move = command.moves[i];
            const MoveRowItems& items = kMoveRows[i];
            // The selection is tried before anything else in the row is set. A slot with a
            // negative id, or a character that the combo does not offer, leaves its row switched
            // off. Slots with the ids 2, -1, 5, -1 switch on the first and third rows, provided 2
            // and 5 are listed.
            if (move.characterId < 0 || !selectCharacterInCombo(*this, items.character, move.characterId))
                continue;
            check(items.isOn);
            showPlace(*this, items.position, items.place, move.position);
            setInt(items.time, move.time);
            setCbCurSel(items.interpolation, move.interpolation);
        }
    }

    /// A row that is switched on starts with the standard time and the first way of moving.
    void startRow(const MoveRowItems& items) {
        // The handler runs on every click, including the one that switches the row off, where
        // there is nothing to prepare.
        if (!isChecked(items.isOn))
            return;
        // Only an empty field is filled, so a time of 800 survives switching the row off and on
        // again.
        if (!hasText(items.time))
            setInt(items.time, MoveCharacter::kStandardTime);
        if (cbCurSel(items.interpolation) < 0)
            setCbCurSel(items.interpolation, 0);
    }

    Refusal collect(MoveCharacters& command) override {
        for (const MoveRowItems& each : kMoveRows) {
            // Rows that are off may stay incomplete. The refusal names the combo of the first row
            // at fault.
            if (isChecked(each.isOn) && !hasText(each.character))
                return {"キャラと移動先を指定してください。", each.character};
        }
        command.asynchronous = isChecked(Asynchronous);
        command.eLine = readPositionRadios(*this);
        // Only an asynchronous move needs an e-line. Otherwise kNoELine is accepted and stored.
        if (command.asynchronous && command.eLine == kNoELine)
            return "e-line を設定してください。";
        // Every slot is rewritten, so a row that has been switched off does not keep its earlier
        // move.
        for (int i = 0; i < kMoveRowCount; ++i)
            command.moves[i] = moveIn(kMoveRows[i]);
        return {};
    }

    // Reads one row into a move. A row switched on with character 3, position 6, the first
    // interpolation and 500 ms gives 3, 6, 0, 500 and the label for them.
    CharacterMove moveIn(const MoveRowItems& items) const {
        const UxQuilletCharacterData* character = charactersOf(*this).findCharacterByName(text(items.character));
        // A row that is off and a name that is not in the table are treated alike: both give a
        // default move.
        if (!isChecked(items.isOn) || !character)
            return {};
        const int position = textInt(items.position);
        return {character->id, position, cbCurSel(items.interpolation), textInt(items.time),
                labelOf(*this, character->id, position)};
    }
};

std::vector<ItemHelp> ExecMoveCharactersDialog::itemHelp() const {
    // Collects one column of the table through a pointer to member. For time it returns 1272,
    // 1275, 1278 and 1281, so a new row gets its help without changes here.
    const auto itemsOf = [](int MoveRowItems::*member) {
        ItemIds ids{};
        for (const MoveRowItems& each : kMoveRows)
            ids.push_back(each.*member);
        return ids;
    };
    ItemIds characters = itemsOf(&MoveRowItems::character);
    for (const int button : itemsOf(&MoveRowItems::pickPosition))
        characters.push_back(button);
    return {
        {itemsOf(&MoveRowItems::isOn), "移動させたいキャラにチェックを入れます。一度に４キャラまで指定できます。"},
        {{Asynchronous}, "非同期に移動させたい場合にチェックします。忘れずに終了コマンドを実行して下さい。"},
        {itemsOf(&MoveRowItems::time), "０～。各キャラの移動時間を ms 単位で指定します。"},
        {characters, "移動させたいキャラを指定します。"},
        {itemsOf(&MoveRowItems::interpolation), paneHelp(kInterpolationHelp)},
        {itemsOf(&MoveRowItems::position), paneHelp(kPositionHelp)},
        {kELineRadios,
         paneHelp("e-lineは、始点と終点を結ぶ編集ラインで、他のコマンドとだぶらなければ、どこを使っても構いません。"
                  "指定したe-lineに対応するラインが、編集エディタ上で表示されます。")},
    };
}

// Holds a single choice, whether to wait for the moves to finish, so collect has nothing to
// refuse.
class ExitMoveCharactersDialog : public CommandDialog<EndCharacterMoves> {
public:
    explicit ExitMoveCharactersDialog(CommandEditParam& param) : CommandDialog(param, "複数キャラ同時移動の後始末") {}

private:
    enum Item { Waits = 1078 };

    Layout layout() override { return checkBox(Waits, "終了を待つ"); }
    Layout closingRow() override { return okCancel("決定", "中止"); }
    std::vector<ItemHelp> itemHelp() const override { return {}; }

    void show(const EndCharacterMoves& command) override { check(Waits, command.waits); }
    Refusal collect(EndCharacterMoves& command) override {
        command.waits = isChecked(Waits);
        return {};
    }
};

}  // namespace

// The only way into CMoveDialog from outside, since the class sits in the unnamed namespace. The
// result of runDialog is passed on unchanged, as in the functions below.
int runMoveCharacterDialog(CommandEditParam& param) {
    return runDialog<CMoveDialog>(param);
}

int runPrepareMoveCharactersDialog(CommandEditParam& param) {
    return runDialog<PrepareMoveCharactersDialog>(param);
}

int runMoveCharactersDialog(CommandEditParam& param) {
    return runDialog<ExecMoveCharactersDialog>(param);
}

int runEndCharacterMovesDialog(CommandEditParam& param) {
    return runDialog<ExitMoveCharactersDialog>(param);
}
