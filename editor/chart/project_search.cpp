/*
 * Runs text searches over the project's lines, opens a picked node and lists the nodes that meet a
 * condition. The filtered lists share one path: a command hands a NodeListing to showNodeList,
 * which collects the nodes and either says in a box that there are none or passes them to the
 * host's result window. Recent nodes are looked up by name instead, and a text search takes its
 * lines from open editors where there are any.
 */
#include "editor/chart/project_search.h"

#include <ranges>

#include "editor/chart/report_window.h"
#include "editor/lineedit/edit_views.h"
#include "editor/model/analysis/problem.h"
#include "editor/model/analysis/project_search.h"
#include "editor/model/scene/scene_document.h"
#include "editor/widgets/boxes.h"
#include "editor/widgets/node_picker.h"
#include "editor/widgets/search_dialog.h"
#include "lib/core/ui/progress_dialog.h"

namespace {

// What one filtered list shows and says. The two empty texts serve the box that takes the place of
// the list; level and category go on to hitsOfNodes and stay 0 unless the command names them.
struct NodeListing {
    NodeFilter filter;
    FCString caption;
    FCString emptyText;
    FCString emptyCaption;
    int level = 0;
    int category = 0;
};

void showNodeList(ChartHost& host, const NodeListing& listing) {
    const NodeList nodes = collectNodes(host.project(), listing.filter);
    if (nodes.empty())
        return infoBox(host.mainWindow(), listing.emptyText, listing.emptyCaption);
    host.results().show({SearchResultDialogParam::Kind::Nodes,
                         hitsOfNodes(host.project().chart(), nodes, listing.level, listing.category), listing.caption});
}

// Any progress outside these six gives an empty word, so the captions built from it begin directly
// with ノード.
const char* listedProgressName(int progress) {
    switch (progress) {
        case UxChartNode::NotDirected: return "未編集";
        case UxChartNode::Directing: return "編集中";
        case UxChartNode::AwaitingApproval: return "承認待ち";
        case UxChartNode::AwaitingCorrections: return "修正待ち";
        case UxChartNode::Complete: return "完成";
        case UxChartNode::OnHold: return "保留";
        default: return "";
    }
}

}  // namespace

void searchProject(ChartHost& host) {
    LineSearch search;
    if (!editSearchOptions(host, host.mainWindow(), search))
        return;
    DialogProgress progress(host.mainWindow());
    NodeList inViews;
    // The callback hands over the lines of a node's open editor, or null when it has none. Nodes
    // answered from an editor are noted in inViews, because their hits count editor rows and the
    // result window must not convert those as it does stored ones.
    std::optional<SearchHits> hits = searchNodes(host.project(), search, progress, [&](NodeSerial node) {
        SceneView* view = host.findEditView(node);
        if (view)
            inViews.push_back(node);
        return view ? &view->document().lines() : nullptr;
    });
    // An empty optional shows neither box nor list; the message is for a search that came back
    // with zero hits.
    if (hits && hits->empty())
        infoBox(host.mainWindow(), "マッチするデータがありません", "検索結果");
    else if (hits)
        host.results().show({SearchResultDialogParam::Kind::Lines, std::move(*hits), {}, std::move(inViews)});
}

void pickAndOpenNode(ChartHost& host) {
    if (const UxChartNode* node = pickNode(host.mainWindow(), host.project()))
        host.editViews().openNode(node->serial());
}

void findIsolatedNodes(ChartHost& host) {
    showNodeList(host, {NodeFilter::NoIncoming, "独立ノードの一覧", "独立したノードはありません", "独立ノードの検出"});
}

void findEndNodes(ChartHost& host) {
    showNodeList(host, {NodeFilter::NoOutgoing, "終端ノードの一覧", "終端ノードはありません", "終端ノードの検出"});
}

void findNodesWithoutPln(ChartHost& host) {
    showNodeList(host, {NodeFilter::NoStagingFile, "PLNが存在しないノード", "全てのノードにPLNが存在します",
                        "PLNがないノードの検出"});
}

void findNodesNeedingPlnUpdate(ChartHost& host) {
    showNodeList(host, {NodeFilter::StagingOutdated, "PLNの更新が必要なノード", "PLNの更新が必要なノードはありません",
                        "更新が必要なノードの検出"});
}

void findNodesWithoutSce(ChartHost& host) {
    showNodeList(host, {NodeFilter::NoScenarioData, "SCEが存在しないノード", "全てのノードにSCEが存在します",
                        "SCEがないノードの検出"});
}

void findNodesNeedingSceUpdate(ChartHost& host) {
    showNodeList(host, {NodeFilter::ScenarioDataOutdated, "SCEの更新が必要なノード",
                        "SCEの更新が必要なノードはありません", "更新が必要なノードの検出", kMustFix, kOutdatedProblem});
}

void showProgressNodeList(ChartHost& host, int progress) {
    // An FCString, so that + joins the words: Complete gives 完成ノードの一覧 for the list and 完成ノードはありません
    // for the box.
    const FCString name = listedProgressName(progress);
    showNodeList(host,
                 {progressFilter(progress), name + "ノードの一覧", name + "ノードはありません", name + "ノードの検出"});
}

void showRecentNodes(ChartHost& host, HWND owner) {
    const std::vector<FCString>& names = host.editViews().recentNodes();
    if (names.empty())
        return infoBox(owner, "最近編集したノードはありません。");
    const Chart& chart = host.project().chart();
    NodeList nodes;
    // Walks from the back, so the names A, B, C are listed as C, B, A. A name that the chart no
    // longer finds is passed over.
    for (const FCString& name : std::views::reverse(names)) {
        if (const UxChartNode* node = chart.findNodeByName(name))
            nodes.push_back(node->serial());
    }
    host.results().show({SearchResultDialogParam::Kind::Nodes, hitsOfNodes(chart, nodes), "最近編集したノード"});
}
