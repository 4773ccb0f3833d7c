/*
 * Answers the ways of moving about a scene from a line editor: text and same-command searches, a
 * jump by number, and double clicks on a row. Both searches gather their hits in a SceneReport and
 * pass it to showReport. A double click is tried first as a click on the row number, then as a
 * hand-over to the layout editor, and only then as the action that doubleClickAction picks for the
 * line. Everything here works through the view that is passed in, and no state is kept between
 * calls.
 */
#include "editor/lineedit/view_search.h"

#include <algorithm>
#include <climits>

#include "editor/lineedit/command_dispatch.h"
#include "editor/lineedit/edit_view.h"
#include "editor/lineedit/edit_views.h"
#include "editor/model/export/record_layout.h"
#include "editor/model/project/chart.h"
#include "editor/model/scene/line_references.h"
#include "editor/model/scene/line_state.h"
#include "editor/model/scene/row_operations.h"
#include "editor/widgets/boxes.h"
#include "editor/widgets/layout_link.h"
#include "editor/widgets/node_picker.h"
#include "editor/widgets/search_dialog.h"
#include "editor/widgets/search_results.h"
#include "lib/core/text/fields.h"

namespace {

class JumpToLineDialog : public LayoutDialog {
public:
    explicit JumpToLineDialog(int row) : LayoutDialog("行番号によるジャンプ"), line(std::max(row, 0)) {}

    int line;
    bool countsRecords = false;

private:
    enum Item { Number = 1270, ByRow = 1585, ByRecord = 1596 };

    Layout layout() override {
        return column(row("行番号", number(Number).grow().focused()),
                      row(radio(ByRow, "PLNの行指定"), radio(ByRecord, "SCEの行指定")), okCancel("GO!"));
    }

    void onInit() override {
        setInt(Number, line);
        check(ByRow);
    }

    bool onOk() override {
        // Kept below INT_MAX because the caller adds 1 when counting records: 2147483647 becomes
        // 2147483646, and the sum still fits an int. Negative input becomes 0. The controls are
        // read here, as the caller looks at the fields only after doModal has returned.
        line = std::clamp(textInt(Number), 0, INT_MAX - 1);
        countsRecords = isChecked(ByRecord);
        return true;
    }
};

void showBlockReferences(QuilletEditView& view, int blockId) {
    const SearchHits hits = blockCrossReference(view.lines(), blockId, view.nodeSerial());
    if (hits.empty())
        infoBox(view.handle, kNoBlockReferences, kBlockReferenceCaption);
    else if (const UxSCVSearch* hit =
                 showSearchResults(view.handle, view.project().chart(), hits, kBlockReferenceCaption))
        view.list().goToRow(hit->line);
}

// Names without a node in the chart are dropped before the count is taken, so three names of which
// one is found open that one without asking. With none found, or no node picked from the list,
// nothing opens.
void openLibrary(QuilletEditView& view, const std::vector<FCString>& names) {
    NodeList nodes;
    for (const FCString& name : names) {
        if (const UxChartNode* node = view.project().chart().findNodeByName(name))
            nodes.push_back(node->serial());
    }
    if (nodes.size() == 1)
        view.owner().openEditView(nodes.front());
    else if (const UxChartNode* node = nodes.empty() ? nullptr : pickNodeFromList(view.handle, view.project(), nodes))
        view.owner().openEditView(node->serial());
}

// The action must carry at least one scene, since the first is taken unchecked. A view without a
// node does nothing.
void openLinkedScene(QuilletEditView& view, const LineAction& action) {
    const auto end = action.linkKind == kIncomingLink ? UxChartNode::Incoming : UxChartNode::Outgoing;
    if (const UxChartNode* node = view.node())
        view.owner().openLinkedNodeByName(*node, action.scenes.front(), end);
}

}  // namespace

void showReport(QuilletEditView& view, const SceneReport& report) {
    // Without entries the tree pane isn't touched. Entries and message are independent: a report
    // may have both.
    if (!report.entries.empty())
        view.tree().showSearchResults(report.entries);
    if (!report.message.empty())
        infoBox(view.handle, report.message, report.caption);
}

void searchText(QuilletEditView& view, int row) {
    LineSearch search;
    if (const UxQuilletEditData* line = view.document().lineAt(row))
        search.startFrom(*line);
    if (editSearchOptions(view.host(), view.handle, search))
        showReport(view, searchLines(view.lines(), search, row));
}

void searchSameCommand(QuilletEditView& view, int row) {
    LineSearch search;
    // The row must be a valid index here, unlike in searchText, which copes with a row that has no
    // line.
    search.addCommandType(view.lines()[row].type);
    SceneReport report{.caption = "検索結果"};
    for (const UxSCVSearch& hit : collectMatches(view.lines(), search))
        report.entries.push_back(joinFields(",", hit.line, hit.text));
    if (report.entries.empty())
        report.message = "マッチするデータがありません";
    showReport(view, report);
}

void jumpToLineDialog(QuilletEditView& view, int row) {
    JumpToLineDialog dialog(row);
    // A row is used as typed, a record number goes up by one first: 5 leads to row 5, or to the
    // row that rowForLineNumber gives for 6.
    if (dialog.doModal(view.handle) == IDOK)
        view.list().goToRow(dialog.countsRecords ? rowForLineNumber(view.lines(), dialog.line + 1) : dialog.line);
}

bool sendStateToLayoutEditor(QuilletEditView& view, int row) {
    // The state is worked out only once a layout editor has been found.
    return findLayoutEditor(view.project()) &&
           sendLayoutText(view.host(), describeStateAt(view.project(), view.lines(), row, StateText::Layout));
}

void onRowDoubleClick(QuilletEditView& view, int column, FCPoint pointer) {
    const int row = view.selectedRow();
    if (row < 0)
        return;
    if (column == kRowNumberColumn)
        return doLineCommand(view, ViewCommand::ToggleSuppression, row);
    // When the state can't be handed over, the double click goes on to the line's own action
    // below.
    if (UxQuilletEditData::columnBit(column) != 0 && sendStateToLayoutEditor(view, row))
        return;

    const LineAction action = doubleClickAction(view.lines(), row, column == kSummaryColumn);
    switch (action.kind) {
        using enum LineAction::Kind;
        case Nothing: break;
        case Edit: editLine(view, row); break;
        case ShowAddMenu: showAddMenu(view, pointer); break;
        case GroupComments: groupCommentsAt(view.document(), row); break;
        case Ungroup: ungroupRow(view.document(), row); break;
        case CrossReference: showBlockReferences(view, view.lines()[row].param); break;
        case GoToRow: view.list().goToRow(action.row); break;
        case OpenLinkedScene: openLinkedScene(view, action); break;
        case OpenLibrary: openLibrary(view, action.scenes); break;
        case Preview:
            // A line that the owner doesn't preview is opened for editing instead.
            if (!view.owner().previewLine(view, view.lines()[row]))
                editLine(view, row);
            break;
    }
}
