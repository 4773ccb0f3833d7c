/*
 * Builds the command palette as a tree of labelled entries, where a leaf holds a ViewCommand and a
 * branch holds further entries. Each category function returns one finished branch, and the two
 * functions outside the unnamed namespace join those branches into the top-level list. Leaves that
 * insert a scenario command get their value from a command type and a form, while editor
 * operations name a ViewCommand directly. An entry takes one of four shapes: a label with a
 * command, a label with children, a label alone as a caption, or nothing at all as a gap between
 * groups. The tree is built anew on every call and no state is kept here, so display order is
 * simply the order of the braces.
 */
#include "editor/lineedit/palette_table.h"

#include "editor/lineedit/command_table.h"

namespace {

using enum ViewCommand;

// Turns a scenario command type into the ViewCommand that inserts it, so the tables below can mix
// such rows with plain editor commands. The default form covers most rows. Another form is passed
// where one command type needs a second row of its own, as with CMD_ENTERMOVE, which the layer
// category offers both with CommandForm::SequencedMove and without it.
ViewCommand add(CommandType type, CommandForm form = CommandForm::Usual) {
    // The form has to travel with the type. If it were dropped here, the single and the
    // all-at-once rows for CMD_PREPAREPARAx2 would pass identical arguments and could no longer be
    // told apart.
    return addCommandOf(type, form);
}

// Makes a branch of the tree. It serves both the top-level categories and the groups nested in
// them; the ">>" that marks a nested group is part of the label text the caller writes, not
// something added here. The list is taken by value, so a braced list at the call becomes a
// temporary that can be handed on. Labels in this table are string literals, whose storage lasts
// for the whole run.
PaletteEntry heading(const char* label, PaletteEntries entries) {
    // The named parameter would count as an lvalue without the move, and the whole subtree would
    // be copied again at each level of nesting.
    return {label, std::move(entries)};
}

// Wraps the caller's entries in the fixed rows for macros and fast cards. With two groups A and B
// the result reads: call macro, A, B, gap, register macro, register fast card. With an empty list
// the four fixed entries remain, so the heading never opens onto nothing.
PaletteEntry storedCommands(PaletteEntries entries) {
    // Inserting at the front pushes the caller's entries down by one and keeps their order among
    // themselves.
    entries.insert(entries.begin(), {"マクロ呼び出し", InsertMacro});
    // The leading empty entry is the gap between the caller's entries and the two registration
    // rows. The end position is asked for here, after the insertion above, because a position
    // taken earlier could be stale by now.
    entries.insert(entries.end(), {{}, {"マクロ登録", RegisterMacro}, {"Fastcard登録", RegisterFastcard}});
    // The list is not used again after this line, so it can be moved into the heading.
    return heading("マクロ / F.Card", std::move(entries));
}

// Builds the branch for staging on the event picture: drawing, zooming, blur and shake, clippers
// and cameras. Several of its commands are offered again in the layer category, such as
// CMD_COPYLAYER, CMD_LAYERFILTER, CMD_ZOOMSNAP and the three clipper commands. Those rows are
// written out twice rather than shared, so a change to one copy has to be made in the other by
// hand.
PaletteEntry eventCommands() {
    // Captions starting with "----" carry no command; they split a group into stages. In the first
    // zoom group they show the working order: take the current screen as source, zoom either in
    // one synchronous step or with a start and end pair, then release the source. The elaborate
    // shake is really CMD_ENTERMOVE in its sequenced form, and its end row is the ordinary
    // CMD_LEAVEMOVE. The last two rows, layout and scene-end fade-out, repeat rows of the drawing
    // group so that they can be reached one level higher.
    return heading("イベント演出",
                   {
                       heading(">>描画",
                               {
                                   {"イベントの表示", add(CMD_DRAW)},
                                   {"イベントのZOOM表示", add(CMD_DRAWZOOM)},
                                   {"サーフェースコピー", add(CMD_COPYLAYER)},
                                   {},
                                   {"レイヤーフィルタ", add(CMD_LAYERFILTER)},
                                   {"レイアウト", add(CMD_LAYOUT)},
                                   {},
                                   {"シーン終了F/O", add(CMD_FADEOUTEVENT)},
                               }),
                       heading(">>拡大縮小(イベント画面)",
                               {
                                   {"---- 初期化"},
                                   {"現在画面をソースにする", add(CMD_PREPARECLIP)},
                                   {"---- 同期処理"},
                                   {"拡大縮小", add(CMD_CLIP)},
                                   {"---- 非同期処理"},
                                   {"拡大縮小開始", add(CMD_ENTERCLIP)},
                                   {"拡大縮小終了", add(CMD_LEAVECLIP)},
                                   {"---- 後始末"},
                                   {"ソースの破棄", add(CMD_RELEASECLIP)},
                               }),
                       heading(">>拡大縮小(ビュー)",
                               {
                                   {"開始", add(CMD_ENTERCLIPVIEW)},
                                   {"終了", add(CMD_LEAVECLIPVIEW)},
                               }),
                       heading(">>ぼかし・揺らし",
                               {
                                   {"---- ぼかし"},
                                   {"ぼかし開始", add(CMD_ENTERBLUR)},
                                   {"ぼかし終了", add(CMD_LEAVEBLUR)},
                                   {"ズームブラー付きスナップ", add(CMD_ZOOMSNAP)},
                                   {"---- 揺らし"},
                                   {"単純な振動", add(CMD_QUAKE)},
                                   {},
                                   {"高機能な揺らし開始", add(CMD_ENTERMOVE, CommandForm::SequencedMove)},
                                   {"高機能な揺らし終了", add(CMD_LEAVEMOVE)},
                               }),
                       {},
                       heading(">>クリッパー",
                               {
                                   {"定義する", add(CMD_CREATECLIPPER)},
                                   {"設定する", add(CMD_SETCLIPPER)},
                                   {"破棄する", add(CMD_DESTROYCLIPPER)},
                               }),
                       {},
                       heading(">>カメラ制御",
                               {
                                   {"カメラの作成", add(CMD_CREATECAMERA)},
                                   {"カメラの設定", add(CMD_PREPARECAMERA)},
                                   {"カメラの破棄", add(CMD_DESTROYCAMERA)},
                                   {},
                                   {"カメラの適用開始", add(CMD_SETCAMERA)},
                                   {"カメラの適用終了", add(CMD_CLEARCAMERA)},
                                   {"パン開始", add(CMD_ENTERCAMERA)},
                                   {"パン終了", add(CMD_LEAVECAMERA)},
                                   {"メッセージリンクの開始", add(CMD_ENTERMESLINK)},
                                   {"メッセージリンクの終了", add(CMD_LEAVEMESLINK)},
                               }),
                       {},
                       {"レイアウト", add(CMD_LAYOUT)},
                       {"シーン終了F/O", add(CMD_FADEOUTEVENT)},
                   });
}

// Builds the branch for work on layers, from creating and moving them to colour processing,
// snapshots and effects. Most paired rows follow a life cycle, either start and end or initialise,
// prepare, execute and finish, and are listed in that order. The table does not enforce the order;
// choosing a finish row without its start row is possible as far as this code goes.
PaletteEntry layerCommands() {
    // The transform group mixes two kinds of leaf. Its Enter and Leave rows go through add(),
    // while Init, Prepare, Exec and Exit name ViewCommand members directly and so pass no command
    // type or form from here. The move group lists CMD_ENTERMOVE twice, first sequenced and then
    // usual, with a single CMD_LEAVEMOVE row for both. Raster scroll and fire share one group,
    // which is why their labels repeat the effect's name; the animation category gives each its
    // own heading and can use shorter labels for the same commands.
    return heading("レイヤー演出",
                   {
                       heading(">>作成・破棄・フィルタ",
                               {
                                   {"ＣＧや単色から作成", add(CMD_BILLBOARD)},
                                   {"ＤＬＴから作成", add(CMD_ENTERMASK)},
                                   {"破棄", add(CMD_REMOVEBILLBOARD)},
                                   {"属性の追加", add(CMD_CTRLLAYER)},
                                   {},
                                   {"イベントレイヤーの作成", add(CMD_FACEUP)},
                                   {"イベントレイヤーの破棄", add(CMD_EXITFACEUP)},
                                   {},
                                   {"レイヤーフィルタ", add(CMD_LAYERFILTER)},
                               }),
                       heading(">>移動・フェード",
                               {
                                   {"移動開始（シーケンス指定）", add(CMD_ENTERMOVE, CommandForm::SequencedMove)},
                                   {"移動開始", add(CMD_ENTERMOVE)},
                                   {"移動終了", add(CMD_LEAVEMOVE)},
                                   {},
                                   {"フェード開始", add(CMD_ENTERFADE)},
                                   {"フェード終了", add(CMD_LEAVEFADE)},
                               }),
                       heading(">>描画・コピー",
                               {
                                   {"サーフェースコピー", add(CMD_COPYLAYER)},
                                   {"ＣＧ描画", add(CMD_DRAWLAYER)},
                                   {"塗りつぶし", add(CMD_FILLLAYER)},
                               }),
                       heading(">>変形",
                               {
                                   {"開始 Enter", add(CMD_ENTERTRANSFORM)},
                                   {"終了 Leave", add(CMD_LEAVETRANSFORM)},
                                   {},
                                   {"初期化 Init", InitTransform},
                                   {"準備 Prepare", PrepareTransform},
                                   {"実行 Exec", ExecTransform},
                                   {"終了 Exit", ExitTransform},
                               }),
                       heading(">>色処理",
                               {
                                   {"パレット処理の初期化", add(CMD_INITPALETTE)},
                                   {"パレット処理の準備", add(CMD_PREPAREPALETTE)},
                                   {"パレット処理の実行", add(CMD_EXECPALETTE)},
                                   {"パレット処理の終了", add(CMD_EXITPALETTE)},
                                   {},
                                   {"カラーフィルタの初期化", add(CMD_INITCOLORFILTER)},
                                   {"カラーフィルタの準備", add(CMD_PREPARECOLORFILTER)},
                                   {"カラーフィルタの実行", add(CMD_EXECCOLORFILTER)},
                                   {"カラーフィルタの終了", add(CMD_EXITCOLORFILTER)},
                               }),
                       heading(">>クリッパー",
                               {
                                   {"定義する", add(CMD_CREATECLIPPER)},
                                   {"設定する", add(CMD_SETCLIPPER)},
                                   {"破棄する", add(CMD_DESTROYCLIPPER)},
                               }),
                       heading(">>スナップショット",
                               {
                                   {"イベント画面にレイヤーを合成", add(CMD_ENTERSTILL)},
                                   {"合成前に戻す", add(CMD_LEAVESTILL)},
                                   {},
                                   {"スナップショットを撮る", add(CMD_SNAPSHOT)},
                                   {"ズームブラー付きスナップ", add(CMD_ZOOMSNAP)},
                               }),
                       {"---- 特殊"},
                       heading(">>点滅・ミラー",
                               {
                                   {"---- 点滅"},
                                   {"点滅の開始", add(CMD_ENTERBLINK)},
                                   {"点滅の終了", add(CMD_LEAVEBLINK)},
                                   {"---- ミラー"},
                                   {"ミラーの準備", add(CMD_PREPAREMIRROR)},
                                   {"ミラーの開始", add(CMD_EXECMIRROR)},
                                   {"ミラーの終了", add(CMD_EXITMIRROR)},
                               }),
                       heading(">>ラスタスクロール・炎",
                               {
                                   {"---- ラスタスクロール"},
                                   {"ラスタ初期化", add(CMD_INITRASTER)},
                                   {"ラスタ開始", add(CMD_EXECRASTER)},
                                   {"ラスタ制御", add(CMD_PARAMRASTER)},
                                   {"ラスタ終了", add(CMD_EXITRASTER)},
                                   {"---- 炎"},
                                   {"炎の初期化", add(CMD_INITFIRE)},
                                   {"炎の開始", add(CMD_EXECFIRE)},
                                   {"炎の制御", add(CMD_CTRLFIRE)},
                                   {"炎の終了", add(CMD_EXITFIRE)},
                               }),
                       heading(">>EVAPORATION",
                               {
                                   {"の初期化", add(CMD_PREPAREEVAPORATION)},
                                   {"の開始", add(CMD_EXECEVAPORATION)},
                                   {"の終了", add(CMD_EXITEVAPORATION)},
                               }),
                       {"---- 制御"},
                       {"入力の制御", add(CMD_INPUTLAYER)},
                       {"---- レガシー"},
                       heading(">>OVERLAY",
                               {
                                   {"の作成", add(CMD_CREATEOVERLAY)},
                                   {"の状態変更", add(CMD_CTRLOVERLAY)},
                                   {"の描画", add(CMD_DRAWOVERLAY)},
                                   {"の破棄", add(CMD_DESTROYOVERLAY)},
                               }),
                   });
}

// Builds the branch for characters. Handling one character and handling several at once use
// different command types, not two forms of one type: entering is CMD_C_ENTER for one and
// CMD_ENTERCHARACTERS for several. Moving also differs in shape, being a single row for one
// character but a start and end pair for several.
PaletteEntry characterCommands() {
    // The face-up group passes the same CMD_FACEUP and CMD_EXITFACEUP as the event-layer rows in
    // the layer category, under other labels. Someone who follows a command back to its row should
    // therefore search by command type, since the label does not identify it. Labels that begin
    // with a particle, such as those under the manga-symbol heading, only read properly after that
    // heading's text and need rewording if they are moved out of it.
    return heading("キャラ演出", {
                                     heading(">>個人処理",
                                             {
                                                 {"登場", add(CMD_C_ENTER)},
                                                 {"退場", add(CMD_C_LEAVE)},
                                                 {"移動", add(CMD_C_MOVE)},
                                                 {},
                                                 {"立ち絵描画設定", add(CMD_DEFDRAWCHARACTER)},
                                                 {"立ち絵描画", add(CMD_DRAWCHARACTER)},
                                                 {"立ち絵消去", add(CMD_CLEARCHARACTER)},
                                             }),
                                     heading(">>複数同時処理",
                                             {
                                                 {"登場", add(CMD_ENTERCHARACTERS)},
                                                 {"退場", add(CMD_LEAVECHARACTERS)},
                                                 {"移動開始", add(CMD_EXECMOVECHARACTERS)},
                                                 {"移動終了", add(CMD_EXITMOVECHARACTERS)},
                                             }),
                                     heading(">>顔UP系処理",
                                             {
                                                 {"レイヤーシーンの作成", add(CMD_FACEUP)},
                                                 {"レイヤーシーンの破棄", add(CMD_EXITFACEUP)},
                                             }),
                                     heading(">>漫画符号",
                                             {
                                                 {"の表示", add(CMD_MANPU)},
                                                 {"の明示的な消去", add(CMD_CLEARMANPU)},
                                             }),
                                     {"一時補正値の設定", add(CMD_CORRECTCHARACTER)},
                                     {"カラーフィルタの設定/削除", add(CMD_SETCOLORFILTER)},
                                     {"キャラアニメの制御", add(CMD_CTRLCHARAANIME)},
                                 });
}

// Builds the branch for animation under three captions: video playback, picture processing and
// simulation. Here too many leaf labels are sentence endings that continue the heading, so
// ">>MPEG1" followed by "の終了" reads as one phrase. A new row in these groups should be worded the
// same way.
PaletteEntry animationCommands() {
    // Two rows differ from a neighbour by form alone. The all-at-once preparation is
    // CMD_PREPAREPARAx2 with CommandForm::AllFramesAtOnce, and drawing into the handycam is
    // CMD_CTRLHANDYCAM with CommandForm::HandycamPicture. The simple and the detailed DLT groups
    // start playback through different commands, CMD_ENTERANIMATION and CMD_EXECANIMATION, yet
    // both end it with CMD_LEAVEANIMATION. The raster and fire groups send the same four commands
    // each as their counterparts in the layer category, and the shake row is the CMD_QUAKE that
    // the event category calls a simple vibration.
    return heading("アニメ", {
                                 {"---- 動画系"},
                                 heading(">>MPEG1",
                                         {
                                             {"の再生(音有/同期)", add(CMD_PLAYVIDEO)},
                                             {},
                                             {"の再生(音無/非同期)", add(CMD_ENTERMOVIE)},
                                             {"の操作(音無/非同期)", add(CMD_CTRLMOVIE)},
                                             {"の終了", add(CMD_LEAVEMOVIE)},
                                         }),
                                 heading(">>DLT（簡易）",
                                         {
                                             {"の再生(同期)", add(CMD_VIEWANIMATION)},
                                             {},
                                             {"の再生(非同期)", add(CMD_ENTERANIMATION)},
                                             {"の終了", add(CMD_LEAVEANIMATION)},
                                         }),
                                 heading(">>DLT（詳細）",
                                         {
                                             {"の初期化", add(CMD_INITANIMATION)},
                                             {"の準備", add(CMD_PREPAREANIMATIONS)},
                                             {"の再生開始", add(CMD_EXECANIMATION)},
                                             {"の再生終了", add(CMD_LEAVEANIMATION)},
                                             {},
                                             {"再生キューへの追加", add(CMD_APPENDANIMATIONS)},
                                             {"ループ脱出", add(CMD_NEXTANIMATION)},
                                             {},
                                             {"再生速度変更", add(CMD_SPEEDANIMATION)},
                                             {"一時停止", add(CMD_PAUSEANIMATION)},
                                             {"再生再開", add(CMD_RESTARTANIMATION)},
                                         }),
                                 heading(">>ぱらぱら",
                                         {
                                             {"の初期化", add(CMD_INITPARAx2)},
                                             {"の準備(単)", add(CMD_PREPAREPARAx2)},
                                             {"の準備(一括)", add(CMD_PREPAREPARAx2, CommandForm::AllFramesAtOnce)},
                                             {"の開始", add(CMD_EXECPARAx2)},
                                             {"の停止", add(CMD_EXITPARAx2)},
                                             {},
                                             {"の実行制御", add(CMD_CTRLPARAx2)},
                                         }),
                                 {"---- 加工系"},
                                 {"揺らし", add(CMD_QUAKE)},
                                 heading(">>上下左右接続スクロール(天気)",
                                         {
                                             {"の初期化", add(CMD_INITWEATHER)},
                                             {"の準備", add(CMD_PREPAREWEATHER)},
                                             {"の開始", add(CMD_EXECWEATHER)},
                                             {"の調整", add(CMD_CTRLWEATHER)},
                                             {"の終了", add(CMD_EXITWEATHER)},
                                         }),
                                 heading(">>ハンディカム",
                                         {
                                             {"の開始", add(CMD_ENTERHANDYCAM)},
                                             {"の終了", add(CMD_LEAVEHANDYCAM)},
                                             {"のコントロール", add(CMD_CTRLHANDYCAM)},
                                             {"への描画", add(CMD_CTRLHANDYCAM, CommandForm::HandycamPicture)},
                                         }),
                                 {"---- シミュレーション系"},
                                 heading(">>蛍",
                                         {
                                             {"の初期化", add(CMD_INITFIREFLY)},
                                             {"の登録", add(CMD_PREPAREFIREFLY)},
                                             {"の実行", add(CMD_EXECFIREFLY)},
                                             {"の終了", add(CMD_EXITFIREFLY)},
                                         }),
                                 heading(">>ラスタスクロール",
                                         {
                                             {"の初期化", add(CMD_INITRASTER)},
                                             {"の開始", add(CMD_EXECRASTER)},
                                             {"の制御", add(CMD_PARAMRASTER)},
                                             {"の終了", add(CMD_EXITRASTER)},
                                         }),
                                 heading(">>炎",
                                         {
                                             {"の初期化", add(CMD_INITFIRE)},
                                             {"の開始", add(CMD_EXECFIRE)},
                                             {"の制御", add(CMD_CTRLFIRE)},
                                             {"の終了", add(CMD_EXITFIRE)},
                                         }),
                                 heading(">>花火",
                                         {
                                             {"の準備", add(CMD_INITFIREWORKS)},
                                             {"の開始", add(CMD_EXECFIREWORKS)},
                                             {"の制御", add(CMD_CTRLFIREWORKS)},
                                             {"の終了", add(CMD_EXITFIREWORKS)},
                                         }),
                             });
}

// Builds the branch for sound, with one group for each kind: music, ambience, looped effects,
// ambient voice and one-shot effects. Starting and stopping have command types of their own in
// each group, so those rows already settle which kind of sound is meant.
PaletteEntry soundCommands() {
    // The volume change and the wait for it appear in four of the five groups, all with the same
    // arguments, CMD_SETVOLUME and CMD_WAITFADEVOLUME in the usual form. Nothing in the resulting
    // command tells which group it was picked from, so a user who opens the music group does not
    // thereby select music. The ambient voice group has no volume rows. Synchronous effects have
    // no stop row; CMD_STOPSE stands under the asynchronous caption.
    return heading("サウンド", {
                                   heading(">>音楽",
                                           {
                                               {"音楽の再生", add(CMD_PLAYMUSIC)},
                                               {"音楽の停止", add(CMD_STOPMUSIC)},
                                               {"ボリューム変更", add(CMD_SETVOLUME)},
                                               {"ボリューム変更待ち", add(CMD_WAITFADEVOLUME)},
                                           }),
                                   heading(">>環境音",
                                           {
                                               {"環境音の再生", add(CMD_PLAYENV)},
                                               {"環境音の停止", add(CMD_STOPENV)},
                                               {"ボリューム変更", add(CMD_SETVOLUME)},
                                               {"ボリューム変更待ち", add(CMD_WAITFADEVOLUME)},
                                           }),
                                   heading(">>ループ効果音",
                                           {
                                               {"ループ効果音の再生", add(CMD_PLAYLOOP)},
                                               {"ループ効果音の停止", add(CMD_STOPLOOP)},
                                               {"ボリューム変更", add(CMD_SETVOLUME)},
                                               {"ボリューム変更待ち", add(CMD_WAITFADEVOLUME)},
                                           }),
                                   heading(">>環境音声",
                                           {
                                               {"再生開始", add(CMD_PLAYENVVOICE)},
                                               {"停止", add(CMD_STOPENVVOICE)},
                                           }),
                                   heading(">>効果音",
                                           {
                                               {"---- 同期"},
                                               {"同期再生", add(CMD_PLAYSYNCSE)},
                                               {"---- 非同期"},
                                               {"非同期再生", add(CMD_PLAYSE)},
                                               {"停止", add(CMD_STOPSE)},
                                               {"ボリューム変更", add(CMD_SETVOLUME)},
                                               {"ボリューム変更待ち", add(CMD_WAITFADEVOLUME)},
                                           }),
                               });
}

// Builds the branch for program flow: subroutines, blocks, choices and leaving the scene. Words in
// brackets such as FUNC, CALL or JUMP are plain label text; the command comes from the type passed
// to add(), so editing a label never changes what a row inserts.
PaletteEntry flowCommands() {
    // Choices can be made in three ways, each with its own commands: selection items that are
    // prepared and then executed, the standard text choice as the single row CMD_QUESTION, and
    // views from a layout definition. The item group also repeats CMD_INPUTLAYER from the layer
    // category. CMD_DEFLIB is repeated in the definition category, and CMD_FADEOUTEVENT comes from
    // the event category with its label worded the other way round.
    return heading("制御構造", {
                                   heading(">>サブルーチン",
                                           {
                                               {"作成 (FUNC)", add(CMD_FUNC)},
                                               {"終了 (RETURN)", add(CMD_RETURN)},
                                               {},
                                               {"呼び出し (CALL)", add(CMD_CALL)},
                                           }),
                                   heading(">>ブロック",
                                           {
                                               {"作成 (BLOCK)", add(CMD_BLOCK)},
                                               {"分岐 (JUMP)", add(CMD_JUMP)},
                                           }),
                                   heading(">>演出ブロック",
                                           {
                                               {"開始 (ENTER)", add(CMD_ENTERSKIPBLOCK)},
                                               {"終了 (LEAVE)", add(CMD_LEAVESKIPBLOCK)},
                                           }),
                                   {"---- 選択関連"},
                                   heading(">>選択アイテムによる選択",
                                           {
                                               {"選択アイテムの作成", add(CMD_PREPARESELECTITEM)},
                                               {"選択実行", add(CMD_EXECSELECTITEM)},
                                               {},
                                               {"レイヤーの入力制御", add(CMD_INPUTLAYER)},
                                               {"選択アイテムの状態設定", add(CMD_CTRLSELECTITEM)},
                                               {"選択アイテムの破棄", add(CMD_EXITSELECTITEM)},
                                           }),
                                   {"標準文字列選択", add(CMD_QUESTION)},
                                   {"---- その他"},
                                   heading(">>layout定義による処理",
                                           {
                                               {"登録", add(CMD_PREPAREVIEW)},
                                               {"表示", add(CMD_SHOWVIEW)},
                                               {"選択実行", add(CMD_SELECTVIEW)},
                                               {"消去", add(CMD_DESTROYVIEW)},
                                               {"削除", add(CMD_REMOVEVIEW)},
                                           }),
                                   {"共有ライブラリの指定", add(CMD_DEFLIB)},
                                   {"セパレータの挿入", add(CMD_SEPARATOR)},
                                   {},
                                   {"F/O シーン終了", add(CMD_FADEOUTEVENT)},
                                   {"シナリオ移動 (CHANGE)", add(CMD_CHANGESCENARIO)},
                               });
}

// Builds the branch for registers and databases. Assignment with unary operations and calculation
// with two operands are separate command types, CMD_SETREG and CMD_CALCREG, so a calculation row
// cannot be had by giving the first one another form.
PaletteEntry registerCommands() {
    // The two database groups look alike but do not share commands. The first, labelled as numbers
    // only, uses the types ending in DBINT; the second, labelled as allowing text, uses those
    // ending in DB. A database created from one group should be read and written with the rows of
    // that same group, which is why each lists create, get and set together. The register view is
    // offered a second time in the debug category.
    return heading("レジスタ/ＤＢ", {
                                        {"---- 代入と演算"},
                                        {"設定/単項演算", add(CMD_SETREG)},
                                        {"２項演算", add(CMD_CALCREG)},
                                        {"既ｘフラグの設定", add(CMD_SETDONEFLAG)},
                                        {"---- デバッグ"},
                                        {"確認表示（デバッグ）", add(CMD_DEBUGREGVIEW)},
                                        {"---- DATA BASE"},
                                        heading(">>ＤＢ(数値のみ)",
                                                {
                                                    {"DB-INT：作成", add(CMD_CREATEDBINT)},
                                                    {"DB-INT：値の取得", add(CMD_GETDBINT)},
                                                    {"DB-INT：値の設定", add(CMD_SETDBINT)},
                                                }),
                                        heading(">>ＤＢ(文字列可)",
                                                {
                                                    {"ＤＢ：作成", add(CMD_CREATEDB)},
                                                    {"ＤＢ：値の取得", add(CMD_GETDB)},
                                                    {"ＤＢ：値の設定", add(CMD_SETDB)},
                                                }),
                                    });
}

// Builds the branch for message text and comments. CMD_MESSAGE and CMD_CLEARMESSAGE act on the
// text, while the frame around it is handled by the nested group above them.
PaletteEntry messageCommands() {
    // This group holds the same three frame rows as the frame and wait category, without that
    // one's pair for hiding the frame temporarily. The rows are separate copies, so a label
    // corrected here stays uncorrected there.
    return heading("メッセージ", {
                                     heading(">>メッセージフレーム",
                                             {
                                                 {"の指定", add(CMD_SETMESSAGEFRAME)},
                                                 {},
                                                 {"の表示/消去", add(CMD_FRAMEVIEW)},
                                                 {"コントロールの表示/消去", add(CMD_CTRLVIEW)},
                                             }),
                                     {},
                                     {"メッセージの入力", add(CMD_MESSAGE)},
                                     {"メッセージの消去", add(CMD_CLEARMESSAGE)},
                                     {},
                                     {"コメントの入力", add(CMD_COMMENT)},
                                 });
}

// Builds the branch for frames and waiting. It overlaps with the message category on purpose of
// reach alone: the frame commands are the same, so picking one here or there gives the same
// ViewCommand.
PaletteEntry frameCommands() {
    // Hiding the frame for a while is a pair, CMD_ENTERTEMPHIDEFRAME and CMD_LEAVETEMPHIDEFRAME,
    // and differs from the show or hide row CMD_FRAMEVIEW, which is a single command for both
    // directions. The key wait stands directly in the category, while the three time-keeping rows
    // for starting, checking and setting up are nested.
    return heading("フレーム/ウェイト", {
                                            heading(">>メッセージフレーム",
                                                    {
                                                        {"の指定", add(CMD_SETMESSAGEFRAME)},
                                                        {},
                                                        {"の表示/消去", add(CMD_FRAMEVIEW)},
                                                        {"コントロールの表示/消去", add(CMD_CTRLVIEW)},
                                                        {},
                                                        {"の一時的消去", add(CMD_ENTERTEMPHIDEFRAME)},
                                                        {"の一時的消去からの復帰", add(CMD_LEAVETEMPHIDEFRAME)},
                                                    }),
                                            {"キー待ち", add(CMD_WAIT)},
                                            heading(">>TimeKeeper",
                                                    {
                                                        {"計測開始", add(CMD_TKSTART)},
                                                        {"経過時間チェック", add(CMD_TKCHECK)},
                                                        {"の設定", add(CMD_TKCONTROL)},
                                                    }),
                                        });
}

// Builds the branch for commands that fit no other category. It is flat, with gaps in place of
// nested headings.
PaletteEntry otherCommands() {
    // None of these command types occurs in another category, so a row removed here leaves its
    // command with no entry in the palette's fixed part.
    return heading("その他のコマンド", {
                                           {"ACTIONの実行", add(CMD_ACTION)},
                                           {"Stagoraコマンド", add(CMD_Stagora)},
                                           {"User定義Dialogの表示", add(CMD_USERDIALOG)},
                                           {},
                                           {"暗号化キーの登録", add(CMD_DEFCRYPTKEY)},
                                           {},
                                           {"オートセーブ", add(CMD_AUTOSAVE)},
                                           {"シナリオの実行終了", add(CMD_EXITSCENARIO)},
                                           {"ファイルの先読み", add(CMD_PRECACHE)},
                                       });
}

// Builds the branch for commands that define things rather than stage them: characters, controls,
// system objects, system screens and shortcuts. The shared library row comes first and is the same
// command as the one in the flow category.
PaletteEntry definitionCommands() {
    // Look-alike types need care in this table. Controls are defined through CMD_DEFCTRL2, whereas
    // CMD_DEFCTRL appears solely with CommandForm::ControlSounds, for the sounds of a control;
    // leaving the form off that row would ask for the usual form, which no row offers. Shortcuts
    // follow another pattern: defining them together and defining one in detail are two types,
    // CMD_DEFKEY and CMD_DEFKEY1, not two forms of one. Characters likewise need two commands, one
    // to create them and one for their standing pictures.
    return heading("定義系コマンド", {
                                         {"共有ライブラリの指定", add(CMD_DEFLIB)},
                                         {"リリース時の追加リソース設定", add(CMD_ADDRESOURCE)},
                                         {},
                                         heading(">>キャラクター",
                                                 {
                                                     {"新規作成", add(CMD_CREATECHARACTER)},
                                                     {"立ちＣＧ定義", add(CMD_DEFCHARACTER)},
                                                 }),
                                         heading(">>コントロール",
                                                 {
                                                     {"定義/動的作成", add(CMD_DEFCTRL2)},
                                                     {"動的破棄", add(CMD_DESTROYCTRL)},
                                                     {"用効果音定義", add(CMD_DEFCTRL, CommandForm::ControlSounds)},
                                                     {"用通知定義", add(CMD_DEFNOTIFY)},
                                                 }),
                                         heading(">>標準システムオブジェクト",
                                                 {
                                                     {"エントリー名の設定", add(CMD_SYSTEM)},
                                                     {"文字列選択肢", add(CMD_DEFSELECT)},
                                                     {"メッセージ領域", add(CMD_DEFMESSAGEAREA)},
                                                     {"環境音", add(CMD_DEFENV)},
                                                     {"システム効果音", add(CMD_SETSYSTEMSOUND1)},
                                                     {"キー待ちマーク設定", add(CMD_SETHITWAITMARK)},
                                                     {"マウスカーソル設定", add(CMD_SETCURSOR)},
                                                 }),
                                         {},
                                         heading(">>標準システム画面",
                                                 {
                                                     {"標準ダイアログ", add(CMD_DEFDIALOG)},
                                                     {},
                                                     {"セーブ画面", add(CMD_DEFSAVE)},
                                                     {"ロード画面", add(CMD_DEFLOAD)},
                                                     {"コンフィグ画面", add(CMD_DEFCONFIG)},
                                                     {"ログ画面", add(CMD_DEFLOG)},
                                                 }),
                                         {"標準ＣＧモード", add(CMD_CGMODE)},
                                         {},
                                         {"ショートカット一括定義", add(CMD_DEFKEY)},
                                         {"ショートカット定義詳細", add(CMD_DEFKEY1)},
                                         {},
                                         {"ロードマスク定義", add(CMD_SETLOADMASK)},
                                     });
}

// Builds the branch for debugging. It mixes an action of the editor with commands that are
// inserted into the scenario.
PaletteEntry debugCommands() {
    // RunFromStart names a ViewCommand directly, while the rows after it go through add(). The gap
    // below it keeps the row that acts at once apart from those that insert. CMD_DEBUGREGVIEW is
    // the command the register category lists under its debug caption.
    return heading("デバッグ", {
                                   {"デバッグ実行(F5)", RunFromStart},
                                   {},
                                   {"レジスタ確認出力", add(CMD_DEBUGREGVIEW)},
                                   {"デバッグメッセージ出力", add(CMD_DEBUGMESSAGE)},
                                   {},
                                   {"デバッグ情報の出力設定", add(CMD_DEFDEBUG)},
                               });
}

// Builds the branch for operating the editor itself. No row here uses add(), so a new editor
// operation needs a member in ViewCommand rather than a command type.
PaletteEntry editorCommands() {
    // Key names in the labels, such as CTRL+C or DEL, are text for the user and bind nothing here;
    // if a shortcut changes, its label has to be changed as well. Among the progress states, on
    // hold is set apart by a gap because it is not a step on the way from undirected to complete.
    // Undo and redo share one row and one command, Undo. EditLine can also be reached from the top
    // level under a shorter label.
    return heading("演出エディタ操作", {
                                           heading(">>進捗状況の設定",
                                                   {
                                                       {"未演出", MarkNotDirected},
                                                       {"演出中", MarkDirecting},
                                                       {"承認待ち", MarkAwaitingApproval},
                                                       {"修正待ち", MarkAwaitingCorrections},
                                                       {"完成", MarkComplete},
                                                       {},
                                                       {"保留", MarkOnHold},
                                                   }),
                                           {},
                                           {"コマンドプロパティ編集", EditLine},
                                           {"SCE出力の許可/禁止(D)", ToggleSuppression},
                                           {"空行の挿入(I)", InsertBlankLine},
                                           {"選択行の削除(DEL)", DeleteFromPalette},
                                           heading(">>クリップボード",
                                                   {
                                                       {"コピー(CTRL+C)", Copy},
                                                       {"ペースト(CTRL+V)", Paste},
                                                   }),
                                           {},
                                           {"字下げ(CTRL+→)", Indent},
                                           {"字上げ(CTRL+←)", Outdent},
                                           {"パラメータの表示/抑制", ToggleParameters},
                                           {"パラメータ表示の直接/意訳", ToggleRawText},
                                           heading(">>強調表示",
                                                   {
                                                       {"現行コマンドグループ", HighlightFamily},
                                                       {},
                                                       {"特定キャラの表示", HighlightOneCharacter},
                                                       {"キャラ表示", HighlightCharacters},
                                                       {"音再生", HighlightSounds},
                                                       {"レジスタ操作", HighlightRegisters},
                                                       {"拡大縮小", HighlightZooming},
                                                   }),
                                           {},
                                           {"アンドゥ/リドゥ(CTRL+Z)", Undo},
                                       });
}

// Builds the smallest branch, two rows for finding things: a text search and the quick access
// list. Both name ViewCommand members directly.
PaletteEntry searchCommands() {
    return heading("検索", {
                               {"PLN内検索(CTRL+F)", SearchText},
                               {"クイックアクセス(Q)", ShowQuickAccess},
                           });
}

// Builds the branch for exchanging data with the layout tool. An arrow at the start of a label
// shows the direction: ">" sends a layout and "<" receives one. Since nested headings start with
// ">>", the single ">" of the send row is not a group mark.
PaletteEntry layoutCommands() {
    // Receiving rows differ by what is made from the layout, and each variant is a ViewCommand of
    // its own. Entering with and without a position, for example, is LayoutEnter and
    // LayoutEnterWithoutPosition, not one command with an option. The label of LayoutExitFaceUp
    // contains an upward arrow that refers to the row just above it, which creates the layer
    // scene. These two rows must stay next to each other and in this order, or the label would
    // point at the wrong thing.
    return heading("レイアウト受信", {
                                         {"> レイアウト送信", SendLayout},
                                         {},
                                         heading(">>キャラ関連",
                                                 {
                                                     {"< キャラ登場", LayoutEnter},
                                                     {"< キャラ登場(位置なし)", LayoutEnterWithoutPosition},
                                                     {"< キャラ移動", LayoutMove},
                                                     {},
                                                     {"< キャラ一括登場", LayoutEnterAll},
                                                     {"< キャラ一括移動", LayoutMoveAll},
                                                     {},
                                                     {"< キャラ描画(顔WIN)", LayoutFace},
                                                     {"< キャラ描画(顔WINW:位置なし)", LayoutFaceWithoutPosition},
                                                 }),
                                         {},
                                         {"< レイヤーシーンの作成", LayoutFaceUp},
                                         {"< ↑破棄＋通常シーン作成", LayoutExitFaceUp},
                                         {},
                                         {"< フレーム表示＋シーン作成", LayoutFramedScene},
                                         {"< 通常シーン作成(SNAP)", LayoutSnapScene},
                                         {"< 通常シーン作成(SNAP+ぼかし)", LayoutBlurredScene},
                                         {"< 通常シーン作成(700 F/O系)", LayoutScene700},
                                         {"< 通常シーン作成(900 F/O系)", LayoutScene900},
                                         {"< 白黒シーン作成(SNAP)", LayoutMonochromeScene},
                                         {},
                                         {"< 背景表示", LayoutBackground},
                                         {"< 背景移動", LayoutMoveBackground},
                                         {"< 登場（背景＋キャラ）", LayoutBackgroundAndEnter},
                                         {"< 移動（背景＋キャラ）", LayoutMoveBackgroundAndCharacters},
                                         {},
                                         {"< 移動（背景＋レイヤー）", LayoutMoveBackgroundAndLayers},
                                         {"< ズームスナップ", LayoutZoomSnap},
                                     });
}

}  // namespace

// Gives the categories that concern scenario commands, without the stored macros and the editor's
// own operations. Two actions of other kinds still come along inside them: the four direct
// transform commands in the layer category and RunFromStart in the debug category. A caller must
// therefore not assume that every leaf came from a command type.
PaletteEntries commandCategories() {
    // The list has thirteen entries, twelve categories and one gap. The gap is the sixth entry and
    // parts staging and sound from flow, registers, messages and the rest. Code that walks the
    // list has to allow for such an entry, which has neither label nor children.
    return {eventCommands(),     layerCommands(),    characterCommands(),
            animationCommands(), soundCommands(),    {},
            flowCommands(),      registerCommands(), messageCommands(),
            frameCommands(),     otherCommands(),    definitionCommands(),
            debugCommands()};
}

// Gives the complete palette: stored macros first, then the scenario categories, then the editor's
// operations and layout exchange. The caller's groups are taken by value and end up inside the
// first category, not at the top level. An empty argument is fine and still yields that category
// with its fixed rows.
PaletteEntries paletteCategories(PaletteEntries templateGroups) {
    // Starting from the shorter list keeps the order of the scenario categories in one place, so a
    // category added there shows up here too.
    PaletteEntries categories = commandCategories();
    // This shifts every scenario category down by one, so the gap at index 5 of the shorter list
    // sits at index 6 of this one. An index into one list cannot be used on the other.
    categories.insert(categories.begin(), storedCommands(std::move(templateGroups)));
    // Six entries are added, and they are not all branches: editing properties and sending a
    // layout are leaves at the top level, with a gap between them. Both commands also occur deeper
    // down, EditLine in the editor category and SendLayout in the layout category, and are
    // repeated here to be one step away. A caller that expects children under every top-level
    // entry would trip over them.
    categories.insert(categories.end(), {editorCommands(),
                                         searchCommands(),
                                         {"プロパティ編集", EditLine},
                                         {},
                                         {"レイアウト送信", SendLayout},
                                         layoutCommands()});
    // The finished list has twenty entries: one for stored commands, thirteen from
    // commandCategories() and the six just added. For example, the editor category is at index 14
    // and the layout category is last, at index 19.
    return categories;
}
