#include <gmock/gmock.h>

#include "lib/core/files/byte_writer.h"
#include "lib/core/files/file.h"
#include "lib/core/system/dll.h"
#include "lib/core/system/services.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/dropping.h"
#include "tests/support/locations.h"
#include "tests/support/printers.h"
#include "tests/support/temp_folder.h"
#include "tools/glyphdress/command_line.h"
#include "tools/glyphdress/icon_dialog.h"
#include "tools/glyphdress/icon_file.h"
#include "tools/glyphdress/replace_icon.h"

using testing::ElementsAre;

namespace {

/// A bitmap whose header contradicts its directory entry, and a PNG.
Bytes twoImageIcon() {
    ByteWriter icon;
    icon.bytes(Bytes{0, 0, 1, 0, 2, 0});
    icon.bytes(Bytes{16, 16, 0, 0, 0, 0, 0, 0, 40, 0, 0, 0, 38, 0, 0, 0});
    icon.bytes(Bytes{0, 0, 0, 0, 1, 0, 32, 0, 16, 0, 0, 0, 78, 0, 0, 0});
    icon.bytes(Bytes{40, 0, 0, 0, 16, 0, 0, 0, 32, 0, 0, 0, 1, 0, 8, 0});
    icon.zeros(24);
    icon.text("\x89PNG\r\n\x1A\n....IHDR");
    return icon.take();
}

std::optional<DWORD> run(const char* program, const FCString& parameters) {
    return LaunchService::current().run({.file = program, .parameters = parameters.c_str()});
}

TEST(IconFile, GroupNamesEveryImage) {
    const Bytes expected{0,  0,  1, 0, 2, 0,                              //
                         16, 16, 0, 0, 1, 0, 8,  0, 40, 0, 0, 0, 150, 0,  //
                         0,  0,  0, 0, 1, 0, 32, 0, 16, 0, 0, 0, 151, 0};
    EXPECT_EQ(IconFileData::parse(twoImageIcon())->buildGroupIconDir(150), expected);
}

TEST(IconFile, DamagedFilesAreRefused) {
    const Bytes whole = twoImageIcon();
    for (std::size_t size = 0; size < whole.size(); ++size)
        EXPECT_FALSE(IconFileData::parse(ByteView(whole).first(size))) << size;
    const std::pair<int, int> changes[] = {{0, 1}, {2, 2}, {4, 0}, {14, 39}, {17, 0xFF}, {21, 0xFF}};
    for (const auto& [offset, value] : changes) {
        Bytes changed = whole;
        changed[offset] = value;
        EXPECT_FALSE(IconFileData::parse(changed)) << offset;
    }
}

TEST(Glyphdress, QuotedArgumentsKeepTheirBlanks) {
    EXPECT_THAT(UxCmdLine::split(R"(  "a 表.exe" b.ico "" 0x96 "open)", " "),
                ElementsAre("a 表.exe", "b.ico", "", "0x96", "open"));
}

TEST(Glyphdress, TheProgramGetsItsIconAndStillStarts) {
    const TempFolder folder;
    const std::string glyphdress = productPath("glyphdress.exe");
    const Bytes untouched = readWholeFile(glyphdress);
    const char* target = folder.write("a game.exe", untouched);
    const auto arguments = [&](const char* icon) { return FCString::format(R"("%s" "%s" 0x96 200)", target, icon); };

    EXPECT_EQ(run(glyphdress.c_str(), arguments(folder.write("bad.ico", "no icon"))), 1u);
    EXPECT_TRUE(folder.readBytes("a game.exe") == untouched);

    EXPECT_EQ(run(glyphdress.c_str(), arguments(folder.write("good.ico", twoImageIcon()))), 0u);
    FCDll dressed;
    ASSERT_TRUE(dressed.load(target, LOAD_LIBRARY_AS_DATAFILE));
    EXPECT_EQ(SizeofResource(dressed.handle(), FindResourceA(dressed.handle(), "#150", RT_GROUP_ICON)), 34u);
    EXPECT_EQ(SizeofResource(dressed.handle(), FindResourceA(dressed.handle(), "#201", RT_ICON)), 16u);
    EXPECT_EQ(run(target, "missing.exe missing.ico 1 1"), 1u);
}

TEST(Glyphdress, TheRuntimeKeepsNoIconOfItsOwnInAnotherLanguage) {
    const TempFolder folder;
    const char* game = folder.write("game.exe", readWholeFile(productPath("data\\Stagora\\Stagora.exe")));
    ASSERT_TRUE(replaceExeIcon(game, folder.write("good.ico", twoImageIcon()), 150, 150));
    FCDll dressed;
    ASSERT_TRUE(dressed.load(game, LOAD_LIBRARY_AS_DATAFILE));
    const HRSRC group =
        FindResourceExA(dressed.handle(), RT_GROUP_ICON, "#150", MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT));
    EXPECT_EQ(SizeofResource(dressed.handle(), group), 34u);
    EXPECT_FALSE(FindResourceA(dressed.handle(), "#1", RT_GROUP_ICON));  // the shell would show the first group
}

TEST(Glyphdress, EachFieldTakesDroppedFilesOfItsOwnKind) {
    driveDialog([] { IconDialog().doModal(nullptr); },
                [](DrivenDialog& dialog) {
                    dropFiles(dialog, {"C:\\表.EXE", "C:\\second.exe"}, IconDialog::Program);
                    dropFiles(dialog, {"C:\\a.ico"}, IconDialog::Icon);
                    dropFiles(dialog, {"C:\\b.exe"}, IconDialog::Icon);
                    EXPECT_EQ(dialog.text(IconDialog::Program), "C:\\表.EXE");
                    EXPECT_EQ(dialog.text(IconDialog::Icon), "C:\\a.ico");
                });
}

TEST(Glyphdress, TheDialogReportsEachStep) {
    const TempFolder folder;
    const auto script = [&](DrivenDialog& dialog) {
        const struct {
            int item;
            const char* typed;
            const char* report;
        } steps[] = {
            {IconDialog::Program, "", "設定する実行ファイルを指定して下さい"},
            {IconDialog::Program, "missing.exe", "設定するアイコンファイルを指定して下さい"},
            {IconDialog::Icon, "missing.ico", "指定された実行ファイルが見つかりません"},
            {IconDialog::Program, folder.write("a.exe", readWholeFile(productPath("glyphdress.exe"))),
             "指定されたアイコンファイルが見つかりません"},
            {IconDialog::Icon, folder.write("bad.ico", ""), "アイコンの置き換えに失敗しました"},
            {IconDialog::Icon, folder.write("good.ico", twoImageIcon()), "アイコンを置き換えました。"},
        };
        for (const auto& step : steps) {
            dialog.type(step.item, step.typed);
            dialog.ok();
            EXPECT_EQ(dialog.text(IconDialog::Report), step.report);
        }
        driveDialog([&] { SendMessageA(dialog.hwnd, WM_SYSCOMMAND, IconDialog::kAboutCommand, 0); });
    };
    driveDialog([] { IconDialog().doModal(nullptr); }, script);
}

}  // namespace
