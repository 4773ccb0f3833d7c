/*
 * Checks the stored text and summary that the records of message frames, selection items and
 * layout views write, and the text forms of action calls and move sequences. The record cases go
 * through expectRewritings, which rewrites each line twice: the first pass has to give the
 * expected texts, the second must change nothing. That makes every expected line in those tables a
 * valid input in the newest layout as well. Action calls and move sequences are not whole lines,
 * so they are parsed from text and turned back into text directly.
 */
#include <gtest/gtest.h>

#include "editor/model/commands/action_call.h"
#include "editor/model/commands/message/message_frame.h"
#include "editor/model/commands/move_sequence.h"
#include "editor/model/commands/select/layout_view.h"
#include "editor/model/commands/select/select_item.h"
#include "tests/editor/model/commands/rewrite.h"
#include "tests/support/printers.h"

namespace {

using Line = UxQuilletEditData;

struct Rewriting {
    Line (*rewrite)(Line);
    Line stored;
    FCString written;
    const char* summary;
};

// The trace names the stored text, because a failure reported from this shared loop would
// otherwise not tell which row it belongs to.
void expectRewritings(std::initializer_list<Rewriting> cases) {
    for (const Rewriting& c : cases) {
        SCOPED_TRACE(c.stored.text.c_str());
        const Line line = c.rewrite(c.stored);
        EXPECT_EQ(line.text, c.written);
        EXPECT_EQ(line.text2, c.summary);
        // A line that has been brought to the newest layout must survive another pass as it is;
        // otherwise it would change each time it is read and written.
        EXPECT_TRUE(c.rewrite(line) == line);
    }
}

// Takes the text by value, so the caller's string stays as it was.
FCString padded(FCString text, int zeros) {
    while (zeros-- > 0)
        text += ",0";
    return text;
}

TEST(FrameCommands, WriteTheNewestLayoutAndItsSummary) {
    // The first row has no text at all: its frame number comes from the 5 in the line's own
    // parameter, and the two times are filled in as 0 and -1.
    expectRewritings({
        {rewrite<SetMessageFrame>, Line(CMD_SETMESSAGEFRAME, 5), "5,0,-1", "frameID:5 消去時間:0 表示時間:標準"},
        {rewrite<SetMessageFrame>, Line(CMD_SETMESSAGEFRAME, -1, "R1,-1", "", 0, 2), "R1,-1,-1",
         "frameID:R1 消去時間:標準 表示時間:標準"},
        {rewrite<FrameView>, Line(CMD_FRAMEVIEW, 1, "1"), "1,-1", "フレーム表示, FADE:標準時間"},
        {rewrite<FrameView>, Line(CMD_FRAMEVIEW, 1, "1,0"), "1,0", "フレーム表示, FADE:なし"},
        {rewrite<ControlView>, Line(CMD_CTRLVIEW, 7), "1", ""},
        {rewrite<ClearMessage>, Line(CMD_CLEARMESSAGE, -1, "2,400"), "1,400", "消去時間：400,名前領域も消去"},
        {rewrite<EnterTempHideFrame>, Line(CMD_ENTERTEMPHIDEFRAME, -1, "3,0"), "3,0", "C/O"},
        {rewrite<EnterTempHideFrame>, Line(CMD_ENTERTEMPHIDEFRAME, -1, "16,80"), "16,80", "F/O:80ms +GADGET"},
        {rewrite<LeaveTempHideFrame>, Line(CMD_LEAVETEMPHIDEFRAME, -1, "500"), "0", "C/O"},
        {rewrite<SetHitWaitMark>, Line(CMD_SETHITWAITMARK, -1, "0,5,6,4,m.zup,"), "0,0,0,4,m.zup,A....B....C....D....",
         "PTN:4 m.zup"},
    });
}

TEST(SelectCommands, WriteTheNewestLayoutAndItsSummary) {
    constexpr auto item = rewrite<PrepareSelectItem>;
    // A panel is written with 35 fields, 18 spelled out and 17 zeros. Older lines lack the seventh
    // field and get -1 there, before the file name or, for the slider, before its size. Register
    // references stored as numbers above 100000000 are written by name, so 100000003 becomes R3.
    // In the option word 4096 is added: 1 becomes 4097 and 0 becomes 4096. ExecSelectItem cuts
    // 3736, which is 0xE98, down to 24, which is 0x18.
    expectRewritings({
        {item, Line(CMD_PREPARESELECTITEM, 1, "0,1,30,7,100000003,100000004,g\\表.zup,-1,1,1,0,0,0,0,0,0,0,0,0,0,0,0"),
         padded("0,1,30,7,R3,R4,-1,g\\表.zup,-1,1,4097,-1,-1,-1,-1,0,0,-1", 17),
         "OID:0 パネル ID：7,LID：30,PTN：1,FILE：表.zup"},
        {item, Line(CMD_PREPARESELECTITEM, 2, padded("0,49154,30,7,1,2,p.zup,-2,2,0,1,40,表", 12)),
         padded("0,49154,30,7,1,2,-1,p.zup,-2,2,4096,1,40,表,-1,0,0,-1", 17),
         "OID:0 パネル ID：7,LID：30,PTN：2,play：1,lidMes:40,FILE：p.zup"},
        {item, Line(CMD_PREPARESELECTITEM, 3, "0,49154,30,7,1,2,-1,p.zup,-2,2,4352,-1,-1,-1,-1,0,0,-1"),
         padded("0,49155,30,7,1,2,-1,p.zup,-2,2,4352,-1,-1,-1,-1,0,0,-1", 17),
         "OID:0 パネル ID：7,LID：30,PTN：2,自動前,FILE：p.zup"},
        {item, Line(CMD_PREPARESELECTITEM, 0, "0,49164,30,3,1,2,200,20,5,0,9,1,2,3,4,t.zup,2,6,-1,b.zup,-2,10"),
         "0,49164,30,3,1,2,-1,200,20,5,0,9,1,2,3,4,t.zup,2,6,-1,b.zup,-2,10,0,-1,-1,0",
         "OID:0 スライダー,ID：3,LID：30, RANGE：0～9, BAR：b.zup"},
        {rewrite<ExecSelectItem>, Line(CMD_EXECSELECTITEM, -1, "1,0,10,-1,-1,-1,-1,30,39", "", 1),
         "1,0,10,-1,-1,-1,-1,30,39,135", "OID：1, 返値：R10,左,右,鍵"},
        {rewrite<ExecSelectItem>, Line(CMD_EXECSELECTITEM, -1, "1,-1,10,-1,-1,-1,-1,30,39,3736", "", 2),
         "1,-1,10,-1,-1,-1,-1,30,39,24", "OID：1, 返値：R10,移,輪"},
        {rewrite<ControlSelectItem>, Line(CMD_CTRLSELECTITEM, -1, "1,3,196613"), "1,3,196613,*",
         "[ *] , LID:3より前 有効化 表示"},
        {rewrite<PrepareView>, Line(CMD_PREPAREVIEW, -1, "2,c\\a.lyt"), "2,0,c\\a.lyt", "viewId: 2, c\\a.lyt"},
        {rewrite<ShowView>, Line(CMD_SHOWVIEW, -1, "2,300"), "2,300,0", "viewId: 2, F/I: 300"},
        {rewrite<DestroyView>, Line(CMD_DESTROYVIEW, -1, "2,0"), "2,0", "viewId: 2, C/I"},
    });
}

TEST(ActionCall, IsWrittenWithItsName) {
    // The name behind the number is looked up anew, so the "x" of "210.x" is not kept. Empty
    // number fields become 0, an empty last text becomes "*", and commas in the last text stay. An
    // empty text gives action -1, but one with too few fields, such as "0,1,2", gives an empty
    // result.
    const std::pair<const char*, const char*> cases[] = {
        {"104,5,R1,,,,表,チ", "104.表示：コンフィグ画面,5,R1,0,0,0,表,チ"},
        {"210.x,-2,0,0,0,0,", "210.未知のACTION,-2,0,0,0,0,*"},
        {"", "-1.なし,-2,0,0,0,0,*"},
        {"0,1,2", ""},
    };
    for (const auto& [stored, written] : cases)
        EXPECT_EQ(ActionCall::fromText(stored).toText(), written);
}

TEST(MoveSequence, EndsAtTheFirstUnusedOrUnknownStep) {
    // An empty value is skipped and not read as 0, so "100..200" becomes "100.200". A step short
    // of arguments is filled with zeros, as 9.500 shows. In "1.12.5" the 12 stands where a step is
    // expected and ends the sequence, but the same number is kept in the first row, where it is an
    // argument. The last row loses its final 5 although that step is known, as the length is
    // limited.
    const std::pair<const char*, const char*> cases[] = {
        {"2.100..200.3.1000.50.60.1.5.7.1.12.6.-1", "2.100.200.3.1000.50.60.1.5.7.1.12.6.-1"},
        {"5.0.5", "5"},
        {"1.12.5", "1"},
        {"9.500", "9.500.0.0.0"},
        {"5.5.5.5.5.5.5.5.5.5.5.5.5.5.5.5.5.5.5.5.5.5.5.1.5", "5.5.5.5.5.5.5.5.5.5.5.5.5.5.5.5.5.5.5.5.5.5.5.1"},
    };
    for (const auto& [stored, written] : cases)
        EXPECT_EQ(moveSequenceText(parseMoveSequence(stored)), written);
}

}  // namespace
