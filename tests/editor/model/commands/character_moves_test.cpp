// The records of characters that enter, leave and move together, of moves, animations and file-local corrections.
#include <gtest/gtest.h>

#include "editor/model/commands/character/animation.h"
#include "editor/model/commands/character/entrance.h"
#include "editor/model/commands/character/exit.h"
#include "editor/model/commands/character/local_correction.h"
#include "editor/model/commands/character/move.h"
#include "tests/support/printers.h"

namespace {

using Line = UxQuilletEditData;

/// What a stored line becomes when its dialog is confirmed, as the dialog labels the summary.
struct Rewritten {
    // Reads the stored line into its record, fills in the labels that a dialog would supply and
    // writes the record back over a copy.
    Line (*rewrite)(const Line&);
    Line stored;
    const char* text;
    const char* summary;
    // Param, flags and version have expectations of their own, since a rewrite may change them: a
    // version 0 group entrance comes back as version 3, a group move with param 1 comes back with
    // 17.
    int param;
    unsigned flags;
    int version;
};

// The type is compared with that of the stored line, because a rewrite must keep the command; the
// other parts are compared with what the row expects.
void expectRewritten(const Rewritten& c) {
    // The rows run through the same checks in a loop, so the trace gives the command and the
    // stored text of the one that failed.
    SCOPED_TRACE(std::string(commandName(c.stored.type)) + " " + c.stored.text.c_str());
    const Line line = c.rewrite(c.stored);
    EXPECT_EQ(line.text, c.text);
    EXPECT_EQ(line.text2, c.summary);
    EXPECT_EQ(line.type, c.stored.type);
    EXPECT_EQ(line.param, c.param);
    EXPECT_EQ(line.flags, c.flags);
    EXPECT_EQ(line.version(), c.version);
}

/// The two characters that samples name, as the dialogs label them.
SummaryLabel labelOf(int id, int position) {
    // Position 5 becomes "P5". A move to coordinates gets such a label too, but its summary shows
    // the point instead: (-40,12).
    const FCString place = FCString("P").appendInt(position);
    if (id == 3)
        return {"表子", place};
    if (id == 4)
        return {"チカ", place};
    // An unknown id keeps its place and has no name, so character 77 at position 2 is summarised
    // as "CID：77 , POS：P2".
    return {"", place};
}

// The record writes over a copy of the stored line, so whatever write() leaves alone keeps its
// stored value and still goes through the comparison.
template <class Record>
Line written(Record record, const Line& stored) {
    Line line = stored;
    record.write(line);
    return line;
}

// For records whose summary needs no names: EndCharacterMoves is read and written back with
// nothing filled in between.
template <class Record>
Line plain(const Line& stored) {
    return written(Record::read(stored), stored);
}

// Labels must be set after reading and before writing, because write() puts them into the summary.
// They run parallel to the poses, with the same index for both.
Line groupEntrance(const Line& stored) {
    EnterCharacters record = EnterCharacters::read(stored);
    for (std::size_t i = 0; i < record.poses.size(); ++i)
        record.labels[i] = labelOf(record.poses[i].characterId, record.poses[i].position);
    return written(record, stored);
}

Line groupExit(const Line& stored) {
    LeaveCharacters record = LeaveCharacters::read(stored);
    // The summary of an exit has names but no places, so the 0 is just a filler for labelOf().
    for (std::size_t i = 0; i < record.characterIds.size(); ++i)
        record.names[i] = labelOf(record.characterIds[i], 0).name;
    return written(record, stored);
}

Line move(const Line& stored) {
    MoveCharacter record = MoveCharacter::read(stored);
    record.label = labelOf(record.characterId, record.position);
    return written(record, stored);
}

// CharacterMove is also the row type of MoveCharacters: here one move fills the line, in
// groupMove() several share it.
Line preparedMove(const Line& stored) {
    CharacterMove record = CharacterMove::read(stored);
    record.label = labelOf(record.characterId, record.position);
    return written(record, stored);
}

Line groupMove(const Line& stored) {
    MoveCharacters record = MoveCharacters::read(stored);
    // By reference, as the label has to end up in the record that is written; a copy would lose
    // it.
    for (CharacterMove& each : record.moves)
        each.label = labelOf(each.characterId, each.position);
    return written(record, stored);
}

Line animation(const Line& stored) {
    CharacterAnimation record = CharacterAnimation::read(stored);
    record.name = labelOf(record.characterId, 0).name;
    return written(record, stored);
}

Line localCorrection(const Line& stored) {
    LocalPositionCorrection record = LocalPositionCorrection::read(stored);
    record.name = labelOf(record.characterId, 0).name;
    return written(record, stored);
}

// One row of eight fields; the -1 in place of the character id marks it as unused.
constexpr char kUnusedRows[] = "-1,0,0,0,0,0,0,0";

TEST(CharacterMoveRecords, AGroupEntersInTheNewestLayout) {
    // With the two used rows this makes the six rows of the newest layout: options, 6 x 8 row
    // fields, then three snapshot fields.
    const std::string fourUnused = std::string(kUnusedRows) + "," + kUnusedRows + "," + kUnusedRows + "," + kUnusedRows;
    // A row starts with the id, the two numbers shown in brackets and the position: 3,1,2,5 gives
    // 表子(1-2)P5.
    const std::string twoRows = "3,1,2,5,-1,-12345,-12345,-12345,4,0,0,6,1,16711680,10,-12345";
    const std::string two = twoRows + "," + fourUnused;
    // Without a snapshot the line ends in -1,,0. Older lines gain this ending when they are
    // rewritten.
    const std::string v3 = "128," + two + ",-1,,0";
    const std::string v3Cover = "2," + two + ",40,-1.30-39,500";
    // Version 1: five rows and no snapshot fields; version 0: four rows and no options.
    const std::string v1 = "1," + twoRows + "," + kUnusedRows + "," + kUnusedRows + "," + kUnusedRows;
    // Two used and two unused rows, with no options in front. The rewrite puts 0 there and adds
    // two more unused rows.
    const std::string v0 = twoRows + "," + kUnusedRows + "," + kUnusedRows;
    // A snapshot layer without the cover is not read.
    const std::string v2Uncovered =
        "64," + twoRows + "," + kUnusedRows + "," + kUnusedRows + "," + kUnusedRows + ",40,-1.30-39,500";
    const char* summary = "表子(1-2)P5 / チカ(0-0)P6 / ";
    // The options 64 survive, but the three snapshot fields give way to the empty ones; with
    // options 2, as in v3Cover, they are kept, and layer 40 and the 500 are summarised.
    const std::string uncovered = "64," + two + ",-1,,0";
    const std::string cutIn = "1," + two + ",-1,,0";
    const std::string fadeIn = "0," + two + ",-1,,0";
    const Rewritten cases[] = {
        {groupEntrance, Line(CMD_ENTERCHARACTERS, -1, v3.c_str(), "", 0, 3), v3.c_str(), summary, -1, 0, 3},
        {groupEntrance, Line(CMD_ENTERCHARACTERS, -1, v3Cover.c_str(), "", 0, 3), v3Cover.c_str(),
         "snapLid:40 F/O:500 表子(1-2)P5 / チカ(0-0)P6 / ", -1, 0, 3},
        {groupEntrance, Line(CMD_ENTERCHARACTERS, -1, v2Uncovered.c_str(), "", 0, 2), uncovered.c_str(), summary, -1, 0,
         3},
        {groupEntrance, Line(CMD_ENTERCHARACTERS, -1, v1.c_str(), "", 0, 1), cutIn.c_str(), summary, -1, 0, 3},
        {groupEntrance, Line(CMD_ENTERCHARACTERS, -1, v0.c_str()), fadeIn.c_str(), summary, -1, 0, 3},
    };
    for (const auto& c : cases)
        expectRewritten(c);
}

TEST(CharacterMoveRecords, AGroupLeaves) {
    const Rewritten cases[] = {
        {groupExit, Line(CMD_LEAVECHARACTERS, -1, "33554432,3,4,-1,-1,-1", "", 0, 1), "33554432,3,4,-1,-1,-1",
         "LINK消去 F/O 表子 チカ ", -1, 0, 1},
        // 65535 ms in bits 8-23: 65535 * 256 + 128.
        {groupExit, Line(CMD_LEAVECHARACTERS, -1, "16777088,4,-1,-1,-1,-1", "", 0, 1), "16777088,4,-1,-1,-1,-1",
         "F/O 65535ms チカ ", -1, 0, 1},
        {groupExit, Line(CMD_LEAVECHARACTERS, -1, "16777217,-1,-1,-1,-1,-1", "", 0, 1), "16777217,-1,-1,-1,-1,-1",
         "破棄のみ 全キャラ", -1, 0, 1},
        // Version 0 keeps the options last, after four rows.
        {groupExit, Line(CMD_LEAVECHARACTERS, -1, "4,3,-1,-1,2"), "2,4,3,-1,-1,-1", "CG合成 チカ 表子 ", -1, 0, 1},
    };
    for (const auto& c : cases)
        expectRewritten(c);

    // The same record takes all times in turn, so a call must also clear the time bits of the one
    // before: after 100000, the -5 has to give plain 128.
    LeaveCharacters exit;
    const int times[] = {-1, 0, 100000, -5, 32768};
    // -1 means no time and leaves bit 7 unset, while 0 sets it. The -5 counts as 0, and 100000 is
    // cut to 65535, the most that 16 bits hold.
    const unsigned options[] = {0, 128, 65535 * 256 + 128, 128, 32768 * 256 + 128};
    for (std::size_t i = 0; i < std::size(times); ++i) {
        exit.setFadeTime(times[i]);
        EXPECT_EQ(exit.options, options[i]) << times[i];
    }
    // 32768 sets the top bit of the 16 that hold the time; read as a signed 16-bit number it would
    // come back negative.
    EXPECT_EQ(exit.fadeTime(), 32768);
}

TEST(CharacterMoveRecords, CharactersMove) {
    // Param 17 goes with a full group line: one field and 4 rows of 4. An unused row between two
    // used ones stays where it is. The line with param 1 loses its row 3,5,1,400 and its flags
    // become 0xFFFFFFFF, whereas 12 is kept with param 17. The end of the moves drops its flags: 9
    // becomes 0.
    const Rewritten cases[] = {
        {move, Line(CMD_C_MOVE, -1, "3,500,0,1,0,0,5,0"), "3,500,0,1,0,0,5,0", "対象：表子, ADD：P5, 相対指定", -1, 0,
         0},
        // y counts only with coordinates, the virtual move only with a position code.
        {move, Line(CMD_C_MOVE, -1, "4,300,2,0,1,0,6,99"), "4,300,2,0,1,0,6,0", "対象：チカ, POS：P6, 仮想移動", -1, 0,
         0},
        {move, Line(CMD_C_MOVE, -1, "4,800,1,0,1,1,-40,12"), "4,800,1,0,0,1,-40,12", "対象：チカ, POS：(-40,12)", -1, 0,
         0},
        {preparedMove, Line(CMD_PREPAREMOVECHARACTERS, -1, "500,3,4,0"), "500,3,4,0", "CID：3 表子, POS：P4, TIME：500",
         -1, 0, 0},
        {preparedMove, Line(CMD_PREPAREMOVECHARACTERS, -1, "250,77,2,-1"), "250,77,2,-1",
         "CID：77 , POS：P2, TIME：250", -1, 0, 0},
        {groupMove, Line(CMD_EXECMOVECHARACTERS, 17, "1,3,5,1,400,-1,0,0,0,4,6,0,500,-1,0,0,0", "", 12),
         "1,3,5,1,400,-1,0,0,0,4,6,0,500,-1,0,0,0", "[非同期] 表子:P5 / チカ:P6 /", 17, 12, 0},
        {groupMove, Line(CMD_EXECMOVECHARACTERS, 17, "0,-1,0,0,0,-1,0,0,0,-1,0,0,0,-1,0,0,0", "", 0xFFFFFFFF),
         "0,-1,0,0,0,-1,0,0,0,-1,0,0,0,-1,0,0,0", "[同期]", 17, 0xFFFFFFFF, 0},
        // Another param has only the first field.
        {groupMove, Line(CMD_EXECMOVECHARACTERS, 1, "1,3,5,1,400"), "1,-1,0,0,0,-1,0,0,0,-1,0,0,0,-1,0,0,0", "[非同期]",
         17, 0xFFFFFFFF, 0},
        {plain<EndCharacterMoves>, Line(CMD_EXITMOVECHARACTERS, -1, "1"), "1", "終了を待つ", -1, 0, 0},
        {plain<EndCharacterMoves>, Line(CMD_EXITMOVECHARACTERS, -1, "0", "", 9), "0", "強制終了", -1, 0, 0},
    };
    for (const auto& c : cases)
        expectRewritten(c);
}

TEST(CharacterMoveRecords, AnAnimationIsSetStoppedOrPutBack) {
    // Bits 12 and 13 of the options hold the load behaviour: 0 is なし, 4096 任意, 8192 最後 and 12288
    // 復帰. So 13312 is 12288 + 1024, the 1024 being 直前, and 4352 is 4096 + 256, the 256 being 停止.
    // The version 0 line loses the 4096 of its 4097.
    const Rewritten cases[] = {
        {animation, Line(CMD_CTRLCHARAANIME, -1, "3,0,513,,", "", 0, 1), "3,0,513,,",
         "対象：表子 体 初期化 LP load:なし", -1, 0, 1},
        // A sequence of its own shows its last pattern on loading: 1 + 8192.
        {animation, Line(CMD_CTRLCHARAANIME, -1, "4,3,8193,AB.100C.50,C.0[..]", "", 0, 1),
         "4,3,8193,AB.100C.50,C.0[..]", "対象：チカ 目 LP load:最後", -1, 0, 1},
        {animation, Line(CMD_CTRLCHARAANIME, -1, "4,4,4352,,A.0[.],B", "", 0, 1), "4,4,4352,,A.0[.],B",
         "対象：チカ 口 停止 load:任意", -1, 0, 1},
        {animation, Line(CMD_CTRLCHARAANIME, -1, "3,5,13312,,", "", 0, 1), "3,5,13312,,",
         "対象：表子 前 直前 load:復帰", -1, 0, 1},
        {animation, Line(CMD_CTRLCHARAANIME, -1, "3,-1,12288,A.10B,A.10B", "", 0, 1), "3,-1,12288,A.10B,A.10B",
         "対象：表子 load:復帰", -1, 0, 1},
        // Version 0 has no load behaviour, and its sequence takes the rest.
        {animation, Line(CMD_CTRLCHARAANIME, -1, "3,1,4097,A.100B"), "3,1,1,A.100B,", "対象：表子 奧 LP load:なし", -1,
         0, 1},
    };
    for (const auto& c : cases)
        expectRewritten(c);

    // In version 0 a comma belongs to the sequence; version 1 would split the same text into two
    // fields.
    EXPECT_EQ(CharacterAnimation::read(Line(CMD_CTRLCHARAANIME, -1, "3,1,0,A.1,B.2")).sequence, "A.1,B.2");
    // The last letter of the sequence is taken as the pattern and put into the form C.0[..]; a
    // text of numbers alone has no pattern and gives an empty result.
    EXPECT_EQ(lastPatternOf("AB.100C.50"), "C.0[..]");
    EXPECT_EQ(lastPatternOf("10.20"), "");
}

TEST(CharacterMoveRecords, AFileLocalCorrection) {
    // Setting an offset of 0,0 turns into operation 2, the removal. With operations 0 and 2 a
    // stored 5,5 is written as 0,0, and the short line of operation 3 is filled up with zeros.
    const Rewritten cases[] = {
        {localCorrection, Line(CMD_LOCALPOSCORRECT, -1, "1,3,2,-10,4"), "1,3,2,-10,4", "表子(CID:3 BID:2) 設定-10,4",
         -1, 0, 0},
        {localCorrection, Line(CMD_LOCALPOSCORRECT, -1, "1,3,2,0,0"), "2,3,2,0,0", "表子(CID:3 BID:2) 解除", -1, 0, 0},
        {localCorrection, Line(CMD_LOCALPOSCORRECT, -1, "2,4,0,5,5"), "2,4,0,0,0", "チカ(CID:4 BID:0) 解除", -1, 0, 0},
        {localCorrection, Line(CMD_LOCALPOSCORRECT, -1, "0,4,1,5,5"), "0,4,1,0,0", "初期化", -1, 0, 0},
        {localCorrection, Line(CMD_LOCALPOSCORRECT, -1, "3,4,1"), "3,4,1,0,0", "強制実行", -1, 0, 0},
    };
    for (const auto& c : cases)
        expectRewritten(c);
}

}  // namespace

namespace {

TEST(CharacterMoveRecords, AnEntranceMoveOfHalfAMinuteOrMoreKeepsItsTime) {
    // 32768 is the first time that reaches the sign bit once shifted by 16; 65535 is the largest
    // that fits the upper half.
    for (const int time : {32768, 40000, 65535}) {
        EnterCharacter entrance;
        entrance.pose.characterId = 3;
        entrance.method = EnterCharacter::kMoveAndFade;
        entrance.moveTime = time;
        Line line;
        entrance.write(line);
        // The method word is stored signed: negative from 32768 ms on.
        const int word = static_cast<int>(static_cast<unsigned>(time) << 16 | EnterCharacter::kMoveAndFade);
        // The shift is done unsigned and the cast wraps, so 32768 gives -2147483648 plus the
        // method code.
        EXPECT_LT(word, 0);
        // The comma after the number makes sure that the whole word matches, not just its first
        // digits.
        EXPECT_TRUE(line.text.view().starts_with("3,0,0,-12345," + std::to_string(word) + ",")) << line.text;
        // The time has to be taken from the word as unsigned: shifting the negative number would
        // turn 40000 into -25536.
        EXPECT_EQ(EnterCharacter::read(line).moveTime, time);
        EXPECT_EQ(EnterCharacter::read(line).method, EnterCharacter::kMoveAndFade);
    }
}

}  // namespace
