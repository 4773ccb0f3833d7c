/*
 * Collects wav files and folders in a list with check boxes, and converts the checked ones to the
 * chosen format. Two external programs do the work, and which of them is found decides the formats
 * on offer. Ogg takes a quality and the other formats a silence threshold; the checked format
 * decides which field is read, explained and focused after a wrong value. The outcome is written
 * into the report field, and the dialog stays open for another run.
 */
#include <array>

#include "editor/app/voice_dialogs.h"
#include "editor/model/export/voice_conversion.h"
#include "editor/model/project/editor_configuration.h"
#include "editor/model/project/questions.h"
#include "editor/widgets/editor_host.h"
#include "editor/widgets/editor_messages.h"
#include "lib/core/files/path_name.h"
#include "lib/core/system/command_line.h"
#include "lib/core/ui/list_view.h"
#include "lib/core/ui/progress_dialog.h"

namespace {

constexpr char kQualityHelp[] = "クオリティ値は、oggencの -qn スイッチで指定されるnの値です。通常は１です。";
constexpr char kThresholdHelp[] = "無音境界値は、無音だと見なす音量の最大値で、0-32767を指定します。通常は128です。";
constexpr int kUsualQuality = 1;
constexpr int kUsualThreshold = 128;

bool isInstalled(const char* program) {
    return !findProgram(program).empty();
}

// An empty list adds nothing, not even its heading, so a run without such files gets no extra
// lines.
void appendFileList(FCString& text, const char* heading, const std::vector<FCString>& files) {
    if (files.empty())
        return;
    text += FCString("\n") + heading;
    for (const FCString& file : files)
        text += FCString("\n") + file;
}

/// Each file with the converter's reason below it, where it gave one.
void appendFailures(FCString& text, const std::vector<FailedVoice>& failures) {
    if (failures.empty())
        return;
    text += "\n次のファイルは変換に失敗しました。";
    for (const FailedVoice& failure : failures) {
        text += FCString("\n") + failure.path;
        if (!failure.reason.empty())
            text += FCString("\n　") + failure.reason;
    }
}

FCString describe(const VoiceConversionReport& report) {
    // A cancelled run gives no count, but the failed and misnamed files are listed below either
    // opening sentence.
    FCString text = report.cancelled ? FCString("処理が中断されました。\n中断されるまでのファイルは出力されています。")
                                     : FCString::format("%d個のファイルを変換しました。", report.converted);
    appendFailures(text, report.failed);
    appendFileList(text, "次のファイルは、名前が音声ID(0-99999)で始まらないため変換していません。", report.misnamed);
    return text;
}

class VoiceConvertDialog : public LayoutDialog {
public:
    explicit VoiceConvertDialog(EditorHost& host) : LayoutDialog("音声コンバート"), host_(host) {}

private:
    enum Item {
        Inputs = 1490,
        CheckAll = 1052,
        UncheckAll = 1053,
        SaveList = 1054,
        LoadList = 1055,
        Subfolders = 1078,
        OutputFolder = 1270,
        Threshold = 1271,
        Quality = 1272,
        Ogg = 1585,
        Adpcm44 = 1596,
        Pcm44 = 1607,
        Pcm22 = 1611,
        Report = 1455,
    };
    /// In the order of VoiceFormat.
    static constexpr std::array kFormats = {Ogg, Adpcm44, Pcm44, Pcm22};
    static constexpr int kPathColumn = 1;

    Layout layout() override {
        return column("変換するwavファイルやフォルダを、リストにドロップしてください。", listView(Inputs).lines(10),
                      row(button(CheckAll, "全選択").on([this] { inputs_.checkAll(); }),
                          button(UncheckAll, "全解除").on([this] { inputs_.uncheckAll(); }),
                          checkBox(Subfolders, "サブフォルダも対象にする"), spacer(),
                          button(SaveList, "SAVE...").disabled(), button(LoadList, "LOAD...").disabled()),
                      row("出力先フォルダ", edit(OutputFolder).grow()),
                      group("形式",
                            row(radio(Ogg, "ogg vorbis"), radio(Adpcm44, "ADPCM 44K"), radio(Pcm44, "PCM 44K"),
                                radio(Pcm22, "PCM 22K"))
                                .on([this] { showFormat(); }),
                            row("クオリティ値", number(Quality), blank(2), "無音境界値", number(Threshold))),
                      memo(Report).lines(4).readOnly().fixedHeight(), okCancel("実行", "終了"));
    }

    void onInit() override {
        inputs_.attach(hwnd, Inputs);
        inputs_.enableCheckBoxes();
        inputs_.enableGridLines();
        inputs_.insertColumns({{"", 24}, {"対象", 200}});
        // Files and folders dropped on the list go into the path column, the one that convert()
        // reads.
        inputs_.enableDrop(kPathColumn, true);
        check(Subfolders);
        setText(OutputFolder, host_.project().paths().getVoiceFolder());
        setInt(Quality, kUsualQuality);
        setInt(Threshold, kUsualThreshold);

        // Ogg depends on the encoder and the other three formats on the converter. With neither
        // program, the button that starts the conversion is disabled too.
        enableItem(Ogg, hasEncoder_);
        enableItems({Adpcm44, Pcm44, Pcm22}, hasConverter_);
        enableItem(IDOK, hasEncoder_ || hasConverter_);
        // One format is checked in every case, even when its radio button is disabled, since
        // valueItem() and convert() rely on a checked one.
        check(hasEncoder_ ? Ogg : Adpcm44);
        // Reads the radio buttons, so it has to come after the check above.
        showFormat();
        // The warning belongs in front of this dialog, which is not yet shown.
        PostMessageA(hwnd, editor_message::ShowConversionWarning, 0, 0);
    }

    // On the last column, this width makes it fill the rest of the list, so it has to be set again
    // after each change of size.
    void onResized() override { inputs_.setColumnWidth(kPathColumn, LVSCW_AUTOSIZE_USEHEADER); }

    std::optional<LRESULT> onMessage(UINT message, WPARAM, LPARAM) override {
        if (message != editor_message::ShowConversionWarning)
            return std::nullopt;
        // The path column gets its width here too, when the posted message arrives after the
        // initialization.
        onResized();
        if (const FCString warning = missingPrograms(); !warning.empty())
            showNotice(warning, "warning");
        return 0;
    }

    // Builds one paragraph for each program that was not found, and returns an empty text when
    // both are there, so that no notice appears.
    FCString missingPrograms() const {
        FCString warning;
        if (!hasEncoder_) {
            const FCString& page = host_.configuration().voiceEncoderPage;
            warning = "venc.exe が見つかりません。このファイルはogg音声を作成するために必要です。\n ";
            // Without a configured page, a general word takes its place, so the sentence stays
            // complete.
            warning += page.empty() ? FCString("配布元") : page + " ";
            warning += "からダウンロードして、パスの通った場所かderare.exeと同じ場所に配置して下さい。";
        }
        if (!hasConverter_) {
            // The blank line is needed only between two paragraphs: it is left out when the
            // encoder was found and this paragraph is the first.
            warning += warning.empty() ? "" : "\n\n";
            warning +=
                "voxcvt.exe が見つかりません。このファイルはPCM系音声を作成するために必要です。"
                "\n "
                "各社用ダウンロードサイトから最新版をダウンロードして、パスの通った場所かderare."
                "exeと同じ場所に配置して下さい。";
        }
        return warning;
    }

    void showFormat() {
        const bool ogg = isChecked(Ogg);
        enableItem(Quality, ogg);
        // The threshold also needs the converter, because a PCM-type format is checked even when
        // neither program was found.
        enableItem(Threshold, !ogg && hasConverter_);
        if (hasText(valueItem()))
            setInt(valueItem(), ogg ? kUsualQuality : kUsualThreshold);
        setMultilineText(Report, valueHelp());
    }

    // The single place that ties the format to its value field. showFormat() and convert() both go
    // through it, so the field that is explained is also the one that is read.
    int valueItem() const { return isChecked(Ogg) ? Quality : Threshold; }
    const char* valueHelp() const { return isChecked(Ogg) ? kQualityHelp : kThresholdHelp; }

    bool onOk() override {
        // Nothing is converted while the button is disabled, which is the case when both programs
        // are missing.
        if (isItemEnabled(IDOK))
            setMultilineText(Report, convert());
        // Keeps the dialog open, so that the report can be read and another run started.
        return false;
    }

    /// Returns what there is to tell.
    FCString convert() {
        // Checked before the list is read and the progress dialog appears, so a wrong folder costs
        // nothing.
        if (!isFolder(text(OutputFolder)))
            return "出力先フォルダが存在しません";
        std::vector<FCString> paths;
        for (UxLVRowCursor row(&inputs_); row.next();) {
            // Rows that are not checked stay in the list for a later run, but are not passed on.
            if (row.isChecked())
                paths.push_back(row.text(kPathColumn));
        }
        // The format is the position of the checked button in kFormats: with Pcm44 checked the
        // index is 2, which becomes the third VoiceFormat. A reordered array would convert to the
        // wrong format without an error. The value is handed over as typed, as text.
        const VoiceConversion conversion{.outputFolder = text(OutputFolder),
                                         .format = static_cast<VoiceFormat>(checkedIndex(kFormats)),
                                         .value = text(valueItem()),
                                         .includeSubfolders = isChecked(Subfolders),
                                         .owner = host_.mainWindow()};
        DialogProgress progress(hwnd);
        // No report means that the value was not accepted. The focus then goes to the field it
        // came from, and its help is repeated with the message.
        if (const std::optional<VoiceConversionReport> report = convertVoices(conversion, paths, progress))
            return describe(*report);
        focusItem(valueItem());
        return FCString("値が正しくありません。\n") + valueHelp();
    }

    EditorHost& host_;
    UxListViewControl inputs_;
    // Both programs are looked up once, when the dialog is constructed. One that is installed
    // while the dialog is open counts only from the next opening.
    const bool hasEncoder_ = isInstalled(kVoiceEncoderFile);
    const bool hasConverter_ = isInstalled(kVoiceConverterFile);
};

}  // namespace

void openVoiceConvertDialog(EditorHost& host) {
    VoiceConvertDialog(host).doModal(host.mainWindow());
}
