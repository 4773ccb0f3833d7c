#include <gmock/gmock.h>

#include <atomic>
#include <memory>
#include <random>
#include <thread>

#include "editor/model/project/project_paths.h"
#include "editor/widgets/help_pane.h"
#include "lib/core/files/file.h"
#include "samples/pictures.h"
#include "samples/sample_project.h"
#include "tests/journeys/journey.h"
#include "tests/lib/media/image/picture_fixtures.h"
#include "tests/support/locations.h"
#include "tests/support/wave_files.h"

namespace {

using testing::HasSubstr;

constexpr int kHint = 1455;

std::string fixture(const std::string& path) {
    return sourceBytes("tests/lib/media/" + path);
}

std::string noise(size_t bytes) {
    std::minstd_rand generator(5);
    std::string text(bytes, 0);
    for (char& byte : text)
        byte = static_cast<char>(generator());
    return text;
}

size_t occurrences(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

/// A file that an author brings, and what the editor says of it.
struct Brought {
    const char* name;
    std::string bytes;
    const char* why;
};

/// Files that the game cannot use, as an author brings them: the sounds that registration refuses, and the files
/// that a drop registers as nothing.
class UnusableFiles : public Journey {
protected:
    static constexpr Scene kStart{1, 0, "start"};

    UnusableFiles() { makeSample(); }

    const ProjectSettings settings{.projectFolder = folder.path("novel\\")};
    const ProjectPaths paths{settings};

    /// Drops the files on the scene at once; `answer` takes each dialog that the drop opens, in turn, and closes it.
    static void dropAnswering(const SceneWindow& scene, const std::vector<std::string>& paths,
                              const std::function<void(size_t, const Remote&)>& answer, const char* title) {
        const auto dropped = std::make_shared<std::atomic<bool>>(false);
        std::thread([list = scene.list(), paths, dropped] {
            list.drop(paths);
            *dropped = true;
        }).detach();
        for (size_t i = 0; answer && i < paths.size(); ++i) {
            const Remote dialog = Remote::titled(title);
            answer(i, dialog);
            await(std::string("the end of ") + title, [&] { return !IsWindow(dialog.handle); });
        }
        await("the end of the drop", [&] { return dropped->load(); });
    }
};

TEST_F(UnusableFiles, AreRefusedOrNamedWhereverTheyArePutAndTheGameStillPlays) {
    const Brought sounds[] = {
        {"theme.ogg", fixture("sound/fixtures/opus.ogg"), "Ogg Opusです。Ogg Vorbisではありません"},
        {"deep.wav", fixture("sound/fixtures/deep24.wav"), "24ビット"},
        {"float.wav", fixture("sound/fixtures/float32.wav"), "浮動小数点"},
        {"header.wav", waveFile({}), "ヘッダだけ"},
        {"empty.wav", "", "0バイト"},
        {"noise.wav", noise(5000), "どれでもありません"},
    };
    std::vector<std::string> brought;
    for (const Brought& sound : sounds)
        brought.emplace_back(folder.write(std::string("brought\\") + sound.name, sound.bytes));
    brought.emplace_back(folder.makeFolder("brought\\folder.wav"));
    openLatestProject();
    const SceneWindow scene = openScene(kStart);

    // Registration names each sound and why, as it opens and again on OK, and places none of them.
    dropAnswering(
        scene, brought,
        [&](size_t i, const Remote& dialog) {
            const std::string name = i < std::size(sounds) ? sounds[i].name : "folder.wav";
            const std::string refusal = name + "はゲームで再生できないため、登録できません。";
            await("the refusal of " + name, [&] { return dialog.item(kHint).text().find(refusal) == 0; });
            constexpr int kOutputId = 1271;
            dialog.item(kOutputId).type("90");
            dialog.command(IDOK);
            const char* why = i < std::size(sounds) ? sounds[i].why : "フォルダ";
            await("the reason for " + name, [&] { return dialog.item(kHint).text().find(why) != std::string::npos; });
            if (i == 0)
                dialog.photograph("refused_opus");
            dialog.command(IDCANCEL);
        },
        "サウンドリソースの登録");
    EXPECT_FALSE(fileExists(paths.getMusicPath(90)));
    EXPECT_FALSE(fileExists(paths.getSoundEffectPath(90)));

    // What a drop does nothing with is named in the help pane, with the kinds that it takes.
    const std::vector<std::string> others = {
        folder.write("brought\\theme.mp3", fixture("sound/fixtures/layer3.mp3")),
        folder.write("brought\\theme.opus", fixture("sound/fixtures/opus.ogg")),
        folder.write("brought\\clip.avi", fixture("movie/fixtures/colours.avi")),
        folder.write("brought\\clip.wmv", fixture("movie/fixtures/colours.wmv")),
        folder.write("brought\\clip.m1v", std::string("\0\0\x01\xB3\x04\x00\x30\x13", 8)),
        folder.write("brought\\1204.v", fixture("sound/fixtures/opus.ogg")),
    };
    dropAnswering(scene, others, nullptr, "");
    const Remote help = Remote::titled("ドロップされたファイル");
    const std::string said = help.item(HelpPane::Text).text();
    for (const char* name : {"theme.mp3", "theme.opus", "clip.avi", "clip.wmv", "clip.m1v"})
        EXPECT_THAT(said, HasSubstr(name));
    EXPECT_THAT(said, HasSubstr("ドロップでは登録されません"));
    // A voice is copied as it is, so one that does not play stays where it is.
    EXPECT_THAT(said, HasSubstr("1204.v：Ogg Opusです。"));
    EXPECT_FALSE(fileExists(paths.getVoicePath(1204)));
    help.photograph("unregistered_drop");

    // Pictures that the game cannot draw: registration cannot read them.
    const std::vector<std::string> pictures = {
        folder.write("brought\\0310.bmp", fixture("image/fixtures/sixteen.bmp")),
        folder.write("brought\\cmyk.jpg", fixture("image/fixtures/cmyk.jpg")),
    };
    const auto dropped = std::make_shared<std::atomic<bool>>(false);
    std::thread([list = scene.list(), pictures, dropped] {
        list.drop(pictures);
        *dropped = true;
    }).detach();
    const Remote registration = Remote::titled("画像データの作成");
    await("the notice of 0310.bmp as the dialog opens", [&] {
        return registration.item(kHint).text().find(
                   "0310.bmpはゲームで表示できないため、出力できません。4ビットのBMP") == 0;
    });
    registration.photograph("undrawable_registration");
    registration.command(IDOK);
    await("the refusal of 0310.bmp",
          [&] { return registration.item(kHint).text().find("画像を出力できませんでした") != std::string::npos; });
    registration.closeWith(IDCANCEL);
    const Remote unread = Remote::titled("画像データの作成");
    EXPECT_THAT(unread.allTexts(), HasSubstr("cmyk.jpg"));
    EXPECT_THAT(unread.allTexts(), HasSubstr("は読み込めません。"));
    unread.closeWith(IDOK);
    await("the end of the drop", [&] { return dropped->load(); });

    // Files put into the game folder by hand become resource lines when dropped, as any file there does. Among them
    // are files cut short behind a whole header, and small, whole pictures far too large to draw.
    const std::string png = fixture("image/fixtures/rgb.png");
    const std::string mp3 = fixture("sound/fixtures/layer3.mp3");
    const std::vector<TooLargeFile> large = tooLargeFiles();
    const Brought placed[] = {
        {"res\\s\\m\\m90.ogg", fixture("sound/fixtures/opus.ogg"), "Ogg Opusです。Ogg Vorbisではありません"},
        {"res\\s\\e\\901.wav", fixture("sound/fixtures/deep24.wav"), "拡張形式のPCM、24ビット"},
        {"res\\s\\e\\902.wav", fixture("sound/fixtures/float32.wav"), "浮動小数点"},
        {"res\\s\\e\\903.wav", waveFile({}), "ヘッダだけ"},
        {"res\\s\\e\\904.wav", "", "0バイト"},
        {"res\\s\\e\\905.wav", noise(5000), "PCMかIMA ADPCMのwav、"},
        {"res\\g\\cmyk.jpg", fixture("image/fixtures/cmyk.jpg"), "CMYKのJPEG"},
        {"res\\g\\sixteen.bmp", fixture("image/fixtures/sixteen.bmp"), "4ビットのBMP"},
        {"res\\g\\cut8.png", png.substr(0, 8), "PNGのヘッダが途中で切れています"},
        {"res\\g\\cut20.png", png.substr(0, 20), "PNGのヘッダが途中で切れています"},
        {"res\\g\\cut63.png", png.substr(0, 63), "PNGのデータが途中で切れているか、壊れています"},
        {"res\\g\\cut3000.png", noisePng().substr(0, 3000), "PNGのデータが途中で切れているか、壊れています"},
        {"res\\g\\cut.jpg", fixture("image/fixtures/colour.jpg").substr(0, 330), "JPEGのデータが途中で切れているか"},
        {"res\\g\\cut16.zup", fixture("image/fixtures/masked.zup").substr(0, 16), "zupのヘッダが壊れています"},
        {"res\\g\\large.png", large[0].bytes, "20000×20000画素の大きすぎる画像です"},
        {"res\\g\\large8.bmp", large[1].bytes, "20000×20000画素の大きすぎる画像です"},
        {"res\\g\\large4.bmp", large[2].bytes, "33554445×9画素の大きすぎる画像です"},
        {"res\\s\\e\\906.wav", mp3.substr(0, 64), "MP3のフレームが続かないか途中で切れていて"},
        {"res\\s\\e\\907.wav", mp3.substr(0, 4) + noise(mp3.size() - 4), "MP3のフレームが続かないか"},
    };
    std::vector<std::string> inGame;
    for (const Brought& file : placed)
        inGame.emplace_back(folder.write(std::string("novel\\game\\") + file.name, file.bytes));
    // And a picture of the first page is replaced by one of 2 colours, which keeps the name of a zup file.
    const std::string meadow = paths.getCgPath(static_cast<int>(SamplePicture::Meadow)).c_str();
    folder.write(meadow.substr(std::string_view(folder.path()).size()), fixture("image/fixtures/bilevel.bmp"));
    // Far down the scene, below its entry.
    constexpr int kFarDown = 100000;
    scene.list().send(LVM_SCROLL, 0, kFarDown);
    dropAnswering(scene, inGame, nullptr, "");
    scene.save();

    // The music dialog's preview says why it plays nothing.
    enum { kAddMusic = 40041, kMusic = 1146, kPlayMusic = 1768 };
    scene.command(kAddMusic);
    const Remote music = Remote::titled("音楽の再生");
    music.item(kMusic).send(WM_SETTEXT, 0, reinterpret_cast<LPARAM>("90"));
    music.command(kPlayMusic);
    const Remote preview = Remote::titled("再生できないサウンド");
    EXPECT_THAT(preview.allTexts(), HasSubstr("m90.oggは再生できません。Ogg Opusです。Ogg Vorbisではありません。"));
    preview.photograph("refused_preview");
    preview.closeWith(IDOK);
    music.closeWith(IDCANCEL);

    // So does the list of sound effects, for a wave of 24 bits that the author names in it.
    const std::string effects = "novel\\ide\\config\\def.se.txt";
    folder.write(effects, folder.read(effects) + "\r\n+届いたもの\r\n901\t深い音\r\n");
    enum { kAddSoundEffect = 40046, kPickSound = 1624, kSounds = 1774, kPlaySound = 1567 };
    scene.command(kAddSoundEffect);
    const Remote effect = Remote::titled("効果音の再生");
    effect.command(kPickSound);
    const Remote viewer = Remote::titled("効果音の参照");
    const Remote tree = viewer.item(kSounds);
    const auto next = [&](LPARAM item, WPARAM relation) { return tree.send(TVM_GETNEXTITEM, relation, item); };
    const LPARAM group = next(next(next(0, TVGN_ROOT), TVGN_CHILD), TVGN_NEXT);
    tree.send(TVM_SELECTITEM, TVGN_CARET, next(group, TVGN_CHILD));
    viewer.command(kPlaySound);
    const Remote refused = Remote::titled("再生できないサウンド");
    EXPECT_THAT(refused.allTexts(), HasSubstr("901.wavは再生できません。拡張形式のPCM、24ビットのwavです"));
    refused.photograph("refused_effect");
    refused.closeWith(IDOK);
    viewer.closeWith(IDCANCEL);
    effect.closeWith(IDCANCEL);

    // The resource check and the release name each once, with why.
    const auto expectNamed = [&](const std::string& warnings) {
        for (const Brought& file : placed) {
            const std::string line = folder.path(std::string("novel\\game\\") + file.name) + std::string("\n  ");
            EXPECT_EQ(occurrences(warnings, line), 1u) << file.name;
            EXPECT_THAT(warnings, HasSubstr(line + file.why)) << file.name;
        }
        EXPECT_THAT(warnings, HasSubstr(meadow + "\n  1ビットのBMP"));
    };
    listResources("checked");
    expectNamed(folder.read("checked\\warning.txt"));
    expectNamed(release("release"));

    // The game plays on, with the red square that stands for a picture that it cannot draw.
    // The picture is drawn in the middle of the screen of 800 x 600.
    constexpr POINT kInSquare{400, 300};
    {
        startReleased("release");
        const Game game(kSampleName);
        await("the first page",
              [&] { return game.colourAt(kInSquare.x, kInSquare.y) == RGB(255, 0, 0) && game.showsMessage(); });
        game.frame().photograph("released_game");
    }

    // So it does when that picture is a small file of one far too large to draw, put into the release by hand.
    const std::string released =
        "release\\game\\" + meadow.substr(std::string_view(folder.path("novel\\game\\")).size());
    ASSERT_TRUE(isFile(folder.path(released)));
    folder.write(released, large[0].bytes);
    startReleased("release");
    const Game again(kSampleName, Game::Start::Later);
    await("the first page with a picture too large to draw",
          [&] { return again.colourAt(kInSquare.x, kInSquare.y) == RGB(255, 0, 0) && again.showsMessage(); });
}

}  // namespace
