/*
 * Sets the speaker of one scene line from a character and an optional display name. onInit splits
 * the stored name into the two fields, sync shows the resulting name as a hint, and accept looks
 * up the character and writes the line. An entry with the leading mark carries both names by
 * itself, and the display name field is then ignored.
 */
#include "editor/widgets/message_line_dialog.h"

#include "editor/model/project/definitions.h"
#include "lib/core/text/fields.h"

namespace {

/// Opens an entry that is a whole speaker, display name included.
constexpr char kWholeSpeaker[] = "*";

}  // namespace

Layout MessageLineDialog::layout() {
    return row(editCombo(Character).chars(18), edit(DisplayName).chars(18), hintStrip(1), button(IDOK, "決定"));
}

void MessageLineDialog::onInit() {
    for (const UxQuilletCharacterData& character : project().definitions().characters.all())
        addCbString(Character, character.viewName);
    // The part of `text2` after the first dot, where accept puts the joined names.
    const FCString stored = Fields(param().line.text2, ".", 2)[1];
    const Parenthesized names = splitParenthesized(stored);
    // The marked entry for the whole stored name is tried first; without one, the character's
    // entry alone is selected.
    if (selectCbString(Character, FCString(kWholeSpeaker) + stored) < 0)
        selectCbString(Character, names.inner);
    setText(DisplayName, names.outer);
}

void MessageLineDialog::sync() {
    const FCString chosen = text(Character);
    if (chosen.startsWith(kWholeSpeaker))
        setText(kHintItem, chosen.view().substr(1));
    else if (chosen.empty())
        setText(kHintItem, "表記名（真の名前）");
    else
        setText(kHintItem, hasText(DisplayName) ? chosen + "（" + text(DisplayName) + "）" : chosen);
}

Parenthesized MessageLineDialog::speaker() const {
    const FCString chosen = text(Character);
    return chosen.startsWith(kWholeSpeaker) ? splitParenthesized(chosen.view().substr(1))
                                            : Parenthesized{chosen, text(DisplayName)};
}

Refusal MessageLineDialog::accept() {
    const Parenthesized names = speaker();
    const UxQuilletCharacterData* character = project().definitions().characters.findCharacterByName(names.inner);
    if (names.inner.empty() || !character)
        return Refusal::field(Character);

    // Changed as a copy and handed to store only at the end, so a refusal above leaves the line as
    // it was.
    UxQuilletEditData line = param().line;
    line.param = character->id;
    line.text2 = withoutBackQuotes(character->viewName + "." + joinParenthesized(names.inner, names.outer));
    if (line.type == CMD_MESSAGE) {
        // The export reads the speaker from the text.
        MessageFields fields(line);
        fields.setCharacterId(character->id);
        // Without a display name the message shows the character's view name.
        fields.setDisplayName(names.outer.empty() ? character->viewName : names.outer);
        line.setText(fields.text());
    }
    return store(line);
}

std::optional<LRESULT> MessageLineDialog::onOtherMessage(UINT message, WPARAM, LPARAM) {
    if (message == WM_RBUTTONUP)
        end(IDCANCEL);
    else if (message == WM_LBUTTONDOWN)
        SendMessageA(hwnd, WM_SYSCOMMAND, SC_MOVE | HTCAPTION, 0);
    return std::nullopt;
}
