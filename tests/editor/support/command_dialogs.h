// Opens command dialogs from a test.
#pragma once

#include <span>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "editor/widgets/command_dialog.h"
#include "tests/editor/support/test_editor.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/dropping.h"

/// Each returns the line that the dialog accepted, or nothing when it was cancelled or the script left it open. The
/// scene itself stays as it is.
std::optional<UxQuilletEditData> driveCommandDialog(CommandDialogRunner run, CommandEditParam param,
                                                    const DialogScript& script);

/// On the line at a row of a scene.
template <class Dialog>
auto editRowWith(SceneView& view, int row, const DialogScript& script) {
    return driveCommandDialog(runDialog<Dialog>, CommandEditParam::forRow(view, row), script);
}

/// On a line that is alone in its scene.
template <class Dialog>
auto editLineWith(TestEditor& editor, const UxQuilletEditData& line, const DialogScript& script) {
    TestSceneView view(editor, {line});
    return editRowWith<Dialog>(view, 0, script);
}

/// On a new line of an empty scene.
template <class Dialog>
auto addLineWith(TestEditor& editor, CommandType kind, const DialogScript& script) {
    TestSceneView view(editor, {UxQuilletEditData()});
    return driveCommandDialog(runDialog<Dialog>, {view, 0, kind}, script);
}

/// The script that changes nothing.
inline void pressOk(DrivenDialog& dialog) {
    dialog.ok();
}

/// Presses OK, expects the dialog to stay open, and returns what its hint strip then says.
std::string refusalOf(DrivenDialog& dialog);

/// A new line's dialog in which items are clicked and texts typed, and a part of the refusal that OK then shows.
struct RefusedInput {
    CommandDialogRunner run;
    CommandType kind;
    std::vector<int> clicked;
    std::vector<std::pair<int, const char*>> typed;
    const char* refusal;
};
/// Each dialog stays open with its refusal in the hint strip, and keeps what was typed.
void expectRefusals(SceneView& view, std::span<const RefusedInput> cases);

/// The script, then OK, which must close the dialog: when it does not, the hint strip says why.
DialogScript confirmed(DialogScript script);

/// A fixture for a family of command dialogs: an editor, and a scene whose last row takes the new lines.
class CommandDialogTest : public testing::Test {
protected:
    using Line = UxQuilletEditData;

    explicit CommandDialogTest(LineList lines = {Line()}) : view(editor, std::move(lines)) {}

    /// The line that the script, then OK, makes of a new one in the scene's last row; an empty line when refused.
    Line added(CommandDialogRunner run, CommandType kind, const DialogScript& script);
    /// The line that the script, then OK, makes of the last of some lines, or of a line alone in its scene.
    Line edited(CommandDialogRunner run, LineList lines, const DialogScript& script);
    Line edited(CommandDialogRunner run, const Line& line, const DialogScript& script) {
        return edited(run, LineList{line}, script);
    }
    /// Lets the script look at the dialog as it opens on a line alone in its scene, and cancels it.
    void opened(CommandDialogRunner run, const Line& line, const DialogScript& script);

    TestEditor editor;
    TestSceneView view;
};
