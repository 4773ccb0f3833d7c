/*
 * Shows one report at a time, be it search hits, nodes or problems, in a window that is reused
 * from report to report. show() stores the report, then creates or raises the window;
 * fillResultList picks the hits to list, and describeCell writes their cells on demand. The rows
 * are pointers into the stored hits, so they must be cleared before the hits are replaced or
 * dropped. A problem report has level boxes and an explanation field that other reports lack,
 * which is why a change between the two rebuilds the window.
 */
#include "editor/chart/report_window.h"

#include <algorithm>

#include "editor/chart/node_commands.h"
#include "editor/lineedit/edit_views.h"
#include "editor/model/analysis/problem.h"
#include "editor/model/analysis/project_search.h"
#include "lib/core/ui/rich_text.h"
#include "lib/core/ui/window_stacking_and_keys.h"

namespace {

enum Item { List = 1490, Total = 1270, Explanation = 1455, ShowNode = 1052 };
enum Column { KindColumn, NodeColumn, LineColumn, CommandColumn, TextColumn };

struct Category {
    int bit;
    const char* word;
    const char* explanation;
};

// The order decides which kind is named when a hit carries several flags, since categoryOf takes
// the first match: a hit with both kBranchProblem and kOtherProblem is listed as 分岐. The last two
// kinds have an empty word, so their kind cell stays blank while their explanation still appears.
constexpr Category kCategories[] = {
    {kBranchProblem, "分岐",
     "[【0xC00000】分岐【-1】]: "
     "分岐エラーがあります。\nノードビュー上で接続されたノードと、シナリオ中に書かれた分岐先の間に整合性がありません"
     "。"},
    {kObjectIdProblem, "OID", "[【0xC00000】OID【-1】]: 非標準のオブジェクトIDが使われています。"},
    {kSourceAreaProblem, "領域", "[【0xC00000】領域【-1】]: 転送元画像をはみ出す転送元領域が検出されました。"},
    {kOutdatedProblem, "更新",
     "[【0xC00000】更新【-1】]: "
     "更新する必要のあるSCEです。\n更新する必要があるのは、SCEがないか、PLN日付がSCEよりも新しい場合です。"},
    {kAsyncProblem, "Asyn", "[【0xC00000】Asyn【-1】]: ブロックをまたぐ非同期演出が検出されました。"},
    {kLayerProblem, "Layer", "[【0xC00000】Layer【-1】]: ブロックをまたぐレイヤーが検出されました。"},
    {kClipperProblem, "Clipr",
     "[【0xC00000】Clipr【-1】]: シナリオファイルをまたぐクリッパーが検出されました。\n"
     "シナリオ中で作成されたクリッパーが、PLNの終点で破棄されていません。意図的にそうしているばあいは問題ありません。"},
    {kNoStagingFileProblem, "NoPln", "[【0xC00000】NoPLN【-1】]: ノードに対応するPLNファイルが存在していません。"},
    {kOtherProblem, "他",
     "[【0xC00000】他【-1】]: その他のエラーが検出されました。\n"
     "1.コントロールプロパティの保存(action344)が行われたままになっている\n"
     "2.レイヤー保存(action345)が行われたままになっている\n等です。"},
    {kJumpTargetProblem, "", "[【0xC00000】NoEntry【-1】]: JUMPやCALLの飛び先がありません。"},
    {kSkipBlockProblem, "",
     "[【0xC00000】SkipBlock【-1】]: 演出ブロックに問題があります。\n"
     "ネストしているか、閉じていないか、挟むべきではないコマンドが含まれています。"},
};

// Ties a problem level to its filter box, its row colour and its explanation. kNoColour leaves the
// row's background as it is.
struct Level {
    int level;
    int box;
    const char* caption;
    COLORREF colour;
    const char* explanation;
};

constexpr Level kLevels[] = {
    {kMustFix, 1078, "level.4", RGB(0xF0, 0xC0, 0xC0),
     "[【0xC00000】level.4【-1】] は必ず【0xC00000】修正しなければならないエラー【-1】を意味します。"},
    {kNeedsCare, 1079, "level.3", RGB(0xF0, 0xE0, 0xE0),
     "[【0xC00000】level.3【-1】] は【0xC00000】手当てしていなければ問題が起こる可能性がある【-1】ことを意味します。\n"
     "例えば、ブロックをまたぐレイヤーが検出されても、ロードブロックで復帰させていれば問題ありません。"},
    {kMayMatter, 1080, "level.2", kNoColour,
     "[【0xC00000】level.2【-1】] は、現在の実行には影響がありませんが、"
     "【0xC00000】コマンドの組み合わせや、意図によっては問題が起こる可能性がある【-1】ことを意味します。\n"
     "また将来的に、チェックが厳しくなると問題が表面化し、結果として互換性が失われる可能性がある場合もありますので、"
     "可能なら修正して下さい。"},
    {kWarning, 1081, "warning", RGB(0xC0, 0xC0, 0xC0),
     "[【0xC00000】warning【-1】] は、【0xC00000】注意を喚起するべき記述【-1】を意味します。"
     "修正しなくても将来にわたり実行には影響がありません。\n"
     "例えば、存在しないクリッパーを削除しようとした場合、Stagoraは単にその処理を無視します。"},
};

// Null when no known flag is set; callers then leave the kind blank and the explanation unchanged.
const Category* categoryOf(const UxSCVSearch& hit) {
    const auto found = std::ranges::find_if(kCategories, [&hit](const Category& each) { return hit.flags & each.bit; });
    return found == std::end(kCategories) ? nullptr : found;
}

// Null for a level outside the table. Such a hit has no box that could hide it, so isListed lets
// it through.
const Level* levelOf(const UxSCVSearch& hit) {
    const auto found = std::ranges::find(kLevels, hit.level, &Level::level);
    return found == std::end(kLevels) ? nullptr : found;
}

}  // namespace

void ResultWindow::show(SearchResultDialogParam report) {
    // Closing has to come before the new report is stored: onDestroy empties report_.hits and
    // would otherwise wipe out the hits just handed in. listsProblems() still speaks of the former
    // report here.
    if ((report.kind == SearchResultDialogParam::Kind::Problems) != listsProblems())
        close();
    // The pointers go first, because the assignment below replaces the hits they point to.
    rows_.clear();
    report_ = std::move(report);
    // Asked before any window is created or raised, as either could change who has the keys.
    const bool authorElsewhere = keysWithAnotherProgram();
    if (!hwnd) {
        // The list is the main window's, and a line editor asks for it too: the window manager gives a new window its
        // keys only while the window's owner has them.
        const bool ownerHasTheKeys = windowWithTheDisplaysKeys() == host_.mainWindow();
        // The report is already in place, because layout() and onInit() read its kind and hits
        // while the window is built. A failed creation ends here with the report stored but
        // nothing shown.
        if (!create(host_.mainWindow(), authorElsewhere ? SW_SHOWNOACTIVATE : SW_SHOWNORMAL))
            return;
        if (authorElsewhere)
            showWithoutTheKeys(hwnd);
        else if (!ownerHasTheKeys)
            giveTheKeys(hwnd, nullptr, Raised::OnDisplay);
        return;
    }
    if (authorElsewhere)
        showWithoutTheKeys(hwnd);
    else
        bringForwardWithTheKeys(hwnd);
    if (!report_.caption.empty())
        setTitle(report_.caption);
    // Only a window that was already open needs this; a new one has filled its list in onInit.
    fillResultList();
}

void ResultWindow::close() {
    if (hwnd)
        end(IDCANCEL);
}

Layout ResultWindow::layout() {
    Layout counts = row("総数", edit(Total).readOnly().chars(8));
    if (listsProblems()) {
        for (const Level& level : kLevels) {
            // Capturing the level by reference is sound because kLevels lives as long as the
            // program. Ticking a box refilters and explains the level; clearing it refilters only.
            counts.add(checkBox(level.box, level.caption).on([this, &level] {
                fillResultList();
                if (isChecked(level.box))
                    explain(level.explanation);
            }));
        }
    }
    return column(reportList(List).chars(100).lines(16).focused(),
                  listsProblems() ? richEdit(Explanation).readOnly().lines(4).fixedHeight() : Layout(),
                  row(std::move(counts), spacer(), button(ShowNode, "ﾉｰﾄﾞ選択").on([this] { showSelectedNode(); }),
                      button(IDOK, "編集"), button(IDCANCEL, "閉じる")));
}

void ResultWindow::onInit() {
    // Warnings start hidden and the other levels start listed, so a problem report may hold more
    // hits than the total shows. This must precede the first fill, which reads the boxes.
    for (const Level& level : kLevels)
        check(level.box, level.level != kWarning);
    // The kind column keeps its place at width 0 when there are no problems, so the Column numbers
    // hold for every report.
    list_.setUp(hwnd, List,
                {{"種類", listsProblems() ? 40 : 0}, {"ノード名", 100}, {"行数", 40}, {"CMD", 120}, {"説明", 200}},
                [this](int row, int column, UxLVCDATA& cell) {
                    // The row is checked against rows_ because the list asks for cells by number,
                    // and rows_ may have been cleared in the meantime.
                    if (row < std::ssize(rows_))
                        describeCell(*rows_[row], column, cell);
                });
    fillResultList();
}

// Runs at each closing, so a report doesn't outlive its window; as in show(), the pointers are
// dropped before the hits.
void ResultWindow::onDestroy() {
    rows_.clear();
    report_.hits.clear();
}

bool ResultWindow::isListed(const UxSCVSearch& hit) const {
    const Level* level = listsProblems() ? levelOf(hit) : nullptr;
    // The type must be a valid command number whatever the kind of report. Level boxes count only
    // for problems, as other reports have none.
    return hit.type >= 0 && hit.type < kCommandTypeCount && (!level || isChecked(level->box));
}

void ResultWindow::fillResultList() {
    // Filters without touching the hits, so ticking a box again brings its rows back. With 10 hits
    // of which 3 are hidden warnings, the list and the total both say 7.
    rows_.clear();
    for (const UxSCVSearch& hit : report_.hits) {
        if (isListed(hit))
            rows_.push_back(&hit);
    }
    list_.showRows(rows_.size());
    setInt(Total, std::ssize(rows_));
}

void ResultWindow::describeCell(const UxSCVSearch& hit, int column, UxLVCDATA& cell) const {
    if (const Level* level = levelOf(hit); listsProblems() && level && level->colour != kNoColour)
        cell.backColour = level->colour;
    switch (column) {
        case KindColumn: cell.text = listsProblems() && categoryOf(hit) ? categoryOf(hit)->word : ""; break;
        case NodeColumn:
            // The node is looked up anew for each cell, so a deleted node leaves its name cell
            // unset while the other columns are still filled.
            if (const UxChartNode* node = host_.project().chart().find(hit.node))
                cell.text = node->name;
            break;
        case LineColumn: cell.text.createInt(hit.line); break;
        case CommandColumn:
            cell.text = report_.kind == SearchResultDialogParam::Kind::Nodes ? "----" : commandName(hit.type);
            break;
        case TextColumn: cell.text = hit.text; break;
    }
}

const UxSCVSearch* ResultWindow::selectedHit() const {
    const int row = list_.nextSelected();
    // Guards both ends: a negative row means no selection, and a row past the end may come from a
    // list longer than rows_.
    return row >= 0 && row < std::ssize(rows_) ? rows_[row] : nullptr;
}

bool ResultWindow::onOk() {
    const UxSCVSearch* hit = selectedHit();
    const UxChartNode* node = hit ? host_.project().chart().find(hit->node) : nullptr;
    if (!node)
        return false;
    // A line counted in a file is converted to the row it has once the node is open. Hits found in
    // an open editor already count such rows, and CMD_SYSTEM hits keep their line as it is.
    const bool isStoredRow = hit->type != CMD_SYSTEM && !std::ranges::count(report_.searchedInViews, hit->node);
    host_.editViews().openNode(hit->node, isStoredRow ? rowAfterOpening(host_.project(), *node, hit->line) : hit->line);
    // False keeps the list open, so that the author can go on to the next hit.
    return false;
}

void ResultWindow::showSelectedNode() {
    const UxSCVSearch* hit = selectedHit();
    if (UxChartNode* node = hit ? host_.project().chart().find(hit->node) : nullptr)
        showNode(host_, node);
}

void ResultWindow::onChange(int id) {
    // Other reports have no explanation field, so the hit stays null for them and both branches
    // are skipped.
    const UxSCVSearch* hit = id == List && listsProblems() ? selectedHit() : nullptr;
    // A warning is explained by its own text rather than by its kind, so this test must come
    // before the one for the category.
    if (hit && hit->level == kWarning)
        explain("[【0xC00000】warning【-1】]です。\n" + hit->text);
    else if (const Category* category = hit ? categoryOf(*hit) : nullptr)
        explain(category->explanation);
}

void ResultWindow::explain(TextView text) {
    setItemTextOrRich(hwnd, Explanation, text);
}
