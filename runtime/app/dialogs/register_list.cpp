#include "runtime/app/dialogs/register_list.h"

#include "lib/core/files/safe_file.h"
#include "lib/core/text/fields.h"
#include "lib/core/text/key_value_table.h"
#include "lib/core/text/shift_jis.h"
#include "lib/core/ui/file_dialog.h"

namespace {

enum Column { IdColumn, ValueColumn, CommentColumn };

class AddRegisterDialog : public LayoutDialog {
public:
    AddRegisterDialog() : LayoutDialog("レジスタ操作") {}

    int first = 0;
    int last = 0;
    FCString comment;

private:
    enum Item { First = 1091, Last = 1092, Comment = 1093, IsRange = 1113 };

    Layout layout() override {
        return column(group("対象REGID",
                            row(number(First), "～", number(Last).enabledBy(IsRange), checkBox(IsRange, "範囲指定"))),
                      group("レジスタの説明", edit(Comment).grow()), okCancel());
    }

    void onInit() override {
        setInt(First, first);
        setInt(Last, last);
    }

    bool onOk() override {
        first = textInt(First);
        last = isChecked(IsRange) ? textInt(Last) : first;
        comment = text(Comment);
        return true;
    }
};

}  // namespace

void RegisterList::addWatch(int id, const char* comment) {
    watched_.try_emplace(id, comment ? FCIdString(0, comment) : FCIdString());
}

app_requests::WatchedRegisters* RegisterList::lend() {
    if (!hwnd)
        return nullptr;
    lent_ = watched_;
    return &lent_;
}

void RegisterList::takeBack() {
    for (const auto& [id, entry] : lent_) {
        if (const auto watch = watched_.find(id); watch != watched_.end())
            watch->second.id = entry.id;
    }
    lent_.clear();
    if (hwnd)
        showWatches();
}

Layout RegisterList::layout() {
    const auto action = [](int id, const char* caption) -> Layout { return button(id, caption).chars(10); };
    return row(listView(List).style(LVS_OWNERDATA | LVS_SINGLESEL).pixels(344, 0).lines(16),
               column(action(Add, "追加"), action(Remove, "削除"), action(RemoveAll, "全削除"), spacer(),
                      action(Save, "セーブ"), action(Load, "ロード"), action(IDCANCEL, "閉じる"))
                   .fixedWidth());
}

void RegisterList::onInit() {
    list_.attachWindow(hwnd, item(List));
    list_.insertColumns({{"id", 50}, {"value", 70}, {"解説", 200}});
    list_.setSource([this](int row, int column, UxLVCDATA& cell) { describeCell(row, column, cell); });
    showWatches();
}

void RegisterList::onClick(int id) {
    switch (id) {
        case Add: addRange(); break;
        case Remove: removeSelected(); break;
        case RemoveAll: watched_.clear(); break;
        case Save: save(); break;
        case Load: load(); break;
    }
    showWatches();
}

void RegisterList::showWatches() {
    rowIds_.clear();
    for (const auto& watch : watched_)
        rowIds_.push_back(watch.first);
    list_.setItemCount(std::ssize(rowIds_));
}

void RegisterList::describeCell(int row, int column, UxLVCDATA& cell) const {
    const auto watch = row < std::ssize(rowIds_) ? watched_.find(rowIds_[row]) : watched_.end();
    if (watch == watched_.end())
        return;
    if (column == CommentColumn)
        cell.text = watch->second;
    else
        cell.text.createInt(column == IdColumn ? watch->first : watch->second.id);
}

void RegisterList::addRange() {
    AddRegisterDialog dialog;
    if (dialog.doModal(hwnd) != IDOK)
        return;
    for (std::int64_t id = dialog.first; id <= dialog.last; ++id)
        addWatch(static_cast<int>(id), dialog.comment.c_str());
}

void RegisterList::removeSelected() {
    if (const int row = list_.nextSelected(); row >= 0 && row < std::ssize(rowIds_))
        watched_.erase(rowIds_[row]);
}

bool RegisterList::chooseRegisterFile(bool saving) {
    FCFileDialog dialog(saving ? FCFileDialog::Save : FCFileDialog::Open, hwnd);
    dialog.setTitle("レジスタリストファイルの選択");
    dialog.setFilter("レジスタリスト保存ファイル,*.txt,全てのファイル,*.*");
    dialog.setFileName(file_);
    // The game finds its files from the current folder.
    dialog.ofn.Flags |= OFN_NOCHANGEDIR;
    if (!dialog.run())
        return false;
    file_ = dialog.fileBuffer;
    return true;
}

// A line of the file is an id, a comma and the comment.
void RegisterList::save() {
    if (!chooseRegisterFile(true))
        return;
    FCString text;
    for (const auto& [id, entry] : watched_)
        text += joinFields(",", id, entry.view()) + "\n";
    writeWholeFile(file_, text.view());
}

void RegisterList::load() {
    if (!chooseRegisterFile(false))
        return;
    const Bytes contents = readWholeFile(file_);
    for (const std::string_view line : KeyValueTable::contentLines(asText(contents))) {
        const Fields fields(line, ",", 2);
        const FCString comment = sjis::trimLeft(fields.view(1), ",");
        addWatch(fields.toInt(0), comment.empty() ? nullptr : comment.c_str());
    }
}
