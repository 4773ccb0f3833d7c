/*
 * Edits a question: its numbered choices, the register that receives the answer, and optional
 * extras such as a time-out, a prompt, a position and a background. Most extras pair a check box
 * with a field, and an unticked box is stored as a "none" value that show recognises when the
 * dialog reopens. show and collect mirror each other, with the choices collected last by
 * collectChoices. onStored then records a name for the result register in the project's
 * definitions, outside the command itself.
 */
#include "editor/dialogs/flow/flow_dialogs.h"
#include "editor/model/commands/field_io.h"
#include "editor/model/commands/flow/question.h"
#include "editor/model/project/definitions.h"
#include "editor/widgets/command_dialog.h"
#include "editor/widgets/dialog_fields.h"
#include "editor/widgets/register_picker.h"

namespace {

class QuestionDialog : public CommandDialog<Question> {
public:
    explicit QuestionDialog(CommandEditParam& param) : CommandDialog(param, "選択肢設定") {}

private:
    // FirstUsed, FirstValue and FirstText each start a run of ids, one for each choice. Boxes run
    // from 1078 up to Cancellable at 1087, and values from 1270 up to Timeout at 1279, so there is
    // room for nine choices. A tenth would share its ids with those controls.
    enum Item {
        FirstUsed = 1078,
        FirstValue = 1270,
        FirstText = 1032,
        Register = 1681,
        PickRegister = 1624,
        RegisterName = 1280,
        Cancellable = 1087,
        TimesOut = 1088,
        Timeout = 1279,
        UsesItems = 1092,
        DiscardsLayers = 1093,
        FitsShape = 1094,
        HasPrompt = 1089,
        Prompt = 1583,
        HasPosition = 1090,
        HasBackground = 1091,
        Background = 1281,
        PickBackground = 1636,
    };
    static constexpr RectItems kPosition{1236, 1253};
    static constexpr FlagItem kOptions[] = {{Question::kCancellable, Cancellable},
                                            {Question::kUsesSelectItems, UsesItems}};
    // Kept apart from kOptions because these flags count only while UsesItems is ticked. show and
    // collect both treat them as 0 otherwise.
    static constexpr FlagItem kItemOptions[] = {{Question::kDiscardsLayers, DiscardsLayers},
                                                {Question::kFitsShape, FitsShape}};
    static constexpr FileChoice kPicture{"画像ファイルの選択", "Quillet画像ファイル,*.zup,PNG,*.png,全てのファイル,*.*",
                                         "g\\sy\\"};

    Layout layout() override {
        return column(form("戻り値用レジスタ",
                           pickerField(
                               number(Register).style(ES_NUMBER).on([this] { showRegisterName(); }), PickRegister,
                               [this] { pickRegisterToItem(*this, Register); }, "参照"),
                           "戻り値用レジスタ解説", edit(RegisterName).grow()),
                      rule(), choiceRows(), rule(), options());
    }

    static Layout choiceRows() {
        // For i = 2 this builds the row labelled 3, with box 1080, value 1272 and text 1034. The
        // value and the text are enabled only while the box is ticked.
        const auto makeRow = [](int i) {
            return row(checkBox(FirstUsed + i, FCString().appendInt(i + 1)),
                       number(FirstValue + i).style(ES_NUMBER).enabledBy(FirstUsed + i),
                       edit(FirstText + i).chars(56).grow().enabledBy(FirstUsed + i));
        };
        return repeatedRows(Question::kChoiceCount, makeRow, row(blank(), "値", "選択肢"))
            .help(
                paneHelp("用意する選択肢を、上から順にチェックします。\n"
                         "値(1～255)は、選ばれたときに戻り値用レジスタに入ります。同じ値があるときの結果は不定です。\n"
                         "選択肢には、表示する文字列を書きます。"));
    }

    Layout options() {
        acceptFileNames(*this, {Background}, "zup");
        // Locks only the check box. A stored prompt leaves that box ticked, so its field stays
        // enabled and readable, and show makes it read-only.
        const auto allowsPrompt = [this] { return showsPrompt(); };
        return form(
            checkBox(TimesOut, "タイムアウト許可"),
            row(row(number(Timeout), "ms").enabledBy(TimesOut), blank(2), checkBox(Cancellable, "キャンセル許可")),
            checkBox(UsesItems, "選択アイテム利用"),
            row(checkBox(DiscardsLayers, "終了時SI用LID破棄"), checkBox(FitsShape, "入力を形にFITさせる"))
                .enabledBy(UsesItems),
            checkBox(HasPrompt, "質問文").enabledIf(allowsPrompt), edit(Prompt).grow().enabledBy(HasPrompt),
            checkBox(HasPosition, "表示位置オーバーライド"),
            row(rectFields(kPosition), positionButtons(*this, kPosition))
                .enabledBy(HasPosition)
                .help(paneHelp(kPositionHelp)),
            checkBox(HasBackground, "背景ウィンドウオーバーライド"),
            fileField(*this, Background, PickBackground, kPicture).enabledBy(HasBackground));
    }

    /// Whether the project shows a question text with the choices, which the author can then change.
    bool showsPrompt() const { return (project().settings().flags & ProjectSettings::ShowQuestionText) != 0; }

    static constexpr char kPositionHelp[] = "選択肢ウィンドウの表示位置を一時的に変更します。";

    std::vector<ItemHelp> itemHelp() const override {
        return {
            {{Register}, "戻り値用レジスタ番号を設定します。通常レジスタが使用されます。例：1234"},
            {{PickRegister}, "戻り値用レジスタ番号を参照します。"},
            {{RegisterName},
             paneHelp(
                 "戻り値用レジスタの説明をレジスタデータベースから表示します。\n"
                 "またここに記述された文字列を、戻り値用レジスタの解説としてレジスタデータベースに書き込みます。")},
            {{Cancellable},
             paneHelp("右クリックやESCで、選択をキャンセルできるようにします。そのときの値は -1 です。")},
            {{TimesOut, Timeout},
             paneHelp("入力がないまま指定の時間(ms)が過ぎると、選択を終えます。そのときの値は 0 です。")},
            {{UsesItems, DiscardsLayers, FitsShape},
             paneHelp("文字列の代わりに選択アイテムを使います。選択肢は LID;EXPL;DX;DY;cond;SIFname の形で書きます。\n"
                      "LID：アイテムを置くレイヤー（式可）\nEXPL：コメント（; と , は不可）\n"
                      "DX, DY：レイヤー上の位置。レイヤーがなければ、それを作るビュー座標\n"
                      "cond：アイテムが有効になる条件（通常は true）\nSIFname：アイテムの画像ファイル\n\n"
                      "LID破棄：フェードアウトの後、アイテムのレイヤーを破棄します。\n"
                      "FIT：パターン0のアルファが透明な部分は、入力を受け付けません。")},
            {{HasPrompt, Prompt},
             paneHelp("プロジェクトの設定で、選択中の質問文の表示を有効にすると使えます。\n"
                      "質問は普通メッセージウィンドウに出すので、ほとんど必要ありません。")},
            {{HasPosition}, paneHelp(kPositionHelp)},
            {{HasBackground, Background, PickBackground},
             paneHelp("選択肢ウィンドウの背景画像を一時的に変更します。"
                      "主に選択肢の数で背景のオブジェクト数が増減するタイプのゲームで使われます。")},
        };
    }

    void show(const Question& question) override {
        // A new line shows no register, so the author has to choose one before collect accepts the
        // question.
        if (!isNewLine()) {
            setInt(Register, question.resultRegister);
            showRegisterName();
        }
        // Unused choices are skipped, which leaves their boxes unticked. collectChoices refuses a
        // ticked row that would count as unused, so no entered row disappears here.
        for (int i = 0; i < Question::kChoiceCount; ++i) {
            if (const Question::Choice& choice = question.choices[i]; choice.isUsed()) {
                showOptional(*this, FirstUsed + i, FirstValue + i, choice.value);
                setText(FirstText + i, choice.text);
            }
        }
        showFlags(*this, kOptions, question.options);
        // Has to follow the line above, which sets the UsesItems box that is read here. Flags for
        // select items that are stored without UsesItems are shown as off.
        showFlags(*this, kItemOptions, isChecked(UsesItems) ? question.options : 0);
        // The last argument is the value that means no time-out. A stored -1 is raised to 0 and
        // leaves the box unticked, while 3000 ticks it and fills the field.
        showOptional(*this, TimesOut, Timeout, std::max(question.timeout, 0), 0);
        showOptional(*this, HasPrompt, Prompt, question.prompt);
        // While the project shows no question text, the stored one can be read but not changed.
        sendItem(Prompt, EM_SETREADONLY, !showsPrompt());
        showOptional(*this, HasBackground, Background, question.background);
        check(HasPosition, question.hasPosition());
        // The coordinates are written only when a position exists, so the kNotGiven mark never
        // shows up as a number in the fields.
        if (question.hasPosition())
            kPosition.write(*this, {question.x, question.y});
    }

    Refusal collect(Question& question) override {
        // Registers count from 1 here. The number is stored first and then tested, so 0 is refused
        // with the field pointed out.
        question.resultRegister = textInt(Register);
        if (question.resultRegister < 1)
            return Refusal::field(Register);
        question.options =
            checkedFlags(*this, kOptions) | (isChecked(UsesItems) ? checkedFlags(*this, kItemOptions) : 0);
        // A time-out of 0 or less would reopen as none, and so would no position.
        if (const Refusal below = atLeast(Timeout, 1, isChecked(TimesOut)))
            return below;
        if (Refusal none = refuseMarkWhileTicked(*this, HasPosition, {kPosition.x, kPosition.y}, kNotGiven))
            return none;
        // A ticked box promises a text. An empty one, or the mark that stands for none, would be
        // read back as if the box had not been ticked.
        for (const auto& [box, item] : {std::pair{HasBackground, Background}, std::pair{HasPrompt, Prompt}}) {
            if (Refusal empty = requireTickedText(*this, box, item, field::kNone))
                return empty;
        }
        question.timeout = optionalInt(*this, TimesOut, Timeout, 0);
        // While the project shows no question text, the author cannot change it, and it stays as stored.
        if (showsPrompt())
            question.prompt = optionalText(*this, HasPrompt, Prompt);
        // Both coordinates get kNotGiven when the box is unticked, which clears a position stored
        // earlier.
        question.x = optionalInt(*this, HasPosition, kPosition.x, kNotGiven);
        question.y = optionalInt(*this, HasPosition, kPosition.y, kNotGiven);
        // Stored relative to the game's folder, so that the line doesn't depend on where the
        // project lies on this machine.
        question.background = project().paths().toGameRelativePath(optionalText(*this, HasBackground, Background));
        return collectChoices(question);
    }

    Refusal collectChoices(Question& question) {
        // Clears the old choices first, so an unticked row ends up unused instead of keeping its
        // former text. Rows keep their places: with the first and third ticked, choices[0] and
        // choices[2] are filled and choices[1] stays empty.
        question.choices = {};
        for (int i = 0; i < Question::kChoiceCount; ++i) {
            if (!isChecked(FirstUsed + i))
                continue;
            const FCString typed = text(FirstText + i);
            question.choices[i] = {textInt(FirstValue + i),
                                   isChecked(UsesItems) ? normalizeSelectItemChoice(typed) : typed};
            // Without this, a ticked row with the value 0 would be stored but skipped by show, and
            // its text would be gone from the dialog on reopening.
            if (!question.choices[i].isUsed())
                return {"選択肢の値には、1以上の数を指定して下さい。", FirstValue + i};
        }
        return {};
    }

    // A typed description wins. Otherwise the name is made from the text of the first row, so a
    // first choice はい gives "[選択] はい". This changes the project's register names and not the
    // command, so it stays out of collect, which may still refuse.
    void onStored(const Question& question) override {
        const FCString name = hasText(RegisterName) ? text(RegisterName) : FCString("[選択] ") + text(FirstText);
        registers().setRegisterName(RegisterKind::Ordinary, question.resultRegister, name);
    }

    void showRegisterName() {
        // A register without a name empties the field. Otherwise the description of the previous
        // number would remain, and onStored would give it to the new register.
        setText(RegisterName, registers().getRegisterName(RegisterKind::Ordinary, textInt(Register)).value_or(""));
    }

    // Returns a reference to the project's own register names, so the name set in onStored changes
    // the project and not a copy.
    RegisterNames& registers() const { return project().definitions().registers; }
};

}  // namespace

int runQuestionDialog(CommandEditParam& param) {
    return QuestionDialog(param).run();
}
