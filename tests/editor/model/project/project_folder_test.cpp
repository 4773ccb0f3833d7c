/*
 * Checks how a project folder is set up, updated and used for temporary files. Two temporary
 * folders stand for the two sides: program holds the templates, folder the project. Tests lay
 * files in them, queue answers for the message boxes, call prepareProjectFolder or a related
 * function and then compare files, results and the boxes shown.
 */
#include "editor/model/project/project_folder.h"

#include "editor/model/project/definitions.h"
#include "editor/model/project/runtime_ini.h"
#include "tests/support/locations.h"
#include "tests/support/project_fixture.h"

namespace {

class ProjectFolderTest : public ProjectFixture {
protected:
    // Templates come from the program folder, empty at first, unless a test chooses otherwise, as
    // the first one does with the installed product.
    ProjectFolderTest() { project.paths().setProgramFolder(program.path()); }

    bool prepare(const char* below = "") { return prepareProjectFolder(project.paths(), folder.path(below), progress); }

    TempFolder program;
    RecordedProgress progress;
};

TEST_F(ProjectFolderTest, TheInstalledTemplateNeedsNoQuestion) {
    project.paths().setProgramFolder(productPath(""));
    ASSERT_TRUE(prepare());
    Definitions& definitions = project.definitions();
    definitions.reloadDefinitions();
    EXPECT_NE(definitions.characters.findCharacterByName("記述"), nullptr);
    EXPECT_EQ(definitions.enterModes.findByName("DRAW_TRANSLUCENT")->number, 528);
    EXPECT_EQ(definitions.leaveModes.findByText("移動＋フェード")->number, 252);
    EXPECT_FALSE(definitions.maskModes.all().empty());
    EXPECT_FALSE(definitions.areas.of(AreaGroup::Preset).empty());
    for (const SoundLibrary library : {SoundLibrary::Music, SoundLibrary::Effects, SoundLibrary::Ambient})
        EXPECT_NE(definitions.sounds.find(library, 1), nullptr);
    EXPECT_TRUE(writeRuntimeIni(project));
    EXPECT_NE(folder.read("game\\Stagora.ini").find("scenario=sc00.dll"), std::string::npos);
    EXPECT_EQ(checkRuntimeUpdates(project.paths(), progress), RuntimeUpdate::NothingNewer);
    EXPECT_EQ(boxes.texts(), std::vector<std::string>());
}

TEST_F(ProjectFolderTest, GoesOnAfterFailuresAndSparesAnExistingConfig) {
    program.write("data\\Stagora\\Stagora.ini", "");
    program.write("data\\def.se.txt", "template");
    program.write("data\\def.enterMode.txt", "template");
    program.write("data\\0.pre.createCharacter.bat", "");
    // With ide\config already there, def.se.txt is not put into it, while the common folder below
    // is still filled. The two absent mode templates end up together in one box and do not make
    // prepare fail.
    folder.makeFolder("ide\\config");
    EXPECT_TRUE(prepare());
    EXPECT_FALSE(folder.exists("ide\\config\\def.se.txt"));
    EXPECT_EQ(folder.read("ide\\config\\common\\def.enterMode.txt"), "template");
    EXPECT_TRUE(folder.exists("resource\\キャラクター\\立ち\\0.pre.createCharacter.bat"));
    EXPECT_TRUE(folder.exists("ide\\temp"));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(boxes.lastText().find("def.leaveMode.txt"), std::string::npos);
    EXPECT_NE(boxes.lastText().find("def.maskMode.txt"), std::string::npos);
}

TEST_F(ProjectFolderTest, RunsTheScriptInAFolderThatTheUserAgreedTo) {
    // Commands before DATA, after a semicolon or with an unknown letter do nothing, which leaves
    // just work and copy. The u line meets a newer copy\sub\a and skips it; the last c line
    // replaces copy\b whatever its date, hence newold.
    program.write("init.lyt",
                  "m\t0\t%d%early\\\nDATA\n;m\t0\t%d%comment\\\nx\t0\t%d%unknown\\\nm\t0\t%d%work\\deep\\\n"
                  "c\t0\t%s%tree\\\t%d%copy\\\nu\t0\t%s%old\t%d%copy\\sub\\a\nc\t0\t%s%old\t%d%copy\\b\n");
    program.write("tree\\sub\\a", "new");
    program.write("tree\\b", "new");
    program.write("old", "old");
    program.setWriteDay("old", 1);
    boxes.answers = {IDNO, IDYES};
    EXPECT_FALSE(prepare("表"));
    EXPECT_FALSE(folder.exists("表"));
    EXPECT_TRUE(prepare("表"));
    EXPECT_EQ(folder.list("表\\").size(), 2u);
    EXPECT_TRUE(folder.exists("表\\work\\deep"));
    EXPECT_EQ(folder.read("表\\copy\\sub\\a") + folder.read("表\\copy\\b"), "newold");
}

TEST_F(ProjectFolderTest, OffersOnlyNewerRuntimeFiles) {
    for (const std::string name : {"Stagora.exe", "sc00.dll", "Stagora.ini"}) {
        program.write("data\\Stagora\\" + name, "editor's");
        program.setWriteDay("data\\Stagora\\" + name, 5);
        folder.write("game\\" + name, "game's");
        // Against the editor's day 5, day 1 gets Stagora.exe replaced and day 9 protects sc00.dll.
        // Stagora.ini is also at day 1, yet must stay as it is.
        folder.setWriteDay("game\\" + name, name == "sc00.dll" ? 9 : 1);
    }
    program.write("data\\Stagora\\tools\\ruzed\\sub\\a", "");
    boxes.answers = {IDNO, IDYES};
    for (const auto expected : {RuntimeUpdate::Declined, RuntimeUpdate::Copied, RuntimeUpdate::NothingNewer})
        EXPECT_EQ(checkRuntimeUpdates(project.paths(), progress), expected);
    EXPECT_EQ(folder.read("game\\Stagora.exe"), "editor's");
    EXPECT_EQ(folder.read("game\\sc00.dll") + folder.read("game\\Stagora.ini"), "game'sgame's");
    EXPECT_TRUE(folder.exists("game\\tools\\ruzed\\sub\\a"));
}

TEST_F(ProjectFolderTest, TemporaryNamesAreUnused) {
    folder.write("ide", "a file in the way");
    // A file named ide blocks the folder ide\temp, so there is no path to give.
    EXPECT_FALSE(makeTempImagePath(project.paths(), ".bmp"));
    DeleteFileA(folder.path("ide"));

    ManualClock clock;
    // The time supplies the name: 0xAB is 000000ab, which is taken, so the next number, 000000ac,
    // is used.
    clock.now = 0xAB;
    folder.write("ide\\temp\\000000ab.bmp", "");
    EXPECT_EQ(makeTempImagePath(project.paths(), ".bmp"), FCString(folder.path("ide\\temp\\000000ac.bmp")));
}

}  // namespace
