/*
 * Lays out the window, fills it from the ini file and runs the batch when the OK button is
 * pressed. The controls hold the working state: resizeSettings and panelSettings read them afresh
 * for each run, and only the resize settings are stored afterwards. The batch runs inside onOk and
 * reports each file name through showStatus. Changes to the size fields pass through
 * followFourThree, which keeps the two in proportion while its box is checked.
 */
#include "tools/sizemate/sizemate_dialog.h"

#include <shlobj.h>

#include "lib/core/files/drop_files.h"
#include "lib/core/system/diagnostic.h"
#include "lib/core/ui/file_dialog.h"
#include "tools/sizemate/batch.h"

namespace {

constexpr char kReady[] = "Ready...";
constexpr int kProgramIcon = 1;
constexpr int kColorChars = 8;
constexpr int kNoteChars = 56;

}  // namespace

// The groups for the panels are usable only while the box above them is checked, the same box that
// decides in panelSettings whether panels are made.
Layout SizemateDialog::layout() {
    return column(folderGroup(), outputGroup(), checkBox(MakePanels, "選択アイテムの作成"),
                  panelGroups().enabledBy(MakePanels),
                  row(label(Status, kReady).grow(), button(IDOK, "出力"), button(IDCANCEL, "終了")));
}

Layout SizemateDialog::folderGroup() {
    const auto pickSource = [this] { chooseFolder(Source, "転送元フォルダを指定して下さい"); };
    const auto pickDestination = [this] { chooseFolder(Destination, "転送先フォルダを指定して下さい"); };
    return group(
        "フォルダ指定", row("[ 転送元 ]", edit(Source).grow(), button(PickSource, "転送元参照...").on(pickSource)),
        label("↓").centered(),
        row("[ 転送先 ]", edit(Destination).grow(), button(PickDestination, "転送先参照...").on(pickDestination)),
        "同一フォルダを指定すると、ファイルは確認なく上書きされます。\n存在しないフォルダは、可能なら作られます。");
}

Layout SizemateDialog::outputGroup() {
    const auto fromWidth = [this] { followFourThree(Width); };
    const auto fromHeight = [this] { followFourThree(Height); };
    return group("出力指定",
                 row("出力サイズ", number(Width).on(fromWidth), "ｘ", number(Height).on(fromHeight),
                     checkBox(KeepFourThree, "4:3を維持").on(fromWidth)),
                 checkBox(KeepAspect, "アスペクト比を維持する"),
                 row(checkBox(CenterVertically, "出力画像の縦方向をセンタリングする"),
                     checkBox(CenterHorizontally, "出力画像の横方向をセンタリングする"))
                     .indent()
                     .disabled(),
                 row("背景色指定", edit(BackgroundColor).chars(kColorChars).fixedWidth(),
                     "背景色は、HTMLと同様にRGB１６進で指定します。\n"
                     "例：黒：000000, 白：FFFFFF, 赤：FF0000, 緑：00FF00, 灰：808080"));
}

Layout SizemateDialog::panelGroups() {
    return column(
        group("選択アイテム（パネル）指定/背景画像指定", pictureRow(UseBackground, Background, PickBackground)),
        group("選択アイテム（パネル）指定/画像合成用マスク指定", pictureRow(UseMask, Mask, PickMask)),
        group("選択アイテム（パネル）指定/非選択領域",
              row("モノトーンの白指定", edit(White).chars(kColorChars).fixedWidth(),
                  label("非選択時のモノトーンの白の色を、HTMLと同様にRGB１６進で指定します。"
                        "例：黒：000000, 白：FFFFFF, 赤：FF0000, 緑：00FF00")
                      .chars(kNoteChars))),
        group("選択アイテム（パネル）指定/無効画像指定", pictureRow(UseDisabled, DisabledPicture, PickDisabled)));
}

// One check box governs both the edit and its button. The handler captures fileId by value because
// it runs long after this call has returned.
Layout SizemateDialog::pictureRow(Item useId, Item fileId, Item pickId) {
    return row(checkBox(useId, "使用する"), edit(fileId).grow().enabledBy(useId),
               button(pickId, "参照...").enabledBy(useId).on([this, fileId] { chooseImageFile(fileId); }));
}

// The 4:3 box is not set here, so followFourThree returns at once if filling in the size fires its
// handlers, and a stored size of another shape survives.
void SizemateDialog::onInit() {
    const HICON icon = LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(kProgramIcon));
    SendMessageA(hwnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));

    const ResizeSettings settings = ResizeSettings::load(iniPath_);
    setText(Source, settings.source);
    setText(Destination, settings.destination);
    setInt(Width, settings.size.cx);
    setInt(Height, settings.size.cy);
    setText(BackgroundColor, settings.backgroundColor);
    check(KeepAspect, settings.keepsAspect);
    check(CenterVertically, settings.centersVertically);
    check(CenterHorizontally, settings.centersHorizontally);
    // The white for the monotone panel is not among the stored settings, so each start begins with
    // this value.
    setText(White, "FFFFFF");
}

/// Runs the batch; the dialog stays open for the next one. A size too small to convert to still ends the run, with
/// nothing written and the settings left as they were.
bool SizemateDialog::onOk() {
    // Read once, so that the sizes checked, used and saved are the same.
    const ResizeSettings settings = resizeSettings();
    if (settings.hasUsableSize()) {
        // On a Diagnostic the status goes back to ready, since it would otherwise keep naming the
        // file in progress. The exception is passed on, which also skips the save and the closing
        // message.
        try {
            runBatch(settings, panelSettings(), [this](const char* name) { showStatus(FCString("処理中：") + name); });
        } catch (const Diagnostic&) {
            showStatus(kReady);
            throw;
        }
        // Reached only after the batch has returned normally, so a run that threw does not replace
        // the remembered settings.
        settings.save(iniPath_);
    }
    showStatus("出力を終了しました。");
    return false;
}

// An empty result leaves the message to the default handling; 0 marks the drop as handled.
std::optional<LRESULT> SizemateDialog::onMessage(UINT message, WPARAM wParam, LPARAM) {
    if (message != WM_DROPFILES)
        return std::nullopt;
    FCDropFiles drop;
    drop.attach(reinterpret_cast<HDROP>(wParam));
    // Only the first dropped item counts. A folder is stored in folder form, so all its files are
    // taken; a file keeps its path, which the batch then uses as a pattern that matches that one
    // file.
    if (const char* path = drop.nextFile())
        setText(Source, isFolder(path) ? folderPath(path) : FCString(path));
    return 0;
}

// The current text is handed over as the starting folder, and the edit changes only when a folder
// was chosen.
void SizemateDialog::chooseFolder(Item id, const char* title) {
    FCPathName folder;
    if (folder.browseFolder(hwnd, CSIDL_DRIVES, title, BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE, text(id)))
        setText(id, folderPath(folder));
}

void SizemateDialog::chooseImageFile(Item id) {
    FCFileDialog dialog(FCFileDialog::Open, hwnd);
    dialog.setTitle("画像ファイルの選択");
    dialog.setFilter("画像ファイル,*.png,全てのファイル,*.*");
    // The chosen file has to exist, as these pictures are only read. Or-ing keeps the flags that
    // the dialog already had.
    dialog.ofn.Flags |= OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
    // A colour in the edit would be refused as a file name.
    if (const FCString current = text(id); !current.startsWith("/"))
        dialog.setFileName(current);
    if (dialog.run())
        setText(id, dialog.fileBuffer);
}

// Setting one field can fire the handler of the other, and rounding would then alter what the user
// typed: a width of 161 gives a height of 120, which would turn the width into 160. The flag stops
// this second step.
void SizemateDialog::followFourThree(Item changed) {
    if (!isChecked(KeepFourThree) || isFollowingFourThree_)
        return;
    isFollowingFourThree_ = true;
    if (changed == Width)
        setInt(Height, keepFourThreeFromWidth(textInt(Width)));
    else
        setInt(Width, keepFourThreeFromHeight(textInt(Height)));
    isFollowingFourThree_ = false;
}

ResizeSettings SizemateDialog::resizeSettings() const {
    return {.source = text(Source),
            .destination = text(Destination),
            .size = {textInt(Width), textInt(Height)},
            .backgroundColor = text(BackgroundColor),
            .keepsAspect = isChecked(KeepAspect),
            .centersVertically = isChecked(CenterVertically),
            .centersHorizontally = isChecked(CenterHorizontally)};
}

// No value means that plain pictures are written. The texts of unchecked rows are left out, so a
// file name still standing in a disabled edit has no effect.
std::optional<PanelSettings> SizemateDialog::panelSettings() const {
    if (!isChecked(MakePanels))
        return std::nullopt;
    PanelSettings panels{.white = parseColorText(text(White))};
    if (isChecked(UseBackground))
        panels.backgroundFile = text(Background);
    if (isChecked(UseMask))
        panels.maskFile = text(Mask);
    // Left without a value when unchecked, which is what gives the disabled panel its frames. Once
    // checked, even an empty text counts as a value and turns the frames off.
    if (isChecked(UseDisabled))
        panels.disabled = text(DisabledPicture);
    return panels;
}

void SizemateDialog::showStatus(TextView status) {
    setText(Status, status);
    // The batch keeps this thread busy and no messages are handled meanwhile, so the label has to
    // be repainted at once for the new text to be seen.
    UpdateWindow(item(Status));
}
