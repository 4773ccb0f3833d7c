/*
 * Turns a request to edit or add a line into a dialog run, and changes the document only when that
 * dialog ends with IDOK or the type needs none. Both paths fill a CommandEditParam, let the dialog
 * work on its line, put that line into the document and then call afterLineEdit. The menu path
 * picks a command for the selected row and hands it on to doLineCommand.
 */
#include "editor/lineedit/command_dispatch.h"

#include "editor/lineedit/command_palette.h"
#include "editor/lineedit/edit_view.h"
#include "editor/lineedit/edit_views.h"
#include "editor/lineedit/view_menus.h"
#include "editor/model/commands/flow/notes.h"
#include "editor/model/scene/scenario_text.h"
#include "editor/model/scene/scene_files.h"
#include "editor/widgets/boxes.h"

namespace {

// Subtracting the window's corner makes the cell an offset within the view's window: a cell at
// (340, 260) in a window at (300, 200) gives (40, 60).
FCPoint cellPositionOf(QuilletEditView& view, int row) {
    FCRect frame;
    view.getWindowRect(frame);
    const FCRect cell = view.list().rowRect(row, kDisplayColumn);
    return {cell.left - frame.left, cell.top - frame.top};
}

/// True when the parameter's line is to be stored.
bool runEditDialog(CommandEditParam& param, CommandForm form) {
    const CommandDialogRunner run = findCommandDialog(param.kind, form);
    if (!run) {
        notImplementedBox(param.view.viewWindow());
        return false;
    }
    const int result = run(param);
    // The second dialog gets the same param, so it starts from whatever the first one left there.
    // For other kinds this result is merely compared with IDOK.
    if (result == CommandDialogBase::kContinueWithDraw && param.kind == CMD_DRAW)
        return runEditDialog(param, CommandForm::Usual);
    return result == IDOK;
}

void afterLineEdit(QuilletEditView& view, CommandType type) {
    view.document().afterLineEdit(type, sceneLinks(view.node()));
}

}  // namespace

CommandEditParam editParamOf(QuilletEditView& view, int row) {
    CommandEditParam param = CommandEditParam::forRow(view, row);
    param.cellPosition = cellPositionOf(view, row);
    return param;
}

void editLine(QuilletEditView& view, int row) {
    CommandEditParam param = editParamOf(view, row);
    // No return is needed after the box: hasNoFields names both types, so editableForm yields
    // nothing and the line stays as it is.
    if (param.kind == CMD_PREPARECLIP || param.kind == CMD_RELEASECLIP)
        infoBox(view.handle, "このコマンドに編集処理はありません", commandName(param.kind));
    const std::optional<CommandForm> form = editableForm(param.line);
    if (!form || !runEditDialog(param, *form))
        return;
    storeEditedLine(view.document(), row, param.line);
    if (param.line.type == CMD_DIRECT) {
        if (const DirectLine direct = DirectLine::read(param.line); direct.converts)
            insertText(view.document(), view.project(), row, direct.content, Indentation::Keep);
    }
    // The type is read from the line as the dialog left it, not from param.kind.
    afterLineEdit(view, param.line.type);
}

void runAddDialog(QuilletEditView& view, int row, const AddCommand& command) {
    CommandEditParam param(view, row, command.type);
    param.cellPosition = cellPositionOf(view, row);
    if (hasNoFields(command.type))
        param.line = UxQuilletEditData(command.type);
    else if (!runEditDialog(param, command.form))
        return;
    // If addLine reports row 4, row 5 becomes selected, ready for the next addition.
    view.list().selectRow(addLine(view.document(), row, param.line) + 1);
    afterLineEdit(view, param.line.type);
}

void showAddMenu(QuilletEditView& view, std::optional<FCPoint> pointer) {
    const int row = view.selectedRow();
    if (row < 0)
        return;
    EditViews& owner = view.owner();
    const FCRect cell = view.list().rowRect(row, kSummaryColumn);
    const FCPoint belowRow{cell.left, cell.bottom};
    // An open palette goes below the row even when a pointer is given; row 0 is left to the
    // project's setting.
    if (owner.palette().isOpen() && row != 0) {
        owner.placeCommandPalette(belowRow, view);
    } else if (view.project().settings().has(ProjectSettings::UseCommandPalette)) {
        owner.placeCommandPalette(pointer.value_or(belowRow), view);
    } else {
        const int chosen = chooseFromPopup(view.handle, commandMenu(), {pointer ? pointer->x : cell.left, cell.top});
        doLineCommand(view, static_cast<ViewCommand>(chosen), row);
    }
}
