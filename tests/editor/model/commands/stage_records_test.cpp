// The records of characters that enter and leave, and of music and sound effects.
#include <gtest/gtest.h>

#include "editor/model/commands/character/entrance.h"
#include "editor/model/commands/character/exit.h"
#include "editor/model/commands/media/sound.h"
#include "tests/support/printers.h"

namespace {

using Line = UxQuilletEditData;

/// What a stored line becomes when its dialog is confirmed, with the name that the dialog gives the summary.
struct Rewritten {
    // Takes the name besides the line, because a record read from a stored line does not have the
    // name its summary shows.
    Line (*rewrite)(const Line&, const char* name);
    Line stored;
    // Unused by the rows that go through plain, which pass an empty text.
    const char* name;
    const char* text;
    const char* summary;
    CommandType type;
    int param;
    unsigned flags;
    int version;
};

// Reads the record, sets the member that kName points to and writes the record over a copy of the
// stored line. Because the member is a template argument, each instance is an ordinary function
// that fits the table's pointer, although some records call the member characterName, others label
// or name.
template <class Record, FCString Record::*kName>
Line named(const Line& stored, const char* name) {
    Record record = Record::read(stored);
    record.*kName = name;
    // Starting from a copy means that whatever write leaves alone stays as it was stored, and so
    // is compared with the expected values too.
    Line line = stored;
    record.write(line);
    return line;
}

// For records whose summary needs no name. The second parameter exists so that the signature
// matches the table's.
template <class Record>
Line plain(const Line& stored, const char*) {
    Line line = stored;
    Record::read(stored).write(line);
    return line;
}

// Checks one row. None of the checks stops the others, so a changed layout shows its text, flags
// and version together.
void expectRewritten(const Rewritten& c) {
    SCOPED_TRACE(std::string(commandName(c.stored.type)) + " " + c.stored.text.c_str());
    const Line line = c.rewrite(c.stored, c.name);
    EXPECT_EQ(line.text, c.text);
    EXPECT_EQ(line.text2, c.summary);
    EXPECT_EQ(line.type, c.type);
    EXPECT_EQ(line.param, c.param);
    EXPECT_EQ(line.flags, c.flags);
    EXPECT_EQ(line.version(), c.version);
}

constexpr auto enter = named<EnterCharacter, &EnterCharacter::characterName>;
constexpr auto leave = named<LeaveCharacter, &LeaveCharacter::characterName>;

// In these rows flags of 11 go with eleven fields, 9 with nine and 0 with seven, and each line is
// written with flags 11 and version 2. What a layout lacks differs from what a short line lacks.
// From the seven-field layout the eighth field becomes -1 and the last three -12345. The line
// "4,1" has the nine-field layout, so its missing fields up to the ninth read 0 and just the last
// two become -12345.
TEST(StageRecords, CharactersEnterInTheNewestLayout) {
    const Rewritten cases[] = {
        // 300 ms in the upper half of the method word: 300 * 65536 + 252.
        {enter, Line(CMD_C_ENTER, 3, "3,1,2,65536,19661052,-2,500,1,16711680,10,-12345", "", 11, 2), "omote.表子",
         "3,1,2,65536,19661052,-2,500,1,16711680,10,-12345", "omote.表子", CMD_C_ENTER, 3, 11, 2},
        {enter, Line(CMD_C_ENTER, 3, "3,0,0,196613,9,0,-1,-1,-12345,-12345,-12345", "", 11, 2), "omote.表子",
         "3,0,0,196613,9,0,-1,-1,-12345,-12345,-12345", "omote.表子", CMD_C_ENTER, 3, 11, 2},
        // A move without a time takes the standard one, also from a layout that kept the plain code.
        {enter, Line(CMD_C_ENTER, 4, "4,0,0,-12345,252,-1,5,-1,-12345,-12345,-12345", "", 11, 2), "chika.チカ",
         "4,0,0,-12345,19661052,-1,5,-1,-12345,-12345,-12345", "chika.チカ", CMD_C_ENTER, 4, 11, 2},
        {enter, Line(CMD_C_ENTER, 4, "4,0,0,5,252,-1,7,0,0", "", 9, 1), "chika.チカ",
         "4,0,0,5,19661052,-1,7,0,0,-12345,-12345", "chika.チカ", CMD_C_ENTER, 4, 11, 2},
        // The oldest layout has neither attribute nor correction; a line too short reads 0.
        {enter, Line(CMD_C_ENTER, 4, "4,1,0,2,9,-2,0"), "chika.チカ", "4,1,0,2,9,-2,0,-1,-12345,-12345,-12345",
         "chika.チカ", CMD_C_ENTER, 4, 11, 2},
        {enter, Line(CMD_C_ENTER, 4, "4,1", "", 9), "chika.チカ", "4,1,0,0,0,0,0,0,0,-12345,-12345", "chika.チカ",
         CMD_C_ENTER, 4, 11, 2},
    };
    for (const auto& c : cases)
        expectRewritten(c);
}

// The fourth field is two halves. 196613 is 3 * 65536 + 5: bit 131072 in the upper half marks the
// swap and the low half names character 5. A low half of 0 or 256 names nobody, and with flags 9
// the same number is not taken as a swap.
TEST(StageRecords, ASwapNamesTheCharacterInTheLowHalfOfTheNewestLayoutOnly) {
    const struct {
        const char* text;
        unsigned flags;
        int replaced;
    } cases[] = {
        {"3,0,0,196613,9", 11, 5},
        {"3,0,0,131077,9", 11, 5},  // the swap bit alone
        {"3,0,0,196608,9", 11, CharacterPose::kUnused},
        {"3,0,0,196864,9", 11, CharacterPose::kUnused},  // 256 has no picture
        {"3,0,0,196613,9", 9, CharacterPose::kUnused},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EnterCharacter::read(Line(CMD_C_ENTER, 3, c.text, "", c.flags)).replacedCharacter, c.replaced)
            << c.text << " " << c.flags;

    EnterCharacter swap;
    swap.pose.characterId = 3;
    swap.replacedCharacter = 5;
    // Written as 252 in the low half of the fifth field, with the move time above it.
    swap.method = EnterCharacter::kMoveAndFade;
    swap.moveTime = 70000;  // only the low 16 bits are kept: 4464 * 65536 + 252
    Line line;
    swap.write(line);
    // The swap is written with both upper bits, 196608, although reading needs just 131072. The
    // time of 70000 loses 65536 and leaves 4464. The fields that were not set come out as -1 and
    // -12345.
    EXPECT_EQ(line.text, "3,0,0,196613,292552956,-1,-1,-1,-12345,-12345,-12345");
}

// Leaving lines end with seven fields and version 2. Here a missing field takes its own default
// rather than 0: "5,9" gains 0,-1,-1,0 and a star, which stands for no picture.
TEST(StageRecords, CharactersLeaveInTheNewestLayout) {
    const Rewritten cases[] = {
        {leave, Line(CMD_C_LEAVE, 5, "5,9"), "chika.チカ", "5,9,0,-1,-1,0,*", "chika.チカ", CMD_C_LEAVE, 5, 0, 2},
        {leave, Line(CMD_C_LEAVE, 5, "5,31,1,500,200,2", "", 0, 1), "chika.チカ", "5,31,1,500,200,2,*", "chika.チカ",
         CMD_C_LEAVE, 5, 0, 2},
        {leave, Line(CMD_C_LEAVE, 5, "5,254,384,800,-1,1,g\\gn\\m\\表.zup", "", 0, 2), "chika.チカ",
         "5,254,384,800,-1,1,g\\gn\\m\\表.zup", "chika.チカ", CMD_C_LEAVE, 5, 0, 2},
    };
    for (const auto& c : cases)
        expectRewritten(c);
}

constexpr auto music = named<PlayMusic, &PlayMusic::label>;
constexpr auto ambient = named<PlayAmbientSound, &PlayAmbientSound::name>;
constexpr auto loop = named<PlayLoopSound, &PlayLoopSound::name>;
constexpr auto effect = named<PlaySoundEffect, &PlaySoundEffect::name>;

// Music lines grow to nine fields and version 3, with -1 in the last for a loop that runs to the
// end. The start is converted from version 1. Its division comes first and drops the remainder, so
// 176399 gives 99 * 44100 = 4365900, a whole step less than 176400 gives. A stop with a fade and a
// wait keeps both values, and the summary says that they cannot be combined.
TEST(StageRecords, MusicStartsAndStops) {
    const Rewritten cases[] = {
        {music, Line(CMD_PLAYMUSIC, -1, "7,500,144,144,1,0,0,0,-1", "", 0, 3), "07.表", "7,500,144,144,1,0,0,0,-1",
         "MID：7, vol：144/144, LOOP再生, F/0:500, 07.表", CMD_PLAYMUSIC, -1, 0, 3},
        {music, Line(CMD_PLAYMUSIC, -1, "3,0,100,120,0,1"), "03.チ", "3,0,100,120,0,1,0,0,-1",
         "MID：3, vol：100/120, １回再生, 通知有, 03.チ", CMD_PLAYMUSIC, -1, 0, 3},
        // The old start is in units of 1/1764 s, divided first: 176400 / 1764 * 44100.
        {music, Line(CMD_PLAYMUSIC, -1, "3,0,144,144,1,0,176400", "", 0, 1), "03.チ", "3,0,144,144,1,0,4410000,0,-1",
         "MID：3 開始:4410000, vol：144/144, LOOP再生, 03.チ", CMD_PLAYMUSIC, -1, 0, 3},
        {music, Line(CMD_PLAYMUSIC, -1, "3,0,144,144,1,0,176399", "", 0, 1), "03.チ", "3,0,144,144,1,0,4365900,0,-1",
         "MID：3 開始:4365900, vol：144/144, LOOP再生, 03.チ", CMD_PLAYMUSIC, -1, 0, 3},
        {music, Line(CMD_PLAYMUSIC, -1, "1000012,1000003,144,144,1,0,0,4410,88200", "", 0, 2), "R12",
         "1000012,1000003,144,144,1,0,0,4410,88200", "MID：R12, vol：144/144 LP:4410<->88200, F/0:R3", CMD_PLAYMUSIC,
         -1, 0, 3},
        {music, Line(CMD_PLAYMUSIC, -1, "7,0,144,144,1,0,R5,4410,-1", "", 0, 3), "07.表", "7,0,144,144,1,0,R5,4410,-1",
         "MID：7 開始:R5, vol：144/144 LP:4410<->終端, 07.表", CMD_PLAYMUSIC, -1, 0, 3},
        {plain<StopMusic>, Line(CMD_STOPMUSIC, -1, "500,1"), "", "500,1", "F/O時間が０でないため再生終了を待てません",
         CMD_STOPMUSIC, -1, 0, 0},
        {plain<StopMusic>, Line(CMD_STOPMUSIC, -1, "0,1"), "", "0,1", "F/O時間(ms)：0, 再生終了を待つ", CMD_STOPMUSIC,
         -1, 0, 0},
        {plain<StopMusic>, Line(CMD_STOPMUSIC, -1, "800"), "", "800,0", "F/O時間(ms)：800", CMD_STOPMUSIC, -1, 0, 0},
    };
    for (const auto& c : cases)
        expectRewritten(c);
}

// In the effect rows the fifth field and the flags carry the same word: 0 for an effect, 769 for a
// voice, 2 for the ogg register. A time of -1 is treated in two ways: StopLoopedSound writes it as
// 0, while StopSoundEffect keeps it as a forced end that is shown as 0 ms. Stopping a voice drops
// the channel, so "500,1,1" becomes "500,0,1".
TEST(StageRecords, SoundEffectsStartAndStop) {
    const Rewritten cases[] = {
        {ambient, Line(CMD_PLAYENV, -1, "2,300,-1,-1"), "雨", "2,300,-1,-1", "envID：2, F/I：300, vol：-1/-1, 雨",
         CMD_PLAYENV, -1, 0, 0},
        {loop, Line(CMD_PLAYLOOP, -1, "5,0,256,256"), "風", "5,0,256,256,0", "envID：5 wav, F/I：0, vol：256/256, 風",
         CMD_PLAYLOOP, -1, 0, 1},
        {loop, Line(CMD_PLAYLOOP, -1, "5,0,256,256,1", "", 0, 1), "風", "5,0,256,256,1",
         "envID：5 ogg, F/I：0, vol：256/256, 風", CMD_PLAYLOOP, -1, 0, 1},
        {plain<StopLoopedSound>, Line(CMD_STOPENV, -1, "-1"), "", "0", "F/O時間(ms)：0", CMD_STOPENV, -1, 0, 0},
        {plain<StopLoopedSound>, Line(CMD_STOPLOOP, -1, "300"), "", "300", "F/O時間(ms)：300", CMD_STOPLOOP, -1, 0, 0},
        {effect, Line(CMD_PLAYSE, 1, "12,256,256,1,0", "", 0, 1), "ドア", "12,256,256,1,0",
         "sid：12, channel：1, vol：256/256, ドア", CMD_PLAYSE, 1, 0, 1},
        {effect, Line(CMD_PLAYSE, 0, "12,256,256,0"), "ドア", "12,256,256,0,0",
         "sid：12, channel：0, vol：256/256, ドア", CMD_PLAYSE, 0, 0, 1},
        // A voice of character 3: 3 * 256 + 1, on channel 0.
        {effect, Line(CMD_PLAYSYNCSE, 0, "1200,256,256,0,769", "", 769, 1), "", "1200,256,256,0,769",
         "sid：1200, channel：0, vol：256/256, CID:3, 01200.v", CMD_PLAYSYNCSE, 0, 769, 1},
        {effect, Line(CMD_PLAYSE, 1, "R100,200,200,1,2", "", 2, 2), "", "R100,200,200,1,2",
         "sid：R100(ogg), channel：1, vol：200/200, 参照:R100", CMD_PLAYSE, 1, 2, 2},
        {plain<StopSoundEffect>, Line(CMD_STOPSE, 1, "-1,1,0", "", 0, 1), "", "-1,1,0",
         "F/O時間(ms)：0, CH：1, 強制終了", CMD_STOPSE, 1, 0, 1},
        {plain<StopSoundEffect>, Line(CMD_STOPSE, 0, "0,0"), "", "0,0,0", "F/O時間(ms)：0, CH：0, 終了を待つ",
         CMD_STOPSE, 0, 0, 1},
        {plain<StopSoundEffect>, Line(CMD_STOPSE, 0, "500,1,1", "", 1, 1), "", "500,0,1", "F/O時間(ms)：500, VOICE",
         CMD_STOPSE, 0, 1, 1},
    };
    for (const auto& c : cases)
        expectRewritten(c);
}

// Character 300 would need 300 * 256 + 1 = 76801, more than 16 bits hold. The character is left
// out and the 1 of a voice remains. Cutting the number to 16 bits would give 11265, which names
// character 44 instead.
TEST(StageRecords, AVoiceKeepsOnlyACharacterThatFitsItsWord) {
    PlaySoundEffect voice;
    voice.sound = "1200";
    voice.source = PlaySoundEffect::Source::Voice;
    voice.characterId = 300;
    Line line;
    voice.write(line);
    EXPECT_EQ(line.text, "1200,256,256,0,1");
    EXPECT_EQ(line.flags, 1u);
}

// A register is stored as its number plus 1000000. The sum must be formed in a type wider than int
// and limited afterwards: R-2147483649 is below the range of int on its own, yet gives -2146483649
// exactly, and R-2148483648 lands exactly on the lowest int.
TEST(StageRecords, SoundNumbersNameRegistersWithR) {
    const struct {
        const char* text;
        int number;
        bool isWhole;  ///< is all that it names, and comes back so
    } cases[] = {
        {"R12", 1000012, true},
        {"r12", 1000012, true},
        {"999999", 999999, true},
        // A number of the registers' would come back as a register.
        {"1000000", 1000000, false},
        {"07.表", 7, false},
        {"8x", 8, false},
        {"R8x", 1000008, false},
        // A register beyond either end saturates as a plain number does.
        {"R99999999999", 2147483647, false},
        {"R2147483648", 2147483647, false},
        {"R-2147483649", -2146483649, false},
        {"R-2148483648", -2147483648, false},
        {"R-99999999999", -2147483648, false},
    };
    for (const auto& c : cases) {
        // Parsing takes the leading number and ignores the rest, so 8x gives 8. The check below
        // tells whether the text was nothing more than that, which is what decides if it can be
        // stored as a number without loss.
        EXPECT_EQ(parseSoundNumber(c.text), c.number) << c.text;
        EXPECT_EQ(readsAsSoundNumber(c.text), c.isWhole) << c.text;
    }
    // These two stand on either side of the border: 999999 is the last plain number, and from
    // 1000000 on a number is written as a register.
    EXPECT_EQ(soundNumberText(1000012), "R12");
    EXPECT_EQ(soundNumberText(999999), "999999");
}

}  // namespace
