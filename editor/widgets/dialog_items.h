// Putting values into dialog items, and reading them back.
#pragma once

#include <optional>
#include <span>

#include "editor/model/commands/stored_area.h"
#include "lib/core/ui/dialog_base.h"
#include "lib/core/ui/layout.h"

struct ProjectSettings;

/// The edits of a rectangle, or of a point.
struct RectItems {
    int x;
    int y;
    int width = kNoItem;
    int height = kNoItem;

    /// An item that is not there gives its value in `absent`, and is not written.
    StoredArea read(const FCDialogBase& dialog, const StoredArea& absent = {}) const;
    void write(FCDialogBase& dialog, const StoredArea& area) const;
    ItemIds ids() const { return {x, y, width, height}; }
};

/// A check box that stands for bits of a flag word.
struct FlagItem {
    unsigned bits;
    int checkId;
    const char* caption = "";  ///< for `flagBoxes`
};
void showFlags(FCDialogBase& dialog, std::span<const FlagItem> items, unsigned flags);
unsigned checkedFlags(const FCDialogBase& dialog, std::span<const FlagItem> items);
/// For a box that counts only while it is enabled.
bool isEnabledAndChecked(const FCDialogBase& dialog, int box);
unsigned enabledCheckedFlags(const FCDialogBase& dialog, std::span<const FlagItem> items);
/// The items' check boxes in a row, with their captions.
Layout flagBoxes(std::span<const FlagItem> items);

/// For a value that counts only while its check box is checked. Showing `none`, or an empty text, clears the box.
void showOptional(FCDialogBase& dialog, int checkId, int item, int value, int none = -1);
void showOptional(FCDialogBase& dialog, int checkId, int item, const FCString& text);
int optionalInt(const FCDialogBase& dialog, int checkId, int item, int none = -1);
FCString optionalText(const FCDialogBase& dialog, int checkId, int item);
int intOr(const FCDialogBase& dialog, int item, int whenEmpty);
/// Gives each empty item of the pairs (item, value) its value; items with text keep it.
void setIntsWhereEmpty(FCDialogBase& dialog, std::initializer_list<std::pair<int, int>> values);

/// Why a ticked picture key is refused that its line would read back as none.
inline constexpr char kZeroKey[] = "暗号キーには、0 以外を指定して下さい。0 は、キーを指定しない印です。";

int readTimeItem(const FCDialogBase& dialog, int item);
/// `formatted`: as minutes, seconds and milliseconds.
void writeTimeItem(FCDialogBase& dialog, int item, int milliseconds, bool formatted);
void setHexItemText(FCDialogBase& dialog, int item, int value);

/// A width or height under 1 becomes the game screen's.
StoredArea withViewSize(StoredArea area, const ProjectSettings& settings);
/// Sets one side of a rectangle from the other, so that it has the shape of the game's screen.
void scaleItemByView(FCDialogBase& dialog, const ProjectSettings& settings, int target, int source, bool toWidth);

void fillNumberCombo(FCDialogBase& dialog, int combo, int first, int count);
void fillNumberListCombo(FCDialogBase& dialog, int combo, std::span<const int> numbers);
void fillStepCombo(FCDialogBase& dialog, int combo, int from, int to, int step);
void fillSizeListCombo(FCDialogBase& dialog, int combo);
/// In these three an entry's index is the value that lines store.
void fillAttributeCombo(FCDialogBase& dialog, int combo);
void fillInterpolationCombo(FCDialogBase& dialog, int combo);
void fillSearchOrderCombo(FCDialogBase& dialog, int combo);
/// Selects the entry of a stored index, or the first one when no entry has that index, so that OK stores an entry.
void selectStoredIndex(FCDialogBase& dialog, int combo, int index);
/// The entry that was selected is selected again, if it is still there.
void refillComboKeepSelection(FCDialogBase& dialog, int combo, const std::vector<FCString>& entries);
/// `history` has its newest entry last, the combo box first.
void fillSearchHistoryCombo(FCDialogBase& dialog, int combo, std::span<const FCString> history);

/// Byte offsets into an edit's text.
struct EditSelection {
    int start = 0;
    int end = 0;

    bool operator==(const EditSelection&) const = default;
};
/// As the edit reports it: in bytes or in characters, whichever the edit counts.
EditSelection reportedSelection(const FCDialogBase& dialog, int item);
/// Nothing when the selection is empty. With `orAll` the whole text is then selected first.
std::optional<EditSelection> getEditSelection(const FCDialogBase& dialog, int item, const ProjectSettings& settings,
                                              bool orAll = false);

/// Undo and redo for an edit's text, with the two buttons that it keeps enabled while they have work.
class ItemTextHistory {
public:
    ItemTextHistory(FCDialogBase& dialog, int item, int undoButton, int redoButton)
        : dialog_(dialog), item_(item), undo_{undoButton, {}}, redo_{redoButton, {}} {}

    /// Remembers the present text, before it is changed. What can be redone stays.
    void pushUndoText() { push(undo_); }
    void undo() { move(undo_, redo_); }
    void redo() { move(redo_, undo_); }

private:
    struct Stack {
        int button;
        std::vector<FCString> texts;
    };

    void push(Stack& stack);
    void move(Stack& from, Stack& to);

    FCDialogBase& dialog_;
    int item_;
    Stack undo_;
    Stack redo_;
};
