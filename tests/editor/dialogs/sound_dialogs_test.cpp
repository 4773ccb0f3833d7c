#include <gtest/gtest.h>

#include "editor/dialogs/media/media_dialogs.h"
#include "lib/core/files/path_name.h"
#include "lib/core/text/fields.h"
#include "tests/editor/support/command_dialogs.h"
#include "tests/support/locations.h"
#include "tests/support/printers.h"
#include "tests/support/services.h"

namespace {

using Line = UxQuilletEditData;

enum MusicItem {
    Music = 1146,
    Play = 1768,
    Fade = 1147,
    Left = 1148,
    Right = 1149,
    Same = 1080,
    Loops = 1078,
    HasLoopStart = 1082,
    LoopStart = 1271,
    HasLoopEnd = 1083,
    LoopEnd = 1272,
};

enum SoundItem {
    Sound = 1270,
    Channel0 = 1585,
    Channel1 = 1596,
    Wave = 1607,
    Voice = 1611,
    Vorbis = 1612,
    Waits = 1078,
    AsCharacter = 1082,
    Speaker = 1072,
};

enum StopItem { FadeOut = 1146, ForVoice = 1079, WaitsForEnd = 1078 };

class SoundDialogs : public testing::Test {
protected:
    SoundDialogs() {
        editor.defineCharacters();
        editor.define("def.music.txt", "3\t4410\t88200\t朝\n7\t0\t-1\t夜\n");
        editor.define("def.se.txt", "12 ドア\n");
    }

    std::optional<Line> add(CommandDialogRunner run, CommandType kind, const DialogScript& script) {
        return driveCommandDialog(run, {view, 0, kind}, script);
    }
    std::optional<Line> edit(CommandDialogRunner run, const Line& line, const DialogScript& script) {
        view.document().load({line});
        return driveCommandDialog(run, CommandEditParam::forRow(view, 0), script);
    }

    ScriptedBoxes boxes;
    TestEditor editor;
    TestSceneView view{editor, {Line()}};
};

TEST_F(SoundDialogs, MusicNamesARegisterWithR) {
    const auto line = add(runPlayMusicDialog, CMD_PLAYMUSIC, [](DrivenDialog& d) {
        EXPECT_EQ(d.text(Left), "144");
        EXPECT_TRUE(d.isChecked(Loops));
        EXPECT_TRUE(d.isChecked(Same));
        d.type(Music, "r12");
        d.type(Left, "100");
        EXPECT_EQ(d.text(Right), "100");
        d.ok();
    });
    ASSERT_TRUE(line);
    EXPECT_EQ(line->text, "1000012,0,100,100,1,0,0,0,-1");
    // The summary names the register as the dialog shows it again.
    EXPECT_EQ(line->text2, "MID：R12, vol：100/100, LOOP再生");
}

TEST_F(SoundDialogs, MusicTakesTheLoopPointsOfThePieceChosen) {
    const auto line =
        edit(runPlayMusicDialog, Line(CMD_PLAYMUSIC, -1, "7,0,144,144,1,0,0,100,-1", "", 0, 3), [](DrivenDialog& d) {
            EXPECT_EQ(d.text(Music), "07.夜");
            EXPECT_TRUE(d.isChecked(HasLoopStart));
            EXPECT_FALSE(d.isChecked(HasLoopEnd));
            d.choose(Music, "03.朝");
            EXPECT_EQ(d.text(LoopStart), "4410");
            EXPECT_EQ(d.text(LoopEnd), "88200");
            EXPECT_TRUE(FCString(d.text(kHintItem)).contains("変更前の値は 100"));
            d.ok();
        });
    ASSERT_TRUE(line);
    EXPECT_EQ(line->text, "3,0,144,144,1,0,0,4410,88200");
    EXPECT_EQ(line->text2, "MID：3, vol：144/144 LP:4410<->88200, 03.朝");
}

TEST_F(SoundDialogs, MusicWithoutLoopPointsReopensWithTheirBoxesClear) {
    edit(runPlayMusicDialog, Line(CMD_PLAYMUSIC, -1, "7,0,144,144,1,0,0,0,-1", "", 0, 3), [](DrivenDialog& d) {
        EXPECT_FALSE(d.isChecked(HasLoopStart));
        EXPECT_FALSE(d.isChecked(HasLoopEnd));
    });
}

TEST_F(SoundDialogs, MusicIsPlayedOnTrialWithoutAWaveDeviceAndStillStored) {
    const auto line = add(runPlayMusicDialog, CMD_PLAYMUSIC, [](DrivenDialog& d) {
        d.choose(Music, "03.朝");
        d.click(Play);
        d.ok();
    });
    ASSERT_TRUE(line);
    EXPECT_EQ(line->text, "3,0,144,144,1,0,0,4410,88200");
    EXPECT_EQ(boxes.lastText(), "m03.oggが見つかりません。");

    const FCString path = editor.project().paths().getMusicPath(7);
    ensureFolder(FCPathName(path).getFolder());
    ASSERT_TRUE(CopyFileA(sourcePath("tests/lib/media/sound/fixtures/vorbis_stereo.ogg").c_str(), path.c_str(), FALSE));
    boxes.shown.clear();
    add(runPlayMusicDialog, CMD_PLAYMUSIC, [](DrivenDialog& d) {
        d.choose(Music, "07.夜");
        d.type(Left, "0");
        d.click(Play);
        d.click(Play);
        d.ok();
        EXPECT_FALSE(d.isOpen());
    });
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(SoundDialogs, MusicThatTheGameCannotPlayIsNamedOnTrial) {
    const FCString path = editor.project().paths().getMusicPath(7);
    ensureFolder(FCPathName(path).getFolder());
    ASSERT_TRUE(CopyFileA(sourcePath("tests/lib/media/sound/fixtures/opus.ogg").c_str(), path.c_str(), FALSE));
    add(runPlayMusicDialog, CMD_PLAYMUSIC, [](DrivenDialog& d) {
        d.choose(Music, "07.夜");
        d.click(Play);
        d.ok();
    });
    EXPECT_EQ(boxes.lastText(), "m07.oggは再生できません。Ogg Opusです。Ogg Vorbisではありません。");
}

TEST_F(SoundDialogs, ASoundEffectWaitsOrNotByItsType) {
    const struct {
        Line stored;
        bool waits;
        CommandType written;
    } cases[] = {
        {Line(CMD_PLAYSE, 1, "12,256,256,1,0", "", 0, 1), true, CMD_PLAYSYNCSE},
        {Line(CMD_PLAYSYNCSE, 0, "12,256,256,0,0", "", 0, 1), false, CMD_PLAYSE},
    };
    for (const auto& c : cases) {
        const auto line = edit(runPlaySoundDialog, c.stored, [&](DrivenDialog& d) {
            EXPECT_NE(d.isChecked(Waits), c.waits);
            d.tick(Waits, c.waits);
            d.ok();
        });
        ASSERT_TRUE(line);
        EXPECT_EQ(line->type, c.written);
        EXPECT_EQ(line->text2, concatenate("sid：12, channel：", line->param, ", vol：256/256, ドア"));
    }
}

TEST_F(SoundDialogs, AVoiceNamesItsCharacterInTheTargetWord) {
    const auto line = add(runPlaySoundDialog, CMD_PLAYSE, [](DrivenDialog& d) {
        d.type(Sound, "1200");
        d.click(Voice);
        EXPECT_FALSE(d.isItemEnabled(Channel1));
        d.tick(AsCharacter);
        d.tick(1081, false);
        // Id 0 in the target word is nobody's voice: the line would reopen without the box.
        d.choose(Speaker, "記述");
        EXPECT_EQ(refusalOf(d), "キャラ音声には、キャラIDが 1 から 255 のキャラを選択して下さい。");
        d.choose(Speaker, "表子");
        d.ok();
    });
    ASSERT_TRUE(line);
    EXPECT_EQ(line->text, "1200,256,256,0,769");
    EXPECT_EQ(line->flags, 769u);
    EXPECT_EQ(line->text2, "sid：1200, channel：0, vol：256/256, CID:3, 01200.v");
}

TEST_F(SoundDialogs, ALoopSoundIsNoVoiceEvenWhenNew) {
    add(runPlaySoundDialog, CMD_PLAYLOOP, [](DrivenDialog& d) {
        EXPECT_FALSE(d.isItemEnabled(Voice));
        EXPECT_TRUE(d.isItemEnabled(Vorbis));
        EXPECT_TRUE(d.isChecked(Waits));
        EXPECT_FALSE(d.isItemEnabled(Waits));
    });
}

TEST_F(SoundDialogs, StoppingMusicThatWaitsForItsEndTakesNoFade) {
    const auto line = edit(runStopSoundDialog, Line(CMD_STOPMUSIC, -1, "500,1"), [](DrivenDialog& d) {
        EXPECT_EQ(d.text(FadeOut), "0");
        EXPECT_TRUE(FCString(d.text(kHintItem)).contains("オリジナルの値は500でした。"));
        d.ok();
    });
    ASSERT_TRUE(line);
    EXPECT_EQ(line->text, "0,1");
    EXPECT_EQ(line->text2, "F/O時間(ms)：0, 再生終了を待つ");
    // Only a time above 0 keeps it from waiting.
    const auto negative = edit(runStopSoundDialog, Line(CMD_STOPMUSIC, -1, "-5,1"), pressOk);
    ASSERT_TRUE(negative);
    EXPECT_EQ(negative->text, "-5,1");
}

TEST_F(SoundDialogs, StoppingAVoiceTakesNoChannel) {
    const auto line = add(runStopSoundDialog, CMD_STOPSE, [](DrivenDialog& d) {
        EXPECT_TRUE(d.isChecked(Channel1));
        EXPECT_FALSE(d.isItemEnabled(FadeOut));
        d.tick(ForVoice);
        EXPECT_FALSE(d.isItemEnabled(Channel0));
        d.ok();
    });
    ASSERT_TRUE(line);
    EXPECT_EQ(line->text, "-1,0,1");
    EXPECT_EQ(line->text2, "F/O時間(ms)：0, VOICE, 強制終了");
}

TEST_F(SoundDialogs, RefuseBadInputAndKeepWhatWasTyped) {
    const struct {
        CommandDialogRunner run;
        CommandType kind;
        std::vector<std::pair<int, const char*>> typed;
        const char* refusal;
        std::vector<int> clicked = {};
    } cases[] = {
        {runPlayMusicDialog, CMD_PLAYMUSIC, {{Fade, "300"}}, "再生する音楽を選択してください"},
        // A line reads these as points that are not set.
        {runPlayMusicDialog, CMD_PLAYMUSIC, {{Music, "7"}, {1270, ""}}, "再生開始位置を指定して下さい。", {1081}},
        {runPlayMusicDialog,
         CMD_PLAYMUSIC,
         {{Music, "3"}, {LoopStart, "0"}},
         "0 は、先頭と読まれます。",
         {HasLoopStart}},
        {runPlayMusicDialog, CMD_PLAYMUSIC, {{Music, "3"}, {LoopEnd, "-1"}}, "-1 は、終端と読まれます。", {HasLoopEnd}},
        // A number would come back as a register, and a register beyond the last cannot be stored.
        {runPlayMusicDialog, CMD_PLAYMUSIC, {{Music, "1000000"}}, "「曲選択（R指定可）」の指定が正しくありません。"},
        {runPlayMusicDialog,
         CMD_PLAYMUSIC,
         {{Music, "R2146483648"}},
         "「曲選択（R指定可）」の指定が正しくありません。"},
        {runPlayMusicDialog,
         CMD_PLAYMUSIC,
         {{Music, "7"}, {Fade, "R-1"}},
         "「fade時間（R指定可）」の指定が正しくありません。"},
        {runPlaySoundDialog, CMD_PLAYSE, {{Left, "200"}}, "効果音を指定してください"},
        {runPlaySoundDialog, CMD_PLAYENV, {{Fade, "300"}}, "効果音を指定してください"},
        {runPlaySoundDialog, CMD_PLAYSE, {{Sound, "R1,2"}}, "区切り文字"},
        // Each would reopen otherwise: with the fade set to 0, and without the box.
        {runStopSoundDialog,
         CMD_STOPMUSIC,
         {{FadeOut, "800"}},
         "音楽の終了を待つ場合、F/O時間は０でなければなりません。",
         {WaitsForEnd}},
        {runPlaySoundDialog, CMD_PLAYSE, {{Sound, "12"}}, "音声の対象キャラを選択して下さい。", {Voice, AsCharacter}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusal);
        add(c.run, c.kind, [&](DrivenDialog& d) {
            for (const int id : c.clicked)
                d.click(id);
            for (const auto& [id, text] : c.typed)
                d.type(id, text);
            EXPECT_TRUE(FCString(refusalOf(d)).contains(c.refusal)) << d.text(kHintItem).c_str();
            for (const auto& [id, text] : c.typed)
                EXPECT_EQ(d.text(id), text);
        });
    }
}

}  // namespace
