/*
 * Creates a file of a chosen size whose contents are a fixed byte value or random data, optionally
 * modelled on a source file. accept() gathers the fields into a DummyFileRequest, has its size
 * measured, settles folder and overwrite questions and then writes it. Success is reported through
 * a Refusal as well, which keeps the dialog open for another file. The random generator is shared:
 * onInit() advances it and writing draws from it.
 */
#include "editor/sysscreen/dummy_file_dialog.h"

#include "editor/model/assets/asset_paths.h"
#include "editor/model/assets/dummy_file.h"
#include "editor/widgets/boxes.h"
#include "editor/widgets/dialog_fields.h"
#include "lib/core/files/path_name.h"
#include "lib/core/system/random.h"
#include "lib/core/text/fields.h"
#include "lib/core/ui/progress_dialog.h"

namespace {

constexpr char kIntroduction[] =
    "【0x0000C0】指定した大きさのファイル【-"
    "1】を作成します。リリースフォルダを組む間、大きなデータの代わりに使えます。\n"
    "【0x0000C0】ソースファイルを使う【-1】と、そのファイルと同じ大きさのダミーを作成できます。";
// A hint text only; this dialog does not calculate the block sizes quoted in it, it just passes
// the tick on in the request.
constexpr char kEndsNote[] =
    "ソースファイルの先頭と最後のブロックを、ダミーの先頭と最後にコピーします。ブロックは、小さい方のファイルが64KBを超"
    "え"
    "れば16KB、16KBを超えれば4KB、1KBを超えれば256バイトで、1KB以下ならコピーしません。";

class DummyFileDialog : public EditorDialog {
public:
    explicit DummyFileDialog(EditorHost& host) : EditorDialog(host, "ダミーファイルの作成") {}

private:
    // Two independent radio groups: the three size units, and `Fixed` against `Random` for the
    // contents.
    enum Item {
        Output = 1270,
        PickOutput = 1625,
        UsesSource = 1079,
        Source = 1271,
        PickSource = 1636,
        Size = 1272,
        InBytes = 1585,
        InMegabytes = 1596,
        OfSource = 1607,
        CopiesEnds = 1080,
        Fill = 1273,
        FillGroup = 1730,
        Fixed = 1611,
        Random = 1612,
    };

    Layout layout() override {
        whenDropped([this](const DroppedFiles& drop) {
            dropFileNameToItems(*this, drop, {Output, Source}, {}, PathBase::None);
            return true;
        });
        // The source box enables the source field, the "same size" button and the copying of the
        // ends. The size number is switched off while the size comes from the source, and the fill
        // value is usable only with the fixed option.
        return column(
            group("出力するファイル指定", pickerField(edit(Output).chars(48).grow(), PickOutput,
                                                      [this] {
                                                          browseFileToItem(*this, Output,
                                                                           {"作成するファイルの選択",
                                                                            "作成するファイル,*", "", PathBase::None});
                                                      })),
            checkBox(UsesSource, "ソースファイルを使う"),
            group("ソースファイル指定", pickerField(edit(Source).grow(), PickSource,
                                                    [this] {
                                                        browseFileToItem(*this, Source,
                                                                         {"ソースファイルの選択", "ソースファイル,*",
                                                                          "", PathBase::None});
                                                    }))
                .enabledBy(UsesSource),
            group("出力サイズ指定",
                  row(number(Size).disabledBy(OfSource), radio(InBytes, "直接指定(byte)"),
                      radio(InMegabytes, "直接指定(MB)"),
                      radio(OfSource, "ソースファイルと同じサイズ").enabledBy(UsesSource)),
                  checkBox(CopiesEnds, "先頭と最後をソースファイルからコピーする").enabledBy(UsesSource).on([this] {
                      if (isChecked(CopiesEnds))
                          hint(kEndsNote);
                  })),
            group(FillGroup, "出力ファイルの中身",
                  row(radio(Fixed, "特定値(0-255)"), number(Fill).enabledBy(Fixed), radio(Random, "乱数"))));
    }
    Layout closingRow() override { return okCancel("出力", "終了"); }
    int hintLines() const override { return 4; }

    void onInit() override {
        // Moves the shared generator on by 1 to 256 steps, depending on the low byte of the tick
        // count, so the random contents can differ from one opening to the next.
        dummyFileRandom().skip((GetTickCount() & 0xFF) + 1);
        // The starting values describe a 10 MB file filled with zeros.
        check(InMegabytes);
        setInt(Size, 10);
        check(Fixed);
        setInt(Fill, 0);
        hint(kIntroduction);
    }

    /// The dialog stays open for the next file.
    Refusal accept() override {
        const ProjectPaths& paths = project().paths();
        // Also applied to the path and to the copying of the ends, so what remains in those
        // disabled fields does not reach the request.
        const bool usesSource = isChecked(UsesSource);
        // The index is cast to SizeUnit below, so the list must keep the order of that enum. With
        // no button checked the unit becomes OfSource.
        const int unit = checkedIndex({InBytes, InMegabytes, OfSource});
        // The size is parsed as a 64-bit number, so a byte count above 2147483647 can be entered.
        DummyFileRequest request{
            .output = resolveGamePath(paths, text(Output)),
            .source = usesSource ? resolveGamePath(paths, text(Source)) : FCString(),
            .unit = unit < 0 ? DummyFileRequest::SizeUnit::OfSource : static_cast<DummyFileRequest::SizeUnit>(unit),
            .value = parseInt64(text(Size)),
            .copiesEnds = usesSource && isChecked(CopiesEnds)};
        // The cast keeps the low eight bits: 255 stays 255, while 256 becomes 0. With random
        // contents the fill keeps its initial value.
        if (isChecked(Fixed))
            request.fill = static_cast<std::uint8_t>(textInt(Fill));
        // Comes before the questions about the output file, so the user is not asked to confirm an
        // overwrite for a request that is refused anyway.
        const DummyFileSize size = measureDummyFile(request);
        if (!size.refusal.empty())
            return size.refusal;

        const FCString message = FCString("出力に指定されたファイル\n") + request.output;
        // A name ending in a backslash counts as a folder even if no such folder exists. This is
        // tested before the overwrite question, which concerns existing files.
        if (request.output.endsWith("\\") || isFolder(request.output)) {
            infoBox(hwnd, message + "\nは、フォルダです。ファイル名を指定して下さい。");
            // The box has already explained the problem, so the refusal just leads back to the
            // output field.
            return Refusal::told(Output);
        }
        if (isFile(request.output) &&
            !askYesNo(hwnd, message + "\nは、すでに存在しています。上書きしますか？", "上書きの確認"))
            return Refusal::told(Output);

        DialogProgress progress(hwnd);
        // The three returns inside the switch give their own message; a failed write leaves it and
        // gets the one below.
        switch (writeDummyFile(request, size.bytes, dummyFileRandom(), progress)) {
            case DummyFileResult::Written: return Refusal(request.output + "\nは出力されました。");
            case DummyFileResult::Cancelled: return "出力を中断しました";
            case DummyFileResult::NoBuffer: return "1MBのバッファがメモリ上に確保できません";
            case DummyFileResult::Failed: break;
        }
        return request.output + "\nは出力できませんでした。";
    }
};

}  // namespace

// The call returns once the dialog has been closed, however many files were written from it.
// Without an owner the main window takes that place.
void openDummyFileDialog(EditorHost& host, HWND owner) {
    DummyFileDialog(host).doModal(owner ? owner : host.mainWindow());
}
