#include "tests/editor/support/command_dialogs.h"

#include <gtest/gtest.h>

std::optional<UxQuilletEditData> driveCommandDialog(CommandDialogRunner run, CommandEditParam param,
                                                    const DialogScript& script) {
    const UxQuilletEditData before = param.line;
    int result = IDCANCEL;
    driveDialog([&] { result = run(param); }, script);
    if (result == IDOK)
        return param.line;
    EXPECT_TRUE(param.line == before) << "a cancelled dialog changed its line";
    return std::nullopt;
}

std::string refusalOf(DrivenDialog& dialog) {
    dialog.ok();
    EXPECT_TRUE(dialog.isOpen());
    return dialog.multilineText(kHintItem).c_str();
}
