/*
 * Carries out the chart's commands that rebuild or convert scenes. The bulk commands have the open
 * line editors closed before they pass a list of nodes on, and redraw the node tree afterwards;
 * build() and convert() are the endings they share. The command for a single node differs: it
 * works through that node's line editor, which it opens if need be.
 */
#include "editor/chart/bulk_commands.h"

#include "editor/chart/node_tree.h"
#include "editor/lineedit/edit_view.h"
#include "editor/lineedit/edit_views.h"
#include "editor/model/export/bulk_build.h"
#include "editor/widgets/boxes.h"
#include "lib/core/files/path_name.h"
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
    // The files are built while this argument is evaluated, and the pane shows the resulting
    // report. The tree is redrawn last, so that it reflects the new files.
    host.showHelpPane({"更新の確認", buildSceOfNodes(host.project(), nodes)});
    host.nodeTree().refreshChart();
}

void convert(ChartHost& host, const NodeList& nodes) {
    // Stops when the line editors are not all closed. convertMissingStagingFiles depends on this,
    // since it asks nothing beforehand.
    if (nodes.empty() || !host.editViews().closeAllEditViews(true))
        return;
    host.showHelpPane({"シナリオ→PLN変換の確認", convertScenarioTexts(host.project(), nodes)});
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
    // Collected only after the line editors are closed: a scene saved on that occasion can make
    // its SCE outdated.
    const NodeList nodes = collectNodes(host.project(), NodeFilter::ScenarioDataOutdated);
    if (nodes.empty())
        infoBox(host.mainWindow(), "SCEの更新が必要なノードはありません", "更新が必要なノードの更新");
    // Does nothing for the empty list that was just reported.
    build(host, nodes);
}

void updateProgressMarks(ChartHost& host) {
    const char* caption = "進行状態表示の一括更新";
    if (!confirmRun(host, "全てのノードの進行状況表示をＰＬＮ内の状態に一致させます。\n実行してもよろしいですか？",
                    caption, caption))
        return;
    DialogProgress progress(host.mainWindow());
    const JobResult result = syncProgressMarks(host.project(), progress);
    // Comes before the notice and also after a cancelled run, because the nodes handled up to then
    // have changed.
    host.nodeTree().refreshChart();
    if (result == JobResult::Cancelled)
        infoBox(host.mainWindow(), "処理が中断されました。処理された部分までのノード表示は更新されています。");
}

void convertScenarioText(ChartHost& host, const UxChartNode& node) {
    const HWND owner = host.mainWindow();
    Project& project = host.project();
    if (!hasScenarioText(project, node))
        return infoBox(owner, node.name + ".txtが見つかりません。", "シナリオファイルからＰＬＮを作成");
    const FCString question = node.name + ".plnは、すでに存在しています。\n上書きしてもよろしいですか？";
    // What an open line editor shows of the scene is replaced too: the question comes in front of it.
    const QuilletEditView* open = host.editViews().findEditView(node.serial());
    // The question is asked only if there is a PLN file to overwrite.
    if (isFile(project.paths().getScenarioFilePath(ScenarioFile::Staging, node.name)) &&
        !askWithWorkAtStake(open ? open->handle : owner, question, "PLNファイルの上書き確認"))
        return;
    // The line editor may have been closed while the question was open.
    const bool wasOpen = host.findEditView(node.serial()) != nullptr;
    QuilletEditView* view = host.editViews().openEditView(node.serial());
    // An editor that was open before may hold unsaved edits, so it must save them first; if that
    // fails, the scene is left as it is. One that was opened just now has nothing to save.
    if (view && !view->isBlocked() && (!wasOpen || view->saveScene()))
        replaceByScenarioText(view->document(), project, *view->node());
}

void convertMissingStagingFiles(ChartHost& host) {
    convert(host, collectNodes(host.project(), NodeFilter::NoStagingFile));
}

void convertAllScenarioTexts(ChartHost& host) {
    const HWND owner = host.mainWindow();
    const char* warning =
        "危険！！）本コマンドを実行すると、オリジナルシナリオからＰＬＮを作成するため、"
        "ＰＬＮに対して行った全ての編集は捨てられます。途中で中断することも出来ません。"
        "オリジナルシナリオがないノードは処理の対象外となります。\n実行してもかまいませんか？";
    if (!askWithWorkAtStake(owner, warning, "オリジナルシナリオ→ＰＬＮの一括コンバート", SafeAnswer::No))
        return;
    infoBox(owner, "実行が開始されたら、終了するまで入力を行わないでください。");
    const char* question = "演出編集中のノードがあると実行できません。\n演出中のノードを保存して閉じても構いませんか？";
    // A second consent, for closing the line editors. The nodes are collected only after it is
    // given.
    if (host.editViews().confirmCloseEditViews(owner, "ＳＣＥの一括ビルド", question))
        convert(host, collectNodes(host.project(), NodeFilter::Files));
}
