/*
 * Edits the three commands that create, assign and destroy clippers, the numbered grayscale masks
 * applied to layers. The dialogs share the clipper ID combo, and the first two also share the
 * radios that say how layers already present are treated. The position of a radio in kApplyChoices
 * is the stored Apply value, so show() and collect() convert between the two by index. Each dialog
 * fills its controls in show() and writes them back in collect(); only the creating dialog refuses
 * input and keeps a preview picture.
 */
#include "editor/dialogs/layer/layer_dialogs.h"
#include "editor/model/commands/layer/clippers.h"
#include "editor/widgets/command_dialog.h"
#include "editor/widgets/dialog_fields.h"
#include "editor/widgets/image_info_items.h"
#include "editor/widgets/layer_picker.h"
#include "lib/core/text/fields.h"
#include "lib/media/controls/picture_control.h"

namespace {

using Apply = CreateClipper::Apply;

// ClipperId serves all three dialogs, Redraws only the first two. DestroyClipperDialog gives 1078
// to its All box and has its redraw box at 1080, so Redraws must not be used there.
enum SharedItem { ClipperId = 1146, Redraws = 1078 };
constexpr int kClipperIdChars = 6;

/// In the order of CreateClipper::Apply.
constexpr struct {
    int id;
    const char* caption;
} kApplyChoices[] = {
    {1585, "適用しない（標準）"},
    {1596, "クリッパーが関連づけられていないものに適用する"},
    {1607, "クリッパーが関連づけられているものに適用する"},
    {1611, "強制的に適用する"},
};
// Repeats the ids in table order, because the index carries the mode: radio 1607 has index 2 and
// so means Apply value 2. A further choice has to be added here as well, or applyRadios() would
// show a radio that checkedApply() cannot find.
const ItemIds kApplyRadios = {kApplyChoices[0].id, kApplyChoices[1].id, kApplyChoices[2].id, kApplyChoices[3].id};

Layout clipperIdField() {
    return group("clipID(0-7)", editCombo(ClipperId).chars(kClipperIdChars));
}

// Fills the list before choosing from it. A new line selects the first entry, while a stored ID is
// written as a number. Callers also pass true for isNewLine when the stored ID is no real clipper
// number, as DestroyClipperDialog does.
void showClipperIds(FCDialogBase& dialog, bool isNewLine, int id) {
    fillNumberCombo(dialog, ClipperId, 0, CreateClipper::kClipperCount);
    if (isNewLine)
        dialog.setCbCurSel(ClipperId, 0);
    else
        dialog.setInt(ClipperId, id);
}

Layout applyRadios() {
    Layout radios = column();
    for (const auto& choice : kApplyChoices)
        radios.add(radio(choice.id, choice.caption));
    return group("存在しているレイヤーへの適用", std::move(radios));
}

/// No radio checked is Apply::None.
Apply checkedApply(const FCDialogBase& dialog) {
    // checkedIndex() is negative when no radio is checked; max() turns that into 0, since a
    // negative value must not be cast to a mode.
    return static_cast<Apply>(std::max(dialog.checkedIndex(kApplyRadios), 0));
}

const char kRedrawHelp[] = "適用後、ビュー全体を描画し直す場合はチェックします";
const char kApplyModes[] =
    "【0xFF0000】適用しない【-1】：既に存在するレイヤーには適用しません。\n"
    "【0xFF0000】クリッパーが関連づけられていないものに適用する【-1】：範囲内のCLIPPERの無いレイヤーに適用します。\n"
    "【0xFF0000】クリッパーが関連づけられているものに適用する【-1】：範囲内のCLIPPERの有るレイヤーに適用します。\n"
    "【0xFF0000】強制的に適用する【-1】：範囲内のすべてのレイヤーに適用します。";

// Creates a clipper from a picture file and gives the range of layers it applies to. The picture
// named in File is previewed beside the fields, together with a line of facts about it.
class CreateClipperDialog : public CommandDialog<CreateClipper> {
public:
    explicit CreateClipperDialog(CommandEditParam& param) : CommandDialog(param, "CLIPPERの作成") {}

private:
    enum Item {
        FirstLayer = 1271,
        PickFirst = 1625,
        LastLayer = 1272,
        PickLast = 1636,
        File = 1273,
        Browse = 1646,
        ForEvent = 1079,
        Preview = 1077,
        Facts = 1458,
    };
    static constexpr int kPreviewWidth = 160;
    static constexpr int kPreviewHeight = 120;
    static constexpr int kFactsChars = 36;

    Layout layout() override {
        // Takes a dropped file name into File, and refreshes the preview only if the drop was
        // accepted. The result tells the caller whether the drop was used.
        whenDropped([this](const DroppedFiles& drop) {
            const bool taken = dropFileNameToItems(*this, drop, {File}, "zup") != 0;
            if (taken)
                showPicture();
            return taken;
        });
        return row(column(clipperIdField(),
                          form("start LayerID", layerField(*this, FirstLayer, PickFirst, &view()), "end LayerID",
                               layerField(*this, LastLayer, PickLast, &view()), "fname(gray scale)",
                               row(edit(File).grow(), button(Browse, "参照...").on([this] { browse(); }))),
                          applyRadios(),
                          group("option", checkBox(Redraws, "適用後ビューを更新する"),
                                checkBox(ForEvent, "イベントクリッパーを作成する"))),
                   column(pictureBox(Preview, kPreviewWidth, kPreviewHeight), label(Facts).chars(kFactsChars)));
    }
    Layout closingRow() override { return okCancel(); }

    std::vector<ItemHelp> itemHelp() const override {
        return {
            {{ClipperId},
             paneHelp(
                 "CLIPPERを識別します。0～7の８個が登録できます。\n既に登録されているIDで作成すると、古いCLIPPER"
                 "は置き換えられます。そのIDを参照しているレイヤーには、次の描画から新しいCLIPPERが適用されます。")},
            {{FirstLayer, LastLayer},
             "CLIPPERを定義した後、startLID～endLIDまでのレイヤーが作成されると自動的に適用されます。レイヤー作成時に明"
             "示的に拒否することも出来ます。"},
            {{File, Browse},
             paneHelp(
                 "CLIPPERを作成するための画像ファイルです。VIEWと同じ大きさのグレースケール画像で、0が透明0xFFが不"
                 "透明になります。\nファイル名に【0xFF0000】0x00【-1】または【0xFF0000】0xFF【-1】と書くと(大文字小文"
                 "字を区別します)、その値で塗りつぶしたVIEWと同じ大きさのCLIPPERになります。イベントクリッパーには"
                 "使えません。")},
            {{Redraws, ForEvent, kApplyChoices[0].id, kApplyChoices[1].id, kApplyChoices[2].id, kApplyChoices[3].id},
             paneHelp(
                 concatenate("CLIPPERは、通常レイヤーの作成時に適用されます。\n", kApplyModes,
                             "\n【0xFF0000】適用後ビューを更新する【-1】：適用後、ビュー全体を描画し直します。\n"
                             "【0xFF0000】イベントクリッパー【-1】は、表示中のイベント画面と同じ大きさで、イベント画"
                             "面の拡大縮小に追従します。ただし拡大縮小が２～８倍遅くなります。使うのは１つか２つまで"
                             "にし、使い終わったら必ず破棄して下さい。"))},
        };
    }

    void show(const CreateClipper& command) override {
        showClipperIds(*this, isNewLine(), command.id);
        // Attached before the early return below, so that a picture browsed for or dropped on a
        // new line finds the preview ready. For a stored line it must come before showPicture().
        preview_.attach(hwnd, Preview);
        // Runs for a new line too, so the default mode of the command shows as a checked radio.
        checkIndex(static_cast<int>(command.apply), kApplyRadios);
        if (isNewLine())
            return;
        setInt(FirstLayer, command.firstLayer);
        setInt(LastLayer, command.lastLayer);
        setText(File, command.file);
        check(Redraws, command.redraws);
        check(ForEvent, command.forEvent);
        showPicture();
    }

    Refusal collect(CreateClipper& command) override {
        command.id = textInt(ClipperId);
        command.firstLayer = textInt(FirstLayer);
        command.lastLayer = textInt(LastLayer);
        command.file = text(File);
        command.apply = checkedApply(*this);
        command.redraws = isChecked(Redraws);
        command.forEvent = isChecked(ForEvent);
        // Tested after the file has been stored, because isPlainName() looks at the command. As
        // the help explains, the names 0x00 and 0xFF stand for a clipper filled with that value,
        // and an event clipper cannot use them.
        if (command.forEvent && command.isPlainName())
            return {concatenate(command.file, "指定は、イベントクリッパーには適用できません"), File};
        return {};
    }

    // Undoes the attach() in show() when the dialog goes away.
    void onDestroy() override { preview_.detach(); }

    void browse() {
        // The preview is refreshed only when a file was really chosen; otherwise File and the
        // picture stay as they were.
        if (chooseGameFileToItem(*this, File, {"CLIPPER画像の選択", kPictureFilter, "g\\ev\\"}))
            showPicture();
    }
    // Reads the name from the File item, so the item must be set before the call. Drops, browsing
    // and opening a stored line all end here.
    void showPicture() { showImageInfo(*this, ImageSource::File, File, {Facts, &preview_}); }

    static constexpr const char* kPictureFilter = "Quillet画像ファイル,*.zup,PNG,*.png,全てのファイル,*.*";
    FCPictureControl preview_;
};

// Does one of two things with an existing clipper: ties it to a single layer, or applies it again
// to the range given when it was created. The chosen operation decides which group of controls is
// open.
class SetClipperDialog : public CommandDialog<SetClipper> {
public:
    explicit SetClipperDialog(CommandEditParam& param) : CommandDialog(param, "CLIPPERの設定") {}

private:
    enum Item { TieToLayer = 1612, Reapply = 1613, Layer = 1271, PickLayer = 1625 };

    // Exactly one of the layer group and the apply group is enabled at a time, since both ask this
    // question and the layer group negates it.
    bool reapplies() const { return isChecked(Reapply); }

    Layout layout() override {
        return column(
            clipperIdField().help("CLIPPERを識別します。0～7の８個が指定できます。"),
            group("操作", row(radio(TieToLayer, "レイヤーに関連づける"), radio(Reapply, "Clipperの再関連づけ"))),
            group("layer ID", layerField(*this, Layer, PickLayer, &view())).enabledIf([this] { return !reapplies(); }),
            applyRadios().enabledIf([this] { return reapplies(); }),
            checkBox(Redraws, "適用後ビューを更新する").help(kRedrawHelp));
    }

    std::vector<ItemHelp> itemHelp() const override {
        return {
            {{Layer},
             paneHelp("CLIPPERを関連づけるレイヤーを指定します。CLIPPERの作成時に指定した適用範囲は無視されますので、任"
                      "意の値を指定できます。")},
            {kApplyRadios,
             paneHelp(concatenate("CLIPPERの再関連づけを選択した際、その詳細を指定します。\n", kApplyModes))},
            {{TieToLayer, Reapply},
             paneHelp("【0xFF0000】レイヤーに関連づける【-1】：指定したCLIPPERを特定のレイヤーに明示的に適用します。\n"
                      "【0xFF0000】Clipperの再関連づけ【-1】：CLIPPERの作成時に指定した範囲のレイヤーに、改めて適用しま"
                      "す。既に存在するレイヤーへの適用方法を選択できます。")},
        };
    }

    void show(const SetClipper& command) override {
        showClipperIds(*this, isNewLine(), command.id);
        const bool reapply = command.operation == SetClipper::Operation::Reapply;
        // Checked before the early return, so a new line opens with an operation chosen and one of
        // the two groups enabled.
        check(reapply ? Reapply : TieToLayer);
        if (isNewLine())
            return;
        if (reapply)
            checkIndex(static_cast<int>(command.apply), kApplyRadios);
        // The layer is read as it stands whatever the operation, so it is shown as it stands too: a second OK keeps it.
        setInt(Layer, command.layer);
        check(Redraws, command.redraws);
    }

    /// A re-application without a mode applies none, which its line opens as the standard mode chosen.
    void onClick(int id) override {
        // Testing for a missing choice keeps a mode that is already set: going to the other
        // operation and back does not reset it.
        if (id == Reapply && checkedIndex(kApplyRadios) < 0)
            check(kApplyChoices[0].id);
    }

    Refusal collect(SetClipper& command) override {
        command.operation = reapplies() ? SetClipper::Operation::Reapply : SetClipper::Operation::TieToLayer;
        // All fields are stored whichever operation is chosen. With no mode checked,
        // checkedApply() gives Apply::None.
        command.id = textInt(ClipperId);
        command.layer = textInt(Layer);
        command.apply = checkedApply(*this);
        command.redraws = isChecked(Redraws);
        return {};
    }
};

// Destroys one clipper or all of them. All is not a separate field of the command: it is stored as
// the special ID kAllClippers.
class DestroyClipperDialog : public CommandDialog<DestroyClipper> {
public:
    explicit DestroyClipperDialog(CommandEditParam& param) : CommandDialog(param, "CLIPPERの破棄") {}

private:
    enum Item { All = 1078, ClearsLayers = 1079, RedrawsView = 1080 };

    Layout layout() override {
        return column(
            clipperIdField()
                .enabledIf([this] { return !isChecked(All); })
                .help("破棄するCLIPPERを識別します。0～7の８個が指定できます。"),
            group("option", checkBox(All, "全CLIPPERを破棄する").help("登録されているすべてのCLIPPERを破棄します。"),
                  checkBox(ClearsLayers, "レイヤー上の関連づけも初期化する")
                      .help(paneHelp("破棄されたCLIPPERが関連づけられているレイヤーのCLIPPER指定をクリアします。"
                                     "\nチェックしない場合、後で同じIDのCLIPPERが作成されると、そのレイヤーにす"
                                     "ぐに適用されます。")),
                  checkBox(RedrawsView, "適用後ビューを更新する").help(kRedrawHelp)));
    }

    void show(const DestroyClipper& command) override {
        // A new line opens with All unchecked, whatever ID the default command holds.
        const bool all = !isNewLine() && command.id == DestroyClipper::kAllClippers;
        // When all are destroyed, the combo shows its first entry instead of the special ID.
        // Unchecking All then leaves a usable number in the field.
        showClipperIds(*this, isNewLine() || all, command.id);
        check(All, all);
        check(ClearsLayers, command.clearsLayers);
        check(RedrawsView, command.redraws);
    }

    Refusal collect(DestroyClipper& command) override {
        // The number in the combo is ignored while All is checked.
        command.id = isChecked(All) ? DestroyClipper::kAllClippers : textInt(ClipperId);
        command.clearsLayers = isChecked(ClearsLayers);
        command.redraws = isChecked(RedrawsView);
        return {};
    }
};

}  // namespace

int runCreateClipperDialog(CommandEditParam& param) {
    return runDialog<CreateClipperDialog>(param);
}

int runSetClipperDialog(CommandEditParam& param) {
    return runDialog<SetClipperDialog>(param);
}

int runDestroyClipperDialog(CommandEditParam& param) {
    return runDialog<DestroyClipperDialog>(param);
}
