/*
 * Holds the fixed choice lists as "number.text" strings and looks entries up by the number in the
 * text. The position in a list is independent of that number, so findEntry searches from the front
 * and entryNameOf builds on it. The shortcut actions are not a table of their own but are cut out
 * of kSystemActions, which makes the order of that table matter. The lists are handed out as spans
 * that own nothing, over data that lasts as long as the program.
 */
#include "editor/model/commands/sysscreen/numbered_lists.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "lib/core/text/fields.h"
#include "lib/core/text/shift_jis.h"

namespace {

constexpr const char* kControlKinds[] = {"0.panel", "1.togglePanel", "2.slider"};

// The first entry and the place of "1.CALL" are fixed points for makeShortcutActions: what stands
// between them is left out of the shortcut lists, and what follows "1.CALL" goes into them.
// Numbers have gaps, such as 28, and 1 stands both for "タイトルに戻る" and for "CALL".
constexpr const char* kSystemActions[] = {
    "-1.無効",
    "0.プロパティ表示",
    "1.タイトルに戻る",
    "2.ゲームを終了",
    "3.セーブ",
    "4.QSAVE(1)",
    "5.QSAVE(2)",
    "6.QSAVE(3)",
    "7.ロード",
    "8.QLOAD(1)",
    "9.QLOAD(2)",
    "10.QLOAD(3)",
    "11.最新ロード",
    "12.CONFIG",
    "13.履歴ON/OFF",
    "14.AUTO(TOGGLE)",
    "15.SKIP(TOGGLE)",
    "16.CBウィンドウ表示",
    "17.CBフルスクリーン表示",
    "18.SL最小表示時間設定",
    "19.SL１文字表示時間設定",
    "20.CB未読もスキップ",
    "21.ctrl:SKIP中:何もしない",
    "22.ctrl:SKIP中:強制スキップ",
    "23.ctrl:通常時:何もしない",
    "24.ctrl:通常時:既読スキップ",
    "25.ctrl:通常時:強制スキップ",
    "26.CBログ一覧にＡＡを適用",
    "27.CBクイックログ表示利用",
    "29.拡縮時常時高画質化(ON/OFF)",
    "30.ctrlClickの左右入替(ON/OFF)",
    "31.ヘルプ表示",
    "32.一覧ログ表示",
    "33.message/ctrl 消去",
    "34.クイックログ表示",
    "40.CTRL-0 のプロパティを開く",
    "41.CTRL-1 のプロパティを開く",
    "42.CTRL-2 のプロパティを開く",
    "43.CTRL-3 のプロパティを開く",
    "44.CTRL-4 のプロパティを開く",
    "45.CTRL-5 のプロパティを開く",
    "46.CTRL-6 のプロパティを開く",
    "47.CTRL-7 のプロパティを開く",
    "57.グループ化処理",
    "98.閉じる(＋SREG-FLUSH)",
    "99.閉じる",
    "1.CALL",
    "100.----------------",
    "101.ヘルプ画面",
    "102.セーブ画面",
    "103.ロード画面",
    "104.設定画面",
    "105.一覧ログ表示",
    "106.クイックログ表示",
    "107.layout定義+選択+破棄",
    "108.layoutIdで選択",
    "110.システムメニュー表示（定義がある時）",
    "111.クイックセーブ",
    "112.クイックロード",
    "113.システム効果音のユーザー設定",
    "119.ダイアログ表示",
    "120.タイトルに戻る",
    "121.ゲームを終了",
    "122.システム通知の表示",
    "123.ウィンドウ設定の表示",
    "130.CTRL-0 のプロパティを開く",
    "131.CTRL-1 のプロパティを開く",
    "132.CTRL-2 のプロパティを開く",
    "133.CTRL-3 のプロパティを開く",
    "134.CTRL-4 のプロパティを開く",
    "135.CTRL-5 のプロパティを開く",
    "136.CTRL-6 のプロパティを開く",
    "137.CTRL-7 のプロパティを開く",
    "140.----------------",
    "142.フルスクリーン/切替",
    "143.AUTO/切替",
    "144.SKIP/切替",
    "145.SKIP未・既読/切替",
    "146.ログ一覧にAA適用/切替",
    "147.クイックログ表示利用/切替",
    "148.拡縮時常時高画質化/切替",
    "149.ctrlClickの左右入替/切替",
    "150.録画の開始/停止",
    "151.セーブロードの許可/禁止",
    "155.ジェスチャーの有効/無効",
    "156.長押しの設定/操作",
    "157.フリックの設定/操作",
    "158.スナップショットを撮る",
    "161.SysReg フラッシュ",
    "162.message/ctrl 消去",
    "163.AUTO ON",
    "164.AUTO OFF",
    "165.SKIP ON",
    "166.SKIP OFF",
    "167.SKIP 未読指定",
    "168.SKIP 強制指定",
    "169.フルスクリーン表示",
    "170.ウィンドウ表示",
    "171.ログ一覧にAA ON",
    "172.ログ一覧にAA OFF",
    "173.クイックログ使用 ON",
    "174.クイックログ使用 OFF",
    "175.拡縮常時高画質化 ON",
    "176.拡縮常時高画質化 OFF",
    "177.CTRL左右ボタン 通常",
    "178.CTRL左右ボタン 反転",
    "179.最新ロード",
    "180.QLOAD(1)",
    "181.QLOAD(2)",
    "182.QLOAD(3)",
    "183.QSAVE(1)",
    "184.QSAVE(2)",
    "185.QSAVE(3)",
    "186.サウンドワイドの許可",
    "187.サウンドワイドの禁止",
    "188.常時高画質化の許可",
    "189.常時高画質化の禁止",
    "190.行単位ロードの許可",
    "191.行単位ロードの禁止",
    "196.録画開始",
    "197.録画停止",
    "250.config初期化",
    "254.レイヤーの表示透明度比率指定(0-255)",
    "257.演出画面モードの設定",
    "258.ゲーム画面の縦横比設定",
    "259.現在表示されているメッセージ再生",
    "260.表示名の変更",
    "262.標準セーブコメントの設定",
    "263.レイヤーの一括強制後始末",
    "263.メッセージ禁則文字列の設定",
    "265.サムネールマネージメント",
    "266.ファイルのハッシュチェック",
    "300.代入:REG",
    "301.代入:SREG",
    "302.代入:TREG",
    "303.代入:LREG",
    "304.１文字ウェイトの設定",
    "305.メインメッセージフレームIDの設定",
    "306.キャラ登場時間の設定",
    "307.キャラ退場時間の設定",
    "308.メニューコントロール表示時間の設定",
    "309.メニューコントロール消去時間の設定",
    "310.ダイアログ表示時間の設定",
    "311.ダイアログ消去時間の設定",
    "312.最小待ち時間の設定",
    "313.１文字待ち時間の設定",
    "314.簡易ログ設定",
    "315.音楽ボリュームの設定",
    "316.環境音ボリュームの設定",
    "317.効果音ボリュームの設定",
    "318.音声ボリュームの設定",
    "319.テスト用音楽再生/停止",
    "320.テスト用環境音再生/停止",
    "321.テスト用ループ効果音再生/停止",
    "323.テスト用音声再生",
    "324.音楽ミュート",
    "325.環境音ミュート",
    "326.効果音ミュート",
    "327.音声ミュート",
    "328.ムービー再生時のサウンドデバイス",
    "329.ムービークオリティの設定",
    "330.ムービーボリュームの設定",
    "331.システム効果音の再生",
    "332.システム効果音の停止",
    "333.システム効果音の再生禁止/許可",
    "334.マウスカーソルの設定",
    "335.カーソル自動移動の禁止/許可",
    "336.環境音声ボリュームの設定",
    "337.表示カーソルの設定system/独自",
    "338.システム効果音の条件付き一括定義",
    "340.ローカルフラグの設定",
    "341.システムフラグの設定",
    "342.ルビラインの設定",
    "343.パターン画像による描画（画像数値の表示等）",
    "344.コントロールの表示状態操作",
    "345.レイヤーの保存/復帰",
    "346.レジスタの初期化",
    "347.オートリンクの設定",
    "348.既読メッセージ色の設定",
    "350.外部コマンド呼び出し",
    "351.twitter",
    "360.レイヤー属性保存の設定",
};

// The numbers jump from 12 to 65, so "65.A" stands at index 14. A chosen index has to go through
// entryNumber before it is used as a key number.
constexpr const char* kPropertyKeys[] = {
    "-1.なし", "0.ESC",   "1.F1",      "2.F2",        "3.F3", "4.F4", "5.F5", "6.F6", "7.F7", "8.F8",
    "9.F9",    "10.BkSp", "11.PageUp", "12.PageDown", "65.A", "66.B", "67.C", "68.D", "69.E", "70.F",
    "71.G",    "72.H",    "73.I",      "74.J",        "75.K", "76.L", "77.M", "78.N", "79.O", "80.P",
    "81.Q",    "82.R",    "83.S",      "84.T",        "85.U", "86.V", "87.W", "88.X", "89.Y", "90.Z",
};

// Ordered for display, not by number: "1.F1" stands at index 11, after "47.HELP". Keys that are
// also in kPropertyKeys have the same number there, though the text can differ, as in "A" and
// "[A]".
constexpr const char* kShortcutKeys[] = {
    "-1.なし",    "0.ESC",      "10.BkSpace", "11.PageUp",  "12.PageDown", "13.R-CLICK", "35.END",     "36.HOME",
    "45.INS",     "46.DEL",     "47.HELP",    "1.F1",       "2.F2",        "3.F3",       "4.F4",       "5.F5",
    "6.F6",       "7.F7",       "8.F8",       "9.F9",       "14.F10",      "15.F11",     "16.F12",     "48.[0]",
    "49.[1]",     "50.[2]",     "51.[3]",     "52.[4]",     "53.[5]",      "54.[6]",     "55.[7]",     "56.[8]",
    "57.[9]",     "65.[A]",     "66.[B]",     "67.[C]",     "68.[D]",      "69.[E]",     "70.[F]",     "71.[G]",
    "72.[H]",     "73.[I]",     "74.[J]",     "75.[K]",     "76.[L]",      "77.[M]",     "78.[N]",     "79.[O]",
    "80.[P]",     "81.[Q]",     "82.[R]",     "83.[S]",     "84.[T]",      "85.[U]",     "86.[V]",     "87.[W]",
    "88.[X]",     "89.[Y]",     "90.[Z]",     "96.[TK 0]",  "97.[TK 1]",   "98.[TK 2]",  "99.[TK 3]",  "100.[TK 4]",
    "101.[TK 5]", "102.[TK 6]", "103.[TK 7]", "104.[TK 8]", "105.[TK 9]",  "106.[TK *]", "107.[TK +]", "108.[TK Enter]",
    "109.[TK -]", "110.[TK .]", "111.[TK /]",
};

// Has to match its entry in kSystemActions to the letter, since makeShortcutActions finds the cut
// by comparing the whole text.
constexpr char kCallEntry[] = "1.CALL";

/// "-1.無効" and what follows "1.CALL", with or without it.
std::vector<const char*> makeShortcutActions(bool withCall) {
    // Searching for the number 1 would stop at "1.タイトルに戻る", which comes earlier. The entry must
    // exist: with no match, std::next below would step past the end of the table.
    const auto call =
        std::ranges::find_if(kSystemActions, [](const char* entry) { return TextView(entry) == kCallEntry; });
    // Taken by position, so "-1.無効" has to stay the first entry of the table.
    std::vector<const char*> actions{kSystemActions[0]};
    // With the call the copy starts at "1.CALL" itself, otherwise one further, at the entry
    // numbered 100.
    actions.insert(actions.end(), withCall ? call : std::next(call), std::end(kSystemActions));
    return actions;
}

}  // namespace

NumberedList controlKinds() {
    return kControlKinds;
}

NumberedList propertyKeys() {
    return kPropertyKeys;
}

// A lookup of 1 in this list finds "タイトルに戻る", as the first match wins; in shortcutActions(true)
// the same number finds "CALL".
NumberedList systemActions() {
    return kSystemActions;
}

NumberedList shortcutKeys() {
    return kShortcutKeys;
}

NumberedList shortcutActions(bool withCall) {
    // Static because the returned span only points into the vector; a local one would be gone when
    // the caller reads it. Both lists are built once, on the first call, whichever is asked for.
    static const std::vector<const char*> withIt = makeShortcutActions(true);
    static const std::vector<const char*> without = makeShortcutActions(false);
    // Both operands are const lvalues of one type, so the span refers to the static vector itself
    // and not to a temporary copy.
    return withCall ? withIt : without;
}

int entryNumber(TextView entry) {
    return parseInt(entry);
}

FCString entryName(TextView entry) {
    // Only the first "." separates the number, so a name can hold further ones: "110.[TK .]" gives
    // "[TK .]".
    const std::size_t dot = sjis::findChar(entry, '.');
    // An entry without a "." has no name and gives an empty text.
    return dot == sjis::npos ? FCString() : FCString(entry.substr(dot + 1));
}

// The result is an index, and -1 means not found, whereas the number -1 is an ordinary one to
// search for: in systemActions() it gives index 0, and 28 gives -1.
int findEntry(NumberedList list, int number) {
    const auto found = std::ranges::find_if(list, [number](const char* entry) { return entryNumber(entry) == number; });
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

FCString entryNameOf(NumberedList list, int number) {
    const int index = findEntry(list, number);
    // The fallback keeps a stored number visible when the list lacks it: 28 in systemActions()
    // gives "28", and so does 1 give "1" in shortcutActions(false).
    return index < 0 ? FCString().appendInt(number) : entryName(list[index]);
}
