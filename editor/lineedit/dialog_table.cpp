// The dialog of each command type. Every row needs a sample line in tests/editor/lineedit/dialog_table_test.cpp.
#include <algorithm>
#include <vector>

#include "editor/lineedit/command_table.h"

// Flow

// Messages and select items

std::span<const CommandDialogRow> commandDialogs() {
    static const std::vector<CommandDialogRow> rows = {
        // Flow

        // Messages and select items
    };
    return rows;
}

CommandDialogRunner findCommandDialog(CommandType type, CommandForm form) {
    const auto rows = commandDialogs();
    const auto found =
        std::ranges::find_if(rows, [&](const auto& row) { return row.type == type && row.form == form; });
    return found == rows.end() ? nullptr : found->run;
}
