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

void expectRefusals(SceneView& view, std::span<const RefusedInput> cases) {
    for (const RefusedInput& c : cases) {
        SCOPED_TRACE(commandName(c.kind));
        driveCommandDialog(c.run, {view, 0, c.kind}, [&](DrivenDialog& d) {
            for (const int id : c.clicked)
                d.click(id);
            for (const auto& [id, text] : c.typed)
                d.type(id, text);
            EXPECT_TRUE(FCString(refusalOf(d)).contains(c.refusal)) << d.multilineText(kHintItem).c_str();
            for (const auto& [id, text] : c.typed)
                EXPECT_EQ(d.text(id), text);
        });
    }
}
