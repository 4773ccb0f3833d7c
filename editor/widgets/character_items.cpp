/*
 * Fills and reads the combo boxes and items that name the project's characters, and runs three
 * modal windows that pick one character, tick several or register a new one. Table lookups go
 * through charactersOf, and labelOf decides whether a character is written by a name or by its id.
 * The two picking windows share a base that keeps its own copy of the characters, in which a row's
 * index is also the character's index. The free functions that open a window write the dialog's
 * items, or return a new id, only after it closes with IDOK.
 */
#include "editor/widgets/character_items.h"

#include "editor/model/project/definitions.h"
#include "editor/model/scene/line_queries.h"
#include "editor/widgets/boxes.h"
#include "editor/widgets/list_picker.h"
#include "editor/widgets/scene_items.h"
#include "lib/core/text/fields.h"

namespace {

// Given to rows whose id is below kFirstUserCharacter in the single-choice list; the check list
// leaves those characters out instead.
constexpr COLORREF kSetApartColour = RGB(0x80, 0x80, 0x80);

// A const dialog still yields a table that can be changed: the registration window adds its
// character through this reference.
CharacterTable& charactersOf(const EditorDialog& dialog) {
    return dialog.project().definitions().characters;
}

// Any label but the two names gives the id in decimal, so id 12 becomes "12".
FCString labelOf(const UxQuilletCharacterData& character, CharacterLabel label) {
    switch (label) {
        case CharacterLabel::ViewName: return character.viewName;
        case CharacterLabel::ObjectName: return character.objectName;
        default: return FCString().appendInt(character.id);
    }
}

/// A list whose rows are `characters`, in their order.
class CharacterListDialog : public LayoutDialog {
protected:
    // The third button, whose caption and use the derived window decides.
    enum Item { ExtraButton = 1052 };

    // The window owns this copy. Once rows are added it must be neither filtered nor reordered,
    // since both onOk methods index it by row.
    explicit CharacterListDialog(std::vector<UxQuilletCharacterData> offered)
        : LayoutDialog("キャラクターの選択"), characters(std::move(offered)) {}

    static Layout listWith(Layout extra) {
        return row(listView(kPickerListItem).chars(52).lines(16).style(LVS_SINGLESEL),
                   column(button(IDOK, "OK").grow(), button(IDCANCEL, "キャンセル").grow(), extra.grow()).fixedWidth());
    }

    // Call this first in onInit: the control exists only once the window does, and the rows need
    // their columns.
    void attachList(std::initializer_list<UxLVColumnDef> columns) {
        list.attach(hwnd, kPickerListItem);
        list.addExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
        list.insertColumns(columns);
    }

    std::vector<UxQuilletCharacterData> characters;
    UxListViewControl list;
};

// Picks one character. `chosen` counts only after doModal has returned IDOK.
class CharacterSelectDialog : public CharacterListDialog {
public:
    explicit CharacterSelectDialog(CharacterTable& table) : CharacterListDialog(table.all()) {}

    UxQuilletCharacterData chosen;

private:
    Layout layout() override { return listWith(button(ExtraButton, "未使用").disabled()); }

    void onInit() override {
        attachList({{"id", 32}, {"view name", 160}, {"object name", 120}});
        for (const UxQuilletCharacterData& character : characters)
            list.appendRow({labelOf(character, CharacterLabel::Id), character.viewName, character.objectName}, 0,
                           character.id < kFirstUserCharacter ? kSetApartColour : kNoColour);
    }

    // `chosen` is written only for a real row, because a negative index would reach outside the
    // vector. Whether the window may close is left to requireChoice.
    bool onOk() override {
        const int selected = list.nextSelected();
        if (selected >= 0)
            chosen = characters[selected];
        return requireChoice(hwnd, selected >= 0);
    }

    // The selection is tested before onOk, so a double click with no row selected does nothing
    // instead of going through requireChoice. onOk only checks and copies, hence the explicit end.
    void onDoubleClick(int) override {
        if (list.nextSelected() >= 0 && onOk())
            end(IDOK);
    }
};

// Edits a list of characters in the caller's string, which is read when the window opens and
// rewritten only on OK.
class CharacterCheckListDialog : public CharacterListDialog {
public:
    /// `selection` has its entries between commas, before and after.
    CharacterCheckListDialog(CharacterTable& table, FCString& selection, CharacterLabel label)
        : CharacterListDialog(table.all()), selection_(selection), label_(label) {
        // Done before the rows exist, so row and index still agree. An entry that names one of
        // these characters has no row and is gone from the list after OK.
        std::erase_if(characters, [](const auto& character) { return character.id < kFirstUserCharacter; });
    }

private:
    Layout layout() override {
        // OK after this button gives an empty selection, which onInit shows as everybody ticked
        // the next time.
        return listWith(button(ExtraButton, "全解除").on([this] { list.uncheckAll(); }));
    }

    void onInit() override {
        attachList({{"", 24}, {"id", 48}, {"name", 200}});
        list.enableCheckBoxes();
        const Fields entries(selection_);
        for (const UxQuilletCharacterData& character : characters) {
            // An entry may be an id or a view name, whichever label onOk writes later. With 12 and
            // 15 on offer, the entry "12" ticks the first and leaves the second.
            const auto names = [&](std::string_view entry) {
                return parseInt(entry) == character.id || character.viewName == entry;
            };
            const int added = list.appendRow({"", labelOf(character, CharacterLabel::Id), character.viewName});
            list.checkItem(added, selection_.empty() || std::ranges::any_of(entries, names));
        }
    }

    // Rebuilds the string from the ticks in row order, so neither the former order nor entries
    // without a row survive. The comma is put in only when something already precedes it: ticked
    // rows 12 and 15 give "12,15", without a comma at either end.
    bool onOk() override {
        selection_.clear();
        for (int index = 0; index < list.itemCount(); ++index) {
            if (list.isChecked(index))
                selection_.append(selection_.empty() ? "" : ",").append(labelOf(characters[index], label_));
        }
        return true;
    }

    // Belongs to the caller and must outlive the window.
    FCString& selection_;
    CharacterLabel label_;
};

// Registers a character whose view name the caller has filled in; the id and the object name come
// from the edits.
class CharacterRegisterDialog : public EditorDialog {
public:
    CharacterRegisterDialog(EditorHost& editor, UxQuilletCharacterData& character)
        : EditorDialog(editor, "キャラクターの新規登録"), character_(character) {}

private:
    enum Item { ViewName = 1270, ObjectName = 1271, Id = 1134, ManualId = 1078 };

    Layout layout() override {
        return form("標準表記名", edit(ViewName).readOnly().chars(32).grow(), "オブジェクト名",
                    edit(ObjectName).grow().focused(), "CharacterID",
                    row(number(Id).style(ES_NUMBER), checkBox(ManualId, "CharacterIDを手動設定する")));
    }
    Layout closingRow() override { return okCancel("登録", "中止"); }

    void onInit() override {
        setText(ViewName, character_.viewName);
        setInt(Id, charactersOf(*this).nextFreeCharacterId());
    }
    // Read-only stops typing but keeps the text: an id typed while the box was ticked stays after
    // it is unticked, and is the one registered.
    void sync() override { sendItem(Id, EM_SETREADONLY, !isChecked(ManualId)); }

    // registrationRefusal judges the complete character before addCharacter stores it. The
    // caller's character is filled before either has agreed, so its id counts only after IDOK.
    Refusal accept() override {
        // An id emptied, and left so when its box is unticked again, would be registered as 0.
        if (!hasText(Id))
            return Refusal::field(Id);
        character_.id = textInt(Id);
        character_.objectName = text(ObjectName);
        if (const std::optional<FCString> refusal = charactersOf(*this).registrationRefusal(character_))
            return {*refusal, ObjectName};
        if (const DefinitionWrite written = charactersOf(*this).addCharacter(character_); !written)
            return keptFileNotice(written, "キャラクターは登録されていません", "def.characters.txt");
        return {};
    }

    UxQuilletCharacterData& character_;
};

// The entry must equal the name as a whole; a longer name that merely begins with it does not
// match. The first match wins, and without one the selection stays as it was.
bool selectName(FCDialogBase& dialog, int combo, const FCString& name) {
    for (int index = 0; index < dialog.cbCount(combo); ++index) {
        if (dialog.comboItemText(combo, index) == name)
            return dialog.setCbCurSel(combo, index) >= 0;
    }
    return false;
}

}  // namespace

void fillCharacterCombo(EditorDialog& dialog, int combo, CharacterLabel label) {
    for (const UxQuilletCharacterData& character : charactersOf(dialog).all())
        dialog.addCbString(combo, labelOf(character, label));
}

void fillComboFromIds(EditorDialog& dialog, int combo, std::span<const int> ids, CharacterLabel label) {
    for (const int id : ids) {
        // Ids are written without a lookup, so even an id that no character has is offered. For
        // the names an unknown id is passed over, which can leave fewer entries than ids.
        if (label == CharacterLabel::Id)
            dialog.addCbString(combo, FCString().appendInt(id));
        else if (const UxQuilletCharacterData* character = charactersOf(dialog).findCharacterById(id))
            dialog.addCbString(combo, labelOf(*character, label));
    }
}

// The result tells whether the character is defined, not whether the box offers it. The search is
// by view name, so the box must have been filled with view names.
bool selectCharacterInCombo(EditorDialog& dialog, int combo, int id) {
    const UxQuilletCharacterData* character = charactersOf(dialog).findCharacterById(id);
    if (character)
        selectName(dialog, combo, character->viewName);
    return character != nullptr;
}

std::optional<UxQuilletCharacterData> getSelectedCharacter(EditorDialog& dialog, int messageItem) {
    // Gives a copy, which does not depend on the table's later changes.
    if (const auto* character = charactersOf(dialog).findCharacterByName(dialog.text(kCharacterCombo)))
        return *character;
    constexpr char kMessage[] = "キャラクターが選択されていないか、定義されていません。";
    // kHintItem sends the message to the hint, kNoItem drops it, and any other value is the item
    // that receives it.
    if (messageItem == kHintItem)
        dialog.hint(kMessage);
    else if (messageItem != kNoItem)
        dialog.setText(messageItem, kMessage);
    return std::nullopt;
}

// The click handler runs after this call has returned, so it takes `choice` by value; the dialog,
// held by reference, must outlive the handler.
Layout characterChoice(CommandDialogBase& dialog, const CharacterChoice& choice, TextView caption) {
    return row(combo(choice.combo).chars(20).grow(),
               checkBox(choice.sceneOnly, caption).on([&dialog, choice] { offerCharacters(dialog, choice); }));
}

// The name has to be read before resetCb empties the box.
void offerCharacters(CommandDialogBase& dialog, const CharacterChoice& choice) {
    const FCString chosen = dialog.selectedComboText(choice.combo);
    dialog.resetCb(choice.combo);
    fillPresentCharacterCombo(dialog, choice.combo, dialog.isChecked(choice.sceneOnly) ? choice.inScene : choice.all);
    if (!chosen.empty())
        selectName(dialog, choice.combo, chosen);
}

void fillCharacterComboSelecting(CommandDialogBase& dialog, const CharacterChoice& choice, int id) {
    const UxQuilletCharacterData* character = id == -1 ? nullptr : charactersOf(dialog).findCharacterById(id);
    // Fills the box with one set and tells whether that set will do: for id -1 it is enough that
    // the box was filled, otherwise the character must be found there and is selected.
    const auto offers = [&](bool sceneOnly) {
        dialog.check(choice.sceneOnly, sceneOnly);
        dialog.resetCb(choice.combo);
        const bool filled = fillPresentCharacterCombo(dialog, choice.combo, sceneOnly ? choice.inScene : choice.all);
        if (id == -1)
            return filled;
        return character && selectName(dialog, choice.combo, character->viewName);
    };
    // For a character who is defined but absent from the scene, the first call fails and the
    // second unticks the box and selects from the full set. The second result is ignored because
    // no wider set is left to try.
    if (!offers(true))
        offers(false);
}

bool pickCharacterToItems(EditorDialog& dialog, int idItem, int viewNameItem, int objectNameItem) {
    CharacterSelectDialog picker(charactersOf(dialog));
    if (picker.doModal(dialog.hwnd) != IDOK)
        return false;
    const std::pair<int, CharacterLabel> targets[] = {{idItem, CharacterLabel::Id},
                                                      {viewNameItem, CharacterLabel::ViewName},
                                                      {objectNameItem, CharacterLabel::ObjectName}};
    for (const auto& [item, label] : targets) {
        // A negative item means that the caller does not want this form.
        if (item >= 0)
            dialog.setText(item, labelOf(picker.chosen, label));
    }
    return true;
}

// The window works with commas only, so the separator is exchanged on the way in and back: with
// ';' the item "12;15" is edited as "12,15" and written as "12;15". Cancelling leaves the item
// untouched.
bool pickCharactersToItem(EditorDialog& dialog, int item, char separator, bool asIds) {
    // The length is given because a single char has no terminator.
    const std::string_view separatorText(&separator, 1);
    FCString selection = dialog.text(item);
    selection.replace(separatorText, ",");
    const CharacterLabel label = asIds ? CharacterLabel::Id : CharacterLabel::ViewName;
    if (CharacterCheckListDialog(charactersOf(dialog), selection, label).doModal(dialog.hwnd) != IDOK)
        return false;
    selection.replace(",", separatorText);
    dialog.setText(item, selection);
    return true;
}

int registerCharacterIfUnknown(EditorHost& host, HWND owner, const FCString& viewName) {
    if (const auto* known = host.project().definitions().characters.findCharacterByName(viewName))
        return known->id;
    // Checked before the question, so the author is not asked to register a name that cannot be
    // stored.
    CharacterTable::requireStorableViewName(viewName);
    if (!askYesNo(owner, viewName + "は、未登録キャラです\n新規登録を行いますか？", "新規キャラ登録の確認"))
        return -1;
    UxQuilletCharacterData character{-1, {}, viewName};
    // The id is read only after IDOK, since a refused attempt may already have put one into
    // `character`.
    return CharacterRegisterDialog(host, character).doModal(owner) == IDOK ? character.id : -1;
}
