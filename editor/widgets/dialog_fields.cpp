/*
 * Builds groups of controls together with their behaviour, and holds the checks and conversions
 * that go with them. The layout functions return a `Layout` whose buttons carry their handlers,
 * and some also register drop or activation handlers on the dialog. Those handlers run long after
 * the call, so they hold item ids by value and the dialog by reference, which must outlive them.
 * The refusing functions only read the controls and return an empty `Refusal` when there is
 * nothing to object to.
 */
#include "editor/widgets/dialog_fields.h"

#include <algorithm>

#include "editor/model/commands/object_ids.h"

#include "editor/widgets/colour_chooser.h"
#include "editor/widgets/position_link.h"

namespace {

constexpr int kELineCount = std::ssize(kELineRadios);
// Radio `index` stands for e-line `kFirstELine + index`: EL1 is 8 and EL9 is 16.
constexpr int kFirstELine = 8;

}  // namespace

Layout optionalField(int checkId, TextView caption, Layout field) {
    return row(checkBox(checkId, caption), field.enabledBy(checkId));
}

// One differing item is enough to pass: with the mark -12345, the pair -12345 and 7 is a point,
// while -12345 twice is refused at the first item. `all_of` is true for no items, hence the test
// for an empty list, which also guards `items.front()`.
Refusal refuseMarkWhileTicked(const EditorDialog& dialog, int box, const ItemIds& items, int mark) {
    const bool marked = std::ranges::all_of(items, [&](int item) { return dialog.textInt(item) == mark; });
    if (items.empty() || !dialog.isChecked(box) || !marked)
        return {};
    // An item without text can read as the mark too. It is reported as a field to fill in, not as
    // a forbidden number.
    if (const auto empty = std::ranges::find_if(items, [&](int item) { return !dialog.hasText(item); });
        empty != items.end())
        return Refusal::field(*empty);
    FCString values;
    for (std::size_t i = 0; i < items.size(); ++i)
        values.append(i == 0 ? "" : ", ").appendInt(mark);
    return {FCString::format("「%s」に %s は指定できません。使わない場合は、チェックを外して下さい。",
                             dialog.text(box).c_str(), values.c_str()),
            items.front()};
}

Refusal refuseMarkOfBox(const EditorDialog& dialog, int box, int item, int mark) {
    if (dialog.isChecked(box) || dialog.textInt(item) != mark)
        return {};
    if (!dialog.hasText(item))
        return Refusal::field(item);
    return {FCString::format("「%s」に %d は指定できません。%d は、「%s」の印です。", dialog.itemCaption(item).c_str(),
                             mark, mark, dialog.text(box).c_str()),
            item};
}

Refusal requireTickedText(const EditorDialog& dialog, int box, int item, TextView mark) {
    if (!isEnabledAndChecked(dialog, box))
        return {};
    if (!dialog.hasText(item))
        return Refusal::field(item).ofWhatReadsBackOtherwise();
    return refuseTextMark(dialog, item, mark);
}

// An empty mark means that no text is reserved; without that test, an empty item would equal it
// and be refused. The whole text is compared, so the mark "*" refuses "*" but not "*1".
Refusal refuseTextMark(const EditorDialog& dialog, int item, TextView mark) {
    if (mark.empty() || dialog.text(item) != mark)
        return {};
    return {
        FCString::format("「%s」に %s は指定できません。", dialog.itemCaption(item).c_str(), FCString(mark).c_str()),
        item};
}

// A single filled item satisfies the row. A box without a label cannot be named in the message, so
// the first item is refused as a plain field instead.
Refusal requireTickedRow(const EditorDialog& dialog, int box, const ItemIds& items, TextView what) {
    if (items.empty() || !dialog.isChecked(box) ||
        std::ranges::any_of(items, [&](int item) { return dialog.hasText(item); }))
        return {};
    const FCString label = dialog.text(box);
    if (label.empty())
        return Refusal::field(items.front());
    return {FCString::format("「%s」の%sを指定して下さい。使わない場合は、チェックを外して下さい。", label.c_str(),
                             FCString(what).c_str()),
            items.front()};
}

Layout pickerField(Layout field, int buttonId, std::function<void()> pick, TextView caption) {
    return row(std::move(field), button(buttonId, caption).on(std::move(pick)));
}

Layout colourField(EditorDialog& dialog, int editId, int buttonId, TextView caption) {
    return pickerField(
        edit(editId).chars(8), buttonId, [&dialog, editId] { pickColorToItem(dialog, editId); }, caption);
}

Layout fileField(EditorDialog& dialog, int editId, int buttonId, const FileChoice& choice) {
    return pickerField(edit(editId).grow(), buttonId,
                       [&dialog, editId, choice] { chooseGameFileToItem(dialog, editId, choice); });
}

void acceptFileNames(EditorDialog& dialog, ItemIds items, const char* extension, PathBase base) {
    dialog.whenDropped([&dialog, items = std::move(items), extension, base](const DroppedFiles& drop) {
        return dropFileNameToItems(dialog, drop, items, extension, base) != 0;
    });
}

// The handler returns true even for a file it did not take, since the hint has already answered
// the drop.
void acceptOnlyFileNames(EditorDialog& dialog, ItemIds items, const char* extension, const char* refusal) {
    dialog.whenDropped([&dialog, items = std::move(items), extension, refusal](const DroppedFiles& drop) {
        if (!dropFileNameToItems(dialog, drop, items, extension))
            dialog.hint(refusal);
        return true;
    });
}

void acceptFileNumbers(EditorDialog& dialog, ItemIds items, const char* extension) {
    dialog.whenDropped([&dialog, items = std::move(items), extension](const DroppedFiles& drop) {
        return dropFileNumberToItems(dialog, drop, items, extension) != 0;
    });
}

// `width` alone decides between a point and a rectangle; `height` must be a real item whenever
// `width` is.
Layout rectFields(const RectItems& items) {
    Layout fields = row("始点(x, y)", number(items.x), number(items.y));
    if (items.width != kNoItem)
        fields.add("領域(w, h)").add(number(items.width)).add(number(items.height));
    return fields;
}

// A `take` given by the caller replaces only what the button does. The return to the dialog still
// writes into `items`, even when `send` is the caller's own.
Layout positionButtons(EditorDialog& dialog, const RectItems& items, std::function<void()> send,
                       const PositionButtons& buttons, std::function<void()> take) {
    const int requestId = buttons.requestId;
    if (!send)
        send = [&dialog, items, requestId] { ruzedWithDialogItems(dialog, items, {requestId}); };
    // By default the return takes only the answer to this rectangle's request, and the button asks
    // without one. With `takesPendingOnly`, both accept the answer to any request.
    const int returned = buttons.takesPendingOnly ? kAnyRequest : requestId;
    const int taken = buttons.takesPendingOnly ? kAnyRequest : kWithoutRequest;
    dialog.whenActivated([&dialog, items, returned] { fillItemsFromRuzed(dialog, items, returned); });
    if (!take)
        take = [&dialog, items, taken] { fillItemsFromRuzed(dialog, items, taken); };
    return row(button(buttons.take, buttons.takeLabel).on(std::move(take)),
               button(buttons.send, buttons.sendLabel).on(std::move(send)));
}

Layout layoutEditorButtons(EditorDialog& dialog, const RectItems& items, std::function<int()> cg,
                           std::function<void(const StoredArea&)> place, const LayoutEditorButtons& buttons) {
    if (!place)
        place = [&dialog, items](const StoredArea& area) { items.write(dialog, area); };
    // Shared by the button and the return. When there is no rectangle to take, `place` is not
    // called and the items keep their values.
    const auto take = [&dialog, place] {
        if (const std::optional<StoredArea> area = takeLayoutRect(dialog.host()))
            place(*area);
    };
    const int requestId = buttons.requestId;
    // The dialog is activated for other reasons too, so the rectangle is taken only while this
    // request is awaited. Otherwise, values typed since would be overwritten.
    dialog.whenActivated([&dialog, take, requestId] {
        if (awaitsPosition(dialog, requestId))
            take();
    });
    return row(button(buttons.take, "<LEd").on(take),
               button(buttons.send, buttons.sendLabel).on([&dialog, items, cg = std::move(cg), requestId] {
                   ruzedWithCg(dialog, requestId, cg(), items.read(dialog));
               }));
}

// `makeRow` is called before this returns, so it may capture the caller's locals by reference;
// handlers that it puts into a row may not.
Layout repeatedRows(int count, const std::function<Layout(int index)>& makeRow, Layout headings) {
    Layout rows = grid();
    if (!headings.isEmpty())
        rows.add(std::move(headings));
    for (int index = 0; index < count; ++index)
        rows.add(makeRow(index));
    return rows;
}

// The blank fills the cell of the missing check box, so the columns of the grid stay in line.
Layout rowSwitch(int checkId) {
    return checkId == kNoItem ? blank() : checkBox(checkId, "");
}

Layout switchedCell(Layout cell, int checkId) {
    return checkId == kNoItem ? std::move(cell) : std::move(cell.enabledBy(checkId));
}

std::vector<std::string> objectIdTexts(CommandType type) {
    std::vector<std::string> ids;
    for (const int id : standardObjectIds(type))
        ids.push_back(std::to_string(id));
    return ids;
}

Layout objectIdField(int item, CommandType type) {
    constexpr int kIdChars = 6;
    return editCombo(item, objectIdTexts(type)).chars(kIdChars);
}

// Only the number of standard ids is passed on, so index and id agree as long as those ids run
// from 0 without gaps.
void fillObjectIdList(FCDialogBase& dialog, int item, CommandType type) {
    fillNumberCombo(dialog, item, 0, static_cast<int>(standardObjectIds(type).size()));
}

Layout eLineRadios() {
    Layout radios = row();
    for (int index = 0; index < kELineCount; ++index)
        radios.add(radio(kELineRadios[index], FCString::format("EL%d", index + 1)));
    return group("e-line", std::move(radios));
}

// A set column bit means that the e-line is active at this row, and `flags` tells which one is the
// line's own. With bits 8 and 10 set and `flags` 10, EL1 is disabled and EL3 checked; the others
// stay free. An own e-line whose bit is not set checks nothing.
void initPositionRadios(FCDialogBase& dialog, const UxQuilletEditData& line) {
    for (int index = 0; index < kELineCount; ++index) {
        const int eLine = kFirstELine + index;
        if (!line.has(UxQuilletEditData::columnBit(eLine)))
            continue;
        if (static_cast<int>(line.flags) == eLine)
            dialog.check(kELineRadios[index]);
        else
            dialog.disableItem(kELineRadios[index]);
    }
}

void checkPositionRadio(FCDialogBase& dialog, int eLine) {
    if (eLine < kFirstELine || eLine >= kFirstELine + kELineCount)
        return;
    // Enabled first, because `readPositionRadios` passes over a disabled radio even when it is
    // checked.
    dialog.enableItem(kELineRadios[eLine - kFirstELine]);
    dialog.check(kELineRadios[eLine - kFirstELine]);
}

// The caller must test for `kNoELine` before it keeps the result as `flags`, as -1 is no e-line.
int readPositionRadios(const FCDialogBase& dialog) {
    for (int index = 0; index < kELineCount; ++index) {
        if (dialog.isItemEnabled(kELineRadios[index]) && dialog.isChecked(kELineRadios[index]))
            return kFirstELine + index;
    }
    return kNoELine;
}
