#include "editor/chart/bulk_commands.h"

#include "editor/chart/node_tree.h"
#include "editor/lineedit/edit_views.h"
#include "editor/model/export/bulk_build.h"
#include "editor/widgets/boxes.h"
#include "lib/core/ui/progress_dialog.h"

namespace {

/// Asks the question, and then whether the open line editors may be closed.
bool confirmRun(ChartHost& host, const char* question, const char* caption, const char* closingCaption) {
    return askYesNo(host.mainWindow(), question, caption) &&
           host.editViews().confirmCloseEditViews(host.mainWindow(), closingCaption);
}

void build(ChartHost& host, const NodeList& nodes) {
    if (nodes.empty())
        return;
    host.showHelpPane({"更新の確認", buildSceOfNodes(host.project(), nodes)});
    host.nodeTree().refreshChart();
}

}  // namespace

void rebuildAllSce(ChartHost& host) {
    if (confirmRun(host, "全てのＳＣＥを再作成します。\n実行してもよろしいですか？", "全SCEのリビルド",
                   "SCEの一括ビルド"))
        build(host, collectNodes(host.project(), NodeFilter::Files));
}

void updateSce(ChartHost& host) {
    const char* question =
        "更新が必要な全てのSCEを作成します。\n更新が必要とは、SCEがないか、SCEよりもPLNの日付が新しい場合です。\n\n"
        "実行してもよろしいですか？";
    if (!confirmRun(host, question, "全SCEのアップデート", "SCEのアップデートビルド"))
        return;
    const NodeList nodes = collectNodes(host.project(), NodeFilter::ScenarioDataOutdated);
    if (nodes.empty())
        infoBox(host.mainWindow(), "SCEの更新が必要なノードはありません", "更新が必要なノードの更新");
    build(host, nodes);
}

void updateProgressMarks(ChartHost& host) {
    const char* caption = "進行状態表示の一括更新";
    if (!confirmRun(host, "全てのノードの進行状況表示をＰＬＮ内の状態に一致させます。\n実行してもよろしいですか？",
                    caption, caption))
        return;
    DialogProgress progress(host.mainWindow());
    const JobResult result = syncProgressMarks(host.project(), progress);
    host.nodeTree().refreshChart();
    if (result == JobResult::Cancelled)
        infoBox(host.mainWindow(), "処理が中断されました。処理された部分までのノード表示は更新されています。");
}
