#include "tools/refresher/refresher.h"

#include <gmock/gmock.h>

#include "lib/core/files/file.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/locations.h"
#include "tests/support/printers.h"
#include "tests/support/services.h"
#include "tests/support/temp_folder.h"

using testing::HasSubstr;

namespace {

enum Item { Body = 1000, Status = 1001, Help = 1002, Link = 1003, Version = 1660 };

class Refresher : public testing::Test {
protected:
    void SetUp() override {
        package.write("refresher.dat", std::string("T=表題\nV=5\nI=1;") + install.path() +
                                           "\nU=1;game.ini;game;ver\nD\nnew;file;file%1.bak\n");
        install.write("file", "old");
    }
    void run(const DialogScript& script) {
        driveDialog([this] { refresherMain(package.path()); }, script);
    }

    TempFolder package;
    TempFolder install;
};

TEST_F(Refresher, UpdatesOnceAndRefusesASecondRun) {
    package.write("new", "new");
    run([](DrivenDialog& dialog) {
        dialog.ok();
        EXPECT_EQ(dialog.text(Status), "表題のアップデートを終了しました。");
    });
    EXPECT_EQ(install.read("file"), "new");
    EXPECT_EQ(install.read("file00000000.bak"), "old");
    run([](DrivenDialog& box) { EXPECT_THAT(box.text(Body).c_str(), HasSubstr("NowVer：5  ->  UpdateVer：5")); });
}

TEST_F(Refresher, RecordsNoVersionAfterANoOrAFailure) {
    run([](DrivenDialog& dialog) { dialog.click(IDCANCEL); });
    run([](DrivenDialog& dialog) {
        dialog.ok();
        EXPECT_EQ(dialog.text(Status), "アップデートに失敗したファイルがあります。");
    });
    EXPECT_THAT(install.list(), testing::ElementsAre("file"));
}

TEST_F(Refresher, OpensTheSiteOnlyAfterAYes) {
    RecordedLaunches launches;
    run([](DrivenDialog& dialog) {
        dialog.click(Help, [](DrivenDialog& about) {
            EXPECT_EQ(about.text(Version), "refresher ver. 1.00  rev. 0");
            about.click(Link, [](DrivenDialog& question) { question.cancel(); });
            about.click(Link, [](DrivenDialog& question) { question.click(IDYES); });
        });
    });
    EXPECT_EQ(launches.launches.size(), 1u);
}

TEST_F(Refresher, TheProgramAppliesTheListBesideIt) {
    package.write("new", "new");
    const char* program = package.write("refresher.exe", readWholeFile(productPath("refresher.exe")));
    ASSERT_TRUE(LaunchService::current().start({.file = program}));
    HWND dialog = nullptr;
    for (int tries = 0; tries < 600 && !IsWindowVisible(dialog = FindWindowA(nullptr, "refresher")); ++tries)
        Sleep(100);
    ASSERT_NE(dialog, nullptr);
    DWORD id = 0;
    GetWindowThreadProcessId(dialog, &id);
    const UniqueKernelHandle process(OpenProcess(SYNCHRONIZE, FALSE, id));
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    ASSERT_EQ(WaitForSingleObject(process.get(), 60000), WAIT_OBJECT_0);
    EXPECT_EQ(install.read("file"), "new");
    EXPECT_THAT(install.read("game.ini"), HasSubstr("ver=5"));
}

}  // namespace
