/*
 * Runs one configuration page in a modal window and supplies the controls that the pages share.
 * The dialog itself knows no page: it hands layout, filling and reading to a ConfigPageForm, while
 * the page travels as comma-separated text in ConfigPageParam. accept() gathers that text into a
 * private buffer and run() copies it out after OK, so a cancelled page leaves the caller's
 * parameter alone. Two of the free functions open nested dialogs, for a sound group or a slider,
 * and write the result back into the text item that held it.
 */
#include "editor/sysscreen/config_page_dialog.h"

#include <algorithm>

#include "editor/dialogs/select/select_item_dialogs.h"
#include "editor/model/commands/field_io.h"
#include "editor/widgets/position_link.h"
#include "lib/core/text/shift_jis.h"

namespace {

/// The position tool gets the place alone.
constexpr int kPointOnly = -1;

}  // namespace

ConfigPageDialog::ConfigPageDialog(ConfigPageForm& form, ConfigPageParam& param)
    : EditorDialog(param.screen.host(), form.title()), form_(form), param_(param) {}

Refusal ConfigPageDialog::accept() {
    constexpr char kPageSeparator = ';';
    if (Refusal refusal = form_.collect(*this, output_))
        return refusal;
    // Checks the finished text field by field, so that the exception can carry the field at fault:
    // for "a,b;c" that is "b;c".
    for (const std::string_view field : sjis::split(output_, ","))
        if (sjis::containsChar(field, kPageSeparator))
            throw FieldSeparatorException(field, kPageSeparator);
    return {};
}

bool ConfigPageDialog::run(HWND owner) {
    if (doModal(owner ? owner : param_.screen.hwnd) != IDOK)
        return false;
    param_.output = output_;
    return true;
}

bool editVoiceGroup(ConfigPageDialog& page, int item) {
    const auto form = makeSoundGroupForm();
    ConfigPageParam param{page.screen(), page.text(item)};
    if (!ConfigPageDialog(*form, param).run(page.hwnd))
        return false;
    page.setText(item, param.output);
    return true;
}

bool editSliderSetting(EditorDialog& dialog, CommandDialogBase& screen, int item) {
    constexpr int kSliderParam = 2;
    CommandEditParam param(screen.view(), screen.lineIndex(), CMD_PREPARESELECTITEM);
    // A blank item skips this, and the select-item dialog starts from the line as CommandEditParam
    // made it.
    if (dialog.hasText(item))
        param.line.set(CMD_PREPARESELECTITEM, kSliderParam, sliderToSelectItem(readSlider(dialog, item)), "", 0, 0);
    if (runPrepareSelectItemDialogOver(param, dialog.hwnd) != IDOK)
        return false;
    showSlider(dialog, item, sliderFromSelectItem(param.line.text));
    return true;
}

Layout foregroundField(ConfigPageDialog& dialog, bool takesBackOnReturn) {
    const PlacedFileItems& items = kPageForeground;
    const PositionButtons ids;
    // The callbacks below capture `at` by value, because these locals are gone by the time a
    // button is clicked.
    const RectItems at = items.at;
    Layout buttons =
        takesBackOnReturn
            ? pointPositionButtons(dialog, at, 0, kPointOnly, ids)
            : row(button(ids.take, "<POS").on([&dialog, at] { fillItemsFromRuzed(dialog, at, kWithoutRequest); }),
                  button(ids.send, ">POS").on([&dialog, at] { sendPointToRuzed(dialog, at, 0, kPointOnly); }));
    return group("サブメニュー用前景ファイル",
                 row(fileField(dialog, items.file, items.browse, kScreenPicture).grow(), label("表示位置(x, y)"),
                     number(at.x), number(at.y), std::move(buttons)))
        .help("サブメニューの前景画像と、その位置をサブメニュー背景相対で指定します。");
}

void showForeground(ConfigPageDialog& dialog, TextView text, const PlacedFile& foreground) {
    // The text is tested and not the foreground, since a new page's PlacedFile comes from
    // initial() and would otherwise be shown.
    if (!text.empty())
        kPageForeground.show(dialog, foreground);
}

Layout pictureRow(ConfigPageDialog& dialog, TextView caption, const PlacedFileItems& items) {
    return row(label(caption).chars(20), fileField(dialog, items.file, items.browse, kScreenPicture).grow(),
               number(items.at.x), number(items.at.y));
}

Layout sliderRow(ConfigPageDialog& dialog, TextView caption, int item, int buttonId, TextView buttonText) {
    return row(label(caption).chars(20), edit(item).readOnly().chars(48).grow(),
               button(buttonId, buttonText).on([&dialog, item] { editSliderSetting(dialog, dialog.screen(), item); }));
}

void showSlider(FCDialogBase& dialog, int item, const SliderSetting& slider) {
    // One filled field is enough to count as set. With none the item is blanked, which is what
    // checkSliders() then finds missing.
    const bool isSet = std::ranges::any_of(slider, [](const FCString& field) { return !field.empty(); });
    dialog.setText(item, isSet ? sliderText(slider) : FCString());
}

SliderSetting readSlider(const FCDialogBase& dialog, int item) {
    return sliderFromText(dialog.text(item));
}
