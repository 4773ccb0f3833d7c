/*
 * Edits a line that makes up to five characters leave the stage at once, or everyone on it. A
 * table pairs each row's check box with its name list, and a row's index is also its slot in the
 * command, so the layout, show and collect all walk the same table. show turns a stored command
 * into item states, with showNew choosing the defaults for a new line, and collect turns the items
 * back into a command or refuses, naming the item to mend.
 */
#include "editor/dialogs/character/character_dialogs.h"
#include "editor/model/commands/character/exit.h"
#include "editor/model/project/definitions.h"
#include "editor/model/scene/line_queries.h"
#include "editor/widgets/character_items.h"
#include "editor/widgets/dialog_fields.h"

namespace {

enum Item {
    SceneOnly = 1086,
    Everybody = 1087,
    DiscardFaces = 1083,
    DiscardOnly = 1585,
    FadeOut = 1596,
    ComposeIntoCg = 1607,
    FadeTime = 1270,
};

struct ExitRowItems {
    int isOn;
    int character;
};
// The first number of a pair is the check box, the second the list beside it. Row 3, for instance,
// is box 1080 with list 1148 and fills characterIds[2].
constexpr ExitRowItems kRows[] = {{1078, 1146}, {1079, 1147}, {1080, 1148}, {1081, 1149}, {1082, 1150}};
constexpr int kRowCount = std::ssize(kRows);
// Row i is read from and written to characterIds[i] without a bounds check, so the table and the
// array must grow together.
static_assert(kRowCount == std::tuple_size_v<decltype(LeaveCharacters::characterIds)>);

/// The line keeps -1, for the system's time, or a time of 0 to 65535 ms; any other would reopen as another time.
bool isFadeTime(int time) {
    return time >= -1 && time <= LeaveCharacters::kLongestFade;
}

CharacterChoice choiceOf(const ExitRowItems& row) {
    return {row.character, SceneOnly};
}

class LeaveCharactersDialog : public CommandDialog<LeaveCharacters> {
public:
    explicit LeaveCharactersDialog(CommandEditParam& param) : CommandDialog(param, "複数キャラの退場") {}

private:
    Layout layout() override {
        const auto makeRow = [](int i) {
            return row(checkBox(kRows[i].isOn, FCString::format("%d", i + 1)),
                       combo(kRows[i].character).chars(20).grow().enabledBy(kRows[i].isOn))
                .disabledBy(Everybody);
        };
        return column(group("キャラ名", repeatedRows(kRowCount, makeRow),
                            checkBox(SceneOnly, "登場しているキャラだけをリストする").on([this] {
                                for (const ExitRowItems& each : kRows)
                                    offerKeepingName(each);
                            }),
                            checkBox(Everybody, "登場している全キャラを対象にする"),
                            checkBox(DiscardFaces, "対応する立絵描画レイヤーも破棄する")),
                      row(group("破棄方法", radio(DiscardOnly, "破棄のみ行う"), radio(FadeOut, "フェードアウト"),
                                radio(ComposeIntoCg, "ＣＧ合成")),
                          group("fade時間", row(number(FadeTime).chars(8), "ms")).enabledBy(FadeOut)));
    }

    std::vector<ItemHelp> itemHelp() const override;

    void show(const LeaveCharacters& command) override {
        // Set before the lists are filled, as choiceOf hands this box to offerCharacters.
        check(SceneOnly);
        for (const ExitRowItems& each : kRows)
            offerCharacters(*this, choiceOf(each));
        if (isNewLine()) {
            showNew();
            return;
        }
        check(DiscardFaces, command.options & LeaveCharacters::kDiscardFaces);
        // The ways of leaving are exclusive, and a fade is stored as the absence of the other two
        // flags. Just then does the line carry a time worth showing.
        if (command.options & LeaveCharacters::kDiscardOnly) {
            check(DiscardOnly);
        } else if (command.options & LeaveCharacters::kComposeIntoCg) {
            check(ComposeIntoCg);
        } else {
            check(FadeOut);
            setInt(FadeTime, command.fadeTime());
        }
        // A line for everyone names nobody, as collect returns before it fills the ids, so the
        // rows stay off.
        if (command.options & LeaveCharacters::kAllCharacters) {
            check(Everybody);
            return;
        }
        for (int i = 0; i < kRowCount; ++i) {
            const int id = command.characterIds[i];
            // A negative id marks a slot whose row was off. The loop goes on, as slots may have
            // gaps: ids 4, -1, 7 turn on rows 1 and 3.
            if (id < 0)
                continue;
            check(kRows[i].isOn);
            // An id without a definition still turns its row on, but selects no name here.
            if (const UxQuilletCharacterData* character = project().definitions().characters.findCharacterById(id))
                selectOrAdd(kRows[i].character, character->viewName);
        }
    }

    /// The characters who enter in the scene are offered in the rows, of which only the first is on.
    void showNew() {
        setInt(FadeTime, -1);
        check(FadeOut);
        check(kRows[0].isOn);
        CharacterTable& characters = project().definitions().characters;
        int row = 0;
        for (const int id : sceneCharacterIds(kEnteredCharacters)) {
            const UxQuilletCharacterData* character = characters.findCharacterById(id);
            // Skipped ids don't advance the row, so names close up from the top: if the second of
            // three ids is unknown, the third lands in row 2.
            if (id < kFirstUserCharacter || !character)
                continue;
            selectCbString(kRows[row].character, character->viewName);
            if (++row == kRowCount)
                break;
        }
        hint(
            "fade時間が-1だと標準退場時間が使われます。デフォルトの標準退場時間は250msですが、ACTIONコマンドで"
            "変更できます。ユーザーに設定させることも可能です。");
    }

    void selectOrAdd(int combo, const FCString& name) {
        // A result below 0 means that the list lacks the name. This can happen when the stored
        // character is missing from a scene-only list, and adding the name keeps it from being
        // lost when the line is saved.
        if (selectCbString(combo, name) < 0)
            setCbCurSel(combo, addCbString(combo, name));
    }

    /// A name that the other list lacks is added to it.
    void offerKeepingName(const ExitRowItems& row) {
        // Read before the refill, which may drop the selection.
        const FCString chosen = selectedComboText(row.character);
        offerCharacters(*this, choiceOf(row));
        if (!chosen.empty())
            selectOrAdd(row.character, chosen);
    }

    Refusal collect(LeaveCharacters& command) override {
        const bool everybody = isChecked(Everybody);
        command = {};
        // For everybody the rows are disabled, so an empty name in them must not refuse the line.
        for (int i = 0; i < kRowCount && !everybody; ++i) {
            if (isChecked(kRows[i].isOn) && !hasText(kRows[i].character))
                return {"キャラ名を選択してください", kRows[i].character};
        }
        if (isChecked(DiscardFaces))
            command.options |= LeaveCharacters::kDiscardFaces;
        if (isChecked(DiscardOnly))
            command.options |= LeaveCharacters::kDiscardOnly;
        else if (isChecked(ComposeIntoCg))
            command.options |= LeaveCharacters::kComposeIntoCg;
        else if (isChecked(FadeOut)) {
            // The time is checked just for a fade; under another way of leaving, whatever stands
            // in the field is ignored.
            if (!isFadeTime(textInt(FadeTime)))
                return Refusal::field(FadeTime);
            command.setFadeTime(textInt(FadeTime));
        }
        if (everybody) {
            command.options |= LeaveCharacters::kAllCharacters;
            return {};
        }
        CharacterTable& characters = project().definitions().characters;
        for (int i = 0; i < kRowCount; ++i) {
            if (!isChecked(kRows[i].isOn))
                continue;
            if (const UxQuilletCharacterData* character = characters.findCharacterByName(text(kRows[i].character))) {
                command.characterIds[i] = character->id;
                command.names[i] = character->viewName;
            }
        }
        return {};
    }
};

std::vector<ItemHelp> LeaveCharactersDialog::itemHelp() const {
    ItemIds characters{};
    for (const ExitRowItems& each : kRows)
        characters.push_back(each.character);
    return {
        {{DiscardFaces}, "チェックされると、退場させるキャラに関連した、立絵画像表示レイヤーが破棄されます。"},
        {{SceneOnly},
         "チェックされると、登場しているか台詞のあるキャラだけを列挙します。全キャラを列挙したい場合はクリアして"
         "下さい。"},
        {characters,
         "退場させるキャラを指定します。一括退場の手法は、現在フェードアウトおよびＣＧ合成のみがサポートされて"
         "います。"},
        {{FadeTime},
         "フェードアウトにかける時間をms単位で指定します。【0xFF0000】指定できる値の範囲は、-1～65535【-1】です。"
         "-1が指定されると、システムのデフォルトキャラ消去時間が利用されます。"},
        {{DiscardOnly, FadeOut, ComposeIntoCg},
         paneHelp("退場方法を指定します。\n【0xFF0000】破棄のみ行う【-1】は、画面操作を何も行わず、レイヤーの破棄"
                  "だけを行います。１キャラ退場の「画面操作を行わない」と同等で、通常、既に見えないキャラに対して使用"
                  "します。\n【0xFF0000】フェードアウト【-1】は、フェードアウトすることでキャラを消します。フェード時間"
                  "に、-1が指定されると、デフォルトのキャラ消去時間を使用するようになります。通常は、-1を指定して"
                  "下さい。\n【0xFF0000】ＣＧ合成【-1】は、背景とキャラを合成してからキャラを破棄します。画面奥にいる"
                  "キャラから順に合成されるため、見た目の変化がありません。複数キャラを一度のＣＧ表示効果で消したように"
                  "見せる時等に、多く利用されています。")},
    };
}

}  // namespace

int runLeaveCharactersDialog(CommandEditParam& param) {
    return runDialog<LeaveCharactersDialog>(param);
}
