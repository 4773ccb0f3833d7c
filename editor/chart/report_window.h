// The one window that lists the hits of searches, node lists and checks.
#pragma once

#include "editor/chart/chart_host.h"
#include "editor/model/scene/line_search.h"
#include "editor/widgets/report_list.h"
#include "lib/core/ui/dialog.h"

struct SearchResultDialogParam {
    enum class Kind {
        Lines,
        Nodes,     ///< the command column says nothing
        Problems,  ///< with their kinds, and filtered and coloured by level
    };

    Kind kind = Kind::Lines;
    SearchHits hits;
    FCString caption{};          ///< unless empty, the title of a window that is open already
    NodeList searchedInViews{};  ///< their hits count the rows of a line editor, the others those of a file
};

/// A hit whose node has been deleted keeps its row, and leads nowhere.
class ResultWindow : public LayoutDialog {
public:
    explicit ResultWindow(ChartHost& host) : LayoutDialog("検索結果一覧"), host_(host) {}

    void show(SearchResultDialogParam report);
    void close();

private:
    Layout layout() override;
    void onInit() override;
    void onResized() override { list_.fitLastColumn(); }
    bool onOk() override;
    void onDoubleClick(int) override { onOk(); }
    void onChange(int id) override;
    void onDestroy() override;

    bool listsProblems() const { return report_.kind == SearchResultDialogParam::Kind::Problems; }
    bool isListed(const UxSCVSearch& hit) const;
    void fillResultList();
    void describeCell(const UxSCVSearch& hit, int column, UxLVCDATA& cell) const;
    const UxSCVSearch* selectedHit() const;
    void showSelectedNode();
    void explain(TextView text);

    ChartHost& host_;
    SearchResultDialogParam report_;
    std::vector<const UxSCVSearch*> rows_;
    ReportList list_;
};
