/*
 * Creates placeholder pictures for a range of CG ids. The range dialog checks the entries, stores
 * them in a DummyCgParam and starts makeDummyCgs() with a callback that opens the detail dialog
 * for an id. The detail dialog writes its picture itself and answers whether it was written,
 * skipped or the range is to stop. Both dialogs work on the same parameter object by reference, so
 * the range values must be stored there before the first detail dialog opens.
 */
#include "editor/sysscreen/dummy_cg_dialogs.h"

#include "editor/model/assets/dummy_cg.h"
#include "editor/widgets/boxes.h"
#include "editor/widgets/dialog_fields.h"
#include "editor/widgets/picture_items.h"
#include "lib/core/files/path_name.h"
#include "lib/core/ui/progress_dialog.h"
#include "lib/media/controls/picture_control.h"
#include "lib/media/surface/surface24.h"

namespace {

/// The detail dialog's answer that stops the whole range.
constexpr int kStopRange = 3;

// Used by both dialogs through sizeFields(), so these two ids must stay free in each dialog's own
// Item enum.
enum SizeItem { Width = 1740, Height = 1698 };

FCString failureText(int cgId) {
    // The id is padded to four digits: 300 is reported as 0300.zup.
    return FCString::format("%04d.zup を出力できませんでした。出力先に書き込めるか確かめて下さい。", cgId);
}

Layout sizeFields() {
    return group("画像サイズ", row(number(Width), "×", number(Height)));
}

// Handles one id. By the time it closes with IDOK the picture has been written, so the caller has
// nothing left to save.
class DummyCgDetailDialog : public EditorDialog {
public:
    explicit DummyCgDetailDialog(DummyCgParam& param)
        : EditorDialog(*param.owner, "ダミーイベントＣＧ作成の詳細"), param_(param) {}

private:
    enum Item { CgId = 1074, Description = 1270, Material = 1271, PickMaterial = 1624, Preview = 1077 };
    static constexpr int kPreviewWidth = 160;
    static constexpr int kPreviewHeight = 120;

    Layout layout() override {
        whenDropped([this](const DroppedFiles& drop) {
            // Only the first of several dropped files is taken. The field is set before the
            // preview is drawn, since showMaterial() reads the path from the field.
            setText(Material, drop.paths.front());
            showMaterial();
            return true;
        });
        return row(
            column(group("CGID", number(CgId)), sizeFields(), group("説明", edit(Description).grow()),
                   group("素材画像", pickerField(
                                         edit(Material).grow(), PickMaterial, [this] { pickMaterial(); }, "参照"))),
            pictureBox(Preview, kPreviewWidth, kPreviewHeight));
    }
    Layout closingRow() override {
        // The stop answer is 3 so that it differs from IDOK (1) and IDCANCEL (2); the range dialog
        // tells the three apart by this number.
        return row(spacer(), button(IDOK, "OK"), button(IDCANCEL, "ｷｬﾝｾﾙ"),
                   button(kStopRange, "中断").on([this] { end(kStopRange); }));
    }

    std::vector<ItemHelp> itemHelp() const override {
        return {{{IDOK}, "画像を出力します。"},
                {{IDCANCEL}, "実行をキャンセルします。画像データは出力されません。"},
                {{CgId}, "ダミーを作成するイベントＣＧＩＤを指定します。通常は最初から入っています。"},
                {{Description}, "必要ならＣＧの説明を記述します。この説明は出力されるダミーＣＧに書かれます。"},
                {{Material},
                 "必要なら原画のラフ等、元になる素材ファイルを指定します。大きさが出力サイズと異なる場合は、適当に拡大"
                 "縮小が"
                 "行われます。"},
                {{PickMaterial}, "素材ファイルを、ファイル一覧から指定します。"},
                {{Width, Height}, "ダミーのサイズを指定します。通常は最初から入っています。"}};
    }

    void onInit() override {
        preview_.attach(hwnd, Preview);
        setInt(CgId, param_.current);
        setInt(Width, param_.width);
        setInt(Height, param_.height);
    }

    /// Below the range dialog.
    void place() override {
        // Passes the height of the parent window, not its lower edge: a parent reaching from 100
        // to 400 gives 300.
        RECT owner{};
        GetWindowRect(GetParent(hwnd), &owner);
        moveTo(0, owner.bottom - owner.top);
    }

    void pickMaterial() {
        // The preview changes only when a file was chosen; a cancelled selection leaves both field
        // and picture alone.
        if (browseGameResFileToItem(*this, Material,
                                    {"画像ファイルの選択", "Quillet画像ファイル,*.zup,PNG,*.png,全てのファイル,*.*",
                                     "g\\", PathBase::None}))
            showMaterial();
    }

    void showMaterial() { showPictureFile(*this, preview_, text(Material), {.size = kHintItem}); }

    Refusal accept() override {
        if (!hasText(CgId))
            return {"【0xFF0000】ＣＧＩＤを指定してください【-1】", CgId};
        // Points at the field to fill in: if the width is there, the height must be the blank one.
        // With both blank it is the width.
        if (!hasText(Width) || !hasText(Height))
            return {"【0xFF0000】画像サイズを指定してください【-1】", hasText(Width) ? Height : Width};
        // Taken from the field and not from `param_.current`, because the user may have typed
        // another id.
        const int id = textInt(CgId);
        const FCString existing = project().paths().getCgPath(id);
        // Another id than the one offered may name a picture that is to be kept.
        if (!(param_.flags & DummyCgRange::Overwrite) && !confirmOverwrite(hwnd, existing))
            return Refusal::told(CgId);
        FCVSurface24 picture = makeDummyPicture(textInt(Width), textInt(Height), text(Material));
        // A failed write is returned as a refusal, so the dialog stays open and the entries can be
        // used for another try.
        if (!writeDummyCg(project(), picture, id, text(Description)))
            return failureText(id);
        // Reached only when the picture has been written. The refusals above return earlier and
        // keep the preview, which the open dialog still shows.
        preview_.detach();
        return {};
    }

    // Refers to the object in openDummyCgDialog(), which outlives both dialogs because they run
    // modally.
    DummyCgParam& param_;
    FCPictureControl preview_;
};

class DummyCgRangeDialog : public EditorDialog {
public:
    explicit DummyCgRangeDialog(DummyCgParam& param)
        : EditorDialog(*param.owner, "ダミーイベントＣＧの作成"), param_(param) {}

private:
    enum Item { First = 1270, Last = 1271, Ranged = 1078, Overwrite = 1079, UsedOnly = 1080, Batch = 1081 };

    Layout layout() override {
        return column(group("作成範囲", row(number(First), "～", number(Last).enabledBy(Ranged)),
                            checkBox(Ranged, "連番で作成").on([this] { rangeChanged(); })),
                      checkBox(Overwrite, "出力データを上書きする"),
                      checkBox(UsedOnly, "シナリオ中に含まれているもののみを対象にする").disabled(),
                      checkBox(Batch, "一括作成（画像や説明を指定しない）"), sizeFields());
    }

    std::vector<ItemHelp> itemHelp() const override {
        return {
            {{IDOK}, paneHelp("実行を開始します")},
            {{IDCANCEL}, paneHelp("実行を終了します")},
            {{Ranged}, paneHelp("チェックすると、範囲内のイベントＣＧを一度に作成します。")},
            {{Overwrite}, paneHelp("チェックしないと、すでに存在する画像はそのまま残されます。")},
            {{UsedOnly}, paneHelp("この項目は実装されていません。")},
            {{Batch}, paneHelp("チェックすると、画像や説明を指定せずに、すべてのダミーを一度に作成します。")},
            {{First, Last},
             paneHelp(
                 "左のボックスには、作成を開始するイベントＣＧのＩＤを、右のボックスには、作成を行う最後のイベントＣＧ"
                 "のＩＤを指定します。\n例えば、300～302 を指定した場合、300,301,302の３枚が作成されます。")},
            {{Width, Height}, paneHelp("作成するダミーＣＧのデフォルトサイズを指定します。")}};
    }

    void onInit() override {
        setInt(First, param_.first);
        setInt(Last, param_.first != param_.last ? param_.last : param_.first);
        // There is no separate flag for a range: equal ends such as 300 and 300 leave the box
        // unticked and the end field disabled.
        check(Ranged, param_.first != param_.last);
        check(Overwrite, param_.flags & DummyCgRange::Overwrite);
        check(UsedOnly, param_.flags & DummyCgRange::UsedInScenario);
        check(Batch, param_.flags & DummyCgRange::Batch);
        setInt(Width, param_.width);
        setInt(Height, param_.height);
    }

    void rangeChanged() {
        // Gives the newly enabled end field a valid start value. An end that is already there is
        // kept.
        if (isChecked(Ranged) && !hasText(Last))
            setText(Last, text(First));
    }

    Refusal accept() override {
        if (!hasText(First))
            return {"作成範囲を指定してください。", First};
        if (isChecked(Ranged) && !hasText(Last))
            return {"作成範囲の終点を指定してください。", Last};
        const int first = textInt(First);
        // Without the tick the end field is ignored, even if it still holds a number from before.
        const int last = isChecked(Ranged) ? textInt(Last) : first;
        // Equal ends are allowed and mean one picture. The last id belongs to the range, so 300 to
        // 302 covers three.
        if (last < first)
            return {"作成範囲の始点が終点よりも大きな値になっています。", Last};
        param_.first = first;
        param_.last = last;
        param_.width = textInt(Width);
        param_.height = textInt(Height);
        // Each box contributes its own flag, combined into one number that goes to makeDummyCgs()
        // and is also tested by the detail dialog.
        param_.flags = (isChecked(Overwrite) ? DummyCgRange::Overwrite : 0) |
                       (isChecked(UsedOnly) ? DummyCgRange::UsedInScenario : 0) |
                       (isChecked(Batch) ? DummyCgRange::Batch : 0);

        DialogProgress progress(hwnd);
        const DummyCgOutcome outcome = makeDummyCgs(
            project(), {first, last, param_.width, param_.height, param_.flags},
            [this](int id) {
                // Must be set before the dialog opens, as its onInit() offers this id.
                param_.current = id;
                // Cancelling, or closing the window in another way, skips just this id, while the
                // stop button ends the range. OK on 300, cancel on 301 and stop on 302 leave one
                // picture written.
                switch (DummyCgDetailDialog(param_).doModal(hwnd)) {
                    case IDOK: return DummyCgAnswer::Written;
                    case kStopRange: return DummyCgAnswer::Stop;
                    default: return DummyCgAnswer::Skipped;
                }
            },
            progress);
        if (outcome.failedId)
            return failureText(*outcome.failedId);
        return {};
    }

    DummyCgParam& param_;
};

}  // namespace

// Opens on the main window when no owner is given.
void openDummyCgDialog(EditorHost& host, HWND owner) {
    const ProjectSettings& settings = host.project().settings();
    // Filled in member order: both ends of the range are 300, the current id is 0, then come width
    // and height. The flags keep their default of 0, so all option boxes start unticked.
    DummyCgParam param{&host, 300, 300, 0, settings.viewWidth, settings.viewHeight};
    DummyCgRangeDialog(param).doModal(owner ? owner : host.mainWindow());
}
