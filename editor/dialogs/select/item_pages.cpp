/*
 * Supplies the pages for the kinds of selectable item: a panel, a check box, a slider and a level
 * panel. A page lays out its fields, show copies a stored item into them, and collect checks them
 * and writes them back, returning a Refusal that names the field to correct. The base ItemPage
 * does what the pages have in common: the picture with its preview, the point message, file paths
 * and checks of optional numbers. A loaded preview reports its size to onPreviewed, by which a
 * page can propose the item's size in the dialog's size fields.
 */
#include "editor/dialogs/select/item_pages.h"

#include "editor/model/commands/value_texts.h"
#include "editor/widgets/dialog_fields.h"
#include "editor/widgets/layer_picker.h"
#include "editor/widgets/media_items.h"
#include "editor/widgets/picture_items.h"
#include "editor/widgets/position_link.h"
#include "lib/core/files/path_name.h"
#include "lib/core/text/fields.h"

namespace {

constexpr char kPictureFolder[] = "g\\sy\\";
constexpr FileChoice kItemPicture{"選択アイテム画像の選択", "選択アイテム画像,*.zup,全てのファイル,*.*",
                                  kPictureFolder};
constexpr FileChoice kBarPicture{"スライダーバー画像の選択", "スライダーバー画像,*.zup,全てのファイル,*.*",
                                 kPictureFolder};
constexpr FileChoice kTrimPicture{"スライダートリム画像の選択", "スライダートリム画像,*.zup,全てのファイル,*.*",
                                  kPictureFolder};

constexpr char kNoPanelPicture[] = "パネルの画像ファイルを指定してください。";
constexpr char kIgnoresTransparentCaption[] = "透明色部分のあたり判定をなくす";
constexpr char kSoundCaption[] = "ポイントサウンドCH指定(0-1)";
constexpr char kRegisterHelp[] = "レジスタを、12（R12 と同じ）、R12 や S3 のように指定します。";

/// Side by side in a check box's picture, and stacked in a bar's.
constexpr int kDesignCount = 4;
constexpr int kPreviewWidth = 200;
constexpr int kPreviewHeight = 130;
constexpr int kNoteChars = 32;
constexpr int kNoteLines = 9;

/// A number, which may be negative, or a register.
int sliderValue(const FCString& text) {
    // A minus sign sends the text to plain number reading, so -5 stays -5; anything else, such as
    // 12 or R24, goes through parseIdText.
    return text.startsWith("-") ? text.toInt() : parseIdText(text);
}

/// Whether `sliderValue` reads the text as what it is, and the line gives it back so: a number below the range of the
/// registers, which would reopen as one, or a register that it names. An empty text is 0.
bool isSliderValue(const FCString& text) {
    // A text of -5 passes as a whole number below kRegisterBase and R24 passes if it names its
    // register, while a bare number from kRegisterBase up is refused.
    return text.empty() || (isWholeInt(text) ? text.toInt() < kRegisterBase : namesItsRegister(text));
}

}  // namespace

// The note gets its text here, but showPreview hands the same label to showPictureFile and also
// reports a missing file in it, so the explanation is not permanent.
Layout ItemPage::withPreview(Layout fields, const char* note) {
    return row(fields.grow(), column(pictureBox(id(Preview), kPreviewWidth, kPreviewHeight),
                                     label(id(Note), note).chars(kNoteChars).lines(kNoteLines))
                                  .fixedWidth());
}

Layout ItemPage::pictureField(int item, int button, const FileChoice& choice) {
    return pickerField(edit(id(item)).grow(), id(button),
                       [this, item, choice] { pickImageWithTool(dialog_, id(item), choice); });
}

// Unlike pictureField, this is tied to the File item, the one that showPreview reads, and a change
// in it refreshes the preview.
Layout ItemPage::previewedField(const FileChoice& choice) {
    return pickerField(edit(id(File)).grow().on([this] { showPreview(); }), id(Browse),
                       [this, choice] { pickImageWithTool(dialog_, id(File), choice); });
}

// The items say which of the page's controls belong to the message. A page whose items are not
// complete gets a plain number for the layer, and its string register box is kept disabled by a
// condition that is fixed for the page.
Layout ItemPage::messageFields(const MessageItems& items) {
    const auto tellRange = [this, items] {
        if (items.isComplete && dialog_.isChecked(id(items.check)))
            dialog_.hint(stringRegisterRange());
    };
    Layout layer = items.isComplete ? layerField(dialog_, id(items.layer), id(items.pickLayer), &dialog_.view())
                                    : row(number(id(items.layer)), button(id(items.pickLayer), "参照..."));
    return column(
        row(checkBox(id(items.check), "ポイントメッセージ").on(tellRange),
            edit(id(items.text)).grow().enabledBy(id(items.check))),
        row("レイヤー", std::move(layer),
            checkBox(id(items.isRegister), "ﾎﾟｲﾝﾄﾒｯｾｰｼﾞは文字列ﾚｼﾞｽﾀ番号で指定").on(tellRange).enabledIf([items] {
                return items.isComplete;
            }))
            .indent()
            .enabledBy(id(items.check)));
}

// An empty path is passed on as it is, so that an item without a picture shows an empty field,
// which hasText in collect and showPreview can then recognise.
void ItemPage::showFile(int item, const FCString& file) {
    dialog_.setText(id(item), file.empty() ? file : dialog_.project().paths().toGamePath(file));
}

FCString ItemPage::fileIn(int item) const {
    return dialog_.project().paths().toGameRelativePath(dialog_.text(id(item)));
}

void ItemPage::showMessage(const MessageItems& items, const PointMessage& message) {
    if (!message.isUsed())
        return;
    showOptional(dialog_, id(items.check), id(items.layer), message.layer);
    dialog_.setText(id(items.text), message.text);
    dialog_.check(id(items.isRegister), message.isStringRegister);
}

// A message counts as used when its box is ticked and its layer is 0 or more. A blank layer falls
// back to kItemUnused and so gives the default message, whatever text was typed.
PointMessage ItemPage::messageIn(const MessageItems& items) const {
    const int layer = intOr(dialog_, id(items.layer), kItemUnused);
    if (!dialog_.isChecked(id(items.check)) || layer < 0)
        return {};
    return {layer, dialog_.text(id(items.text)), dialog_.isChecked(id(items.isRegister))};
}

Refusal ItemPage::checkMessageRegister(const MessageItems& items) const {
    const PointMessage message = messageIn(items);
    const int index = message.text.toInt();
    // Valid numbers run from 0 to strRegCount - 1: with 100 registers, 99 passes and 100 is
    // refused. A message with literal text is not tested.
    if (!message.isStringRegister || (index >= 0 && index < dialog_.project().settings().strRegCount))
        return {};
    return {"メッセージを参照する文字列レジスタのindex値が適正範囲にありません。" + stringRegisterRange(),
            id(items.text)};
}

// Each pair is a box and the number it switches on. Unticked boxes are passed over; for a ticked
// one, an empty number is refused, and so is a negative one, since -1 in the line would mean that
// the option is not used.
Refusal ItemPage::checkUsed(std::initializer_list<std::pair<int, int>> optional) const {
    for (const auto& [check, item] : optional) {
        if (!dialog_.isChecked(id(check)))
            continue;
        if (!dialog_.hasText(id(item)))
            return Refusal::field(id(item));
        if (const Refusal below = dialog_.atLeast(id(item), 0))
            return below;
    }
    return {};
}

FCString ItemPage::stringRegisterRange() const {
    return concatenate("現在の設定で使用できる文字列レジスタは、０～", dialog_.project().settings().strRegCount - 1,
                       "です。");
}

// Runs on changes in the file field and from each page's show. With no file named it returns at
// once, leaving picture, note and item size as they are.
void ItemPage::showPreview() {
    if (!dialog_.hasText(id(File)))
        return;
    const FCString path = dialog_.project().paths().toGamePath(dialog_.text(id(File)));
    showPictureFile(dialog_, preview_, path, {.size = id(Note)});
    // Comes after showPictureFile, which was given the same note label and could otherwise
    // overwrite this text.
    if (!fileExists(path))
        dialog_.setText(id(Note), "file not exist");
    // The size is passed on only if preview_ now holds this very picture; otherwise the size of an
    // earlier one could be proposed for this file.
    if (preview_.path() == path)
        onPreviewed(preview_.sourceSize());
}

// The pages share these two fields, so kItemArea is used without the id call that a page's own
// items get.
void ItemPage::setItemSize(int width, int height) {
    dialog_.setInt(kItemArea.width, width);
    dialog_.setInt(kItemArea.height, height);
}

Layout PanelPage::layout() {
    Layout states = row(radio(id(Forward), "自動で次へ"), radio(id(Backward), "自動で前へ"), radio(id(Manual), "手動"),
                        checkBox(id(StopsAtEnds), "状態のループ禁止"));
    Layout imagePlace = row("レイヤー", layerField(dialog_, id(ImageLayer), id(PickImageLayer), &dialog_.view()),
                            "位置(x, y)", number(id(ImageX)), number(id(ImageY)));
    return withPreview(
        column(form("画像", previewedField(kItemPicture), "抜色番号",
                    row(number(id(Transparent)), checkBox(id(IgnoresTransparent), kIgnoresTransparentCaption),
                        checkBox(id(KeepsMask), "maskをα-chにコピーしない"))),
               optionalField(id(HasStates), "複数の状態を定義", row("状態数", number(id(StateCount)))),
               states.indent().enabledBy(id(HasStates)),
               optionalField(id(HasSound), kSoundCaption, number(id(SoundChannel))), messageFields(kMessage),
               optionalField(id(HasImage), "ポイント画像", edit(id(Image)).grow()),
               imagePlace.indent().enabledBy(id(HasImage))),
        "抜色指定は、-2：なし／-"
        "1：左上の色／0～255：パレット番号\n状態数に２以上を指定すると押されるたびに切り替わるパネルになります。"
        "画像データは、「非選択／選択／無効」の組が状態数分だけ並んだものになります。");
}

void PanelPage::show(const SelectPanel& panel) {
    showFile(File, panel.file);
    dialog_.setInt(id(Transparent), panel.transparentColour);
    dialog_.check(id(IgnoresTransparent), panel.ignoresTransparent);
    dialog_.check(id(KeepsMask), panel.keepsMaskFromAlpha);
    dialog_.setInt(id(StateCount), panel.stateCount);
    // A count of 1 is a plain panel, so the number is shown but the box stays unticked; collect
    // turns an unticked box into 1 again.
    dialog_.check(id(HasStates), panel.stateCount > 1);
    dialog_.check(id(StopsAtEnds), panel.stopsAtEnds);
    // The radios must stand in the order of the Stepping values, as the index is the value cast to
    // int; collect casts it back.
    dialog_.checkIndex(static_cast<int>(panel.stepping), steppingRadios());
    showOptional(dialog_, id(HasSound), id(SoundChannel), std::max(panel.soundChannel, kItemUnused));
    showMessage(kMessage, panel.message);
    if (const PointImage& image = panel.pointImage; image.isUsed()) {
        showOptional(dialog_, id(HasImage), id(ImageLayer), image.layer);
        dialog_.setText(id(Image), image.file);
        RectItems{id(ImageX), id(ImageY)}.write(dialog_, {image.position.x, image.position.y});
    }
    // The default size comes before showPreview, so that a size proposed from the loaded picture
    // can replace it. A panel without a file leaves the size fields alone.
    if (!panel.file.empty())
        setItemSize(kDefaultPositionSize, kDefaultPositionSize);
    showPreview();
}

// The other checks run before panel is written to, but the string register is tested at the end,
// on the fields already stored. A caller may therefore use panel only when nothing is refused.
Refusal PanelPage::collect(SelectPanel& panel) const {
    if (!dialog_.hasText(id(File)))
        return {kNoPanelPicture, id(File)};
    if (Refusal unused =
            checkUsed({{HasSound, SoundChannel}, {kMessage.check, kMessage.layer}, {HasImage, ImageLayer}}))
        return unused;
    // Fewer than two states make a single panel, which opens with its states unticked.
    if (const Refusal fewer = dialog_.atLeast(id(StateCount), 2, dialog_.isChecked(id(HasStates))))
        return fewer;
    if (dialog_.isChecked(id(HasImage)) && fileIn(Image) == kItemUnusedText)
        return {"「ポイント画像」には、-1 を指定できません。画像ファイルを指定して下さい。", id(Image)};
    panel.file = fileIn(File);
    panel.transparentColour = intOr(dialog_, id(Transparent), kNoTransparentColour);
    panel.ignoresTransparent = dialog_.isChecked(id(IgnoresTransparent));
    panel.keepsMaskFromAlpha = dialog_.isChecked(id(KeepsMask));
    panel.stateCount = std::max(optionalInt(dialog_, id(HasStates), id(StateCount)), 1);
    // With a single state neither stepping nor the stop at the ends is written, so panel keeps the
    // values it came with. If no radio is chosen, the first one counts.
    if (panel.stateCount > 1) {
        panel.stepping = static_cast<SelectPanel::Stepping>(std::max(dialog_.checkedIndex(steppingRadios()), 0));
        panel.stopsAtEnds = dialog_.isChecked(id(StopsAtEnds));
    }
    panel.soundChannel = optionalInt(dialog_, id(HasSound), id(SoundChannel));
    panel.message = messageIn(kMessage);
    if (dialog_.isChecked(id(HasImage))) {
        panel.pointImage = {intOr(dialog_, id(ImageLayer), kItemUnused),
                            {dialog_.textInt(id(ImageX)), dialog_.textInt(id(ImageY))},
                            fileIn(Image)};
    }
    return checkMessageRegister(kMessage);
}

Layout CheckBoxPage::layout() {
    return withPreview(
        column(form("画像", previewedField(kItemPicture), "抜色番号",
                    row(number(id(Transparent)), checkBox(id(IgnoresTransparent), kIgnoresTransparentCaption))),
               group("初期状態", checkBox(id(StartsChecked), "強制的にチェックする").disabledBy(id(FromRegister)),
                     optionalField(id(FromRegister), "レジスタを参照する", number(id(Register)).help(kRegisterHelp))),
               messageFields(kMessage)),
        "抜色指定は、-2：なし／-1：左上の色／0～255：パレット番号");
}

void CheckBoxPage::show(const SelectCheckBox& box) {
    showFile(File, box.file);
    dialog_.setInt(id(Transparent), box.transparentColour);
    dialog_.check(id(IgnoresTransparent), box.ignoresTransparent);
    // The register takes precedence over the fixed start, and collect keeps the two exclusive in
    // the same way.
    dialog_.check(id(StartsChecked), box.startsChecked && !box.startsFromRegister);
    dialog_.check(id(FromRegister), box.startsFromRegister);
    if (box.startsFromRegister && box.startRegister >= 0)
        dialog_.setText(id(Register), idText(box.startRegister));
    showMessage(kMessage, box.message);
    // Remains in force for a picture that cannot be loaded; otherwise onPreviewed replaces the
    // default with the size of one design.
    setItemSize(kDefaultPositionSize, kDefaultPositionSize);
    showPreview();
}

Refusal CheckBoxPage::collect(SelectCheckBox& box) const {
    if (!dialog_.hasText(id(File)))
        return {"チェックボックスの画像ファイルを指定して下さい。", id(File)};
    if (Refusal unused = checkUsed({{kMessage.check, kMessage.layer}}))
        return unused;
    // A register that its line would read back as another one, or as none.
    if (dialog_.isChecked(id(FromRegister)) && dialog_.hasText(id(Register)) &&
        !namesItsRegister(dialog_.text(id(Register))))
        return Refusal::field(id(Register));
    box.file = fileIn(File);
    box.transparentColour = dialog_.textInt(id(Transparent));
    box.ignoresTransparent = dialog_.isChecked(id(IgnoresTransparent));
    box.startsFromRegister = dialog_.isChecked(id(FromRegister));
    box.startsChecked = !box.startsFromRegister && dialog_.isChecked(id(StartsChecked));
    if (box.startsFromRegister && dialog_.hasText(id(Register))) {
        // A bare number is short for an R register: 12 lies below kRegisterBase and becomes
        // kRegisterBase + 12, the same as R12, whereas a parsed R12 is already in range and stays.
        const int typed = parseIdText(dialog_.text(id(Register)));
        box.startRegister = typed < kRegisterBase ? typed + kRegisterBase : typed;
    }
    box.message = messageIn(kMessage);
    return {};
}

// The designs lie side by side, so the width is shared out and the height kept: a picture of 128
// by 32 gives an item of 32 by 32. The division drops a remainder.
void CheckBoxPage::onPreviewed(FCSize size) {
    setItemSize(size.cx / kDesignCount, size.cy);
}

// The box for a vertical slider is disabled, but show still ticks it and collect reads it back, so
// a stored vertical slider keeps its setting.
Layout SliderPage::layout() {
    const auto value = [this](int item) {
        return number(id(item)).help("R24やS1000のように、レジスタも指定できます。");
    };
    return withPreview(
        column(
            form("バー画像", previewedField(kBarPicture), "トリム画像", pictureField(Trim, BrowseTrim, kTrimPicture)),
            grid(row("ポイント位置", number(id(TrimPoint)), "トリム透明色", number(id(TrimTransparent))),
                 row("最小値", value(Minimum), "最小時の位置(x, y)", number(id(MinimumX)), number(id(MinimumY))),
                 row("最大値", value(Maximum), "最大時の位置(x, y)", number(id(MaximumX)), number(id(MaximumY))),
                 row("初期値", value(Initial), "SHIFT時の移動量", number(id(ShiftStep)))),
            row(checkBox(id(Vertical), "垂直スライダーを定義する").disabled(),
                checkBox(id(IgnoresTransparent), kIgnoresTransparentCaption)),
            messageFields(kMessage)),
        "透明色指定は、-2：なし／-1：左上の色／0～255：パレット番号");
}

void SliderPage::show(const SelectSlider& slider) {
    showFile(File, slider.barFile);
    showFile(Trim, slider.trimFile);
    dialog_.setInt(id(TrimPoint), slider.trimPoint);
    dialog_.setInt(id(TrimTransparent), slider.trimTransparentColour);
    RectItems{id(MinimumX), id(MinimumY)}.write(dialog_, {slider.trimAtMinimum.x, slider.trimAtMinimum.y});
    RectItems{id(MaximumX), id(MaximumY)}.write(dialog_, {slider.trimAtMaximum.x, slider.trimAtMaximum.y});
    // Written by idText, so a limit held in a register reappears by its name rather than as a
    // number; sliderValue reads both forms.
    dialog_.setText(id(Minimum), idText(slider.minimum));
    dialog_.setText(id(Maximum), idText(slider.maximum));
    dialog_.setText(id(Initial), idText(slider.initial));
    dialog_.setInt(id(ShiftStep), slider.shiftStep);
    dialog_.check(id(Vertical), slider.isVertical);
    dialog_.check(id(IgnoresTransparent), slider.ignoresTransparent);
    showMessage(kMessage, slider.message);
    // The stored size counts, whatever the bar's picture suggests.
    showPreview();
    setItemSize(slider.width, slider.height);
}

Refusal SliderPage::collect(SelectSlider& slider) const {
    if (!dialog_.hasText(id(File)))
        return {"スライダーのバーファイルを指定して下さい。", id(File)};
    if (!dialog_.hasText(id(Trim)))
        return {"スライダーのトリムファイルを指定して下さい。", id(Trim)};
    if (Refusal unused = checkUsed({{kMessage.check, kMessage.layer}}))
        return unused;
    for (const int value : {Minimum, Maximum, Initial}) {
        if (!isSliderValue(dialog_.text(id(value))))
            return Refusal::field(id(value));
    }
    slider.barFile = fileIn(File);
    slider.trimFile = fileIn(Trim);
    // The slider stores its size itself, taken from the shared fields that show and onPreviewed
    // fill.
    slider.width = dialog_.textInt(kItemArea.width);
    slider.height = dialog_.textInt(kItemArea.height);
    slider.trimPoint = dialog_.textInt(id(TrimPoint));
    slider.trimTransparentColour = dialog_.textInt(id(TrimTransparent));
    slider.trimAtMinimum = {dialog_.textInt(id(MinimumX)), dialog_.textInt(id(MinimumY))};
    slider.trimAtMaximum = {dialog_.textInt(id(MaximumX)), dialog_.textInt(id(MaximumY))};
    slider.minimum = sliderValue(dialog_.text(id(Minimum)));
    slider.maximum = sliderValue(dialog_.text(id(Maximum)));
    slider.initial = sliderValue(dialog_.text(id(Initial)));
    slider.shiftStep = dialog_.textInt(id(ShiftStep));
    slider.isVertical = dialog_.isChecked(id(Vertical));
    slider.ignoresTransparent = dialog_.isChecked(id(IgnoresTransparent));
    slider.message = messageIn(kMessage);
    return {};
}

// The first file dropped becomes the bar and the next one the trim. Once the bar is named, further
// drops replace the trim.
void SliderPage::takeDroppedFile(const FCString& path) {
    dialog_.setText(dialog_.hasText(id(File)) ? id(Trim) : id(File), path);
}

// The designs are stacked, so here the height is divided: 200 by 80 gives 200 by 20.
void SliderPage::onPreviewed(FCSize size) {
    setItemSize(size.cx, size.cy / kDesignCount);
}

Layout LevelPanelPage::layout() {
    return withPreview(
        column(form("画像", previewedField(kItemPicture), "max level", number(id(LevelCount)), "現在のlevel(式可)",
                    edit(id(Level)).chars(16)),
               optionalField(id(HasSound), kSoundCaption, number(id(SoundChannel))), messageFields(kMessage)),
        "画像データは、「非選択／選択／無効」の組が縦にmax level個並んだものになります。");
}

void LevelPanelPage::show(const SelectLevelPanel& panel) {
    showFile(File, panel.file);
    dialog_.setInt(id(LevelCount), panel.levelCount);
    dialog_.setText(id(Level), panel.level);
    showOptional(dialog_, id(HasSound), id(SoundChannel), std::max(panel.soundChannel, kItemUnused));
    showMessage(kMessage, panel.message);
    showPreview();
}

Refusal LevelPanelPage::collect(SelectLevelPanel& panel) const {
    if (!dialog_.hasText(id(File)))
        return {kNoPanelPicture, id(File)};
    if (Refusal unused = checkUsed({{HasSound, SoundChannel}, {kMessage.check, kMessage.layer}}))
        return unused;
    // Replaces the whole panel by position, so the values must keep to the member order of
    // SelectLevelPanel. The level stays text because an expression is allowed.
    panel = {fileIn(File), dialog_.textInt(id(LevelCount)), dialog_.text(id(Level)),
             optionalInt(dialog_, id(HasSound), id(SoundChannel)), messageIn(kMessage)};
    return checkMessageRegister(kMessage);
}
