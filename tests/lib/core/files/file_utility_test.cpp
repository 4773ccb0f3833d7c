/*
 * Copies, removes and compares real folder trees in a temporary folder. The FileTrees fixture
 * records message boxes and answers them from a script, while FixedAnswer takes over the question
 * asked before a file is overwritten. Results are checked three ways: by the return value, by what
 * is on disk afterwards and by the boxes shown. Names with a trailing backslash stand for folders,
 * and several tests depend on that.
 */
#include "lib/core/files/file_utility.h"

#include <gmock/gmock.h>

#include "lib/core/files/file.h"
#include "tests/support/printers.h"
#include "tests/support/services.h"
#include "tests/support/temp_folder.h"

namespace {

using namespace FCFileUty;
using testing::ElementsAre;
using testing::HasSubstr;

class FileTrees : public testing::Test {
protected:
    void writeOnDay(const char* name, const char* contents, int day) {
        folder.write(name, contents);
        folder.setWriteDay(name, day);
    }
    // The file stays open for as long as the returned object lives, so callers keep it in a
    // variable. The share mode decides what others may still do with the file.
    FCFile hold(const char* name, DWORD share) { return {folder.path(name), OPEN_EXISTING, GENERIC_READ, share}; }
    bool copyNamed(const char* destination, const char* source, DWORD flags) {
        return copy(folder.path(destination), folder.path(source), flags);
    }

    TempFolder folder;
    ScriptedBoxes boxes;
};

// Gives the same answer to every overwrite question for as long as it exists, and counts the
// questions.
struct FixedAnswer : OverwriteService {
    FixedAnswer(int button, DWORD flags) : button(button), flags(flags) {}
    int ask(HWND, FCContainerQueryCopy& query) override {
        ++asked;
        // The flags written here go back to the copy, which may use them for the files that
        // follow.
        query.flags = flags;
        return button;
    }

    int button;
    DWORD flags;
    int asked = 0;
    // Declared last, so the service is replaced only after the other members are set, and is
    // restored before they go.
    ServiceOverride<OverwriteService> inForce{*this};
};

TEST_F(FileTrees, ACopyTakesTheTreeButNoDotNames) {
    // In Shift-JIS the second byte of 表 equals a backslash, so the name shows whether paths are
    // split by characters or by bytes.
    folder.write("from\\表\\a.txt", "a");
    folder.write("from\\.hidden", "");
    folder.makeFolder("from\\empty");
    EXPECT_TRUE(copyNamed("to\\deep\\", "from\\", 0));
    EXPECT_THAT(folder.list("to\\deep"), ElementsAre("empty", "表"));
    EXPECT_EQ(folder.read("to\\deep\\表\\a.txt"), "a");

    EXPECT_TRUE(copyNamed("new\\b.txt", "from\\表\\a.txt", 0));
    EXPECT_EQ(folder.read("new\\b.txt"), "a");
    // The destination lies inside the source. The copy must not descend into the folder it is
    // filling, so "backup" does not appear within itself.
    EXPECT_TRUE(copyNamed("from\\backup\\", "from\\", 0));
    EXPECT_THAT(folder.list("from\\backup"), ElementsAre("empty", "表"));
}

TEST_F(FileTrees, TheFlagsDecideWhatIsReplaced) {
    // The source is from day 2. kOverwrite replaces even a newer target, and kOverwriteOlder only
    // one that is strictly older, so an equal day keeps it. In combinations the more cautious flag
    // wins over kOverwrite.
    const struct {
        DWORD flags;
        int destinationDay;
        const char* result;
    } cases[] = {
        {0, 1, "kept"},
        {kOverwrite, 3, "copied"},
        {kOverwriteOlder, 1, "copied"},
        {kOverwriteOlder, 2, "kept"},
        {kOverwriteOlder | kOverwrite, 3, "kept"},
        {kNeverOverwrite | kOverwrite, 1, "kept"},
    };
    writeOnDay("source", "copied", 2);
    for (const auto& c : cases) {
        writeOnDay("target", "kept", c.destinationDay);
        // A target that may be replaced is replaced even though it is read-only. The attribute is
        // cleared after each case so that the next one can write the file.
        SetFileAttributesA(folder.path("target"), FILE_ATTRIBUTE_READONLY);
        EXPECT_TRUE(copyNamed("target", "source", c.flags));
        EXPECT_EQ(folder.read("target"), c.result) << c.flags;
        clearAttributes(folder.path("target"), FILE_ATTRIBUTE_READONLY);
    }
    // Both names mean the same file, in another spelling and case. The copy must succeed without
    // destroying the contents.
    EXPECT_TRUE(copyNamed(".\\SOURCE", "source", kOverwrite));
    EXPECT_EQ(folder.read("source"), "copied");
    EXPECT_THAT(folder.list(), ElementsAre("source", "target"));
}

TEST_F(FileTrees, TheOverwriteAnswerSteersTheRestOfTheCopy) {
    // In the first case the new flags no longer contain kAskOverwrite, so the answer also covers
    // b. In the second they do, so b brings another question, but kNeverOverwrite keeps both
    // files. Leaving one file ignores the flags of the answer and asks again for the next.
    // Cancelling ends the copy at the first question.
    const struct {
        int button;
        DWORD flags;
        int asked;
        bool succeeds;
        const char* result;
    } cases[] = {
        {IDOK, kOverwrite, 1, true, "new"},
        {IDOK, kNeverOverwrite | kAskOverwrite, 2, true, "old"},
        {OverwriteService::kLeaveThisFile, 0, 2, true, "old"},
        {IDCANCEL, 0, 1, false, "old"},
    };
    for (const auto& c : cases) {
        for (const std::string name : {"a", "b"}) {
            folder.write("from\\" + name, "new");
            folder.write("to\\" + name, "old");
        }
        FixedAnswer answer(c.button, c.flags);
        EXPECT_EQ(copyNamed("to\\", "from\\", kOverwrite | kAskOverwrite), c.succeeds);
        EXPECT_EQ(answer.asked, c.asked);
        EXPECT_EQ(folder.read("to\\a"), c.result);
        EXPECT_EQ(folder.read("to\\b"), c.result);
    }
}

TEST_F(FileTrees, AFailedFileFailsTheCopyAndKeepsItsDestination) {
    folder.write("from\\a", "new");
    folder.write("from\\b", "new");
    folder.write("to\\a", "old");
    // Others may still read this target but not write or replace it. The copy reports that, goes
    // on to b and returns false at the end.
    const FCFile inUse = hold("to\\a", FILE_SHARE_READ);
    EXPECT_FALSE(copyNamed("to\\", "from\\", kOverwrite));
    EXPECT_THAT(boxes.texts(), ElementsAre(HasSubstr("他のアプリケーションで利用されているため")));
    EXPECT_EQ(folder.read("to\\a"), "old");
    EXPECT_THAT(folder.list("to"), ElementsAre("a", "b"));

    EXPECT_FALSE(copyNamed("to\\", "missing", 0));
    // "to\b" is a file, so no folder can be created below it.
    EXPECT_FALSE(copyNamed("to\\b\\sub\\", "from\\a", 0));
    EXPECT_THAT(boxes.lastText(), HasSubstr("作成できません"));
    // With nothing shared, the source itself can't be read this time.
    const FCFile locked = hold("from\\b", 0);
    EXPECT_FALSE(copyNamed("other", "from\\b", 0));
    EXPECT_EQ(boxes.shown.back().title, "FCFileUty - copy");
}

TEST_F(FileTrees, ProgressIsToldOfEachEntryAndCanAbort) {
    using enum Step;
    folder.write("from\\a", "");
    std::vector<Step> steps;
    bool goOn = true;
    const ProgressCallback record = [&](Step step, const char*, const char*) {
        steps.push_back(step);
        return goOn;
    };
    copy(folder.path("b"), folder.path("from\\a"), 0, record);
    // The exchange also empties the record, ready for the next copy.
    EXPECT_THAT(std::exchange(steps, {}), ElementsAre(Begin, Entry, EntryDone, Succeeded));
    // A folder can't be copied to a destination without a trailing backslash, so its entry is
    // aborted and the whole copy fails.
    copy(folder.path("no backslash"), folder.path("from\\"), 0, record);
    EXPECT_THAT(std::exchange(steps, {}), ElementsAre(Begin, Entry, EntryAborted, Failed));
    // A callback that returns false stops the copy before the target has been created.
    goOn = false;
    EXPECT_FALSE(copy(folder.path("c"), folder.path("from\\a"), 0, record));
    EXPECT_FALSE(folder.exists("c"));
}

TEST_F(FileTrees, RemovalAsksOnceAboutReadOnlyFiles) {
    for (const char* name : {"tree\\a", "tree\\表\\b"})
        SetFileAttributesA(folder.write(name, ""), FILE_ATTRIBUTE_READONLY);
    // No refuses the forced deletion and Yes then confirms stopping the whole removal.
    boxes.answers = {IDNO, IDYES};
    EXPECT_FALSE(remove(folder.path("tree\\"), false));
    EXPECT_THAT(boxes.texts(), ElementsAre(HasSubstr("強制削除を試みますか？"), "削除処理を中断しますか？"));

    const ScriptedBoxes agreeing{IDYES};
    EXPECT_TRUE(remove(folder.path("tree\\"), false));
    // One box is enough for two read-only files, so the first Yes holds for the rest of the tree.
    EXPECT_EQ(agreeing.shown.size(), 1u);
    EXPECT_FALSE(folder.exists("tree"));
}

TEST_F(FileTrees, RemovalGoesOnPastAFileInUse) {
    folder.write("tree\\a", "");
    folder.write("tree\\b", "");
    const FCFile inUse = hold("tree\\a", FILE_SHARE_READ);
    EXPECT_FALSE(remove(folder.path("tree\\"), true));
    EXPECT_THAT(folder.list("tree"), ElementsAre("a"));
    // Since "a" stays, its folder can't be removed either, which brings the second box. The file
    // "b" has been deleted regardless.
    EXPECT_THAT(boxes.texts(), ElementsAre(HasSubstr("削除できません"), HasSubstr("空ではありません")));
}

TEST_F(FileTrees, RemovingAnEmptyNameSparesTheCurrentFolder) {
    folder.write("precious", "");
    // If an empty name were taken for the current folder, the loss would be limited to this
    // temporary one, and "precious" would reveal it.
    const CurrentFolder current(folder.path());
    EXPECT_FALSE(remove("", true));
    EXPECT_TRUE(folder.exists("precious"));
}

TEST_F(FileTrees, CopyFolderTreeHonoursItsFlags) {
    folder.write("from\\a", "");
    folder.write("from\\sub\\b", "");
    // Without kCreateTarget a missing target is an error, and nothing is created.
    EXPECT_FALSE(copyFolderTree(folder.path("from"), folder.path("to"), kCopySubfolders));
    EXPECT_FALSE(folder.exists("to"));
    // Without kCopySubfolders the folder "sub" is left out and the copy still succeeds.
    EXPECT_TRUE(copyFolderTree(folder.path("from"), folder.path("to"), kCreateTarget));
    EXPECT_THAT(folder.list("to"), ElementsAre("a"));

    folder.write("from\\a", "new");
    EXPECT_TRUE(copyFolderTree(folder.path("from"), folder.path("to"), kCreateTarget | kCopySubfolders | kOverwrite));
    EXPECT_TRUE(folder.exists("to\\sub\\b"));
    EXPECT_EQ(folder.read("to\\a"), "new");
}

TEST_F(FileTrees, NewerFilesAreCollected) {
    for (const char* name : {"from\\current", "from\\stale", "from\\sub\\missing", "to\\current"})
        writeOnDay(name, "", 2);
    writeOnDay("to\\stale", "", 1);
    std::vector<FileUpdate> list;
    // A source folder that doesn't exist adds nothing.
    EXPECT_EQ(collectNewerFiles(list, folder.path("nothing\\"), folder.path("to\\"), true), 0);
    EXPECT_EQ(collectNewerFiles(list, folder.path("from\\"), folder.path("to\\"), false), 1);
    // The result counts what this call added, but the list keeps growing. Entry 0 comes from the
    // call before, which skipped subfolders, and entries 1 and 2 are from this one. A file missing
    // from the target counts as newer, whereas one of equal age does not.
    ASSERT_EQ(collectNewerFiles(list, folder.path("from\\"), folder.path("to\\"), true), 2);
    EXPECT_EQ(list[0].source, folder.path("from\\stale"));
    EXPECT_EQ(list[2].target, folder.path("to\\sub\\missing"));
}

}  // namespace
