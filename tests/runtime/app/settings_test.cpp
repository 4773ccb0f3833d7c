#include <gmock/gmock.h>

#include "runtime/app/desktop/desktop_state.h"
#include "runtime/app/placement.h"
#include "runtime/app/settings/config_file.h"
#include "runtime/app/startup_checks.h"
#include "tests/runtime/app/fake_monitors.h"
#include "tests/support/printers.h"
#include "tests/support/services.h"
#include "tests/support/temp_folder.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

WINCNF_ settingOf(const char* text) {
    WINCNF_ setting;
    setting.fromText(text);
    return setting;
}

// With the default platform, windows(6, 1) is Windows 7 and windows(4, 0) is NT 4.0; Windows 98
// needs 4.10 together with VER_PLATFORM_WIN32_WINDOWS.
UxOsVersion windows(DWORD major, DWORD minor, DWORD platform = VER_PLATFORM_WIN32_NT) {
    OSVERSIONINFOEXA info{};
    info.dwMajorVersion = major;
    info.dwMinorVersion = minor;
    info.dwPlatformId = platform;
    info.wProductType = VER_NT_WORKSTATION;
    return UxOsVersion(info);
}

class GameFolder : public testing::Test {
protected:
    // Declared before current, which needs its path. Destruction runs the other way round, and
    // Windows does not delete a folder that is still a process's current one.
    TempFolder folder;
    CurrentFolder current{folder.path()};
};

TEST_F(GameFolder, TheCommandLineChoosesTheMode) {
    // Switches count in either case but only with a slash, so "-E 1" starts the game. A user
    // folder gets one separator: "a\\" gains none, while 表 does, although its last byte in code
    // page 932 is that of a backslash.
    const struct {
        const char* line;
        const char* entry;
        const char* instance;
        const char* config;
    } cases[] = {
        {"", "hege", "Stagora", ""},
        {"/e 2 /U 表", "layouter", "StagoraEDIT", "表\\config.layouter.lyt"},
        {"/E 1 /u a\\", "_devuv", "StagoraEDIT", "a\\config.ruzed.lyt"},
        {"/E 3 /U a", "_devuv", "StagoraEDIT", "a\\config.lyt"},
        {"-E 1", "hege", "Stagora", ""},
        {"/X /E 1 /E", "hege", "Stagora", ""},
    };
    for (const auto& c : cases) {
        const StartOptions options = StartOptions::read(c.line);
        EXPECT_EQ(options.entry, c.entry) << c.line;
        EXPECT_EQ(options.instanceName(), c.instance) << c.line;
        EXPECT_EQ(options.configPath(), c.config) << c.line;
    }
}

TEST_F(GameFolder, OddIniValuesAreTamed) {
    folder.write("Stagora.ini",
                 "[setting]\nW_VIEW=-5\nH_VIEW=0x200\nSS_SCENARIO=-1\n[option]\nresizeMode=18\n"
                 "[copyright]\nCOPYRIGHT=表n\\nb\n");
    const StartOptions options = StartOptions::read("");
    // The negative width falls back to 800, and the height is read as hexadecimal: 0x200 is 512.
    EXPECT_EQ(options.viewSize, (FCSize{800, 512}));
    EXPECT_EQ(options.scenarioStackBytes, 32u << 20);
    // 18 comes out as 2.
    EXPECT_EQ(options.resizeMode, 2);
    // The backslash and n written in the file become a line break. The n straight after 表 must
    // stay a letter, even though that character ends in a backslash byte in code page 932.
    EXPECT_EQ(options.copyright, "表n\nb");
}

TEST_F(GameFolder, SavingKeepsWhatItDoesNotOwn) {
    folder.write("u\\config.lyt",
                 "systemSE=1,1,4\nwincnf2=1,131,77,800,600,0,0,0,7\ndefwin=2\nfExpl=8,255\nfq=60\nfq3=-1\nfq3=75\n");
    const StartOptions options = StartOptions::read("/U u");
    const WindowSettings settings(options);
    EXPECT_FALSE(settings.needsSetUp);
    // Neither fq3=-1 nor the repeated fq3=75 sets this rate; it takes the 60 of the plain fq.
    EXPECT_EQ(settings.rates[3].fullScreen, 60);
    // The rectangle runs from -10 to 290, hence sw=300 below. A negative place is kept as it is.
    settings.saveWindowSettings({-10, 20, 290, 220}, true);

    const std::string saved = folder.read("u\\config.lyt");
    // The first two entries come back exactly as they were read. In fExpl the 8 is saved as 32,
    // and the fields that were absent are filled with zeros.
    for (const char* line :
         {"systemSE=1,1,4\n", "wincnf2=1,131,77,800,600,0,0,0,7\n", "fExpl=32,255,0,0,0\n", "sx=-10\n", "sw=300\n"})
        EXPECT_THAT(saved, HasSubstr(line));
    EXPECT_THAT(saved, Not(HasSubstr("fMaxLaunch")));
}

TEST_F(GameFolder, WithoutAUserFolderOnlyThePlaceIsKept) {
    const StartOptions options = StartOptions::read("");
    WindowSettings(options).saveWindowSettings({10, 20, 300, 200}, false);
    // With no user folder the position goes into Stagora.ini, and the frame size is not kept.
    EXPECT_THAT(folder.list(), ElementsAre("Stagora.ini"));
    EXPECT_EQ(WindowSettings(options).position, FCPoint(10, 20));
    EXPECT_EQ(WindowSettings(options).frameSize, FCSize{});
}

TEST_F(GameFolder, TheAspectRatioSetsTheHeight) {
    folder.write("Stagora.ini", "[setting]\nW_VIEW=1024\nH_VIEW=576\nUSER_FOLDER=u\n");
    const StartOptions options = StartOptions::read("");
    // The height follows from the width of 1024: 4:3 gives 768, and 5:4 gives 819.2, cut to 819.
    // The ratios 0:0 and 1:2000000000 are refused, so the ini's 576 stands. With NEW_SAR=1 the
    // saved frame width of 9 is dropped.
    const struct {
        const char* config;
        int height;
        int frameWidth;
    } cases[] = {{"SAR=4:3\nsw=9", 768, 9},
                 {"SAR=5:4\nsw=9\nNEW_SAR=1", 819, 0},
                 {"SAR=0:0", 576, 0},
                 {"SAR=1:2000000000", 576, 0}};
    for (const auto& c : cases) {
        folder.write("u\\config.lyt", c.config);
        const WindowSettings settings(options);
        EXPECT_EQ(settings.gameSize.cy, c.height) << c.config;
        EXPECT_EQ(settings.frameSize.cx, c.frameWidth) << c.config;
    }
}

TEST(FontOverrides, TakeOnlyThePairsThatAreThere) {
    UxQuilletIni config("");
    // The text starts with a count, then names in pairs. The huge count must not be trusted: b
    // with an empty partner and a with ＭＳ 明朝 are whole pairs, while c has no partner and is
    // dropped. Writing gives the true count of 2 and sorts by the first name.
    config.setText("fontOverride", "2000000000,b,,a,ＭＳ 明朝,c");
    writeFontOverrides(config, readFontOverrides(config));
    EXPECT_EQ(config.readText("fontOverride"), "2,a,ＭＳ 明朝,b,");
}

TEST(MonitorSetting, KeepsThePicturesShapeInAModeOfAnotherAspect) {
    WINCNF_ setting = settingOf("1,0x20282,1,1024,768,0,0,0,0");
    setting.computeDisplaySize({1920, 1080}, {800, 600});
    // The flags are written in decimal: 33686146 is 0x2020282, the 0x20282 from the text with
    // 0x2000000 added.
    EXPECT_EQ(setting.toText(), "1,33686146,1,1024,768,0,768,600,0");
    EXPECT_THAT(
        setting.describe(800, {1920, 1080}, false).c_str(),
        HasSubstr("横を調整してアスペクト比を維持する\n　表示サイズ：768x600\n＋変形方法：ソフトウェア（バランス）"));
    // The 768x600 picture is centred in the 1024x768 mode: (1024 - 768) / 2 = 128 and (768 - 600)
    // / 2 = 84.
    EXPECT_EQ(placeBySetting(setting, {{1024, 768}, {800, 600}, {800, 600}, true}), FCRect(128, 84, 896, 684));
}

TEST(Monitors, GetAFirstSettingThatShowsTheWholeGame) {
    FakeMonitors desktop;
    const GameMonitors monitors({800, 600});
    const struct {
        int monitor;
        int preset;
        unsigned flags;
        int width;
    } cases[] = {{1, 0, 0x20180, 1024}, {1, 2, 0x2020282, 1024}, {1, 3, 0x3080183, 0}, {2, 0, 0x3020183, 0}};
    for (const auto& c : cases) {
        const WINCNF_ setting = monitors.autoConfigure({}, c.monitor, c.preset);
        EXPECT_EQ(setting.flags, c.flags) << c.monitor << " " << c.preset;
        EXPECT_EQ(setting.width, c.width) << c.monitor << " " << c.preset;
    }
    EXPECT_EQ(monitors.chooseMode(1, true), (FCSize{1600, 900}));
}

TEST(Monitors, AModeMatchesADesktopThatRunsAtTheHardwaresOwnRate) {
    const auto mode = [](DWORD depth, DWORD rate) {
        DEVMODEA record = FakeMonitors::mode(1024, 768, depth);
        record.dmDisplayFrequency = rate;
        return DEV_INFO_(record);
    };
    // Windows reports a rate of 0 or 1 for the hardware's default, so such a desktop matches a
    // mode of any rate. A real rate such as 60 has to be equal, and the colour depth must agree in
    // either case.
    const struct {
        DWORD desktopRate;
        DWORD depth;
        DWORD rate;
        bool matches;
    } cases[] = {{1, 32, 0, true}, {0, 32, 75, true}, {60, 32, 60, true}, {60, 32, 75, false}, {1, 16, 0, false}};
    for (const auto& c : cases)
        EXPECT_EQ(mode(c.depth, c.rate).hasDepthAndRateOf(mode(32, c.desktopRate)), c.matches)
            << c.desktopRate << " " << c.depth << " " << c.rate;
}

TEST_F(GameFolder, TheDesktopComesBackAfterFullScreen) {
    FakeMonitors desktop;
    ManualClock clock;
    const StartOptions options;
    const WindowSettings settings(options);
    const GameMonitors monitors({800, 600});
    const HWND other = CreateWindowA("STATIC", "other", WS_POPUP | WS_VISIBLE, 50, 60, 200, 100, 0, 0, 0, 0);
    {
        // The inner block ends the object's life before the checks, since its destructor is what
        // brings the desktop back.
        FullScreenMode mode(monitors, settings);
        // Of the four changes one takes effect: monitor 77, the refused 1600x900 and the later
        // 640x480 leave no entry in the list.
        mode.change(77, {1024, 768}, 0, nullptr);
        desktop.accepts = false;
        mode.change(1, {1600, 900}, 0, nullptr);
        desktop.accepts = true;
        mode.change(1, {1024, 768}, 0, nullptr);
        mode.change(1, {640, 480}, 0, nullptr);
        // Moves a foreign window during full screen, as a mode change may do; it has to return to
        // its old place and size.
        MoveWindow(other, 0, 0, 20, 20, FALSE);
    }
    EXPECT_THAT(desktop.changes, ElementsAre("WIDE 1024 x 768", "WIDE 1920 x 1080"));
    EXPECT_EQ(desktop.icon, FCPoint(1800, 900));
    RECT place;
    GetWindowRect(other, &place);
    EXPECT_EQ(FCRect(place), FCRect(50, 60, 250, 160));
    DestroyWindow(other);
}

TEST_F(GameFolder, TheSaveFolderIsMadeWithConsent) {
    const StartOptions options = StartOptions::read("/U a\\表");
    // Answers are used up in order: No to making the folder, OK to the notice that the start was
    // stopped, then Yes on the second call.
    ScriptedBoxes boxes{IDNO, IDOK, IDYES};
    EXPECT_FALSE(ensureSaveFolder(options, windows(6, 1)));
    EXPECT_THAT(boxes.lastText(), HasSubstr("実行を中止しました"));
    EXPECT_FALSE(folder.exists("a"));
    EXPECT_TRUE(ensureSaveFolder(options, windows(6, 1)));
    EXPECT_THAT(folder.list("a\\表"), ElementsAre());
}

TEST_F(GameFolder, WritingIsTestedAgainAfterWarden) {
    // A folder in the file's place is denied even to an administrator.
    const char* blocker = folder.makeFolder("u\\Stagora.system.dat");
    const StartOptions options = StartOptions::read("/U u");
    // For Windows XP the blocked file is no obstacle; for version 6.1 below it is.
    EXPECT_TRUE(ensureSaveFolder(options, windows(5, 1)));

    ScriptedBoxes boxes{IDOK, IDOK, IDYES, IDYES};
    RecordedLaunches warden;
    warden.results = {ERROR_FILE_NOT_FOUND};
    // The first launch fails with the scripted error and the second changes nothing. The third
    // removes the blocker, so two questions about trying again come before success.
    warden.program = [&](const auto&) { return warden.launches.size() == 3 && RemoveDirectoryA(blocker); };
    EXPECT_TRUE(ensureSaveFolder(options, windows(6, 1)));
    EXPECT_THAT(boxes.texts(), ElementsAre(HasSubstr("Windows 7 をご利用"), HasSubstr("実行に失敗"),
                                           HasSubstr("もう一度"), HasSubstr("もう一度")));
}

TEST(Environment, WarnsOfFewResourcesByDegree) {
    const UxOsVersion windows98 = windows(4, 10, VER_PLATFORM_WIN32_WINDOWS);
    for (const auto& [percent, outlook] :
         {std::pair{72, "72%では、動作に不具合"}, {75, "ぎりぎり"}, {79, "余裕のない"}}) {
        ScriptedBoxes boxes;
        EXPECT_EQ(checkEnvironment("game", windows98, percent), Environment::FewResourcesDeclined);
        EXPECT_THAT(boxes.texts(), ElementsAre(HasSubstr(outlook), HasSubstr("壁紙")));
    }
    // 80 percent is the first value tested that passes without a warning; 79 still brings one.
    EXPECT_EQ(checkEnvironment("game", windows98, 80), Environment::Accepted);
    EXPECT_EQ(checkEnvironment("game", windows(4, 0), {}), Environment::OldSystemDeclined);
}

}  // namespace
