/*
 * Tests how files find their place in the project: event pictures sorted into folders by number,
 * sounds named by library and id, and numbered pictures joined to a sequence. The first two work
 * on real files in the scratch project and compare the contents afterwards. The sorter returns a
 * count and a text of failures, from which its report and list are then made, so sorting has to
 * come first. The sequence test reads a series of bitmaps and compares the text built from them.
 */
#include "editor/model/assets/picture_sorter.h"
#include "editor/model/assets/sound_registration.h"
#include "editor/model/project/picture_sequence.h"
#include "tests/editor/model/assets/picture_fixture.h"

namespace {

using PictureSorter = PictureFixture;

TEST_F(PictureSorter, CopiesNumberedFilesIntoTheirFolders) {
    // This file already lies where it would be copied to. It counts as sorted and must keep its
    // content.
    const FCString inPlace = folder.write("game\\res\\g\\ev\\03\\0310.zup", "own");
    const std::vector<FCString> files = {folder.write("drop\\0123.zup", "a"), folder.write("drop\\abc.zup", "b"),
                                         folder.write("drop\\5.mpg", "c"), inPlace};
    std::vector<FCString> worked;
    // The callback hears only of files with a number in their name, so abc.zup is missing from the
    // list of worked files although it is reported as a failure.
    const SortedPictures sorted =
        sortEventPictures(paths(), files, [&](const FCString& name) { worked.push_back(name); });
    EXPECT_EQ(sorted.sorted, 3);
    EXPECT_EQ(sorted.failures, "DIV ERROR: abc.zup\n");
    EXPECT_EQ(folder.read("game\\res\\g\\ev\\01\\0123.zup"), "a");
    // 5 belongs to the first hundred and goes to folder 00, but its name is not filled up to four
    // digits.
    EXPECT_EQ(folder.read("game\\res\\g\\ev\\00\\5.mpg"), "c");
    EXPECT_EQ(folder.read("game\\res\\g\\ev\\03\\0310.zup"), "own");
    EXPECT_EQ(worked, (std::vector<FCString>{"0123.zup", "5.mpg", "0310.zup"}));
    EXPECT_EQ(sorterReport(sorted),
              "振り分けを終了しました。\n振り分けできなかったファイルがあります。\nリストはHELP画面に出力されます。");
    EXPECT_EQ(sorterFailureList(sorted), "振り分けできなかったファイルのリスト\nDIV ERROR: abc.zup\n");

    // A file where the folder of group 04 should be.
    folder.write("game\\res\\g\\ev\\04", "");
    const std::vector<FCString> blocked = {folder.write("drop\\0400.zup", "d")};
    const SortedPictures failed = sortEventPictures(paths(), blocked);
    EXPECT_EQ(failed.failures, "COPY ERROR: 0400.zup\n");
    // 0123.zup is already there from the first run, and copying it again is no failure.
    EXPECT_EQ(sorterReport(sortEventPictures(paths(), std::vector{files[0]})), "振り分けを終了しました。\n");
}

using SoundPlacements = PictureFixture;

TEST_F(SoundPlacements, NameTheTargetByTheLibraryAndItsDigits) {
    // Music numbers have at least two digits after an m, effects three. 123 is longer than two
    // digits and is written in full.
    const struct {
        SoundLibrary library;
        int id;
        const char* target;
        const char* question;
    } cases[] = {
        {SoundLibrary::Music, 7, "game\\res\\s\\m\\m07.ogg",
         "m07.ogg は存在しています。\n上書きしてもよろしいですか？"},
        {SoundLibrary::Effects, 7, "game\\res\\s\\e\\007.wav",
         "007.wav は存在しています。\n上書きしてもよろしいですか？"},
        {SoundLibrary::Music, 123, "game\\res\\s\\m\\m123.ogg",
         "m123.ogg は存在しています。\n上書きしてもよろしいですか？"},
    };
    for (const auto& c : cases) {
        const SoundPlacement placement = soundPlacement(paths(), c.library, c.id);
        EXPECT_EQ(placement.target, folder.path(c.target));
        EXPECT_EQ(placement.overwriteQuestion, c.question);
    }
    const FCString target = soundPlacement(paths(), SoundLibrary::Effects, 7).target;
    EXPECT_TRUE(placeSoundFile(folder.write("in.wav", "RIFF"), target));
    // Placing a file onto itself succeeds and must not empty it, which the content below confirms.
    EXPECT_TRUE(placeSoundFile(target, target));
    EXPECT_EQ(folder.read("game\\res\\s\\e\\007.wav"), "RIFF");
    EXPECT_FALSE(placeSoundFile(folder.path("none.wav"), target));
}

using NumberedPictures = PictureFixture;

TEST_F(NumberedPictures, EndAtTheLastNumberThatFitsItsDigits) {
    for (int number = 0; number < 10; ++number)
        FCVSurface24(4, 4).save(folder.write(FCString::format("s%d.bmp", number).c_str(), ""));
    RecordedProgress progress;
    // One digit ends the series at 9, so starting at 5 there are five pictures: 5, 6, 7, 8 and 9.
    PictureSequence sequence{.pathPattern = folder.path("s*.bmp"), .digits = 1, .first = 5, .frameTime = 1};
    // The part 3.1.0.0.0 appears four times for the five pictures.
    EXPECT_EQ(buildSequenceFromPictures(sequence, progress), "2.-12345.-12345.3.1.0.0.0.3.1.0.0.0.3.1.0.0.0.3.1.0.0.0");
    EXPECT_EQ(progress.total, 5);
    // Without an asterisk there is no place for the number, and no sequence results.
    sequence.pathPattern = folder.path("s1.bmp");
    EXPECT_FALSE(buildSequenceFromPictures(sequence, progress));
}

}  // namespace
