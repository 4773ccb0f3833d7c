/*
 * Edits a line that corrects where a character's body is drawn for the length of one staging file.
 * One table ties each mode to its radio and caption, and the layout, show and collect all go
 * through it. The checked mode decides which fields are enabled, and show fills the offset back in
 * just for the mode that uses it. collect looks the chosen name up in the project's definitions
 * and stores id and name together.
 */
#include "editor/dialogs/character/character_dialogs.h"
#include "editor/model/commands/character/local_correction.h"
#include "editor/model/project/definitions.h"
#include "editor/widgets/body_picker.h"
#include "editor/widgets/character_items.h"
#include "editor/widgets/dialog_fields.h"

namespace {

using Mode = LocalPositionCorrection::Mode;

enum Item { Body = 1047, PickBody = 1624, X = 1169, Y = 1170 };

// An entry in kModes gives a mode its radio, its reopening and its storing; which fields the mode
// enables is decided in layout.
struct ModeRadio {
    int id;
    Mode mode;
    const char* caption;
};
constexpr ModeRadio kClear{1585, LocalPositionCorrection::kClear, "初期化する"};
constexpr ModeRadio kSet{1596, LocalPositionCorrection::kSet, "設定する"};
constexpr ModeRadio kRelease{1607, LocalPositionCorrection::kRelease, "解除する"};
constexpr ModeRadio kApply{1611, LocalPositionCorrection::kApply, "現在登場しているキャラに適用する"};
constexpr ModeRadio kModes[] = {kClear, kSet, kRelease, kApply};

class LocalPosCorrectDialog : public CommandDialog<LocalPositionCorrection> {
public:
    explicit LocalPosCorrectDialog(CommandEditParam& param)
        : CommandDialog(param, "キャラクターのファイルローカルな位置補正") {}

private:
    Layout layout() override {
        Layout modes = column();
        for (const ModeRadio& each : kModes)
            modes.add(radio(each.id, each.caption));
        // Clearing and applying are for every character; only setting takes an offset. The body button stays
        // usable in every mode.
        const auto namesCharacter = [this] { return !isChecked(kClear.id) && !isChecked(kApply.id); };
        return column(
            group("モード", std::move(modes)),
            row(group("キャラ名", combo(kCharacterCombo).chars(20).enabledIf(namesCharacter)),
                group("bodyID",
                      pickerField(number(Body).enabledIf(namesCharacter), PickBody,
                                  [this] { pickBodyOfNamedCharacter(*this, kCharacterCombo, Body, kNoItem); }))),
            group("補正値", row("x", number(X), "y", number(Y))).enabledIf([this, namesCharacter] {
                // Releasing needs to know whose correction ends but takes no numbers, so with it
                // checked the character and body stay enabled while x and y don't.
                return namesCharacter() && !isChecked(kRelease.id);
            }));
    }

    std::vector<ItemHelp> itemHelp() const override {
        return {
            {{Body, PickBody}, "登場するキャラのボディIDとフェースIDを指定します。"},
            {{kCharacterCombo, kClear.id, kSet.id, kRelease.id}, "登場するキャラクターを指定します"},
            {{X, Y},
             paneHelp("このステージングファイルの間だけ、キャラとボディの組に対して、他のすべての補正の後に加えられる"
                      "表示位置の補正です。\nステージングファイルが終わるまで有効で、セーブされないため、ロード後に必要"
                      "なら再び設定します。\nGLOSSARY/characterPosition.html をご覧下さい。")},
        };
    }

    void show(const LocalPositionCorrection& command) override {
        fillCharacterCombo(*this, kCharacterCombo);
        // A mode that the table lacks checks no radio. This comes before the early return, so a
        // new line too opens on the mode that its command came with.
        if (const auto* radio = std::ranges::find(kModes, command.mode, &ModeRadio::mode); radio != std::end(kModes))
            check(radio->id);
        if (isNewLine())
            return;
        selectCharacterInCombo(*this, kCharacterCombo, command.characterId);
        setInt(Body, command.body);
        if (command.mode == LocalPositionCorrection::kSet) {
            setInt(X, command.x);
            setInt(Y, command.y);
        }
    }

    Refusal collect(LocalPositionCorrection& command) override {
        if (!hasText(kCharacterCombo))
            return {"キャラ名を指定してください", kCharacterCombo};
        if (!hasText(Body))
            return {"bodyIDを設定してください", Body};
        const UxQuilletCharacterData* character =
            project().definitions().characters.findCharacterByName(text(kCharacterCombo));
        // The id and viewName below come from the definition, so a name without one has to be
        // refused first.
        if (!character)
            return {"指定されたキャラ名が定義されていません", kCharacterCombo};
        const auto* radio = std::ranges::find_if(kModes, [this](const ModeRadio& each) { return isChecked(each.id); });
        // With no radio checked the pointer is past the table's end and must not be read; the line
        // then takes kClear.
        command.mode = radio == std::end(kModes) ? LocalPositionCorrection::kClear : radio->mode;
        command.characterId = character->id;
        command.name = character->viewName;
        command.body = textInt(Body);
        command.x = textInt(X);
        command.y = textInt(Y);
        return {};
    }
};

}  // namespace

int runLocalCorrectionDialog(CommandEditParam& param) {
    return runDialog<LocalPosCorrectDialog>(param);
}
