/*
 * Moves values between a dialog's controls and the plain numbers, flag words and texts that the
 * editor works with. Most functions come in pairs, one that shows a value and one that reads it
 * back, and hold no state, so the dialog itself is the only store between the two calls. The combo
 * fillers must run before an entry is selected, because selection checks the index against the
 * entries present. Text selections are read as the edit reports them and then, where the edit
 * counts characters, converted to byte offsets into the Shift-JIS text. ItemTextHistory alone
 * keeps data of its own: two stacks of texts between which undo and redo pass the present text.
 */
#include "editor/widgets/dialog_items.h"

#include <algorithm>
#include <limits>

#include "editor/model/commands/value_texts.h"
#include "editor/model/project/project_settings.h"
#include "lib/core/text/fields.h"
#include "lib/core/text/shift_jis.h"

namespace {

void addEntries(FCDialogBase& dialog, int combo, std::initializer_list<const char*> entries) {
    for (const char* entry : entries)
        dialog.addCbString(combo, entry);
}

// Steps over whole characters from the start, since a Shift-JIS character takes one or two bytes.
// In a text of a one-byte letter followed by a kanji, 2 characters give offset 3. A count of 0
// gives 0.
int byteOffset(std::string_view text, int characters) {
    std::size_t position = 0;
    for (; characters > 0; --characters)
        position = sjis::next(text, position);
    return static_cast<int>(position);
}

bool countsCharacters(HWND edit, const ProjectSettings& settings) {
    constexpr int kAutomatic = 0;
    constexpr int kAlwaysConvert = 3;
    const int mode = settings.selectionMode();
    // Any other mode takes the reported numbers as bytes, even from a Unicode edit.
    return mode == kAlwaysConvert || (mode == kAutomatic && IsWindowUnicode(edit));
}

}  // namespace

// A negative id marks an item that is not there, so a point, which has only x and y, takes its
// size from `absent`.
StoredArea RectItems::read(const FCDialogBase& dialog, const StoredArea& absent) const {
    const auto value = [&](int item, int fallback) { return item < 0 ? fallback : dialog.textInt(item); };
    return {value(x, absent.x), value(y, absent.y), value(width, absent.width), value(height, absent.height)};
}

void RectItems::write(FCDialogBase& dialog, const StoredArea& area) const {
    const std::pair<int, int> values[] = {{x, area.x}, {y, area.y}, {width, area.width}, {height, area.height}};
    for (const auto& [item, value] : values) {
        if (item >= 0)
            dialog.setInt(item, value);
    }
}

void showFlags(FCDialogBase& dialog, std::span<const FlagItem> items, unsigned flags) {
    // An item with several bits is ticked when at least one of them is set, yet reads back as all
    // of them: with bits 6, flags 2 come back as 6.
    for (const FlagItem& item : items)
        dialog.check(item.checkId, (flags & item.bits) != 0);
}

// Starts from 0, so bits that no item stands for are missing from the result. A caller that must
// keep them has to merge them from the old word.
unsigned checkedFlags(const FCDialogBase& dialog, std::span<const FlagItem> items) {
    unsigned flags = 0;
    for (const FlagItem& item : items)
        flags |= dialog.isChecked(item.checkId) ? item.bits : 0;
    return flags;
}

bool isEnabledAndChecked(const FCDialogBase& dialog, int box) {
    return dialog.isItemEnabled(box) && dialog.isChecked(box);
}

unsigned enabledCheckedFlags(const FCDialogBase& dialog, std::span<const FlagItem> items) {
    unsigned flags = 0;
    for (const FlagItem& item : items)
        flags |= isEnabledAndChecked(dialog, item.checkId) ? item.bits : 0;
    return flags;
}

Layout flagBoxes(std::span<const FlagItem> items) {
    Layout boxes = row();
    for (const FlagItem& item : items)
        boxes.add(checkBox(item.checkId, item.caption));
    return boxes;
}

void showOptional(FCDialogBase& dialog, int checkId, int item, int value, int none) {
    // The value `none` turns into an empty text, by which the overload below knows to clear the
    // box.
    showOptional(dialog, checkId, item, value == none ? FCString() : FCString().appendInt(value));
}

void showOptional(FCDialogBase& dialog, int checkId, int item, const FCString& text) {
    dialog.check(checkId, !text.empty());
    // With an empty text the item keeps what it held. That does no harm to the value read back, as
    // optionalText and optionalInt ignore the item while its box is clear.
    if (!text.empty())
        dialog.setText(item, text);
}

int optionalInt(const FCDialogBase& dialog, int checkId, int item, int none) {
    return dialog.isChecked(checkId) ? dialog.textInt(item) : none;
}

FCString optionalText(const FCDialogBase& dialog, int checkId, int item) {
    return dialog.isChecked(checkId) ? dialog.text(item) : FCString();
}

int intOr(const FCDialogBase& dialog, int item, int whenEmpty) {
    // Asks for text first, because an empty field would otherwise read as 0 and look like a typed
    // 0.
    return dialog.hasText(item) ? dialog.textInt(item) : whenEmpty;
}

void setIntsWhereEmpty(FCDialogBase& dialog, std::initializer_list<std::pair<int, int>> values) {
    for (const auto& [item, value] : values) {
        if (!dialog.hasText(item))
            dialog.setInt(item, value);
    }
}

int readTimeItem(const FCDialogBase& dialog, int item) {
    return parseTimeText(dialog.text(item));
}

void writeTimeItem(FCDialogBase& dialog, int item, int milliseconds, bool formatted) {
    dialog.setText(item, formatted ? timeFieldText(milliseconds) : FCString().appendInt(milliseconds));
}

void setHexItemText(FCDialogBase& dialog, int item, int value) {
    dialog.setText(item, hexText(value));
}

StoredArea withViewSize(StoredArea area, const ProjectSettings& settings) {
    // Each side is replaced on its own: with a view of 640 x 480, an area of 0 x 200 becomes 640 x
    // 200.
    if (area.width < 1)
        area.width = settings.viewWidth;
    if (area.height < 1)
        area.height = settings.viewHeight;
    return area;
}

void scaleItemByView(FCDialogBase& dialog, const ProjectSettings& settings, int target, int source, bool toWidth) {
    // The 64-bit numerator makes the product below 64 bits wide, so it cannot overflow before the
    // division. With a view of 640 x 480, a height of 100 gives the width 100 * 640 / 480 = 133,
    // the fraction being dropped.
    const std::int64_t numerator = toWidth ? settings.viewWidth : settings.viewHeight;
    const int denominator = toWidth ? settings.viewHeight : settings.viewWidth;
    // Without a usable view size there is no shape to follow, and the target keeps its text.
    if (denominator == 0)
        return;
    // Saturating, as the typed side does: a huge height must not wrap round into a negative width.
    const std::int64_t scaled = dialog.textInt(source) * numerator / denominator;
    dialog.setInt(target, saturatedInt(scaled));
}

void fillNumberCombo(FCDialogBase& dialog, int combo, int first, int count) {
    // The last number is included: first 1 and count 3 give 1, 2, 3. A count of 0 puts the end
    // below the start, and nothing is added.
    fillStepCombo(dialog, combo, first, first + count - 1, 1);
}

void fillNumberListCombo(FCDialogBase& dialog, int combo, std::span<const int> numbers) {
    for (const int number : numbers)
        dialog.addCbString(combo, FCString().appendInt(number));
}

void fillStepCombo(FCDialogBase& dialog, int combo, int from, int to, int step) {
    // The step must be above 0, or the loop would not reach its end. `to` is an entry only when a
    // step lands on it: 0 to 10 by 4 gives 0, 4, 8.
    for (int number = from; number <= to; number += step)
        dialog.addCbString(combo, FCString().appendInt(number));
}

void fillSizeListCombo(FCDialogBase& dialog, int combo) {
    addEntries(dialog, combo, {"256", "192", "144", "128", "96", "64", "48"});
}

void fillAttributeCombo(FCDialogBase& dialog, int combo) {
    // The order is part of the stored format: moving an entry or inserting one before others would
    // change what existing lines mean.
    addEntries(dialog, combo, {"属性操作しない", "属性を破棄", "モノトーン属性", "半透明属性"});
}

void fillInterpolationCombo(FCDialogBase& dialog, int combo) {
    addEntries(dialog, combo, {"直線補間", "ax^2補間", "a*sqr(x)補間", "loga(x)補間"});
}

void selectStoredIndex(FCDialogBase& dialog, int combo, int index) {
    // In a combo box that is still empty every index falls back to 0, so fill it first.
    dialog.setCbCurSel(combo, index >= 0 && index < dialog.cbCount(combo) ? index : 0);
}

void fillSearchOrderCombo(FCDialogBase& dialog, int combo) {
    addEntries(dialog, combo, {"奥優先探索", "手前優先探索", "直接指定"});
}

void refillComboKeepSelection(FCDialogBase& dialog, int combo, const std::vector<FCString>& entries) {
    // Remembers the text and not the index, since the same entry may stand elsewhere in the new
    // list.
    const FCString selected = dialog.selectedComboText(combo);
    dialog.fillCb(combo, entries);
    if (!selected.empty())
        dialog.selectCbString(combo, selected);
}

void fillSearchHistoryCombo(FCDialogBase& dialog, int combo, std::span<const FCString> history) {
    for (auto entry = history.rbegin(); entry != history.rend(); ++entry)
        dialog.addCbString(combo, *entry);
}

EditSelection reportedSelection(const FCDialogBase& dialog, int item) {
    EditSelection selection;
    // The positions are fetched through pointers because the message's return value has only 16
    // bits for each, too few for a long text.
    dialog.sendItem(item, EM_GETSEL, reinterpret_cast<WPARAM>(&selection.start),
                    reinterpret_cast<LPARAM>(&selection.end));
    return selection;
}

std::optional<EditSelection> getEditSelection(const FCDialogBase& dialog, int item, const ProjectSettings& settings,
                                              bool orAll) {
    EditSelection selection = reportedSelection(dialog, item);
    if (selection.start == selection.end && orAll) {
        // Selects everything in the edit itself, so the author sees the selection change. An empty
        // edit still reports equal ends afterwards and gives nothing below.
        dialog.sendItem(item, EM_SETSEL, 0, -1);
        selection = reportedSelection(dialog, item);
    }
    if (selection.start == selection.end)
        return std::nullopt;
    if (!countsCharacters(dialog.item(item), settings))
        return selection;
    // Both ends are counted from the start of the full text: characters 1 to 2 of three kanji
    // become bytes 2 to 4.
    const FCString text = dialog.text(item);
    return EditSelection{byteOffset(text, selection.start), byteOffset(text, selection.end)};
}

void ItemTextHistory::push(Stack& stack) {
    stack.texts.push_back(dialog_.text(item_));
    dialog_.enableItem(stack.button);
}

void ItemTextHistory::move(Stack& from, Stack& to) {
    if (from.texts.empty())
        return;
    // The present text must be saved before setText overwrites it. With "b" in the edit and "a" on
    // the undo stack, undo shows "a", puts "b" on the redo stack and disables the undo button, as
    // its stack is now empty.
    push(to);
    dialog_.setText(item_, from.texts.back());
    from.texts.pop_back();
    dialog_.enableItem(from.button, !from.texts.empty());
}
