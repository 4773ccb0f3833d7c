/*
 * Runs the checks of the project's scenes and chooses how to report the outcome. Single checks go
 * through checkAllScenes, which shows progress and deals with a project that has nothing to check;
 * detectProblems gets its result from a dialog instead. Hits go to the shared results window, and
 * an empty outcome goes to a message box. A null result means that no check took place, which
 * differs from a run that found nothing.
 */
#include "editor/chart/problem_commands.h"

#include "editor/chart/problem_dialog.h"
#include "editor/chart/report_window.h"
#include "editor/widgets/boxes.h"
#include "lib/core/ui/progress_dialog.h"

namespace {

constexpr char kDetectionCaption[] = "エラー検出";
constexpr char kCancelled[] = "エラー検出はキャンセルされました。";

// On null the author has been told already, so callers just return. A run without hits closes the
// results window, whose rows would be out of date.
std::optional<Problems> checkAllScenes(ChartHost& host, int categories, const char* title, const char* text) {
    DialogProgress progress(host.mainWindow());
    std::optional<Problems> problems =
        findProblems(host.project(), {categories, ProblemRun::Scope::All, title, text}, progress);
    if (problems && problems->hits.empty())
        host.results().close();
    if (!problems)
        infoBox(host.mainWindow(),
                "対象となるノードがありません。\nファイルノードのうちリンクノード以外が調査の対象となります。");
    return problems;
}

void runSingleCheck(ChartHost& host, ProblemCategory category, const char* title, const char* whenNone,
                    const char* text = "検出しています。") {
    std::optional<Problems> problems = checkAllScenes(host, category, title, text);
    // A cancelled run has not seen every node, so it must not claim that nothing is wrong. If it
    // did find something, the hits are shown like those of a full run.
    if (problems && problems->hits.empty())
        infoBox(host.mainWindow(), problems->cancelled ? kCancelled : whenNone);
    else if (problems)
        host.results().show({SearchResultDialogParam::Kind::Problems, std::move(problems->hits)});
}

}  // namespace

void detectProblems(ChartHost& host) {
    std::optional<Problems> problems = runProblemDialog(host);
    // The dialog was closed without a run, so an open results window is left as it is.
    if (!problems)
        return;
    const int count = std::ssize(problems->hits);
    if (problems->cancelled) {
        // A cancelled run reports a number and lists nothing: 3 hits give a second line that names
        // 3 errors.
        const FCString found = count > 0
                                   ? FCString::format("\nキャンセルされる前に、%d個のエラーが検出されています。", count)
                                   : "キャンセルされる前に検出されたエラーはありませんでした。";
        infoBox(host.mainWindow(), kCancelled + found, kDetectionCaption);
    } else if (count == 0) {
        host.results().close();  // its rows are those of faults that have been mended
        infoBox(host.mainWindow(), "エラーは見つかりませんでした。", kDetectionCaption);
    } else {
        host.results().show({SearchResultDialogParam::Kind::Problems, std::move(problems->hits), "エラー一覧"});
    }
}

void detectBranchErrors(ChartHost& host) {
    // Both categories are asked for in one run and parted below, since a scene without a staging
    // file gets a line of text and not a row in the node list.
    std::optional<Problems> problems = checkAllScenes(host, kBranchProblem | kNoStagingFileProblem,
                                                      "分岐エラーがあるノードの検出", "分岐エラーを検出しています。");
    if (!problems)
        return;
    SearchHits nodes;
    FCString report;
    for (const UxSCVSearch& hit : problems->hits) {
        // Each hit is expected to carry a single category, hence the comparison for equality.
        // Anything else counts as a missing file: a hit with the text "a01" adds a line about
        // a01.pln.
        if (hit.flags == kBranchProblem)
            nodes.push_back(hit);
        else
            report += hit.text + ".pln がありません\n";
    }
    if (problems->cancelled)
        report += "処理がキャンセルされました\n";

    // When files are missing but no branch is wrong, the message box appears and the help pane
    // still follows with the list of files.
    if (!nodes.empty())
        host.results().show({SearchResultDialogParam::Kind::Nodes, std::move(nodes), "分岐エラーのあるノード"});
    else
        infoBox(host.mainWindow(), problems->cancelled ? kCancelled : "分岐エラーのあるノードはありません。");
    if (!report.empty())
        host.showHelpPane({"分岐エラー処理の確認", report});
}

void detectMissingJumpTargets(ChartHost& host) {
    runSingleCheck(host, kJumpTargetProblem, "存在しないJUMP/CALLの飛び先検出",
                   "JUMP/CALLの飛び先は全て存在しています");
}

void detectNonstandardObjectIds(ChartHost& host) {
    // Passes its own progress text; the other single checks use the default one.
    runSingleCheck(host, kObjectIdProblem, "非標準のオブジェクトIDが使われているノードの検出",
                   "objIdに特殊な値が設定されたノードはありません。", "非標準のオブジェクトIDを検出しています。");
}

void detectClipOutsideSource(ChartHost& host) {
    runSingleCheck(host, kSourceAreaProblem, "ソース領域からのはみ出しがあるClipの検出",
                   "はみ出したCLIPはありません。");
}

void detectAsyncAcrossBlocks(ChartHost& host) {
    runSingleCheck(host, kAsyncProblem, "非同期演出をまたぐBLOCKソースの検出", "非同期演出をまたぐBLOCKはありません");
}

void detectLayersAcrossBlocks(ChartHost& host) {
    runSingleCheck(host, kLayerProblem, "BLOCKをまたぐLayerIDの検出", "BLOCKをまたいで存在するレイヤーはありません");
}

void detectClippersAcrossScenes(ChartHost& host) {
    runSingleCheck(host, kClipperProblem, "CLIPPERが適用されたままのChangeScenarioの検出",
                   "clipperが適用されたままシーンを移動する箇所はありません");
}
