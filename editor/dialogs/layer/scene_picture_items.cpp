/*
 * Holds the parts that a scene's picture groups share: helpers for typed rectangles, source kinds,
 * drops and the position tool, and small classes for the look, the source and the transition. The
 * classes keep item ids and a reference to the dialog, while the values stay in the dialog's items
 * and are read afresh on each call. refusal() has to be asked before collect(), which checks
 * nothing itself. Rectangles leave through sendScenePicture() and come back through the callbacks
 * set up in toolArea().
 */
#include "editor/dialogs/layer/scene_picture_items.h"

#include "editor/model/commands/field_io.h"
#include "editor/model/commands/value_texts.h"
#include "editor/model/project/project.h"
#include "editor/widgets/cg_field.h"
#include "editor/widgets/colour_chooser.h"
#include "editor/widgets/layer_picker.h"
#include "editor/widgets/position_link.h"
#include "lib/core/files/path_name.h"

// The four texts are taken as typed and not parsed, so an expression such as "x+10" is kept whole.
TypedArea readTypedArea(const FCDialogBase& dialog, const RectItems& items) {
    return {dialog.text(items.x), dialog.text(items.y), dialog.text(items.width), dialog.text(items.height)};
}

void showTypedArea(FCDialogBase& dialog, const RectItems& items, const TypedArea& area) {
    const std::pair<int, const FCString*> texts[] = {
        {items.x, &area.x}, {items.y, &area.y}, {items.width, &area.width}, {items.height, &area.height}};
    for (const auto& [item, text] : texts)
        dialog.setText(item, *text);
}

namespace {
constexpr int kAreaEditChars = 5;
constexpr int kLayerIdChars = 8;
}  // namespace

Layout sceneLayerField(CommandDialogBase& dialog, int item, int button) {
    // The button is pressed long after this call, so the item is captured by value, and the dialog
    // must outlive the layout.
    return pickerField(edit(item).chars(kLayerIdChars), button,
                       [&dialog, item] { pickLayerToItem(dialog, item, &dialog.view()); });
}

// The array reference fixes the count at three; a caller with another number of radios does not
// compile.
Layout sceneAlphaGroup(TextView caption, const int (&items)[3]) {
    return group(caption, row(radio(items[0], "ソース依存"), radio(items[1], "α256 - 0 FILL"),
                              radio(items[2], "α256 - FF FILL")));
}

int sceneSourceKind(unsigned options, unsigned mask) {
    return static_cast<int>(field::valueInBits(options, mask));
}

// The reverse of sceneSourceKind() under the same mask. The kind must fit into the bits of the
// mask.
unsigned sceneSourceBits(int kind, unsigned mask) {
    return field::bitsOfValue(static_cast<unsigned>(kind), mask);
}

bool takeDroppedSource(EditorDialog& dialog, const DroppedFiles& drop, int item, bool asNumber, bool asName) {
    // The number goes first: with both flags set the name is never tried, and with neither the
    // drop is not taken.
    if (asNumber)
        return dropFileNumberToItems(dialog, drop, {item}, "zup") != 0;
    return asName && dropFileNameToItems(dialog, drop, {item}) != 0;
}

FCString scenePictureOfCg(const EditorDialog& dialog, int item) {
    const int id = dialog.textInt(item);
    // An id of 255 and an id of 300 without a file both give an empty text, so a caller that must
    // tell them apart checks the id itself.
    const FCString path = id >= kFirstNamedCg ? dialog.project().paths().getCgPath(id) : FCString();
    return isFile(path) ? path : FCString();
}

void sendScenePicture(EditorDialog& dialog, int request, const StoredArea& area, const FCString& picture,
                      unsigned flags) {
    startRuzedEditing(dialog, request, {area.x, area.y, area.width, area.height, picture, {}, flags});
}

Layout toolArea(EditorDialog& dialog, const RectItems& items, const PositionButtons& buttons,
                std::function<void()> send, ViewAspectLock* aspect) {
    Layout area = row();
    for (int item : items.ids()) {
        // A point has no width or height item; such places hold kNoItem and get no edit.
        if (item != kNoItem)
            area.add(edit(item).chars(kAreaEditChars));
    }
    // Stays empty without a lock, which leaves the taking to the buttons themselves.
    std::function<void()> taking;
    if (aspect) {
        // The items are copied because the parameter is gone when the button is pressed. The
        // height is fitted only after the edits were filled, since it is worked out from the new
        // width.
        taking = [&dialog, items, aspect] {
            if (fillItemsFromRuzed(dialog, items, kWithoutRequest))
                aspect->fitHeight();
        };
        // Only what the tool hands back is fitted to the screen's shape, never the rectangle that a line stored. This
        // runs before the buttons' own taking, which then finds nothing pending.
        dialog.whenActivated([&dialog, items, aspect, request = buttons.requestId] {
            // Coming back to the dialog with no answer to this request leaves the edits alone.
            if (fillItemsFromRuzed(dialog, items, request))
                aspect->fitHeight();
        });
    }
    PositionButtons labelled = buttons;
    labelled.takeLabel = "<";
    labelled.sendLabel = ">";
    area.add(positionButtons(dialog, items, std::move(send), labelled, std::move(taking)));
    return area;
}

Layout PictureLook::layout() {
    const PictureLookItems& items = items_;
    return column(group("ぼかし指定", row(radio(items.blurs[0], "ぼかしなし"), radio(items.blurs[1], "ぼかし5x5"),
                                          radio(items.blurs[2], "ぼかし7x7"), radio(items.blurs[3], "ぼかし9x9"))),
                  group("その他のフィルタ",
                        row(checkBox(items.flipsHorizontally, "左右反転"), checkBox(items.flipsVertically, "上下反転"),
                            checkBox(items.monotone, "モノトーン"),
                            colourField(dialog_, items.colour, items.pickColour).enabledBy(items.monotone))));
}

// show() and collect() both go through this list, so a bit is written from the same box that it is
// shown in.
std::array<FlagItem, 3> PictureLook::flags() const {
    return {{{bits_.flipsHorizontally, items_.flipsHorizontally},
             {bits_.flipsVertically, items_.flipsVertically},
             {bits_.monotone, items_.monotone}}};
}

void PictureLook::show(unsigned options, int monotoneColour) {
    dialog_.checkIndex(static_cast<int>(field::valueInBits(options, bits_.blur)), items_.blurs);
    showFlags(dialog_, flags(), options);
    // Without the monotone bit the stored colour has no meaning, and the field is left as it is.
    if (options & bits_.monotone)
        setHexItemText(dialog_, items_.colour, monotoneColour);
}

unsigned PictureLook::collect(int& monotoneColour) const {
    // With no radio checked the index is -1, which as an unsigned number would fill the blur bits;
    // the floor of 0 makes it no blur.
    const unsigned options =
        field::bitsOfValue(static_cast<unsigned>(std::max(dialog_.checkedIndex(items_.blurs), 0)), bits_.blur) |
        checkedFlags(dialog_, flags());
    if (options & bits_.monotone)
        monotoneColour = parseHex(dialog_.text(items_.colour));
    return options;
}

Refusal PictureLook::refusal() const {
    return showsAgainAsColour(dialog_, items_.colour) ? Refusal() : Refusal(kColourRefusal, items_.colour);
}

// The span does not own the kinds, so their array must outlive this object. The radios are
// gathered in its order, which makes the checked index the kind.
SourceChoice::SourceChoice(EditorDialog& dialog, std::span<const SourceKind> kinds, int fieldGroup)
    : dialog_(dialog), kinds_(kinds), fieldGroup_(fieldGroup), radios_{} {
    for (const SourceKind& each : kinds_)
        radios_.push_back(each.radio);
}

Layout SourceChoice::layout() const {
    Layout radios = row();
    for (const SourceKind& each : kinds_)
        radios.add(radio(each.radio, each.label));
    return group("作成ソース指定", std::move(radios));
}

// The kind must be an index into kinds_. The caption is set here as well, as retitle() is meant
// for a later change of the radios.
void SourceChoice::show(int kind) {
    dialog_.checkIndex(kind, radios_);
    dialog_.setText(fieldGroup_, kinds_[kind].caption);
}

namespace {
constexpr int kOpacityChars = 4;
constexpr int kShowTimeChars = 6;
}  // namespace

Layout SceneTransition::timeRow() const {
    return row("fade(0-16)", edit(items_.opacity).chars(kOpacityChars), checkBox(items_.hasShowTime, "表示時間設定"),
               number(items_.showTime).chars(kShowTimeChars).enabledBy(items_.hasShowTime));
}

Layout SceneTransition::layout() {
    // Static, so that it still exists when the button is pressed after this call has returned.
    static constexpr FileChoice kChoice{kCgFileChoice.title, kCgFileChoice.filter, "g\\gn\\m\\"};
    // Clearing the showing time also disables the radios and the file, even while the transition's
    // own box stays checked.
    const auto on = [this] { return isOn(); };
    return group("サイズ違いの処理",
                 row(radio(items_.stretches, "変形"), radio(items_.tiles, "タイリング")).enabledIf(on),
                 checkBox(items_.hasTransition, "表示用トランジション画像").enabledBy(items_.hasShowTime),
                 fileField(dialog_, items_.transition, items_.pickTransition, kChoice).enabledIf(on));
}

void SceneTransition::show(const EnterLayerScene& command) {
    dialog_.setText(items_.opacity, command.eventOpacity);
    // Stored with or without a cover, and a transition even without a time, so read back either way.
    if (command.showTime > 0 || (command.options & EnterLayerScene::kHasTransition)) {
        // A time of 0 with a transition checks the box and shows 0; a time of 0 without one leaves
        // the box clear.
        dialog_.check(items_.hasShowTime);
        dialog_.setInt(items_.showTime, command.showTime);
    }
    dialog_.check(items_.hasTransition, command.options & EnterLayerScene::kHasTransition);
    dialog_.setText(items_.transition, command.transitionImage);
    dialog_.checkIndex(command.options & EnterLayerScene::kTileTransition ? 1 : 0, {items_.stretches, items_.tiles});
}

Refusal SceneTransition::refusal() const {
    // The line reads a time below 0 as none given.
    constexpr int kLeastTime = 0;
    // The last argument limits the check to a checked box, so text left in a disabled field
    // refuses nothing.
    return dialog_.atLeast(items_.showTime, kLeastTime, dialog_.isChecked(items_.hasShowTime));
}

void SceneTransition::collect(EnterLayerScene& command) const {
    // An empty fade keeps the value that the command came with.
    if (dialog_.hasText(items_.opacity))
        command.eventOpacity = dialog_.text(items_.opacity);
    if (dialog_.isChecked(items_.hasShowTime))
        command.showTime = dialog_.textInt(items_.showTime);
    // A transition box that is still checked without a showing time stores neither the bits nor
    // the file name.
    if (isOn()) {
        command.options |=
            EnterLayerScene::kHasTransition | (dialog_.isChecked(items_.tiles) ? EnterLayerScene::kTileTransition : 0u);
        command.transitionImage = dialog_.text(items_.transition);
    }
}
