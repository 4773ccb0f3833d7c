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

    /// A line that a dialog writes with `change` and reads back, as `check` sees, to write the same text again.
    struct ReadBack {
        const char* name;
        DialogScript change;
        const char* text;
        DialogScript check;
    };
    /// Adds the line, for 表子 when a `characterItem` is given, then edits it unchanged. Gives the added line.
    std::optional<UxQuilletEditData> expectReadBack(CommandDialogRunner run, CommandType kind, const ReadBack& c,
                                                    int characterItem = kNoItem) {
        SCOPED_TRACE(c.name);
        const auto written = add(run, kind, [&](DrivenDialog& d) {
            if (characterItem != kNoItem)
                d.choose(characterItem, "表子");
            c.change(d);
            d.ok();
        });
        if (!written) {
            ADD_FAILURE() << "not written";
            return written;
        }
        EXPECT_EQ(written->text, c.text);
        const auto reread = edit(run, *written, [&](DrivenDialog& d) {
            c.check(d);
            d.ok();
        });
        EXPECT_EQ(reread ? reread->text : "(cancelled)", c.text);
        return written;
    }

    static LineList sceneWith(const UxQuilletEditData& line) {
        return {UxQuilletEditData(CMD_COMMENT, -1, "//"), UxQuilletEditData(CMD_C_ENTER, 3, "3,1,0,-12345,9,-1,-1"),
                line};
    }

    TestEditor editor;
    TestSceneView view{editor};
};
