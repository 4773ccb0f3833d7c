/*
 * Lets the author choose which problems to look for and in which nodes, runs the search from
 * inside the dialog, and hands the result to the caller. The check boxes come from one table that
 * is used for the layout, the initial ticks and the category mask. The dialog also maintains the
 * list of scenes that are excluded from checks. That list is a view of flags in the nodes: each
 * change is written to the project at once and then the list is gathered again, so closing the
 * dialog does not take it back.
 */
#include "editor/chart/problem_dialog.h"

#include "editor/chart/node_commands.h"
#include "editor/widgets/editor_dialog.h"
#include "editor/widgets/node_picker.h"
#include "editor/widgets/report_list.h"
#include "lib/core/ui/progress_dialog.h"

namespace {

// One row here is enough to add a check box: layout, onInit and accept all walk this table. The
// ids must differ from those of the other controls in the dialog.
constexpr struct {
    int id;
    const char* caption;
    ProblemCategory category;
    const char* help;
} kCheckBoxes[] = {
    {1078, "SCEを出力する必要があるノード", kOutdatedProblem,
     "SCEを出力しなければならないノードを検出します。\nSCEを出力しなければならないとは、次の状況を指す\n"
     "1.【0xC00000】SCEがない【-1】\n2.【0xC00000】SCEよりもPLNが新しい【-1】"},
    {1079, "分岐エラー", kBranchProblem,
     "ノードの接続とシナリオ移動コマンドに不整合があるノードを検出します。\n"
     "なお、derare上でのノードの接続はゲームの実行には無関係です。"
     "ゲームの【0xC00000】実行時のシナリオ移動は、あくまでもシナリオ上に配置されたシナリオ移動コマンドによって行われま"
     "す【-1】。"
     "ただし、各種エラー検出等に有利になりますので、なるべく正しく接続することをお勧めします。"},
    {1080, "異常なオブジェクトID", kObjectIdProblem,
     "シナリオで安全に使うことが出来ることが保証されていない非同期演出用オブジェクトID(OID)を検出します。\n"
     "範囲外の不正なOIDである場合と、内部で利用される可能性があるOIDである場合があります。"
     "後者の場合は、内部で使用されていないタイミングでなら利用可能ですが、通常このエラーは修正して下さい。"},
    {1081, "転送元をはみ出す転送元領域指定", kSourceAreaProblem,
     "転送元領域指定が、転送元画像（ソース画像）の範囲からはみ出しているものを検出します。\n"
     "古いバージョンでははみ出しを無視していましたが、アスペクト比固定が追加されたため、エラーとして修正を要求するよう"
     "になりました。"
     "古いゲームを移植するときは、かならずチェックして修正して下さい。"
     "現在は、はみ出しが存在すると不正なエラーで落ちることがあります。"},
    {1082, "ブロックをまたぐ非同期演出", kAsyncProblem,
     "非同期演出がブロックをまたいでいることを検出します。\n"
     "非同期演出がテンポラリ以外の【0xC00000】ブロックをまたぐ場合、そのブロックからロードされた際の当該非同期演出の復"
     "帰は、ロードブロックを利用して手作業で行わなければなりません【-1】。\n"
     "この検出は、あくまでもブロックをまたいでいることだけを検出していて、実際にロードブロックで復帰させられているかど"
     "うかは調べていませんのでご注意下さい。\n"
     "非同期演出継続時はブロックを作らないのが簡単ですが、もの凄く長いシーンなどは、ロード復帰時間を短縮するために、適"
     "切にブロックを切ってロードブロックで復帰させたほうが良いでしょう。"},
    {1083, "ブロックをまたぐレイヤー", kLayerProblem,
     "作成した一般的レイヤーがブロックをまたいでいることを検出します。\n"
     "一般的なレイヤーがテンポラリ以外の【0xC00000】ブロックをまたぐ場合、そのブロックからロードされた際のレイヤーの再"
     "構築は、ロードブロックを利用して手作業で行わなければなりません【-1】。\n"
     "この検出は、あくまでもブロックをまたいでいることだけを検出していて、実際にロードブロックで再作成させられているか"
     "どうかは調べていませんのでご注意下さい。\n"
     "レイヤーが存在している間はブロックを作らないのが簡単ですが、もの凄く長いシーンなどは、ロード復帰時間を短縮するた"
     "めに、適切にブロックを切ってロードブロックで再作成したほうが良いでしょう。"},
    {1084, "シナリオファイルをまたぐクリッパー", kClipperProblem,
     "作成したクリッパーが、シナリオの最後まで破棄されなかったことを検出します。\n"
     "通常、シナリオ内で作成した【0xC00000】クリッパーは、そのシナリオ内で破棄するべきですが、そうしなくても問題がある"
     "わけではありません【-1】。"
     "ただ、それ以降のシナリオで分かりにくいバグの元になる可能性があるため、検出が行われています。\n"
     "なお、クリッパーはセーブロードの対象で、ロード時は自動的に復帰します。"},
    {1085, "JUMP/CALLの飛び先調査", kJumpTargetProblem,
     "そのシーン内に存在しない、ジャンプコマンドやコールコマンドの飛び先を検出します。"},
    {1086, "演出ブロックの不整合", kSkipBlockProblem,
     "演出ブロックの不整合を検出します。閉じてないものや作られていないもの、シーンをまたぐものなどが対象です。"},
    {1798, "その他", kOtherProblem,
     "その他のエラーを検出します。\n現在の所、検出されるエラーは次の通りです。\n"
     "1.【0xC00000】コントロールプロパティの保存/操作/復帰関連【-1】 (action344)\n"
     "2.【0xC00000】レイヤープロパティの保存/復帰関連【-1】 (action345)"},
};

// Shown disabled, and not read by accept.
constexpr int kReservedBoxes[] = {1087, 1088, 1089, 1090};
// The order must match ProblemRun::Scope, because accept casts the index of the checked button to
// that type.
constexpr int kScopeRadios[] = {1585, 1596, 1607};

class ProblemDialog : public EditorDialog {
public:
    explicit ProblemDialog(ChartHost& host) : EditorDialog(host, "問題の検出"), chartHost_(host) {}

    // Null until a run has taken place. A run that was cancelled midway still leaves a value here,
    // with its cancelled flag set.
    std::optional<Problems> problems;

private:
    enum Item { Add = 1052, Remove = 1053, Excluded = 1490 };

    Layout layout() override {
        Layout checks = column();
        for (const auto& box : kCheckBoxes)
            checks.add(checkBox(box.id, box.caption).help(box.help));
        Layout reserved = row();
        for (const int id : kReservedBoxes)
            reserved.add(checkBox(id, "reserved.").disabled().help("拡張用のチェックボックスです。"));
        return column(
            row(group("検出する問題", std::move(checks), std::move(reserved)), exclusionGroup()),
            group(
                "対象ノード",
                radio(kScopeRadios[0], "エラーチェックが禁止されていないノードのみ調べる")
                    .help("チェックすると、エラーチェックを禁止したシナリオ以外のエラーチェックを行います。"),
                radio(kScopeRadios[1], "エラーチェックが禁止されているノードのみ調べる")
                    .help("チェックすると、エラーチェックを禁止したシナリオのみ、エラーチェックします。"),
                radio(kScopeRadios[2], "全てのノードを強制的に調べる")
                    .help(
                        "チェックすると、エラーチェックの禁止を無視して、全てのシナリオのエラーチェックを行います。")));
    }

    Layout exclusionGroup() {
        // With LVS_OWNERDATA the control stores no rows. It knows their number and asks for each
        // text when it draws, through the callback that onInit installs.
        return group(
            "エラーチェックを行わないシナリオ",
            row(listView(Excluded)
                    .style(LVS_OWNERDATA)
                    .chars(30)
                    .lines(8)
                    .help(
                        "エラーチェックを行わないシナリオの一覧です。\n"
                        "正しいことがはっきりしているけれども、構造上エラーが検出される title.pln などを指定します。"),
                column(button(Add, "< 追加")
                           .on([this] { exclude(); })
                           .help("エラーチェックを行わないシナリオを追加します。"),
                       button(Remove, "> 削除")
                           .on([this] { includeSelected(); })
                           .help("エラーチェックを行わないシナリオを削除します。"))));
    }

    int hintLines() const override { return 6; }
    Layout closingRow() override { return okCancel("実行", "終了"); }

    // All checks start ticked, with the scope that leaves out the excluded scenes.
    void onInit() override {
        for (const auto& box : kCheckBoxes)
            check(box.id);
        check(kScopeRadios[0]);
        // The row is looked up in excluded_ at the time of drawing, so that list and the row count
        // have to change together, as listExcluded sees to. A serial that no longer resolves
        // leaves the cell blank.
        list_.setUp(hwnd, Excluded, {{"ノード名", 200}}, [this](int row, int, UxLVCDATA& cell) {
            if (const UxChartNode* node = nodeAt(row))
                cell.text = node->name;
        });
        listExcluded();
        hint(
            "この機能は、スクリプト内の気がつきにくい問題を一括して検出します。\n"
            "どのような設定にしても、【0xC00000】SCEを出力する必要があるノード【-"
            "1】のチェックは全ノードが対象になります。");
    }

    std::optional<LRESULT> onNotify(NMHDR& notification) override {
        // nodeAt turns a row outside the list into null, so such a click shows nothing. The dialog
        // stays open while the chart moves to the node.
        if (UxChartNode* node = notification.code == NM_CLICK ? nodeAt(list_.nextSelected()) : nullptr)
            showNode(chartHost_, node);
        return std::nullopt;
    }

    // Accepts any row number, including a negative one. The list holds serials, so the node is
    // looked up in the chart on each call.
    UxChartNode* nodeAt(int row) const {
        return row >= 0 && row < std::ssize(excluded_) ? project().chart().find(excluded_[row]) : nullptr;
    }

    // Gathers every file node first and then drops those without the flag, so the flags in the
    // nodes stay the one record of what is excluded. The lookup needs no null test because the
    // serials were collected just before.
    void listExcluded() {
        excluded_ = collectNodes(project(), NodeFilter::Files);
        std::erase_if(excluded_, [this](NodeSerial node) {
            return !(project().chart().find(node)->state & UxChartNode::kExcludedFromChecks);
        });
        list_.showRows(excluded_.size());
    }

    void exclude() {
        UxChartNode* node = pickNode(hwnd, project());
        if (!node)
            return;
        // Picking a scene that is listed already gives a hint and does not mark the project as
        // modified.
        if (node->state & UxChartNode::kExcludedFromChecks)
            return hint("指定されたノードはすでに登録されています。");
        // Takes effect immediately, so a run started from this same dialog already sees it.
        node->state |= UxChartNode::kExcludedFromChecks;
        project().markModified();
        listExcluded();
    }

    void includeSelected() {
        // The list is gathered again after the loop, not within it, because the row numbers refer
        // to the present excluded_. With rows 1 and 3 selected, a refresh after the first would
        // move the second scene to row 2. With nothing selected the project is not marked as
        // modified.
        for (const int row : list_.selectedItems()) {
            nodeAt(row)->state &= ~UxChartNode::kExcludedFromChecks;
            project().markModified();
        }
        listExcluded();
    }

    // Runs the search while the dialog is still open, so the progress display has it as its parent
    // and a refusal can return the author to the same settings.
    Refusal accept() override {
        ProblemRun run{.scope = static_cast<ProblemRun::Scope>(checkedIndex(kScopeRadios))};
        for (const auto& box : kCheckBoxes)
            run.categories |= isChecked(box.id) ? box.category : 0;
        // Any check other than the one for outdated output also reports missing staging files.
        // Ticking the first box alone leaves the mask at kOutdatedProblem; adding the branch check
        // brings in kNoStagingFileProblem as well. With no box ticked the mask stays 0.
        if (run.categories & ~kOutdatedProblem)
            run.categories |= kNoStagingFileProblem;
        DialogProgress progress(hwnd);
        problems = findProblems(project(), run, progress);
        // Null means that the chosen scope holds no node to check, and the dialog stays open with
        // this message. An empty result is accepted, and the caller reports it.
        return problems ? Refusal() : "調査する【0xC00000】ノードがありません【-1】。";
    }

    ChartHost& chartHost_;
    NodeList excluded_;
    ReportList list_;
};

}  // namespace

std::optional<Problems> runProblemDialog(ChartHost& host) {
    ProblemDialog dialog(host);
    dialog.doModal(host.mainWindow());
    // The button that closed the dialog need not be checked: without a successful run problems is
    // still null. The explicit move is needed because a member is not moved out on return by
    // itself.
    return std::move(dialog.problems);
}
