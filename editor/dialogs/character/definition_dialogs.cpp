/*
 * Builds the two dialogs that write character definition lines: one creates a character, the other
 * defines one of its bodies. Both follow the same round: layout() describes the form, show() fills
 * it from the command, and collect() either returns a refusal that points at an item or writes the
 * form back into the command. The dialogs meet in the project's character definitions. Creating
 * can register a new character there while its line is being collected, and defining a body
 * accepts a name only if it is found there, so a character has to be created first.
 */
#include "editor/dialogs/character/character_dialogs.h"
#include "editor/model/commands/character/definition.h"
#include "editor/model/project/definitions.h"
#include "editor/widgets/character_items.h"
#include "editor/widgets/dialog_fields.h"
#include "lib/core/system/clipboard.h"
#include "lib/core/text/fields.h"

namespace {

// Kept outside the classes because nameRow and both dialogs use these numbers. The Item enum
// inside each class hides this type's name but not Id, Name and PickName, so a class's own numbers
// must differ from these three.
enum Item { Id = 1134, Name = 1270, PickName = 1624 };

// Both collects refuse with this text but point at different items: the name box when creating,
// the picker button when defining, where the box is read-only.
constexpr char kNoName[] = "標準表記名を入力して下さい。";

/// A body of its own picture and one face, laid at 0, 0: what an author without the tool that cuts the pictures can
/// start from.
constexpr char kDefinitionExample[] = "1,0,0,0,0,0,0,0,0,0,0,0,1,0,0";

// Joined at run time so that the refusal and the F1 help quote the same kDefinitionExample; a
// change to the example reaches both.
FCString noDefinitionText() {
    return concatenate(
        "立ち情報をコピーします。立ち情報は、立ちキャラデータを作成するツールが出力するログデータです。\n"
        "ツールがなければ、コンマで区切った数値で手書きできます。例：",
        kDefinitionExample,
        "（体本体の画像P000と表情１つ、表情の位置0,0）。各数値の意味は、この欄でF1を押すと表示されます。");
}

// The handler keeps a reference to the dialog, so the dialog has to outlive the layout made from
// it. layout() meets this by passing *this.
Layout nameRow(EditorDialog& dialog) {
    return row(edit(Name).chars(20).grow(),
               button(PickName, "参照...").on([&dialog] { pickCharacterToItems(dialog, Id, Name); }));
}

// The name decides which character is meant. A name the project knows keeps its id and an unknown
// one gets an id on acceptance, so the id box is output: collect writes to it but does not read
// it.
class CreateCharacterDialog : public CommandDialog<CreateCharacter> {
public:
    explicit CreateCharacterDialog(CommandEditParam& param) : CommandDialog(param, "キャラクターの新規作成") {}

private:
    enum Item {
        BodyCount = 1271,
        HasVoice = 1078,
        FamilyName = 1272,
        GivenName = 1273,
        FamilyReading = 1274,
        GivenReading = 1275,
        HasAddress = 1079,
        HasCall = 1080,
        // Starts three ids in a row, 1276 to 1278, for prefix, word and suffix; the call's three
        // follow from 1279 to 1281. addressRow, showAddress and itemHelp all count on from the
        // first id, so neither run may grow into the other.
        FirstAddress = 1276,
        FirstCall = 1279,
    };
    // Has to equal the number of captions in addressRow and of texts written by showAddress.
    static constexpr int kAddressParts = 3;

    Layout layout() override {
        return column(form("キャラクターID", edit(Id).chars(8).readOnly(), "標準表記名", nameRow(*this), "body数",
                           number(BodyCount)),
                      checkBox(HasVoice, "音声を再生する"),
                      group("名前", form("名字", edit(FamilyName).grow(), "名前", edit(GivenName).grow(), "名字読み",
                                         edit(FamilyReading).grow(), "名前読み", edit(GivenReading).grow())),
                      group("互換性", addressRow(HasAddress, "特殊な呼称を利用", FirstAddress, "呼称"),
                            addressRow(HasCall, "特殊な呼掛を利用", FirstCall, "呼掛")));
    }

    /// Kept from older projects and shown only.
    static Layout addressRow(int box, TextView caption, int first, TextView word) {
        Layout parts = row(checkBox(box, caption).disabled());
        // In the order of the ids: for 呼称 the captions are 呼称prefix, 呼称 and 呼称suffix, beside
        // first, first + 1 and first + 2.
        const FCString words[] = {FCString(word) + "prefix", FCString(word), FCString(word) + "suffix"};
        for (int index = 0; index < kAddressParts; ++index)
            parts.add(row(label(words[index]), edit(first + index).chars(8).disabled()));
        return parts;
    }

    std::vector<ItemHelp> itemHelp() const override;

    void show(const CreateCharacter& command) override {
        // A new line has no name to look up yet, so it gets its body count and a hint and skips
        // the definitions.
        if (isNewLine()) {
            setInt(BodyCount, command.bodyCount);
            hint("標準表記名・body数 以外の項目は省略可能です。");
            return;
        }
        setInt(BodyCount, command.bodyCount);
        check(HasVoice, command.hasVoice);
        setText(Name, command.name);
        setText(FamilyName, command.familyName);
        setText(GivenName, command.givenName);
        setText(FamilyReading, command.familyNameReading);
        setText(GivenReading, command.givenNameReading);
        showAddress(HasAddress, FirstAddress, command.formOfAddress);
        showAddress(HasCall, FirstCall, command.call);
        // Looked up by name, not by the id stored in the line, so the box shows the project's
        // present id. -1 tells the author that accepting will register the name.
        if (const auto* known = project().definitions().characters.findCharacterByName(command.name)) {
            setInt(Id, known->id);
        } else {
            setInt(Id, -1);
            hint(
                "ide\\config\\def.characters.txtに登録されていないキャラです。このまま登録すると、新規のキャラクター"
                "ＩＤが割り振られます。");
        }
    }

    // The tick is worked out from the prefix alone, as the command has no flag for it. This is
    // display only: collect leaves formOfAddress and call untouched.
    void showAddress(int box, int first, const CreateCharacter::Address& address) {
        check(box, !address.prefix.empty());
        setText(first, address.prefix);
        setText(first + 1, address.word);
        setText(first + 2, address.suffix);
    }

    // Goes from checks that change nothing to the step that lasts. The two required boxes come
    // first, then the command is filled so that the whole line can be tested, and registration
    // comes last.
    Refusal collect(CreateCharacter& command) override {
        if (!hasText(Name))
            return {kNoName, Name};
        if (!hasText(BodyCount))
            return {"body数を入力してください。body数とはマスクの異なる立ちのパターン数です。", BodyCount};
        command.bodyCount = textInt(BodyCount);
        command.hasVoice = isChecked(HasVoice);
        command.name = text(Name);
        command.familyName = text(FamilyName);
        command.givenName = text(GivenName);
        command.familyNameReading = text(FamilyReading);
        command.givenNameReading = text(GivenReading);
        // A new character is written into the project's definitions at once, so the rest of the line must be
        // storable first: a refused line would leave the character behind.
        if (Refusal refusal = unstorableLine(command))
            return refusal;
        // Gives the id for known and new names alike. A negative result means there is no id to
        // store, so the line is refused at the name and the command keeps its former id.
        const int id = registerCharacterIfUnknown(host(), hwnd, command.name);
        if (id < 0)
            return Refusal::told(Name);
        setInt(Id, id);
        command.characterId = id;
        return {};
    }
};

// Items that belong together share one text. The entry for the old address fields lists them by
// offset from their first ids, so it has to follow any change to kAddressParts.
std::vector<ItemHelp> CreateCharacterDialog::itemHelp() const {
    return {
        {{HasVoice},
         paneHelp("音声を再生するキャラならチェックします。\nチェックしないキャラの音声は再生されません。")},
        {{HasAddress, HasCall, FirstAddress, FirstAddress + 1, FirstAddress + 2, FirstCall, FirstCall + 1,
          FirstCall + 2},
         paneHelp("従来のquilletとの互換性のために用意されています。\n読み込んだ値はそのまま書き戻され、ここでは"
                  "編集できません。")},
        {{Id},
         paneHelp("作成するキャラクターのIDが表示されます。未登録のキャラを作成した場合、ＯＫで登録を確認し、新しい"
                  "IDが割り振られます。")},
        {{Name, PickName},
         paneHelp("標準表記名（真の名前）を定義します。\nキャラクターはこの名前で識別されます。「参照...」で定義済み"
                  "のキャラから選べます。")},
        {{BodyCount},
         paneHelp("body数を定義します。body数とは立ちの枚数と考えて構いません。\n正確には、マスクの異なる立ちの"
                  "パターン数です。")},
        {{FamilyName, GivenName, FamilyReading, GivenReading},
         paneHelp("quilletでは、名字や名前を自在に出力する機能が用意されていました。\n互換性のために記録されますが、"
                  "省略可能です。")},
    };
}

// Group, correction and focus are optional, and the line has no separate flag for them: a group
// below 0, a correction of 0, 0 and a focus of kNotGiven mean none. collect therefore refuses such
// a value under a ticked box, because the line would open again with the box unticked and the
// author's choice lost.
class DefCharacterDialog : public CommandDialog<DefineCharacter> {
public:
    explicit DefCharacterDialog(CommandEditParam& param) : CommandDialog(param, "キャラクターの設定") {}

private:
    enum Item {
        // Several numbers are also used by the create dialog, 1271 for one. They need to be unique
        // only within one dialog, together with the shared Id, Name and PickName.
        BodyId = 1271,
        BlockId = 1272,
        HasGroup = 1078,
        Group = 1273,
        Corrects = 1079,
        CorrectX = 1236,
        CorrectY = 1253,
        Focuses = 1080,
        FocusX = 1237,
        FocusY = 1254,
        Definition = 1274,
        Paste = 1636,
    };

    Layout layout() override {
        return column(
            form("キャラクターID", edit(Id).chars(8).readOnly().help("作成するキャラクターのIDが表示されます。"),
                 "標準表記名", row(edit(Name).chars(20).readOnly().grow(), button(PickName, "参照...").on([this] {
                     // On a new line the picker is the author's way to fill the read-only name, by
                     // which collect then finds the character.
                     pickCharacterToItems(*this, Id, Name);
                 })),
                 "bodyID", number(BodyId), "blockID", number(BlockId)),
            optionalField(HasGroup, "グループＩＤを利用する", number(Group)).on([this] {
                hint(
                    "groupIDは、０以上の任意の数値で、同じgroupIDを持った立ち画像は、クロスフェードが行われず、"
                    "表情替えと同等に取り扱われます。");
            }),
            optionalField(Corrects, "表示位置補正を利用する", row("x", number(CorrectX), "y", number(CorrectY)))
                .on([this] {
                    hint(
                        "立ちは通常そのＸ中央を指定位置に合わせるように表示されますが、補正値を指定すると、その値を"
                        "加えた位置に表示されるようになります");
                }),
            optionalField(Focuses, "注目点を設定する", row("x", number(FocusX), "y", number(FocusY))).on([this] {
                hint("カメラがキャラを自動追尾するとき、画面の中央に表示する点が注目点です。");
            }),
            group("立ちデータ情報",
                  row(edit(Definition).grow(),
                      button(Paste, "<< CB")
                          .on([this] { pasteDefinition(); })
                          .help("立ちデータ情報をクリップボードから取得します。１キャラのみ修正したりする場合に使用して"
                                "下さい。通常は使いません。"))));
    }

    std::vector<ItemHelp> itemHelp() const override;
    /// Room for the refusal that shows how to write a definition.
    int hintLines() const override { return 5; }

    /// The tool writes the definition over several lines; the line holds it as one.
    void pasteDefinition() {
        FCClipboardText clipboard(hwnd);
        FCString pasted = clipboard.getText();
        // With no text to take, the present definition and the clipboard stay as they are.
        if (pasted.empty())
            return;
        // The pair has to go first: with "\n" removed first, the "\r" would stay in the
        // definition. Nothing replaces a break, so the commas must already be there: "1,0," and
        // "0,4" on two lines become "1,0,0,4".
        pasted.replace("\r\n", "");
        pasted.replace("\n", "");
        setText(Definition, pasted);
        // Taken text is used up, so a second press does not paste it again.
        clipboard.clear();
    }

    void show(const DefineCharacter& command) override {
        // A new line starts with body 0 and block 0 but no character, so collect refuses it until
        // one is picked.
        if (isNewLine()) {
            setInt(BodyId, 0);
            setInt(BlockId, 0);
            hint(
                "blockId(0-3)は、小さい方が画面奥のグループになります。blockIDは０以上の任意の値で、同一のblockIDを"
                "持った画像は表情替えと同等に取り扱われます");
            return;
        }
        setInt(Id, command.characterId);
        // An id that the definitions do not hold leaves the name empty, and collect then asks for
        // a character again.
        if (const auto* known = project().definitions().characters.findCharacterById(command.characterId))
            setText(Name, known->viewName);
        setInt(BodyId, command.bodyId);
        setInt(BlockId, command.blockId);
        // 0 is a real group, so the test must not be for a nonzero value.
        if (command.groupId >= 0) {
            check(HasGroup);
            setInt(Group, command.groupId);
        }
        if (command.hasCorrection()) {
            check(Corrects);
            setInt(CorrectX, command.correction.x);
            setInt(CorrectY, command.correction.y);
        }
        if (command.hasFocus()) {
            check(Focuses);
            setInt(FocusX, command.focus.x);
            setInt(FocusY, command.focus.y);
        }
        setText(Definition, command.definition);
    }

    Refusal collect(DefineCharacter& command) override {
        if (!hasText(Name))
            return {kNoName, PickName};
        if (!hasText(BodyId))
            return {"bodyIDを指定してください", BodyId};
        if (!hasText(BlockId))
            return {
                "blockIDを指定してください。blockIDは０～２の値で、0<LID_BGM<1<LID_BGF<2 の位置に表示されます。"
                "奥行きを使わないプロジェクトでは０で構いません",
                BlockId};
        if (!hasText(Definition))
            return {noDefinitionText(), Definition};
        // The id box is not read. Finding the entry by name makes the stored id and the stored
        // name come from the same definition.
        const auto* character = project().definitions().characters.findCharacterByName(text(Name));
        if (!character)
            return {"指定されている標準表記名は、キャラデータに登録されていません。", PickName};
        // A group below 0 reads back as none.
        if (const Refusal below = atLeast(Group, 0, isChecked(HasGroup)))
            return below;
        command.characterId = character->id;
        command.characterName = character->viewName;
        command.bodyId = textInt(BodyId);
        command.blockId = textInt(BlockId);
        command.groupId = isChecked(HasGroup) ? textInt(Group) : DefineCharacter::kNoGroup;
        // Stored before it is tested, because the command's own hasCorrection() decides what
        // counts as one. From here on a refusal leaves the command partly filled.
        command.correction = isChecked(Corrects) ? StoredPoint{textInt(CorrectX), textInt(CorrectY)} : StoredPoint{};
        // The line reads a correction of 0, 0 as none.
        if (isChecked(Corrects) && !command.hasCorrection())
            return {"表示位置補正に 0, 0 は指定できません。補正しない場合は、チェックを外して下さい。", CorrectX};
        // The number refused here is kNotGiven, not 0 as for the correction, since that is how the
        // line marks a missing focus.
        if (Refusal none = refuseMarkWhileTicked(*this, Focuses, {FocusX, FocusY}, kNotGiven))
            return none;
        command.focus =
            isChecked(Focuses) ? StoredPoint{textInt(FocusX), textInt(FocusY)} : StoredPoint{kNotGiven, kNotGiven};
        command.definition = text(Definition);
        return {};
    }
};

// The definition's text explains the example by index: entry 0 is 1, so the body has a picture;
// entry 12 is 1, one face; 13 and 14 place it at 0, 0. Entries 15 and 19, the eyes and mouth of
// face 0, are not written and count as 0. By the same text, body 12 of character 3 lies in folder
// 00030010 as 00030012P000.zup.
std::vector<ItemHelp> DefCharacterDialog::itemHelp() const {
    return {
        {{HasGroup, Group},
         paneHelp("グループIDを設定します。\n同じグループIDを持つ立ち画像の間では、クロスフェードを行わず、表情替えと"
                  "同じように切り替えます。")},
        {{Corrects, CorrectX, CorrectY},
         paneHelp("このボディに対する永続的な表示位置補正を行います。\n指定した値が、標準の表示位置に加えられます。")},
        {{Focuses, FocusX, FocusY},
         paneHelp("このボディに対する注目点を設定します。\nカメラがキャラを自動追尾するとき、この点が画面の中央に"
                  "来ます。")},
        {{Name, PickName},
         paneHelp("標準表記名（真の名前）が表示されます。\n「参照...」で定義済みのキャラから選んで下さい。")},
        {{BodyId},
         paneHelp("定義するボディIDを指定します。キャラの作成で指定するbody数は、この数よりも大きくなければなりま"
                  "せん。")},
        {{BlockId},
         paneHelp("キャラの表示ブロックを定義するブロックIDを指定します。\n小さい方が画面奥のグループになります。")},
        {{Definition},
         paneHelp(concatenate(
             "各種座標を始めとする、定義文字列を記述します。\n通常は、立ちキャラデータを作成するツールが出力した"
             "ものをそのまま使います。\n\n"
             "手で書くときは、コンマで区切った数値を並べます。番号は0から数え、書かなかった数値は0になります。\n"
             "0番：1以上なら、体本体の画像P000があります。\n"
             "4, 8番：1以上なら、拡張領域の画像P001（目と口の手前）、P002（目と口の奥）があります。\n"
             "12番：表情の数です。2以上なら、表情を横に並べた画像Fがあります。\n"
             "13, 14番：ボディに表情を重ねる位置x, yです。\n"
             "15+8×i番：2以上なら、表情i（0～23）の目の画像E(i)があります。\n"
             "19+8×i番：2以上なら、表情iの口の画像M(i)があります。\n"
             "ほかの数値は、そのままゲームに渡されます。\n"
             "画像は、game\\res\\g\\ch\\の下の、キャラIDと一の位を0にしたボディIDを４桁ずつ並べたフォルダに、"
             "キャラIDとボディIDを４桁ずつ並べた名前で置きます（キャラ3、ボディ1なら"
             "00030000\\00030001P000.zup）。\n\n"
             "例：",
             kDefinitionExample))},
    };
}

}  // namespace

// Returns runDialog's result unchanged, as does the function below.
int runCreateCharacterDialog(CommandEditParam& param) {
    return runDialog<CreateCharacterDialog>(param);
}

int runDefineCharacterDialog(CommandEditParam& param) {
    return runDialog<DefCharacterDialog>(param);
}
