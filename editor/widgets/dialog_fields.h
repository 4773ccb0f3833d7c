// Groups of controls that many dialogs have. Each brings its behaviour along, so it is made in `layout`.
#pragma once

#include <string>
#include <vector>

#include "editor/model/scene/edit_data.h"
#include "editor/widgets/dialog_items.h"
#include "editor/widgets/file_items.h"

/// A check box, and beside it a field that it enables.
Layout optionalField(int checkId, TextView caption, Layout field);

// A box and the values that it switches on are stored as one: the line holds a mark in place of the values, and reads
// the mark back as the box unticked (or, for a box that stands for all or for none, as the box ticked). These refuse a
// typed mark, naming the box, which would otherwise open in the other state.

/// While the box is ticked, refuses numbers that are `mark` in every item: `{X, Y}` with -12345 for a point.
Refusal refuseMarkWhileTicked(const EditorDialog& dialog, int box, const ItemIds& items, int mark = -1);
/// While the box that the line stores as `mark` in the item is unticked, refuses the mark typed there.
Refusal refuseMarkOfBox(const EditorDialog& dialog, int box, int item, int mark);
/// While the box is ticked and enabled, refuses its text empty, or `mark` where the line writes that for no text. A
/// box that the author cannot change asks for nothing: its page, say, sets what the field would.
Refusal requireTickedText(const EditorDialog& dialog, int box, int item, TextView mark = {});
/// Refuses `mark` as the whole text of the item, where the line writes that for no text and reads it back as none.
Refusal refuseTextMark(const EditorDialog& dialog, int item, TextView mark);
/// While the box is ticked, refuses its items all empty, which the line stores as the box unticked. The word names
/// the box and `what` the items take: "「１」の色を指定して下さい。".
Refusal requireTickedRow(const EditorDialog& dialog, int box, const ItemIds& items, TextView what);

/// An edit, such as `number(Layer)`, with the button that runs its picker.
Layout pickerField(Layout field, int buttonId, std::function<void()> pick, TextView caption = "参照...");

/// A colour typed as RRGGBB, with the button of the colour chooser.
Layout colourField(EditorDialog& dialog, int editId, int buttonId, TextView caption = "参照...");

/// A path of a file that the game reads, with the button of an open dialog.
Layout fileField(EditorDialog& dialog, int editId, int buttonId, const FileChoice& choice);

/// Lets files with the extension be dropped into the items: as paths, or as the numbers that their names begin with.
void acceptFileNames(EditorDialog& dialog, ItemIds items, const char* extension, PathBase base = PathBase::Game);
void acceptFileNumbers(EditorDialog& dialog, ItemIds items, const char* extension);
/// As `acceptFileNames`; a file of another kind is answered with `refusal` in the hint strip.
void acceptOnlyFileNames(EditorDialog& dialog, ItemIds items, const char* extension, const char* refusal);

/// The labelled edits of a rectangle, or of a point.
Layout rectFields(const RectItems& items);

struct PositionButtons {
    int take = 1435;
    int send = 1668;
    int requestId = 0;  ///< each rectangle of a dialog needs its own
    /// Both the button and the return take only what was sent, from whichever rectangle, and never the tool's present
    /// values.
    bool takesPendingOnly = false;
    const char* takeLabel = "<POS";
    const char* sendLabel = ">POS";
};
/// "<POS" and ">POS". What was sent comes back by itself when the author returns; "<POS" takes the tool's present
/// values. `send` starts the position tool with the same request id; by default on the rectangle alone.
/// `take` replaces reading the tool's rectangle at once, for a dialog that gives "<POS" another meaning at times.
Layout positionButtons(EditorDialog& dialog, const RectItems& items, std::function<void()> send = {},
                       const PositionButtons& buttons = {}, std::function<void()> take = {});

struct LayoutEditorButtons {
    int take = 1435;
    int send = 1668;
    int requestId = 0;
    const char* sendLabel = ">LEd";
};
/// "<LEd" and ">LEd": the rectangle from the layout editor, or from the position tool where only that runs, and to it
/// over the CG that `cg` names (-1 for none). What was sent comes back by itself when the dialog is activated again.
/// `place` writes a rectangle that came back; by default into the items.
Layout layoutEditorButtons(EditorDialog& dialog, const RectItems& items, std::function<int()> cg,
                           std::function<void(const StoredArea&)> place = {}, const LayoutEditorButtons& buttons = {});

/// A grid of `count` rows, below the headings if there are any.
Layout repeatedRows(int count, const std::function<Layout(int index)>& makeRow, Layout headings = {});
/// The check box that switches such a row on, or a blank for a row that is always in use (`kNoItem`).
Layout rowSwitch(int checkId);
/// A cell of such a row, enabled only while its row is switched on.
Layout switchedCell(Layout cell, int checkId);

/// The object ids that the command's effects usually take, as list entries.
std::vector<std::string> objectIdTexts(CommandType type);
/// An editable list of those ids; any other can be typed.
Layout objectIdField(int item, CommandType type);
/// Fills a drop-down list with those ids, so that an entry's index is its id.
void fillObjectIdList(FCDialogBase& dialog, int item, CommandType type);

inline constexpr int kELineRadios[] = {1585, 1596, 1607, 1611, 1612, 1613, 1614, 1615, 1616};
/// The nine radio buttons by which an effect that runs over several lines takes one of the list's state columns.
Layout eLineRadios();
inline constexpr int kNoELine = -1;
/// What a dialog says when its line needs an e-line and none is chosen.
inline constexpr char kNoELineMessage[] = "e-line の設定が必要です。";
/// Checks the line's own e-line, and disables those that other effects hold at its row.
void initPositionRadios(FCDialogBase& dialog, const UxQuilletEditData& line);
/// Checks an e-line, 8 to 16, even one that is held. Any other value changes nothing.
void checkPositionRadio(FCDialogBase& dialog, int eLine);
/// The chosen e-line, which a line keeps as its `flags`, or kNoELine.
int readPositionRadios(const FCDialogBase& dialog);
