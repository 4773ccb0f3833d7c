// The keys of a line editor's list.
#include "editor/lineedit/edit_view.h"
#include "editor/lineedit/view_command.h"

namespace {

using enum ViewCommand;

// A column left out is None, so the key does nothing with that modifier; it does not fall back to
// the plain command. Shift+Delete, for example, deletes no lines.
struct KeyBinding {
    int key;
    ViewCommand plain;
    ViewCommand withShift = None;
    ViewCommand withControl = None;
};

constexpr KeyBinding kKeys[] = {
    {VK_ESCAPE, ShowAddMenu},
    {VK_SPACE, InsertBlankLine, InsertManyBlankLines},
    {VK_DELETE, DeleteLines},
    {VK_LEFT, None, None, Outdent},
    {VK_RIGHT, None, None, Indent},
    {VK_F1, ShowLineHelp, CopyScriptText},
    {VK_F2, EditInPlace},
    {VK_F5, RunFromStart, RunFromRow, RunFromStart},
    {'C', ToggleCommentForm, None, Copy},
    {'D', ToggleSuppression, None, DeleteLines},
    {'E', SendLayout},
    {'F', None, None, SearchText},
    {'G', ToggleHighlight, ClearHighlights, ToggleCharacterHighlight},
    {'I', InsertBlankLine, InsertManyBlankLines},
    {'J', None, None, JumpToLine},
    {'L', ShowLineStatus, ShowLineStatus, ShowLineStatus},
    {'M', None, None, RegisterMacro},
    {'O', ToggleCommentGroups},
    {'Q', ShowQuickAccess},
    {'T', NarrowTree, WidenTree},
    {'U', None, None, Undo},
    {'V', None, PastePlnCommands, Paste},
    {'Z', None, None, UndoOrRedo},
};

/// Enter edits a text in place and any other line in its dialog; with Shift it is the other way round.
ViewCommand enterCommand(const UxQuilletEditData* line, unsigned modifiers) {
    // Needs no line, so Ctrl+Enter also works without a selection. The comparison is exact:
    // Ctrl+Shift+Enter is not caught by it.
    if (modifiers == kControl || (line && line->type == CMD_INIT))
        return InsertStageDirection;
    if (!line)
        return None;
    const bool isText = line->type == CMD_DIRECT || line->type == CMD_COMMENT || line->type == CMD_MESSAGE;
    // The two conditions are compared with each other. Text with plain Enter is true == true and a
    // picture line with Shift is false == false, so both are edited in place; the mixed cases open
    // the dialog.
    return isText == (modifiers == kPlainKey) ? EditInPlace : EditLine;
}

ViewCommand boundCommand(int key, unsigned modifiers) {
    for (const KeyBinding& binding : kKeys) {
        // Shift is tested first and wins when both are held: Ctrl+Shift+V pastes PLN commands, not
        // lines.
        if (binding.key == key)
            return modifiers & kShift ? binding.withShift : modifiers & kControl ? binding.withControl : binding.plain;
    }
    return None;
}

}  // namespace

unsigned keyModifiers() {
    return (GetKeyState(VK_SHIFT) < 0 ? kShift : kPlainKey) | (GetKeyState(VK_CONTROL) < 0 ? kControl : kPlainKey);
}

void onListKey(QuilletEditView& view, int key, unsigned modifiers) {
    const int arrowToTree = view.treeLayout().onRight ? VK_RIGHT : VK_LEFT;
    // The arrow pointing at the tree moves the focus there, but with Control it has to stay free
    // for Indent and Outdent.
    if (key == VK_TAB || (key == arrowToTree && !(modifiers & kControl)))
        view.focusTree();
    else if (key == VK_RETURN)
        doLineCommand(view, enterCommand(view.document().lineAt(view.selectedRow()), modifiers));
    else
        doLineCommand(view, boundCommand(key, modifiers));
}
