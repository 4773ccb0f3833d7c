#include <algorithm>

#include "editor/lineedit/command_dispatch.h"
#include "tests/editor/lineedit/view_fixture.h"

namespace {

using Line = UxQuilletEditData;

/// For each dialog at least one valid line in the newest layout, with its summary and with unusual values:
/// `Line(type, param, text, text2, flags, version)`. The characters 0, 3 and 4 are defined; 表子 (3) enters in the
/// scene.
LineList sampleLines() {
    return {
        // Flow
        Line(CMD_BLOCK, 7, "7,33882224,9,R1＝2;S3≠4,5,300,表,チ", "戦いの前 [4]", 0x2050070, 2),
        Line(CMD_FUNC, 30, "30,0", "下請け", 9, 1),
        Line(CMD_JUMP, 1, "1,R1≧5", "[ R1≧5 ] →", 1),
        Line(CMD_CALL, 2, "2,R1＝0,R2=3;R4=R2", "BLOCK:2 [ R1＝0 ] INIT[ R2=3;R4=R2 ] ", 0, 1),
        Line(CMD_RETURN, 0, "1,L3＜2", "[L3＜2] 呼び出し元に戻ります", 0, 1),
        Line(CMD_CHANGESCENARIO, -1, "12,R1＝2,1", "StrREG:12 [ R1＝2 ]", 2, 2),
        Line(CMD_QUESTION, 1200,
             "1200\t1\t5000\t3\t-1\t8\t-1\t-1\t-1\t-1\t-1\t-1\t10\t0\t表,裏\t*\tチ\t*\t*\t*\t*\t*\t*\t*\tres\\g\\sy\\w."
             "zup",
             "結果：R1200 [1].表,裏", 2, 3),
        Line(CMD_SETREG, 1000, "0,1000,6,0x10,R1＝2,", "[  ]  値：0x10 条件：R1＝2", 1),
        Line(CMD_SETSREG, 1000005, "1,1000005,256,1,*,", "[  ] 代入(FLASH) 値：1 条件：*", 1),
        Line(CMD_SETTREG, 12, "2,12,3,表,*,裏", "[  ] 置換 値：表->裏 条件：*", 1),
        Line(CMD_CALCREG, -1, "2,1000,2,1,1001,0,3", "S1000＝R1001×3"),
        Line(CMD_Stagora, 2, "2,1200,2,0,7", "戻値REG：1200, ロード画面を呼び出す, 0,7"),
        Line(CMD_Stagora, 100, "100,-1,1,a,b", "外部コマンド:a,b"),
        Line(CMD_ACTION, -1, "300,7,1200,5,0,0,*", "300 通常レジスタ代入 R1200=5"),
        Line(CMD_CREATEDBINT, -1, "3,2.0;5.4,ide\\config\\db.txt", "DBID:3 TARGET:db.txt", 0, 1),
        Line(CMD_CREATEDB, -1, "7,*,ide\\config\\db.txt", "DBID:7 TARGET:db.txt"),
        Line(CMD_GETDBINT, -1, "1,R5,0,1000,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1", "DBID:1 KEY:R5 R1000=[0]"),
        Line(CMD_GETDB, -1, "1,表,0,T12,15,S3,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1", "DBID:1 KEY:表 T12=[0] S3=[15]"),
        Line(CMD_SETDBINT, -1, "2,4,1,R1+1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,7,9", "DBID:2 KEY:4 [1]=[R1+1] [7]=[9]"),
        Line(CMD_SETDB, -1, "2,4,1,表,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1", "DBID:2 KEY:4 [1]=[表]"),
        Line(CMD_SETLOADMASK, -1, "300,-1,256,999,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1",
             "DLTID:300,-1,256,999,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1", 0, 1),
        Line(CMD_TKSTART, -1, "3,1,表通り", "中断:許可 中断時飛先: 表通り"),
        Line(CMD_TKCHECK, -1, "3,24500,61000,1000,129",
             "0分24秒500(24500ms) まで待つ～1分1秒0(61000ms) まで R1000に1を返す。"),
        Line(CMD_TKCONTROL, -1, "3,1", "中断:許可"),
        Line(CMD_WAIT, 1234, "1234,1", "待ち時間 1234 ms, スキップ状態以外は必ず待ちます。"),
        Line(CMD_AUTOSAVE, -1, "表,チ", "表,チ"),
        Line(CMD_ENTERSKIPBLOCK, -1, "0", "スキップブロックの開始", 10),
        Line(CMD_LEAVESKIPBLOCK, -1, "0", "スキップブロックの終了"),
        Line(CMD_SETDONEFLAG, -1, "2,0,3.(10-12)", "未体験化 シーンID:3.(10-12)"),
        Line(CMD_COMMENT, -1, "//;表,チ"),
        Line(CMD_SEPARATOR, -1, "第二幕", "第二幕"),
        Line(CMD_SYSTEM, 0, "表,チ"),
        Line(CMD_DIRECT, -1, "2,a,b", "a,b", 0, 1),
        Line(CMD_DEBUGMESSAGE, -1, "表,チ"),
        Line(CMD_DEBUGREGVIEW, -1, "0,12,-1,0,2,5,-1,0,-1,0,-1,0,-1,0,1,9", "R12, T5, S9"),
        Line(CMD_DEFDEBUG, 1, "562102913,86,1,2,300,40,0,12,1,3,-1,0,-1,0,-1,0,-1,0,-1,0,-1,0",
             "標準出力←Name Rreg ・LID:86←Reg Cam ", 0, 2),

        // Messages and select items
        Line(CMD_MESSAGE, 3, "3,-1,1,1,0,0,0,1073741824,-1,-1,0,0,0,-1,表子,表", "表子.表子", 2, 4),
        Line(CMD_MESSAGE, 4, "4,120,0,535986398,4410,36702160,0,4656,5,7,100,-20,20,250,？？？,《表:おもて》, チ\n～",
             "チカ.？？？（チカ）", 13, 4),
        Line(CMD_SETMESSAGEFRAME, -1, "R3+1,-1,250", "frameID:R3+1 消去時間:標準 表示時間:250", 0, 3),
        Line(CMD_FRAMEVIEW, 0, "0,300", "フレーム消去, FADE:300ms"),
        Line(CMD_CTRLVIEW, 0, "0"),
        Line(CMD_CLEARMESSAGE, -1, "2,150", "消去時間：150,グループ化時ウィンドウも削除", 0, 1),
        Line(CMD_ENTERTEMPHIDEFRAME, -1, "17,-1", "Snapshot +GADGET"),
        Line(CMD_LEAVETEMPHIDEFRAME, -1, "750", "F/O:750ms", 0, 1),
        Line(CMD_SETHITWAITMARK, -1, "1,700,-5,2,res\\表.zup,B..A..", "PTN:2 res\\表.zup"),
        Line(CMD_PREPARESELECTITEM, 3,
             "1,49155,R2,7,R3+1,20,R1＝2,res\\表.zup,5,3,5647,1,40,12,41,8,9,res\\p.zup,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"
             "0,0",
             "OID:1 [R1＝2] パネル ID：7,LID：R2,PTN：3,LPなし,手動,play：1,lidMes:40,lidBB:41,FILE：表.zup"),
        Line(CMD_PREPARESELECTITEM, 3,
             "0,49160,30,2,1,2,-1,res\\c.zup,9,133,200000012,40,チ,0,0,0,0,0,0,0,0,0,0,0,0,0,0",
             "OID:0 チェック,ID：2,LID：30,lidMes:40,FILE：c.zup"),
        Line(CMD_PREPARESELECTITEM, 3,
             "0,49167,30,3,1,2,-1,20,200,100000024,-5,99,1,2,3,4,res\\t.zup,2,6,-1,res\\b.zup,-2,10,135,40,3,0",
             "OID:0 スライダー,ID：3,LID：30, RANGE：-5～99, lidMes:40, BAR：b.zup"),
        Line(CMD_PREPARESELECTITEM, 3, "0,49168,30,4,1,2,-1,res\\l.zup,4,5,R9,0,-1,,0,0,0,0,0,0,0,0,0,0,0,0,0",
             "OID:0 LEVパネル ID：4,LID：30,PTN：5,play：0,FILE：l.zup"),
        Line(CMD_EXECSELECTITEM, -1, "2,500,10,11,12,13,14,30,39,9697",
             "OID：2, タイムアウト有効(500)ms, 返値：R10, レイヤー取得：R11, 追加情報取得：R12, 位置情報取得：xR13, "
             "yR14,"
             "左,音 [禁],x輪,xFL",
             2),
        Line(CMD_CTRLSELECTITEM, -1, "R4,30,16777296,R1≧2", "[ R1≧2] ITEM:R4, LID:30 状態：5 更新"),
        Line(CMD_CTRLSELECTITEM, -1, ",3,131080,*", "[ *] , LID:3以外 非表示"),
        Line(CMD_EXITSELECTITEM, -1, "6", "破棄する選択アイテムObjID：6"),
        Line(CMD_PREPAREVIEW, -1, "4,1,game\\表.lyt", "viewId: 4 内包, game\\表.lyt", 0, 1),
        Line(CMD_SHOWVIEW, -1, "4,-5,1", "viewId: 4, C/I 入力制御あり"),
        Line(CMD_SELECTVIEW, -1, "4,73858,0,10,-1,12,-1,-1", "viewId：4, 返値：R10, 追加情報取得：R12,右,xFL,xLE"),
        Line(CMD_DESTROYVIEW, -1, "4,200", "viewId: 4, F/I: 200"),
        Line(CMD_REMOVEVIEW, -1, "4", "viewId: 4"),
        Line(CMD_LAYOUT),

        // Characters and sound
        Line(CMD_CREATECHARACTER, -1, "3,2,1,表子,表,子,おもて,こ,様,,,,,", "CID:3, body数：2, 表子"),
        Line(CMD_DEFCHARACTER, -1, "4,1,0,2,-5,3,-12345,-12345,a,b;c",
             "CID:4 チカ, body：1, block:0, gourp：2, 補正：-5,3", 0, 1),
        Line(CMD_DEFCHARACTER, -1, "3,0,1,-1,0,0,40,-8,表", "CID:3 表子, body：0, block:1, 注目：40,-8", 0, 1),
        Line(CMD_DEFDRAWCHARACTER, -1, "1,1000", "OID:1 利用LID:1000～1001"),
        Line(CMD_DRAWCHARACTER, -1, "1,3,2,0,-12346,100,-20,9,-1",
             "OID:1 表子 CID:3 体:2 顔:0 位置:(100,-20) 手法:フェードイン"),
        Line(CMD_DRAWCHARACTER, -1, "0,4,1,1,196611,0,0,1,0",
             "OID:0 チカ CID:4 体:1 顔:1 位置:入替対象:表子 手法:カットイン"),
        Line(CMD_CLEARCHARACTER, -1, "3,1,31,500,2,80,*", "OID:3,TM:500,DRAW_MOVEFADE"),
        Line(CMD_CLEARCHARACTER, -1, "0,128,254,800,1,0,g\\gn\\m\\表.zup", "OID:0,TM:800,DRAW_TRANSITION 表.zup"),
        Line(CMD_CORRECTCHARACTER, -1, "3,-12345,12648449,-32,0,-12345,-12345", "対象:表子 DB CH 設定 位置補正:-32,0"),
        Line(CMD_CORRECTCHARACTER, -1, "3,1,8454146,0,0,40,-8", "対象:表子 bid:1 CH 設定 注目点:40,-8"),
        Line(CMD_SETCOLORFILTER, -1, "1,16744448,128", "0xff8000 [128/256] 登場中キャラにも適用"),
        Line(CMD_SETCOLORFILTER, -1, "0,0,0", "フィルタの破棄"),
        Line(CMD_MANPU, -1, "1,1003,2,42,1,-20,10,80", "lid:1003-2 102a (-20,10)"),
        Line(CMD_MANPU, -1, "1,30,1,1,0,0,0,120", "lid:30-1 0001 (0,0) 120ms"),
        Line(CMD_CLEARMANPU, -1, "1,1003,2", "lid:1003 spriteId:2を消去"),
        Line(CMD_CLEARMANPU, -1, "1,1004,-1", "lid:1004 上の漫符を全消去"),
        Line(CMD_CLEARMANPU, -1, "1,-1,-1", "表示されている全ての漫符を消去"),
        Line(CMD_C_ENTER, 3, "3,1,2,65536,19661052,-2,196613,1,16711680,10,-12345", "omote.表子", 11, 2),
        Line(CMD_C_ENTER, 4, "4,1,0,196611,528,2,6,2,12,-12345,-12345", "chika.チカ", 11, 2),
        Line(CMD_C_ENTER, 3, "3,0,0,-12345,9,-1,500,0,0,-12345,0", "omote.表子", 11, 2),
        Line(CMD_C_LEAVE, 4, "4,31,1,500,200,2,*", "chika.チカ", 0, 2),
        Line(CMD_C_LEAVE, 4, "4,254,384,800,-1,1,g\\gn\\m\\表.zup", "chika.チカ", 0, 2),
        Line(CMD_C_LEAVE, 3, "3,9,0,-1,700,0,*", "omote.表子", 0, 2),
        Line(CMD_ENTERCHARACTERS, -1,
             "192,3,1,0,5,-1,-12345,-12345,-12345,4,0,0,-12345,1,16711680,10,-12345,-1,0,0,0,0,0,0,0,-1,0,0,0,0,0,0,0,-"
             "1,0,0,0,0,0,0,0,-1,0,0,0,0,0,0,0,-1,,0",
             "表子(1-0)旧:5 / チカ(0-0)自動 / ", 0, 3),
        Line(CMD_ENTERCHARACTERS, -1,
             "2,-1,0,0,0,0,0,0,0,-1,0,0,0,0,0,0,0,-1,0,0,0,0,0,0,0,-1,0,0,0,0,0,0,0,-1,0,0,0,0,0,0,0,4,2,3,6,2,8,-"
             "12345,-12345,40,-1.30-39,500",
             "snapLid:40 F/O:500 チカ(2-3)旧:6 / ", 0, 3),
        Line(CMD_LEAVECHARACTERS, -1, "33554432,3,4,-1,-1,-1", "LINK消去 F/O 表子 チカ ", 0, 1),
        Line(CMD_LEAVECHARACTERS, -1, "25728,3,-1,-1,-1,-1", "F/O 100ms 表子 ", 0, 1),
        Line(CMD_LEAVECHARACTERS, -1, "16777217,-1,-1,-1,-1,-1", "破棄のみ 全キャラ", 0, 1),
        Line(CMD_C_MOVE, -1, "3,500,0,1,0,0,5,0", "対象：表子, ADD：旧:5, 相対指定"),
        Line(CMD_C_MOVE, -1, "4,800,1,0,0,1,-40,12", "対象：チカ, POS：(-40,12)"),
        Line(CMD_C_MOVE, -1, "4,300,2,0,1,0,6,0", "対象：チカ, POS：旧:6, 仮想移動"),
        Line(CMD_PREPAREMOVECHARACTERS, -1, "500,3,4,0", "CID：3 表子, POS：旧:4, TIME：500"),
        Line(CMD_EXECMOVECHARACTERS, 17, "1,3,5,1,400,-1,0,0,0,4,6,0,500,-1,0,0,0", "[非同期] 表子:旧:5 / チカ:旧:6 /",
             12),
        Line(CMD_EXECMOVECHARACTERS, 17, "0,-1,0,0,0,4,-12345,3,0,-1,0,0,0,-1,0,0,0", "[同期] チカ:自動 /", 0xFFFFFFFF),
        Line(CMD_EXITMOVECHARACTERS, -1, "1", "終了を待つ"),
        Line(CMD_EXITMOVECHARACTERS, -1, "0", "強制終了"),
        Line(CMD_CTRLCHARAANIME, -1, "3,0,513,,", "対象：表子 体 初期化 LP load:なし", 0, 1),
        Line(CMD_CTRLCHARAANIME, -1, "4,3,8193,AB.100C.50,C.0[..]", "対象：チカ 目 LP load:最後", 0, 1),
        Line(CMD_CTRLCHARAANIME, -1, "4,4,4352,,A.0[.]", "対象：チカ 口 停止 load:任意", 0, 1),
        Line(CMD_CTRLCHARAANIME, -1, "3,5,12288,A.10B.20,A.10B.20", "対象：表子 前 load:復帰", 0, 1),
        Line(CMD_LOCALPOSCORRECT, -1, "1,3,2,-10,4", "表子(CID:3 BID:2) 設定-10,4"),
        Line(CMD_LOCALPOSCORRECT, -1, "0,4,1,0,0", "初期化"),
        Line(CMD_LOCALPOSCORRECT, -1, "3,4,1,0,0", "強制実行"),
        Line(CMD_PLAYMUSIC, -1, "1000012,1000003,144,100,1,1,R5,4410,88200",
             "MID：R12 開始:R5, vol：144/100 LP:4410<->88200, 通知有, F/0:R3", 0, 3),
        Line(CMD_PLAYMUSIC, -1, "7,0,256,256,0,0,0,0,-1", "MID：7, vol：256/256, １回再生, 7", 0, 3),
        Line(CMD_PLAYENV, -1, "2,300,-1,-1", "envID：2, F/I：300, vol：-1/-1, "),
        Line(CMD_PLAYLOOP, -1, "5,0,256,192,1", "envID：5 ogg, F/I：0, vol：256/192, ", 0, 1),
        Line(CMD_PLAYSE, 1, "R100,200,200,1,2", "sid：R100(ogg), channel：1, vol：200/200, 参照:R100", 2, 2),
        Line(CMD_PLAYSYNCSE, 0, "1200,256,256,0,1025", "sid：1200, channel：0, vol：256/256, CID:4, 01200.v", 1025, 1),
        Line(CMD_STOPMUSIC, -1, "800,0", "F/O時間(ms)：800"),
        Line(CMD_STOPENV, -1, "300", "F/O時間(ms)：300"),
        Line(CMD_STOPLOOP, -1, "0", "F/O時間(ms)：0"),
        Line(CMD_STOPSE, 1, "-1,1,0", "F/O時間(ms)：0, CH：1, 強制終了", 0, 1),

        // Cameras and screen effects
        Line(CMD_CREATECAMERA, -1, "3,250,500,100,8,8,700",
             "ID:3 標準時間：250ms, 反動:8, 減衰:8, 境界:500ms, 実行時間:100ms VC境界LID:700"),
        Line(CMD_PREPARECAMERA, -1, "2,3,5,1024,512,1024,9,2048,256,512", "ID:2 X:1～2 Y:0.5～0.25 V:1～0.5 任意：5～9",
             0, 2),
        Line(CMD_PREPARECAMERA, -1, "0,304,358,307,307,20,358,307,307,20",
             "ID:0 X:0.2998046875～0.2998046875 Y:0.2998046875～0.2998046875 V:0.01953125～0.01953125 キャラUP", 0, 2),
        Line(CMD_LEAVECAMERA, -1, "3,0,0", "強制終了 位置補正あり,0ms, accel:0"),
        Line(CMD_DESTROYCAMERA, -1, "7,0", "ID:7"),
        Line(CMD_ENTERMESLINK, -1, "1", "ViewClip連動許可", 9),
        Line(CMD_LEAVEMESLINK, -1, "0", "メッセージリンクを解除します。"),
        Line(CMD_CLEARCAMERA, -1, "1,500,3", "遷移表示あり time:500 加速:log(x)"),
        Line(CMD_CLEARCAMERA, -1, "2,0,0", "論理初期化あり 遷移表示無し"),
        Line(CMD_CLIP, -1, "-12345,5,-12345,480,300,4,2,1048625",
             "HQ/R90, 実行時間：300ms, ブラー：4, 現在->(nowX,nowY)-(nowWx480) 加速：SQR(x)", 0xFFFFFFFF),
        Line(CMD_ENTERCLIP, -1, "10,-20,640,480,500,0,1,3088",
             "ST/L90, 実行時間：500ms, ブラー：0, 現在->(10,-20)-(640x480) 加速：x^2", 10),
        Line(CMD_LEAVECLIPVIEW, -1, "0,2,300,1", "強制終了:位置補正あり, 補間:1"),
        Line(CMD_ENTERCAMERA, 3, "3,4,0,500,2", "[非同期] follow:チカ 500ms 加速：SQR(x)", 10),
        Line(CMD_ENTERCAMERA, 0, "0,-12345,40,300,0", "[同期] 視点(不変,40) 300ms 加速：なし", 0xFFFFFFFF),
        Line(CMD_SETCAMERA, -1, "2,5,4,250,1,0,0", "ID:2 遷移表示あり follow:チカ time:250 加速:x^2 領域固定", 9, 1),
        Line(CMD_SETCAMERA, -1, "7,2,-1,0,0,-30,12", "ID:7 遷移表示無し init:-30,12", 16, 1),
        Line(CMD_ENTERCLIPVIEW, -1, "0,800,255,3,1,100,75,400,300,-12345,-12345",
             "実行時間:800ms 現在->(100,75)-(400x300) 加速:x^2", 11, 1),
        Line(CMD_ENTERCLIPVIEW, -1, "0,500,600,24,0,3,768,800,600,-12345,-12345",
             "実行時間:500ms follow:表子 拡大比率:0.75 注目点初期化 加速:なし", 0xFFFFFFFF, 1),
        Line(CMD_ENTERCLIPVIEW, -1, "0,500,600,4,3,4,0,640,480,10,-20",
             "実行時間:500ms follow:チカ 拡大比率:Cam準拠 一時注目点:10,-20 加速:log(x)", 0xFFFFFFFF, 1),
        Line(CMD_LEAVECLIP, -1, "1,1,10,20,640,480,300,4,2,1", "強制終了[HQ] 位置補正あり,300ms, blur:4, accel:2"),
        Line(CMD_LEAVECLIP, -1, "0,0,0,0,0,0,0,0,0,0", "実行の自然終了を待つ"),
        Line(CMD_ENTERHANDYCAM, -1, "8,8,16,16,0,0,32,32,1,1,1,1,10,10,1,0,59",
             "領域:8,8(16x16)/ 0,0(32x32), M:1-1, S:1-1, T:10-10, 移動軸はＹ, 終了補正, RND", 9),
        Line(CMD_CTRLHANDYCAM, -1, "0,0,0,640,480,0,0,800,600,2,4,1,2,100,200,1,3,6,500,2",
             "領域:0,0(640x480)/ 0,0(800x600), M:2-4, S:1-2, T:100-200, 移動軸はＸ, 終了補正, REF", 0, 1),
        Line(CMD_CTRLHANDYCAM, -1, "1,7,10,20,300,200", "描画 CGID:7, 10,20(300x200)", 0, 1),
        Line(CMD_LEAVEHANDYCAM, -1, "300,4,1", "強制終了：位置補正あり, TIME：300, BLUR：4"),
        Line(CMD_INITRASTER, -1, "3,600,-1000,1,8,1", "OID：3, LID：600, ラスタ高：1, 速度：-1000, 揺らぎ：±8", 16),
        Line(CMD_PARAMRASTER, -1, "1,500,-4", "OID：1, 速度：500, 揺らぎ：±-4"),
        Line(CMD_EXECRASTER, -1, "2", "OID：2"),
        Line(CMD_EXITRASTER, -1, "0,0", "OID：0, 使用しているレイヤーの処理を行いません"),
        Line(CMD_INITWEATHER, -1, "1", "OID：1", 9),
        Line(CMD_PREPAREWEATHER, 13, "0,700,雪表.png,0,8,120,16,-1,0,0,800,600,-2",
             "OID：0, LID：700, 移動量：(0,8)/120ms, SRC:雪表.png"),
        Line(CMD_PREPAREWEATHER, 13, "1,710,rain.png,2,3,100,12,g\\ev\\表.zup,0,0,0,0,-1",
             "OID：1, LID：710, 移動量：(2,3)/100ms, SRC:rain.png"),
        Line(CMD_PREPAREWEATHER, 13, "1,-1,rain.png,2,3,100,6,NULL,0,0,0,0,0",
             "OID：1, LID：-1, 移動量：(2,3)/100ms, SRC:rain.png"),
        Line(CMD_EXECWEATHER, -1, "1,500", "OID：1, F/I時間(ms)：500"),
        Line(CMD_EXITWEATHER, -1, "0,800", "OID：0, F/O時間(ms)：800"),
        Line(CMD_CTRLWEATHER, -1, "0,0,50,1000", "OID：0 速度変更50% F/I:1000ms"),
        Line(CMD_CTRLWEATHER, -1, "1,0,100,0", "OID：1 restart"),
        Line(CMD_INITCOLORFILTER, -1, "1,500,10,16744448,128", "OID:1 lid:10 col:0xff8000 (128/256) 500ms", 8),
        Line(CMD_INITCOLORFILTER, -1, "0,0,3,255,256", "OID:0 lid:3 col:0x0000ff (256/256) 0ms", 0xFFFFFFFF),
        Line(CMD_PREPARECOLORFILTER, -1, "1,0,11,0xFFFFFFFF,0", "OID:1 lid:11"),
        Line(CMD_EXECCOLORFILTER, 1, "0,1", "OID:0 非同期実行"),
        Line(CMD_EXITCOLORFILTER, -1, "1,2", "OID:1 強制終了 最終補正"),
        Line(CMD_ENTERBLUR, -1, "0,-1,500,49,4", "OID：0 Lv4/Clip反映/初期化：イベント画面/結果保存", 9, 1),
        Line(CMD_LEAVEBLUR, 0, "0,1", "OID：0, ぼかしバッファを破棄します", 0xFFFFFFFF),
        Line(CMD_QUAKE, -1, "4,0,300,3,4,6,1,5,7,-2,-2,9,-2,-2,-2", "OID:4, TIME:300, (4,6), LID:[ , 5, 7, 9 ]"),
        Line(CMD_STOPSE, 0, "0,0,1", "F/O時間(ms)：0, VOICE, 終了を待つ", 1, 1),
        Line(CMD_DEFENV, -1, "7,12,4,2000,144,144,-1,-1,-1,-1,-1,14,2,0,100,120,-1,-1,-1,-1,-1", "SEID:12,14"),
        Line(CMD_PLAYENVVOICE, -1, "5,300,200,200,2,3.4.-1", "5.v F/I:300ms 特定キャラ対象"),
        Line(CMD_STOPENVVOICE, -1, "500,-1", " F/O:500ms"),
        // Slot 75 has no page, and keeps its sound.
        Line(CMD_SETSYSTEMSOUND, -1,
             "-1,12.-1.-1.-1.-1.-1.-1.-1.-1.-1.-1.-1.-1.40.-1.-1.-1.-1.-1.-1.-1.-1.-1.-1.-1.-1.-1.-1.-1.-1.-1.-1.-1.-1."
             "-1.-1.-1.-1.-1.-1.-1.-1.-1.-1.-1.-1.-1.-1.-1.-1.-1.-1.-1.-1.-1.-1.-1.-1.-1.7.-1.-1.-1.-1.-1.-1.-1.-1.-1.-"
             "1.-1.-1.-1.-1.-1.9.-1.-1.-1.-1.-1.-1.-1.-1.-1.-1.-1.-1.-1.-1.-1.-1.-1.-1.-1.-1.-1.-1.-1.-1",
             "一括設定"),
        Line(CMD_SETSYSTEMSOUND1, -1, "31,12,1,開幕,ドア,R1＝2", "index:31 開幕 wavId:12"),
        Line(CMD_SETSYSTEMSOUND1, -1, "5,12,0,コンフィグ画面を開く,*,*", "index:5 コンフィグ画面を開く wavId:12"),
        Line(CMD_SETVOLUME, 3, "3,200,100,500,1,4", "音声(チカ) VOL(L/R):200/100 F/O(ms):500 終了を待つ"),
        Line(CMD_WAITFADEVOLUME, 1, "1,-1", "環境音"),
        Line(CMD_PRECACHE, -1, "8,g\\ev\\表,チ.mpg", "対象：g\\ev\\表,チ.mpg (先頭 8MB)"),
        // Filled with ff8000 at the end, without a skip guard.
        Line(CMD_PLAYVIDEO, -1, "-1,-2130739200,0,200,10,20,320,240,-1,g\\ev\\a,b.mpg", "対象:g\\ev\\a,b.mpg", 0, 1),
        Line(CMD_PLAYVIDEO, -1, "300,1234,1500,-1,0,0,0,0,5,", "対象:0300.mpg", 0, 1),
        // A movie that cannot be opened has the size -1, -1 off a layer.
        Line(CMD_ENTERMOVIE, -1, "2,-1,5,-1,1,10,20,-1,-1,g\\ev\\op.mpg,NULL", "OID:2 op.mpg, イベント画面, 効果音:5",
             9, 2),
        Line(CMD_ENTERMOVIE, 300, "1,300,-1,3,0,0,0,640,480,NULL,NULL", "OID:1 movieID:300, LID:3, 効果音はありません",
             10, 2),
        Line(CMD_LEAVEMOVIE, -1, "1,1,300", "OID:1 ムービーの終了を待つ", 0, 1),
        Line(CMD_CTRLMOVIE, -1, "1,8450,0.1.0.0,0.5.0.0,0.2.0.0,0.4.0.0,3,,2;10.0.0.0;2.0.0.0",
             "OID:1 1秒000→LP3(2秒000→4秒000) EndPause 再生終待→開始 接続点:2", 0, 1),
        Line(CMD_CTRLMOVIE, -1, "0,0,0.5.0.0,0.5.0.0,0.5.0.0,0.5.0.0,0,,0", "OID:0 5秒000 StartPause すぐ開始", 0, 1),

        // Animations
        Line(CMD_VIEWANIMATION, -1, "1,1,g\\ev\\表.dlt,2,8,300,0,0,-1,-1,5,66,500,385,g\\ev\\p.zup,NULL,0",
             "OID:1,LID:2:α,nFade:8,手動,TARGET:g\\ev\\表.dlt", 0, 4),
        Line(CMD_ENTERANIMATION, -1, "0,0,7,-1,16,0,4,8,-1,-1,-2,-1,100,-1,m.zup,2;16384;301;0;0;0;NULL",
             "OID:0,拡張領域,自動,TARGET:0007.dlt", 10, 4),
        Line(CMD_INITANIMATION, -1, "1,400,3,10,20,-1,-1,-2,-1", "OID：1, LID：3, TARGET：0400.dlt", 9),
        Line(CMD_PREPAREANIMATIONS, -1, "0,400,-1,-1,-1,401,66,-1,-1,-1,-1,-1,-1",
             "OID：0, DLT-ID[time]：400[-1], 401[66]"),
        Line(CMD_APPENDANIMATIONS, -1, "1,1,400,50,-1,-1,-1,-1,402,-1,403,10,-1,-1",
             "OID：1, DLT-ID[time]：400[50], 402[-1], 403[10], 同じブロックは登録しない"),
        Line(CMD_EXECANIMATION, -1, "3,-1,300,7", "OID：3, PAGE：7, 不透明度：-1, F/I時間：300"),
        Line(CMD_NEXTANIMATION, -1, "1,403,402", "OID：1,402から抜けて、403の実行開始を待つ"),
        Line(CMD_PAUSEANIMATION, -1, "0,-1", "OID：0, 停止ページ：即時"),
        Line(CMD_RESTARTANIMATION, -1, "4", "OID：4"),
        Line(CMD_SPEEDANIMATION, -1, "0,33,1000", "OID：0, 速度(ms/page)：33, 移行時間：1000"),
        Line(CMD_LEAVEANIMATION, -1, "0,-1,1", "OID：0, F/O時間(ms)：-1終了を待つ"),
        Line(CMD_INITPARAx2, 0, "0,0,-1,50,10,20,64,48,4,1,ABCD.,-2,-1", "OID:0 AID:0 LID:-1 SRC:64x48", 8),
        Line(CMD_INITPARAx2, 1, "1,2,5,-1,0,0,0,g\\ev\\表.zup,8,1,AB,3,2", "OID:1 AID:2 LID:5 SRC:表.zup APPEND",
             0xFFFFFFFF),
        Line(CMD_PREPAREPARAx2, 5, "0,0,3,5,g\\ev\\p.zup,10,20,64,48,64,48",
             "OID:0 AID:0 PID:5 LID:3 SRC:10,20(64x48)"),
        Line(CMD_PREPAREPARAx2, -1, "1,0,3,-2,0,4,-1,64,48,0,0,64,48,256,0,64,48,64,128,192,0,0,0,0,0,1073742337",
             "OID:1 AID:0 LID:3 str:0 end:4 強制登録"),
        Line(CMD_EXECPARAx2, -1, "1,0", "OID:1 同期"),
        Line(CMD_CTRLPARAx2, -1, "1,1,5,2,1,1,c,a,b", "[シーケンス設定] animeID:2, RENEW, WAIT:c, LP[ a,b ]"),
        Line(CMD_CTRLPARAx2, -1, "0,6,2,1,C", "[表示待ち] animeID:1, 待ちパターン:C"),
        Line(CMD_EXITPARAx2, -1, "0,1,2,5", "OID:0終了パターン要求：2-5", 4),

        // Particle effects
        Line(CMD_INITFIRE, -1, "1,600,0,380,640,100,258,80,20,8,6,0,1,2,3,4,3,100,10,2,2,-2,0,0,0,0,0,120,40,4,4",
             "oid：1, lid：600, time：80, num：20, lid：0, time：100, num：10", 16),
        Line(CMD_CTRLFIRE, -1, "1,7,7,20,60,1,1,2,1,2,4,2,1,2,1,-1,-1,0,0",
             "OID：1, LID：7, 強さ：20, 時間：60, mode：1"),
        Line(CMD_CTRLFIRE, -1, "0,3,140,0,120,-2,0,0,0,0,0,0,0,0,0,-1,g\\ev\\fire.act,0,0",
             "OID：0, LID：3, mode：-2, パレット定義"),
        Line(CMD_CTRLFIRE, -1, "0,3,8,0,120,0,0,0,0,0,0,0,0,0,0,-2,513,0,0", "OID：0, LID：3, パレット定義"),
        Line(CMD_CTRLFIRE, -1, "0,3,8,0,120,0,0,0,0,0,0,0,0,0,0,255,16776960,16,240", "OID：0, LID：3, パレット定義"),
        Line(CMD_EXECFIRE, -1, "3", "OID：3"),
        Line(CMD_PREPAREEVAPORATION, -1,
             "3,2,1,g\\ev\\drop.png,8,0;1;600;-1;-1;-2;16;1;0;0.1.2;100;0;500;1000;500;2000;300;0;0;640;480;100;100;50;"
             "50,-1,-1,3;0;603;-1;-1;-1;12;0;2;-1;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0,-1,-1,-1,-1,-1,-1,-1,-1",
             "OID：3 PTN8 g\\ev\\drop.png 乱数初期化", 11),
        Line(CMD_INITFIREWORKS, -1,
             "0,600,3,1,16,0,0,640,480,100,50,440,200,1.2.3;-1;0b1000000100010001;-1;-1;-1;-1;-1,4;10;-1;-1;-1;-1;-1;-"
             "1;12,"
             "0;0;-1;300;-12345;-12345;0;0;0#200#0#25#10#1#0#0#0#30#0#360#0#-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1,-1,-1,-1,-"
             "1,"
             "-1,-1,-1",
             "OID:0, 花火数:3", 9),
        Line(CMD_CTRLFIREWORKS, -1, "0,0;;300;-12345;-12345;0;0,-2,-1,-1,-1,-1,-1,-1", "OID:0"),
        Line(CMD_CTRLFIREWORKS, -1, "0,-3,-1,-1,-1,-1,-1,-1,-1", "OID:0, 終了要求"),
        Line(CMD_INITFIREFLY, -1, "0,0,0,-1,-1", "oid：0", 10),
        Line(CMD_INITFIREFLY, -1, "1,0,100,640,200", "oid：1 有効領域:0,100(640x200)", 12),
        Line(CMD_PREPAREFIREFLY, -1, "0,0,300,303,1,g\\fly.zup,4,0.1.2.3,120,8,-12345,-12345,16,0,0",
             "OID：0 LID:300～303 fname:g\\fly.zup"),
        Line(CMD_PREPAREFIREFLY, -1, "1,0,300,300,0,a.zup,2,-1,100,4,-12345,5,8,200,300",
             "OID：1 LID:300～300 fname:a.zup"),
        Line(CMD_EXITFIRE, 250, "1,250", "OID：1,使用レイヤーを破棄する:F/O 250ms"),
        Line(CMD_EXITFIRE, -1, "0,-1", "OID：0,使用レイヤーを破棄しない"),
        Line(CMD_EXECFIREFLY, -1, "1", "OID：1"),
        Line(CMD_EXITFIREFLY, -1, "0", "OID：0"),
        Line(CMD_EXECFIREWORKS, -1, "0,1", "OID：0"),
        Line(CMD_EXITFIREWORKS, -1, "0,1", "OID：0 自然終了"),
        Line(CMD_EXECEVAPORATION, -1, "1,1", "OID：1 非同期"),
        Line(CMD_EXITEVAPORATION, -1, "7,3,0", "OID：7 C/O 自然終了 レイヤーを破棄"),

        // System screens and releases
        Line(CMD_DEFMESSAGEAREA, 0,
             "0,29372417,-1,16,g\\sy\\00\\表.zup,g\\sy\\00\\o.dlt,,0,400,800,200,12,8,776,184,10,-30,200,40,12,2,-2,"
             "255,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,L9,2,1;g\\sy\\p.zup;10;20;30;40;0;0;0;0$2;g\\sy\\q.zup;1;2;3;4;0;0;"
             "0;0,1;0;0;100;20;l.zup;c.zup;r.zup,0x00000000;2;2;0xFFFFFFFF;0;0,65280,1;2;3;4,ＭＳ "
             "ゴシック,0,400,20,18,128,2,0,16777215,ＭＳ ゴシック,0,400,20,18,128,2,0,16777215",
             "ID:0, 新縦書,名伸張,拡張表示有効,ＣＧ背景：g\\sy\\00\\表.zup, 透明度：16, NO-NAME, PS:2, "
             "領域：0,400,800,200",
             0, 9),
        Line(CMD_DEFSELECT, -1,
             "g\\sy\\01\\bg.zup,100,200,g\\sy\\01\\p.zup,x.zup,-1,-1,-1,-1,-1,-1,y.zup,10,20,300,200,8,11,255,0,2,ＭＳ "
             "ゴシック,0,400,20,18,128,2,0,16777215",
             "BG：bg.zup, SEL：p.zup, FONT：ＭＳ ゴシック, 18pt, 行高 20pix", 0, 2),
        Line(CMD_DEFDIALOG, -1,
             "12,131074,5,-1,80,100,120,g\\sy\\d.zup,81,10,20,300,60,-1,10,5,5,g\\sy\\a.zup,11,100,5,b.zup,12,0,0,-1",
             "ユーザー定義, DLGID:12 AUTO:1, LID:80, BG:g\\sy\\d.zup"),
        Line(CMD_USERDIALOG, -1, "3,12,-12345,-12345,1,5000,1", "ID:3,R12,NOCANCEL,TIMEOUT:5000ms"),
        Line(CMD_DEFCTRL, 0,
             "0,6,b.zup,1,2,s.zup,3,4,bg.zup,5,6,-1,fg.zup,7,8,i1,1,1,i2,2,2,i3,3,3,i4,4,4,i5,5,5,i6,6,6,-1,0,0",
             "SKIP の設定", 0, 1),
        Line(CMD_DEFCTRL, 2, "2,5,-1,7,-1,-1,-1,-1,-1", "効果音設定：/5/*/7/*/*/*/*/*"),
        Line(CMD_DEFCTRL, 3, "3,n.zup,10,20,q1.zup,0,0,-1,0,0,-1,0,0,-1,0,0,-1,0,0,-1,0,0,-1,0,0",
             "通知ダイアログ設定"),
        Line(CMD_DEFCTRL2, -1,
             "3,40,41,b.zup,10,20,s.zup,1,2,1,5,6,2000005.JUMP,0,0,0,0,*,-2,1000012.CALL,0,0,0,0,*,-2,-2,-12345,-12345,"
             "-1,0,50,bg.zup,0,0,-1,0,0,-1,1,65,1,0,r.zup,1,2,104,0,*,-1,-1,0,0,-1,-1,*,-1,-1,0,0,-1,-1,*,-1,-1,0,0,-1,"
             "-1,*,-1,-1,0,0,-1,-1,*,-1,-1,0,0,-1,-1,*,-1,-1,0,0,-1,-1,*",
             "ID:3, ActL:JUMP.5, ActR:CALL.12, PROP:1", 0, 5),
        Line(CMD_DEFKEY, -1,
             "1,101,1,100,120,3,-1,-1,1,-1,-1,1,-1,-1,1,-1,-1,1,-1,-1,1,-1,-1,1,-1,-1,1,-1,-1,1,-1,-1,1,-1,-1,1,-1,-1,"
             "1,-1,-1,1,-1,-1,1,-1,-1,1",
             "定義済:F1,[TK 4]"),
        Line(CMD_DEFKEY1, -1, "1,1000007,129,1,2,3,4,a;b", "KEY:F1 CALL:7", 0, 2),
        Line(CMD_CGMODE, 2, "2,R10,0,0", "画像描画：R10"),
        Line(CMD_DEFCONFIG, -1,
             "72,73,74,75,4,g\\sy\\表.zup,1,2,fg.zup,3,-4,it.zup,5,6,0,20,it.zup,7,8,sub.png,9,10;p1,1;p2,2;p3,3;p4,4",
             "背景：表.zup / sub.png", 0, 2),
        Line(CMD_DEFCONFIG, -1, "72,73,74,75,3,bg.zup,0,0,fg.zup,0,0,it.zup,0,0,0,0,it.zup,0,0,s\\チ.zup,0,0;a;b;c;-1",
             "背景：bg.zup / チ.zup", 0, 2),
        Line(CMD_DEFSAVE, -1,
             "3,8,72,73,74,75,76,g\\sy\\表.zup,1,2,pm.zup,3,4,mb.zup,5,6,cm.zup,7,8,10,20,300,400,16,1,2,30,12,0,40,e."
             "zup,"
             "9,10,0,50,p.zup,11,12,20,0,m.zup,13,14,0,50,c.zup,15,-16,表,1024,700,24,20,128,1,255,0",
             "背景：表.zup", 0, 1),
        Line(CMD_DEFLOAD, -1,
             "9,25,72,73,74,75,76,,0,0,,0,0,,0,0,,0,0,0,0,0,0,0,0,0,0,0,0,0,,0,0,0,0,,0,0,0,0,,0,0,0,0,,0,0,"
             "ＭＳ ゴシック,256,400,20,16,128,1,16777215,0",
             "背景：", 0, 1),
        Line(CMD_DEFLOG, -1,
             "w\\窓.zup,1,2,72,73,22,36,756,540,b.zup,0,20,255,16777215,-1,12632256,ＭＳ ゴシック,1280,400,20,16,128,1,"
             "15790320,0,表,1024,400,20,16,128,2,0,0",
             "背景：窓.zup", 0, 1),
        Line(CMD_DEFLOG, -1,
             "w.zup,0,0,72,73,22,36,756,540,b.zup,0,20,10551200,-1,-1,-1,ＭＳ ゴシック,256,400,20,16,128,1,15790320,0,"
             "ＭＳ Ｐゴシック,0,400,20,16,128,2,15790320,0",
             "背景：w.zup", 0, 1),
        Line(CMD_DEFHELP, -1, "bg.zup,0,0,,,,,,0,-1,,,,,,,,,,,,,,,,,,,,,,,,,,,,", "単ページ: bg.zup"),
        Line(CMD_DEFHELP, -1,
             "g\\gn\\表.zup,5,6,menu.zup,1,2,30,40,1,12,close.zup,7,8,p0.zup,1,1,,,,p2.zup,3,-3,,,,,,,,,,,,,,,",
             "多ページ: g\\gn\\表.zup"),
        Line(CMD_ADDRESOURCE, -1, "34052,res\\表.lyt", "その他＋内部解析：res\\表.lyt"),
        Line(CMD_ADDRESOURCE, -1, "3,s\\v\\a.v", "音声：s\\v\\a.v"),
        Line(CMD_DEFLIB, -1, "表,-1,-1,b,-1,-1,-1,チ", "表 / -1 / -1 / b / -1 / -1 / -1 / チ"),
        Line(CMD_DESTROYCTRL, -1, "3,0,500", "ctrlID: 3, F/O:500ms"),
        Line(CMD_SETCURSOR, -1, "0,g\\cur\\表.ani", "g\\cur\\表.ani"),
        Line(CMD_SETCURSOR, -1, "1,", "標準矢印カーソル"),
        Line(CMD_DEFCRYPTKEY, -1, "11,0,128,12,-1412567295,*", "音楽用個別, MusicID:12,KEY:0xabcdef01"),
        Line(CMD_DEFCRYPTKEY, -1, "10,300,255,0,0,*", "CG用個別, CGID:300,KEY:0x000000ff"),
        Line(CMD_DEFNOTIFY, -1, "3,10,-20,g\\nt\\a,表.zup", "3:セーブ画面を開く (10,-20) g\\nt\\a,表.zup"),

        // Pictures and layers
        Line(CMD_FACEUP, -1,
             "1957818731,600,R10,20,302,0,0,640,480,16744448,500,*,550,0,0,-1,-1,12,g\\ev\\表.png,10,20,400,300,0,1200,"
             "g\\gn\\m\\rule.zup,3,1,2,-12345,-1,5,-12345,4,-1,0,-12345,-1,-12345,-12345,-1,0,0,0,0,-12345,-12345,-1,0,"
             "0,0,0,-12345,-12345,-1,0,0,0,0,-12345,-12345,-1,0,0,0,0,-12345,-12345",
             "lidCover:600,lidEv:550,srcEv:g\\ev\\表.png 全退 表子 補正有 退:チカ rule:rule.zup", 0, 3),
        Line(CMD_EXITFACEUP, -1,
             "1904215939,R5,ff0000.300,500,550,302,0,0,800,600,3,1,0,-12345,-1,-12345,8,-1,0,0,0,0,-12345,-12345,-1,0,"
             "0,0,0,-12345,-12345,-1,0,0,0,0,-12345,-12345,-1,0,0,0,0,-12345,-12345,-1,0,0,0,0,-12345,-12345",
             "COVER:R5-F/O:500,COL:0xff0000.300,破棄:550,CG:302 LINK消去 全退 表子 補正有", 0, 2),
        Line(CMD_EXITFACEUP, 0,
             "536870912,600,*,-1,0,-2130771968,0,0,-1,-1,-1,0,0,0,0,-12345,-12345,-1,0,0,0,0,-12345,-12345,-1,0,0,0,0,-"
             "12345,-12345,-1,0,0,0,0,-12345,-12345,-1,0,0,0,0,-12345,-12345,-1,0,0,0,0,-12345,-12345",
             "COVER:600-KEEP,CG:-2130771968", 0, 2),
        Line(CMD_DRAW, 1234, "1234,9,0,500,0,0,0,0,0,0,0,-1,-1,0,0,0", "CG：1234, フェード( 500ms )", 500),
        Line(CMD_DRAW, 1234, "1234,83,2,600,0,0,0,0,0,800,600,-1,-1,65539,0,16385",
             "CG：1234, キューブ↓( 600ms ) /上下反転 /左右反転 /拡縮準備 ED-MUS", 600),
        Line(CMD_DRAW, -2130771968, "-2130771968,1,0,0,0,0,0,0,0,0,0,-1,-1,0,0,0", "COL：0xff0000, 効果無し", 0),
        Line(CMD_DRAW, 5, "5,32793,3,500,0,0,0,0,0,0,0,-1,-1,0,0,0", "CG：R5参照, フェード( 500ms )", 500),
        Line(CMD_DRAW, 1234, "1234,-1,1,500,0,0,0,0,0,0,0,10,20,524352,3,0", "CG：1234, MASK-3 /ぼけ弱", 500),
        Line(CMD_DRAW, 300, "300,-3,16711680,800,0,0,0,0,0,0,0,5,400,0,529,0", "CG：300, 回想.2", 800),
        Line(CMD_DRAW, 300, "300,-3,1,1000,0,0,0,0,0,0,0,0,0,0,13,0", "CG：300, 回想.2", 1000),
        Line(CMD_DRAW, 400, "400,531,401,-1,0,0,0,0,0,0,0,-1,-1,8,0,0", "CG：400, DLTMASK /セピア化", 0xFFFFFFFF),
        Line(CMD_DRAW, 1234, "1234,85,0,500,0,10,20,0,0,0,0,400,300,0,0,6", "CG：1234, 紙芝居→( 500ms ) ED-ENV ED-LP",
             500),
        Line(CMD_DRAWLAYER, -1, "1234,3,518,600,0,256,5,0,0,-1,-1,0,0,-1,-1,0,0,255",
             "dLID：5, sCGID：1234, TIME：600, MASK-3", 0, 1),
        Line(CMD_DRAWLAYER, -1, "3,-1,60,800,0,25472,7,0,0,-1,-1,0,0,-1,-1,0,0,255",
             "dLID：7's alpha, sLID：3, 縦回転 RM:1", 0, 1),
        Line(CMD_DRAWLAYER, -1, "5,-1,255,0,0,514,2,10,20,300,200,0,0,-1,-1,0,0,255",
             "dLID：2, sPAL：5, 画面更新を行わない", 0, 1),
        Line(CMD_ENTERTRANSFORM, 0, "0,3,500,0,0,514,0,0,0,0,0,0,0,0,0,0,0,0,0,0,400,300",
             "OID:0 LID:3 TM:500/0 加速:なし D->0,0,400,300", 0xFFFFFFFF),
        Line(CMD_ENTERTRANSFORM, 1, "5,40,1200,100,3,115459,0,0,0,0,10,20,-12345,-12345,0,0,0,0,0,0,-1,-1",
             "OID:5 LID:40 TM:1200/100 加速:log(x) 非同期 HQ S->10,20,-12345,-12345 D->0,0,-1,-1", 9),
        Line(CMD_CREATECLIPPER, -1, "2,129,300,399,g\\ev\\mask.zup", "ID:2 (View) range:300～399/適用有/更新有"),
        Line(CMD_CREATECLIPPER, -1, "0,64,0,10,0xff", "ID:0 (Event) range:0～10"),
        Line(CMD_SETCLIPPER, -1, "0,3,40,128", "ID:3/関連付けるLID:40/更新有"),
        Line(CMD_SETCLIPPER, -1, "1,2,0,131", "ID:2/Clipperの再関連付/更新有"),
        Line(CMD_DESTROYCLIPPER, -1, "-1,129", "全CLIPPERの破棄/レイヤーの関連付解除/更新有"),
        Line(CMD_DESTROYCLIPPER, -1, "4,0", "ID:4"),
        Line(CMD_BILLBOARD, 300,
             "0,300,1234,0,10,20,800,600,400,9,16,0,-2,0,0,0,0,-1,16777216,65280,*,1,2,30,40,-1,0,0,0,0,ＭＳ "
             "Ｐゴシック,0,400,20,18,128,2,0,16777215",
             "LID:300,C08,対象:1234,領域: 1,2 30x40,monotone", 0, 4),
        Line(CMD_BILLBOARD, 0,
             "13,R1+1,0,0,100000005,-3,800,600,0,9,16,0,-2,0,700,300,0,-1,536870912,0,-1.0-600,0,0,-1,-1,pa.x,1,2,3,"
             "4,ＭＳ Ｐゴシック,0,400,20,18,128,2,0,16777215",
             "LID:R1+1,C24,対象:snap:-1.0-600,一時表示(700ms),文字出力：pa.x", 13, 4),
        Line(CMD_BILLBOARD, 310,
             "1,310,0,255,0,0,100,50,0,1,16,0,-2,5,0,0,0,-1,513,0,*,0,0,-1,-1,-1,0,0,0,0,ＭＳ "
             "Ｐゴシック,0,400,20,18,128,2,0,16777215",
             "LID:310,C08,対象:0xff0000,α-17:clr", 1, 4),
        Line(CMD_REMOVEBILLBOARD, 300, "300,-1,2,*", "LID:300, 破棄のみ行う", 0xFFFFFFFF, 3),
        Line(CMD_REMOVEBILLBOARD, 0, "R1+2,500,13,g\\gn\\m\\表.zup",
             "LID:R1+2, 消去時間：500ms LR反転 TB反転 g\\gn\\m\\表.zup", 500, 3),
        Line(CMD_REMOVEBILLBOARD, 300, "300,400,129,12", "LID:300, 消去時間：400ms 12", 400, 3),
        Line(CMD_ENTERBLINK, -1, "1,600,16,0,800,500,0,0,0,-1,0,0,0,0,0,0,0,602,8,2,1,1,0,0,9,-1,0,0,0,0,0,0,0",
             "OID:1 LID:600, 602", 9, 2),
        Line(CMD_LEAVEBLINK, 0, "1, 0", "OID:1, レイヤーは破棄されません。利用者が管理してください。", 0, 1),
        Line(CMD_ENTERFADE, 1, "9,1,600,8,500,0,R2,16,900,100,-1,0,0,0,-1,0,0,0,-1,0,0,0,-1,0,0,0,-1,0,0,0,-1,0,0,0",
             "oid：9 900ms 非同期 LID：600(->8) LID：R2(->16)", 16),
        Line(CMD_ENTERFADE, 0, "0,0,600,0,300,0,-1,0,0,0,-1,0,0,0,-1,0,0,0,-1,0,0,0,-1,0,0,0,-1,0,0,0,-1,0,0,0",
             "oid：0 300ms 同期 LID：600(->0)", 0xFFFFFFFF),
        Line(CMD_LEAVEFADE, 9, "9,1,1", "OID:9, 終了を待つ, 終了時補正する", 0, 1),
        Line(CMD_SNAPSHOT, -1, "600,1798,320,240,255,g\\表\\,a.zup",
             "対象LID:600以上,サイズ:320x240,g\\表\\a.zup,BG:0xff0000"),
        Line(CMD_SNAPSHOT, -1, "-2,0,-1,-1,0,.\\,R1300", "対象:VIEW,.\\R1300"),
        Line(CMD_ZOOMSNAP, -1, "600,400,300,40,10,1,5,13,16,2,300",
             "LID:600 中心:400,300 長さ:40～10 F/I:300 加速:1 対象:5 0x0d 精度:16 濃度:2"),
        Line(CMD_CREATEOVERLAY, -1, "1,20,2,-3,1,5,6,100,50,g\\表.png,10,20,30,40",
             "対象LID:20 ID:2 Z:-3 CG:g\\表.png POS:10,20(30x40) -> 5,6(100x50)", 0, 1),
        Line(CMD_CREATEOVERLAY, -1, "2,20,3,1,83886081,0,0,-12345,-12345,600,0,0,-1,-1",
             "対象LID:20 ID:3 Z:1 SNAP:600 POS:ビュー全体", 0, 1),
        Line(CMD_DRAWOVERLAY, -1, "20,3,g\\表.zup", "対象LID:20 ID:3 g\\表.zup"),
        Line(CMD_CTRLOVERLAY, -1,
             "20,3,673,0,0,0,7,1028,-5,12,4,-1,0,0,0,0,-1,0,0,0,0,-1,0,0,0,0,-1,0,0,0,0,-1,0,0,0,0,-1,0,0,0,0",
             "対象LID:20 ID:3 ID:7"),
        Line(CMD_DESTROYOVERLAY, -1, "20,1.4.12", "対象LID:20 ID:1.4.12"),
        Line(CMD_ENTERMASK, 90, "90,12,-10,20", "LID:90, 対象:0012.dlt (-10, 20)", 12),
        Line(CMD_INITPALETTE, 0, "0,300,1000,0,15,16711680", "OID:0 1000ms index:15->0xff0000", 9),
        Line(CMD_PREPAREPALETTE, -1, "0,0,200,65280", "OID:0 index:200->0x00ff00"),
        Line(CMD_EXECPALETTE, -1, "0,1", "OID:0 非同期"),
        Line(CMD_EXITPALETTE, -1, "0,1", "OID:0 終了を待つ"),
        Line(CMD_ENTERMOVE, 1, "5,1200,1,1,R1+3,100,-20,2,7,R2,0,1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1",
             "OID:5, TIME:1200, LID:R1+3,7", 9),
        Line(CMD_ENTERMOVE, 2, "4,-1,600,0.1.2.3,-1,5.6,-2,7.8,-3,*,-3,*,-3,*,;;;;;", "[SEQMOVE] OID:4, LID:600,EV,WIN",
             10, 2),
        Line(CMD_LEAVEMOVE, 5, "5,1", "OID:5, 終了を待つ", 1),
        Line(CMD_STILL, -1, "600,-1,602,-1,-1,-1", "対象Layer：600,602"),
        Line(CMD_ENTERSTILL, -1, "600,601,-1,-1,-1,-1", "対象Layer：600,601"),
        Line(CMD_LEAVESTILL, -1, "1,500,1234", "復帰させる, Fade時間(ms)：500, 表示ＣＧ：1234.zup"),
        Line(CMD_FADEOUTEVENT, 700, "16842695,114687,800,400,16744448,700",
             "LID:700 後始末:[ 音 環 LP MES 30 33 34 35 36 60 65 80 Ch VC 全非同期演出 ]", 0, 2),
        Line(CMD_PREPAREMIRROR, -1, "3,2,7,32963,-12345,10,-2,-2,5,6,100,50,12", "OID:3 lid:2→7"),
        Line(CMD_EXECMIRROR, -1, "1", "OID:1", 10),
        Line(CMD_EXITMIRROR, -1, "1,1", "OID:1 転送先を破棄する"),
        Line(CMD_LEAVETRANSFORM, -1, "1,0,1,300,1", "OID:1 強制終了 位置補正あり,300, accel:1"),
        Line(CMD_CTRLLAYER, -1, "40,65540", "LID：40 設定:/MASK256 解除:/加算合成"),
        Line(CMD_CTRLLAYER, -1, "40,2097161", "LID：40 設定:/R-MASK17/加算合成 解除:/変形"),
        Line(CMD_INPUTLAYER, -1, "40,41,0,1", "LID：40～41 以外への入力を禁止する"),
        Line(CMD_LAYERFILTER, -1, "3,40;1;0;0;0;0,40;3;16744448;0;0;0,41;6;2;255;0;0",
             "40:左右反転0,0-(全幅x全高),モノトーン HI:0xff8000,41:ソース色 XOR 0x0000ff"),
        Line(CMD_COPYLAYER, -1, "0,3,5,0,0,-1,-1,-1,0,0,-1,-1,*", "LID:5 → イベント"),
        Line(CMD_COPYLAYER, -1, "2,67,g\\ev\\a.png,10,20,30,40,8199,0,0,-1,-1,0;0;0;0;0,1;10;10;0;0", "a.png → LIDα:7"),
        Line(CMD_COPYLAYER, -1, "1,33,-12345,0,0,-1,-1,4097,0,0,-1,-1,4;5;0;0;0", "CLIPPER:1"),
        Line(CMD_DRAWZOOM, 30,
             "1234,500,0,0,40,30,0,1,10,16777215,500,760,0,40,30,0,0,800,600,0,2,65536,12,256,256,0,-1,256,256,0",
             "CGID：1234, MASKLID：10, COLOR：0xffffff, OUT：500ms, IN：500", 65536),
        Line(CMD_DRAWZOOM, 30, "1234,300,410,307,20,15,4,3,-1,0,400,0,0,40,30,0,0,800,600,8,0,0,-1,0,0,0,-1,0,0,-1",
             "CGID：1234, MASKなし, OUT：300ms, IN：400"),
    };
}

/// Their OK does nothing.
constexpr CommandType kCancelledOnly[] = {CMD_LAYOUT};

std::string storedForm(Line line) {
    line.setBits(Line::kRowBits, false);
    FCString text;
    line.toText(text);
    return std::string(text);
}

class DialogTable : public ViewFixture {
protected:
    /// A sample lies between a block and a subroutine that samples can refer to.
    static constexpr int kRow = 2;

    DialogTable() {
        editor.defineCharacters();
        editor.defineBodies();
        editor.defineStageModes();
        editor.define("db.txt", "");
        editor.define("common\\def.maskMode.txt", "0\tマスク0\r\n3\t表\r\n");
    }

    LineList sceneWith(const Line& sample) const {
        return {Line(CMD_SYSTEM, kEntryLine, "scene"),
                Line(CMD_BLOCK, 1, "1,0,-1", "", 0, 1),
                sample,
                Line(CMD_FUNC, 2, "2,1", "", 0, 1),
                Line(CMD_C_ENTER, 3, "3,1,0,-12345,9,-1,-1,-1,-12345,-12345,-12345", "omote.表子", 11, 2),
                Line()};
    }
};

TEST_F(DialogTable, EveryDialogHasASample) {
    const LineList samples = sampleLines();
    for (const CommandDialogRow& row : commandDialogs()) {
        const auto isSample = [&](const Line& line) { return line.type == row.type && editableForm(line) == row.form; };
        EXPECT_TRUE(std::ranges::any_of(samples, isSample)) << commandName(row.type);
    }
}

TEST_F(DialogTable, CancelChangesNothingAndOkKeepsTheLine) {
    QuilletEditView& view = open({});
    for (const Line& sample : sampleLines()) {
        SCOPED_TRACE(storedForm(sample));
        view.document().load(sceneWith(sample));
        const LineList before = view.lines();

        driveDialog([&] { editLine(view, kRow); });
        EXPECT_TRUE(view.lines() == before);
        EXPECT_FALSE(view.isModified());
        if (std::ranges::count(kCancelledOnly, sample.type) > 0)
            continue;

        driveDialog([&] { editLine(view, kRow); },
                    [](DrivenDialog& dialog) {
                        dialog.ok();
                        EXPECT_FALSE(dialog.isOpen()) << dialog.text(kHintItem);
                    });
        EXPECT_TRUE(view.isModified());
        EXPECT_EQ(storedForm(view.lines()[kRow]), storedForm(sample));
    }
}

TEST_F(DialogTable, EveryDialogOpensForANewLineAndCancelAddsNothing) {
    QuilletEditView& view = open({});
    for (const CommandDialogRow& row : commandDialogs()) {
        SCOPED_TRACE(commandName(row.type));
        const ViewCommand command = addCommandOf(row.type, row.form);
        if (command == ViewCommand::None)
            continue;
        view.document().load(sceneWith(Line()));
        driveDialog([&] { doLineCommand(view, command, kRow); });
        EXPECT_FALSE(view.isModified());
    }
}

TEST(CommandTable, TellsTheFormsOfACommandApart) {
    using enum CommandForm;
    const struct {
        Line line;
        std::optional<CommandForm> form;
    } cases[] = {
        {Line(CMD_SYSTEM, 0), Usual},
        {Line(CMD_SYSTEM, 2), {}},
        {Line(CMD_DEFCTRL, 1), {}},
        {Line(CMD_DEFCTRL, 2), ControlSounds},
        {Line(CMD_CTRLHANDYCAM, -1, "1"), Usual},
        {Line(CMD_CTRLHANDYCAM, -1, "1", "", 0, 1), HandycamPicture},
        {Line(CMD_CTRLHANDYCAM, -1, "2", "", 0, 1), {}},
        {Line(CMD_ENTERMOVE, 1), Usual},
        {Line(CMD_ENTERMOVE, 2), SequencedMove},
        {Line(CMD_PREPAREPARAx2, -1), AllFramesAtOnce},
        {Line(CMD_SETSREG), Usual},
        {Line(CMD_EXITSCENARIO), {}},
        {Line(CMD_PLANE), {}},
        {Line(CMD_UNKNOWN), {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(editableForm(c.line), c.form) << storedForm(c.line);
}

}  // namespace
