/*
 * Holds the constant table that drives how project settings are stored, written to an ini file,
 * shown and edited. A row ties one member of `ProjectSettings`, or the recording switch, to its
 * file position, ini key, tree branch, editor and texts. Callers walk the rows through
 * `settingFields` and call the methods of `SettingField` on them, which read or write the member
 * in the settings that the caller passes in. The table holds no setting's value and never changes,
 * so it serves any number of projects. `settingGroupLabel` supplies the heading for the branch
 * that a row names.
 */
#include "editor/model/project/setting_table.h"

namespace {

using S = ProjectSettings;
using WhenUnset = SettingField::IniEntry::WhenUnset;
using enum SettingEditor;

// Row order is the order of the settings tree, so the rows of a group stay together, and those
// that name no group, and so default to Hidden, close the table. The first number in `stored` does
// not follow that order: the positions 1 to 34 occur once each, and a row that moves keeps its
// number, or existing project files would be read into the wrong members. The second number is a
// file version: `backupCount` with {14, 5} stands at position 14 from version 5 on. A new stored
// field therefore takes an unused position and names the version that introduces it.
constexpr SettingField kFields[] = {
{.member = &S::projectName, .stored = {1}, .ini = {"CLASS"}, .group = SettingGroup::Project, .editor = Text, .label = "プロジェクト名", .help = "プロジェクト名の設定を行います。\n"
"この値は、projectName.ini/projectName.system.dat で使用されます。"},
{.member = &S::projectFolder, .stored = {2}, .group = SettingGroup::Project, .editor = Folder, .label = "プロジェクトパス", .editedLabel = "プロジェクトフォルダ", .help = "プロジェクトフォルダの設定を行います。\n全ての相対フォルダはこのフォルダをカレントにします。"},
{.member = &S::scenarioKey, .stored = {33, 9}, .group = SettingGroup::Project, .label = "プロジェクト識別子", .help = "プロジェクトの識別ＩＤを指定します。16進8桁の数値2個からなります"},
{.member = &S::projectGuid, .stored = {5, 11}, .ini = {"GUID", "setting", WhenUnset::Keep}, .group = SettingGroup::Project, .editor = Text, .label = "GUID", .help = "プロジェクトのGUIDを {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX} の形式で指定します。\n"
"省略できますが、ローカライズには必要です。"},
{.member = S::NovelStyle, .group = SettingGroup::Project, .editor = Choice, .label = "テキスト->PLN時のテキスト表示方法の設定", .wording = {"ノベル風", "ＡＤＶ風"}, .help = "ＡＤＶ風にすると、メッセージ表示前にページをクリアします。"
"ノベル風だとクリアせず改行が行われます。"},

{.member = S::PreferToolFolder, .group = SettingGroup::Editor, .editor = Choice, .label = "ツール起動優先パス", .editedLabel = "ツール起動パスの優先順指定", .wording = {"ide\\tools\\を優先", "ＯＳ標準"}, .firstOnWording = "ide\\tools\\", .help = "ide\\tools\\を選択すると、まずここから外部ツールを検索するようになります。"},
{.member = &S::backupCount, .stored = {14, 5}, .group = SettingGroup::Editor, .editor = Number, .label = "PLNバックアップ履歴の個数", .caption = "PLNバックアップ履歴数", .help = "PLNバックアップファイルを、過去いくつまで遡って残すかを指定します。"},
{.member = S::ForbidMessageIdReset, .group = SettingGroup::Editor, .editor = Choice, .label = "全メッセージIDの再設定", .wording = {"禁止する", "許可する"}, .help = "メッセージIDのリナンバーを禁止します。"
"台本を収録に回した後、間違えてリナンバーを実行してしまうのを防ぐために利用します。"},
{.member = &S::thumbnailTool, .stored = {6, 6}, .group = SettingGroup::Editor, .editor = File, .label = "サムネール用外部ツール", .detail = "実行ファイル,*.exe,全てのファイル,*.*", .help = "画像選択用サムネール表示外部ツールを設定します。vixやsusieをお薦めします。"
"設定しない場合ファイル名選択になります。"},
{.member = &S::thumbnailToolArgs, .stored = {7, 6}, .group = SettingGroup::Editor, .editor = Text, .label = "サムネール用外部ツールコマンドライン", .help = "サムネール用外部ツールのコマンドラインを指定します。%fが現在のフォルダ名に置き換わります。"},
{.member = S::ForbidCommandHelp, .group = SettingGroup::Editor, .editor = Choice, .label = "コマンドヘルプの自動表示", .wording = {"自動表示を禁止する", "自動表示を許可する"}, .help = "コマンドの編集ダイアログ表示時にヘルプが自動表示される機能を利用するかどうかを指定します。"
"表示したくない場合は禁止して下さい。"},
{.member = S::UseCommandPalette, .group = SettingGroup::Editor, .editor = Choice, .label = "演出コマンド入力方式", .wording = {"コマンドパレットを使う（推奨）", "メニューを使う（旧UI）"}, .help = "演出コマンドの入力ＵＩとして、コマンドパレットを使用するかどうかを指定します。"
"旧メニュー入力は現在メンテナンスされていません。"},
{.member = S::PreferScenarioText, .group = SettingGroup::Editor, .editor = Choice, .label = "シナリオテキスト編集を優先", .editedLabel = "優先編集項目", .wording = {"シナリオテキストを優先する", "演出ビューを優先する（標準）"}, .firstOnWording = "シナリオテキスト編集を優先する", .help = "シナリオテキストの編集を優先します。"
"ノードのダブルクリックで演出ビューではなくシナリオテキストが開かれるようになります。"},
{.member = S::TreeOnRight, .group = SettingGroup::Editor, .editor = Choice, .label = "演出ビューのツリービュー位置", .wording = {"右側", "左側（標準）"}, .help = "演出ビューのツリーメニューをビューの右側に出すか左側に出すかを指定します。"},
{.member = &S::treeWidth, .stored = {29, 8}, .group = SettingGroup::Editor, .editor = Number, .label = "演出ビューのツリービュー幅", .help = "演出ビューのツリーメニューの標準幅を決定します。デフォルトは200です。"},
{.member = S::SingleExpand, .group = SettingGroup::Editor, .editor = Choice, .label = "演出ビューのツリービュー表示モード", .wording = {"Single Expand", "標準"}, .help = "演出ビューのツリーメニューをSingleExpandモードにするかどうかを指定します。"
"SingleExpandは選択されたサブメニューだけが開くモードです。"},
{.member = S::FloatingPalette, .group = SettingGroup::Editor, .editor = Choice, .label = "コマンドパレット表示位置", .wording = {"フローティング", "固定"}, .help = "コマンドパレットの表示位置を設定します。固定にしない場合選択行の付近に表示されます。"},
{.member = &S::historyDepth, .stored = {12, 2}, .group = SettingGroup::Editor, .editor = Number, .label = "編集履歴の個数", .help = "演出ビューの履歴数を指定します。デフォルトは４です。"
"各ビュー毎にこの個数が確保されるため、大きな数値はそれなりにメモリを消費します。"},

{.member = &S::caption, .stored = {3}, .ini = {"TITLE"}, .group = SettingGroup::Runtime, .editor = Text, .label = "キャプション", .help = "キャプションの設定を行います。\nゲームのキャプションです。"},
{.member = &S::viewWidth, .stored = {8}, .ini = {"W_VIEW"}, .group = SettingGroup::Runtime, .editor = ViewSize, .label = "ビューの幅", .help = "ゲーム画面の幅を設定します。"},
{.member = &S::viewHeight, .stored = {9}, .ini = {"H_VIEW"}, .group = SettingGroup::Runtime, .editor = ViewSize, .label = "ビューの高さ", .help = "ゲーム画面の高さを設定します。"},
{.member = S::Voice, .ini = {"VOICE"}, .group = SettingGroup::Runtime, .editor = CheckBox, .label = "音声", .caption = "音声の有無", .wording = {"あり", "なし"}, .detail = "音声再生を有効にする", .help = "音声無しのゲームは０に、音声ありのゲームは１にします。"},
{.member = &S::regCount, .stored = {16}, .ini = {"N_REG"}, .group = SettingGroup::Runtime, .editor = Number, .label = "レジスタ数", .editedLabel = "通常レジスタ", .help = "利用できる通常レジスタの個数を設定します。"},
{.member = &S::strRegCount, .stored = {17}, .ini = {"N_STRREG"}, .group = SettingGroup::Runtime, .editor = Number, .label = "文字列レジスタ数", .editedLabel = "文字列レジスタ", .help = "利用できる文字列レジスタの個数を設定します。"},
{.member = &S::sysRegCount, .stored = {18}, .ini = {"N_SYSREG"}, .group = SettingGroup::Runtime, .editor = Number, .label = "システムレジスタ数", .editedLabel = "システムレジスタ", .help = "利用できるシステムレジスタの個数を設定します。\n"
"システムレジスタとはゲーム全体で共通するレジスタです。"},
{.member = &S::userSaves, .stored = {19}, .ini = {"N_USAVE"}, .group = SettingGroup::Runtime, .editor = Number, .label = "通常セーブ箇所", .editedLabel = "通常セーブ", .help = "通常のセーブで利用するセーブデータの個数を設定します。"},
{.member = &S::autoSaves, .stored = {20}, .ini = {"N_ASAVE"}, .group = SettingGroup::Runtime, .editor = Number, .label = "オートセーブ箇所", .editedLabel = "オートセーブ", .help = "オートセーブで利用するセーブデータの個数を設定します。"},
{.member = &S::quickSaves, .stored = {21}, .ini = {"N_QSAVE"}, .group = SettingGroup::Runtime, .editor = Number, .label = "クイックセーブ箇所", .editedLabel = "クイックセーブ", .help = "クイックセーブで利用するセーブデータの個数を設定します。"},
{.member = &S::messageHistory, .stored = {23}, .group = SettingGroup::Runtime, .editor = Number, .label = "メッセージ履歴数", .editedLabel = "メッセージ履歴", .help = "メッセージ履歴の保持数を設定します。"},
{.member = &S::minCharacters, .stored = {13, 4}, .group = SettingGroup::Runtime, .editor = Number, .label = "ユーザー定義キャラ数初期値", .help = "ユーザーが定義するキャラオブジェクトの最小値を指定します。"
"この個数は最低確保されることが保証されます。"},
{.member = S::WideVoice, .ini = {"WIDE_VOICE", "option"}, .group = SettingGroup::Runtime, .editor = Choice, .label = "立ち位置による音声音量補正", .wording = {"する", "しない"}, .help = "立ち位置による音声のボリューム補正を行います。"},
{.member = S::RestoreFullscreen, .ini = {"recmax", "option"}, .group = SettingGroup::Runtime, .editor = Choice, .label = "フルスクリーン状態の保存", .wording = {"する", "しない"}, .help = "ゲーム終了時のフルスクリーン状態を、次回起動時に復帰させます。"},
{.member = SettingField::RecordingSwitch(), .group = SettingGroup::Runtime, .editor = Choice, .label = "録画機能", .wording = {"有効にする", "有効にしない"}, .help = "録画機能を有効にします。"},
{.member = S::ShowUpdateAreas, .ini = {"DB_AREA", "option", WhenUnset::Remove}, .group = SettingGroup::Runtime, .editor = Choice, .label = "更新領域の可視化（デバッグ用）", .wording = {"する", "しない"}, .help = "画面の更新領域を目に見えるようにします。デバッグ用の機能です。"},
{.member = &S::fitMargin, .stored = {31, 11}, .ini = {"FIT"}, .group = SettingGroup::Runtime, .editor = Number, .label = "サイズ変更を開始する境界値", .caption = "ウィンドウサイズ変更の境界値", .help = "ウィンドウのサイズ変更時、原寸±このサイズの変更は無視して原寸に補正します。"},
{.member = S::ProtectFlags, .group = SettingGroup::Runtime, .editor = Choice, .label = "ローカライズによるFLAGSの保護", .wording = {"変更を禁止する", "変更を許可する"}, .help = "FLAGSをローカライズ処理で保護します。保護されると変更できなくなります。"},

{.member = &S::eudcFile, .stored = {4}, .ini = {"EUDC"}, .group = SettingGroup::Resources, .editor = File, .label = "外字ファイル指定", .editedLabel = "外字ファイル", .detail = "*.tte,*.tte", .help = "ゲームが使用する外字ファイルを設定します。res\\フォルダをルートとした相対表記になります。"},
{.member = &S::localSysRegCount, .stored = {22}, .ini = {"N_LOCREG"}, .group = SettingGroup::Resources, .editor = Number, .label = "ローカルシステムレジスタ数", .editedLabel = "ローカルなシステムレジスタ", .help = "システムレジスタのうち、アプリケーションでローカルに定義する部分の個数を設定します。"},
{.member = &S::messageCount, .stored = {24}, .ini = {"N_MESSAGE"}, .group = SettingGroup::Resources, .editor = Number, .label = "メッセージ数", .editedLabel = "メッセージ", .help = "メッセージの最大数を設定します。\n既読メッセージチェック用のフラグの個数になります。"},
{.member = &S::cgCount, .stored = {25}, .ini = {"N_CG"}, .group = SettingGroup::Resources, .editor = Number, .label = "イベント画像数", .editedLabel = "ＣＧ", .help = "ＩＤでアクセスするＣＧの数を設定します。\n既見ＣＧチェック用のフラグの個数になります。"},
{.member = &S::musicCount, .stored = {26}, .ini = {"N_SOUND"}, .group = SettingGroup::Resources, .editor = Number, .label = "音楽数", .editedLabel = "音楽", .help = "ＩＤでアクセスする曲の数を設定します。\n既聴曲チェック用のフラグの個数になります。"},
{.member = &S::sceneCount, .stored = {27}, .ini = {"N_SCENE"}, .group = SettingGroup::Resources, .editor = Number, .label = "シーン数", .editedLabel = "シーン", .help = "シーンの個数を設定します。\nシナリオのエントリー数が収まる値にしなければなりません。"},
{.member = S::ShowQuestionText, .group = SettingGroup::Resources, .editor = CheckBox, .label = "選択中、質問文を表示する", .caption = "質問文表示の有無", .wording = {"有効", "無効"}, .detail = "選択中質問文を表示する", .help = "選択肢表示時に、質問文を特別に表示するプロジェクトは有効にします。デフォルトは無効です。"},

{.member = &S::scaleNumerator, .stored = {10, 2}},
{.member = &S::scaleDenominator, .stored = {11, 2}},
{.member = &S::backupSerial, .stored = {15, 5}},
{.member = &S::flags, .stored = {28, 3}},
{.member = &S::runtimeFlags, .stored = {30, 11}, .ini = {"FLAGS"}},
{.member = &S::imageExtension, .stored = {32}},
{.member = &S::systemKey, .stored = {34, 9}},
};

}  // namespace

// Gives a view of the rows, not a copy. The array has static storage, so the span, pointers to
// rows and the texts they point to stay valid as long as the program runs. A loop over the rows
// also meets those that lack a part, and the defaults tell: position 0 for a switch, a null
// `ini.key` for a setting without an ini line, `SettingEditor::None` for one without an editor.
// `scenarioKey`, for example, belongs to the Project group and has a label, yet has no editor and
// no ini key.
std::span<const SettingField> settingFields() {
    // The span takes its length from the array type, so a row can be added or removed without a
    // count to keep in step.
    return kFields;
}

// Uses the group as an index, which relies on the enumerators running from 0 without gaps: Project
// is 0, Resources is 3, and Hidden is 4, which gives the empty text. The index is not checked, so
// the argument has to be one of the enumerators. The result points to a string literal and is
// never null, and the caller must not free it.
const char* settingGroupLabel(SettingGroup group) {
    // Labels and enumerators are matched by place alone. Whoever inserts or moves a group in
    // `SettingGroup` has to make the same change here, because the array takes its length from
    // this list and not from the enumeration. The last, empty text keeps Hidden a valid index.
    static constexpr const char* kLabels[] = {"プロジェクトの設定", "derareの設定", "Stagoraの基本設定", "Stagoraのリソース設定", ""};
    // The cast is needed because a scoped enumeration does not convert to an integer by itself.
    return kLabels[static_cast<int>(group)];
}
