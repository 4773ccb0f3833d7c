/*
 * Checks the wrappers around threads, locks, the clipboard, the registry, launched programs and
 * the regular expression library, mostly against the real system. Timing runs on ManualClock
 * instead, and the tests of openForUser record launches and boxes rather than performing them.
 * Threads are held at known points by an event or by the depth of a lock, so that their states can
 * be checked without guessing at timing.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "lib/core/system/clipboard.h"
#include "lib/core/system/command_line.h"
#include "lib/core/system/event.h"
#include "lib/core/system/jre32.h"
#include "lib/core/system/os_version.h"
#include "lib/core/system/registry.h"
#include "lib/core/system/thread.h"
#include "lib/core/system/tick_timer.h"
#include "tests/support/locations.h"
#include "tests/support/printers.h"
#include "tests/support/services.h"
#include "tests/support/temp_folder.h"

TEST(FCThread, RunsOneProcedureAtATime) {
    // The event stays set once it is set, so the second run further down passes its wait at once.
    FCEvent mayEnd(true, false);
    // A plain int is enough, since it is read only while the thread is suspended or after it has
    // ended.
    int runs = 0;
    const auto work = [&] {
        ++runs;
        mayEnd.wait();
    };
    FCThread thread;
    EXPECT_EQ(thread.resume(), -1);
    ASSERT_TRUE(thread.start(work, CREATE_SUSPENDED));
    // While the first procedure is pending, a further start reports success but runs nothing: the
    // count after the wait is 1, not 2.
    EXPECT_TRUE(thread.start(work));
    EXPECT_EQ(runs, 0);
    // The result is the suspend count before the call, as ResumeThread gives it; without a thread
    // it was -1 above.
    EXPECT_EQ(thread.resume(), 1);
    EXPECT_EQ(thread.wait(1), DWORD{WAIT_TIMEOUT});
    mayEnd.set();
    thread.wait();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(thread.isRunning() || thread.postMessage(WM_APP));
    thread.start(work);
    thread.wait();
    EXPECT_EQ(runs, 2);
}

TEST(FCCriticalSection, CountsThoseWhoWait) {
    FCCriticalSection section;
    // Declared outside the block, because waiting for it while the lock is still held would never
    // end.
    FCThread other;
    std::atomic<bool> entered = false;
    {
        const FCAutoLock lock(section);
        other.start([&] {
            const FCAutoLock second(section);
            entered = true;
        });
        // The depth counts the holder and those who wait. The loop gives up after 5000 rounds, so
        // a fault fails the test instead of hanging it.
        for (int i = 0; i < 5000 && section.depth() < 2; ++i)
            Sleep(1);
        EXPECT_EQ(section.depth(), 2);
        EXPECT_FALSE(entered);
    }
    other.wait();
    EXPECT_EQ(section.depth(), 0);
}

TEST(FCTickTimer, CountsWorkTowardsAStep) {
    ManualClock clock;
    FCTickTimer timer;
    clock.now += 5;
    // Five of the 20 ms have passed, so 15 are slept. The next interval is over after 30 and
    // sleeps not at all.
    EXPECT_EQ(timer.waitInterval(20), 20u);
    clock.now += 30;
    timer.waitInterval(20);
    EXPECT_EQ(timer.waitFor(20, nullptr), DWORD{WAIT_TIMEOUT});
    // An event that is already set ends the wait without a sleep, so the recorded sleeps are 15
    // and 20 only.
    EXPECT_EQ(timer.waitFor(20, FCEvent(true, true).handle()), WAIT_OBJECT_0);
    EXPECT_THAT(clock.sleeps, testing::ElementsAre(15, 20));
    // A clock that has gone back must give 0, not the huge number of an unsigned difference.
    clock.now = 3;
    EXPECT_EQ(timer.elapsed(), 0u);
}

TEST(FCCmdParam, SplitsOptionsAndValues) {
    // A slash makes an option only at the start of an unquoted word and is then dropped; a minus
    // sign does not. A closing quote ends the token even with text right behind it, an unclosed
    // one runs to the end of the line, and an empty pair still counts as a token.
    const std::pair<const char*, std::vector<FCCmdParam::Token>> cases[] = {
        {" \t", {}},
        {"/P 1\t/C \"予定 表\"", {{"P", true}, {"1"}, {"C", true}, {"予定 表"}}},
        {"\"\" -x a/b", {{""}, {"-x"}, {"a/b"}}},
        {"\"/a\"b \"open", {{"/a"}, {"b"}}},
    };
    for (const auto& [line, tokens] : cases)
        EXPECT_EQ(FCCmdParam(line).tokens(), tokens) << line;
}

TEST(Clipboard, CarriesAPrivateFormatBesideText) {
    FCClipboardText plain;
    FCClipboardLocalText local(nullptr, "QuilletTest");
    // True empties the clipboard first; the false below adds the private text beside the plain
    // one.
    ASSERT_TRUE(plain.setText("予定表", true));
    EXPECT_EQ(local.getText(), "");
    ASSERT_TRUE(local.setText("private", false));
    EXPECT_EQ(plain.getText(), "予定表");
    // The format is found by its name, so another object with the same name reads the same data.
    EXPECT_EQ(FCClipboardLocalText(nullptr, "QuilletTest").getText(), "private");

    // These bytes have no closing zero, so the reader has to take the length from the data.
    FCClipboard().setData(local.format(), asBytes("no terminator..."), true);
    EXPECT_EQ(local.getText(), "no terminator...");
    local.clear();
    EXPECT_EQ(local.getText(), "");
}

TEST(Clipboard, ReportsThatAnotherWindowHoldsIt) {
    FCClipboard holder(GetDesktopWindow());
    ASSERT_TRUE(holder.open());
    EXPECT_FALSE(FCClipboardText().setText("lost"));
}

TEST(FCRegistry, CreatesOpensAndReadsKeys) {
    constexpr const char* kKey = "Software\\QuilletRegistryTest";
    FCRegistry registry;
    EXPECT_FALSE(registry.open(HKEY_CURRENT_USER, kKey));
    EXPECT_FALSE(registry.setString("name", "x"));
    // A volatile key is not kept across a restart, even if the test stops before it deletes the
    // key.
    ASSERT_TRUE(registry.create(HKEY_CURRENT_USER, kKey, REG_OPTION_VOLATILE));
    registry.setString("name", "予定表");
    // Binary data without a closing zero is still read back as text, up to its own length.
    registry.setValue("raw", REG_BINARY, asBytes("unended"));

    ASSERT_TRUE(registry.open(HKEY_CURRENT_USER, kKey));
    EXPECT_EQ(registry.getString("name"), "予定表");
    EXPECT_EQ(registry.getString("raw"), "unended");
    EXPECT_EQ(registry.getString("missing"), "");
    // The key is still open here; Windows removes it when the last handle is closed.
    RegDeleteKeyA(HKEY_CURRENT_USER, kKey);
}

TEST(UxOsVersion, ComparesByPlatform) {
    OSVERSIONINFOEXA info{};
    info.dwMajorVersion = 6;
    info.dwMinorVersion = 1;
    info.dwPlatformId = VER_PLATFORM_WIN32_NT;
    // The first number is for the Windows 95 line and the second for NT, with the major version in
    // the high byte: 6.1 is 0x0601. With -1 no version of that platform is enough.
    EXPECT_TRUE(UxOsVersion(info).isAtLeast(-1, 0x0601));
    EXPECT_FALSE(UxOsVersion(info).isAtLeast(0, 0x0602));
    info.dwPlatformId = VER_PLATFORM_WIN32_WINDOWS;
    EXPECT_FALSE(UxOsVersion(info).isAtLeast(-1, 0x0500));
    EXPECT_TRUE(UxOsVersion().isAtLeast(-1, 0x0501));
}

TEST(LaunchService, WaitsForTheExitCode) {
    LaunchService& launcher = LaunchService::current();
    EXPECT_EQ(launcher.run({.file = "cmd.exe", .parameters = "/c exit 7", .show = SW_HIDE}), 7u);
    // A program that cannot be started gives no value, which differs from any exit code.
    EXPECT_FALSE(launcher.run({.file = "C:\\no such program.exe"}));

    // Both output streams are read as they come, so that more than a pipe holds does not leave the program waiting.
    FCString output;
    // Both streams end up in one text. The blank before 1>&2 belongs to what echo writes, hence
    // the blank after 誤り. The 5000 empty lines and the two texts make 5002 line ends.
    EXPECT_EQ(launcher.run({.file = "cmd.exe",
                            .parameters = "/c echo 表示& echo 誤り 1>&2& for /l %i in (1,1,5000) do @echo.& exit 3",
                            .show = SW_HIDE,
                            .output = &output}),
              3u);
    EXPECT_TRUE(output.startsWith("表示\r\n誤り \r\n")) << output.view().substr(0, 40);
    EXPECT_EQ(std::ranges::count(output.view(), '\n'), 5002);
    EXPECT_FALSE(launcher.run({.file = "C:\\no such program.exe", .output = &output}));
}

TEST(OpenForUser, FallsBackOnATextViewerAndSaysWhatCouldNotBeOpened) {
    const TempFolder folder;
    const std::string kFile = folder.write("作品\\表.pln", "text");
    const std::string missing = folder.path("作品\\missing.html");
    const std::string viewer = findAssociatedProgram(".txt").value_or(findProgram("notepad.exe")).c_str();
    ASSERT_FALSE(viewer.empty()) << "every system has a text viewer";
    // The results are what the recorded launches return in turn; where they are left empty, the
    // expected launches succeed. An empty box text also means that openForUser must return true.
    const struct {
        OpenAs kind;
        std::deque<int> results;
        std::vector<std::string> started;
        std::string shown;      ///< the box, empty for none
        std::string file = {};  ///< empty: the text
    } cases[] = {
        {OpenAs::Itself, {}, {kFile}, ""},
        {OpenAs::Text, {SE_ERR_NOASSOC}, {kFile, viewer}, ""},
        {OpenAs::Itself,
         {SE_ERR_NOASSOC},
         {kFile},
         "次のファイルを開けませんでした。\n" + std::string(kFile) + "\n\n関連づけられていません"},
        {OpenAs::Text,
         {ERROR_FILE_NOT_FOUND, ERROR_FILE_NOT_FOUND},
         {kFile, viewer},
         "次のファイルを開けませんでした。\n" + std::string(kFile) + "\n\nファイルが見つかりません"},
        // No viewer is asked to open a page that is not there, which it would offer to make; a text that the author
        // writes may be made so.
        {OpenAs::Text, {}, {missing}, "", missing},
        {OpenAs::Page,
         {},
         {},
         "次のファイルを開けませんでした。\n" + missing + "\n\nファイルが見つかりません",
         missing},
    };
    for (const auto& c : cases) {
        const std::string& file = c.file.empty() ? kFile : c.file;
        RecordedLaunches launches;
        launches.results = c.results;
        ScriptedBoxes boxes;
        EXPECT_EQ(openForUser(file, c.kind), c.shown.empty()) << c.shown;
        std::vector<std::string> started;
        for (const auto& launch : launches.launches)
            started.push_back(launch.file);
        EXPECT_EQ(started, c.started) << c.shown;
        // A second launch is the viewer's. The path goes to it in quotes, so that blanks do not
        // split it.
        if (started.size() > 1) {
            EXPECT_EQ(launches.launches[1].parameters, "\"" + file + "\"");
        }
        EXPECT_EQ(boxes.lastText(), c.shown);
    }
}

TEST(UxJRE32, MatchesWholeCharacters) {
    UxJRE32 regex;
    ASSERT_TRUE(regex.load(productPath("tools\\JRE32.DLL")) && regex.open());
    // In code page 932 the second byte of ア is that of A, and the second byte of ポ is that of the
    // sign for alternatives. Matching by bytes would find A in ア and split the pattern ポ in two.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"b+c$", "abbc", true}, {"^b", "abbc", false},      {"表.$", "予定表示", true},
        {"A", "ア", false},     {"[あ-ん]", "カナ", false}, {"ポ", "ホ", false},
    };
    for (const auto& [pattern, text, matches] : cases) {
        ASSERT_TRUE(regex.compile(pattern)) << pattern;
        EXPECT_EQ(regex.match(text), matches) << pattern;
    }
    EXPECT_FALSE(regex.compile("("));
    // A failed pattern must fail again when repeated and must not leave the previous one, ポ, in
    // force.
    EXPECT_FALSE(regex.compile("("));
    EXPECT_FALSE(regex.match("ポ"));

    // The temporary object lets go of the library at once; the first object must be able to go on
    // using it.
    EXPECT_TRUE(UxJRE32().load());
    EXPECT_TRUE(regex.compile("ポ") && regex.match("ポ"));
}

TEST(UxJRE32, RefusesAnotherLibrary) {
    UxJRE32 regex;
    // The file is a library but not the expected one, so loading is refused and the later calls
    // return false.
    EXPECT_FALSE(regex.load(productPath("ogg.dll")));
    EXPECT_FALSE(regex.open() || regex.compile("a") || regex.match("a"));
}
