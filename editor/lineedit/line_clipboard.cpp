/*
 * Moves lines between the document, the macro table and the clipboard. Copying stores the selected
 * rows as a macro under a fixed name, and pasting reads that macro only when the clipboard holds
 * no text. For this reason copyLines clears the clipboard first, and pasteText clears it after
 * use.
 */
#include "editor/lineedit/line_clipboard.h"

#include "editor/lineedit/edit_view.h"
#include "editor/lineedit/edit_views.h"
#include "editor/lineedit/stored_lines.h"
#include "editor/model/export/script_source.h"
#include "editor/model/project/definitions.h"
#include "editor/model/project/questions.h"
#include "editor/model/scene/scenario_text.h"

namespace {

constexpr char kClipboardMacro[] = "CTRL+Cで保存したマクロ";

void pasteText(QuilletEditView& view, int row, FCClipboardText&& clipboard) {
    // Empty text inserts nothing and leaves the clipboard alone. Text that was inserted is
    // cleared, so the next pasteLines goes on to the copied lines.
    if (const FCString text = clipboard.getText(); !text.empty()) {
        insertText(view.document(), view.project(), row, text, Indentation::Keep);
        clipboard.clear();
    }
}

}  // namespace

bool registerMacro(QuilletEditView& view, const FCString& name) {
    const std::vector<int> rows = view.selectedRows();
    if (rows.empty())
        return false;
    MacroTable& macros = view.project().definitions().macros;
    // Asked before setMacro, after which the name would no longer tell a new macro from a replaced
    // one.
    const bool isNew = !macros.macroText(name);
    const DefinitionWrite written = macros.setMacro(name, textOfRows(view.document(), rows));
    // A macro stored over one of its name leaves the trees, and the author's place in them, alone. A table whose file
    // was kept as another program wrote it has read that file again, and the trees show what it holds.
    if (isNew || !written)
        view.owner().refreshMacroViews();
    if (!written)
        warningBox(keptFileNotice(written, "マクロは登録されていません"));
    // True even if the file did not take the macro: the result only tells that there was a
    // selection.
    return true;
}

void removeMacro(QuilletEditView& view, const FCString& name) {
    const DefinitionWrite removed = view.project().definitions().macros.removeMacro(name);
    view.owner().refreshMacroViews();
    if (!removed)
        warningBox(keptFileNotice(removed, "マクロは削除されていません"));
}

bool insertMacro(QuilletEditView& view, int row, const FCString& name) {
    const std::optional<FCString> text = view.project().definitions().macros.macroText(name);
    if (!text)
        return false;
    // Begun only once the macro is found, so an unknown name starts no edit.
    SceneEdit edit(view.document(), name);
    insertLinesFromText(edit, row, *text);
    return true;
}

void copyLines(QuilletEditView& view) {
    FCClipboardText(view.handle).clear();
    // Without a selection this stores nothing, and the lines copied earlier remain the ones to
    // paste.
    registerMacro(view, kClipboardMacro);
}

void pasteLines(QuilletEditView& view, int row) {
    if (IsClipboardFormatAvailable(CF_TEXT))
        pasteText(view, row, FCClipboardText(view.handle));
    else if (!insertMacro(view, row, kClipboardMacro))
        insertMacro(view, row);
}

void pastePlnCommands(QuilletEditView& view, int row) {
    pasteText(view, row, QuilletClipboardCommand());
}

void copyScriptText(QuilletEditView& view) {
    FCString text;
    for (const int row : view.selectedRows())
        appendCppSource(text, view.lines()[row]);
    // With no source to offer, the clipboard keeps what it held.
    if (!text.empty())
        FCClipboardText(view.handle).setText(text);
}
