/*
 * Registers small PNG and zup pictures in a scratch project and checks the result code, the
 * written file and what was asked on the way. The tests go through registerAs(), which passes on
 * the fixture's overwrite callback and progress, or call registerCgById() for a CG known by its
 * number. The callback notes each existing file it is asked about, so an empty list of questions
 * is a result in itself. Failures are followed by a look at the folders, where the old output must
 * be intact and no extra file may remain.
 */
#include "editor/model/assets/image_registration.h"

#include "tests/editor/model/assets/picture_fixture.h"

namespace {

class ImageRegistrationTest : public PictureFixture {
protected:
    // The member picture is already built when the constructor body runs, so it can be saved here.
    ImageRegistrationTest() { source = savePng("in\\0310.png", picture); }

    RegistrationResult registerAs(const FCString& output, const ImageRegistration& request) {
        return registerImage(project, output, request, mayOverwrite, progress);
    }

    const FCVSurface24 picture = gradient(8, 6);
    FCString source;
    std::vector<FCString> overwriteQuestions;
    bool allowsOverwrite = true;
    // A path without a file is allowed at once and not noted. The lambda holds this, so it reads
    // allowsOverwrite at the time of the question and a test may change the answer between two
    // calls.
    OverwriteQuestion mayOverwrite = [this](const FCString& path) {
        if (!isFile(path))
            return true;
        overwriteQuestions.push_back(path);
        return allowsOverwrite;
    };
    RecordedProgress progress;
};

TEST_F(ImageRegistrationTest, ConvertsCropsAndScalesTheSource) {
    // An empty area means the whole picture, and a width or height of 0 keeps that side of the
    // area: 4 x 4 with a width of 2 and a height of 0 becomes 2 x 4. Scaled pictures are checked
    // by size alone, as their pixels are new.
    const struct {
        FCRect area;
        int width, height;
        FCSize written;
        bool cropsExactly;
    } cases[] = {
        {{0, 0, 8, 6}, 0, 0, {8, 6}, true},
        {{}, 0, 0, {8, 6}, true},
        {FCRect::fromXYWH(2, 1, 4, 3), 0, 0, {4, 3}, true},
        {{0, 0, 8, 6}, 16, 12, {16, 12}, false},
        {FCRect::fromXYWH(2, 2, 4, 4), 2, 0, {2, 4}, false},
    };
    for (const auto& c : cases) {
        const FCString output = folder.path("out.zup");
        // Without this the second case would meet the output of the first.
        DeleteFileA(output.c_str());
        ASSERT_EQ(registerAs(output, {.source = source, .area = c.area, .width = c.width, .height = c.height}),
                  RegistrationResult::Written);
        const FCVSurface24 written(output.c_str());
        EXPECT_EQ(written.bounds().size(), c.written) << c.area.left << "," << c.width;
        if (c.cropsExactly) {
            EXPECT_TRUE(written.samePixels(cropOf(picture, c.area.isEmpty() ? picture.bounds() : c.area)));
        }
    }
    EXPECT_EQ(progress.titles.front(), "画像の登録");
    EXPECT_TRUE(folder.list("ide\\temp").empty());
}

TEST_F(ImageRegistrationTest, AttachesAMaskOfTheSourcesSize) {
    const FCString output = folder.path("out.zup");
    // The mask always has the 8 x 6 pixels of the source, not those of the area, so it must be
    // accepted for the 4 x 4 crop too.
    for (const FCRect area : {FCRect(0, 0, 8, 6), FCRect::fromXYWH(1, 1, 4, 4)}) {
        DeleteFileA(output.c_str());
        const char* mask = savePng("in\\mask.png", gradient(8, 6));
        ASSERT_EQ(registerAs(output, {.source = source, .mask = mask, .area = area}), RegistrationResult::Written);
        const std::optional<ZupHeader> header = zupHeader(output);
        ASSERT_TRUE(header);
        EXPECT_TRUE(header->hasMask());
        EXPECT_EQ(header->width, area.width());
    }
    EXPECT_TRUE(folder.list("ide\\temp").empty());

    // The size is compared before anything is asked.
    const char* wrongMask = savePng("in\\wide.png", gradient(9, 6));
    EXPECT_EQ(registerAs(output, {.source = source, .mask = wrongMask}), RegistrationResult::MaskSizeDiffers);
    EXPECT_EQ(registerAs(output, {.source = source, .mask = folder.path("none.png")}), RegistrationResult::NoMask);
    // The output of the last round still exists, so a question asked too early would have been
    // noted.
    EXPECT_TRUE(overwriteQuestions.empty());
}

TEST_F(ImageRegistrationTest, CopiesAZupUnchangedAndLeavesItsOwnFileAlone) {
    const FCString zup = folder.path("in\\0311.zup");
    ASSERT_EQ(registerAs(zup, {.source = source}), RegistrationResult::Written);
    const Bytes stored = folder.readBytes("in\\0311.zup");

    const FCString copy = folder.path("out.zup");
    // With a zup as source the mask, area and flags given here have no effect: the mask does not
    // even exist, yet the call succeeds.
    const ImageRegistration copying{.source = zup, .mask = "none.png", .area = {1, 1, 2, 2}, .flags = 2};
    EXPECT_EQ(registerAs(copy, copying), RegistrationResult::Written);
    EXPECT_EQ(folder.readBytes("out.zup"), stored);
    // Source and output are the same file, which counts as written without a question.
    EXPECT_EQ(registerAs(zup, copying), RegistrationResult::Written);
    EXPECT_EQ(folder.readBytes("in\\0311.zup"), stored);
    EXPECT_TRUE(overwriteQuestions.empty());
}

TEST_F(ImageRegistrationTest, FailuresLeaveTheOldOutputAsItWas) {
    const FCString output = folder.write("out.zup", "old");
    allowsOverwrite = false;
    EXPECT_EQ(registerAs(output, {.source = source}), RegistrationResult::OverwriteRefused);
    allowsOverwrite = true;
    // The name is that of a picture but the content is not, so this fails later than a missing
    // source does.
    EXPECT_EQ(registerAs(output, {.source = folder.write("in\\text.png", "no picture")}),
              RegistrationResult::NotWritten);
    EXPECT_EQ(registerAs(output, {.source = folder.path("in\\none.png")}), RegistrationResult::NoSource);
    // Overwriting is allowed by now, so it is the file's attribute that makes the replacement
    // fail.
    SetFileAttributesA(output.c_str(), FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ(registerAs(output, {.source = source}), RegistrationResult::NotWritten);
    SetFileAttributesA(output.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(folder.read("out.zup"), "old");

    // A file where the output's folder should be.
    const FCString blocked = FCString(folder.write("blocked", "")) + "\\out.zup";
    // The enumerator is turned into an int because the elements of a braced list in a range-for
    // must share one type.
    for (const int flags : {0, int{ImageRegistration::Copy}})
        EXPECT_EQ(registerAs(blocked, {.source = source, .flags = flags}), RegistrationResult::NotWritten) << flags;
    // The complete listing proves that none of the failures left a partly written file behind.
    EXPECT_EQ(folder.list(), (std::vector<std::string>{"blocked", "in", "out.zup"}));
    EXPECT_TRUE(folder.list("in") == (std::vector<std::string>{"0310.png", "text.png"}));
}

TEST_F(ImageRegistrationTest, RegistersACgInItsFolderAndMarksADummy) {
    // The folder of CG 1234 does not exist yet: the first call is answered with No and gives up,
    // the second with Yes and goes on.
    boxes.answers = {IDNO, IDYES};
    // The int result holds either the registered id or a RegistrationResult, hence the conversion.
    EXPECT_EQ(registerCgById(project, 1234, {.source = source}, mayOverwrite, progress),
              int(RegistrationResult::FolderRefused));
    EXPECT_EQ(
        registerCgById(project, 1234, {.source = source, .flags = ImageRegistration::Dummy}, mayOverwrite, progress),
        1234);
    const FCString cg = paths().getCgPath(1234);
    EXPECT_TRUE(FCVSurface24(cg.c_str()).samePixels(picture));
    // A dummy is recognised by its file time, midnight on 1 January 2000 in local time.
    const SYSTEMTIME day = localWriteDay(cg);
    EXPECT_EQ(std::tuple(day.wYear, day.wMonth, day.wDay, day.wHour), std::tuple(2000, 1, 1, 0));
}

}  // namespace
