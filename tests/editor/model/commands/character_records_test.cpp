// The records of characters that are made, drawn, corrected, tinted and marked.
#include <gtest/gtest.h>

#include "editor/model/commands/character/correction.h"
#include "editor/model/commands/character/definition.h"
#include "editor/model/commands/character/drawing.h"
#include "editor/model/commands/character/manpu.h"
#include "tests/editor/model/commands/rewrite.h"
#include "tests/support/printers.h"

namespace {

using Line = UxQuilletEditData;

/// What a dialog confirms of a stored line, with the texts that only its summary takes from the definitions.
struct Case {
    Line stored;
    const char* text;
    const char* summary;
    // Stays empty where the summary has no name to show; unnamed() ignores it.
    const char* name = "";
    const char* more = "";  ///< a position in words, or a method's name
};

// Callers name Record explicitly. A lambda without captures can then convert to the function
// pointer, and unnamed resolves to the right instance.
template <class Record>
void expectWritten(const Case& c, void (*named)(Record&, const Case&)) {
    SCOPED_TRACE(c.stored.text.c_str());
    Record record = Record::read(c.stored);
    // Has to happen between reading and writing: the line gives the record just ids, and write()
    // needs the names for the summary.
    named(record, c);
    Line line = c.stored;
    record.write(line);
    EXPECT_EQ(line.text, c.text);
    EXPECT_EQ(line.text2, c.summary);
    EXPECT_EQ(line.type, Record::kType);
    // The cases store param -1 and flags 0, and writing has to leave the line with exactly these.
    EXPECT_EQ(line.param, -1);
    EXPECT_EQ(line.flags, 0u);
    // Of the records tested here, DefineCharacter alone is written as version 1, even when the
    // stored line is of version 0.
    EXPECT_EQ(line.version(), Record::kType == CMD_DEFCHARACTER ? 1 : 0);
}

// Stands in for the naming step where the summary comes from the line alone.
template <class Record>
void unnamed(Record&, const Case&) {}

TEST(CharacterRecords, CreationKeepsFourteenFields) {
    // The line with four fields is filled up to fourteen, hence the ten commas behind 新人. The
    // summary takes the id, the body count from the second field and the name from the fourth.
    const Case cases[] = {
        {Line(CMD_CREATECHARACTER, -1, "3,2,1,表子,表,子,おもて,こ,,,,,,"), "3,2,1,表子,表,子,おもて,こ,,,,,,",
         "CID:3, body数：2, 表子"},
        // The forms of address of older projects are written back as they were.
        {Line(CMD_CREATECHARACTER, -1, "4,1,0,チカ,,,,,お,チカ,様,,ねえ,"), "4,1,0,チカ,,,,,お,チカ,様,,ねえ,",
         "CID:4, body数：1, チカ"},
        {Line(CMD_CREATECHARACTER, -1, "5,1,0,新人"), "5,1,0,新人,,,,,,,,,,", "CID:5, body数：1, 新人"},
    };
    for (const Case& c : cases)
        expectWritten<CreateCharacter>(c, unnamed);
}

TEST(CharacterRecords, ABodyDefinitionGainsItsFocusAndKeepsTheCommasOfItsLastField) {
    const auto named = [](DefineCharacter& body, const Case& c) { body.characterName = c.name; };
    // Version 0 has six fields before the free text, version 1 eight: the focus pair is put
    // between as -12345,-12345, and the text a,b;c moves back whole. The summary leaves out a
    // group of -1, an offset of 0,0 and a focus of -12345,-12345, but shows group 0.
    const Case cases[] = {
        {Line(CMD_DEFCHARACTER, -1, "3,1,0,-1,0,0,a,b;c"), "3,1,0,-1,0,0,-12345,-12345,a,b;c",
         "CID:3 表子, body：1, block:0", "表子"},
        {Line(CMD_DEFCHARACTER, -1, "3,2,1,5,-32,8,100,200,x,y", "", 0, 1), "3,2,1,5,-32,8,100,200,x,y",
         "CID:3 表子, body：2, block:1, gourp：5, 補正：-32,8, 注目：100,200", "表子"},
        {Line(CMD_DEFCHARACTER, -1, "4,0,2,0,0,-4,-12345,-12345,表", "", 0, 1), "4,0,2,0,0,-4,-12345,-12345,表",
         "CID:4 チカ, body：0, block:2, gourp：0, 補正：0,-4", "チカ"},
    };
    for (const Case& c : cases)
        expectWritten<DefineCharacter>(c, named);
}

TEST(CharacterRecords, DrawingObjectsTakeTwoLayersAndShowTheirCharacters) {
    // The range ends at layer + 1, and that sum needs a type wider than a 32-bit int: 2147483647 +
    // 1 would overflow there.
    expectWritten<DefineDrawCharacter>({Line(CMD_DEFDRAWCHARACTER, -1, "2,1000"), "2,1000", "OID:2 利用LID:1000～1001"},
                                       unnamed);
    // A typed layer saturates; the next one lies past it.
    expectWritten<DefineDrawCharacter>(
        {Line(CMD_DEFDRAWCHARACTER, -1, "2,99999999999"), "2,2147483647", "OID:2 利用LID:2147483647～2147483648"},
        unnamed);

    const auto named = [](DrawCharacter& draw, const Case& c) {
        draw.characterName = c.name;
        draw.positionText = c.more;
    };
    // The position text is used with the codes -12345, 0 and 3, while -12346 takes the
    // coordinates: "unused" must not appear and (100,-20) must.
    const Case cases[] = {
        {Line(CMD_DRAWCHARACTER, -1, "1,3,2,0,-12346,100,-20,9,-1"), "1,3,2,0,-12346,100,-20,9,-1",
         "OID:1 表子 CID:3 体:2 顔:0 位置:(100,-20) 手法:フェードイン", "表子", "unused"},
        {Line(CMD_DRAWCHARACTER, -1, "0,4,1,1,-12345,0,0,1,0"), "0,4,1,1,-12345,0,0,1,0",
         "OID:0 チカ CID:4 体:1 顔:1 位置:自動 手法:カットイン", "チカ", "自動"},
        {Line(CMD_DRAWCHARACTER, -1, "7,4,0,0,3,0,0,528,0"), "7,4,0,0,3,0,0,528,0",
         "OID:7 チカ CID:4 体:0 顔:0 位置:右 手法:FadeIn-半透明", "チカ", "右"},
        // A method without a name of its own adds nothing; a short line reads 0.
        {Line(CMD_DRAWCHARACTER, -1, "0,4"), "0,4,0,0,0,0,0,0,0", "OID:0 チカ CID:4 体:0 顔:0 位置:中 手法:", "チカ",
         "中"},
    };
    for (const Case& c : cases)
        expectWritten<DrawCharacter>(c, named);
}

TEST(CharacterRecords, AClearedDrawingNamesItsMethodAndTransition) {
    const auto named = [](ClearCharacter& clear, const Case& c) { clear.methodName = c.more; };
    // A file of * means that there is no picture to name; otherwise the path is cut to its last
    // part, 表.zup. The short line reads its missing numbers as 0 and its file as *.
    const Case cases[] = {
        {Line(CMD_CLEARCHARACTER, -1, "3,1,31,500,2,80,*"), "3,1,31,500,2,80,*", "OID:3,TM:500,DRAW_MOVEFADE", "",
         "DRAW_MOVEFADE"},
        {Line(CMD_CLEARCHARACTER, -1, "0,128,254,800,1,0,g\\gn\\m\\表.zup"), "0,128,254,800,1,0,g\\gn\\m\\表.zup",
         "OID:0,TM:800,DRAW_TRANSITION 表.zup", "", "DRAW_TRANSITION"},
        {Line(CMD_CLEARCHARACTER, -1, "2,0,9"), "2,0,9,0,0,0,*", "OID:2,TM:0,DRAW_FADEOUT", "", "DRAW_FADEOUT"},
    };
    for (const Case& c : cases)
        expectWritten<ClearCharacter>(c, named);

    // The result depends on the second field and the stored method together: 31 with a 1 gives
    // 252, 35 and 37 with a 0 both give 26, and 9 and 32 come back unchanged.
    const struct {
        const char* text;
        int code;
    } codes[] = {{"0,1,31", 252}, {"0,0,35", 26}, {"0,0,37", 26}, {"0,1,9", 9}, {"0,0,32", 32}};
    for (const auto& c : codes)
        EXPECT_EQ(ClearCharacter::read(Line(CMD_CLEARCHARACTER, -1, c.text)).methodCode(), c.code) << c.text;
}

TEST(CharacterRecords, ACorrectionSummarisesItsOperation) {
    // The operation word is a sum of parts: 0x400000 is the database and 0x800000 the stage;
    // 0x10000 sets, 0x20000 deletes and 0x40000 clears. In the low bits 1 is the position and 2
    // the focus, and 0x300 resets both. So 8454146 is 0x810002: set the focus on the stage. A body
    // of -12345 is left out of the summary.
    const auto named = [](CorrectCharacter& correction, const Case& c) { correction.characterName = c.name; };
    // 0xC10001: set a correction, in the database and on the stage.
    const Case cases[] = {
        {Line(CMD_CORRECTCHARACTER, -1, "3,-12345,12648449,-32,0,-12345,-12345"),
         "3,-12345,12648449,-32,0,-12345,-12345", "対象:表子 DB CH 設定 位置補正:-32,0", "表子"},
        // 0x810303: both reset to the standard, on the stage only.
        {Line(CMD_CORRECTCHARACTER, -1, "3,-12345,8454915,0,0,-12345,-12345"), "3,-12345,8454915,0,0,-12345,-12345",
         "対象:表子 CH 設定 位置初期化 注目点初期化", "表子"},
        {Line(CMD_CORRECTCHARACTER, -1, "4,1,8454146,0,0,40,-8"), "4,1,8454146,0,0,40,-8",
         "対象:チカ bid:1 CH 設定 注目点:40,-8", "チカ"},
        // 0x420000: delete, in the database.
        {Line(CMD_CORRECTCHARACTER, -1, "3,2,4325376"), "3,2,4325376,0,0,0,0", "対象:表子 bid:2 DB 破棄", "表子"},
        // 0xC40000: clear the database, whatever the targets.
        {Line(CMD_CORRECTCHARACTER, -1, "3,-12345,12845056,0,0,-12345,-12345"), "3,-12345,12845056,0,0,-12345,-12345",
         "DB 初期化", "表子"},
    };
    for (const Case& c : cases)
        expectWritten<CorrectCharacter>(c, named);
}

TEST(CharacterRecords, AColourFilterIsStoredInDecimalAndShownInHexadecimal) {
    // The colour is cut to 24 bits for display alone; 305419896 goes back into the text whole. A
    // strength of 0 discards the filter, and then no colour is shown. A leading 1 adds that
    // characters already on stage are included.
    const Case cases[] = {
        // 0xff8000
        {Line(CMD_SETCOLORFILTER, -1, "0,16744448,128"), "0,16744448,128", "0xff8000 [128/256]"},
        {Line(CMD_SETCOLORFILTER, -1, "1,0,0"), "1,0,0", "フィルタの破棄 登場中キャラにも適用"},
        // 0x12345678 shows its last six digits.
        {Line(CMD_SETCOLORFILTER, -1, "1,305419896,64"), "1,305419896,64", "0x345678 [64/256] 登場中キャラにも適用"},
    };
    for (const Case& c : cases)
        expectWritten<SetColorFilter>(c, unnamed);
}

TEST(CharacterRecords, EmotionMarksNameTheirLayer) {
    // A leading 0 marks the older form: character 7 becomes layer 1000 + 7 and the 0 becomes 1, so
    // that reading the line again does not add 1000 twice. The mark is shown in hexadecimal, the
    // fifth field ahead of the fourth: 2 and 255 give 20ff. The standard time of 80 is not shown;
    // 120 is.
    const Case marks[] = {
        {Line(CMD_MANPU, -1, "1,1003,2,42,1,-20,10,80"), "1,1003,2,42,1,-20,10,80", "lid:1003-2 102a (-20,10)"},
        // Older lines named the character; a unit time of 0 is the standard one.
        {Line(CMD_MANPU, -1, "0,7,0,255,2,5,6,0"), "1,1007,0,255,2,5,6,80", "lid:1007-0 20ff (5,6)"},
        {Line(CMD_MANPU, -1, "1,30,1,1,0,0,0,120"), "1,30,1,1,0,0,0,120", "lid:30-1 0001 (0,0) 120ms"},
    };
    for (const Case& c : marks)
        expectWritten<Manpu>(c, unnamed);

    // A layer of -1 means all marks and must not be shifted: 0,-1,-1 becomes 1,-1,-1, not
    // 1,999,-1. With a layer given, a sprite of -1 clears that whole layer.
    const Case clears[] = {
        {Line(CMD_CLEARMANPU, -1, "1,-1,-1"), "1,-1,-1", "表示されている全ての漫符を消去"},
        {Line(CMD_CLEARMANPU, -1, "0,-1,-1"), "1,-1,-1", "表示されている全ての漫符を消去"},
        {Line(CMD_CLEARMANPU, -1, "0,3,-1"), "1,1003,-1", "lid:1003 上の漫符を全消去"},
        {Line(CMD_CLEARMANPU, -1, "1,1003,2"), "1,1003,2", "lid:1003 spriteId:2を消去"},
    };
    for (const Case& c : clears)
        expectWritten<ClearManpu>(c, unnamed);
}

}  // namespace
