/*
 * Narrows a list of scenes to those whose names begin with the typed text, ignoring case.
 * runNodeFilter rebuilds `shown_`, and the list fetches its cells from there row by row through
 * the callback set in onInit. Serials are kept instead of pointers, so a node that has gone is
 * found as null.
 */
#include "editor/widgets/node_filter.h"

#include "lib/core/text/shift_jis.h"

Layout NodeFilterField::layout() {
    return column(group(NameGroup, "ノード名", edit(Name).grow().focused().on([this] { runNodeFilter(); })),
                  reportList(List).chars(56).lines(14));
}

void NodeFilterField::onInit() {
    list_.setUp(dialog_.hwnd, List, {{"ノード名", 120}, {"説明", 120}}, [this](int row, int column, UxLVCDATA& cell) {
        // A row past the end or a node that is gone leaves the cell empty.
        if (const UxChartNode* node = row < std::ssize(shown_) ? chart_.find(shown_[row]) : nullptr)
            cell.text = column == 0 ? node->name : node->titleText();
    });
    runNodeFilter();
}

void NodeFilterField::onNotify(const NMHDR& notification) {
    if (pressedKey(notification) == VK_BACK)
        dialog_.focusItem(Name);
}

void NodeFilterField::runNodeFilter() {
    const std::string start = sjis::toUpper(dialog_.text(Name));
    shown_.clear();
    for (const UxChartNode* node : chart_.find(candidates_())) {
        // An empty name field matches each candidate.
        if (sjis::toUpper(node->name).starts_with(start))
            shown_.push_back(node->serial());
    }
    list_.showRows(shown_.size());
    // The first match is selected, so OK can take it at once.
    if (!shown_.empty())
        list_.selectItem(0);
}

UxChartNode* NodeFilterField::selectedNode() const {
    const int row = list_.nextSelected();
    return row >= 0 ? chart_.find(shown_[row]) : nullptr;
}

int pressedKey(const NMHDR& notification) {
    return notification.code == LVN_KEYDOWN ? reinterpret_cast<const NMLVKEYDOWN&>(notification).wVKey : 0;
}
