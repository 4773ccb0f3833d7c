#include <gmock/gmock.h>

#include "lib/core/files/file.h"
#include "lib/core/system/registry.h"
#include "tests/support/printers.h"
#include "tests/support/services.h"
#include "tests/support/temp_folder.h"
#include "tools/refresher/update_commands.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Update : public testing::Test, public UpdateObserver {
protected:
    ListResult read(const FCString& text) { return readUpdateList(text, package.path(), user, list = {}); }

    UpdateOutcome run(int form, const char* lines) {
        EXPECT_EQ(read(FCString::format("C=%d\nI=1;%s\nD\n%s", form, install.path(), lines)), ListResult::Ready);
        return runUpdateList(list, *this);
    }

    void showStep(const FCString& text) override { steps.push_back(text); }
    bool continueAfterFailedOpen(const FCString&) override { return continues; }

    TempFolder package;
    TempFolder install;
    FolderQuestions user;
    UpdateList list;
    std::vector<FCString> steps;
    bool continues = false;
};

TEST_F(Update, HeaderLinesGoByTheirFirstLetter) {
    ASSERT_EQ(read("  Title = 表題;note\r\n\r\nVersion =\t12\nversion=99\nSite_Url = http://example.com/a;b\tnote\n"
                   "U=1; game.ini; a; b\nI=0\nData\n;comment\n a;b\nV=7\n"),
              ListResult::Ready);
    EXPECT_EQ(list.title, "表題");
    EXPECT_EQ(list.version, "12");
    EXPECT_EQ(list.site.address, "http://example.com/a;b");
    EXPECT_EQ(list.versionPlace.file, "game.ini");  // the install folder was not known yet
    EXPECT_EQ(list.folders.install, package.path());
    EXPECT_THAT(list.lines, ElementsAre("a;b", "V=7"));
    EXPECT_EQ(read("T=x\n"), ListResult::NoCommandList);
}

TEST_F(Update, InstallFolderComesFromTheRegistryOrTheUser) {
    FCRegistry key;
    key.create(HKEY_CURRENT_USER, "Software\\QuilletTest", REG_OPTION_VOLATILE);
    key.setString("path", "C:\\game");
    EXPECT_EQ(read("I=2;Software\\QuilletTest;path\nD"), ListResult::Ready);
    EXPECT_EQ(list.folders.install, "C:\\game\\");
    EXPECT_EQ(read("I=2;Software\\QuilletTest;other\nD"), ListResult::NotInstalled);

    EXPECT_EQ(read("I=4;win.ini;%sys%:\\windows\\\nD"), ListResult::Ready);
    EXPECT_EQ(list.folders.install, "C:\\windows\\");

    install.write("game.exe", "");
    int picks = 0;
    user.browse = [&](auto&, auto&) { return FCString(picks++ == 0 ? package.path() : install.path()); };
    user.askYesNo = [this](auto&, auto) { return continues; };
    EXPECT_EQ(read("I=4;game.exe;C:\\none\\\nD"), ListResult::NoFolderChosen);
    picks = 0;
    continues = true;
    EXPECT_EQ(read("I=4;game.exe;C:\\none\\\nD"), ListResult::Ready);
    EXPECT_EQ(list.folders.install, install.path());
}

TEST_F(Update, EachVersionPlaceKeepsWhatIsRecorded) {
    FCRegistry().create(HKEY_CURRENT_USER, "Software\\QuilletTest", REG_OPTION_VOLATILE);
    for (const char* value : {"1;a.ini;setting;ver", "2;Software\\QuilletTest;ver", "4;a.lyt;ver"}) {
        const VersionPlace place = parseVersionPlace(value, install.path());
        EXPECT_EQ(place.read(), 0) << value;
        place.record("105");
        EXPECT_EQ(place.read(), 105) << value;
    }
}

TEST_F(Update, CommandsChangeTheInstallation) {
    package.write("new.dll", "new");
    install.write("bin\\表.dll", "old");
    install.write("backup00000000\\x", "");
    install.write("save\\sub\\1.sav", "saved");
    install.write("game.ini", "[setting]\r\nname=a\r\n");
    install.write("a.txt", "a");
    EXPECT_EQ(
        run(101,
            "cb;backup%1\nu;new.dll;;bin\\表.dll;%backup%\\bin\\表.dll\nd;save\\;%backup%\\save\nm;x\\y\n"
            "i;game.ini;setting,volume,80\nc;a.txt;%backup%\\a.txt\nr\ta.txt\tc.txt\nr;none;z\nc;none;z\nD;c.txt"),
        UpdateOutcome::Completed);
    EXPECT_THAT(install.list(), ElementsAre("backup00000000", "backup00000001", "bin", "c.txt", "game.ini", "x"));
    EXPECT_EQ(install.read("bin\\表.dll"), "new");
    EXPECT_EQ(install.read("backup00000001\\bin\\表.dll"), "old");
    EXPECT_EQ(install.read("backup00000001\\save\\sub\\1.sav"), "saved");
    EXPECT_EQ(install.read("backup00000001\\a.txt"), "a");
    EXPECT_THAT(install.read("game.ini"), HasSubstr("name=a\r\nvolume=80"));
    EXPECT_EQ(steps[2], FCString("DELETE: ") + install.path("save\\"));
}

TEST_F(Update, AFailedLineLeavesItsTarget) {
    package.write("new", "new");
    package.write("locked", "new");
    install.write("file", "old");
    const FCFile lock(package.path("locked"), OPEN_EXISTING, GENERIC_READ, 0);
    const struct {
        int form;
        const char* line;
    } cases[] = {
        {100, "missing;file;file%1.bak"},
        {100, "new;file;none\\%1.bak"},
        {100, "locked;file;file%1.bak"},
        {101, "u;missing;file;%1.bak"},
        {101, "u;locked;file;%1.bak"},
        {101, "d;file;C:\\none\\%1.bak"},
        {101, "d"},
        {101, "x;no command"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(run(c.form, c.line), UpdateOutcome::Failed) << c.line;
        EXPECT_THAT(install.list(), ElementsAre("file")) << c.line;
        EXPECT_EQ(install.read("file"), "old") << c.line;
    }
    EXPECT_EQ(run(99, "new;file"), UpdateOutcome::NotRun);
}

TEST_F(Update, TheUserDecidesAfterAFailedOpen) {
    RecordedLaunches launches;
    launches.results = {ERROR_FILE_NOT_FOUND, ERROR_FILE_NOT_FOUND};
    EXPECT_EQ(run(101, "e;setup.exe;/q\nm;after"), UpdateOutcome::Stopped);
    EXPECT_FALSE(install.exists("after"));
    continues = true;
    EXPECT_EQ(run(101, "e;setup.exe;/q\nm;after"), UpdateOutcome::Completed);
    EXPECT_TRUE(install.exists("after"));
    EXPECT_EQ(launches.launches[0].parameters, "/q");
}

}  // namespace
