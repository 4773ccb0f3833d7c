/*
 * Drives the dialogs that register pictures and sounds, make dummy CGs and dummy files, build
 * thumbnails, sort pictures and compare tallies. Each test puts source files into the scratch
 * folder, queues answers for message boxes, and operates the dialog by its item numbers from a
 * script. It then checks the files on disk, the boxes shown, the programs launched and the help
 * pages recorded. refusalOf presses OK and reads the hint strip, so it suits any outcome that
 * leaves the dialog open, a success included.
 */
#include <gtest/gtest.h>

#include "editor/model/assets/dummy_cg.h"
#include "editor/sysscreen/cg_mode_thumbnail_dialog.h"
#include "editor/sysscreen/dummy_cg_dialogs.h"
#include "editor/sysscreen/dummy_file_dialog.h"
#include "editor/sysscreen/image_registration_dialog.h"
#include "editor/sysscreen/picture_sorter_dialog.h"
#include "editor/sysscreen/sound_registration_dialog.h"
#include "editor/sysscreen/tally_comparison_dialog.h"
#include "editor/widgets/editor_dialog.h"
#include "lib/core/files/file.h"
#include "lib/core/files/safe_file.h"
#include "lib/media/image/surface_files.h"
#include "lib/media/image/zup.h"
#include "lib/media/surface/surface24.h"
#include "tests/editor/support/command_dialogs.h"
#include "tests/editor/support/test_editor.h"
#include "tests/support/dropping.h"
#include "tests/support/locations.h"
#include "tests/support/services.h"
#include "tests/support/wave_files.h"

using testing::HasSubstr;

namespace {

// Answers are taken from the front of a queue, so a test lists them in the order in which the
// boxes appear. A test that expects no question leaves the queue empty.
class ImageTools : public testing::Test {
protected:
    // TestEditor's function project() hides the data member of the same name, so the member has to
    // be named through its base class.
    const ProjectPaths& paths() const { return editor.TempProject::project.paths(); }

    /// A picture of two colours, so that its copies can be told from others.
    const char* savePng(const char* name, int width, int height) const {
        FCVSurface24 picture(width, height);
        picture.fill(RGB(40, 80, 160));
        const FCRect corner(0, 0, width / 2, height / 2);
        picture.fill(RGB(250, 250, 0), &corner);
        // Writing an empty file first creates the folder and gives the full path, and the PNG then
        // replaces that file.
        const char* path = editor.folder.write(name, "");
        writePngFile(path, picture, true);
        return path;
    }

    // Reads no more than the header. A file that cannot be opened, or whose header cannot be read,
    // counts as having no mask.
    static bool hasMask(const FCString& path) {
        FCFile file;
        ZupHeader header;
        return file.tryOpenRead(path) && header.read(file) && header.hasMask();
    }

    TestEditor editor;
    ScriptedBoxes boxes;
    RecordedLaunches launches;
};

TEST_F(ImageTools, RegisterAPictureAsACgWithAMask) {
    const char* source = savePng("drawn\\0300.png", 800, 600);
    savePng("drawn\\0300_.png", 800, 600);
    savePng("drawn\\narrow.png", 799, 600);
    // A registration that places nothing returns -1, so -2 can be told from any such result and
    // shows that the call has not returned yet.
    int id = -2;
    boxes.answers = {IDYES};  // make the CG folder
    driveDialog([&] { id = openImageRegistration(editor, nullptr, source, true); },
                [&](DrivenDialog& d) {
                    // The number comes from the file name: 0300.png proposes 300.
                    EXPECT_EQ(d.text(1272), "300");
                    EXPECT_EQ(d.text(1740), "800");
                    EXPECT_FALSE(d.isItemEnabled(1081));
                    // Turning the mask on fills in the file beside the source whose name has an
                    // underscore added, here 0300_.png.
                    d.click(1078);
                    EXPECT_EQ(d.text(1271), editor.folder.path("drawn\\0300_.png"));
                    // One pixel of width is enough for a refusal: 799 by 600 does not fit 800 by
                    // 600. The check comes before any output, so no CG exists yet.
                    d.type(1271, editor.folder.path("drawn\\narrow.png"));
                    EXPECT_EQ(refusalOf(d), "マスクとソースの大きさが異なります");
                    EXPECT_FALSE(isFile(paths().getCgPath(300)));
                    d.type(1271, editor.folder.path("drawn\\0300_.png"));
                    d.ok();
                });
    EXPECT_EQ(id, 300);
    const FCString cg = paths().getCgPath(300);
    EXPECT_EQ(FCVSurface24(cg.c_str()).bounds().size(), (FCSize{800, 600}));
    EXPECT_TRUE(hasMask(cg));
    // The preview cache's folder was not to be made.
    EXPECT_THAT(boxes.lastText(), HasSubstr("画像の出力は成功"));
}

// Copying a file unchanged is offered for a zup source. Other sources go through the converter,
// and its refusals must name the file and leave no CG behind.
TEST_F(ImageTools, RegistrationCopiesOnlyZupAndShowsFailures) {
    const char* zup = editor.folder.write("drawn\\0400.zup", "");
    saveSurfaceAsZup(FCVSurface24(8, 8), zup);
    const char* broken = editor.folder.write("drawn\\0401.png", "no picture");
    const char* sixteen =
        editor.folder.write("drawn\\0403.bmp", sourceBytes("tests/lib/media/image/fixtures/sixteen.bmp"));
    boxes.answers = {IDYES};
    driveDialog([&] { openImageRegistration(editor, nullptr, zup, true); },
                [&](DrivenDialog& d) {
                    d.click(1081);
                    EXPECT_TRUE(d.isChecked(1081));
                    // Changing the source to a PNG clears and disables the option to copy, so a
                    // choice made for the zup cannot carry over to a file that needs converting.
                    d.type(1270, broken);
                    EXPECT_FALSE(d.isChecked(1081));
                    EXPECT_FALSE(d.isItemEnabled(1081));
                    // What the converter cannot read is named, with why.
                    EXPECT_EQ(refusalOf(d),
                              "画像を出力できませんでした。0401.pngはBMP、PNG、JPEG、zupのどれでもありません。");
                    d.type(1270, sixteen);
                    EXPECT_THAT(refusalOf(d), HasSubstr("0403.bmpは4ビットのBMPです"));
                    d.type(1270, "");
                    EXPECT_EQ(refusalOf(d), "ソースファイルを指定してください。");
                    d.type(1270, zup);
                    // Output by file name, instead of by number, makes the name in item 1273
                    // mandatory.
                    d.click(1079);
                    EXPECT_EQ(refusalOf(d), "ファイル名で出力する場合は、出力ファイル名を指定してください。");
                    // A relative output name is resolved against the project's folder, so the file
                    // ends up in game\res\g. The copy option was cleared by the earlier sources
                    // and has to be clicked again.
                    d.type(1273, "res\\g\\copy.zup");
                    d.click(1081);
                    d.ok();
                });
    // Equal bytes show that the zup was copied and not decoded and written anew.
    EXPECT_EQ(editor.folder.read("game\\res\\g\\copy.zup"), editor.folder.read("drawn\\0400.zup"));
    EXPECT_FALSE(isFile(paths().getCgPath(401)));

    // Without a viewer plug-in, no other kind of picture is read.
    const char* jpeg = editor.folder.write("drawn\\0402.jpg", "\xFF\xD8\xFF\xE0");
    // No script is needed here: called with false for a picture that cannot be read, the function
    // reports it in a box and returns -1.
    EXPECT_EQ(openImageRegistration(editor, nullptr, jpeg, false), -1);
    EXPECT_THAT(boxes.lastText(), HasSubstr("JPEG"));
}

// The notice must follow the source whichever way it changes: on opening, by a drop, or through
// the file chooser. A source that can be drawn empties the strip.
TEST_F(ImageTools, ARegistrationSaysAsItOpensWhyTheGameCannotDrawItsSource) {
    const auto fixture = [](const char* name) {
        return sourceBytes(std::string("tests/lib/media/image/fixtures/") + name);
    };
    const char* bilevel = editor.folder.write("drawn\\0500.bmp", fixture("bilevel.bmp"));
    const char* sixteen = editor.folder.write("drawn\\0501.bmp", fixture("sixteen.bmp"));
    const char* drawn = savePng("drawn\\0502.png", 64, 48);
    // The first 100 bytes include the PNG signature (8 bytes) and the header chunk (25 bytes), so
    // the file is still recognised as a PNG whose picture data end too early.
    const char* cut = editor.folder.write("drawn\\0503.png", editor.folder.read("drawn\\0502.png").substr(0, 100));
    const auto notice = [](const char* name) {
        return std::string(name) + "はゲームで表示できないため、出力できません。";
    };
    boxes.answers = {IDYES};
    driveDialog([&] { openImageRegistration(editor, nullptr, bilevel, true); },
                [&](DrivenDialog& d) {
                    EXPECT_THAT(d.multilineText(kHintItem).c_str(), HasSubstr(notice("0500.bmp") + "1ビットのBMP"));
                    dropFiles(d, {sixteen});
                    EXPECT_THAT(d.multilineText(kHintItem).c_str(), HasSubstr(notice("0501.bmp") + "4ビットのBMP"));
                    dropFiles(d, {drawn});
                    EXPECT_STREQ(d.multilineText(kHintItem).c_str(), "");
                    // While this object lives, the file chooser opened by item 1625 returns its
                    // path.
                    ChosenFile chosen(cut);
                    d.click(1625);
                    EXPECT_THAT(d.multilineText(kHintItem).c_str(), HasSubstr(notice("0503.png") + "PNGのデータが"));
                    // On OK too the file is named with why, not guessed at.
                    EXPECT_THAT(refusalOf(d),
                                HasSubstr("画像を出力できませんでした。0503.pngはPNGのデータが途中で切れて"));
                    d.cancel();
                });
    EXPECT_FALSE(isFile(paths().getCgPath(503)));
}

// Registering writes two files, the picture and then its thumbnail. If the thumbnail fails, the
// message must say that the picture is already on disk and that cancelling does not remove it. If
// the picture fails, there is nothing to keep.
TEST_F(ImageTools, ARegistrationSaysWhatItWroteWhenAFileCannotBeWritten) {
    const char* source = savePng("drawn\\0300.png", 80, 60);
    const FCString picture = paths().getCgPath(300);
    const FCString thumbnail = paths().getProjectPath(ProjectFolder::DrawCache) + "0300.bmp";
    ensureFolder(paths().getCgFolder(300));
    // The cache folder has to exist for the thumbnail to be attempted, since the dialog does not
    // create it.
    ensureFolder(paths().getProjectPath(ProjectFolder::DrawCache));
    const struct {
        FCString blocked;
        bool pictureWritten;
        std::vector<std::string> told;
    } cases[] = {
        {thumbnail,
         true,
         {"画像は", picture.c_str(), "に出力しました", thumbnail.c_str(), "は書き込めませんでした",
          "ｷｬﾝｾﾙしても、出力した画像は消えません"}},
        {picture, false, {"画像を出力できませんでした"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.blocked.c_str());
        for (const FCString& file : {picture, thumbnail}) {
            // The previous round left one file read-only, and Windows does not delete such a file
            // until the attribute is cleared.
            SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_NORMAL);
            DeleteFileA(file.c_str());
        }
        // The blocked file exists and is read-only, so it can be found but not replaced.
        writeWholeFile(c.blocked, "old");
        SetFileAttributesA(c.blocked.c_str(), FILE_ATTRIBUTE_READONLY);
        boxes.shown.clear();
        boxes.answers = {IDYES, IDCANCEL};  // replace the old picture; give up on the file that cannot be written
        // With the thumbnail blocked, the picture was deleted above and there is nothing to
        // replace. The dialog skips that question, and a leftover IDYES would answer the box about
        // the failure instead.
        if (c.pictureWritten)
            boxes.answers.pop_front();
        driveDialog([&] { openImageRegistration(editor, nullptr, source, true); },
                    [&](DrivenDialog& d) {
                        const std::string told = refusalOf(d);
                        for (const std::string& part : c.told)
                            EXPECT_THAT(told, HasSubstr(part));
                        d.cancel();
                    });
        // In the second case the file still holds the text "old", which does not load as a picture
        // of 80 by 60.
        EXPECT_EQ(FCVSurface24(picture.c_str()).bounds().size() == (FCSize{80, 60}), c.pictureWritten);
        // The file's own box tells of the failure, and no other.
        const auto fileBoxes = std::ranges::count_if(boxes.shown, [](const auto& box) {
            return box.title.starts_with("FCFile") || box.title.starts_with("cannot");
        });
        EXPECT_EQ(fileBoxes, 1) << testing::PrintToString(boxes.texts());
    }
}

// A CG's folder is its number divided by 100 and its file name has four digits, so 301 is
// ev\03\0301.zup. The batch fills the gaps around that file and neither replaces it nor stops at
// it.
TEST_F(ImageTools, MakeDummyCgsForARangeWithOneExisting) {
    ensureFolder(paths().getCgFolder(301));
    editor.folder.write("game\\res\\g\\ev\\03\\0301.zup", "drawn");
    driveDialog([&] { openDummyCgDialog(editor, nullptr); },
                [&](DrivenDialog& d) {
                    EXPECT_EQ(d.text(1740), "800");
                    EXPECT_FALSE(d.isItemEnabled(1271));
                    // Item 1078 turns a single number into a range. The end is proposed equal to
                    // the start, 300, so typing 299 makes the range run backwards.
                    d.click(1078);
                    EXPECT_EQ(d.text(1271), "300");
                    d.type(1271, 299);
                    EXPECT_EQ(refusalOf(d), "作成範囲の始点が終点よりも大きな値になっています。");
                    // A number is taken as typed, before anything is made: 302x is not 302.
                    d.type(1271, "302x");
                    EXPECT_THAT(refusalOf(d), HasSubstr("の指定が正しくありません。"));
                    d.type(1271, 302);
                    d.type(1740, 96);
                    d.type(1698, 72);
                    // With item 1081 on, the whole range is made in one go. Without it, a detail
                    // dialog opens for each CG.
                    d.click(1081);
                    d.ok();
                });
    EXPECT_EQ(editor.folder.read("game\\res\\g\\ev\\03\\0301.zup"), "drawn");
    for (const int id : {300, 302})
        EXPECT_EQ(FCVSurface24(paths().getCgPath(id).c_str()).bounds().size(), (FCSize{96, 72})) << id;
}

TEST_F(ImageTools, ABatchEndsAtTheFirstCgThatCannotBeWritten) {
    // A file with the folder's name prevents the folder from being created, so 400 fails while
    // 399, which belongs in folder 03, succeeds. What was made before the failure stays.
    editor.folder.write("game\\res\\g\\ev\\04", "");  // where the folder of 400 should be
    driveDialog([&] { openDummyCgDialog(editor, nullptr); },
                [&](DrivenDialog& d) {
                    d.type(1270, 399);
                    d.click(1078);
                    d.type(1271, 401);
                    d.click(1081);
                    EXPECT_THAT(refusalOf(d), HasSubstr("0400.zup を出力できませんでした。"));
                });
    EXPECT_TRUE(isFile(paths().getCgPath(399)));
    EXPECT_FALSE(isFile(paths().getCgPath(401)));
}

// The range is 300 to 303. Typing the existing number 301 over the proposed 300 brings up the
// question, and answering no returns to the same dialog with its input open to correction.
TEST_F(ImageTools, TheDetailDialogAsksBeforeItReplacesAnotherCg) {
    ensureFolder(paths().getCgFolder(301));
    editor.folder.write("game\\res\\g\\ev\\03\\0301.zup", "drawn");
    const auto range = [](DrivenDialog& d) {
        d.click(1078);
        d.type(1271, 303);
        d.ok();
    };
    const auto firstId = [&](DrivenDialog& d) {
        EXPECT_EQ(d.text(1074), "300");
        d.type(1074, 301);
        d.type(1270, "説明");
        d.ok();
        EXPECT_TRUE(d.isOpen());
        d.type(1074, 300);
        d.ok();
    };
    const auto secondId = [](DrivenDialog& d) {
        // After 300 the next proposal is 302, because 301 already has a file.
        EXPECT_EQ(d.text(1074), "302");
        // Item 3 ends the batch: 302 is not made, and there is no script for a dialog about 303.
        d.click(3);
    };
    boxes.answers = {IDNO};
    driveDialogs([&] { openDummyCgDialog(editor, nullptr); }, {range, firstId, secondId});
    EXPECT_EQ(editor.folder.read("game\\res\\g\\ev\\03\\0301.zup"), "drawn");
    EXPECT_TRUE(isFile(paths().getCgPath(300)));
    EXPECT_FALSE(isFile(paths().getCgPath(302)));
    // One question in the whole run: a number without a file is made without asking.
    EXPECT_THAT(boxes.texts(), testing::ElementsAre(HasSubstr("0301.zupはすでに存在しています")));
}

// The group refers to the CGs 1234 and 999, and only the first exists. Its thumbnail is still
// written, while the refusal names the missing one.
TEST_F(ImageTools, MakeTheSubThumbnailsOfAGroup) {
    ensureFolder(paths().getCgFolder(1234));
    saveSurfaceAsZup(FCVSurface24(320, 240), paths().getCgPath(1234).c_str());
    const char* groups =
        editor.folder.write("cgmode\\groups.txt", "N.1\r\n0\t1\t1234\t0\t0\t0\t4\t5\t0\t0\t0\t1\t999\t0\t0\t0\r\n");
    const char* thumbnails = editor.folder.write("cgmode\\thumbnails.txt", "N.1\r\n0\t0\r\n");
    const char* layout = editor.folder.write("cgmode\\layout.txt", "");
    driveDialog([&] { openSubThumbnailDialog(editor, nullptr); },
                [&](DrivenDialog& d) {
                    EXPECT_EQ(d.text(1273), editor.folder.path("game\\res\\g\\sy\\tn\\"));
                    EXPECT_FALSE(d.isItemEnabled(1274));
                    // Missing input is refused one item at a time, starting with the group file. A
                    // layout path that is filled in but leads to no file has its own message.
                    EXPECT_EQ(refusalOf(d), "グループ定義ファイルを指定して下さい。");
                    d.type(1270, groups);
                    d.type(1271, thumbnails);
                    d.type(1272, editor.folder.path("cgmode\\none.txt"));
                    EXPECT_EQ(refusalOf(d), "指定されたレイアウト定義ファイルがありません。");
                    d.type(1272, layout);
                    d.type(1792, 0);
                    EXPECT_THAT(refusalOf(d), HasSubstr("09\\0999.zup"));
                });
    const FCVSurface24 written(editor.folder.path("game\\res\\g\\sy\\tn\\12\\1234.zup"));
    // The source of 320 by 240 shrinks to 144 by 108, which keeps its ratio of 4 to 3.
    EXPECT_EQ(written.bounds().size(), (FCSize{144, 108}));
    // Nothing was written for 999, not even an empty folder 09.
    EXPECT_EQ(editor.folder.list("game\\res\\g\\sy\\tn"), std::vector<std::string>{"12"});
}

TEST_F(ImageTools, CompareAResultWithTheReferenceAndOpenTheReport) {
    const char* reference =
        editor.folder.write("product\\base.tally", "@D,D:\\\r\na.dat\t1\tX\r\n@E\r\n@S,C:\\g\\\r\n@E\r\n");
    const char* user = editor.folder.write("sent\\user.tally", "@D,Q:\\\r\na.dat\t2\tY\r\nb.dat\t1\tZ\r\n@E\r\n");
    driveDialog([&] { openTallyComparison(editor, nullptr); },
                [&](DrivenDialog& d) {
                    // A file dropped on an item goes into that item, and one dropped on the dialog
                    // without naming an item goes into 1270.
                    dropFiles(d, {reference}, 1271);
                    dropFiles(d, {user});
                    EXPECT_EQ(d.text(1271), reference);
                    EXPECT_EQ(d.text(1270), user);
                    // The comparison expects the reference in 1270 and the user's tally in 1271,
                    // the reverse of how the files were dropped. The report is written beside the
                    // user's tally, in "sent".
                    d.type(1270, reference);
                    d.type(1271, user);
                    d.click(1796);
                    const FCString summary = d.multilineText(kHintItem);
                    EXPECT_THAT(summary.c_str(), HasSubstr("resultTally.txt"));
                    EXPECT_THAT(summary.c_str(), HasSubstr("追加されたメディアファイルがあります"));
                    // a.dat counts as altered because its size and its sum differ, and b.dat as
                    // added because the reference lacks it. The different drive letters, D and Q,
                    // do not keep the two a.dat entries from being matched.
                    EXPECT_THAT(summary.c_str(), HasSubstr("改変されたメディアファイルがあります"));
                });
    EXPECT_THAT(editor.folder.read("sent\\resultTally.txt"), HasSubstr("■追加されたメディアファイル\n  b.dat\n"));
    ASSERT_EQ(launches.launches.size(), 1u);
    EXPECT_EQ(launches.launches[0].file, editor.folder.path("sent\\resultTally.txt"));
}

// One drop mixes three situations: a picture that already lies in its own folder, one that has to
// go to folder 01, and one whose name has no number. The first must survive being sorted onto
// itself.
TEST_F(ImageTools, SortDroppedPicturesIntoTheirFolders) {
    const FCString own = editor.folder.write("game\\res\\g\\ev\\03\\0310.zup", "own");
    const char* other = editor.folder.write("drop\\0123.zup", "a");
    const char* unnumbered = editor.folder.write("drop\\abc.zup", "b");
    driveDialog([&] { openPictureSorter(editor, nullptr); },
                [&](DrivenDialog& d) {
                    EXPECT_THAT(d.multilineText(kHintItem).c_str(), HasSubstr("ドロップして下さい"));
                    dropFiles(d, {own.c_str(), other, unnumbered});
                    EXPECT_THAT(d.multilineText(kHintItem).c_str(),
                                HasSubstr("振り分けできなかったファイルがあります"));
                });
    EXPECT_EQ(editor.folder.read("game\\res\\g\\ev\\03\\0310.zup"), "own");
    EXPECT_EQ(editor.folder.read("game\\res\\g\\ev\\01\\0123.zup"), "a");
    ASSERT_EQ(editor.helpPages.size(), 1u);
    // The file without a number is the only one listed, so a picture already in its place is not
    // an error.
    EXPECT_EQ(editor.helpPages[0].text, "振り分けできなかったファイルのリスト\nDIV ERROR: abc.zup\n");
}

TEST_F(ImageTools, WriteADummyFileOfAGivenSize) {
    // The read-only attribute makes the last attempt fail even after the user has agreed to
    // replace the file.
    const FCString old = editor.folder.write("locked.dat", "old");
    SetFileAttributesA(old.c_str(), FILE_ATTRIBUTE_READONLY);
    boxes.answers = {IDYES};  // replace the old file
    driveDialog([&] { openDummyFileDialog(editor, nullptr); },
                [&](DrivenDialog& d) {
                    EXPECT_EQ(d.text(1272), "10");
                    EXPECT_TRUE(d.isChecked(1596));
                    EXPECT_FALSE(d.isItemEnabled(1607));
                    EXPECT_EQ(refusalOf(d), "出力するファイル名を入力して下さい。");
                    d.type(1270, editor.folder.path("big.dat"));
                    // After this click the size counts single bytes, so 1500 gives a file of
                    // exactly 1500 bytes.
                    d.click(1585);
                    d.type(1272, 1500);
                    d.type(1273, "7x");
                    EXPECT_THAT(refusalOf(d), HasSubstr("の指定が正しくありません。"));
                    d.type(1273, 7);
                    // The dialog stays open after a success too, and reports it in the hint strip.
                    EXPECT_THAT(refusalOf(d), HasSubstr("は出力されました。"));
                    d.type(1270, "locked.dat");
                    // The size is checked before the file is touched, so a size of 0 brings up no
                    // question and the queued IDYES is left for the next attempt.
                    d.type(1272, 0);
                    EXPECT_THAT(refusalOf(d), HasSubstr("出力サイズが異常です"));
                    d.type(1270, old);
                    d.type(1272, 100);
                    EXPECT_THAT(refusalOf(d), HasSubstr("は出力できませんでした。"));
                });
    // The attribute is removed once the dialog is done, since Windows does not delete a read-only
    // file.
    SetFileAttributesA(old.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(editor.folder.readBytes("big.dat"), Bytes(1500, 7));
    EXPECT_EQ(editor.folder.read("locked.dat"), "old");
}

// A sound effect is placed under its number with three digits, 7 giving 007.wav, and the list of
// sound effects is then opened for editing. The music that follows cannot be placed.
TEST_F(ImageTools, RegisterADroppedWaveFileAsASound) {
    const std::string recorded = waveFile(Samples(8, 100));
    const char* wave = editor.folder.write("recorded\\door.wav", recorded);
    const char* music = editor.folder.write("recorded\\theme.mp3", "ID3");
    int id = -2;
    boxes.answers = {IDYES};
    driveDialog([&] { id = openSoundRegistration(editor, nullptr, wave, true); },
                [&](DrivenDialog& d) {
                    EXPECT_TRUE(d.isChecked(1596));
                    EXPECT_FALSE(d.isItemEnabled(1704));
                    // Unlike 0300.png, the name door.wav contains no number to propose, so the ID
                    // has to be typed.
                    EXPECT_EQ(refusalOf(d), "出力ＩＤを指定して下さい。");
                    d.type(1271, 7);
                    d.ok();
                });
    EXPECT_EQ(id, 7);
    // The wave file is placed byte for byte, without conversion.
    EXPECT_EQ(editor.folder.read("game\\res\\s\\e\\007.wav"), recorded);
    ASSERT_EQ(launches.launches.size(), 1u);
    EXPECT_EQ(launches.launches[0].file, editor.folder.path("ide\\config\\def.se.txt"));

    driveDialog([&] { id = openSoundRegistration(editor, nullptr, music, false); },
                [&](DrivenDialog& d) {
                    d.click(1585);
                    EXPECT_TRUE(d.isItemEnabled(1704));
                    d.type(1271, 7);
                    d.ok();
                });
    // The variable held 7 from the first registration, so -1 has to come from the second one.
    EXPECT_EQ(id, -1);
    EXPECT_EQ(boxes.shown.back().title, "orz...");
    EXPECT_FALSE(isFile(paths().getMusicPath(7)));
}

// What the game cannot play is not placed: the dialog names the file and says why as it opens, and again on OK.
TEST_F(ImageTools, RefuseToRegisterASoundThatTheGameCannotPlay) {
    const auto fixture = [](const char* name) {
        return sourceBytes(std::string("tests/lib/media/sound/fixtures/") + name);
    };
    const struct {
        const char* name;
        // An empty string and no value are different cases: the first makes a file of 0 bytes, the
        // second a folder that is named like a wave file.
        std::optional<std::string> bytes;  ///< none: a folder
        // The item that selects the kind of sound: 1585 for music, 1596 for a sound effect.
        int as;
        const char* why;
    } cases[] = {
        {"theme.ogg", fixture("opus.ogg"), 1585, "Ogg Opusです。Ogg Vorbisではありません"},
        {"deep.wav", fixture("deep24.wav"), 1596, "24ビット"},
        {"float.wav", fixture("float32.wav"), 1596, "浮動小数点"},
        {"header.wav", waveFile({}), 1596, "ヘッダだけ"},
        {"empty.wav", "", 1596, "0バイト"},
        {"noise.wav", std::string(5000, '\x5A'), 1596, "どれでもありません"},
        {"folder.wav", std::nullopt, 1596, "フォルダ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = std::string("recorded\\") + c.name;
        const char* source = c.bytes ? editor.folder.write(name, *c.bytes) : editor.folder.makeFolder(name);
        int id = -2;
        driveDialog([&] { id = openSoundRegistration(editor, nullptr, source, false); },
                    [&](DrivenDialog& d) {
                        const std::string refusal =
                            std::string(c.name) + "はゲームで再生できないため、登録できません。";
                        // This is checked before the script touches anything, so the notice comes
                        // from opening the dialog and does not depend on the kind that is selected
                        // afterwards.
                        EXPECT_THAT(d.multilineText(kHintItem).c_str(), HasSubstr(refusal));
                        d.click(c.as);
                        d.type(1271, 9);
                        const std::string said = refusalOf(d);
                        EXPECT_THAT(said, HasSubstr(refusal));
                        // The reason must match the actual defect, so that a wave file with a
                        // header and no samples is not described like an empty file or like noise.
                        EXPECT_THAT(said, HasSubstr(c.why));
                        d.cancel();
                    });
        EXPECT_EQ(id, -1);
    }
    // A file dropped on the dialog or chosen in it is named at once, too, and a playable one put after it is no
    // longer refused.
    const char* wave = editor.folder.write("recorded\\door.wav", waveFile(Samples(8, 100)));
    driveDialog([&] { openSoundRegistration(editor, nullptr, wave, false); },
                [&](DrivenDialog& d) {
                    dropFiles(d, {editor.folder.path("recorded\\deep.wav")});
                    EXPECT_THAT(d.multilineText(kHintItem).c_str(), HasSubstr("deep.wavはゲームで再生できない"));
                    dropFiles(d, {wave});
                    EXPECT_STREQ(d.multilineText(kHintItem).c_str(), "");
                    ChosenFile chosen(editor.folder.path("recorded\\float.wav"));
                    d.click(1625);
                    EXPECT_THAT(d.multilineText(kHintItem).c_str(), HasSubstr("float.wavはゲームで再生できない"));
                    // The same object now returns the playable file, so the second click on the
                    // chooser must clear the notice left by the first.
                    chosen.path = wave;
                    d.click(1625);
                    EXPECT_STREQ(d.multilineText(kHintItem).c_str(), "");
                    d.cancel();
                });
    // Number 9 was typed for every refused file, so both the music and the sound effect of that
    // number must be absent.
    EXPECT_FALSE(fileExists(paths().getMusicPath(9)));
    EXPECT_FALSE(fileExists(paths().getSoundEffectPath(9)));
    // The refusals appear in the hint strip alone. A message box at any point of this test would
    // fail here.
    EXPECT_TRUE(boxes.shown.empty());
}

}  // namespace
