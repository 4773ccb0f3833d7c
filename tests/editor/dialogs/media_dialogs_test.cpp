// The dialogs of ambient sounds, voices, system sounds, volumes, pre-caching and movies.
#include <gmock/gmock.h>

#include "editor/dialogs/media/media_dialogs.h"
#include "editor/model/commands/media/sound.h"
#include "editor/model/project/definitions.h"
#include "lib/core/files/path_name.h"
#include "lib/core/text/fields.h"
#include "tests/editor/support/command_dialogs.h"
#include "tests/support/eventually.h"
#include "tests/support/locations.h"
#include "tests/support/printers.h"
#include "tests/support/services.h"

namespace {

using Line = UxQuilletEditData;

class MediaDialogs : public testing::Test {
protected:
    MediaDialogs() { editor.defineCharacters(); }

    std::optional<Line> add(CommandDialogRunner run, CommandType kind, const DialogScript& script) {
        view.document().load({Line()});
        return driveCommandDialog(run, {view, 0, kind}, script);
    }
    std::optional<Line> edit(CommandDialogRunner run, const Line& line, const DialogScript& script) {
        view.document().load({line});
        return driveCommandDialog(run, CommandEditParam::forRow(view, 0), script);
    }
    std::string ambientFile() const { return editor.folder.read("ide\\config\\def.env.txt"); }

    ScriptedBoxes boxes;
    TestEditor editor;
    TestSceneView view{editor, {Line()}};
};

enum AmbientItem { AmbientId = 1445, Description = 1282, FirstInterval = 1559, SecondUsed = 1079, SecondPick = 1646 };

TEST_F(MediaDialogs, AnAmbientSoundTakesItsDescriptionFromItsEntryAndWritesItBack) {
    editor.define("def.env.txt", "+環境音\n*007 雨音 ;12,144,144,2000,3\n");
    const Line stored(CMD_DEFENV, -1, "7,12,4,2000,144,144,14,2,0,100,120,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1", "SEID:12,14");
    const auto line = edit(runAmbientDialog, stored, [](DrivenDialog& d) {
        EXPECT_EQ(d.text(Description), "雨音");
        EXPECT_TRUE(d.isItemEnabled(FirstInterval));
        EXPECT_TRUE(d.isChecked(SecondUsed));
        EXPECT_TRUE(d.isItemEnabled(SecondPick));
        d.type(Description, "小雨");
        d.ok();
    });
    ASSERT_TRUE(line);
    EXPECT_EQ(line->text, stored.text);
    EXPECT_EQ(ambientFile(), "+環境音\n*007 小雨 ;12,144,144,2000,3;14,100,120,-1,4\n");

    // Reopened, the description is what was just written, and an id without an entry has none.
    edit(runAmbientDialog, *line, [](DrivenDialog& d) {
        EXPECT_EQ(d.text(Description), "小雨");
        d.type(AmbientId, "");
        refusalOf(d);
        d.cancel();
    });
    edit(runAmbientDialog, Line(CMD_DEFENV, -1, "9,12,2,0,144,144"), [](DrivenDialog& d) {
        EXPECT_EQ(d.text(Description), "");
        EXPECT_FALSE(d.isItemEnabled(SecondPick));
    });
}

TEST_F(MediaDialogs, AnAmbientSoundWhoseFileWasNotWrittenIsNotDefinedButItsLineIsStored) {
    const Line stored(CMD_DEFENV, -1, "7,12,4,2000,144,144", "SEID:12");
    // The author keeps the other program's file, or lets it be replaced but it cannot be written.
    const struct {
        bool readOnly;
        std::deque<int> answers;
        const char* notice;
    } ways[] = {
        {false, {IDNO, IDOK}, "ファイルを上書きしなかったため、環境音は定義されていません。"},
        {true, {IDYES, IDCANCEL, IDOK}, "ファイルに書き込めなかったため、環境音は定義されていません。"},
    };
    for (const auto& way : ways) {
        ASSERT_TRUE(edit(runAmbientDialog, stored, [](DrivenDialog& d) { d.ok(); }));
        const std::string other = ambientFile() + "*009 雷 ;3,144,144,-1,3\n";
        editor.define("def.env.txt", other);
        const char* path = editor.folder.path("ide\\config\\def.env.txt");
        if (way.readOnly)
            SetFileAttributesA(path, FILE_ATTRIBUTE_READONLY);
        boxes.answers = way.answers;
        boxes.shown.clear();
        const auto line = edit(runAmbientDialog, stored, [](DrivenDialog& d) {
            d.type(Description, "小雨");
            d.ok();
        });
        SetFileAttributesA(path, FILE_ATTRIBUTE_NORMAL);
        EXPECT_TRUE(line);
        EXPECT_EQ(boxes.lastText(), way.notice);
        EXPECT_EQ(ambientFile(), other);
        EXPECT_EQ(editor.project().definitions().sounds.find(SoundLibrary::Ambient, 7)->name, FCString(""));
    }
}

TEST_F(MediaDialogs, AnAmbientSoundNeedsItsIdAndFirstSound) {
    add(runAmbientDialog, CMD_DEFENV, [](DrivenDialog& d) {
        EXPECT_EQ(d.text(1271), "144");
        d.type(Description, "風");
        d.type(AmbientId, "3");
        EXPECT_EQ(refusalOf(d), "「効果音設定」を指定して下さい。");
        EXPECT_TRUE(d.isOpen());
        EXPECT_EQ(d.text(Description), "風");
        d.type(1270, "5");
        d.choose(1146, "インターバル");
        d.type(FirstInterval, "1500");
        d.ok();
        EXPECT_FALSE(d.isOpen());
    });
    EXPECT_EQ(ambientFile().substr(ambientFile().find("*003")), "*003 風 ;5,144,144,1500,3\n");
}

TEST_F(MediaDialogs, AnAmbientSoundRefusesADescriptionThatItsEntryWouldNotGiveBack) {
    const std::string entries = "+環境音\n*007 雨音 ;12,144,144,2000,3\n";
    editor.define("def.env.txt", entries);
    const Line stored(CMD_DEFENV, -1, "7,12,4,2000,144,144,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1,-1", "SEID:12");
    const auto line = edit(runAmbientDialog, stored, [](DrivenDialog& d) {
        for (const auto& [typed, refusal] :
             {std::pair{"a;b", "区切り文字の ; を使用できません"}, std::pair{"a\r\nb", "改行を使用できません"}}) {
            d.type(Description, typed);
            EXPECT_THAT(refusalOf(d), testing::HasSubstr(refusal)) << typed;
        }
        d.cancel();
    });
    EXPECT_FALSE(line);
    EXPECT_EQ(ambientFile(), entries);
}

enum VoiceItem { VoiceSound = 1270, Chosen = 1611, AllCharacters = 1607, CharacterList = 1490, CharacterGroup = 1730 };

TEST_F(MediaDialogs, AnEnvironmentVoiceNamesTheCheckedCharacters) {
    const auto chosen = edit(runAmbientDialog, Line(CMD_PLAYENVVOICE, -1, "5,0,256,256,0,4.-1"), [](DrivenDialog& d) {
        EXPECT_TRUE(d.isChecked(Chosen));
        EXPECT_EQ(d.text(CharacterGroup), "制御対象キャラ");
        d.click(1052);
        d.ok();
    });
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->text, "5,0,256,256,0,3.4.-1");

    const auto none = edit(runAmbientDialog, *chosen, [](DrivenDialog& d) {
        d.click(1053);
        d.ok();
    });
    ASSERT_TRUE(none);
    EXPECT_EQ(none->text, "5,0,256,256,0,-1");
    EXPECT_EQ(none->text2, "5.wav C/I 全キャラ対象");

    add(runAmbientDialog, CMD_PLAYENVVOICE, [](DrivenDialog& d) {
        EXPECT_TRUE(d.isChecked(AllCharacters));
        EXPECT_EQ(d.text(CharacterGroup), "全キャラが対象になっています");
        EXPECT_FALSE(d.isItemEnabled(CharacterList));
        EXPECT_FALSE(d.isItemEnabled(1149));
        d.type(1147, "300");
        EXPECT_EQ(refusalOf(d), "「効果音」が指定されていません。");
        EXPECT_EQ(d.text(1147), "300");
    });
}

TEST_F(MediaDialogs, EnvironmentVoicesRefuseATextThatIsNoNumberByName) {
    const struct {
        Line line;
        int item;
        const char* typed;
        const char* refusal;
    } cases[] = {
        {Line(CMD_PLAYENVVOICE, -1, "5,0,256,256,0,-1"), VoiceSound, "8x", "「効果音指定」の指定が正しくありません。"},
        {Line(CMD_PLAYENVVOICE, -1, "5,0,256,256,0,-1"), 1147, "2147483648",
         "「F/I 時間 ms」の指定が正しくありません。"},
        {Line(CMD_PLAYENVVOICE, -1, "5,0,256,256,0,-1"), 1148, "a;b", "「音量設定」の指定が正しくありません。"},
        {Line(CMD_STOPENVVOICE, -1, "300,-1"), 1146, "8x", "「fadeOut時間」の指定が正しくありません。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const auto line = edit(runAmbientDialog, c.line, [&](DrivenDialog& d) {
            d.type(c.item, c.typed);
            EXPECT_THAT(refusalOf(d), testing::StartsWith(c.refusal));
            EXPECT_EQ(d.text(c.item), c.typed);
            d.cancel();
        });
        EXPECT_FALSE(line);
    }
}

enum SystemSoundItem { Page = 1146, Row3 = 1081, Row3Sound = 1273, Slot = 1270, SlotName = 1274, Condition = 1273 };

TEST_F(MediaDialogs, SystemSoundsKeepTheirValuesAcrossPages) {
    const auto line = add(runSystemSoundDialog, CMD_SETSYSTEMSOUND, [](DrivenDialog& d) {
        d.choose(Page, "10-19");
        EXPECT_EQ(d.text(Row3), "タイトルに戻る：確定時");
        d.tick(Row3);
        d.type(Row3Sound, "25");
        d.choose(Page, "0 - 9");
        EXPECT_FALSE(d.isChecked(Row3));
        d.tick(1078);
        d.type(1270, "7");
        d.choose(Page, "10-19");
        EXPECT_TRUE(d.isChecked(Row3));
        EXPECT_EQ(d.text(Row3Sound), "25");
        d.ok();
    });
    ASSERT_TRUE(line);
    EXPECT_EQ(Fields(Fields(line->text)[1], ".").toInt(13), 25);
    EXPECT_EQ(Fields(Fields(line->text)[1], ".").toInt(0), 7);

    const struct {
        const char* stored;
        const char* page;
    } oldLines[] = {{"12,40", "10-19"}, {"75,9", "0 - 9"}};
    for (const auto& c : oldLines) {
        edit(runSystemSoundDialog, Line(CMD_SETSYSTEMSOUND, -1, c.stored), [&](DrivenDialog& d) {
            EXPECT_EQ(d.text(Page), c.page);
            d.ok();
        });
    }
}

TEST_F(MediaDialogs, OneSystemSoundHasItsConditionAndNamesTheGamesSlots) {
    const auto line = add(runSystemSoundDialog, CMD_SETSYSTEMSOUND1, [](DrivenDialog& d) {
        EXPECT_EQ(d.text(SlotName), "システム通知");
        d.type(Slot, "5");
        EXPECT_EQ(d.text(SlotName), "コンフィグ画面を開く");
        EXPECT_FALSE(d.isItemEnabled(SlotName));
        d.type(Slot, "31");
        EXPECT_EQ(d.text(SlotName), "");
        d.type(SlotName, "開幕");
        d.type(1271, "12");
        d.tick(1078);
        // The line keeps "*" for no condition.
        d.type(Condition, "*");
        EXPECT_EQ(refusalOf(d), "条件に「*」は使えません。条件がなければ「条件を付ける」を外して下さい。");
        d.type(Condition, "R1＝2");
        d.ok();
    });
    ASSERT_TRUE(line);
    EXPECT_EQ(line->text, "31,12,1,開幕,*,R1＝2");
    EXPECT_EQ(line->text2, "index:31 開幕 wavId:12");
}

enum VolumeItem { Voice = 1611, Left = 1270, Right = 1271, LeftSlider = 1704, RightSlider = 1705, Same = 1078 };

TEST_F(MediaDialogs, AVolumeFollowsItsPresetsAndNeedsTheVoicesCharacter) {
    const auto line = add(runVolumeDialog, CMD_SETVOLUME, [](DrivenDialog& d) {
        d.tick(Same, false);
        d.choose(1148, " 96, 96");
        EXPECT_TRUE(d.isChecked(Same));
        EXPECT_EQ(d.text(Right), "96");
        d.type(Left, "200");
        EXPECT_EQ(d.text(Right), "200");
        EXPECT_EQ(d.sliderPos(RightSlider), 200);
        d.click(Voice);
        EXPECT_EQ(refusalOf(d), "キャラ名を選択してください");
        EXPECT_EQ(d.text(Left), "200");
        d.choose(1146, "チカ");
        d.ok();
    });
    ASSERT_TRUE(line);
    EXPECT_EQ(line->text, "3,200,200,0,0,4");
    EXPECT_EQ(line->text2, "音声(チカ) VOL(L/R):200/200 F/O(ms):0");

    add(runVolumeDialog, CMD_SETVOLUME, [](DrivenDialog& d) {
        d.type(Left, "");
        EXPECT_EQ(refusalOf(d), "ボリュームを設定して下さい");
    });
}

TEST_F(MediaDialogs, PrecachingStoresAFileOfTheGameRelatively) {
    const auto line = add(runPrecacheDialog, CMD_PRECACHE, [this](DrivenDialog& d) {
        EXPECT_EQ(refusalOf(d), "キャッシュするファイルを入力して下さい");
        d.type(1270, editor.project().paths().toGamePath("res\\a,b.dat"));
        // A negative size would be the whole file, which the unticked box gives.
        d.tick(1078);
        d.type(1271, "-5");
        EXPECT_TRUE(FCString(refusalOf(d)).contains("には、1 以上を指定して下さい。"));
        d.tick(1078, false);
        d.ok();
    });
    ASSERT_TRUE(line);
    EXPECT_EQ(line->text, "0,res\\a,b.dat");
    EXPECT_EQ(line->text2, "対象：res\\a,b.dat (全体)");
}

enum VideoItem { VideoId = 1274, ByFile = 1078, File = 1270, Guards = 1079, EndImage = 1082, EndValue = 1273 };

TEST_F(MediaDialogs, AMovieInItsOwnWindowFillsWithTheColourTyped) {
    const struct {
        const char* colour;
        const char* endImage;
    } colours[] = {{"ff8000", "-2130739200"}, {"", "-2147483648"}, {"0", "-2147483648"}};
    for (const auto& c : colours) {
        const auto line = add(runMovieDialog, CMD_PLAYVIDEO, [&](DrivenDialog& d) {
            EXPECT_EQ(refusalOf(d), "再生するmpegIDを入力してください");
            d.tick(ByFile);
            EXPECT_EQ(refusalOf(d), "再生するMPGファイルを入力してください");
            d.type(File, "g\\ev\\a.mpg");
            d.tick(Guards, false);
            d.tick(EndImage);
            d.click(1596);
            d.type(EndValue, c.colour);
            d.ok();
        });
        ASSERT_TRUE(line);
        EXPECT_EQ(line->text, concatenate("-1,", c.endImage, ",0,-1,0,0,0,0,-1,g\\ev\\a.mpg"));
    }
    edit(runMovieDialog, Line(CMD_PLAYVIDEO, -1, "-1,-2130739200,0,-1,0,0,0,0,-1,a.mpg", "", 0, 1),
         [](DrivenDialog& d) {
             EXPECT_TRUE(d.isChecked(1596));
             EXPECT_EQ(d.text(EndValue), "ff8000");
             EXPECT_FALSE(d.isChecked(Guards));
         });
}

TEST_F(MediaDialogs, AMovieInItsOwnWindowRefusesWhatWouldReopenAsAnotherChoice) {
    enum { ShowsCg = 1585, FillsColour = 1596, OnLayer = 1083, Layer = 1275, HasArea = 1081, Width = 1229 };
    const struct {
        std::vector<int> ticked;
        int radio;
        std::vector<std::pair<int, const char*>> typed;
        const char* refusal;
    } cases[] = {
        {{EndImage}, ShowsCg, {{EndValue, "0"}}, "表示するＣＧのIDには、1 以上を指定して下さい。"},
        {{EndImage}, FillsColour, {{EndValue, "red"}}, "色は、RRGGBB の16進数で指定して下さい。"},
        {{EndImage, OnLayer},
         ShowsCg,
         {{EndValue, "5"}, {Layer, "-2"}},
         "「終了画像をレイヤーに出力」には、0 以上を指定して下さい。"},
        {{HasArea}, 0, {{Width, "0"}}, "「領域(w, h)」には、1 以上を指定して下さい。"},
        // A guard of 0 reads back as none.
        {{}, 0, {{1271, "-1"}}, "「スキップガード時間 (ms)」には、1 以上を指定して下さい。"},
        {{}, 0, {{1271, ""}}, "「スキップガード時間 (ms)」を指定して下さい。"},
        {{1080}, 0, {{1272, "-1"}}, "「再生音量(0-256)」には、0 以上を指定して下さい。"},
    };
    for (const auto& c : cases) {
        add(runMovieDialog, CMD_PLAYVIDEO, [&](DrivenDialog& d) {
            d.type(VideoId, "3");
            for (const int id : c.ticked)
                d.tick(id);
            if (c.radio)
                d.click(c.radio);
            for (const auto& [id, text] : c.typed)
                d.type(id, text);
            EXPECT_EQ(refusalOf(d), c.refusal);
        });
    }
}

TEST_F(MediaDialogs, AMovieGivenANegativeIdIsNamedByItsFile) {
    const auto line = add(runMovieDialog, CMD_PLAYVIDEO, [](DrivenDialog& d) {
        d.type(VideoId, "-5");
        d.tick(ByFile);
        d.type(File, "g\\ev\\a.mpg");
        d.tick(ByFile, false);
        d.ok();
    });
    ASSERT_TRUE(line);
    EXPECT_EQ(line->text, "-1,0,2000,-1,0,0,0,0,-2,g\\ev\\a.mpg");
}

/// A movie in the game's folder, whose frames are red, green and blue for a second each.
FCString copyMovie(TestEditor& editor, const char* name, const char* fixture = "colours.mpg") {
    const FCString path = editor.project().paths().toGamePath(concatenate("res\\g\\ev\\", name));
    ensureFolder(FCPathName(path).getFolder());
    EXPECT_TRUE(
        CopyFileA(sourcePath(concatenate("tests/lib/media/movie/fixtures/", fixture)).c_str(), path.c_str(), FALSE));
    return path;
}

TEST_F(MediaDialogs, AMovieOffALayerHasItsOwnSizeOrNone) {
    copyMovie(editor, "c.mpg");
    const struct {
        const char* file;
        const char* text;
    } cases[] = {{"res\\g\\ev\\c.mpg", "0,-1,-1,-1,0,0,0,64,48,res\\g\\ev\\c.mpg,NULL"},
                 {"g\\ev\\missing.mpg", "0,-1,-1,-1,0,0,0,-1,-1,g\\ev\\missing.mpg,NULL"}};
    for (const auto& c : cases) {
        const auto line = add(runMovieDialog, CMD_ENTERMOVIE, [&](DrivenDialog& d) {
            d.tick(1081);
            d.type(1270, c.file);
            EXPECT_EQ(refusalOf(d), "e-line の設定が必要です。");
            d.click(1585);
            d.ok();
        });
        ASSERT_TRUE(line);
        EXPECT_EQ(line->text, c.text);
        EXPECT_EQ(line->flags, 8u);
    }
}

TEST_F(MediaDialogs, AMovieObjectRefusesWhatItsLineWouldReadBackAsNone) {
    enum {
        MovieId = 1273,
        ByFile = 1081,
        File = 1270,
        ToLayer = 1587,
        Layer = 1271,
        ToExtension = 1588,
        Extension = 1274,
        ELine = 1585
    };
    const struct {
        std::vector<int> ticked;
        std::vector<std::pair<int, const char*>> typed;
        const char* refusal;
    } cases[] = {
        {{ByFile},
         {{File, "NULL"}},
         "再生ファイル名に NULL は使えません。ファイル名を変えるか、mpgIDで指定して下さい。"},
        {{ToLayer}, {{MovieId, "3"}, {Layer, "-3"}}, "「表示レイヤーの設定」には、0 以上を指定して下さい。"},
        // The line marks no sound so.
        {{1078}, {{MovieId, "3"}, {1272, "-1"}}, "「効果音を同期再生」には、0 以上を指定して下さい。"},
        // No such movie: its size is unknown.
        {{1080},
         {{MovieId, "3"}},
         "ムービーの大きさが分からないため、表示領域の位置 0, 0 は領域なしと読まれます。位置を指定して下さい。"},
        {{ToExtension},
         {{MovieId, "3"}, {Extension, "NULL"}},
         "拡張領域作成用画像ファイル名に NULL は使えません。画像がなければ空にして下さい。"},
    };
    for (const auto& c : cases) {
        add(runMovieDialog, CMD_ENTERMOVIE, [&](DrivenDialog& d) {
            for (const int id : c.ticked)
                d.click(id);
            for (const auto& [id, text] : c.typed)
                d.type(id, text);
            d.click(ELine);
            EXPECT_EQ(refusalOf(d), c.refusal);
        });
    }
}

enum ControlItem {
    PickTimes = 1625,
    StartSeconds = 1694,
    EndSeconds = 1695,
    Still = 1085,
    Loops = 1078,
    LoopCount = 1270,
    LoopEndSeconds = 1697,
    PickLoop = 1636,
    HasPoints = 1087,
    AddPoint = 1053,
};

TEST_F(MediaDialogs, MovieControlWritesAStillOrALoop) {
    const auto still = add(runMovieDialog, CMD_CTRLMOVIE, [](DrivenDialog& d) {
        d.type(StartSeconds, "5");
        d.tick(Still);
        EXPECT_FALSE(d.isItemEnabled(Loops));
        d.tick(1079);
        d.tick(1084);
        d.ok();
    });
    ASSERT_TRUE(still);
    EXPECT_EQ(still->text, "0,256,0.5.0.0,0.5.0.0,0.5.0.0,0.5.0.0,0,,0");
    EXPECT_EQ(still->text2, "OID:0 5秒000 StartPause 再生終待→開始");

    const auto equalLoop = add(runMovieDialog, CMD_CTRLMOVIE, [](DrivenDialog& d) {
        d.type(EndSeconds, "3");
        d.tick(Loops);
        EXPECT_EQ(d.text(LoopCount), "-1");
        EXPECT_EQ(d.text(LoopEndSeconds), "3");
        d.type(LoopEndSeconds, "0");
        d.ok();
    });
    ASSERT_TRUE(equalLoop);
    EXPECT_EQ(equalLoop->text, "0,0,0.0.0.0,0.3.0.0,,,0,,0");
}

TEST_F(MediaDialogs, MovieControlReopensAStretchThatEndsWhereItStartsAsAStillAndKeepsItsProxy) {
    enum { HasProxy = 1081 };
    const struct {
        const char* stored;
        bool still;
        const char* written;
    } cases[] = {
        // The movie pauses on such a stretch, whatever its loop says.
        {"0,0,0.5.0.0,0.5.0.0,0.1.0.0,0.2.0.0,3,,0", true, "0,0,0.5.0.0,0.5.0.0,0.5.0.0,0.5.0.0,0,,0"},
        {"0,0,0.5.0.0,0.5.0.0,,,0,,0", true, "0,0,0.5.0.0,0.5.0.0,0.5.0.0,0.5.0.0,0,,0"},
        // A proxy file without an occasion to show it.
        {"0,0,0.1.0.0,0.5.0.0,,,0,p.zup,0", false, "0,0,0.1.0.0,0.5.0.0,,,0,p.zup,0"},
    };
    for (const auto& c : cases) {
        const auto line = edit(runMovieDialog, Line(CMD_CTRLMOVIE, -1, c.stored, "", 0, 1), [&](DrivenDialog& d) {
            EXPECT_EQ(d.isChecked(Still), c.still) << c.stored;
            EXPECT_FALSE(d.isChecked(Loops));
            EXPECT_EQ(d.isChecked(HasProxy), !c.still);
            d.ok();
        });
        ASSERT_TRUE(line);
        EXPECT_EQ(line->text, c.written);
    }
}

TEST_F(MediaDialogs, MovieControlRefusesALoopOfAStillOrOfNoTimesOrAnEmptyProxyAndStoresTheProxyAsItReadsBack) {
    enum { HasProxy = 1081, Proxy = 1272, ProxyWhilePaused = 1082, LoopStartSeconds = 1696 };
    const auto line = add(runMovieDialog, CMD_CTRLMOVIE, [](DrivenDialog& d) {
        d.type(StartSeconds, "5");
        d.type(EndSeconds, "5");
        d.tick(Loops);
        d.type(LoopStartSeconds, "1");
        EXPECT_EQ(refusalOf(d),
                  "ループ再生するには、「終了時間」を開始時間と違う時間にして下さい。静止画なら「静止画」をチェ"
                  "ックして下さい。");
        d.type(EndSeconds, "6");
        // A count below 1 but -1, the endless loop's, would open again as endless.
        d.type(LoopCount, "0");
        EXPECT_EQ(refusalOf(d), "「回数」には、1 以上か、繰り返し続ける -1 を指定して下さい。");
        d.type(LoopCount, "-1");
        // A proxy of blanks alone, with no occasion to show it, would open without the box.
        d.tick(HasProxy);
        d.type(Proxy, "  ");
        EXPECT_EQ(refusalOf(d),
                  "プロキシファイルを指定するか、ポーズ時かスキップ時の表示を選んで下さい。"
                  "使わない場合は、「プロキシ画像を使う」のチェックを外して下さい。");
        d.type(Proxy, " p.zup ");
        d.tick(ProxyWhilePaused);
        // Connection points asked for with none added would open again without the box.
        d.tick(HasPoints);
        EXPECT_EQ(refusalOf(d), "接続点を「追加」するか、使わない場合は「接続点を使う」のチェックを外して下さい。");
        d.tick(HasPoints, false);
        d.ok();
    });
    ASSERT_TRUE(line);
    EXPECT_EQ(line->text, "0,16384,0.5.0.0,0.6.0.0,0.1.0.0,0.5.0.0,-1,p.zup,0");
}

/// The colour in the middle of the tool's picture: 'R', 'G' or 'B', as the movie's are for a second each.
char shownColour(DrivenDialog& tool) {
    const HDC dc = GetDC(tool.item(1528));
    RECT area;
    GetClientRect(tool.item(1528), &area);
    const COLORREF colour = GetPixel(dc, area.right / 2, area.bottom / 2);
    ReleaseDC(tool.item(1528), dc);
    const int channels[] = {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
    const auto strongest = std::ranges::max_element(channels) - channels;
    return *std::ranges::max_element(channels) > 160 &&
                   std::ranges::count_if(channels, [](int c) { return c < 90; }) == 2
               ? "RGB"[strongest]
               : '?';
}

/// The tool shows the movie's frame in its picture, red in the first second.
bool showsRed(DrivenDialog& tool) {
    return eventually([&] { return shownColour(tool) == 'R'; });
}

TEST_F(MediaDialogs, TheMoviePositionToolPicksLoopTimesAndConnectPointsInTheEnteredMovie) {
    copyMovie(editor, "c.mpg");
    const Line entered(CMD_ENTERMOVIE, -1, "1,-1,-1,-1,0,0,0,64,48,res\\g\\ev\\c.mpg,NULL", "", 8, 2);
    view.document().load({entered, Line()});
    const auto line = driveCommandDialog(runMovieDialog, {view, 1, CMD_CTRLMOVIE}, [](DrivenDialog& d) {
        d.choose(1539, "1");
        d.type(EndSeconds, "2");
        d.tick(Loops);
        d.click(PickLoop, [](DrivenDialog& tool) {
            EXPECT_EQ(tool.title(), "ムービーの再生位置設定");
            EXPECT_TRUE(showsRed(tool));
            tool.tick(1079);
            tool.choose(1146, "1/30");
            tool.click(1053);
            EXPECT_EQ(tool.textInt(1272), 33);
            tool.click(1056);
            tool.type(1271, "1");
            tool.type(1272, "500");
            tool.click(1058);
            EXPECT_EQ(tool.text(1276), "0.1.500.333");
            tool.ok();
        });
        EXPECT_EQ(d.text(1522), "33");
        EXPECT_EQ(d.text(1523), "500");
        d.tick(HasPoints);
        for (const char* seconds : {"2", "1"}) {
            d.click(AddPoint, [&](DrivenDialog& tool) {
                EXPECT_EQ(tool.text(1730), "指定位置");
                EXPECT_FALSE(tool.isItemEnabled(1059));
                tool.type(1271, seconds);
                tool.click(1056);
                tool.ok();
            });
        }
        d.ok();
    });
    ASSERT_TRUE(line);
    EXPECT_EQ(line->text, "1,0,0.0.0.0,0.2.0.0,0.0.33.333,0.1.500.333,-1,,2;0.1.0.0;0.2.0.0");
}

/// Turns the wheel over the middle of the tool's picture.
void turnWheel(DrivenDialog& tool, int delta, WPARAM keys) {
    RECT area;
    GetWindowRect(tool.item(1528), &area);
    SendMessageA(tool.hwnd, WM_MOUSEWHEEL, MAKEWPARAM(keys, delta),
                 MAKELPARAM((area.left + area.right) / 2, (area.top + area.bottom) / 2));
}

TEST_F(MediaDialogs, TheMoviePositionToolStepsWithTheWheelAndPlays) {
    enum { Play = 1054, Test = 1059, Seconds = 1271, Milliseconds = 1272 };
    copyMovie(editor, "c.mpg");
    view.document().load({Line(CMD_ENTERMOVIE, -1, "0,-1,-1,-1,0,0,0,64,48,res\\g\\ev\\c.mpg,NULL", "", 8, 2), Line()});
    driveCommandDialog(runMovieDialog, {view, 1, CMD_CTRLMOVIE}, [](DrivenDialog& d) {
        d.type(EndSeconds, "2");
        d.click(PickTimes, [](DrivenDialog& tool) {
            turnWheel(tool, -WHEEL_DELTA, MK_SHIFT);
            EXPECT_EQ(tool.textInt(Seconds), 1);
            turnWheel(tool, WHEEL_DELTA, 0);
            EXPECT_EQ(tool.textInt(Seconds), 0);
            EXPECT_EQ(tool.textInt(Milliseconds), 990);
            tool.click(Play);
            EXPECT_EQ(tool.text(Play), "STOP");
            EXPECT_FALSE(tool.isItemEnabled(Test));
            tool.click(Play);
            EXPECT_EQ(tool.text(Play), "PLAY");
            EXPECT_TRUE(tool.isItemEnabled(Test));
            tool.click(Test);
            EXPECT_EQ(tool.text(Test), "STOP");
            EXPECT_FALSE(tool.isItemEnabled(Play));
            tool.click(Test);
            tool.click(Play);
            tool.ok();
            EXPECT_FALSE(tool.isOpen());
        });
        d.cancel();
    });
}

TEST_F(MediaDialogs, TheMoviePositionToolStopsAtThePictureThatItShows) {
    enum { Play = 1054, Seconds = 1271, Milliseconds = 1272 };
    constexpr DWORD kPlayedMs = 1300;
    constexpr int kMarginMs = 80;
    copyMovie(editor, "c.mpg");
    view.document().load({Line(CMD_ENTERMOVIE, -1, "0,-1,-1,-1,0,0,0,64,48,res\\g\\ev\\c.mpg,NULL", "", 8, 2), Line()});
    driveCommandDialog(runMovieDialog, {view, 1, CMD_CTRLMOVIE}, [](DrivenDialog& d) {
        d.type(EndSeconds, "2");
        d.click(PickTimes, [](DrivenDialog& tool) {
            ASSERT_TRUE(showsRed(tool));
            tool.click(Play);
            Sleep(kPlayedMs);
            const char playing = shownColour(tool);
            tool.click(Play);
            const int stoppedMs = tool.textInt(Seconds) * 1000 + tool.textInt(Milliseconds);
            EXPECT_TRUE(eventually([&] { return shownColour(tool) == playing; })) << "stopped at " << stoppedMs;
            if (std::abs(stoppedMs % 1000 - 500) < 500 - kMarginMs) {
                EXPECT_EQ(playing, "RGB"[std::min(stoppedMs / 1000, 2)]) << "stopped at " << stoppedMs;
            }
            tool.ok();
        });
        d.cancel();
    });
}

/// The number of the frame in the tool's picture, of a movie whose frames show theirs: a white column for each set
/// bit, in eight columns from the lowest bit on the left.
int shownFrame(DrivenDialog& tool) {
    constexpr int kBits = 7;
    constexpr int kColumns = 8;
    const HDC dc = GetDC(tool.item(1528));
    RECT area;
    GetClientRect(tool.item(1528), &area);
    int number = 0;
    for (int bit = 0; bit < kBits; ++bit) {
        const int x = (2 * bit + 1) * area.right / (2 * kColumns);
        if (GetGValue(GetPixel(dc, x, area.bottom / 2)) > 0x80)
            number |= 1 << bit;
    }
    ReleaseDC(tool.item(1528), dc);
    return number;
}

TEST_F(MediaDialogs, TheMoviePositionToolShowsEveryFrameUpToTheLast) {
    enum { Seconds = 1271, Milliseconds = 1272 };
    // A program stream as encoders write it by default, whose first picture is stamped half a second late.
    copyMovie(editor, "n.mpg", "numbered.mpg");
    view.document().load({Line(CMD_ENTERMOVIE, -1, "0,-1,-1,-1,0,0,0,64,48,res\\g\\ev\\n.mpg,NULL", "", 8, 2), Line()});
    driveCommandDialog(runMovieDialog, {view, 1, CMD_CTRLMOVIE}, [](DrivenDialog& d) {
        d.type(EndSeconds, "3");
        d.click(PickTimes, [](DrivenDialog& tool) {
            for (const auto& [milliseconds, frame] : {std::pair{"485", 87}, {"885", 97}, {"965", 99}}) {
                tool.type(Seconds, "3");
                tool.type(Milliseconds, milliseconds);
                EXPECT_TRUE(eventually([&] { return shownFrame(tool) == frame; }))
                    << "3." << milliseconds << " s shows " << shownFrame(tool);
            }
            // Past the end of the 4 s movie, the items read the end that is kept.
            tool.type(Seconds, "4");
            tool.type(Milliseconds, "500");
            EXPECT_EQ(tool.textInt(Milliseconds), 0);
            tool.click(1056);
            EXPECT_EQ(tool.text(1275), "0.4.0.0");
            tool.ok();
        });
        d.cancel();
    });
}

TEST_F(MediaDialogs, TheMoviePositionToolDoesNotOpenWithoutAPlayableMovie) {
    const FCString junk = editor.project().paths().toGamePath("res\\g\\ev\\junk.mpg");
    ensureFolder(FCPathName(junk).getFolder());
    editor.folder.write("game\\res\\g\\ev\\junk.mpg", "no movie at all");
    // A movie whose frame rate code is none of the standard's.
    copyMovie(editor, "fifteen.mpg", "fifteen_a_second_mpeg1.mpg");
    const struct {
        const char* file;
        const char* message;
    } cases[] = {{"res\\g\\ev\\gone.mpg", "がありません。処理を中止します。"},
                 {"res\\g\\ev\\junk.mpg", "を再生するためのソースフィルタを生成できませんでした。"},
                 {"res\\g\\ev\\fifteen.mpg", "\nが再生できません。"}};
    for (const auto& c : cases) {
        boxes.shown.clear();
        view.document().load(
            {Line(CMD_ENTERMOVIE, -1, concatenate("0,-1,-1,-1,0,0,0,-1,-1,", c.file, ",NULL"), "", 8, 2), Line()});
        driveCommandDialog(runMovieDialog, {view, 1, CMD_CTRLMOVIE}, [](DrivenDialog& d) {
            d.type(StartSeconds, "4");
            d.click(1625);
            EXPECT_EQ(d.text(StartSeconds), "4");
        });
        ASSERT_FALSE(boxes.shown.empty()) << c.file;
        EXPECT_TRUE(FCString(boxes.lastText().c_str()).contains(c.message)) << boxes.lastText();
    }
}

}  // namespace
