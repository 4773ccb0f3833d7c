#include "editor/lineedit/line_clipboard.h"

#include "editor/lineedit/edit_view.h"
#include "editor/lineedit/edit_views.h"
#include "editor/lineedit/view_command.h"
#include "editor/model/project/definitions.h"

namespace {

constexpr char kClipboardMacro[] = "CTRL+Cで保存したマクロ";

}  // namespace

bool registerMacro(QuilletEditView& view, const FCString& name) {
    const std::vector<int> rows = view.selectedRows();
    if (rows.empty())
        return false;
    if (view.project().definitions().macros.setMacro(name, textOfRows(view.document(), rows)))
        view.owner().refreshMacroViews();
    return true;
}

bool insertMacro(QuilletEditView& view, int row, const FCString& name) {
    const std::optional<FCString> text = view.project().definitions().macros.macroText(name);
    if (!text)
        return false;
    SceneEdit edit(view.document(), name);
    insertLinesFromText(edit, row, *text);
    return true;
}

void copyLines(QuilletEditView& view) {
    FCClipboardText(view.handle).clear();
    registerMacro(view, kClipboardMacro);
}

void pasteLines(QuilletEditView& view, int row) {
    if (IsClipboardFormatAvailable(CF_TEXT))
        doLineCommand(view, ViewCommand::PasteText, row);
    else if (!insertMacro(view, row, kClipboardMacro))
        doLineCommand(view, ViewCommand::InsertMacro, row);
}
