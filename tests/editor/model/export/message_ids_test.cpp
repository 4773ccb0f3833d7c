/*
 * Runs the survey, numbering, check, listing and speaker repair over small projects of scene files
 * in a test folder, then compares files, logs and reports byte for byte. The usage object links
 * the first two: the survey replaces it, and numbering reads its next id and moves it on.
 * Numbering backs up the scenes before it changes them, and a run that stops must leave both the
 * files and the next id alone.
 */
#include <gmock/gmock.h>

#include "editor/model/analysis/message_id_check.h"
#include "editor/model/export/message_numbering.h"
#include "editor/model/export/message_rescue.h"
#include "editor/model/export/snapshots.h"
#include "tests/editor/model/export/scene_fixture.h"

namespace {

using Mode = NumberingOptions::Mode;
using testing::HasSubstr;

// The limit of 100 is set twice, in the project and in usage, because a test that numbers without
// a survey starts from this usage, whose next id is 1.
class MessageIds : public SceneFixture {
protected:
    MessageIds() { project.settings().messageCount = 100; }

    static std::string messages(std::initializer_list<int> ids) {
        std::string text;
        for (const int id : ids)
            text += message(3, id);
        return text;
    }
    NumberingResult number(Mode mode, bool writesLog = false) {
        return numberMessageIds(project, {mode, writesLog}, usage, progress);
    }

    UxMessageIdUsage usage{100};
};

// Four messages count: 7, -1, 100 and 2. Speaker 256 is left out, or its 500 would make the next
// id 501, and nothing after CMD_TERMINATE is read. The highest id is 100, so the next, 101, is
// past the limit. The scene without a file does not stop the survey.
TEST_F(MessageIds, TheSurveyCountsByCharacter) {
    addScene("a", message(3, 7) + "@" + message(3, -1) + message(0, 100, "表", 0, "", kSuppressed) + message(9, 2) +
                      message(256, 500) + "CMD_TERMINATE`0`0`0`0``\n" + message(3, 900));
    addScene("no file");
    usage = *scanMessageIds(project, progress, "");
    EXPECT_EQ(usage.messageCount, 4);
    EXPECT_EQ(usage.nextId, 101);
    EXPECT_TRUE(usage.overflows());

    // Each row gives the messages with an id, then those without. The total is the same whatever
    // the report selects, and leaves out the undefined speaker: 2 : 1 is the narration plus 太郎.
    CharacterTable& characters = project.definitions().characters;
    const std::string total = std::string(53, '-') + "\n000002 : 000001   [ TOTAL ]\n";
    EXPECT_EQ(usage.writeCharacterReport(characters, kReportSpeakers | kReportDefinedIds),
              "000001 : 000000   [ 【0xFF0000】未定義のキャラ【-1】 ]\n"
              "【0xA0A0A0】000001 : 000000   [ 記述 ]【-1】\n000001 : 000001   [ 太郎 ]\n" +
                  total);
    EXPECT_EQ(usage.writeCharacterReport(characters, kReportSpeakers | kReportUndefinedIds | kReportSilent),
              "000001 : 000001   [ 太郎 ]\n" + total);
    EXPECT_EQ(usage.writeCharacterReport(characters, kReportSilent), "000000 : 000000   [ チカ ]\n" + total);
}

// Scene a is listed twice but is one file, so it must be numbered only once.
TEST_F(MessageIds, NoModeGivesAnIdTwice) {
    addScene("a");
    addScene("b");
    addScene("a");
    // Continue starts at the larger of the stored next id and the highest id in use plus one: b
    // holds 3, so 1 becomes 4, while 20 stays. FillGaps ignores the stored value and takes 2 and 4
    // around b's 1 and 3. An id of 0 is left alone except by RenumberAll.
    const struct {
        Mode mode;
        int storedNextId;
        std::string a, b;
        int nextId;
    } cases[] = {
        {Mode::Continue, 1, messages({4, 0, 5}), messages({1, 3}), 6},
        {Mode::Continue, 20, messages({20, 0, 21}), messages({1, 3}), 22},
        {Mode::FillGaps, 20, messages({2, 0, 4}), messages({1, 3}), 5},
        {Mode::RenumberAll, 20, messages({1, 2, 3}), messages({4, 5}), 6},
    };
    for (const auto& c : cases) {
        // Each round restores both files, since the round before has numbered them.
        folder.write(fileOf("a"), messages({-1, 0, -1}));
        folder.write(fileOf("b"), messages({1, 3}));
        usage.nextId = c.storedNextId;
        EXPECT_EQ(number(c.mode), NumberingResult::Numbered);
        EXPECT_EQ(stored("a"), c.a);
        EXPECT_EQ(stored("b"), c.b);
        EXPECT_EQ(usage.nextId, c.nextId);
        EXPECT_EQ(folder.read("ide\\temp\\numberBackup\\a.pln"), messages({-1, 0, -1}));
    }
    EXPECT_EQ(number(Mode::FillGaps), NumberingResult::NothingToNumber);
}

TEST_F(MessageIds, NumberingChangesOnlyTheIdAndItsFlag) {
    // An unknown command, a blank line, a note and a message of speaker -4 must all come through
    // untouched, the last still without an id.
    const std::string head = "#102,1\r\n\r\n/ note\r\nCMD_FUTURE`1`2\r\n" + message(-4, -1);
    const std::string end = "CMD_TERMINATE`0`0`0`0``\r\n";
    // In Shift-JIS the second byte of チ and of ～ is 0x60, the same as the backtick between fields,
    // so a split that looks at single bytes would cut the message there. Mixed line ends, the
    // leading space and the 03 must survive too; only the text after CMD_TERMINATE is dropped.
    addScene("表", head + " CMD_MESSAGE`3`7`1048576`1`3,-1,1,チ\\n～,x`太郎.太郎\r\n@CMD_MESSAGE`3`2`0`0`03,-1,1`\n" +
                       end + "lost");
    EXPECT_EQ(number(Mode::Continue, true), NumberingResult::NumberedAndLogged);
    EXPECT_EQ(stored("表"),
              head + " CMD_MESSAGE`3`5`1048576`1`3,1,1,チ\\n～,x`太郎.太郎\r\n@CMD_MESSAGE`3`2`0`0`03,2,1`\n" + end);
    EXPECT_EQ(folder.read("ide\\data\\messageRenumberingLog.txt"),
              "000-1 -> 00001: 表: 3,1,1,チ\\n～,x\n000-1 -> 00002: 表: 03,2,1\n");
}

TEST_F(MessageIds, ARunThatStopsLeavesEveryFileAsItWas) {
    const std::string a = messages({-1, 0}) + "CMD_TERMINATE`0`0`0`0``\nrest";
    addScene("a", a);
    addScene("b", messages({-1, -1}));
    const auto expectStopped = [&](Mode mode, const char* why) {
        EXPECT_EQ(number(mode), NumberingResult::Stopped) << why;
        EXPECT_EQ(stored("a"), a) << why;
        EXPECT_EQ(stored("b"), messages({-1, -1})) << why;
        EXPECT_EQ(usage.nextId, 1) << why;
    };
    progress.cancelAtStep = 2;
    expectStopped(Mode::RenumberAll, "cancelled");

    // Clears the earlier backups so that a folder can take the name of b's backup, which makes
    // that copy fail. The folder is removed again below, or the later runs would stop for the same
    // reason.
    removeNumberBackups(project.paths());
    folder.makeFolder("ide\\temp\\numberBackup\\b.pln");
    expectStopped(Mode::Continue, "no backup");
    EXPECT_THAT(boxes.lastText(), HasSubstr("b.pln"));
    RemoveDirectoryA(folder.path("ide\\temp\\numberBackup\\b.pln"));

    // Three messages need an id, but ids must stay below the limit, which leaves only 1 and 2.
    // FillGaps gives up; Continue asks first, and on a yes goes on to 3.
    project.settings().messageCount = 3;
    expectStopped(Mode::FillGaps, "no free id");
    boxes.answers = {IDNO};
    expectStopped(Mode::Continue, "overflow refused");
    boxes.answers = {IDYES};
    EXPECT_EQ(number(Mode::Continue), NumberingResult::Numbered);
    EXPECT_EQ(stored("b"), messages({2, 3}));
}

TEST_F(MessageIds, TheCheckSortsItsFindings) {
    // The first message with id 5 is not reported, only the repeat. Id 100 is not below the limit
    // of 100 and is listed as -1. The last sound command names 9 with a first field of 1, which
    // does not count as use of a voice, so file 9 is listed as unused.
    addScene("a", "#102,0\n" + message(3, 5) + message(3, 5, "チ,～") + "CMD_MESSAGEGROUP`0`0`0`1``\n@" +
                      message(3, 5) + message(3, 5, "表", 0, "", kSuppressed) + message(0, 6) + message(3, 100) +
                      message(5, 7) +
                      "CMD_PLAYSE`0`1`2097152`0`R1,1,1,0,1`\nCMD_PLAYSYNCSE`0`1`0`0`8,1,1,0`\n"
                      "CMD_PLAYSOUND`0`0`0`0`2,4000,0`\nCMD_PLAYSOUND`0`0`0`0`1,9,0`\n");
    for (const char* voice : {"00005.v", "00008.v", "00009.v"})
        folder.write(std::string("game\\res\\s\\v\\00\\") + voice, "v");

    const MessageIdFindings found = *checkMessageIds(project, {true, true, false}, progress);
    const char* expected[] = {
        "1\ta\t5\t太郎.チ,～\n",        "5\ta\t-1\t太郎.表\n",
        "6\ta\t7\tチカ.表\n",           "7\ta\t-1\t音声IDは間接参照されています\n8\ta\t8\t\n9\ta\t4000\t\n",
        "0\t未使用音声ファイル\t9\t\n",
    };
    for (int i = 0; i < kMessageInfoCategoryCount; ++i)
        EXPECT_EQ(writeMessageInfoText(found[i]), FCString("行数\tシーン名\t音声ID\t説明\n") + expected[i]);
    EXPECT_EQ(checkMessageIds(project, {.includesSuppressed = true}, progress)->at(kDuplicateIds).size(), 2u);

    // Both ends of the range 6 to 7 are included, and a scene without a file is reported beside
    // the list instead of ending it.
    addScene("b");
    const MessageList list = *listMessages(project, 6, 7, progress);
    EXPECT_EQ(list.text, "行数\tシーン名\t音声ID\tメッセージ\n4\ta\t6\t記述.表\n6\ta\t7\tチカ.表\n");
    EXPECT_EQ(list.missingFiles, "PLNがありません：b\n");
}

TEST_F(MessageIds, TheRescueFollowsTheSpeakersName) {
    const std::string kept = "#102,0\n" + message(3, 1) + message(3, 2, "表", 0, "誰か.誰か");
    addScene("a", kept + "@CMD_MESSAGE`3`4`0`0`3,9,7,-1,,0,0,謎,a.b,c`チカ.謎（チカ）\n");
    addScene("b");

    // A scene whose snapshot copy failed is not repaired, so no file changes without a copy to go
    // back to.
    const auto before = stored("a");
    folder.makeFolder("snap\\a.pln");  // in the way of the copy
    const SnapshotOutcome snapshot = writeSnapshot(project, folder.path("snap\\"), progress);
    EXPECT_TRUE(repairSpeakerIds(project, progress, snapshot.uncopied).log.contains("バックアップ"));
    EXPECT_EQ(stored("a"), before);

    // The name チカ belongs to speaker 5, so the 3 is replaced both in the command's parameter and
    // in its text. The old line also grows to the longer layout, where -1 is written as
    // 4294967295, the same 32 bits unsigned. A name that is not registered leaves its line as it
    // was and is logged.
    const RescueReport report = repairSpeakerIds(project, progress);
    EXPECT_EQ(stored("a"), kept +
                               "@CMD_MESSAGE`5`4`71303168,2,-1,0`0`"
                               "5,9,1,4294967295,,0,0,1073741824,-1,-1,0,0,0,-1,謎,a.b,c`チカ.謎（チカ）\n");
    EXPECT_EQ(report.log, FCString("a.pln\t2\t誰か.誰かが登録されていません\n// ファイルがありません。 ") +
                              folder.path(fileOf("b")) + "\n");
}

// A null result means the description is accepted. Windows drops a blank at the end of a folder
// name, so the folder would not carry the name that was asked for.
TEST(SnapshotDescription, TakesOnlyWhatAFolderNameCanHold) {
    const std::pair<const char*, bool> cases[] = {{"表の前", true}, {"", false},       {"a;b", false},
                                                  {"a\tb", false},  {"a\r\nb", false}, {"a ", false}};
    for (const auto& [description, taken] : cases)
        EXPECT_EQ(snapshotDescriptionRefusal(description) == nullptr, taken) << description;
}

}  // namespace
