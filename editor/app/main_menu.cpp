/*
 * Defines the menu bar and the node context menu as tables that pair each command id with a
 * caption, an action and a need, and leaves building, greying and running them to the functions of
 * menu_table. The menu bar's table is built once and kept; the context menu's is made anew for the
 * node that was clicked. Project history is the exception: its items are made when their popup
 * opens, and their ids are resolved before the table is searched. Actions are plain function
 * pointers, so the small templates and lambdas here fit functions with other signatures to that
 * type.
 */
#include "editor/app/main_menu.h"

#include "editor/app/about.h"
#include "editor/app/image_edit.h"
#include "editor/app/menu_table.h"
#include "editor/app/project_commands.h"
#include "editor/app/project_history.h"
#include "editor/app/settings_dialog.h"
#include "editor/app/voice_dialogs.h"
#include "editor/chart/bulk_commands.h"
#include "editor/chart/message_id_commands.h"
#include "editor/chart/message_tools.h"
#include "editor/chart/node_commands.h"
#include "editor/chart/problem_commands.h"
#include "editor/chart/project_search.h"
#include "editor/chart/resource_dialogs.h"
#include "editor/chart/screenplay_dialog.h"
#include "editor/chart/snapshot_dialogs.h"
#include "editor/lineedit/node_files.h"
#include "editor/sysscreen/cg_mode_thumbnail_dialog.h"
#include "editor/sysscreen/dummy_cg_dialogs.h"
#include "editor/sysscreen/dummy_file_dialog.h"
#include "editor/sysscreen/picture_sorter_dialog.h"
#include "editor/sysscreen/tally_comparison_dialog.h"
#include "editor/widgets/boxes.h"
#include "editor/widgets/project_folder_dialog.h"
#include "editor/widgets/release_dialogs.h"
#include "editor/widgets/test_play.h"
#include "editor/widgets/tool_links.h"
#include "lib/core/system/command_line.h"
#include "lib/core/ui/rich_text.h"
#include "lib/protocol/position_tool.h"

namespace {

// History items take consecutive ids from here, so 40009 stands for index 2. The next id used by a
// table is 40023, which leaves room for 16 entries, 40007 to 40022.
constexpr int kFirstHistoryId = 40007;
// Submenus have no command id, so the history popup is found by position: first menu of the bar,
// third item in it. Reordering mainMenu() or the top of fileMenu() means changing these two
// numbers.
constexpr int kFileMenuPosition = 0;
constexpr int kHistoryMenuPosition = 2;

// This need does not grey a command: runMenuCommand asks for the folder when the command is
// chosen. The two below grey it while the selection does not fit.
constexpr auto kInProject = MenuEntry::ProjectFolder;
constexpr auto kOnNode = MenuEntry::SelectedNode;
constexpr auto kOnScene = MenuEntry::SelectedScene;

// A pointer to a function taking ChartHost& does not convert to one taking ImageEdit&, even though
// ImageEdit derives from ChartHost. Each instance of this template is a function of the right type
// that passes the editor on.
template <void (*command)(ChartHost&)>
void run(ImageEdit& editor) {
    command(editor);
}

// The progress is a template argument because an action, being a plain function pointer, can't
// carry a captured value.
template <int progress>
void listByProgress(ImageEdit& editor) {
    showProgressNodeList(editor, progress);
}

template <ProjectFolder kind>
void openFolder(ImageEdit& editor) {
    editor.project().paths().openProjectFolder(kind);
}

// The position is fixed, so a new node doesn't go to where the context menu was opened.
void addNode(ImageEdit& editor) {
    constexpr FCPoint kPosition{16, 16};
    createNewNode(editor, kPosition);
}

// Dereferences the selection unchecked. The entries that use it need a selected scene, and
// runMenuCommand tests that again just before the call; a new caller has to guarantee the same.
void editSelectedNode(ImageEdit& editor) {
    editor.openEditView(editor.nodeTree().selectedNode()->serial());
}

void editScenarioText(ImageEdit& editor) {
    // An entry has room for one need, and here that is the selected scene, so the project folder
    // is asked for in the action itself.
    if (ensureProjectFolder(editor))
        openNodeScenarioText(editor.handle, editor.project(), *editor.nodeTree().selectedNode());
}

void showViewList(ImageEdit& editor) {
    if (editor.editViews().empty())
        infoBox(editor.handle, "現在編集中のノードはありません。");
    else
        editor.editViews().showWindowList(editor.handle);
}

// For dialogs that report whether something was changed: the chart is redrawn only when `dialog`
// returns true.
template <bool (*dialog)(EditorHost&)>
void editAndRedraw(ImageEdit& editor) {
    if (dialog(editor))
        editor.nodeTree().refreshChart();
}

void startScriptPrinter(ImageEdit& editor) {
    // Quoted so that a folder path with spaces reaches the tool as one argument.
    startTool(editor, kScriptPrinterFile,
              quoteArgument(editor.project().paths().getProjectPath(ProjectFolder::Screenplay)));
}

// Commands that several menus offer.
const MenuEntry kQuickAccess{40272, "クイックノードアクセス... (&Q)", [](ImageEdit& e) { e.quickAccess().open(); }};
// An entry offered in several menus keeps its id, action and need; captioned() changes only the
// text. A lookup by id may therefore stop at whichever copy comes first.
const MenuEntry kDebugViewer{40114, "DebugViewの起動 (&D)ebug", [](ImageEdit& e) { startTool(e, kDebugViewerFile); }};
const MenuEntry kReleaseNames{40435, "リリース名の設定(&N)...", editAndRedraw<editReleaseNames>};
const MenuEntry kCheckMessageIds{40394, "メッセージIDのチェック... (&M)essage",
                                 [](ImageEdit& e) { e.messageIdWindow().runCheck(); }, kInProject};
const MenuEntry kPrintScripts{40242, "台本の印刷 (&P)rint", startScriptPrinter, kInProject};
const MenuEntry kCheckResources{40133, "足りないリソースを検出する (&C)heck",
                                [](ImageEdit& e) { openResourceCheckDialog(e); }, kInProject};

// The history submenu must stay third, as kHistoryMenuPosition says. Its single entry is a
// placeholder that prepareMainMenuPopup replaces when the popup opens. Lambdas wrap openProject
// and saveProject because these also take a path, and default arguments are not available through
// a function pointer.
MenuTable fileMenu() {
    return {
        {40001, "新規作成...(&N)", newProject},
        {40023, "最新のプロジェクトを開く(&L)", openLatestProject},
        {"プロジェクト履歴から開く(&H)", {{kFirstHistoryId, "未使用"}}},
        {40002, "開く...(&O)", [](ImageEdit& e) { openProject(e); }},
        {},
        {40003, "保存する(&S)", [](ImageEdit& e) { saveCurrentProject(e); }, MenuEntry::UnsavedChanges},
        {40004, "名前を付けて保存する...(&A)", [](ImageEdit& e) { saveProject(e); }},
        {},
        {40376, "全PLNのスナップショットを撮る...(&K)", [](ImageEdit& e) { takeSnapshot(e); }, kInProject},
        {40378, "スナップ以降更新されたPLNの取得...(&U)", run<compareSnapshots>, kInProject},
        {},
        {"フォルダを開く(&F)",
         {
             {40285, "&PLNフォルダを開く", openFolder<ProjectFolder::Staging>, kInProject},
             {40286, "&ZEV(local)フォルダを開く", openFolder<ProjectFolder::Fastcard>, kInProject},
             {40290, "ZEV(Global)フォルダを開く", openFolder<ProjectFolder::SharedFastcard>},
             {40287, "&Gameフォルダを開く", openFolder<ProjectFolder::Game>, kInProject},
             {40288, "&Resourceフォルダを開く", openFolder<ProjectFolder::RawMaterial>, kInProject},
             {40289, "&Projectフォルダを開く", openFolder<ProjectFolder::Root>, kInProject},
         }},
        {},
        {40006, "終了する(&X)", [](ImageEdit& e) { e.postMessage(WM_CLOSE); }},
    };
}

MenuTable editMenu() {
    return {
        kQuickAccess,
        {40192, "シナリオテキストの編集 (&S)cenario", editScenarioText, kOnScene},
        {40193, "演出の編集 (&E)dit", editSelectedNode, kOnScene},
        {},
        {40212, "全SCEの再作成... (R)ebuild", run<rebuildAllSce>, kInProject},
        {40431, "更新が必要なSCEの作成... (&B)ilud", run<updateSce>, kInProject},
        {},
        {40254, "作られていないPLNをシナリオから作成する", run<convertMissingStagingFiles>, kInProject},
        {40240, "[TM] 全ノードのＰＬＮをシナリオから作成する", run<convertAllScenarioTexts>, kInProject},
        {40467, "全ノードの進捗表示を更新する", run<updateProgressMarks>, kInProject},
    };
}

// The node lists at the top and those by progress have no need, so they run without asking for a
// project folder. The searches and the checks for outdated files ask for one first.
MenuTable searchMenu() {
    return {
        {40429, "コマンドを検索(&C)...", run<searchProject>, kInProject},
        {40141, "文字列を検索(&S)...", run<searchProject>, kInProject},
        kQuickAccess,
        {},
        {40135, "全ノード一覧 (&N)...", run<pickAndOpenNode>},
        {40136, "独立ノード検出 (&I)...", run<findIsolatedNodes>},
        {40137, "終端ノード検出 (&E)...", run<findEndNodes>},
        {"進捗別のノード一覧(&P)",
         {
             {40199, "未編集のノード一覧 (&0)", listByProgress<UxChartNode::NotDirected>},
             {40200, "演出中のノード一覧 (&1)", listByProgress<UxChartNode::Directing>},
             {40201, "承認待ちノード一覧 (&2)", listByProgress<UxChartNode::AwaitingApproval>},
             {40202, "修正待ちノード一覧 (&3)", listByProgress<UxChartNode::AwaitingCorrections>},
             {40203, "完成ノード一覧 (&4)", listByProgress<UxChartNode::Complete>},
             {40204, "保留ノード一覧 (&5)", listByProgress<UxChartNode::OnHold>},
         }},
        {"更新が必要なノード(&U)",
         {
             {40243, "(&1) PLNが出力されていないノード検出", run<findNodesWithoutPln>, kInProject},
             {40244, "(&2) ORG->PLNの更新が必要なノード検出", run<findNodesNeedingPlnUpdate>, kInProject},
             {40246, "(&3) SCEが出力されていないノード検出", run<findNodesWithoutSce>, kInProject},
             {40245, "(&4) PLN->SCEの更新が必要なノード検出", run<findNodesNeedingSceUpdate>, kInProject},
         }},
    };
}

MenuTable checkMenu() {
    return {
        {40430, "エラーの一括チェック... (&E)rror", run<detectProblems>, kInProject},
        {},
        {40249, "分岐エラーがあるノードの検出 (B)ranch", run<detectBranchErrors>, kInProject},
        {40432, "JUMP/CALLの飛び先異常の検出(&J)", run<detectMissingJumpTargets>, kInProject},
        {40269, "例外的なobjectIDの検出 (&O)", run<detectNonstandardObjectIds>, kInProject},
        {40385, "転送元画像をはみ出す転送元領域指定の検出 (&C)", run<detectClipOutsideSource>, kInProject},
        {40386, "ブロックをまたぐ非同期演出の検出 (&A)", run<detectAsyncAcrossBlocks>, kInProject},
        {40421, "ブロックをまたぐレイヤーの検出 (&Y)", run<detectLayersAcrossBlocks>, kInProject},
        {40400, "ファイル(PLN)をまたぐクリッパーの検出 (&L)", run<detectClippersAcrossScenes>, kInProject},
        {},
        kCheckMessageIds,
        kCheckResources.captioned("存在しないリソースの検出 (&R)"),
    };
}

MenuTable runMenu() {
    return {
        {40102, "ゲームを実行する (&P)lay game", [](ImageEdit& e) { runGameFromScene(e); }},
        kDebugViewer,
        {},
        {40108, "テスト用", [](ImageEdit& e) { infoBox(e.handle, "現在行われているテストはありません"); }},
    };
}

// The flowchart entry has no action and so is shown greyed.
MenuTable scriptMenu() {
    return {
        kCheckMessageIds,
        {40189, "メッセージIDを振る... (&N)umbering", run<openNumberingDialog>, kInProject},
        {40194, "各キャラ音声数情報... (&I)nfo", run<showMessageIdUsage>, kInProject},
        {},
        {40191, "台本の出力 (&O)utput", run<outputScreenplays>, kInProject},
        kPrintScripts,
        {40471, "テキスト出力ユーティリティ (O)ut...", run<openMessageOutputDialog>, kInProject},
        {40469, "フローチャートの出力... (&F)low"},
        {},
        {40406, "音声データの作成... (&V)", [](ImageEdit& e) { openVoiceConvertDialog(e); }, kInProject},
    };
}

MenuTable releaseMenu() {
    return {
        {40132, "ゲームをリリースする (&R)elease", [](ImageEdit& e) { openReleaseDialog(e); }, kInProject},
        kCheckResources,
        {},
        kReleaseNames.captioned("リリース名の設定 (&N)ame..."),
    };
}

// Captions differ from those in the other menus, but kDebugViewer and kPrintScripts run the same
// commands under the same ids. The palette entry has no action and stays greyed.
MenuTable toolMenu() {
    return {
        {40113, "ruzed(位置指定ツール)の起動(&P)", [](ImageEdit& e) { startTool(e, position_tool::kProgramFile); }},
        kDebugViewer.captioned("(&D)ebugViewの起動"),
        kPrintScripts.captioned("foliant(台本印刷ツール)の起動(&S)"),
        {40295, "(C)Gパレットの起動"},
        {},
        {40297, "イベント画像の振り分け (L)", [](ImageEdit& e) { openPictureSorter(e, e.handle); }, kInProject},
        {40301, "CGモード用サブサムネールの作成 (&T)", [](ImageEdit& e) { openSubThumbnailDialog(e, e.handle); },
         kInProject},
        {40241, "ダミー用イベントCGの作成 (D)", [](ImageEdit& e) { openDummyCgDialog(e, e.handle); }, kInProject},
        {40426, "ダミーファイルの作成 (&F)", [](ImageEdit& e) { openDummyFileDialog(e, e.handle); }},
        {},
        {40399, "アーカイブ音声データの調査 (&V)", [](ImageEdit& e) { surveyArchivedVoices(e); }, kInProject},
        {40276, "CPP内リソースの検出支援(旧タイトルの移植用)", [](ImageEdit& e) { openCppResourceDialog(e); }},
        {40427, "tally.exeの結果比較(&K)", [](ImageEdit& e) { openTallyComparison(e, e.handle); }},
        {40476, "トラブルレスキュー...", run<runRescue>, kInProject},
        {},
        {"アップデート(&U)", {{40415, "プロジェクト内の実行ファイル (&P)", updateRuntimeFiles, kInProject}}},
    };
}

MenuTable settingsMenu() {
    return {
        {40005, "プロジェクトの設定(&P)", openProjectSettings},
        kReleaseNames,
        {40437, "注目するリリースモードの指定(&V)...", editAndRedraw<chooseReleaseMode>},
        {},
        {40039, "プロジェクト履歴の消去(&C)...",
         [](ImageEdit& e) { clearProjectHistory(e.configuration().recentProjects); }},
    };
}

MenuTable windowMenu() {
    return {
        {40104, "編集中のビュー一覧(&V)...", showViewList},
        {40292, "最近編集したノード(&R)...", [](ImageEdit& e) { showRecentNodes(e, e.handle); }},
        kQuickAccess,
        {},
        {40142, "全ての編集ウィンドウを保存して閉じる(&C)",
         [](ImageEdit& e) { e.editViews().closeAllEditViews(true); }},
    };
}

MenuTable helpMenu() {
    return {
        {40270, "ヘルプ補完ドキュメント(&H)", [](ImageEdit&) { openLink("http://help/index.html"); }},
        {40188, "バージョン情報(&V)", [](ImageEdit& e) { showEditorAbout(e); }},
    };
}

const MenuTable& mainMenu() {
    // Built on the first call, not at program start, so the shared entries above, which are
    // initialized at run time, are ready to be copied. Later calls return the same table.
    static const MenuTable table = {
        {"ファイル(&F)", fileMenu()},     {"編集(&E)", editMenu()},   {"検索(&S)", searchMenu()},
        {"チェック(&C)", checkMenu()},    {"実行(&P)", runMenu()},    {"台本・音声(&V)", scriptMenu()},
        {"リリース(&R)", releaseMenu()},  {"ツール(&T)", toolMenu()}, {"設定(&O)", settingsMenu()},
        {"ウィンドウ(&W)", windowMenu()}, {"ヘルプ(&H)", helpMenu()},
    };
    return table;
}

/// The commands work on the selected node.
MenuTable nodeMenu(const UxChartNode* node) {
    // Dereferencing the selection is covered by kOnNode: without a selected node the entry is
    // greyed and does not run.
    const MenuEntry properties{40034, "このノードのプロパティ...(&P)",
                               [](ImageEdit& e) { editNodeSettings(e, *e.nodeTree().selectedNode()); }, kOnNode};
    const MenuEntry newScene{40026, "新規ファイル作成(&F)", addNode};
    // The depth in the tree decides the menu. A click beside all nodes gives null and is treated
    // like the root, where only a group can be added.
    if (!node || !node->parent())
        return {{40024, "新規グループ作成(&G)", addNode}};
    // A node directly below the root is a group: its parent exists but has no parent. Nodes any
    // deeper get the full menu at the end.
    if (!node->parent()->parent())
        return {newScene,
                {40025, "このノードを削除(&D)", [](ImageEdit& e) { notImplementedBox(e.handle); }},
                {},
                properties};
    // Editing is greyed unless the node is a scene, and running the node is greyed because the
    // entry has no action. The addNode entry is the group menu's with another caption.
    return {
        {40038, "このノードを編集する...(&E)", editSelectedNode, kOnScene},
        {40106, "このノードを実行する(&X)"},
        {},
        newScene.captioned("新規ノード作成(&N)"),
        {40027, "このノードを削除(&D)", [](ImageEdit& e) { deleteNode(e, *e.nodeTree().selectedNode()); }, kOnNode},
        {},
        properties,
    };
}

}  // namespace

HMENU buildMainMenu(ImageEdit& editor) {
    // Items are greyed for the state at this moment; prepareMainMenuPopup brings them up to date
    // whenever a popup opens.
    return buildMenuBar(menuItems(editor, mainMenu()));
}

void prepareMainMenuPopup(ImageEdit& editor, HMENU popup) {
    // Compares handles to recognize the history popup. Every other popup keeps its items and only
    // has them enabled or greyed.
    if (popup != GetSubMenu(GetSubMenu(GetMenu(editor.handle), kFileMenuPosition), kHistoryMenuPosition)) {
        updateMenuState(editor, mainMenu(), popup);
        return;
    }
    // Removes position 0 each time, since the remaining items move up. This clears the placeholder
    // at first and the previous list on later openings, so entries don't pile up.
    while (GetMenuItemCount(popup) > 0)
        RemoveMenu(popup, 0, MF_BYPOSITION);
    appendMenuItems(popup, historyMenuItems(editor.configuration().recentProjects, kFirstHistoryId));
}

void runMainMenuCommand(ImageEdit& editor, int id) {
    // History ids aren't in the table beyond the placeholder, so they are tried first: 40008 gives
    // index 1. Any other command gives an index outside the list, such as -6 for 40001, and relies
    // on historyEntry returning an empty path for it.
    if (const FCString path = historyEntry(editor.configuration().recentProjects, id - kFirstHistoryId); !path.empty())
        openProject(editor, path);
    else
        runMenuCommand(editor, mainMenu(), id);
}

void runNodeMenu(ImageEdit& editor, POINT position) {
    UxChartNode* node = editor.nodeTree().nodeAt(position);
    // Beside the items the root's menu is offered, so the root is what its command must find selected.
    editor.nodeTree().selectChartNode(node);
    // Made after the selection, because menuItems greys entries by the node selected in the tree,
    // not by `node`.
    const MenuTable table = nodeMenu(node);
    // The chosen id is looked up in the same local table the popup was made from, since commands
    // such as 40038 are not in the main menu's table.
    runMenuCommand(editor, table, chooseFromPopup(editor.handle, menuItems(editor, table), position));
}
