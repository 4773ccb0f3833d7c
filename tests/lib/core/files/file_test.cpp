/*
 * Runs the file classes against real files in a temporary folder. ScriptedBoxes takes the place of
 * message boxes: it records their texts, hands back prepared answers and can run code while a box
 * is up, which is how a cause of failure is removed before a retry. The safe-save tests follow one
 * scheme, in which new contents go to a temporary beside the target and replace it on commit. The
 * name of that temporary tells which process made it, so that leftovers of ended processes can be
 * told from files still being written.
 */
#include "lib/core/files/file.h"

#include <gmock/gmock.h>

#include <tlhelp32.h>

#include <span>

#include "lib/core/files/byte_writer.h"
#include "lib/core/files/drop_files.h"
#include "lib/core/files/file_mapping.h"
#include "lib/core/files/ini_file.h"
#include "lib/core/files/replacement.h"
#include "lib/core/files/safe_file.h"
#include "lib/core/system/shortcut.h"
#include "tests/support/printers.h"
#include "tests/support/services.h"
#include "tests/support/temp_folder.h"

namespace {

using testing::ElementsAre;

class Files : public testing::Test {
protected:
    // The expected box text: the full path, directly followed by the cause.
    std::string about(const char* name, const char* cause) const { return folder.path(name) + std::string(cause); }

    TempFolder folder;
    ScriptedBoxes boxes;
};

void makeShortcut(const char* path, const char* target) {
    // Declared before the pointers, so that it is destroyed after them and COM is still available
    // when they release their objects.
    const ComScope com;
    ComPtr<IShellLinkA> link;
    ComPtr<IPersistFile> file;
    CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(link.put()));
    link->SetPath(target);
    link->QueryInterface(IID_PPV_ARGS(file.put()));
    wchar_t widePath[MAX_PATH];
    // IPersistFile takes wide paths only, hence the conversion from the ANSI code page.
    MultiByteToWideChar(CP_ACP, 0, path, -1, widePath, MAX_PATH);
    file->Save(widePath, TRUE);
}

TEST_F(Files, AFailedOpenNamesItsCauseAndThrowsOnCancel) {
    // Opened with a share mode of 0 and kept to the end of the test, so that any other open of
    // "busy" fails.
    const FCFile holder(folder.write("busy", ""), OPEN_EXISTING, GENERIC_READ, 0);
    // A missing file and a missing folder on the way to it have different texts. The character |
    // is not allowed in names, and its error has no text of its own, so the code 123 is shown
    // instead.
    const std::pair<const char*, const char*> cases[] = {
        {"none.lnk", "が\n見付かりません"},
        {"no\\file", "で\n指定されたパスが見付かりません"},
        {"busy", "は\n他のアプリケーションによって開かれています"},
        {"a|b", "\n未知のエラーです code:123"},
    };
    for (const auto& [name, cause] : cases) {
        EXPECT_THROW(FCFile().openRead(folder.path(name)), CannotOpenException);
        EXPECT_EQ(boxes.lastText(), about(name, cause));
    }
    EXPECT_EQ(boxes.shown[0].style, 0x12005u);
}

TEST_F(Files, AnOpenCanBeQuietOrRetried) {
    FCFile file;
    // The last argument suppresses the box, and the error is returned instead: 2 is the system's
    // code for a file that is not found.
    EXPECT_EQ(file.open(folder.path("a"), OPEN_EXISTING, GENERIC_READ, 0, 0, true), 2u);
    EXPECT_FALSE(tryReadWholeFile(folder.path("a")));
    EXPECT_TRUE(boxes.shown.empty());

    boxes.answers = {IDRETRY};
    // The file comes into being while the box is up, so the retry finds it.
    boxes.whileShown = [&] { folder.write("a", "late"); };
    EXPECT_EQ(asText(readWholeFile(folder.path("a"))), "late");
}

TEST_F(Files, FailedTransfersThrowTheirOwnExceptions) {
    FCFile file;
    file.openRead(folder.write("a", "x"));
    EXPECT_THROW(file.write("y", 1), CannotWriteException);
    // The same object is opened again, now for writing alone, so that reading is what fails. With
    // a share mode of 0 this open succeeds only if the earlier handle has been closed.
    file.open(folder.path("a"), OPEN_EXISTING, GENERIC_WRITE, 0);
    EXPECT_THROW(file.readBytes(), CannotReadException);
    EXPECT_THAT(boxes.texts(), ElementsAre(about("a", "は\n読み込み専用で開かれています"),
                                           about("a", "への\nアクセスは拒否されました。")));
}

TEST_F(Files, ShortcutsAreReadAndSavedThrough) {
    // The upper-case extension checks that a shortcut is recognised in either case. Writing to it
    // has to change the target and not the shortcut, and name gives the target's path.
    makeShortcut(folder.path("link.LNK"), folder.write("target.txt", "old"));
    writeWholeFile(folder.path("link.LNK"), "new");
    EXPECT_EQ(folder.read("target.txt"), "new");
    FCFile file;
    file.openRead(folder.path("link.LNK"));
    EXPECT_EQ(file.name(), folder.path("target.txt"));
}

TEST_F(Files, CopyToStopsAtTheCountOrTheEnd) {
    FCFile source, copy;
    source.openRead(folder.write("a", "0123456789"));
    copy.openReadWrite(folder.path("b"));
    // Copying starts at the current position, so the 0 is skipped. The three calls move nothing,
    // then "12345", then the remaining "6789" although 99 bytes were asked for. The third argument
    // does not limit the total: with 4, five bytes still go over.
    source.seek(FILE_BEGIN, 1);
    EXPECT_EQ(source.copyTo(copy, 0, 4), 0u);
    EXPECT_EQ(source.copyTo(copy, 5, 4), 5u);
    EXPECT_EQ(source.copyTo(copy, 99, 3), 4u);
    EXPECT_EQ(folder.read("b"), "123456789");
}

TEST_F(Files, AMoveReplacesOnlyWhenToldTo) {
    EXPECT_FALSE(moveFile(folder.write("a", "new"), folder.write("b", "old"), false));
    EXPECT_EQ(folder.read("b"), "old");
    EXPECT_TRUE(moveFile(folder.path("a"), folder.path("b"), true));
    EXPECT_EQ(folder.read("b"), "new");
    // The successful move took "a" away, so asking to read it brings up the box.
    EXPECT_FALSE(inquireReading(folder.path("a")));
    EXPECT_EQ(boxes.lastText(), about("a", "は\n存在しません。読み込み処理を中止します。"));
}

TEST(FCDropFiles, GivesDoubleByteNamesWhole) {
    // The literal's own terminator follows the last \0 and forms the double null that ends the
    // list. In Shift-JIS the second byte of 表 equals a backslash, so code that looks at single
    // bytes would split the name there.
    constexpr wchar_t kNames[] = L"C:\\予定表.txt\0D:\\b\0";
    ByteWriter drop;
    drop.write(DROPFILES{sizeof(DROPFILES), {3, 4}, FALSE, TRUE});
    drop.write(kNames);
    // For GMEM_FIXED memory the handle is the address itself, so it can be filled directly and
    // passed on as an HDROP.
    const HGLOBAL block = GlobalAlloc(GMEM_FIXED, drop.size());
    std::memcpy(block, drop.data().data(), drop.size());

    FCDropFiles files;
    EXPECT_TRUE(files.attach(static_cast<HDROP>(block)));
    EXPECT_EQ(files.point(), FCPoint(3, 4));
    EXPECT_STREQ(files.nextFile(), "C:\\予定表.txt");
    EXPECT_STREQ(files.nextFile(), "D:\\b");
    EXPECT_EQ(files.nextFile(), nullptr);
}

TEST_F(Files, TimesAreCompared) {
    // "old" and "same" get the same day, which provides the case of equal times.
    for (const auto& [name, day] : {std::pair{"old", 1}, {"same", 1}, {"new", 2}}) {
        folder.write(name, "");
        folder.setWriteDay(name, day);
    }
    // 0 means that neither file exists, 1 that only the second does and -1 that only the first
    // does. 2 means that the second is newer. Equal times give -2, the same as a newer first file.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"no", "no", 0},   {"no", "old", 1},   {"old", "no", -1},
        {"old", "new", 2}, {"new", "old", -2}, {"old", "same", -2},
    };
    // Another program may hold a file open and share it with nobody.
    const UniqueFileHandle held(
        CreateFileA(folder.path("new"), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    // The handle stays open to the end of the test, so the comparisons below must get the time of
    // "new" in a way its share mode does not block.
    ASSERT_TRUE(held);
    for (const auto& [first, second, age] : cases)
        EXPECT_EQ(compareFileTimes(folder.path(first), folder.path(second)), FileAge{age}) << first << " " << second;

    FILETIME time{};
    // With one name empty, the time of the other is taken. The comparison after it is strict: an
    // equal time is not newer.
    EXPECT_TRUE(getNewerFileTime(folder.path("old"), {}, time));
    EXPECT_FALSE(isFileNewerThan(folder.path("same"), time));
    EXPECT_TRUE(isFileNewerThan(folder.path("new"), time));
}

TEST_F(Files, ASafeSaveChangesNothingUntilItIsCommitted) {
    const char* path = folder.write("台本表", "months of writing");
    // The temporary object is destroyed at the end of the statement without a commit, so its four
    // bytes must never reach the target.
    SafeFile(path).write("half", 4);
    EXPECT_EQ(folder.read("台本表"), "months of writing");

    writeWholeFile(path, "short");
    EXPECT_EQ(folder.read("台本表"), "short");
    // Neither the abandoned save nor the committed one leaves its temporary behind.
    EXPECT_THAT(folder.list(), ElementsAre("台本表"));
}

TEST_F(Files, ASafeSaveRemovesWhatAKilledSaveOfItsTargetLeft) {
    const char* path = folder.write("台本表", "old");
    const FCPathName target(path);
    // The test relies on no running process having this id.
    constexpr DWORD kEnded = 0x7FFFFFF0;
    const FCString killed = nextNameBeside(target, kEnded);
    const FCString otherTarget = nextNameBeside(FCPathName(folder.path("other")), kEnded);
    // Without an id the name belongs to this process, which is running, so the file counts as a
    // save still in progress.
    const FCString live = nextNameBeside(target);
    for (const FCString& name : {killed, otherTarget, live})
        folder.write(FCPathName(name).getFileName(), "half");

    // Saving a file also clears away leftovers, but only those made for the same target by a
    // process that has ended.
    writeWholeFile(path, "new");
    EXPECT_FALSE(fileExists(killed));
    EXPECT_TRUE(fileExists(otherTarget));
    EXPECT_TRUE(fileExists(live));
    EXPECT_EQ(folder.read("台本表"), "new");
}

/// A process other than this one that is running.
DWORD someOtherRunningProcess() {
    const UniqueKernelHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    // Process32First fails unless the size is set beforehand.
    PROCESSENTRY32 entry{.dwSize = sizeof entry};
    for (bool more = Process32First(snapshot.get(), &entry); more; more = Process32Next(snapshot.get(), &entry)) {
        // Id 0 is skipped because it is the idle process, which leaves 0 free to mean that nothing
        // was found.
        if (entry.th32ProcessID != GetCurrentProcessId() && entry.th32ProcessID != 0)
            return entry.th32ProcessID;
    }
    return 0;
}

/// The name that older builds gave the same temporary, which tells its process by the id alone.
FCString olderName(const FCString& name) {
    // Cuts out the field between the last two hyphens, which is the start time. For example,
    // .00000000-7ffffff0-1-0.tmp becomes .00000000-7ffffff0-0.tmp.
    const std::string_view text = name;
    const std::size_t serial = text.rfind('-');
    const std::size_t start = text.rfind('-', serial - 1);
    return FCString(std::string(text.substr(0, start)) + std::string(text.substr(serial)));
}

TEST_F(Files, AFolderSweepRemovesOnlyWhatSavesOfEndedProcessesLeft) {
    constexpr DWORD kEnded = 0x7FFFFFF0;
    const DWORD running = someOtherRunningProcess();
    ASSERT_NE(running, 0u);
    const DWORD self = GetCurrentProcessId();
    const std::uint64_t runningStart = processStartTime(running);
    ASSERT_NE(runningStart, 0u);
    const auto path = [&](const char* name) { return FCPathName(folder.path(name)); };
    // An ended process's id is soon given to another, as this one's may have been: the start tells them apart.
    const FCString killed[] = {nextNameBeside(path("a"), kEnded),
                               nextNameBeside(path("台本\\表\\b"), kEnded),
                               nextNameBeside(path("台本\\e"), self, processStartTime() - 1),
                               nextNameBeside(path("f"), running, runningStart + 1),
                               olderName(nextNameBeside(path("g"), kEnded)),
                               olderName(nextNameBeside(path("h")))};
    // A running process protects its files if the start time matches, or if the name has the older
    // form without one, as for "i". The older form under this process's own id, as for "h" above,
    // is removed all the same: this process writes the newer form, so an ended one must have left
    // it.
    const FCString kept[] = {nextNameBeside(path("台本\\c")), nextNameBeside(path("台本\\d"), running, runningStart),
                             olderName(nextNameBeside(path("i"), running))};
    for (const auto& names : {std::span<const FCString>(killed), std::span<const FCString>(kept)}) {
        // The names are full paths, while the folder's write takes names relative to itself, so
        // the front part is cut off.
        for (const FCString& name : names)
            folder.write(std::string_view(name).substr(std::string_view(folder.path()).size()), "half");
    }
    // However like ours they look, names of other forms are not ours to delete; nor is a folder.
    const char* others[] = {"x.tmp",
                            ".tmp",
                            "台本\\.0000000-7ffffff0-0.tmp",
                            ".00000000-7ffffff0.tmp",
                            ".00000000-7ffffff0-0.tmp.bak",
                            ".0000000g-7ffffff0-0.tmp",
                            ".00000000-7FFFFFF0-0.tmp",
                            "00000000-7ffffff0-0.tmp",
                            ".00000000--0.tmp",
                            ".00000000-7ffffff0-10000000000000000-0.tmp",
                            ".00000000-7ffffff0-1-2-0.tmp"};
    // The near misses include seven digits in place of eight, the letter g, upper-case digits, no
    // leading dot, an empty id, a start time of seventeen digits and one field too many.
    for (const char* name : others)
        folder.write(name, "mine");
    // This name has the older form and an ended process's id, so only its being a folder keeps it.
    folder.makeFolder(".00000000-7ffffff0-1.tmp");

    removeStaleNamesWithin(folder.path());
    for (const FCString& name : killed)
        EXPECT_FALSE(fileExists(name)) << name;
    for (const FCString& name : kept)
        EXPECT_TRUE(fileExists(name)) << name;
    for (const char* name : others)
        EXPECT_TRUE(folder.exists(name)) << name;
    EXPECT_TRUE(folder.exists(".00000000-7ffffff0-1.tmp"));
}

TEST_F(Files, ASafeSaveRespectsFilesThatAreReadOnlyOrInUse) {
    const char* path = folder.write("a", "old");
    SetFileAttributesA(path, FILE_ATTRIBUTE_READONLY);
    EXPECT_THROW(writeWholeFile(path, "new"), CannotOpenException);
    // The attribute has to go, or the next save would fail for this reason and not because of the
    // open reader.
    SetFileAttributesA(path, FILE_ATTRIBUTE_NORMAL);

    FCFile reader;
    reader.openRead(path);
    EXPECT_THROW(writeWholeFile(path, "new"), CannotOpenException);
    EXPECT_THAT(boxes.texts(), ElementsAre(about("a", "\nアクセスが拒否されました"),
                                           about("a", "は\n他のアプリケーションによって開かれています")));
    EXPECT_EQ(folder.read("a"), "old");
    EXPECT_THAT(folder.list(), ElementsAre("a"));

    boxes.answers = {IDRETRY};
    // Closing the reader while the box is up removes the obstacle, so the retry completes the
    // save.
    boxes.whileShown = [&] { reader.close(); };
    writeWholeFile(path, "new");
    EXPECT_EQ(folder.read("a"), "new");
}

TEST_F(Files, AMappingMovesItsViewOnDemand) {
    std::string contents(1 << 20, '.');
    contents.replace(70000, 4, "here");
    FCFileMapping mapping;
    EXPECT_FALSE(mapping.openRead(folder.path("missing")));
    // A mapping with no file open gives an empty view.
    EXPECT_TRUE(mapping.view(0, 1).empty());

    ASSERT_TRUE(mapping.openRead(folder.write("big", contents)));
    mapping.setMapUnit(4096);
    EXPECT_EQ(asText(mapping.view(70000, 4)), "here");
    EXPECT_EQ(asText(mapping.view(69999, 2)), ".h");
    // Views must start at a multiple of the system's allocation granularity of 64 KiB, so 70000
    // goes down to 65536. The text ends 4468 bytes after that, which takes two units of 4096.
    EXPECT_EQ(mapping.viewOffset(), 65536u);
    EXPECT_EQ(mapping.viewSize(), 8192u);
    // A view is cut at the end of the file, and one that starts there is empty.
    EXPECT_EQ(mapping.view(contents.size() - 3, MAXDWORD).size(), 3u);
    EXPECT_TRUE(mapping.view(contents.size(), 1).empty());
    EXPECT_EQ(mapping.mapAll().size(), contents.size());
}

TEST_F(Files, IniFilesAreWrittenAndRead) {
    FCIniFile ini;
    // Writing fails until a file name has been set by open.
    EXPECT_FALSE(ini.writeInt("early", 1, "setting"));
    // The result is false because the file doesn't exist yet, but the name is kept and the writes
    // below create it. With true as second argument, as at the end of the test, a missing file is
    // accepted.
    EXPECT_FALSE(ini.open(folder.path("a.ini")));
    // Sets the section for the calls that name none.
    ini.setSection("setting");
    ini.writeInt("FIT", -5);
    ini.writeString("TITLE", "予定表");
    ini.writeString("mask", "0x1F", "option");
    ini.writeString("blank", "", "option");
    EXPECT_EQ(folder.read("a.ini").find("[setting]\r\nFIT=-5\r\nTITLE=予定表\r\n"), 0u);

    EXPECT_EQ(ini.getString("TITLE"), "予定表");
    // Numbers may be hexadecimal: 0x1F is 31. A key that exists with no value gives 0, and the
    // default 7 is used only where the key is missing, as "mask" is from the current section.
    EXPECT_EQ(ini.getInt("mask", 7, "option"), 31);
    EXPECT_EQ(ini.getInt("blank", 7, "option"), 0);
    EXPECT_EQ(ini.getInt("mask", 7), 7);
    EXPECT_TRUE(ini.open(folder.path("b.ini"), true));
}

}  // namespace
