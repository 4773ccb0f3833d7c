/*
 * Lets the user choose one register of a given kind from a modal list that can be narrowed by
 * description, and hands back its number and text. `pickRegister` runs the dialog,
 * `pickRegisterToItem` writes the result into another dialog's items, and `registerField` ties
 * that to a button. The choice travels through `chosen_`, which `onOk` alone fills, so a cancelled
 * dialog yields nothing.
 */
#include "editor/widgets/register_picker.h"

#include "editor/model/project/definitions.h"
#include "editor/widgets/boxes.h"
#include "editor/widgets/dialog_fields.h"
#include "lib/core/ui/list_view.h"

namespace {

const char* captionOf(RegisterKind kind) {
    constexpr const char* kCaptions[] = {"ユーザーレジスタの選択", "システムレジスタの選択", "文字列レジスタの選択"};
    // `kind` is the index here, so the captions must stay in the order of `RegisterKind`.
    return kCaptions[static_cast<int>(kind)];
}

class RegisterPicker : public LayoutDialog {
public:
    RegisterPicker(const Project& project, RegisterKind kind)
        : LayoutDialog(captionOf(kind)), registers_(project.definitions().registers.of(kind)) {}

    std::optional<FCIdString> pick(HWND ownerWindow) {
        doModal(ownerWindow);
        return chosen_;
    }

private:
    enum Item { Word = 1146, Search = 3, List = 1490 };

    Layout layout() override {
        return column(row(editCombo(Word).grow(), button(Search, "説明検索").on([this] { fillRegisterList(); })),
                      listView(List).chars(64).lines(16).style(LVS_SINGLESEL), okCancel());
    }

    void onInit() override {
        list_.attach(hwnd, List);
        list_.addExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
        list_.insertColumns({{"番号", 64}, {"説明", 320}});
        fillRegisterList();
    }

    void fillRegisterList() {
        const FCString word = text(Word);
        list_.deleteAllItems();
        for (const FCIdString& name : registers_) {
            if (word.empty() || name.contains(word))
                list_.appendRow({FCString().appendInt(name.id), name});
        }
    }

    bool onOk() override {
        // Read back from the list's cells, because a filtered row is no index into `registers_`:
        // when the word leaves only register 7, it sits in row 0, and column 0 still says 7.
        if (const int selected = list_.nextSelected(); selected >= 0)
            chosen_.emplace(list_.itemText(selected, 0).toInt(), list_.itemText(selected, 1));
        return requireChoice(hwnd, chosen_.has_value());
    }

    void onDoubleClick(int) override {
        // `end` closes the dialog directly, so `onOk` has to run first to fill `chosen_`; without
        // a selected row nothing happens.
        if (list_.nextSelected() >= 0 && onOk())
            end(IDOK);
    }

    const std::vector<FCIdString> registers_;
    UxListViewControl list_;
    std::optional<FCIdString> chosen_;
};

}  // namespace

std::optional<FCIdString> pickRegister(HWND owner, const Project& project, RegisterKind kind) {
    return RegisterPicker(project, kind).pick(owner);
}

bool pickRegisterToItem(EditorDialog& dialog, int numberItem, int descriptionItem, RegisterKind kind) {
    const std::optional<FCIdString> picked = pickRegister(dialog.hwnd, dialog.project(), kind);
    if (picked && numberItem != kNoItem)
        dialog.setInt(numberItem, picked->id);
    if (picked && descriptionItem != kNoItem)
        dialog.setText(descriptionItem, *picked);
    return picked.has_value();
}

Layout registerField(EditorDialog& dialog, int numberItem, int buttonId, TextView caption) {
    return pickerField(
        number(numberItem), buttonId, [&dialog, numberItem] { pickRegisterToItem(dialog, numberItem); }, caption);
}
