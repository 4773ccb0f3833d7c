// What the line list asks of a line: texts, colours and family.
#include <gtest/gtest.h>

#include "editor/model/scene/line_colours.h"
#include "editor/model/scene/line_family.h"
#include "editor/model/scene/line_texts.h"
#include "tests/support/printers.h"

namespace {

using Line = UxQuilletEditData;

// Works on its own copy, so a case table can set bits on a line while building it.
Line with(unsigned bits, Line line) {
    line.setBits(bits, true);
    return line;
}

TEST(LineTexts, SummaryAndDisplay) {
    // In the position field the low word is a signed number: 0xFFFD is -3 and shows as a ratio,
    // 0x0010 shows as 16 pixels, and 0xFFFF is -1 and shows as left outside. A low word without a
    // name, as in 0x00020007, leaves the part after the dash empty. -12345 shows as automatic. For
    // a message, the text starts after the eighth comma, so the comma within a,b belongs to it. A
    // block's third field is its else target, with -1 for none.
    const struct {
        Line line;
        const char* summary;
        const char* display;
    } cases[] = {
        {Line(CMD_UNKNOWN, 1, "a", "b"), "", "b"},
        {with(0x20000, Line(CMD_COMMENT, -1, "note")), "", "        note"},
        {Line(CMD_BLOCK, 7, "0,0,3,a;b", "t", 0xFE0071), "BLOCK:7 TP モ", " MES↑ CTL [ a | b ] t else -> 3"},
        {Line(CMD_BLOCK, -1, "0,0,-1,*", "", 0x020010), "BLOCK:", " MES2[ * ] "},
        {Line(CMD_SETSREG, 1000004), "[SYSR設定] 対象：LC-4", ""},
        {Line(CMD_QUESTION, 0, "", "q", 3, 1), "選択肢 選択数：3", "q"},
        {Line(CMD_SYSTEM, 2, "next"), "[*]system -  OUT", "→ next"},
        {Line(CMD_MESSAGE, 1, "1,2,1,0x18F000DE,0,0,0,x,a,b", "太郎.父（太郎）"),
         "　父（太郎） F 15上 継改 進 保 裏 口無 Rev", "a,b"},
        {Line(CMD_C_ENTER, 1, "1,2,3,-12345,9,-1,0,0,0,4,0", "x.花", 11), "[キャラ] 表示：花",
         "CID:1 体:2 顔:3 位置:自動 手法：フェードイン 検索：-1 補正(4,0)"},
        {Line(CMD_C_ENTER, 1, "1,2,3,0x022CFFFD"), "[キャラ] 表示：", "CID:1 体:2 顔:3 位置:下外-中央 比率:-3(-8～8)"},
        {Line(CMD_C_ENTER, 1, "1,2,3,0x00640010"), "[キャラ] 表示：", "CID:1 体:2 顔:3 位置:上揃-右端 相対:16pix"},
        {Line(CMD_C_ENTER, 1, "1,2,3,-2"), "[キャラ] 表示：", "CID:1 体:2 顔:3 位置:右外"},
        {Line(CMD_C_ENTER, 1, "1,2,3,0x0022FFFF"), "[キャラ] 表示：", "CID:1 体:2 顔:3 位置:下外-左外"},
        {Line(CMD_C_ENTER, 1, "1,2,3,0x00020007"), "[キャラ] 表示：", "CID:1 体:2 顔:3 位置:下揃-"},
        {Line(CMD_C_LEAVE, 1, "1,33,257"), "[キャラ] 消去：", "LINK消去 / 手法：↓画面外移動 F/O付"},
        {Line(CMD_C_LEAVE, 1, "1,35,3"), "[キャラ] 消去：", "手法：→移動＋フェード"},
        {Line(CMD_C_LEAVE, 1, "1,254,0,0,0,0,m.zup"), "[キャラ] 消去：", "手法：トランジション:m.zup"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(summaryText(c.line), c.summary);
        EXPECT_EQ(displayText(c.line), c.display);
    }
    // describe joins both texts and drops the blanks that lead the second one, whether typed or
    // added for indentation.
    EXPECT_EQ(describe(with(0x20000, Line(CMD_WAIT, -1, "", "     x"))), "ウェイト: x");
}

TEST(LineColours, StateComesBeforeTypeBeforeDepth) {
    constexpr ListColour kNone = kNoListColour;
    Line own(CMD_WAIT);
    // The line's own colour comes out with its bytes reversed in column 19, as 0xFF0000, and as
    // the pale tint 0xF0F0FF in column 18.
    own.backColour = 0x0000FF;
    Line reopened;
    // Columns count from 1, so column 2 is bit 0x2. The last argument marks the column as opened
    // again, which changes its colour from 0x80CF90 to 0x0000FF.
    reopened.setColumnBit(2, true, false, true);
    // The cases overlap on purpose to fix the precedence. A message that is both suppressed and in
    // error gets the suppressed greys, and a jump in error gets the error colours. kNone means
    // that the line asks for no colour of its own there.
    const struct {
        Line line;
        int column;
        ListColour text, back;
    } cases[] = {
        {with(Line::kSuppressed, Line(CMD_SEPARATOR)), 3, 0x808080, 0x202020},
        {with(Line::kChanged, Line(CMD_MESSAGE, 1, "1,-1")), 0, 0xFF0000, 0xC0C0FF},
        {Line(CMD_MESSAGE, 1, "1,-1", "", 0, 2), 0, 0x909090, kNone},
        {Line(CMD_MESSAGE, 1, "1,1,1,0x18"), 18, 0xA040A0, kNone},
        {with(Line::kSuppressed | Line::kError, Line(CMD_MESSAGE, 1, "", "", 1)), 18, 0xB0B0B0, 0xD0D0D0},
        {with(Line::kError, Line(CMD_JUMP)), 18, 0xF0F0F0, 0x0000FF},
        {with(0x2, Line()), 2, kNone, 0x80CF90},
        {reopened, 2, kNone, 0x0000FF},
        {own, 18, kNone, 0xF0F0FF},
        {own, 19, kNone, 0xFF0000},
        {with(0x10000, Line(CMD_COMMENT)), 19, 0xE06060, 0xFFE8D8},
        {with(0x10000, Line(CMD_COMMENT)), 18, 0x80C080, kNone},
        {with(0x02000000, Line(CMD_BLOCK)), 19, kNone, 0x00FF00},
        {Line(CMD_FUNC, 1, "1,0", "", 0, 1), 19, 0xF0F0F0, 0x808080},
        {Line(CMD_FUNC, 1, "1,1", "", 0, 1), 19, 0xF0F0F0, 0x404040},
    };
    for (const auto& c : cases) {
        // The cases have no names, so a failure is traced by its index in the table.
        SCOPED_TRACE(&c - cases);
        EXPECT_EQ(textColour(c.line, c.column, {}), c.text);
        EXPECT_EQ(backgroundColour(c.line, c.column, {}), c.back);
    }
}

TEST(LineFamily, NarrowsToACharacter) {
    // A character of -1 accepts any character. Where the id stands depends on the command: C_ENTER
    // has it in its parameter, DRAWCHARACTER in the second field, and ENTERCHARACTERS here in the
    // tenth. The 5 that opens the LEAVECHARACTERS text is therefore no match. Outside the
    // character family the wanted character is ignored, as PLAYSOUND shows.
    const struct {
        Line line;
        int head, character;
        bool belongs;
    } cases[] = {
        {Line(CMD_PLAYSOUND), CMD_PLAYMUSIC, 5, true},
        {Line(CMD_CTRLMOVIE), CMD_PLAYVIDEO, -1, false},
        {Line(CMD_BLOCK), kOutlineFamily, -1, true},
        {Line(CMD_WAIT), CMD_WAIT, -1, true},
        {Line(CMD_C_ENTER, 4), CMD_CLEARALLCHARACTERS, -1, true},
        {Line(CMD_C_ENTER, 4), CMD_CLEARALLCHARACTERS, 5, false},
        {Line(CMD_DRAWCHARACTER, -1, "0,5"), CMD_CLEARALLCHARACTERS, 5, true},
        {Line(CMD_LEAVECHARACTERS, -1, "5,1,1,1,1,1", "", 0, 1), CMD_CLEARALLCHARACTERS, 5, false},
        {Line(CMD_ENTERCHARACTERS, -1, "0,1,0,0,0,0,0,0,0,5", "", 0, 1), CMD_CLEARALLCHARACTERS, 5, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isInFamily(c.line, c.head, c.character), c.belongs) << &c - cases;
    // familyHead and isInFamily are not inverses: CTRLMOVIE leads to PLAYVIDEO here, while the
    // table above expects it not to belong to that family.
    EXPECT_EQ(familyHead(Line(CMD_CTRLMOVIE)), CMD_PLAYVIDEO);
    EXPECT_EQ(familyHead(Line(CMD_CHANGESCENARIO)), CMD_SELECTBRANCH);
}

}  // namespace
