// The dialog of each command type. Every row needs a sample line in tests/editor/lineedit/dialog_table_test.cpp.
#include <algorithm>
#include <vector>

#include "editor/lineedit/command_table.h"

// Flow

// Messages and select items
#include "editor/dialogs/message/frame_dialogs.h"
#include "editor/dialogs/message/message_dialog.h"
#include "editor/dialogs/select/select_item_dialogs.h"
#include "editor/dialogs/select/view_dialogs.h"

std::span<const CommandDialogRow> commandDialogs() {
    static const std::vector<CommandDialogRow> rows = {
        // Flow

        // Messages and select items
        {CMD_MESSAGE, runMessageDialog},
        {CMD_SETMESSAGEFRAME, runSetMessageFrameDialog},
        {CMD_FRAMEVIEW, runFrameViewDialog},
        {CMD_CTRLVIEW, runControlViewDialog},
        {CMD_CLEARMESSAGE, runClearMessageDialog},
        {CMD_ENTERTEMPHIDEFRAME, runEnterTempHideFrameDialog},
        {CMD_LEAVETEMPHIDEFRAME, runLeaveTempHideFrameDialog},
        {CMD_SETHITWAITMARK, runSetHitWaitMarkDialog},
        {CMD_PREPARESELECTITEM, runPrepareSelectItemDialog},
        {CMD_EXECSELECTITEM, runExecSelectItemDialog},
        {CMD_CTRLSELECTITEM, runControlSelectItemDialog},
        {CMD_EXITSELECTITEM, runExitSelectItemDialog},
        {CMD_PREPAREVIEW, runPrepareViewDialog},
        {CMD_SHOWVIEW, runShowViewDialog},
        {CMD_SELECTVIEW, runSelectViewDialog},
        {CMD_DESTROYVIEW, runDestroyViewDialog},
        {CMD_REMOVEVIEW, runRemoveViewDialog},
        {CMD_LAYOUT, runLayerLayoutDialog},
    };
    return rows;
}

CommandDialogRunner findCommandDialog(CommandType type, CommandForm form) {
    const auto rows = commandDialogs();
    const auto found =
        std::ranges::find_if(rows, [&](const auto& row) { return row.type == type && row.form == form; });
    return found == rows.end() ? nullptr : found->run;
}
