/*
 * Edits the commands that register a layout definition file, show the screen built from it, wait
 * for a choice on that screen, erase it and drop the registration. What links these commands is
 * the view number, which the five dialogs keep under the same item. Each of them fills its
 * controls from the command in `show` and reads them back in `collect`. The last dialog, for
 * arranging layers, stands apart: it has no command type, and its work is the layout of its
 * controls.
 */
#include "editor/dialogs/select/view_dialogs.h"

#include "editor/dialogs/select/input_fields.h"
#include "editor/model/commands/select/layout_view.h"
#include "editor/widgets/dialog_fields.h"
#include "editor/widgets/layer_picker.h"
#include "editor/widgets/tool_links.h"
#include "lib/core/files/path_name.h"
#include "lib/core/ui/rich_text.h"

namespace {

// Shared by the five view dialogs. Item numbers need to be unique only within one dialog, which is
// why `File` in the first dialog can have the same number as `kFadeTime`, and the layer dialog can
// use both numbers for other fields.
constexpr int kViewId = 1270;
constexpr int kFadeTime = 1271;

constexpr char kPrepareHelp[] =
    "レイアウト定義ファイルを登録します。\nviewId：このビューを識別する0以上の番号です。\n"
    "layout定義ファイル：画面のレイヤーと選択アイテムを定義したlytファイルで、通常はres/c/に置きます。\n"
    "SCE化時に読み込む：ファイルの内容をシナリオデータに埋め込みます。"
    "パスは、チェックするとプロジェクトフォルダから、外すとゲームフォルダからの相対になります。";
constexpr char kShowHelp[] =
    "登録したレイアウト定義から画面を作って表示します。\nviewId：登録したときの番号です。\n"
    "fade：フェードインの時間です。0ならカットインします。\n"
    "入力の禁止：定義ファイルに入力レイヤーがあれば、表示の前にそれ以外への入力を禁止します。外すと入力制御を一切行いま"
    "せん。";
constexpr char kDestroyHelp[] =
    "表示しているレイアウト画面を消去します。定義の登録は残ります。\nviewId：登録したときの番号です。\n"
    "fade：フェードアウトの時間です。0ならカットアウトします。";
constexpr char kRemoveHelp[] = "レイアウト定義の登録を破棄します。その定義から作った画面は、先に消去しておいて下さい。";

class PrepareViewDialog : public CommandDialog<PrepareView> {
public:
    explicit PrepareViewDialog(CommandEditParam& param) : CommandDialog(param, "レイアウト定義ファイルの登録") {}

private:
    enum Item { File = 1271, Browse = 1624, Open = 1412, Included = 1078 };

    Layout layout() override {
        // `base()` is evaluated at the moment of the drop, so the name is made relative to the
        // folder that the check box selects then. Names with the extension lyt go to the `File`
        // field.
        whenDropped(
            [this](const DroppedFiles& drop) { return dropFileNameToItems(*this, drop, {File}, "lyt", base()) != 0; });
        return form("viewId", number(kViewId), "layout定義ファイル",
                    row(edit(File).chars(32).grow(), button(Browse, "参照...").on([this] { browse(); }),
                        button(Open, "編集").on([this] { openFile(); })),
                    blank(), checkBox(Included, "SCE化時に読み込む"))
            .help(paneHelp(kPrepareHelp));
    }

    void show(const PrepareView& command) override {
        setInt(kViewId, command.viewId);
        setText(File, command.file);
        check(Included, command.isIncluded);
    }

    Refusal collect(PrepareView& command) override {
        // The values are assigned by position, so they must stay in the order that `PrepareView`
        // expects, which differs from the order of the calls in `show`.
        command = {textInt(kViewId), isChecked(Included), text(File)};
        return {};
    }

    // The folder that the name in `File` is relative to: the project folder while the box is
    // checked, the game folder otherwise. Dropping, browsing and opening all ask here, so they
    // agree on how to read the field.
    PathBase base() const { return PrepareView::baseFor(isChecked(Included)); }

    void browse() {
        // The filter is a list of pairs, each a label followed by its pattern: first *.lyt, then
        // *.*.
        browseFileToItem(
            *this, File,
            {"レイアウト定義ファイルの指定", "レイアウト定義ファイル,*.lyt,全てのファイル,*.*", "c\\", base()});
    }

    void openFile() {
        if (!hasText(File))
            return;
        // The field holds a relative name, so it is resolved against the current base before the
        // file is looked up.
        const FCString path = project().paths().toAbsolutePath(base(), text(File));
        // Tested before mere existence, because a program is a file as well and would otherwise be
        // passed to `openDocument`.
        if (isRunnableFile(path)) {
            hint(path + "\nはプログラムなので開けません。");
        } else if (isFile(path)) {
            openDocument(path);
        } else {
            // The hint gives the full path, which shows the folder that was searched; a wrongly
            // set check box can be recognised from it.
            MessageBeep(MB_ICONWARNING);
            hint(path + "\nがみつかりません。");
        }
    }
};

class ShowViewDialog : public CommandDialog<ShowView> {
public:
    explicit ShowViewDialog(CommandEditParam& param) : CommandDialog(param, "レイアウト画面の表示") {}

private:
    enum Item { ControlsInput = 1078 };

    Layout layout() override {
        return column(form("viewId", number(kViewId), "fade(ms)", number(kFadeTime)),
                      checkBox(ControlsInput, "選択レイヤー以外への入力を禁止する"))
            .help(paneHelp(kShowHelp));
    }

    int hintLines() const override { return 1; }

    void show(const ShowView& command) override {
        setInt(kViewId, command.viewId);
        setInt(kFadeTime, command.fadeTime);
        check(ControlsInput, command.controlsInput);
    }

    Refusal collect(ShowView& command) override {
        // By position again: view number, fade time in milliseconds, then the check box.
        command = {textInt(kViewId), textInt(kFadeTime), isChecked(ControlsInput)};
        return {};
    }
};

class SelectViewDialog : public CommandDialog<SelectView> {
public:
    explicit SelectViewDialog(CommandEditParam& param) : CommandDialog(param, "レイアウト定義選択") {}

private:
    Layout layout() override {
        // `input_` builds the row with the view number into its own layout, as it does with the
        // object number in the dialog that waits on select items.
        return input_.layout(row("viewId", number(kViewId).help("レイアウト定義の登録IDを指定します。")));
    }

    void place() override { center(); }

    void show(const SelectView& command) override {
        setInt(kViewId, command.viewId);
        input_.show(command.input, isNewLine());
    }

    Refusal collect(SelectView& command) override {
        // Checked before the input settings, so a missing view number is reported first. The
        // number is then written before `input_` has its chance to refuse.
        if (!hasText(kViewId))
            return {"viewIdを入力してください。viewIdは、レイアウト定義時に指定した識別子です。", kViewId};
        command.viewId = textInt(kViewId);
        return input_.collect(command.input);
    }

    // The same fields as for waiting on select items; the subject tells them that the choice is
    // made on a layout view. The member keeps a reference to this dialog and so must not outlive
    // it.
    SelectInputFields input_{*this, SelectInputFields::Subject::LayoutView};
};

class DestroyViewDialog : public CommandDialog<DestroyView> {
public:
    explicit DestroyViewDialog(CommandEditParam& param) : CommandDialog(param, "レイアウト画面の消去") {}

private:
    Layout layout() override {
        return form("viewId", number(kViewId), "fade(ms)", number(kFadeTime)).help(paneHelp(kDestroyHelp));
    }

    int hintLines() const override { return 1; }

    void show(const DestroyView& command) override {
        setInt(kViewId, command.viewId);
        setInt(kFadeTime, command.fadeTime);
    }

    Refusal collect(DestroyView& command) override {
        // Both values are integers, so exchanging them would still compile and turn the fade time
        // into the view number.
        command = {textInt(kViewId), textInt(kFadeTime)};
        return {};
    }
};

class RemoveViewDialog : public CommandDialog<RemoveView> {
public:
    explicit RemoveViewDialog(CommandEditParam& param) : CommandDialog(param, "レイアウト定義の破棄") {}

private:
    Layout layout() override { return row("viewId", number(kViewId)).help(paneHelp(kRemoveHelp)); }
    int hintLines() const override { return 1; }
    void show(const RemoveView& command) override { setInt(kViewId, command.viewId); }

    Refusal collect(RemoveView& command) override {
        command.viewId = textInt(kViewId);
        return {};
    }
};

/// CMD_LAYOUT has no stored form, so this dialog neither reads nor writes its line.
class LayerLayoutDialog : public CommandDialogBase {
public:
    explicit LayerLayoutDialog(CommandEditParam& param) : CommandDialogBase(param, "レイアウト設定") {}

private:
    // The items of the repeated rows are counted up from `FirstRowCheck` and `FirstRowLayer`. With
    // eight rows they take 1081 to 1088 and 1274 to 1289, and no other item of the dialog may use
    // these numbers.
    enum Item {
        Snaps = 1078,
        SnapLayer = 1270,
        PickSnapLayer = 1625,
        SnapTime = 1271,
        SnapList = 1272,
        ShowsCg = 1079,
        Cg = 1273,
        PickCg = 1636,
        Clips = 1080,
        FirstRowCheck = 1081,
        FirstRowLayer = 1274,
        Arrange = 1627,
    };
    static constexpr RectItems kClip{1169, 1170, 1409, 1407};
    // The length of this table sets the number of rows. The buttons are listed one by one because
    // the last number does not continue the sequence. A ninth entry would also claim the items
    // 1089, 1290 and 1291.
    static constexpr int kRowButtons[] = {1646, 1647, 1648, 1649, 1650, 1651, 1652, 1626};

    Layout layout() override {
        return column(
            optionalField(Snaps, "SnapLID",
                          row(layerField(*this, SnapLayer, PickSnapLayer, &view()), "F/O ms", number(SnapTime))),
            row("スナップリスト(-1.300-301形式)", edit(SnapList).grow()).indent().enabledBy(Snaps),
            optionalField(ShowsCg, "表示CGID", row(number(Cg), button(PickCg, "参照..."))),
            optionalField(Clips, "クリップ位置の設定(sx,sy,w,h)",
                          row(number(kClip.x), number(kClip.y), number(kClip.width), number(kClip.height))),
            rule(),
            repeatedRows(
                std::ssize(kRowButtons), [this](int index) { return layerRow(index); },
                row(blank(), "対象レイヤーID", "配置と変形(dx,dy,dw,dh,sx,sy,sw,sh)")));
    }

    // Each row takes one check box number and two field numbers, the layer and the placement next
    // to it. Index 2, labelled 3, gets check box 1083, layer 1278, placement 1279 and button 1648.
    // Layer and placement can be edited only while the row's box is checked.
    Layout layerRow(int index) {
        const int check = FirstRowCheck + index;
        const int layer = FirstRowLayer + 2 * index;
        return row(checkBox(check, std::to_string(index + 1)),
                   layerField(*this, layer, kRowButtons[index], &view()).enabledBy(check),
                   edit(layer + 1).grow().enabledBy(check));
    }

    int hintLines() const override { return 0; }
    Layout closingRow() override { return row(button(Arrange, "配置..."), okCancel("OK", "中止").grow()); }
    // OK is answered with a refusal that keeps the dialog open, since there is no command to hand
    // back. Cancelling is what ends the dialog.
    Refusal accept() override { return Refusal::stayOpen(); }
};

}  // namespace

int runPrepareViewDialog(CommandEditParam& param) {
    return runDialog<PrepareViewDialog>(param);
}

int runShowViewDialog(CommandEditParam& param) {
    return runDialog<ShowViewDialog>(param);
}

int runSelectViewDialog(CommandEditParam& param) {
    return runDialog<SelectViewDialog>(param);
}

int runDestroyViewDialog(CommandEditParam& param) {
    return runDialog<DestroyViewDialog>(param);
}

int runRemoveViewDialog(CommandEditParam& param) {
    return runDialog<RemoveViewDialog>(param);
}

// Goes through the same `runDialog` as the others, although its dialog derives directly from
// `CommandDialogBase`.
int runLayerLayoutDialog(CommandEditParam& param) {
    return runDialog<LayerLayoutDialog>(param);
}
