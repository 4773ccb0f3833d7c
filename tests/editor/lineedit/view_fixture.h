// Real line editors on the scenes of a scratch project.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "editor/lineedit/edit_view.h"
#include "editor/lineedit/edit_views.h"
#include "editor/lineedit/view_command.h"
#include "tests/editor/support/test_editor.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/printers.h"
#include "tests/support/services.h"

inline UxQuilletEditData comment(const char* text) {
    UxQuilletEditData line(CMD_COMMENT, -1, text);
    line.setBits(UxQuilletEditData::kPlainComment, !FCString(text).startsWith("//;"));
    return line;
}

/// The `text` of each row below the scene's entry line.
inline std::vector<std::string> textsOf(const QuilletEditView& view) {
    std::vector<std::string> texts;
    for (const UxQuilletEditData& line : std::span(view.lines()).subspan(1))
        texts.emplace_back(line.text);
    return texts;
}

inline void select(QuilletEditView& view, std::initializer_list<int> rows) {
    view.list().clearSelection();
    for (const int row : rows)
        view.list().selectItem(row);
}

inline void pumpMessages() {
    for (MSG message; PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE);)
        DispatchMessageA(&message);
}

class ViewFixture : public testing::Test {
protected:
    /// The lines come to lie from row 1 on, below the entry line.
    QuilletEditView& open(const LineList& lines, const char* name = "scene") {
        return *views.openEditView(editor.addScene(name, lines).serial());
    }

    ScriptedBoxes boxes;
    TestEditor editor;
    EditViews views{editor};
};
