// Which lines the author can add, and which dialog edits a line.
#pragma once

#include <optional>
#include <span>

#include "editor/lineedit/view_command.h"
#include "editor/widgets/command_dialog.h"

/// A few command types have several forms, each with a dialog of its own.
enum class CommandForm {
    Usual,
    ControlSounds,    ///< CMD_DEFCTRL
    ControlLayout,    ///< CMD_DEFCTRL
    HandycamPicture,  ///< CMD_CTRLHANDYCAM
    SequencedMove,    ///< CMD_ENTERMOVE
    AllFramesAtOnce,  ///< CMD_PREPAREPARAx2
};

struct AddCommand {
    int id;
    CommandType type;
    CommandForm form = CommandForm::Usual;
};

const AddCommand* findAddCommand(ViewCommand command);
/// The command that adds such a line; None when there is none.
ViewCommand addCommandOf(CommandType type, CommandForm form = CommandForm::Usual);

/// Such a line is added as it is.
bool hasNoFields(CommandType type);
/// Nothing for a line that is not edited through a dialog.
std::optional<CommandForm> editableForm(const UxQuilletEditData& line);

struct CommandDialogRow {
    CommandType type;
    CommandDialogRunner run;
    CommandForm form = CommandForm::Usual;
};

std::span<const CommandDialogRow> commandDialogs();
/// Null when the editor has no such dialog.
CommandDialogRunner findCommandDialog(CommandType type, CommandForm form = CommandForm::Usual);
