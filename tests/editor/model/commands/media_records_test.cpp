// The records of ambient sounds, voices, system sounds, volumes, pre-caching and movies.
#include <gtest/gtest.h>

#include "editor/model/commands/media/movie.h"
#include "editor/model/commands/media/sound.h"
#include "tests/support/printers.h"

namespace {

using Line = UxQuilletEditData;

/// What a stored line becomes when its dialog is confirmed unchanged.
struct Rewritten {
    // A plain function pointer lets one table mix records of different classes: each case names
    // its own instance of plain, or a function such as setVoiceVolume that changes the record in
    // between.
    Line (*rewrite)(const Line&);
    Line stored;
    // The expected strings are held as bare pointers, so a text built at run time must be a named
    // std::string that outlives the table, as onlyFirst and slot12 are.
    const char* text;
    const char* summary;
    // The param, flags and version expected after the rewrite; the type has no column because it
    // must stay that of the stored line.
    int param;
    unsigned flags;
    int version;
};

// Reads the record and writes it over a copy of the stored line rather than over an empty one, so
// whatever write leaves alone keeps its stored value and is compared as well.
template <class Record>
Line plain(const Line& stored) {
    Line line = stored;
    Record::read(stored).write(line);
    return line;
}

// Compares the fields one by one, so a failure names the field that differs. The version is the
// one after writing: an older line has to come out in the newest layout.
void expectRewritten(const Rewritten& c) {
    // All cases of a table fail at the same source lines; the trace adds the command's name and
    // the stored text to tell them apart.
    SCOPED_TRACE(std::string(commandName(c.stored.type)) + " " + c.stored.text.c_str());
    const Line line = c.rewrite(c.stored);
    EXPECT_EQ(line.type, c.stored.type);
    EXPECT_EQ(line.text, c.text);
    EXPECT_EQ(line.text2, c.summary);
    EXPECT_EQ(line.param, c.param);
    EXPECT_EQ(line.flags, c.flags);
    EXPECT_EQ(line.version(), c.version);
}

// The stored text holds only the character's number (4 in the case that uses this), so the name
// for the summary has to be put into the record between reading and writing.
Line setVoiceVolume(const Line& stored) {
    SetVolume record = SetVolume::read(stored);
    record.characterName = "チカ";
    Line line = stored;
    record.write(line);
    return line;
}

// One unused part of an ambient sound, five fields long. A whole definition is the entry's number
// and four such parts, 21 fields in all.
constexpr char kUnused[] = "-1,-1,-1,-1,-1";

TEST(MediaRecords, SoundsAreDefinedAndTheirVolumesChanged) {
    // Expected for a stored text that ends after its first part: mode 3 becomes 0 and three unused
    // parts fill the text up to four.
    const std::string onlyFirst = std::string("7,12,0,0,144,144,") + kUnused + "," + kUnused + "," + kUnused;
    // A time of 0 reads as C/I or C/O in the summary and other times as F/I or F/O with
    // milliseconds. A missing character list is written as -1, so "300" becomes "300,-1". For a
    // volume the param follows the corrected kind: 7 turns into 0 in both places. The pre-cached
    // file is the last field and takes the rest of the text, so the comma in its name survives.
    const Rewritten cases[] = {
        {plain<DefineAmbientSound>,
         Line(CMD_DEFENV, -1, "7,12,4,2000,144,144,-1,-1,-1,-1,-1,14,2,0,100,120,-1,-1,-1,-1,-1"),
         "7,12,4,2000,144,144,-1,-1,-1,-1,-1,14,2,0,100,120,-1,-1,-1,-1,-1", "SEID:12,14", -1, 0, 0},
        // A mode that is none of the three plays once; the rows that the text lacks are unused.
        {plain<DefineAmbientSound>, Line(CMD_DEFENV, -1, "7,12,3,0,144,144"), onlyFirst.c_str(), "SEID:12", -1, 0, 0},
        {plain<PlayAmbientVoice>, Line(CMD_PLAYENVVOICE, -1, "5,0,256,256,0,-1"), "5,0,256,256,0,-1",
         "5.wav C/I 全キャラ対象", -1, 0, 0},
        {plain<PlayAmbientVoice>, Line(CMD_PLAYENVVOICE, -1, "5,300,200,200,1,3.5.-1"), "5,300,200,200,1,3.5.-1",
         "5.ogg F/I:300ms 特定キャラ対象", -1, 0, 0},
        {plain<StopAmbientVoice>, Line(CMD_STOPENVVOICE, -1, "0,-1"), "0,-1", " C/O", -1, 0, 0},
        {plain<StopAmbientVoice>, Line(CMD_STOPENVVOICE, -1, "300"), "300,-1", " F/O:300ms", -1, 0, 0},
        // A kind outside the four is music.
        {plain<SetVolume>, Line(CMD_SETVOLUME, 7, "7,100,100,0,0,-1"), "0,100,100,0,0,-1",
         "音楽 VOL(L/R):100/100 F/O(ms):0", 0, 0, 0},
        {setVoiceVolume, Line(CMD_SETVOLUME, 3, "3,200,100,500,1,4"), "3,200,100,500,1,4",
         "音声(チカ) VOL(L/R):200/100 F/O(ms):500 終了を待つ", 3, 0, 0},
        // Only a voice keeps its character.
        {plain<SetVolume>, Line(CMD_SETVOLUME, 1, "1,64,64,300,0,4"), "1,64,64,300,0,-1",
         "環境音 VOL(L/R):64/64 F/O(ms):300", 1, 0, 0},
        {plain<WaitForVolume>, Line(CMD_WAITFADEVOLUME, 2, "2,5"), "2,-1", "ループ効果音", 2, 0, 0},
        {plain<Precache>, Line(CMD_PRECACHE, -1, "8,g\\表,チ.dat"), "8,g\\表,チ.dat", "対象：g\\表,チ.dat (先頭 8MB)",
         -1, 0, 0},
        {plain<Precache>, Line(CMD_PRECACHE, -1, "0,a.dat"), "0,a.dat", "対象：a.dat (全体)", -1, 0, 0},
    };
    for (const auto& c : cases)
        expectRewritten(c);
}

// The entry pads the number to three digits, 7 to *007, and skips parts two and four, which are
// unused. Within a part the two volumes come before the time: 12,4,2000,144,144 starts as
// 12,144,144,2000. The part stored with mode 2 and time 0 gives -1 in the time's place.
TEST(MediaRecords, AnAmbientSoundsEntryListsItsUsedPartsByNumber) {
    DefineAmbientSound sound = DefineAmbientSound::read(
        Line(CMD_DEFENV, -1, "7,12,4,2000,144,144,-1,-1,-1,-1,-1,14,2,0,100,120,-1,-1,-1,-1,-1"));
    // The stored line has numbers only; the description has to be set by hand before the entry is
    // built.
    sound.description = "雨";
    EXPECT_EQ(sound.definitionEntry(), "*007 雨 ;12,144,144,2000,3;14,100,120,-1,5");
}

// Builds the text that sets all slots: -1 in front, then one sound per slot joined by dots, with
// -1 for each slot not in the set. {{12, 40}} gives twelve times -1, then 40, then -1 up to the
// last slot. A slot outside the range is ignored, and of two pairs for one slot the first counts.
std::string systemSounds(std::initializer_list<std::pair<int, int>> set) {
    std::string text = "-1,";
    for (int slot = 0; slot < SetSystemSounds::kSlots; ++slot) {
        const auto found = std::ranges::find(set, slot, &std::pair<int, int>::first);
        text += (slot > 0 ? "." : "") + std::to_string(found != set.end() ? found->second : -1);
    }
    return text;
}

// A stored "12,40" names one slot and its sound, yet it is written back as the full list with 40
// in slot 12. Slot -5 does not exist, so that line gives a list without sounds. The full list
// itself must come back unchanged.
TEST(MediaRecords, SystemSoundsAreWrittenAllAtOnceOrOneWithItsCondition) {
    const std::string slot12 = systemSounds({{12, 40}});
    const std::string slot75 = systemSounds({{75, 9}});
    const std::string none = systemSounds({});
    const Rewritten cases[] = {
        {plain<SetSystemSounds>, Line(CMD_SETSYSTEMSOUND, -1, "12,40"), slot12.c_str(), "一括設定", -1, 0, 0},
        {plain<SetSystemSounds>, Line(CMD_SETSYSTEMSOUND, -1, "75,9"), slot75.c_str(), "一括設定", -1, 0, 0},
        {plain<SetSystemSounds>, Line(CMD_SETSYSTEMSOUND, -1, "-5,3"), none.c_str(), "一括設定", -1, 0, 0},
        {plain<SetSystemSounds>, Line(CMD_SETSYSTEMSOUND, -1, slot75.c_str()), slot75.c_str(), "一括設定", -1, 0, 0},
        {plain<SetSystemSound>, Line(CMD_SETSYSTEMSOUND1, -1, "5,12,0,*,*,*"), "5,12,0,*,*,*", "index:5 * wavId:12", -1,
         0, 0},
        // A condition counts only with its flag, and keeps its commas.
        {plain<SetSystemSound>, Line(CMD_SETSYSTEMSOUND1, -1, "5,12,0,a,b,R1"), "5,12,0,a,b,*", "index:5 a wavId:12",
         -1, 0, 0},
        {plain<SetSystemSound>, Line(CMD_SETSYSTEMSOUND1, -1, "31,12,1,表,チ,12,ドア;13,窓"),
         "31,12,1,表,チ,12,ドア;13,窓", "index:31 表 wavId:12", -1, 0, 0},
    };
    for (const auto& c : cases)
        expectRewritten(c);
    // The written text no longer tells that the line named one slot only, so this is checked on
    // the record itself.
    EXPECT_EQ(SetSystemSounds::read(Line(CMD_SETSYSTEMSOUND, -1, "75,9")).singleSlot, 75);
}

// Each older layout gains the fields it lacks: an end image layer of -1 for PlayVideo, a leading
// object number 0 for EnterMovie and LeaveMovie, and a second file, NULL, for EnterMovie. A plain
// loop flag of 7 is written as 1, while the 770 of version 2 stays whole.
TEST(MediaRecords, MoviesArePlayedInTheNewestLayout) {
    // A movie number wins over the file name in the summary: 300 shows 0300.mpg although the text
    // says a.mpg, and only -1 shows the name. The file of PlayVideo is its last field and may hold
    // commas.
    const Rewritten cases[] = {
        // Version 0 has no end image layer, and shows the end image on the event screen.
        {plain<PlayVideo>, Line(CMD_PLAYVIDEO, -1, "300,1234,2000,-1,0,0,0,0,a.mpg"),
         "300,1234,2000,-1,0,0,0,0,-1,a.mpg", "対象:0300.mpg", -1, 0, 1},
        {plain<PlayVideo>, Line(CMD_PLAYVIDEO, -1, "-1,-2130739200,0,200,10,20,320,240,-2,a,b.mpg", "", 0, 1),
         "-1,-2130739200,0,200,10,20,320,240,-2,a,b.mpg", "対象:a,b.mpg", -1, 0, 1},
        // Versions 0 and 1 keep a plain loop flag, and their file as it stands.
        {plain<EnterMovie>, Line(CMD_ENTERMOVIE, 300, "300,5,-1,1,0,0,640,480,op.mpg"),
         "0,300,5,-1,1,0,0,640,480,op.mpg,NULL", "OID:0 movieID:300, イベント画面, 効果音:5", 300, 0, 2},
        {plain<EnterMovie>, Line(CMD_ENTERMOVIE, -1, "2,-1,-1,4,7,0,0,100,80,g\\ev\\x.mpg", "", 9, 1),
         "2,-1,-1,4,1,0,0,100,80,g\\ev\\x.mpg,NULL", "OID:2 x.mpg, LID:4, 効果音はありません", -1, 9, 2},
        {plain<EnterMovie>, Line(CMD_ENTERMOVIE, 301, "3,301,-1,-1,770,0,0,-1,-1,NULL,g\\ev\\e.zup", "", 11, 2),
         "3,301,-1,-1,770,0,0,-1,-1,NULL,g\\ev\\e.zup", "OID:3 movieID:301, 拡張領域, 効果音はありません", 301, 11, 2},
        {plain<LeaveMovie>, Line(CMD_LEAVEMOVIE, -1, "1,-1"), "0,1,-1", "OID:0 ムービーの終了を待つ", -1, 0, 1},
        {plain<LeaveMovie>, Line(CMD_LEAVEMOVIE, -1, "2,0,300", "", 0, 1), "2,0,300", "OID:2 強制停止する", -1, 0, 1},
    };
    for (const auto& c : cases)
        expectRewritten(c);
}

TEST(MediaRecords, MovieControlKeepsItsConnectPointsInTextOrder) {
    const Rewritten cases[] = {
        // Version 0 ends with the proxy image.
        {plain<ControlMovie>, Line(CMD_CTRLMOVIE, -1, "0,1,0.0.0.0,0.5.0.0,,,0,pic.zup"),
         "0,1,0.0.0.0,0.5.0.0,,,0,pic.zup,0", "OID:0 0秒000→5秒000 ループ終待→開始", -1, 0, 1},
        // Blanks around fields are dropped; a count above the points present takes those there are.
        {plain<ControlMovie>, Line(CMD_CTRLMOVIE, -1, " 1 , 3 ,\t0.1.0.0 , 0.2.0.0,,,0,, 5;2.0.0.0;10.0.0.0", "", 0, 1),
         "1,3,0.1.0.0,0.2.0.0,,,0,,2;10.0.0.0;2.0.0.0", "OID:1 1秒000→2秒000 ループ終待 接続点待→開始 接続点:2", -1, 0,
         1},
        {plain<ControlMovie>, Line(CMD_CTRLMOVIE, -1, "0,0,0.0.0.0,0.1.0.0,,,0,,-3;1.0.0.0", "", 0, 1),
         "0,0,0.0.0.0,0.1.0.0,,,0,,0", "OID:0 0秒000→1秒000 すぐ開始", -1, 0, 1},
        // Waiting for a pause excludes waiting for the loop's end.
        {plain<ControlMovie>, Line(CMD_CTRLMOVIE, -1, "2,8449,1.5.20.0,1.5.20.0,1.5.20.0,1.5.20.0,0,,0", "", 0, 1),
         "2,8448,1.5.20.0,1.5.20.0,1.5.20.0,1.5.20.0,0,,0", "OID:2 1分5秒020 StartPause EndPause 再生終待→開始", -1, 0,
         1},
        {plain<ControlMovie>, Line(CMD_CTRLMOVIE, -1, "1,0,0.2.0.0,0.9.0.0,0.2.0.0,0.4.0.7,-1,,1;0.3.0.0", "", 0, 1),
         "1,0,0.2.0.0,0.9.0.0,0.2.0.0,0.4.0.7,-1,,1;0.3.0.0", "OID:1 LP(2秒000→4秒000.7) すぐ開始 接続点:1", -1, 0, 1},
    };
    for (const auto& c : cases)
        expectRewritten(c);
}

}  // namespace
