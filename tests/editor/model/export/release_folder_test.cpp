/*
 * Builds releases and runs resource checks on a small project in a temporary folder and judges
 * them by the files they leave there. A test writes the game's files, gives the scene its lines
 * with setScene, calls release or checkResources and reads the reports back. A release puts its
 * copy in a game folder below the target and its reports beside that folder. Boxes and progress
 * are scripted, so refusals and cancelling run without a user. The last test takes its resources
 * from C++ sources instead of a scene.
 */
#include "editor/model/export/release_folder.h"

#include "editor/model/analysis/cpp_resources.h"
#include "editor/model/analysis/resource_check.h"
#include "editor/model/export/message_numbering.h"
#include "lib/core/files/archive.h"
#include "lib/core/files/file.h"
#include "lib/core/files/file_enumeration.h"
#include "tests/editor/model/analysis/resource_fixture.h"
#include "tests/support/locations.h"
#include "tests/support/wave_files.h"

namespace {

using testing::HasSubstr;
using testing::Not;
using testing::UnorderedElementsAre;

std::string fixture(const std::string& folder, const char* name) {
    return sourceBytes("tests/lib/media/" + folder + "/fixtures/" + name);
}
std::string soundFixture(const char* name) {
    return fixture("sound", name);
}
std::string pictureFixture(const char* name) {
    return fixture("image", name);
}

class ReleaseFolder : public ResourceFixture {
protected:
    /// Every file below the sub-folder.
    std::vector<std::string> filesIn(const std::string& name, const std::string& below = "") const {
        std::vector<std::string> files;
        for (const FCPathName& entry : listFolder(folder.path(name + below))) {
            const std::string path = below + entry.lastComponent();
            for (const std::string& file : entry.hasFileName() ? std::vector{path} : filesIn(name, path))
                files.push_back(file);
        }
        return files;
    }

    bool release(const char* target, unsigned options = kAllResources) {
        return buildRelease(project, folder.path(target), options, progress);
    }
};

TEST_F(ReleaseFolder, HoldsExactlyWhatIsDetectedAndNamesWhatIsMissing) {
    for (const char* file : {"sce\\表.sce", "Stagora.exe", "Stagora.ini", "res\\g\\ev\\03\\0300.zup",
                             "res\\g\\ev\\03\\0301.zup", "表\\a\\b.txt", "chance\\c.txt", "..\\secret.txt", "held.txt"})
        folder.write(std::string("game\\") + file, file);
    // A folder already stands where held.txt would be copied, so that one copy fails and must be
    // named while the rest goes on.
    folder.makeFolder("out\\game\\held.txt");
    // Type 4 names a file, type 5 a folder with all below it. The folder chance is given as a
    // file, and secret.txt is reached once by climbing out of game and once by its full path; all
    // three must be refused. Stagora.ini and 0301.zup lie in game but no line names them, so they
    // must not be shipped.
    setScene({line(CMD_ADDRESOURCE, "4,Stagora.exe"), line(CMD_ADDRESOURCE, "5,表"), line(CMD_ADDRESOURCE, "4,chance"),
              line(CMD_DRAW, "300,531,400"), line(CMD_DRAW, "300,531,400"), line(CMD_ADDRESOURCE, "4,../secret.txt"),
              line(CMD_ADDRESOURCE, FCString("4,") + folder.path("secret.txt")), line(CMD_ADDRESOURCE, "4,held.txt")});
    ASSERT_TRUE(release("out"));

    EXPECT_THAT(filesIn("out\\"),
                UnorderedElementsAre("game\\sce\\表.sce", "game\\Stagora.exe", "game\\表\\a\\b.txt",
                                     "game\\res\\g\\ev\\03\\0300.zup", "NotExistSrcList.txt", "warning.txt"));
    EXPECT_EQ(folder.read("out\\game\\Stagora.exe"), "Stagora.exe");
    // Picture 400 is drawn twice and listed once. Its path comes from the number in four digits,
    // 0400, of which the first two name the folder, 04.
    EXPECT_EQ(folder.read("out\\NotExistSrcList.txt"), "res\\g\\ev\\04\\0400.dlt\n");
    for (const char* refused : {"game\\chance", "game\\../secret.txt", "secret.txt", "game\\held.txt"})
        EXPECT_THAT(folder.read("out\\warning.txt"), HasSubstr(folder.path(refused)));
    EXPECT_EQ(boxes.shown.size(), 2u);
}

TEST_F(ReleaseFolder, WarnsWhenItsGameFolderHoldsNoProgramThatStartsTheGame) {
    for (const char* program : {"Stagora.exe", "game.exe"})
        folder.write(std::string("game\\") + program, program);
    // Both programs lie in the project's game folder in each case, but only what the scene names
    // is shipped. Shipping game.exe also keeps the warning away, so Stagora.exe is not the one
    // name accepted.
    const struct {
        const char* target;
        const char* named;
        bool warns;
    } cases[] = {{"bare", nullptr, true}, {"runtime", "4,Stagora.exe", false}, {"other", "4,game.exe", false}};
    for (const auto& c : cases) {
        setScene(c.named ? LineList{line(CMD_ADDRESOURCE, c.named)} : LineList{});
        folder.makeFolder(c.target);
        ASSERT_TRUE(release(c.target, kOtherResources)) << c.target;
        const std::string warnings = folder.exists(std::string(c.target) + "\\warning.txt")
                                         ? folder.read(std::string(c.target) + "\\warning.txt")
                                         : "";
        EXPECT_EQ(warnings.find(std::string("ゲームを起動するプログラムがありません：") +
                                folder.path(std::string(c.target) + "\\game\\Stagora.exe")) != std::string::npos,
                  c.warns)
            << c.target;
    }
}

TEST_F(ReleaseFolder, GivesTheReleasedGameTheProjectsSettingsAndItsOwnStart) {
    project.settings().projectName = "demo";
    project.settings().caption = "はじめての作品";
    // As the template leaves it, after a test play that began at a scene.
    const std::string played =
        "[setting]\r\nCLASS=Stagora\r\nTITLE=Stagora\r\n[release]\r\nentry=start\r\n"
        "[exec]\r\nentry=title\r\n";
    folder.write("game\\Stagora.ini", played);
    setScene({line(CMD_ADDRESOURCE, "4,Stagora.ini")});
    folder.makeFolder("out");
    ASSERT_TRUE(release("out", kOtherResources));

    const std::string released = folder.read("out\\game\\Stagora.ini");
    EXPECT_THAT(released, HasSubstr("CLASS=demo\r\nTITLE=はじめての作品\r\n"));
    EXPECT_THAT(released, HasSubstr("[release]\r\nentry=start\r\n"));
    // entry=title stood under [exec] alone, so its absence shows that the start of the test play
    // was dropped while the one under [release] stayed.
    EXPECT_THAT(released, Not(HasSubstr("entry=title")));
    EXPECT_EQ(folder.read("game\\Stagora.ini"), played) << "the project's own stays as test play left it";
}

TEST_F(ReleaseFolder, ArchivesTheCopiedVoicesAndNeverTheProjectsOwn) {
    folder.write("game\\res\\s\\v\\00\\00007.v", "voice");
    setScene({line(CMD_MESSAGE, "3,7")});
    const unsigned options = kVoiceResources | kArchiveVoices;
    for (const char* target : {"", "GAME\\new", "out\\..\\"}) {
        boxes.answers = {IDYES, IDYES};
        EXPECT_FALSE(release(target, options)) << target;
    }
    EXPECT_THAT(filesIn("game\\"), UnorderedElementsAre("res\\s\\v\\00\\00007.v"));
    // With kSaveResourceList the target refused above is accepted and a list is written into it.
    // The number after the scene's name is the line's place in the scene, here 1 for the first
    // line.
    EXPECT_TRUE(release("", options | kSaveResourceList));
    EXPECT_THAT(folder.read("resourceList.txt"), HasSubstr("00007.v\n[ 表 ]: 1\n"));

    boxes.answers = {IDYES, IDYES};
    ASSERT_TRUE(release("out", options));
    UxArchiveIdFile archive;
    // Voice 7 must be found by its number in the archive, and the loose files must be gone from
    // the copy.
    EXPECT_TRUE(archive.loadIndex(folder.path("out\\game\\res\\"), ArchiveKind::Voice) && archive.contains(7));
    EXPECT_FALSE(folder.exists("out\\game\\res\\s\\v"));
}

TEST_F(ReleaseFolder, ACancelledRunClaimsNothing) {
    setScene({line(CMD_DRAW, "300"), line(CMD_DRAW, "301")});
    folder.makeFolder("out");
    // The count of steps runs on from one run to the next, so the step to cancel at is set anew
    // from its present value before each. The result of the check is not asserted; what counts is
    // that the folder stays empty.
    for (const int step : {1, 2}) {
        progress.cancelAtStep = progress.steps + step;
        EXPECT_FALSE(release("out", kPictureResources));
        progress.cancelAtStep = progress.steps + step;
        checkResources(project, folder.path("out"), kPictureResources, progress);
    }
    EXPECT_TRUE(folder.list("out").empty());
}

TEST_F(ReleaseFolder, TheCheckNamesEachMissingFileOnceAtItsOwnLine) {
    folder.write("game\\res\\s\\m\\m01.ogg", soundFixture("vorbis_mono.ogg"));
    setScene({line(CMD_PLAYMUSIC, "1"), line(CMD_PREPAREANIMATIONS, "0,300,0,301"), line(CMD_DRAW, "0,531,300"),
              line(CMD_ADDRESOURCE, "5,res")});
    RecordedLaunches launches;
    ASSERT_TRUE(checkResources(project, "", 0, progress));
    EXPECT_EQ(folder.read("NotExistResourceList.txt"),
              "[ 表 ]: 2\nres\\g\\ev\\03\\0300.dlt\nres\\g\\ev\\03\\0301.dlt\n");
    EXPECT_EQ(folder.read("WarnResourceList.txt"), "[ 表 ]: 3\nres\\g\\ev\\03\\0300.zup\n");
    EXPECT_EQ(folder.read("warning.txt"), "SCEがありません：表\n");
    EXPECT_EQ(launches.launches.size(), 1u);

    boxes.answers = {IDYES};
    // The check above wrote warning.txt. No folder can be made below a file, so this check must
    // fail even after a yes.
    EXPECT_FALSE(checkResources(project, folder.path("warning.txt\\below"), 0, progress));
    EXPECT_THAT(boxes.lastText(), HasSubstr("作成できません"));
}

TEST_F(ReleaseFolder, TheCheckAndTheReleaseNameEachFileThatTheGameCannotUseOnceWithWhy) {
    const struct {
        const char* file;
        std::string bytes;
        const char* why;  ///< empty for a file that the game uses
    } files[] = {
        {"res\\s\\m\\m01.ogg", soundFixture("opus.ogg"), "Ogg Opusです。Ogg Vorbisではありません"},
        {"res\\s\\m\\m02.ogg", soundFixture("vorbis_stereo.ogg"), ""},
        {"res\\s\\e\\001.wav", soundFixture("deep24.wav"), "24ビット"},
        {"res\\s\\e\\002.wav", soundFixture("stereo44.wav"), ""},
        {"res\\g\\cmyk.jpg", pictureFixture("cmyk.jpg"), "CMYKのJPEG"},
        {"res\\g\\colour.jpg", pictureFixture("colour.jpg"), ""},
        {"extra\\表\\sixteen.bmp", pictureFixture("sixteen.bmp"), "4ビットのBMP"},
        {"extra\\float.wav", soundFixture("float32.wav"), "浮動小数点"},
        {"extra\\header.wav", waveFile({}), "ヘッダだけ"},
    };
    for (const auto& f : files)
        folder.write(std::string("game\\") + f.file, f.bytes);
    // Each file is named by two lines.
    LineList lines;
    for (int twice = 0; twice < 2; ++twice) {
        for (const char* resource : {"1,res\\s\\m\\m01.ogg", "1,res\\s\\m\\m02.ogg", "2,res\\s\\e\\001.wav",
                                     "2,res\\s\\e\\002.wav", "0,res\\g\\cmyk.jpg", "0,res\\g\\colour.jpg", "5,extra"})
            lines.push_back(line(CMD_ADDRESOURCE, resource));
    }
    setScene(lines);
    // Compares the text of a warning.txt with every entry of files. A failed ASSERT in here ends
    // this call only, not the whole test.
    const auto expectNamed = [&](const std::string& warnings) {
        for (const auto& f : files) {
            const std::string path = folder.path(std::string("game\\") + f.file);
            if (*f.why == 0) {
                EXPECT_THAT(warnings, Not(HasSubstr(path))) << f.file;
                continue;
            }
            const size_t at = warnings.find(path + "\n  ");
            ASSERT_NE(at, std::string::npos) << f.file;
            EXPECT_EQ(warnings.find(path + "\n", at + 1), std::string::npos) << f.file << " once";
            // An entry is the path on one line and the reason, indented, on the next. The newline
            // after the path is at at + path.size(), so the search for the end of the reason
            // starts one further: with at 100 and a path of 20 characters, at 121.
            EXPECT_THAT(warnings.substr(at, warnings.find('\n', at + path.size() + 1) - at), HasSubstr(f.why));
        }
    };
    ASSERT_TRUE(checkResources(project, "", 0, progress));
    expectNamed(folder.read("warning.txt"));
    folder.makeFolder("out");
    ASSERT_TRUE(release("out"));
    expectNamed(folder.read("out\\warning.txt"));
}

/// Gives the file another time of last write, or its old one back.
void setWriteTime(const char* path, FILETIME time) {
    const HANDLE file = CreateFileA(path, FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    // On failure this returns at once, so no time is set through an invalid handle.
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    EXPECT_TRUE(SetFileTime(file, nullptr, nullptr, &time));
    CloseHandle(file);
}

TEST_F(ReleaseFolder, AFileIsLookedIntoAgainOnlyOnceItsSizeOrTimeHasChanged) {
    const std::string picture = pictureFixture("colour.jpg");
    const char* path = folder.write("game\\res\\g\\p.jpg", picture);
    setScene({line(CMD_ADDRESOURCE, "0,res\\g\\p.jpg")});
    const auto readIfAny = [&](const char* name) { return folder.exists(name) ? folder.read(name) : std::string(); };
    RecordedLaunches launches;
    const auto warnings = [&] {
        // The last run's report has to go first, or a run that writes none would seem to repeat
        // it. On the first call there may be nothing to delete, which does no harm.
        DeleteFileA(folder.path("warning.txt"));
        EXPECT_TRUE(checkResources(project, "", 0, progress));
        return readIfAny("warning.txt");
    };
    EXPECT_THAT(warnings(), Not(HasSubstr(path)));
    WIN32_FILE_ATTRIBUTE_DATA drawn;
    ASSERT_TRUE(GetFileAttributesExA(path, GetFileExInfoStandard, &drawn));

    // Bytes of no picture, of the same size and at the same time, are taken for the picture that was there.
    folder.write("game\\res\\g\\p.jpg", std::string(picture.size(), 'x'));
    setWriteTime(path, drawn.ftLastWriteTime);
    EXPECT_THAT(warnings(), Not(HasSubstr(path)));
    folder.makeFolder("out");
    ASSERT_TRUE(release("out"));
    EXPECT_THAT(readIfAny("out\\warning.txt"), Not(HasSubstr(path)));

    // At another time they are looked into.
    FILETIME later = drawn.ftLastWriteTime;
    // One more in the high word is 2^32 steps of 100 nanoseconds, about 429 seconds, far more than
    // a file system rounds away.
    later.dwHighDateTime += 1;
    setWriteTime(path, later);
    EXPECT_THAT(warnings(), HasSubstr(path));

    // A file that another program holds open is looked into again once it lets go.
    folder.write("game\\res\\g\\p.jpg", picture);
    const HANDLE held = CreateFileA(path, GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    EXPECT_THAT(warnings(), HasSubstr("開けません"));
    CloseHandle(held);
    // Size and time are the same as when the file could not be opened, so that failure must not
    // have been remembered as its result.
    EXPECT_THAT(warnings(), Not(HasSubstr(path)));
}

TEST_F(ReleaseFolder, NamesEachSceneWhoseScenarioDataIsOlderThanItsStagingFile) {
    // Numbering the messages rewrites the staging files; only a scene built again afterwards is as the game plays it.
    project.settings().messageCount = 100;
    const LineList messages{line(CMD_MESSAGE, "3,-1,0,0,0,0,0,*,表"), line(CMD_MESSAGE, "3,-1,0,0,0,0,0,*,裏")};
    const char* scenes[] = {"表", "裏", "再作成"};
    for (const char* scene : scenes) {
        setScene(messages, scene);
        // The data has to be written before the numbering, so that the rewritten staging files are
        // the newer ones.
        folder.write(std::string("game\\sce\\") + scene + ".sce", "built");
    }
    UxMessageIdUsage usage(100);
    ASSERT_EQ(numberMessageIds(project, {}, usage, progress), NumberingResult::Numbered);
    folder.write("game\\sce\\再作成.sce", "built again");
    // A scene never built is named as without its data, not as stale.
    setScene(messages, "未作成");
    for (const char* target : {"out", "list", "pictures"})
        folder.makeFolder(target);

    const auto warned = [&](const char* target) {
        const std::string warnings = folder.read(std::string(target) + "\\warning.txt");
        std::vector<std::string> scenes;
        // Each hit is cut from the marker to the end of its line. ++at moves off the hit; without
        // it the same one would be found again without end.
        for (std::size_t at = 0; (at = warnings.find("PLNより古いSCEです：", at)) != std::string::npos; ++at)
            scenes.push_back(warnings.substr(at, warnings.find('\n', at) - at));
        return scenes;
    };
    const std::vector<std::string> stale{"PLNより古いSCEです：表", "PLNより古いSCEです：裏"};
    ASSERT_TRUE(release("out"));
    EXPECT_EQ(warned("out"), stale);
    EXPECT_NE(folder.read("out\\warning.txt").find("SCEがありません：未作成\n"), std::string::npos);
    ASSERT_TRUE(release("list", kAllResources | kSaveResourceList));
    EXPECT_EQ(warned("list"), stale);
    // A release without scenario data ships none that could be stale.
    ASSERT_TRUE(release("pictures", kPictureResources));
    EXPECT_FALSE(folder.exists("pictures\\warning.txt") && !warned("pictures").empty());
}

TEST_F(ReleaseFolder, OldSourcesAreReportedAndTheirFilesCopied) {
    // The call in the comment must not count as a voice, draw(-1) names no picture, and music 123
    // is played twice but listed once. The source lies in a sub-folder and its extension is in
    // capitals.
    const std::string source = folder.write("src\\sub\\a.CPP",
                                            "// s.say(1)\r\n\r\n\ts.playEffect(0, 12); s.draw(-1);\r\n"
                                            "s.playMusic(123);\r\ns.playMusic(123); f(\"res\\..\\..\\up.txt\");\r\n");
    folder.write("old\\game\\res\\s\\m\\m23.ogg", "music");
    folder.write("old\\up.txt", "");
    detectCppResources({folder.path("src"), folder.path("old\\game"), folder.path("new\\game"), true}, progress);
    EXPECT_THAT(filesIn("new\\"), UnorderedElementsAre("game\\reslog.txt", "game\\res\\s\\m\\m23.ogg"));
    // The numbers in brackets pass over the comment line and the blank one: playEffect stands on
    // the third line of the source and is given as (1). Music 123 is copied from m23.ogg, named by
    // its last two digits.
    EXPECT_EQ(
        folder.read("new\\game\\reslog.txt"),
        "環境音指定はありません\nvoiceID はありません\nmusicID 一覧 / 総数：1\n" + source +
            "(2): s.playMusic(123);\nwavID 一覧 / 総数：1\n" + source +
            "(1): s.playEffect(0, 12); s.draw(-1);\nCGID はありません\n直接指定 一覧 / 総数：1\nres\\..\\..\\up.txt\n");
}

}  // namespace
