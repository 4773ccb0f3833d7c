/*
 * Holds the table of built-in runtime commands and stores a call to one of them as a line. The
 * table supplies the name, the parameter count, the traits and the help, while a RuntimeCommand
 * has only a number, a result register and the parameters as one text. `rowIndex` and `chooseRow`
 * translate between the stored number and the table's row, which differ for the external command
 * alone. `write` looks up the row to decide what is stored and how the summary reads.
 */
#include "editor/model/commands/flow/runtime_command.h"

#include "editor/model/commands/field_io.h"

namespace {

using enum RuntimeCommandRow::Trait;

// Positions are stored in lines as command numbers, so inserting, removing or moving a row changes
// what existing lines call. A new command goes directly before the last row, and the number
// comments help to count.
constexpr RuntimeCommandRow kRows[] = {
    {"タイトルへ戻る"},
    {"ゲームを終了する"},
    {"ロード画面を呼び出す", 2, kReturns, "値を返すregIndex, view_x, view_y。ロードすると１が、しないと０が返ります。",
     "0,7"},
    {"最新データのロード"},
    {"クイックロード"},
    {"セーブ画面を呼び出す"},
    {"クイックセーブ"},
    {"ヘルプ画面を呼び出す"},
    {"設定画面を呼び出す"},
    {"CTRL設定", 0, kLongHelp,
     "skipOnMode, skipOffMode\n"
     "CTRLキーの働きを設定します。\n"
     "skipOnMode：スキップ中（0:何もしない 2:強制スキップ）\n"
     "skipOffMode：それ以外（0:何もしない 1:既読のみスキップ 2:強制スキップ）"},
    // 10
    {"ログにＡＡを適用"},
    {"クイックログの使用"},
    {"右クリックメニューの表示方法"},
    {"そのほかのウィンドウの表示方法"},
    {"キャラフェード設定"},
    {"メニュー・コントロールフェード設定"},
    {"ダイアログフェード設定"},
    {"メッセージ自動送り時間の設定"},
    {"メッセージウィンドウの種類"},
    {"音楽/環境音/効果音のボリューム設定"},
    // 20
    {"音声のボリューム設定"},
    {"ムービーの合成品質"},
    {"ムービーの音量設定"},
    {"ムービー再生時のデバイス設定", 1, kNeedsParameters},
    {"ロード例外を送出する"},
    {"URLを開く", 0, 0, "開くURLを指定します。", "https://example.com/"},
    {"QUILLET LOGO", 4, 0, "ロゴの画像ファイル名に続けて、数値を３個指定します。", "res\\g\\gn\\quillet.zup,680,16,85"},
    {"SKIP OFF"},
    {"AUTO OFF"},
    {"選択アイテムを無効化する", 2, 0, nullptr, "0, 0"},
    // 30
    {"特殊エントリーの設定", 2, kNeedsParameters},
    {"テスト"},
    {"拡大縮小ワークの設定", 7, kNeedsParameters},
    {"既見管理の手動設定", 1, kNeedsParameters},
    {"レイヤー属性設定", 3, kNeedsParameters | kLongHelp},
    {"効果音設定", 2, kNeedsParameters},
    {"ロードページ位置設定", 3, kNeedsParameters},
    {"セーブデータの存在チェック", 1, kNeedsParameters},
    {"ローカルフラグの設定", 2, kNeedsParameters},
    {"リソース管理の手動設定", 3, kNeedsParameters | kLongHelp,
     "mode, flgValid, ID列\n"
     "mode：0:CG 1:音楽 2:シーン\n"
     "flgValid：0:未見 1:既見\n"
     "ID列：半角ピリオドで区切ります。(startId-endId) で範囲を指定できます。\n"
     "例：0,1,300.(320-329)"},
    // 40
    {"リソース問い合わせ＆アイテム無効化", 5, kNeedsParameters | kLongHelp,
     "param0：既見のCG、既聴の音楽、プレイ済みのシーンのどれを調べるか\n"
     "param1：ピリオドで区切ったID列\n"
     "param2～4：選択アイテムのグループ、レイヤー、アイテム\n"
     "いずれかのフラグが立っていると、そのアイテムを無効にします。"},
    {"任意の選択アイテムの破棄", 4, kNeedsParameters},
    {"CGモード用連続表示", 2, kNeedsParameters | kLongHelp,
     "mode, 表示リスト\n"
     "mode：0:立ち絵 1:イベントCG 2:DLT 3:音声なしMPEG-1 4:MPEG-1\n"
     "表示リスト：１件につき４個の値をピリオドで区切って並べます。値の意味は mode によります。"},
    {"ダイアログの暫定表示", 4, kNeedsParameters},
    {"ワイド音声の禁止/許可", 1, kNeedsParameters},
    {"DISK CHECK", 4, kNeedsParameters | kReturns},
    {"連番レジスタ代入", 4, kNeedsParameters},
    {"セーブブロックメモ定義", 2, kNeedsParameters},
    {"１文字表示ウェイト設定", 1, kNeedsParameters},
    {"選択アイテムのcondition設定", 5, kNeedsParameters},
    // 50
    {"画像文字の描画", 7, kNeedsParameters | kLongHelp},
    {"レイヤーへの条件付描画", 8, kNeedsParameters | kLongHelp | kStartsWithCondition,
     "condition, flags, LID, x, y, w, h, 画像\n"
     "condition：実行条件\n"
     "flags：パレット、マスク、フルカラー、ファイル名指定、更新なしの各ビット\n"
     "w, h：-1 でレイヤーの大きさ"},
    {"レイヤーの条件付塗りつぶし", 8, kNeedsParameters | kLongHelp | kStartsWithCondition,
     "condition, flags, LID, x, y, w, h, パレット番号(0-255)\n"
     "condition：実行条件\n"
     "flags：パレット、マスク、フルカラー、ファイル名指定、更新なしの各ビット\n"
     "w, h：-1 でレイヤーの大きさ"},
    {"選択されたメッセージリンクの情報を取得する", 7, kNeedsParameters | kLongHelp},
    {"レイヤー描画PAの設定", 11, kNeedsParameters | kLongHelp},
    {"レイヤーへの文字描画(PA利用)", 7, kNeedsParameters | kLongHelp},
    {"レイヤー描画PAの破棄", 0, kNeedsParameters, "パラメータ欄は空にできません。"},
    {"通知ウィンドウの定義", 4, kNeedsParameters},
    {"レイヤーの永続的反転", 3, kNeedsParameters},
    {"位置編集コマンド", 4, kNeedsParameters},
    // 60
    {"キー待ちマーク設定", 6, kNeedsParameters},
    {"ファイル出力", 3, kNeedsParameters},
    {"吹き出し削除", 2, kNeedsParameters},
    {"特殊なフルカラーレイヤーの作成", 7, kNeedsParameters | kLongHelp},
    {"データベースファイルを利用した条件分岐", 1, kNeedsParameters},
    {"分解されたフェード", 4, kNeedsParameters},
    {"特殊なExtension用コマンド", 2, kNeedsParameters},
    {"外部コマンド", 1, 0, ""},
};
// With the 68 rows above this is 67. It follows the table's length, so the external command must
// stay last.
constexpr int kExternalRow = std::ssize(kRows) - 1;
// Position of the row "CGモード用連続表示"; it must move with that row.
constexpr int kDrawForCgMode = 42;

}  // namespace

FCString RuntimeCommandRow::helpText() const {
    // Tests for null and not for empty: the external command's "" is returned as it is, whereas a
    // null help yields the sentence about the parameter count.
    if (help)
        return help;
    return parameterCount == 0
               ? "パラメータはありません"
               : concatenate("パラメータは", parameterCount, "個です。複数のときはカンマで区切ります。");
}

std::span<const RuntimeCommandRow> runtimeCommands() {
    return kRows;
}

RuntimeCommand RuntimeCommand::read(const UxQuilletEditData& line) {
    RuntimeCommand command;
    int parameterCount = 0;
    // The stored count has to be read to reach the parameters but is not kept, since `write` takes
    // it from the table. The parameters are the whole rest, with their separators.
    FieldReader(line.text)(command.number, command.resultRegister, parameterCount, field::rest(command.parameters));
    return command;
}

void RuntimeCommand::write(UxQuilletEditData& line) const {
    // `rowIndex` gives -1 for a number without a row, and that must not reach this index. `read`
    // accepts numbers as stored, so check them before writing.
    const RuntimeCommandRow& row = kRows[rowIndex()];
    FieldWriter writer;
    // A register left over from another choice is stored as -1 when the command returns nothing.
    // Command 2 with register 5 and "0,7" writes 2, 5, 2 and then 0,7.
    writer(number, row.has(kReturns) ? resultRegister : -1, row.parameterCount, field::rest(parameters));
    line.set(kType, number, writer.text(), summary(row), 0, 0);
}

int RuntimeCommand::rowIndex() const {
    if (number == kExternal)
        return kExternalRow;
    // The last row is excluded on purpose: 66 gives 66, 67 gives -1, and only 100 leads to row 67.
    return number >= 0 && number < kExternalRow ? number : -1;
}

void RuntimeCommand::chooseRow(int index) {
    // Inverse of `rowIndex`: row 67 becomes 100 and other indices are kept. The register and the
    // parameters stay as they were.
    number = index == kExternalRow ? kExternal : index;
}

FCString RuntimeCommand::summary(const RuntimeCommandRow& row) const {
    // The external command and the CG mode command have wordings of their own, without the result
    // register or the table's name.
    if (number == kExternal)
        return concatenate("外部コマンド:", parameters);
    if (number == kDrawForCgMode) {
        constexpr const char* kModes[] = {"CHA：", "EVE：", "DLT：", "NSM：", "MOV："};
        // The parameters start with the mode, so the number at their head picks the label: 1 gives
        // "EVE：". From 5 on no label is shown, but the parameters still are.
        const unsigned mode = parameters.toUInt();
        return concatenate("CGMode描画-", mode < std::size(kModes) ? kModes[mode] : "", parameters);
    }
    const FCString result = row.has(kReturns) ? concatenate("戻値REG：", resultRegister) : "戻値なし";
    // Command 2 with register 5 and "0,7" reads "戻値REG：5, ロード画面を呼び出す, 0,7".
    return joinFields(", ", result, row.name, parameters);
}
