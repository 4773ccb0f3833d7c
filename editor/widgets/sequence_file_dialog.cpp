/*
 * Lets the author turn a run of numbered pictures into a sequence definition file. The fields are
 * gathered into one PictureSequence, buildSequenceFromPictures makes the text from it, and that
 * text is saved to the output path and shown in the result box. The create button and OK share
 * createFile, which OK skips once a result is shown. The caller gets the output name when the
 * dialog ends with OK.
 */
#include "editor/widgets/sequence_file_dialog.h"

#include "editor/model/commands/value_texts.h"
#include "editor/model/project/picture_sequence.h"
#include "editor/widgets/boxes.h"
#include "editor/widgets/dialog_fields.h"
#include "lib/core/files/path_name.h"
#include "lib/core/ui/progress_dialog.h"

namespace {

class SequenceFileDialog : public EditorDialog {
public:
    explicit SequenceFileDialog(EditorHost& editor) : EditorDialog(editor, "シーケンスファイルの作成") {}

    std::optional<FCString> writtenName;

private:
    enum Item {
        Folder = 1271,
        PickFolder = 1625,
        Pattern = 1272,
        Digits = 1273,
        Pad = 1274,
        Example = 1280,
        First = 1275,
        Last = 1276,
        Step = 1277,
        FrameTime = 1279,
        Loops = 1078,
        OmitsHeader = 1079,
        Output = 1281,
        PickOutput = 1636,
        Create = 1646,
        Result = 1282,
    };

    Layout layout() override {
        return column(
            group("連番画像",
                  form("フォルダ", pickerField(edit(Folder).chars(48).grow(), PickFolder, [this] { pickFolder(); }),
                       "ファイル名", row(edit(Pattern).grow(), "桁数", number(Digits), "埋め文字", edit(Pad).chars(2)),
                       "例", edit(Example).readOnly().grow(), "番号",
                       row(number(First), "～", number(Last).help("-1 なら画像がある限り続けます。"), "STEP",
                           number(Step)))),
            group("シーケンス", row("１枚の時間", number(FrameTime), "ms", checkBox(Loops, "ループする"),
                                    checkBox(OmitsHeader, "初期位置の指定を省く"))),
            row("出力ファイル", pickerField(edit(Output).grow(), PickOutput, [this] { pickOutput(); }),
                button(Create, "作成").on([this] { createAtOnce(); })),
            memo(Result).readOnly().lines(5));
    }
    int hintLines() const override { return 2; }

    void onInit() override {
        const std::pair<int, const char*> initial[] = {{Folder, "resource\\アニメーション\\AEProjects\\"},
                                                       {Pattern, "seq_*.png"},
                                                       {Digits, "4"},
                                                       {Pad, "0"},
                                                       {First, "0"},
                                                       {Last, "-1"},
                                                       {Step, "1"},
                                                       {FrameTime, "100"}};
        // The texts go in through the same controls the author types in, so the starting values
        // pass the same reading and checks as typed ones.
        for (const auto& [id, value] : initial)
            setText(id, value);
    }

    // The example stands for picture number 0 and uses the same digits() and pad() as entered(),
    // so that it follows what the build will be given. The folder is left out.
    void sync() override { setText(Example, numberedPath(text(Pattern), 0, digits(), pad())); }

    // A shown result means the file has been made, so OK then only closes the dialog and does not
    // build or ask about overwriting again.
    Refusal accept() override { return hasText(Result) ? Refusal() : createFile(); }

    // Keeps the width within 0 and MAX_PATH: a typed -3 becomes 0 and 9999 becomes 260.
    int digits() const { return std::clamp(textInt(Digits), 0, MAX_PATH); }
    // Takes the first byte of the field; an emptied field counts as '0'.
    char pad() const { return hasText(Pad) ? text(Pad)[0] : '0'; }

    void pickFolder() {
        if (browseFolderToItem(*this, Folder, false, false))
            setText(Folder, project().paths().toProjectRelativePath(text(Folder)));
    }

    void pickOutput() {
        browseFileToItem(*this, Output,
                         {"シーケンス定義ファイルの指定", "シーケンス定義ファイル,*.seq;*.txt,全てのファイル,*.*", "",
                          PathBase::Project});
    }

    PictureSequence entered() const {
        return {.pathPattern = folderPath(project().paths().toProjectPath(text(Folder))) + text(Pattern),
                .digits = digits(),
                .pad = pad(),
                .first = textInt(First),
                .step = textInt(Step),
                .last = intOr(*this, Last, -1),
                .frameTime = textInt(FrameTime),
                .loopValue = isChecked(Loops),
                .omitsHeader = isChecked(OmitsHeader)};
    }

    /// "作成" tells in the strip what OK would refuse, and clears it once the file is made.
    void createAtOnce() {
        hint("");
        readsAsOkWould([this] { return createFile(); });
    }

    /// Declining to overwrite, or cancelling the work, is no refusal.
    Refusal createFile() {
        if (!hasText(Output))
            return {"出力ファイルを指定して下さい。", Output};
        // A number that is not the one read is refused before the file is asked about or written.
        PictureSequence sequence;
        // The lambda fills `sequence` by reference while readingNumbers watches the fields being
        // read. It returns an empty Refusal itself, so a refusal coming out of the call is about a
        // number.
        if (Refusal misread = readingNumbers([&] {
                sequence = entered();
                return Refusal();
            }))
            return misread;
        // A step of 0 would never move on from the first picture number.
        if (sequence.step == 0)
            return {"STEPが０です。０以外の数値を指定して下さい。", Step};
        const FCString path = project().paths().toProjectPath(text(Output));
        if (fileExists(path) &&
            !askYesNo(hwnd, path + "\nは、すでに存在しています。\n上書きしてもよろしいですか？", "上書きの確認"))
            return {};

        DialogProgress progress(hwnd);
        // Without a built text nothing is saved, and writtenName and the result box keep what an
        // earlier creation left there.
        if (const std::optional<FCString> built = buildSequenceFromPictures(sequence, progress)) {
            built->saveFile(path);
            // The file went to the expanded path, but the text of the field is what is remembered.
            writtenName = text(Output);
            setText(Result, *built);
        }
        return {};
    }
};

}  // namespace

std::optional<FCString> makeSequenceFile(EditorHost& host, HWND owner) {
    SequenceFileDialog dialog(host);
    // Any end other than OK gives nothing, and so does an OK on which no file was made, since
    // writtenName is then still empty.
    return dialog.doModal(owner) == IDOK ? dialog.writtenName : std::nullopt;
}
