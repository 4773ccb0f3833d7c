/*
 * Checks how FCPathName turns a text or a location number into a path and takes it apart, then the
 * folder helpers and the file name template. Most expectations come from tables of inputs and
 * results. Tests that depend on the current folder set it to a temporary one through
 * CurrentFolder, so relative names have a known place to resolve to.
 */
#include "lib/core/files/path_name.h"

#include <gmock/gmock.h>
#include <shlobj.h>

#include "tests/support/printers.h"
#include "tests/support/services.h"
#include "tests/support/temp_folder.h"

TEST(FCPathName, ResolvesAgainstTheCurrentFolder) {
    const TempFolder folder;
    const CurrentFolder current(folder.makeFolder("表"));
    const std::string here = folder.path("表\\");
    // A relative text gets the current folder in front and keeps its dots, and a single leading
    // backslash counts as relative too. A drive or a share at the start leaves the text as it is,
    // even in D:data. The folder 表 ends in byte 5C in code page 932, the code of a backslash, so
    // separators must be found by character.
    const std::pair<const char*, std::string> cases[] = {
        {nullptr, here},
        {"..\\a.txt", here + "..\\a.txt"},
        {"\\data", here + "\\data"},
        {"D:data", "D:data"},
        {"\\\\server\\share\\a", "\\\\server\\share\\a"},
        {"%:\\op.mpg", (FCPathName::findCdromDrive() + "\\op.mpg").c_str()},
    };
    for (const auto& [name, resolved] : cases)
        EXPECT_EQ(FCPathName(name).path(), resolved);
}

TEST(FCPathName, TakesPathsApart) {
    // The dot in the folder a.b does not count as an extension, and a path without a file name is
    // not given one. The last component keeps its closing backslash, but a bare drive or server
    // has none.
    const struct {
        const char *path, *folder, *name, *base, *last, *asPng;
    } cases[] = {
        {"C:\\x\\Pic.1.bmp", "C:\\x\\", "Pic.1.bmp", "Pic.1", "Pic.1.bmp", "C:\\x\\Pic.1.png"},
        {"C:\\a.b\\file", "C:\\a.b\\", "file", "file", "file", "C:\\a.b\\file.png"},
        {"C:\\表\\予定表", "C:\\表\\", "予定表", "予定表", "予定表", "C:\\表\\予定表.png"},
        {"C:\\games\\表\\", "C:\\games\\表\\", "", "", "表\\", "C:\\games\\表\\"},
        {"C:\\", "C:\\", "", "", "", "C:\\"},
        {"\\\\server\\", "\\\\server\\", "", "", "", "\\\\server\\"},
        {"\\\\server\\share\\", "\\\\server\\share\\", "", "", "share\\", "\\\\server\\share\\"},
    };
    for (const auto& c : cases) {
        FCPathName path(c.path);
        EXPECT_EQ(path.getFolder(), c.folder);
        EXPECT_STREQ(path.getFileName(), c.name);
        EXPECT_EQ(path.getBaseName(), c.base);
        EXPECT_STREQ(path.lastComponent(), c.last);
        // True for the first row alone, the only .bmp; the test ignores case and takes the
        // extension without its dot.
        EXPECT_EQ(path.isExtension("BMP"), &c == cases) << c.path;
        path.setExtension(".png");
        EXPECT_EQ(path.path(), c.asPng);
    }
}

TEST(FCPathName, HonoursQueryFlags) {
    const FCPathName path("C:/Data/a.txt");
    FCString out = "kept:";
    // Without a flag the forward slashes are no separators, so no folder is found and the output
    // keeps its text.
    EXPECT_FALSE(path.getFolder(out, 0));
    EXPECT_TRUE(path.getFolder(out, FCPathName::kEitherSeparator | FCPathName::kAppend));
    EXPECT_EQ(out, "kept:C:/Data");
    EXPECT_TRUE(path.getBaseName(out, FCPathName::kSlashSeparator | FCPathName::kUpperCase));
    EXPECT_EQ(out, "A");
}

TEST(FCPathName, FindsLocations) {
    const FCPathName program(FCPathName::ProgramFile);
    EXPECT_TRUE(program.isExtension("exe"));
    EXPECT_EQ(FCPathName(FCPathName::ProgramFolder).path(), program.getFolder());
    // The plus turns the enumerators into int, since the braced list needs a single type.
    for (const int location : {CSIDL_APPDATA, +FCPathName::SystemFolder, +FCPathName::TemporaryFolder})
        EXPECT_TRUE(FCPathName(location).exists() && !FCPathName(location).hasFileName()) << location;
    EXPECT_EQ(FCPathName(12345).path(), "");
}

TEST(Folders, AreCreatedFromTheirExistingPart) {
    const TempFolder folder;
    FCString existing;
    // Neither 表 nor b exists yet, so the search climbs to the temporary folder itself.
    EXPECT_TRUE(FCPathName(folder.path("表\\b\\c.txt")).findExistingPart(existing));
    EXPECT_EQ(existing, folder.path());

    EXPECT_TRUE(createDirectories(folder.path("表\\b")));
    EXPECT_TRUE(folder.exists("表\\b"));
    // Nothing is left to create, which counts as failure here, while ensureFolder accepts a folder
    // that is already there.
    EXPECT_FALSE(createDirectories(folder.path("表\\b")));
    EXPECT_TRUE(ensureFolder(folder.path("表\\b")));
    EXPECT_FALSE(ensureFolder(folder.write("file", "")));
}

TEST(Folders, OfAnUnreachableShareAreNotMadeLocally) {
    const TempFolder folder;
    // If the share were taken for a relative path, its folders would turn up here.
    const CurrentFolder current(folder.path());
    EXPECT_FALSE(createDirectories("\\\\nowhere.invalid\\share\\a"));
    EXPECT_THAT(folder.list(), testing::IsEmpty());
}

TEST(FileNameTemplate, GivesUnusedNames) {
    const TempFolder folder;
    const CurrentFolder current(folder.path());
    const ManualClock clock;
    // The rows build on each other: the clock stands still, so a repeated name has to take the
    // next number, and 表2011 gets a number only once it is in use.
    const std::pair<const char*, const char*> inTurn[] = {
        {"%unique%.bmp", "110303_140509042_00000000.bmp"},
        {"%unique%.bmp", "110303_140509042_00000001.bmp"},
        {"", "110303_140509042_00000000"},
        {"表%YYYY%", "表2011"},
        {"表%YYYY%", "表2011.00000000"},
    };
    for (const auto& [pattern, expected] : inTurn) {
        FCString name = pattern;
        expandFileNameTemplate(name, true);
        EXPECT_EQ(name, expected);
    }
}
