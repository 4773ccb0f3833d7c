// The records of DLT and flip-book animations.
#include <gtest/gtest.h>

#include "editor/model/commands/media/animation.h"
#include "editor/model/commands/media/flip_book.h"
#include "tests/editor/model/commands/rewrite.h"
#include "tests/support/printers.h"

namespace {

using Line = UxQuilletEditData;

constexpr unsigned kNoELine = 0xFFFFFFFF;

TEST(AnimationRecords, DltPlaybackIsWrittenInTheNewestLayout) {
    constexpr auto play = rewrite<PlayAnimation>;
    const RewrittenLine cases[] = {
        // Version 0 of the asynchronous form has twelve fields; a speed of 0 is the DLT's own, and the size is.
        {play, Line(CMD_ENTERANIMATION, -1, "0,0,400,3,16,0,10,20,64,48,-2,0", "", 9, 0),
         "0,0,400,3,16,0,10,20,-1,-1,-2,-1,0,NULL,NULL,0", "OID:0,LID:3,nFade:16,TARGET:0400.dlt", CMD_ENTERANIMATION,
         -1, 9, 4},
        // 0x81: the layer's alpha in 256 levels; "-1" the DLT's namesake as the proxy.
        {play, Line(CMD_VIEWANIMATION, -1, "1,1,g\\ev\\表.dlt,2,8,300,0,0,-1,-1,5,66,500,129,-1,NULL,0", "", 0, 4),
         "1,1,g\\ev\\表.dlt,2,8,300,0,0,-1,-1,5,66,500,129,-1,NULL,0",
         "OID:1,LID:2:α,nFade:8,自動,TARGET:g\\ev\\表.dlt", CMD_VIEWANIMATION, -1, 0, 4},
        {play,
         Line(CMD_ENTERANIMATION, -1, "3,0,12,5,16,0,0,0,-1,-1,-2,-1,2,-3,NULL,2;16384;301;0;0;0;NULL", "", 12, 4),
         "3,0,12,5,16,0,0,0,-1,-1,-2,-1,2,-3,NULL,2;16384;301;0;0;0;NULL", "OID:3,clipperID:5,FF埋,TARGET:0012.dlt",
         CMD_ENTERANIMATION, -1, 12, 4},
        // 0x64: the extension area, from a snapshot, with a mask file; version 3 has no links yet.
        {play, Line(CMD_VIEWANIMATION, -1, "0,0,7,-1,16,0,4,8,-1,-1,-2,-1,-1,100,g\\p.zup,m.zup", "", 0, 3),
         "0,0,7,-1,16,0,4,8,-1,-1,-2,-1,-1,100,g\\p.zup,m.zup,0", "OID:0,拡張領域,手動,TARGET:0007.dlt",
         CMD_VIEWANIMATION, -1, 0, 4},
        {play, Line(CMD_ENTERANIMATION, -1, "0,0,5,-1,16,0,0,0,-1,-1,-2,-1,0,-2,NULL,0", "", 16, 4),
         "0,0,5,-1,16,0,0,0,-1,-1,-2,-1,0,-2,NULL,0", "OID:0,LID:-1,00埋,TARGET:0005.dlt", CMD_ENTERANIMATION, -1, 16,
         4},
    };
    expectRewritten(cases);
}

TEST(AnimationRecords, DltPlaybackObjectsAndTheirSteps) {
    const RewrittenLine cases[] = {
        {rewrite<InitAnimation>, Line(CMD_INITANIMATION, -1, "1,400,3,10,20,64,48,-2,-1", "", 10),
         "1,400,3,10,20,-1,-1,-2,-1", "OID：1, LID：3, TARGET：0400.dlt", CMD_INITANIMATION, -1, 10, 0},
        {rewrite<AnimationQueue>, Line(CMD_PREPAREANIMATIONS, -1, "0,400,-1,-1,-1,401,66,-1,-1,-1,-1,-1,-1"),
         "0,400,-1,-1,-1,401,66,-1,-1,-1,-1,-1,-1", "OID：0, DLT-ID[time]：400[-1], 401[66]", CMD_PREPAREANIMATIONS, -1,
         0, 0},
        {rewrite<AnimationQueue>, Line(CMD_APPENDANIMATIONS, -1, "1,1,400,50,-1,-1,-1,-1,402,-1,403,10,-1,-1"),
         "1,1,400,50,-1,-1,-1,-1,402,-1,403,10,-1,-1",
         "OID：1, DLT-ID[time]：400[50], 402[-1], 403[10], 同じブロックは登録しない", CMD_APPENDANIMATIONS, -1, 0, 0},
        {rewrite<ExecAnimation>, Line(CMD_EXECANIMATION, -1, "0,16,300,-1"), "0,16,300,-1",
         "OID：0, PAGE：-1, 不透明度：16, F/I時間：300", CMD_EXECANIMATION, -1, 0, 0},
        {rewrite<NextAnimation>, Line(CMD_NEXTANIMATION, -1, "0,-1,402"), "0,-1,402",
         "OID：0,402から抜けて、シーケンスを次へ進める", CMD_NEXTANIMATION, -1, 0, 0},
        {rewrite<NextAnimation>, Line(CMD_NEXTANIMATION, -1, "1,403,402"), "1,403,402",
         "OID：1,402から抜けて、403の実行開始を待つ", CMD_NEXTANIMATION, -1, 0, 0},
        {rewrite<PauseAnimation>, Line(CMD_PAUSEANIMATION, -1, "0,-1"), "0,-1", "OID：0, 停止ページ：即時",
         CMD_PAUSEANIMATION, -1, 0, 0},
        {rewrite<PauseAnimation>, Line(CMD_PAUSEANIMATION, -1, "4,7"), "4,7", "OID：4, 停止ページ：7",
         CMD_PAUSEANIMATION, -1, 0, 0},
        {rewrite<RestartAnimation>, Line(CMD_RESTARTANIMATION, -1, "3"), "3", "OID：3", CMD_RESTARTANIMATION, -1, 0, 0},
        {rewrite<SpeedAnimation>, Line(CMD_SPEEDANIMATION, -1, "0,33,1000"), "0,33,1000",
         "OID：0, 速度(ms/page)：33, 移行時間：1000", CMD_SPEEDANIMATION, -1, 0, 0},
        {rewrite<LeaveAnimation>, Line(CMD_LEAVEANIMATION, -1, "0,500,1"), "0,500,1",
         "OID：0, F/O時間(ms)：500終了を待つ", CMD_LEAVEANIMATION, -1, 0, 0},
        {rewrite<LeaveAnimation>, Line(CMD_LEAVEANIMATION, -1, "1,-1,0"), "1,-1,0", "OID：1, F/O時間(ms)：-1強制終了",
         CMD_LEAVEANIMATION, -1, 0, 0},
    };
    expectRewritten(cases);
}

TEST(AnimationRecords, DltsAreNamedByNumber) {
    EXPECT_EQ(dltFileName(400), "0400.dlt");
    const std::pair<const char*, int> files[] = {
        {"g\\ev\\AN0400.dlt", 400}, {"表\\0012.dlt", 12}, {"402", 402}, {"", 0}, {"x.dlt", 0}};
    for (const auto& [path, id] : files)
        EXPECT_EQ(dltIdOfFile(path), id) << path;
}

TEST(AnimationRecords, FlipBooksAreSetUp) {
    const RewrittenLine cases[] = {
        {rewrite<InitFlipBook>, Line(CMD_INITPARAx2, 0, "0,0,-1,50,10,20,64,48,4,1,ABCD.,-2,-1", "", 8),
         "0,0,-1,50,10,20,64,48,4,1,ABCD.,-2,-1", "OID:0 AID:0 LID:-1 SRC:64x48", CMD_INITPARAx2, 0, 8, 0},
        // From a file, and added to an object that exists: no unit time and no e-line.
        {rewrite<InitFlipBook>, Line(CMD_INITPARAx2, 1, "1,2,5,-1,0,0,0,g\\ev\\表.zup,8,0,AB,3,2", "", kNoELine),
         "1,2,5,-1,0,0,0,g\\ev\\表.zup,8,0,AB,3,2", "OID:1 AID:2 LID:5 SRC:表.zup APPEND", CMD_INITPARAx2, 1, kNoELine,
         0},
        {rewrite<PrepareFlipBookPattern>, Line(CMD_PREPAREPARAx2, 5, "0,0,3,5,g\\ev\\p.zup,10,20,64,48,64,48"),
         "0,0,3,5,g\\ev\\p.zup,10,20,64,48,64,48", "OID:0 AID:0 PID:5 LID:3 SRC:10,20(64x48)", CMD_PREPAREPARAx2, 5, 0,
         0},
        {rewrite<PrepareFlipBookPattern>, Line(CMD_PREPAREPARAx2, 0, "1,0,-1,0,-1,0,0,800,600,800,600"),
         "1,0,-1,0,-1,0,0,800,600,800,600", "OID:1 AID:0 PID:0 LID:-1 SRC:0,0(800x600)", CMD_PREPAREPARAx2, 0, 0, 0},
        // Five patterns have three in between; 0x40000201: forced, the first and the last not registered.
        {rewrite<PrepareFlipBookBatch>,
         Line(CMD_PREPAREPARAx2, -1, "0,0,3,-2,0,4,-1,64,48,0,0,64,48,256,0,64,48,64,128,192,0,0,0,0,0,1073742337"),
         "0,0,3,-2,0,4,-1,64,48,0,0,64,48,256,0,64,48,64,128,192,0,0,0,0,0,1073742337",
         "OID:0 AID:0 LID:3 str:0 end:4 強制登録", CMD_PREPAREPARAx2, -1, 0, 0},
        // The older form without the flag word; a batch of one pattern keeps no positions in between.
        {rewrite<PrepareFlipBookBatch>,
         Line(CMD_PREPAREPARAx2, -1, "0,1,3,0,3,3,g\\ev\\b.zup,64,48,0,0,64,48,0,0,64,48,9,9,9,9,9,9,9,9"),
         "0,1,3,-2,3,3,g\\ev\\b.zup,64,48,0,0,64,48,0,0,64,48,0,0,0,0,0,0,0,0,0", "OID:0 AID:1 LID:3 str:3 end:3",
         CMD_PREPAREPARAx2, -1, 0, 0},
    };
    expectRewritten(cases);
}

TEST(AnimationRecords, FlipBooksRunAndEnd) {
    constexpr auto control = rewrite<ControlFlipBook>;
    const RewrittenLine cases[] = {
        {rewrite<ExecFlipBook>, Line(CMD_EXECPARAx2, -1, "0,0"), "0,0", "OID:0 同期", CMD_EXECPARAx2, -1, 0, 0},
        {rewrite<ExecFlipBook>, Line(CMD_EXECPARAx2, -1, "1,1"), "1,1", "OID:1 非同期", CMD_EXECPARAx2, -1, 0, 0},
        {control, Line(CMD_CTRLPARAx2, -1, "0,0,1,80"), "0,0,1,80", "[単位時間の設定] 80", CMD_CTRLPARAx2, -1, 0, 0},
        {control, Line(CMD_CTRLPARAx2, -1, "1,1,5,2,0,1,c,a,b"), "1,1,5,2,0,1,c,a,b",
         "[シーケンス設定] animeID:2, WAIT:c, LP[ a,b ]", CMD_CTRLPARAx2, -1, 0, 0},
        // Before the wait pattern a sequence setting had four fields.
        {control, Line(CMD_CTRLPARAx2, -1, "0,1,4,0,1,0,AB,C"), "0,1,5,0,1,0,-1,AB,C",
         "[シーケンス設定] animeID:0, RENEW, [ AB,C ]", CMD_CTRLPARAx2, -1, 0, 0},
        // Whatever count the line claims, the sequence is the fifth field and keeps its commas.
        {control, Line(CMD_CTRLPARAx2, -1, "0,1,2000000000,1,0,0,-1,X,Y"), "0,1,5,1,0,0,-1,X,Y",
         "[シーケンス設定] animeID:1, [ X,Y ]", CMD_CTRLPARAx2, -1, 0, 0},
        {control, Line(CMD_CTRLPARAx2, -1, "0,1,-3,4,1,1,-1,Z"), "0,1,5,0,0,0,-1,A",
         "[シーケンス設定] animeID:0, [ A ]", CMD_CTRLPARAx2, -1, 0, 0},
        {control, Line(CMD_CTRLPARAx2, -1, "0,1,5,2"), "0,1,5,2,0,0,-1,A", "[シーケンス設定] animeID:2, [ A ]",
         CMD_CTRLPARAx2, -1, 0, 0},
        {control, Line(CMD_CTRLPARAx2, -1, "1,3,1,2"), "1,3,1,2", "[再生再開] animeID:2", CMD_CTRLPARAx2, -1, 0, 0},
        {control, Line(CMD_CTRLPARAx2, -1, "0,6,2,1,C"), "0,6,2,1,C", "[表示待ち] animeID:1, 待ちパターン:C",
         CMD_CTRLPARAx2, -1, 0, 0},
        {control, Line(CMD_CTRLPARAx2, -1, "0,9,0"), "0,-1,0", "", CMD_CTRLPARAx2, -1, 0, 0},
        {rewrite<ExitFlipBook>, Line(CMD_EXITPARAx2, -1, "0,1,2,5", "", 4), "0,1,2,5", "OID:0終了パターン要求：2-5",
         CMD_EXITPARAx2, -1, 4, 0},
        // The older form, which `flags` other than 4 mark, has no end pattern.
        {rewrite<ExitFlipBook>, Line(CMD_EXITPARAx2, -1, "1,0,2,5"), "1,0,-1,-1", "OID:1 強制終了", CMD_EXITPARAx2, -1,
         4, 0},
        {rewrite<ExitFlipBook>, Line(CMD_EXITPARAx2, -1, "0,1,-1,3", "", 4), "0,1,-1,-1", "OID:0 終了を待つ",
         CMD_EXITPARAx2, -1, 4, 0},
    };
    expectRewritten(cases);
}

}  // namespace
