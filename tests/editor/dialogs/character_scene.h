// The scene in which the tests of the character dialogs add and edit their lines.
#pragma once

#include <gtest/gtest.h>

#include "tests/editor/support/command_dialogs.h"

class CharacterScene : public testing::Test {
protected:
    CharacterScene() {
        editor.defineCharacters();
        editor.defineBodies();
        editor.defineStageModes();
    }

    /// Lines are added and edited at kRow, after 表子 has entered; チカ is defined but not in the scene.
    static constexpr int kRow = 2;

    std::optional<UxQuilletEditData> add(CommandDialogRunner run, CommandType kind, const DialogScript& script) {
        view.document().load(sceneWith(UxQuilletEditData()));
        return driveCommandDialog(run, {view, kRow, kind}, script);
    }
    std::optional<UxQuilletEditData> edit(CommandDialogRunner run, const UxQuilletEditData& line,
                                          const DialogScript& script) {
        view.document().load(sceneWith(line));
        return driveCommandDialog(run, CommandEditParam::forRow(view, kRow), script);
    }

    static LineList sceneWith(const UxQuilletEditData& line) {
        return {UxQuilletEditData(CMD_COMMENT, -1, "//"), UxQuilletEditData(CMD_C_ENTER, 3, "3,1,0,-12345,9,-1,-1"),
                line};
    }

    TestEditor editor;
    TestSceneView view{editor};
};
