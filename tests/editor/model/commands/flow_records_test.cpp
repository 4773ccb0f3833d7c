/*
 * Feeds stored editor lines to the records of flow commands and checks what they write back. A
 * Line goes in with its text, summary, flags and version; the record parses it, fills in what an
 * older layout lacks, and writes a new Line whose text is the stored form and whose text2 is the
 * summary shown to the user. The tables hold one stored line per row, so a changed layout or
 * wording shows up as a changed row. Conditions, block numbering and action summaries have tests
 * of their own, because they also depend on operator order, on neighbouring lines or on the
 * project's definitions.
 */
#include <gtest/gtest.h>

#include "editor/model/commands/field_io.h"
#include "editor/model/commands/flow/block.h"
#include "editor/model/commands/flow/condition.h"
#include "editor/model/commands/flow/database.h"
#include "editor/model/commands/flow/debug.h"
#include "editor/model/commands/flow/jump.h"
#include "editor/model/commands/flow/notes.h"
#include "editor/model/commands/flow/progress.h"
#include "editor/model/commands/flow/question.h"
#include "editor/model/commands/flow/registers.h"
#include "editor/model/commands/flow/run_action.h"
#include "editor/model/commands/flow/runtime_command.h"
#include "editor/model/commands/flow/timekeeper.h"
#include "editor/model/project/project.h"
#include "tests/editor/model/commands/rewrite.h"
#include "tests/support/printers.h"

namespace {

using Line = UxQuilletEditData;

// A count of zero or less gives an empty string, as the counter is tested before it is lowered.
std::string repeated(const char* text, int count) {
    std::string result;
    while (count-- > 0)
        result += text;
    return result;
}

// The order of replacement is visible in the rejected texts. In "R1!==2" the "==" is taken first,
// which leaves a lone "!" and gives "R1!＝2"; taking "!=" first would give "R1≠=2". In "R1=<2" only
// the "<" is an operator, so the "=" stays half-width and the condition is invalid.
TEST(Condition, OperatorsBecomeFullWidthInOrder) {
    const struct {
        const char* typed;
        const char* stored;
        bool valid;
    } cases[] = {
        {"R1==R2&&S3>=4", "R1＝R2&S3≧4", true},
        {"R1!=0;L2<=1;R3>2", "R1≠0;L2≦1;R3＞2", true},
        {"R1=<2", "R1=＜2", false},
        {"R1!==2", "R1!＝2", false},
        {"R1=2", "R1=2", false},
    };
    for (const auto& c : cases) {
        // normalizeCondition changes its argument in place, so each round works on its own copy.
        FCString text = c.typed;
        EXPECT_EQ(normalizeCondition(text), c.valid) << c.typed;
        // The text is compared for invalid conditions too: whatever could be replaced stays
        // replaced.
        EXPECT_EQ(text, c.stored);
    }
}

TEST(FlowRecords, RewriteStoredLinesInTheNewestLayout) {
    // One old comparison list serves Jump, Call and Return. Jump and Return write only the
    // comparisons on R12 and T6, joined by "&"; Call also keeps T5＞"表" and joins with the
    // full-width "＆".
    const std::string comparisons = "4,0,12,3,2,5,2,2,6,1,1,7,-1,0,0,9,5,表,T5,0,0";
    const std::string noRegisters = repeated(",-1,0", 8);
    // Old and new choices both have twelve fields and differ only in the fifth, which is 0 when
    // stored and -1 when written.
    const std::string oldChoices = "100\t1\t0\t2\t0" + repeated("\t-1", 7);
    const std::string choices = "100\t1\t0\t2" + repeated("\t-1", 8);
    // Ten texts, of which the middle eight are "*". The written line gets one more "*" after them,
    // and -12345 twice in front where the stored line has no such pair of numbers.
    const std::string texts = "\t表" + repeated("\t*", 8) + "\t問";
    // Option words are easier to follow in hex. Block's 33554433 is 0x2000001: the stored 1 stays
    // and 0x2000000 is added, which also replaces the 0x1000000 of the second row. DebugSetup
    // reads 0x10830000 and writes 537067520, which is 0x20030000. LoadMask writes eight pairs and
    // closes gaps: after 300, the unused pair goes and 400,500 moves up. In Shift-JIS 表 ends in
    // the byte of a backslash, so the target "表,1.txt" shows the path being cut at the real
    // separator.
    const struct {
        Line (*rewrite)(Line);
        Line stored;
        std::string written;
        std::string summary;
    } cases[] = {
        {rewrite<Block>, Line(CMD_BLOCK, 3, "3,1,表,R1＝2,x", "説明"), "3,33554433,-1,R1＝2,0,0,表", "説明"},
        {rewrite<Block>, Line(CMD_BLOCK, -1, "-1,16777216,8,*,a,b"), "-1,33554432,8,*,0,0,a,b", ""},
        {rewrite<Block>, Line(CMD_BLOCK, 1, "1,33554448,-1,*,-1,9,*"), "1,50266160,-1,*,-1,9,*", ""},
        {rewrite<Block>, Line(CMD_BLOCK, 1, "1,33554545,-1,*,300,0,*"), "1,50200625,-1,*,300,0,*", ""},
        {rewrite<Subroutine>, Line(CMD_FUNC, 5, "5", "説明"), "5,1", "説明"},
        {rewrite<Jump>, Line(CMD_JUMP, 4, comparisons), "4,R12≧5&T6≠T5", "[ R12≧5&T6≠T5 ] "},
        {rewrite<Jump>, Line(CMD_JUMP, 4, "4"), "4,*", "[ * ] "},
        {rewrite<Call>, Line(CMD_CALL, 4, comparisons), "4,R12≧5＆T5＞\"表\"＆T6≠T5,*",
         "BLOCK:4 [ R12≧5＆T5＞\"表\"＆T6≠T5 ] "},
        {rewrite<Return>, Line(CMD_RETURN, 0, comparisons), "1,R12≧5&T6≠T5", "[R12≧5&T6≠T5] 呼び出し元に戻ります"},
        {rewrite<Return>, Line(CMD_RETURN, 0, "0,R1＝1", "", 0, 1), "0,true", "呼び出し元に戻ります"},
        {rewrite<Question>, Line(CMD_QUESTION, 100, oldChoices + texts), choices + "\t-12345\t-12345" + texts + "\t*",
         "結果：R100 [1].表"},
        {rewrite<Question>, Line(CMD_QUESTION, 100, oldChoices + "\t4\t5" + texts, "", 1, 1),
         choices + "\t4\t5" + texts + "\t*", "結果：R100 [1].表"},
        {rewrite<SetRegister>, Line(CMD_SETREG, 9, "0,9,1,5,x"), "0,9,1,5,*,", "[  ] 加算 値：5 条件：*"},
        {rewrite<SetRegister>, Line(CMD_SETTREG, 9, "2,9,10,x"), "2,9,10,0,*,", "[  ] 初期化 条件：*"},
        {rewrite<SetRegister>, Line(CMD_SETTREG, 9, "2,9,4,,*,", "", 1), "2,9,4,,*,", "[  ] ---- 値： 条件：*"},
        {rewrite<CalcRegister>, Line(CMD_CALCREG, -1, "1,1,99,0,2,2,3"), "1,1,0,0,2,2,3", "R1＝2＋S3"},
        {rewrite<RuntimeCommand>, Line(CMD_Stagora, 0, "0,5,9,"), "0,-1,0,", "戻値なし, タイトルへ戻る, "},
        {rewrite<RuntimeCommand>, Line(CMD_Stagora, 42, "42,-1,0,2,1.2"), "42,-1,2,2,1.2", "CGMode描画-DLT：2,1.2"},
        {rewrite<CreateDatabase>, Line(CMD_CREATEDBINT, -1, "3,db\\表,1.txt"), "3,*,db\\表,1.txt",
         "DBID:3 TARGET:表,1.txt"},
        {rewrite<CreateDatabase>, Line(CMD_CREATEDB, -1, "3,2.;1.3,a"), "3,2.;1.3,a", "DBID:3 TARGET:a"},
        {rewrite<DatabaseAccess>, Line(CMD_GETDB, -1, "1,k,2,T3"), "1,k,2,T3" + repeated(",-1", 14),
         "DBID:1 KEY:k T3=[2]"},
        {rewrite<LoadMask>, Line(CMD_SETLOADMASK, -1, "1,300"), "-1,300" + repeated(",-1", 14),
         "DLTID:-1,300" + repeated(",-1", 14)},
        {rewrite<LoadMask>, Line(CMD_SETLOADMASK, -1, "300,12,-1,-1,400,500", "", 0, 1),
         "300,-1,400,500" + repeated(",-1", 12), "DLTID:300,-1,400,500" + repeated(",-1", 12)},
        {rewrite<TimeKeeperCheck>, Line(CMD_TKCHECK, -1, "0,500,500,7,0"), "0,500,500,7,0",
         "0分0秒500(500ms) まで待つ"},
        {rewrite<Wait>, Line(CMD_WAIT, 300, "300"), "300,0", "待ち時間 300 ms, 決定キーでスキップします。"},
        {rewrite<AutoSave>, Line(CMD_AUTOSAVE), "*", "デフォルトのセーブメモが適用されます"},
        {rewrite<DirectLine>, Line(CMD_DIRECT, -1, "3,a"), "0,3,a", "3,a"},
        {rewrite<Comment>, Line(CMD_COMMENT, -1, "表チ"), "//表チ", ""},
        {rewrite<DebugRegisters>, Line(CMD_DEBUGREGVIEW, -1, "-1,0,1,3"), "-1,0,1,3" + repeated(",-1,0", 6), ", S3"},
        {rewrite<DebugSetup>, Line(CMD_DEFDEBUG, 1, "1"), "536870915,-1,0,0,0,0" + noRegisters, "標準出力←Cmd "},
        {rewrite<DebugSetup>, Line(CMD_DEFDEBUG, 1, "0x10830000,86,1,2,3,4"), "537067520,86,1,2,3,4" + noRegisters,
         "・LID:86←Cmd "},
        {rewrite<DebugSetup>, Line(CMD_DEFDEBUG, 1, "0x20020002,86,1,2,3,4"), "536870912,-1,0,0,0,0" + noRegisters,
         "リリース版です。デバッグ出力は無効になり、Stagoraはstartから実行されます"},
    };
    for (const auto& c : cases) {
        const Line line = c.rewrite(c.stored);
        // The command name tells which rows to look at, though several rows share one command.
        EXPECT_EQ(line.text, c.written) << commandName(c.stored.type);
        EXPECT_EQ(line.text2, c.summary) << commandName(c.stored.type);
    }
}

TEST(Block, IdsAndDescriptionsAreCountedOn) {
    // A line with -1 takes the number after the last one of its own type. The temporary block has
    // 10, so "[3]" is block 11, while the function does not count with the blocks and gets 1.
    const LineList lines{Line(CMD_BLOCK, -1, "", "表 [ 9] 後"), Line(CMD_BLOCK, 10, "", "仮", Block::kTemporary),
                         Line(CMD_FUNC, -1, "", "副"), Line(CMD_BLOCK, -1, "", "[3]"),
                         Line(CMD_BLOCK, -1, "", "ゲーム1")};
    EXPECT_EQ(targetDescription(lines, CMD_BLOCK, 11), "[3]");
    EXPECT_EQ(targetDescription(lines, CMD_FUNC, 1), "副");
    EXPECT_FALSE(targetDescription(lines, CMD_BLOCK, 2));
    EXPECT_FALSE(nextBlockDescription(lines, 0));
    // Looking back from index 3 skips the function and the temporary block and finds "表 [ 9] 後".
    // Its 9 becomes 10, and the text behind the bracket is dropped.
    EXPECT_EQ(nextBlockDescription(lines, 3), "表 [10]");
    // A description that starts with its bracket is handed back uncounted.
    EXPECT_EQ(nextBlockDescription(lines, 4), "[3]");
    EXPECT_EQ(nextBlockDescription(lines, 5), "ゲーム1");  // "ー" ends in the byte of "["
}

TEST(RunAction, SummarizesByActionNumber) {
    // After the action number and the -1 come p0 to p3, then a free text that may hold commas:
    // "a,b" stays one value. Action 400 falls back to listing them by name, while the others have
    // wording of their own.
    const std::pair<const char*, const char*> cases[] = {
        {"400,-1,1,2,3,4,a,b", "actionID:400 p0:1 p1:2 p2:3 p3:4 s0:a,b"},
        {"255,-1,3,-1,0,0,*", "255 遅延ビルボードの後始末 OID:3 LID:破棄なし"},
        {"327,-1,0,77,0,0,*", "327 音声ミュート CID:77 無効なID"},
        {"331,-1,5,2,0,0,*", "331 システム効果音の再生 ID:5 非同期再生"},
        {"344,-1,1,0,0,0,*", "344 POP  全コントロールの位置復帰"},
        {"346,-1,1,10,20,0,*", "346 文字列レジスタ(T)の初期化 10 ～ 20"},
        {"347,-1,1,0,0,0,*", "347 オートリンクの設定 有効化"},
        {"350,-1,6,1,2,3,表", "350 外部呼出 EXEC ID:6 CALL:2 param:3, 表"},
    };
    const Project project;
    for (const auto& [stored, summary] : cases) {
        RunAction action = RunAction::read(Line(CMD_ACTION, -1, stored));
        // The summary depends on the project's definitions, which write does not receive, so
        // describe has to run before it.
        action.describe(project.definitions());
        Line line;
        action.write(line);
        EXPECT_EQ(line.text, stored);
        EXPECT_EQ(line.text2, summary);
    }
}

}  // namespace
