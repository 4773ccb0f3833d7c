/*
 * Writes a source picture, or an area of it at a chosen size, into the project under a CG id or a
 * file name. Both entry points fill an ImageRegistrationParam and pass it to runRegistration(),
 * which runs the modal dialog; the dialog takes its starting values from the param and puts the
 * written id and file back there. On OK, accept() goes through firstRefusal(), registerSource()
 * and makeThumbnail(), and a refusal from one of them ends the chain. The param's results count
 * only when the dialog ended with IDOK.
 */
#include "editor/sysscreen/image_registration_dialog.h"

#include "editor/model/assets/asset_paths.h"
#include "editor/model/assets/image_registration.h"
#include "editor/model/project/definitions.h"
#include "editor/widgets/area_items.h"
#include "editor/widgets/boxes.h"
#include "editor/widgets/dialog_fields.h"
#include "editor/widgets/media_items.h"
#include "editor/widgets/picture_items.h"
#include "editor/widgets/position_link.h"
#include "lib/core/files/file.h"
#include "lib/core/files/path_name.h"
#include "lib/core/text/fields.h"
#include "lib/core/ui/progress_dialog.h"
#include "lib/media/controls/picture_control.h"
#include "lib/media/image/dib.h"
#include "lib/media/image/viewer_plug_in.h"
#include "lib/media/surface/picture_check.h"

namespace {

constexpr char kPictureFilter[] = "Quillet画像ファイル,*.zup;*.png;*.bmp,PNG,*.png,全てのファイル,*.*";
constexpr char kFirstPictureFilter[] = "Quillet画像ファイル,**.zup;*.png;*.bmp,PNG,*.png,全てのファイル,*.*";
// This word is what the size items show at first and what outputSize() compares against, so both
// must use the one constant.
constexpr char kOriginalSize[] = "原寸";

/// A picture that the game cannot draw is not written; empty for one that it can, and for a path that names no file.
FCString undrawableNotice(const FCString& source) {
    // A name that is only partly typed names no file yet and gets no notice.
    if (!isFile(source))
        return {};
    const PictureVerdict verdict = checkPictureFile(source.c_str());
    if (verdict.drawable())
        return {};
    return concatenate(FCPathName(source).getFileName(), "はゲームで表示できないため、出力できません。", verdict.reason,
                       "。");
}

// Keeps a reference to the caller's param and writes the results through it, so the param has to
// outlive the dialog.
class ImageRegistrationDialog : public EditorDialog {
public:
    explicit ImageRegistrationDialog(ImageRegistrationParam& param)
        : EditorDialog(*param.owner, "画像データの作成"), param_(param) {}

private:
    enum Item {
        Source = 1270,
        PickSource = 1625,
        AreaX = 1743,
        AreaY = 1755,
        AreaWidth = 1740,
        AreaHeight = 1698,
        Preview = 1073,
        Facts = 1076,
        HasMask = 1078,
        Mask = 1271,
        PickMask = 1636,
        Dummy = 1080,
        Copy = 1081,
        ByName = 1079,
        OutputPath = 1273,
        PickOutput = 1646,
        OutputX = 1236,
        OutputY = 1253,
        OutputWidth = 1229,
        OutputHeight = 1190,
        PickOutputSize = 1647,
        OutputId = 1272,
        PreviousId = 1052,
        UnusedId = 1053,
        NextId = 1054,
    };
    static constexpr RectItems kArea{AreaX, AreaY, AreaWidth, AreaHeight};
    static constexpr RectItems kOutput{OutputX, OutputY, OutputWidth, OutputHeight};
    static constexpr int kPreviewWidth = 200;
    static constexpr int kPreviewHeight = 150;

    Layout layout() override {
        // Of several files dropped together only the first is taken.
        whenDropped([this](const DroppedFiles& drop) { return take(drop.paths.front()); });
        // The direction is -1 for the previous unused id, 1 for the next and 0 for the plain
        // search. It is captured by value because the handler runs after layout() has returned.
        const auto idButton = [this](int id, const char* caption, int direction) {
            return button(id, caption).on([this, direction] { findUnusedCgId(*this, OutputId, direction); });
        };
        return column(
            group("ソースファイル", pickerField(edit(Source).grow().on([this] { sourceChanged(); }), PickSource,
                                                [this] { pickSource(); })),
            row(column(group("変換対象領域(x, y, w, h)", rectFields(kArea),
                             positionButtons(*this, kArea, [this] { sendArea(); })),
                       group("出力サイズ(x, y, w, h)", rectFields(kOutput),
                             button(PickOutputSize, "参照...").on([this] { editRectFields(*this, kOutput); }))),
                column(pictureBox(Preview, kPreviewWidth, kPreviewHeight), label(Facts).chars(32)).fixedWidth()),
            optionalField(HasMask, "マスクファイル",
                          pickerField(edit(Mask).grow(), PickMask, [this] { pickMask(); }).enabledBy(HasMask))
                .on([this] { proposeMask(); }),
            row(checkBox(Dummy, "ダミーとして作成"),
                checkBox(Copy, "コピーする").enabledIf([this] { return isZupSource(); })),
            optionalField(ByName, "出力ファイル",
                          pickerField(edit(OutputPath).grow(), PickOutput, [this] { pickOutput(); }).enabledBy(ByName)),
            group("出力ファイルID", row(number(OutputId).disabledBy(ByName), idButton(PreviousId, "<< 前", -1),
                                        idButton(UnusedId, "未使用取得", 0), idButton(NextId, "後 >>", 1))));
    }
    Layout closingRow() override { return okCancel("出力", "ｷｬﾝｾﾙ"); }

    std::vector<ItemHelp> itemHelp() const override;

    void onInit() override {
        // The preview must be attached before a source is shown, because sourceChanged() draws
        // into it.
        preview_.attach(hwnd, Preview);
        if (!param_.source.empty())
            showSource(param_.source);
        // Comes after showSource(), which may have taken an id from the file's name: with a source
        // named 120 and an outputId of 45, the item ends up at 45.
        if (param_.outputId >= 0)
            setInt(OutputId, param_.outputId);
        // A name given by the caller switches the dialog to output by name, which also disables
        // the id.
        if (!param_.output.empty()) {
            check(ByName);
            setText(OutputPath, param_.output);
        }
        // request() reads only the width and height of the output items; the position stays a
        // display of (0, 0).
        setInt(OutputX, 0);
        setInt(OutputY, 0);
        setText(OutputWidth, kOriginalSize);
        setText(OutputHeight, kOriginalSize);
    }

    /// Only a zup picture can be copied as it is.
    void sync() override {
        // Disabling the box would not be enough, since request() looks at the tick. One left from
        // an earlier zup source would still set the Copy flag for a PNG.
        if (!isZupSource())
            check(Copy, false);
    }

    // Goes by the extension of the typed name alone; the file is not opened.
    bool isZupSource() const { return FCPathName(text(Source)).isExtension("zup"); }
    // Resolved anew from the item at each call, so callers get the path for what is typed now.
    FCString sourcePath() const { return resolveGamePath(project().paths(), text(Source)); }

    void showSource(const FCString& path) {
        setText(Source, path);
        // Fills the area's width and height from the picture. With x and y set to 0 below, the
        // area then covers the whole picture.
        sourceChanged();
        setInt(AreaX, 0);
        setInt(AreaY, 0);
        // A name that parses to a number becomes the output id, replacing one already typed. A
        // result of 0 counts as no number and leaves the id alone.
        if (const int id = parseInt(FCPathName(path).getFileName()); id != 0)
            setInt(OutputId, id);
    }

    /// Each new source replaces what was said of the last one.
    void sourceChanged() {
        const FCString source = sourcePath();
        showPictureFile(*this, preview_, source, {.size = Facts, .width = AreaWidth, .height = AreaHeight});
        hint(undrawableNotice(source));
    }

    bool take(const FCString& path) {
        // While the mask box is ticked a dropped file goes to the mask, even if one is already
        // entered; to drop a new source the box has to be cleared first.
        if (isChecked(HasMask))
            setText(Mask, path);
        else
            showSource(path);
        return true;
    }

    void pickSource() {
        const FCString start = hasText(Source) ? sourcePath() : project().paths().getProjectPath(ProjectFolder::Root);
        const FileChoice choice{"置換元画像の選択", hasText(Source) ? kPictureFilter : kFirstPictureFilter};
        // The browser has already put the name into the item. It goes through showSource() all the
        // same, so that the preview, area and output id follow the new picture.
        if (browseFileToItem(*this, Source, choice, start))
            showSource(text(Source));
    }

    void pickMask() {
        const ProjectPaths& paths = project().paths();
        // Browsing starts from the mask already entered, else from the source, beside which a mask
        // often lies, else from the project's CG folder.
        const FCString start = hasText(Mask)     ? resolveGamePath(paths, text(Mask))
                               : hasText(Source) ? sourcePath()
                                                 : paths.getCgFolder();
        browseFileToItem(*this, Mask, {"マスク画像の選択", kPictureFilter}, start);
    }

    void pickOutput() {
        browseGameResFileToItem(*this, OutputPath, {"出力するファイルの選択", kPictureFilter, "g\\ev\\"});
    }

    /// "a\b.png" has its mask in "a\b_.png".
    void proposeMask() {
        const FCString source = text(Source);
        const FCString extension = extensionOf(source);
        // A mask already entered is kept. The source needs an extension, before which the
        // underscore goes, and a backslash, so a bare file name gets no proposal. The extension is
        // taken with its dot: "a\b.png" has 7 characters, and less the 4 of ".png" it leaves
        // "a\b".
        if (isChecked(HasMask) && !hasText(Mask) && !extension.empty() &&
            source.view().find('\\') != std::string_view::npos)
            setText(Mask, FCString(source.view().substr(0, source.size() - extension.size())) + "_" + extension);
    }

    void sendArea() {
        const FCString source = sourcePath();
        // The source goes along only if the file exists; otherwise an empty name is passed with
        // the area.
        ruzedWithDialogItems(*this, kArea, {}, isFile(source) ? source : FCString());
    }

    Refusal accept() override {
        Refusal refusal = firstRefusal();
        // Registration starts only when no item is missing. A refusal from either step gets the
        // same beep, and an empty one means success.
        if (!refusal)
            refusal = registerSource();
        if (refusal)
            MessageBeep(MB_ICONWARNING);
        return refusal;
    }

    /// The size typed, or the area's for the original size, which is no number, and for a size below 1.
    int outputSize(int item, int areaSize) const {
        // Width and height are decided separately, so proportions are not kept: for an area of 640
        // by 480, a typed width of 320 beside the original height gives 320 by 480. A typed 0
        // gives the area's size.
        return text(item) == kOriginalSize || textInt(item) < 1 ? areaSize : textInt(item);
    }

    ImageRegistration request() const {
        const StoredArea area = kArea.read(*this);
        // A mask name left in a disabled item is not passed on, because the box is asked first.
        // The initializers must stay in the order in which ImageRegistration declares its members.
        return {.source = sourcePath(),
                .mask = isChecked(HasMask) ? resolveGamePath(project().paths(), text(Mask)) : FCString(),
                .area = FCRect::fromXYWH(area.x, area.y, area.width, area.height),
                .width = outputSize(OutputWidth, area.width),
                .height = outputSize(OutputHeight, area.height),
                .flags = (isChecked(Dummy) ? ImageRegistration::Dummy : 0) |
                         (isChecked(Copy) ? ImageRegistration::Copy : 0)};
    }

    /// Writes the picture, then its thumbnail; what could not be written is the refusal.
    Refusal registerSource() {
        const OverwriteQuestion mayOverwrite = [this](const FCString& path) { return confirmOverwrite(hwnd, path); };
        const bool byName = isChecked(ByName);
        const FCString output = project().paths().toGamePath(text(OutputPath));
        // Holds both kinds of outcome: a negative value is a RegistrationResult that tells of a
        // failure, 0 is a named file written, and a positive value is the CG id written.
        int result = 0;
        // A file that cannot be written has been put to the author already, who gave up on it.
        try {
            // Lives only inside the try block, so the progress window is gone before a failure is
            // reported or the thumbnail is made.
            DialogProgress progress(hwnd);
            result = byName ? static_cast<int>(registerImage(project(), output, request(), mayOverwrite, progress))
                            : registerCgById(project(), textInt(OutputId), request(), mayOverwrite, progress);
        } catch (const FileFailure& failure) {
            return concatenate(failure.message(), "\nの読み書きに失敗したため、画像は出力されていません。");
        }
        if (result < 0)
            return failureText(static_cast<RegistrationResult>(result));
        // Set only once the picture is written, and before makeThumbnail(), whose message names
        // param_.output.
        param_.outputId = result;
        param_.output = byName ? output : project().paths().getCgPath(result);
        return makeThumbnail(result);
    }

    /// A source that the converter cannot read is named, with why, in place of the guess between reading and writing.
    FCString failureText(RegistrationResult result) const {
        const FCString source = sourcePath();
        // The source is examined again only to explain the failure. Its verdict is used when
        // nothing was written and the picture is undrawable; other results get the general text.
        const PictureVerdict verdict = checkPictureFile(source.c_str());
        if (result != RegistrationResult::NotWritten || verdict.drawable())
            return registrationFailureText(result);
        return concatenate("画像を出力できませんでした。", FCPathName(source).getFileName(), "は", verdict.reason,
                           "。");
    }

    /// The picture is registered whatever happens here; a thumbnail that cannot be written leaves the dialog open to
    /// say so, and that Cancel keeps the picture.
    Refusal makeThumbnail(int cgId) {
        try {
            // A named file arrives here as 0 and gets no thumbnail. When the thumbnail merely
            // fails, the author is told and the dialog still closes as a success; only a
            // FileFailure becomes a refusal.
            if (cgId > 0 && !project().definitions().drawCache.makeCgThumbnail(cgId, true))
                infoBox(hwnd, "サムネールは作成できませんでしたが、【0xC00000】画像の出力は成功【-1】しています。",
                        "warning");
            return {};
        } catch (const FileFailure& failure) {
            return concatenate("画像は【0xC00000】", param_.output, "\nに出力しました【-1】が、サムネール\n",
                               failure.message(),
                               "\nは書き込めませんでした。\nｷｬﾝｾﾙしても、出力した画像は消えません。");
        }
    }

    // Asks only whether the needed items are filled, from the top of the window down, and reports
    // the first that is not. Whether the files exist and can be read is found out during
    // registration.
    Refusal firstRefusal() const {
        if (!hasText(Source))
            return {"ソースファイルを指定してください。", Source};
        if (isChecked(HasMask) && !hasText(Mask))
            return {"マスクを指定する場合は、マスクファイルを入力してください。", Mask};
        // Exactly one of the id and the name is required, depending on the ByName box; the other
        // may be empty.
        if (!isChecked(ByName) && !hasText(OutputId))
            return {"ファイルＩＤを指定してください。", OutputId};
        if (isChecked(ByName) && !hasText(OutputPath))
            return {"ファイル名で出力する場合は、出力ファイル名を指定してください。", OutputPath};
        return {};
    }

    ImageRegistrationParam& param_;
    FCPictureControl preview_;
};

std::vector<ItemHelp> ImageRegistrationDialog::itemHelp() const {
    return {
        {{IDOK}, "出力を行って、ダイアログを閉じます。"},
        {{IDCANCEL}, "出力をキャンセルして、ダイアログを閉じます。"},
        {{PreviousId, UnusedId, NextId},
         "指定されたIDから（指定がなければ300から）、未使用のIDを探して出力ファイルIDに入れます。"},
        {{Source}, "変換元のファイル名です。空の場合は、ソースファイルをドロップできます。"},
        {{Mask},
         "マスクファイルを指定します。Quilletには、17色マスクと256色マスクがありますが、どちらも256色画像でなければなり"
         "ま"
         "せん。"},
        {{OutputId}, "出力ファイルをファイルIDで指定します。イベント画像はこちらを使います。"},
        {{OutputPath}, "出力ファイル名をフルパスで指定します。イベント画像はファイルIDで指定して下さい。"},
        {{HasMask}, "画像にマスクがある場合にチェックして、マスクファイルを指定します。"},
        {{ByName},
         "ファイル名で出力する場合にチェックします。イベント画像は、正しいフォルダに出力されるようIDで指定して下さい"
         "。"},
        {{Dummy}, "ダミーとして作成します。日付が2000/1/1になります。"},
        {{Copy}, "zupファイルを変換せずにそのままコピーします。"},
        {{OutputX, OutputY}, "出力の左上の位置です。(0, 0)しか指定できません。"},
        {{OutputWidth, OutputHeight}, "出力の幅と高さです。変換対象領域と異なる大きさなら拡大縮小されます。"},
        {{AreaX, AreaY}, "変換対象領域の左上です。"},
        {{AreaWidth, AreaHeight}, "変換対象領域の大きさです。ソースを選ぶと画像全体が入ります。"},
        {{Preview}, "ソース画像です。"},
        {{Facts}, "ソース画像の情報です。"},
        {{PositionButtons{}.take}, "位置エディタから領域を取り込みます。"},
        {{PositionButtons{}.send}, "位置エディタに領域を渡します。"},
        {{PickSource, PickMask, PickOutput}, "ファイルを一覧から選びます。"},
        {{PickOutputSize}, "出力サイズを領域の一覧から選びます。"},
    };
}

/// The dialog's result, or -1 when it could not run.
int runRegistration(EditorHost& host, HWND owner, ImageRegistrationParam& param, bool skipProbe) {
    try {
        if (!skipProbe) {
            // Loaded only to learn whether the picture can be read. The result is dropped, and the
            // dialog loads the source for itself.
            FCDib dib;
            if (!FCSusiePlugIn().loadImageFile(param.source, dib)) {
                infoBox(owner ? owner : host.mainWindow(),
                        FCPathName(param.source).getFileName() +
                            FCString("\nは読み込めません。BMP、PNG、zup以外の画像（JPEGを含む）は、画像ビューアのプラ"
                                     "グインが読めるものだけを登録できます。"),
                        "画像データの作成");
                return -1;
            }
        }
        ImageRegistrationDialog dialog(param);
        return dialog.doModal(owner ? owner : host.mainWindow());
    } catch (...) {
        // Whatever the probe or the running dialog throws ends here, so no exception reaches the
        // callers. They compare with IDOK and take -1 as nothing written.
        OutputDebugStringA("derare: ＣＧ変換呼び出しでプラグインが問題を起こしたようです。\n");
        return -1;
    }
}

}  // namespace

int openImageRegistration(EditorHost& host, HWND owner, const FCString& source, bool skipProbe) {
    ImageRegistrationParam param{&host, source};
    // An author who switches to output by name makes this 0, which is a success too, so callers
    // have to test for a negative value and not for zero.
    return runRegistration(host, owner, param, skipProbe) == IDOK ? param.outputId : -1;
}

std::optional<FCString> registerPictureAs(EditorHost& host, HWND owner, const FCString& source,
                                          const FCString& output) {
    // The -1 leaves the id item unset, and the name makes the dialog open with output by name
    // ticked.
    ImageRegistrationParam param{&host, source, -1, output};
    if (runRegistration(host, owner, param, true) != IDOK)
        return std::nullopt;
    // Taken from the param and not from the argument, because the author may have changed the name
    // or switched to an id, in which case this is that CG's path.
    return param.output;
}
