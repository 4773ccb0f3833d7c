/*
 * Shows rows in a modal list and gives back the one the author picks, and fills a tree and a list
 * that other windows own. Each picker gathers its texts in a ListContents, runs a ListPickerDialog
 * over it and uses the returned row index on its own data. Rows are appended in the order of that
 * data, so sorting or skipping rows on the way would make the index point at another entry.
 */
#include "editor/widgets/list_picker.h"

#include "editor/model/project/definitions.h"
#include "editor/model/scene/scene_document.h"
#include "editor/widgets/boxes.h"

namespace {

struct ListContents {
    FCString caption;
    std::vector<UxLVColumnDef> columns;
    std::vector<std::vector<FCString>> rows = {};
    FCString buttonText = {};
    bool choosable = true;
};

class ListPickerDialog : public LayoutDialog {
public:
    explicit ListPickerDialog(const ListContents& contents) : LayoutDialog(contents.caption), contents_(contents) {}

    std::optional<int> pick(HWND ownerWindow) {
        // The index counts only after IDOK: onOk sets `chosen_` even when it then refuses to
        // close.
        return doModal(ownerWindow) == IDOK ? std::optional(chosen_) : std::nullopt;
    }

private:
    enum Item { ExtraButton = 1052 };

    Layout layout() override {
        Layout extra = contents_.buttonText.empty() ? Layout(button(ExtraButton, "未使用").disabled())
                                                    : button(ExtraButton, contents_.buttonText);
        return row(listView(kPickerListItem).chars(76).lines(16).style(LVS_SINGLESEL),
                   column(button(IDOK, "OK").grow(), button(IDCANCEL, "キャンセル").grow(), extra.grow()).fixedWidth());
    }

    void onInit() override {
        list_.attach(hwnd, kPickerListItem);
        list_.addExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
        list_.insertColumns(contents_.columns);
        for (const auto& texts : contents_.rows)
            list_.appendRow(texts);
        // Called after the rows are in, since a scroll bar that they bring narrows the space left
        // for the last column.
        onResized();
    }

    void onResized() override {
        // For the last column this setting fills the rest of the list's width, so it is applied
        // again at each change of size.
        list_.setColumnWidth(static_cast<int>(contents_.columns.size()) - 1, LVSCW_AUTOSIZE_USEHEADER);
    }

    bool onOk() override {
        chosen_ = list_.nextSelected();
        // A list of lines that cannot be chosen is only looked at.
        return requireChoice(hwnd, chosen_ >= 0) && contents_.choosable;
    }

    void onDoubleClick(int) override {
        // A double click off the rows chooses nothing, and is no OK without a row.
        if (list_.nextSelected() >= 0 && onOk())
            end(IDOK);
    }

    // Only a reference: the contents must outlive the dialog, as the callers' local variables do.
    const ListContents& contents_;
    UxListViewControl list_;
    int chosen_ = -1;
};

// The columns must match the cells that runListPicker makes: macros have one column and so need
// rows without a key, the other modes have two.
std::vector<UxLVColumnDef> columnsOf(LineSelectParam::Mode mode) {
    constexpr int kKeyWidth = 64;
    constexpr int kTextWidth = 200;
    using Mode = LineSelectParam::Mode;
    switch (mode) {
        case Mode::Lines: return {{"line", kKeyWidth}, {"explain", kTextWidth}};
        case Mode::Macros: return {{"マクロ名", kTextWidth}};
        case Mode::Notifications: return {{"ID", kKeyWidth / 2}, {"解説", kTextWidth}};
        case Mode::UserMenu: return {{"ID", kKeyWidth}, {"名称", kTextWidth}};
        case Mode::Fastcards: return {{"種別", kKeyWidth}, {"Fast-Card", kTextWidth}};
        default: return {{"種別", kKeyWidth}, {"FT Group", kTextWidth}};
    }
}

}  // namespace

std::optional<PickerRow> runListPicker(SceneView& view, HWND owner, const LineSelectParam& param) {
    const std::vector<PickerRow> rows = fillPicker(view.host().project(), view.document().lines(), param);
    ListContents contents{.caption = param.caption, .columns = columnsOf(param.mode), .buttonText = param.buttonText};
    // Rows of the mode Lines can be chosen only for CMD_BLOCK and CMD_FUNC; with another type the
    // list opens, but OK leaves it open. The other modes ignore the type here.
    contents.choosable =
        param.mode != LineSelectParam::Mode::Lines || param.type == CMD_BLOCK || param.type == CMD_FUNC;
    // A row without a key gives its text as the only cell, which puts it in the first column.
    for (const PickerRow& row : rows)
        contents.rows.push_back(row.key.empty() ? std::vector{row.text} : std::vector{row.key, row.text});
    const std::optional<int> chosen = ListPickerDialog(contents).pick(owner);
    return chosen ? std::optional(rows[*chosen]) : std::nullopt;
}

bool pickBlockToItem(CommandDialogBase& dialog, int item) {
    const std::optional<PickerRow> block = runListPicker(
        dialog.view(), dialog.hwnd, {.caption = "ラベル付きブロックの選択", .type = CMD_BLOCK, .targetsOnly = true});
    // After a cancel the item keeps its old number, and the caller gets false.
    if (block)
        dialog.setInt(item, block->number);
    return block.has_value();
}

std::optional<int> pickOpenEntry(HWND owner, std::span<const OpenEntry> entries) {
    ListContents contents{"編集中のエントリー一覧", {{"エントリー名", 140}, {"説明", 300}}};
    for (const OpenEntry& entry : entries)
        contents.rows.push_back({entry.name, entry.title});
    return ListPickerDialog(contents).pick(owner);
}

int insertMacroTreeItems(const Project& project, FCTreeViewControl& tree, HTREEITEM parent) {
    const std::vector<UxQuilletResData2>& macros = project.definitions().macros.all();
    for (const UxQuilletResData2& macro : macros)
        tree.insertItem(macro.name, parent);
    return static_cast<int>(macros.size());
}

void fillTimeList(UxListViewControl& list, std::span<const FCString> times) {
    // The old columns go first, or the new one would be added to them.
    list.reset();
    list.insertColumns({{"time", 300}});
    for (const FCString& time : times)
        list.appendRow({time});
    // Fits the column to its widest time. An empty list has nothing to measure and keeps the width
    // of 300.
    if (!times.empty())
        list.setColumnWidth(0, LVSCW_AUTOSIZE);
}
