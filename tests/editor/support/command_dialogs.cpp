/*
 * Runs a command dialog modally while a script operates it, and hands back the edited line if OK
 * closed it. The helpers for refusals and the fixture's methods all go through driveCommandDialog
 * and differ in the scene they set up and in how the script ends.
 */
#include "tests/editor/support/command_dialogs.h"

#include <gtest/gtest.h>

std::optional<UxQuilletEditData> driveCommandDialog(CommandDialogRunner run, CommandEditParam param,
                                                    const DialogScript& script) {
    // The dialog edits param.line in place, so a copy is needed to show that a cancelled dialog
    // left the line alone.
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
            // Texts are typed after the clicks, because a click may enable an item or change its
            // content.
            for (const auto& [id, text] : c.typed)
                d.type(id, text);
            EXPECT_TRUE(FCString(refusalOf(d)).contains(c.refusal)) << d.multilineText(kHintItem).c_str();
            for (const auto& [id, text] : c.typed)
                EXPECT_EQ(d.text(id), text);
        });
    }
}

DialogScript confirmed(DialogScript script) {
    return [script = std::move(script)](DrivenDialog& d) {
        script(d);
        d.ok();
        EXPECT_FALSE(d.isOpen()) << d.multilineText(kHintItem).c_str();
    };
}

UxQuilletEditData CommandDialogTest::added(CommandDialogRunner run, CommandType kind, const DialogScript& script) {
    // The new line goes to the last row, so the scene needs at least one; an empty one would give
    // row -1.
    const int row = view.document().rowCount() - 1;
    return driveCommandDialog(run, {view, row, kind}, confirmed(script)).value_or(Line());
}

UxQuilletEditData CommandDialogTest::edited(CommandDialogRunner run, LineList lines, const DialogScript& script) {
    // The row is computed before the lines are moved into the scene, as their size cannot be
    // relied on afterwards.
    const int row = static_cast<int>(lines.size()) - 1;
    TestSceneView scene(editor, std::move(lines));
    return driveCommandDialog(run, CommandEditParam::forRow(scene, row), confirmed(script)).value_or(Line());
}

void CommandDialogTest::opened(CommandDialogRunner run, const Line& line, const DialogScript& script) {
    TestSceneView scene(editor, {line});
    driveCommandDialog(run, CommandEditParam::forRow(scene, 0), [&](DrivenDialog& d) {
        script(d);
        d.cancel();
    });
}
