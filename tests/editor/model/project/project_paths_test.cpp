/*
 * Checks how numbers and names become Windows paths, and how staging files are backed up under
 * such names. The fixture supplies a project and a folder to write in, and the tests compare the
 * resulting text, folders and file contents. Double-byte names recur because the second byte of a
 * character can equal a backslash, a bar or a letter. Where a timestamp goes into a name, a manual
 * clock supplies the time.
 */
#include "editor/model/project/project_paths.h"

#include "editor/model/project/staging_backup.h"
#include "lib/core/files/path_name.h"
#include "tests/support/project_fixture.h"

namespace {

using Paths = ProjectFixture;

TEST_F(Paths, NameResources) {
    project.settings().projectFolder = "C:\\ア\\";
    const ProjectPaths& paths = project.paths();
    // Has to exist before the table is filled, since the snapshot folder takes its timestamp while
    // its case is being built.
    const ManualClock clock;
    // Folders group files by part of their number: image 12345 goes to 12345 / 100 % 100 = 23, and
    // character image 345 to the ten that starts at 0340.
    const std::pair<FCString, const char*> cases[] = {
        {paths.getCgPath(1234), "C:\\ア\\game\\res\\g\\ev\\12\\1234.zup"},
        {paths.getCgFolder(12345), "C:\\ア\\game\\res\\g\\ev\\23\\"},
        {paths.getCgFolder(), "C:\\ア\\game\\res\\g\\ev\\"},
        {paths.getMoviePath(99), "C:\\ア\\game\\res\\g\\ev\\00\\0099.mpg"},
        {paths.getVoicePath(1203), "C:\\ア\\game\\res\\s\\v\\01\\01203.v"},
        {paths.getSoundEffectPath(7), "C:\\ア\\game\\res\\s\\e\\007.wav"},
        {paths.getSoundEffectPath(1234, ".ogg"), "C:\\ア\\game\\res\\s\\e\\1234.ogg"},
        {paths.getMusicPath(123), "C:\\ア\\game\\res\\s\\m\\m123.ogg"},
        {paths.getCharacterImagePaths(12, 345).face, "C:\\ア\\game\\res\\g\\ch\\00120340\\00120345F.zup"},
        {paths.getManpuImagePath(10, 171), "C:\\ア\\game\\res\\g\\ch\\mp\\a0ab.zup"},
        {paths.getFastcardFilePath("n", "g", false), "C:\\ア\\ide\\data\\zev\\g\\n.zev"},
        {paths.getScenarioFilePath(ScenarioFile::SnapshotFolder, ""), "C:\\ア\\ide\\data\\pln\\backup\\snap\\"},
        {paths.getScenarioFilePath(ScenarioFile::SnapshotFolder, "表"),
         "C:\\ア\\ide\\data\\pln\\backup\\snap20110303.140509.表\\"},
        {paths.toGamePath("res\\a.zup"), "C:\\ア\\game\\res\\a.zup"},
        {paths.toGamePath("D:\\a.zup"), "D:\\a.zup"},
        {paths.toGameRelativePath("c:\\ア\\GAME\\Res\\a.zup"), "Res\\a.zup"},
        // The second bytes of ア and ヂ differ only as "A" and "a" do.
        {paths.toGameRelativePath("C:\\ヂ\\game\\a.zup"), "C:\\ヂ\\game\\a.zup"},
        {paths.toProjectPath("表\\a"), "C:\\ア\\表\\a"},
        {paths.toProjectPath("\\\\host\\a"), "\\\\host\\a"},
    };
    for (const auto& [path, expected] : cases)
        EXPECT_EQ(path, expected);
}

TEST_F(Paths, RefuseNamesThatWouldLeaveTheirFolder) {
    // An empty path is the refusal. Device names count in either case and with an extension, even
    // with a blank before the dot.
    for (const char* name :
         {"",  ".",   "..",  "a\\b",    "a/b",     "c:",   "a*",       "a?",   "\"",       "<",    ">",
          "|", "con", "PRN", "aux.txt", "Nul.a.b", "com1", "COM9.pln", "lpt3", "con .txt", "a\tb", "a\r\nb"})
        EXPECT_EQ(project.paths().getScenarioFilePath(ScenarioFile::Staging, name), "") << name;
    // The last bytes of 表 and ポ equal a backslash and a bar. Device numbers run from 1 to 9, so
    // com0 and com10 pass.
    for (const char* name : {"表", "ポ", "$def", "a.b", "cons", "com0", "com10", "lpt", "icon", "表con"})
        EXPECT_TRUE(isUsableFileName(name)) << name;
}

TEST_F(Paths, KeepEveryFileOfASceneWithinThePathLimit) {
    // The longest is a backup, which holds the name twice.
    const std::size_t backupPath = project.paths().getProjectPath(ProjectFolder::Staging).size() +
                                   std::string_view("backup\\\\.20240102.030405.678.pln").size();
    // One character of MAX_PATH goes to the terminating null. With a staging folder of 47
    // characters, (259 - 47 - 32) / 2 = 90: a name of 90 fills 259 exactly, and 91 needs 261.
    const std::size_t longest = (MAX_PATH - 1 - backupPath) / 2;
    EXPECT_TRUE(project.paths().fitsPathLimit(std::string(longest, 'a').c_str()));
    EXPECT_FALSE(project.paths().fitsPathLimit(std::string(longest + 1, 'a').c_str()));
    EXPECT_FALSE(project.paths().fitsPathLimit(std::string(240, 'a').c_str()));
}

TEST_F(Paths, OpenAFolderThatIsNotThereYet) {
    RecordedLaunches shell;
    project.paths().openProjectFolder(ProjectFolder::ScenarioText);
    const FCString expected = folder.path("resource\\シナリオ\\1.original\\");
    EXPECT_TRUE(isFolder(expected));
    ASSERT_EQ(shell.launches.size(), 1u);
    EXPECT_EQ(shell.launches[0].file, expected);
}

TEST_F(Paths, BackupsOfOneMomentGetTheirOwnNames) {
    struct : ManualClock {
        // Waiting moves the time on, so a backup that finds its name taken reaches a free one.
        // Nothing carries into the seconds, which holds while 42 plus the waits stays below 1000.
        void sleep(DWORD milliseconds) override { date.wMilliseconds += milliseconds; }
    } clock;
    backupStagingFile(project, "表", "nothing to keep");
    folder.write("ide\\data\\pln\\表.pln", "#102,1\r\nCMD_A\r\nCMD_B");
    backupStagingFile(project, "表", "first");
    backupStagingFile(project, "表", "two\nlines");

    const std::string stem = "ide\\data\\pln\\backup\\表\\表.20110303.140509.";
    // The note follows the header line, and line ends become a bare LF. A line break inside a note
    // turns into a blank, or it would split the entry.
    EXPECT_EQ(folder.read(stem + "042.pln"), "#102,1\n#0,0,2011/03/03 14:05:09.042,first\nCMD_A\nCMD_B\n");
    EXPECT_EQ(folder.read(stem + "142.pln"), "#102,1\n#0,1,2011/03/03 14:05:09.142,two lines\nCMD_A\nCMD_B\n");

    // The target ends in the byte of a backslash but has no separator, so one must still be added.
    // This copy keeps the CRLF line ends.
    EXPECT_TRUE(backupStagingFileTo(project.paths(), "表", folder.path("copy表")));
    EXPECT_EQ(folder.read("copy表\\表.pln"), "#102,1\r\nCMD_A\r\nCMD_B");
}

}  // namespace
