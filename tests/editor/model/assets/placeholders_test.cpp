#include "editor/model/assets/dummy_cg.h"
#include "editor/model/assets/dummy_file.h"
#include "lib/core/system/random.h"
#include "tests/editor/model/assets/picture_fixture.h"

namespace {

constexpr Pixel kGround = makePixel(0xA0, 0xA0, 0xC0);

// Green must lead both other channels by more than 32. The ground has equal red and green, 0xA0
// each, and so never counts as text; faint edges of letters may not count either.
bool isGreen(Pixel pixel) {
    const int red = pixel >> 16 & 0xFF, green = pixel >> 8 & 0xFF, blue = pixel & 0xFF;
    return green > red + 32 && green > blue + 32;
}

/// Whether any pixel of the area is drawn in the text's colour.
bool hasText(const FCVSurface24& picture, const FCRect& area) {
    const ConstPixelRows rows = picture.rows();
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            if (isGreen(rows[y][x]))
                return true;
        }
    }
    return false;
}

using DummyCgs = PictureFixture;

TEST_F(DummyCgs, FillTheRangeAroundAnExistingPicture) {
    ensureFolder(paths().getCgFolder(301));
    const FCString existing = folder.write("game\\res\\g\\ev\\03\\0301.zup", "drawn");
    RecordedProgress progress;
    // A batch run gets an empty callback, so it must settle every id without asking. Without the
    // Overwrite flag the existing 301 is skipped.
    const DummyCgOutcome outcome = makeDummyCgs(project, {300, 302, 96, 72, DummyCgRange::Batch}, {}, progress);
    EXPECT_EQ(outcome.written, (std::vector{300, 302}));
    EXPECT_FALSE(outcome.failedId);
    EXPECT_EQ(folder.read("game\\res\\g\\ev\\03\\0301.zup"), "drawn");
    for (const int id : {300, 302}) {
        const FCString path = paths().getCgPath(id);
        const FCVSurface24 picture(path.c_str());
        EXPECT_EQ(picture.bounds().size(), (FCSize{96, 72}));
        EXPECT_EQ(picture.rows()[0][0] & kPixelColorBits, kGround);
        // The text keeps a margin of 16 pixels: in 96 x 72 it stays within 16 to 80 across and 16
        // to 56 down.
        EXPECT_FALSE(hasText(picture, {0, 0, 96, 16}));
        EXPECT_TRUE(hasText(picture, {16, 16, 80, 56}));
        const SYSTEMTIME day = localWriteDay(path);
        EXPECT_EQ(std::tuple(day.wYear, day.wMonth, day.wDay), std::tuple(2000, 1, 1));
    }
    // The skipped 301 has no text of its own.
    EXPECT_EQ(progress.texts, (std::vector<std::string>{"0300.zup 出力中...", "0302.zup 出力中..."}));
    EXPECT_TRUE(folder.list("ide\\temp").empty());
}

TEST_F(DummyCgs, SmallPicturesHaveNoMarginAndMaterialIsStretched) {
    FCVSurface24 small = makeDummyPicture(40, 40);
    ASSERT_TRUE(writeDummyCg(project, small, 300, "説明"));
    // At 40 x 40 the margin is dropped, so the text already shows in the first 16 pixels.
    EXPECT_TRUE(hasText(FCVSurface24(paths().getCgPath(300).c_str()), {0, 0, 16, 16}));

    FCVSurface24 red(4, 4);
    red.fill(RGB(255, 0, 0));
    const FCString material = savePng("rough.png", red);
    // The far corner of the 20 x 10 picture is red only if the 4 x 4 material was stretched and
    // not merely laid in the upper left.
    EXPECT_EQ(makeDummyPicture(20, 10, material).rows()[9][19] & kPixelColorBits, makePixel(255, 0, 0));
    // The same bytes under a .gif name are not used as material, and the plain ground remains.
    folder.write("rough.gif", folder.read("rough.png"));
    EXPECT_EQ(makeDummyPicture(20, 10, folder.path("rough.gif")).rows()[9][19] & kPixelColorBits, kGround);
}

TEST_F(DummyCgs, StopWhereTheAuthorOrAFailureEndsTheRange) {
    RecordedProgress progress;
    std::vector<int> asked;
    // The first id is skipped and the second ends the range, so 302 to 305 must never be asked
    // about.
    const auto stopAtSecond = [&](int id) {
        asked.push_back(id);
        return asked.size() == 2 ? DummyCgAnswer::Stop : DummyCgAnswer::Skipped;
    };
    makeDummyCgs(project, {300, 305, 8, 8, 0}, stopAtSecond, progress);
    EXPECT_EQ(asked, (std::vector{300, 301}));

    // Counted from the steps the earlier run has left behind. The picture of the step that cancels
    // is still written, hence 300 and 301.
    progress.cancelAtStep = progress.steps + 2;
    EXPECT_EQ(makeDummyCgs(project, {300, 305, 8, 8, DummyCgRange::Batch}, {}, progress).written,
              (std::vector{300, 301}));

    // A file where the folder of 400 should be.
    folder.write("game\\res\\g\\ev\\04", "");
    const DummyCgOutcome outcome =
        makeDummyCgs(project, {399, 401, 8, 8, DummyCgRange::Batch | DummyCgRange::Overwrite}, {}, progress);
    // 399 belongs to folder 03 and succeeds. The failure at 400 ends the run, so 401 is not tried
    // although its turn would come.
    EXPECT_EQ(outcome.written, std::vector{399});
    EXPECT_EQ(outcome.failedId, 400);
}

class DummyFiles : public PictureFixture {
protected:
    DummyFileResult write(const DummyFileRequest& request) {
        // A refused request fails the test here, but the write still follows with the size that
        // came with the refusal.
        const DummyFileSize size = measureDummyFile(request);
        EXPECT_EQ(size.refusal, "");
        return writeDummyFile(request, size.bytes, random, progress);
    }

    // Kept in the fixture so that one write goes on in the random sequence where the last one
    // ended.
    UxStaticRandom random;
    RecordedProgress progress;
};

TEST_F(DummyFiles, MeasureTheSizeAndRefuseWhatCannotBeWritten) {
    using enum DummyFileRequest::SizeUnit;
    const char* source = folder.write("source.dat", std::string(3000, 's'));
    constexpr char kSize[] = "出力サイズが異常です。１バイト以上、２ＧＢ未満でなければなりません。";
    constexpr char kSourceSize[] =
        "指定されたソースファイルのサイズが異常です。ソースファイルは１バイト～２ＧＢ未満でなければなりません。";
    // The limit lies just below 2^31 bytes: 2047 MB pass and 2048 MB do not, whichever unit they
    // are given in. A size of 0 is blamed on the source as soon as one is named, and a source that
    // is missing or a folder is refused even if the size does not depend on it.
    const struct {
        DummyFileRequest::SizeUnit unit;
        std::int64_t value;
        const char* source;
        std::int64_t bytes;
        const char* refusal;
    } cases[] = {
        {Bytes, 1500, "", 1500, ""},
        {Megabytes, 10, "", 10 << 20, ""},
        {Megabytes, 2047, "", 2047ll << 20, ""},
        {Megabytes, 2048, "", 0, kSize},
        {Bytes, 0, "", 0, kSize},
        {Bytes, -5, "", 0, kSize},
        {Bytes, 2048ll << 20, "", 0, kSize},
        {Bytes, 0, source, 0, kSourceSize},
        {OfSource, 0, source, 3000, ""},
        {OfSource, 0, "", 0, kSize},
        {Bytes, 10, folder.path("none.dat"), 0, "指定されたソースファイルがありません。"},
        {Bytes, 10, folder.path(), 0, "指定されたソースはフォルダです。\nファイルを指定して下さい。"},
    };
    for (const auto& c : cases) {
        const DummyFileSize size =
            measureDummyFile({.output = "out.dat", .source = c.source, .unit = c.unit, .value = c.value});
        EXPECT_EQ(size.bytes, c.bytes) << c.value;
        EXPECT_EQ(size.refusal, c.refusal) << c.value;
    }
    // The request without an output name is refused for that reason, though it gives no size
    // either.
    EXPECT_EQ(measureDummyFile({}).refusal, "出力するファイル名を入力して下さい。");
}

TEST_F(DummyFiles, FillEveryByteInChunks) {
    const FCString output = folder.path("out.dat");
    // The chunk grows with the file: 10 MB in 10 chunks are 1 MB each, whereas 70000 bytes in 3
    // chunks mean between 23334 and 34999 each. The third case also writes a shorter file over a
    // longer one, so left-over bytes would show in the size.
    const struct {
        DummyFileRequest::SizeUnit unit;
        std::int64_t value;
        std::size_t bytes;
        int chunks;
    } cases[] = {{DummyFileRequest::SizeUnit::Bytes, 1500, 1500, 2},
                 {DummyFileRequest::SizeUnit::Megabytes, 10, 10 << 20, 10},
                 {DummyFileRequest::SizeUnit::Bytes, 70000, 70000, 3}};
    for (const auto& c : cases) {
        EXPECT_EQ(write({.output = output, .unit = c.unit, .value = c.value, .fill = 7}), DummyFileResult::Written);
        const Bytes written = folder.readBytes("out.dat");
        EXPECT_EQ(written.size(), c.bytes);
        EXPECT_EQ(std::ranges::count(written, 7), std::ssize(written)) << c.value;
        EXPECT_EQ(progress.total, c.chunks) << c.value;
    }
}

TEST_F(DummyFiles, CopyTheSourcesEndsEvenOverTheSourceItself) {
    // The values repeat every 1280 bytes. The tail begins at 86016, which is 256 bytes into a
    // period, so it starts with 102 where the head starts with 0 and the two cannot be mistaken
    // for each other.
    std::string pattern(100 * 1024, '\0');
    for (std::size_t at = 0; at < pattern.size(); ++at)
        pattern[at] = static_cast<char>(at * 7 / 5);
    const FCString source = folder.write("source.dat", pattern);
    // Both views look into the string in memory, not the file, and stay valid when the source is
    // overwritten below.
    const std::string_view head = std::string_view(pattern).substr(0, 16384);
    const std::string_view tail = std::string_view(pattern).substr(pattern.size() - 16384);

    write({.output = folder.path("big.dat"), .source = source, .value = 1, .copiesEnds = true, .fill = 0});
    const std::string big = folder.read("big.dat");
    EXPECT_EQ(big.substr(0, 16384), head);
    EXPECT_EQ(big.substr(big.size() - 16384), tail);
    // The first byte after the copied head is already the fill value.
    EXPECT_EQ(big[16384], '\0');

    // The output is the source itself, so both ends have to survive from the old content while the
    // middle, such as byte 50000, is filled.
    write({.output = source,
           .source = source,
           .unit = DummyFileRequest::SizeUnit::OfSource,
           .copiesEnds = true,
           .fill = 0});
    const std::string over = folder.read("source.dat");
    EXPECT_EQ(over.substr(0, 16384), head);
    EXPECT_EQ(over.substr(over.size() - 16384), tail);
    EXPECT_EQ(over[50000], '\0');

    // The source has only 1024 bytes, fewer than the 16384 of one end. Nothing is copied from it
    // and all 4096 bytes are fill.
    folder.write("tiny.dat", std::string(1024, 't'));
    write({.output = folder.path("small.dat"),
           .source = folder.path("tiny.dat"),
           .unit = DummyFileRequest::SizeUnit::Bytes,
           .value = 4096,
           .copiesEnds = true,
           .fill = 0});
    EXPECT_EQ(std::ranges::count(folder.readBytes("small.dat"), 0), 4096);
}

// The source is sparse: only its last bytes are written.
TEST_F(DummyFiles, TheLastBlockComesFromTheEndOfASourceOf2GbOrMore) {
    const FCString source = folder.path("huge.dat");
    {
        FCFile file;
        file.openReadWrite(source);
        // An end beyond 2^31 does not fit a signed 32-bit offset, which is what the 64-bit pointer
        // call is for.
        LARGE_INTEGER end{.QuadPart = 0x80000000LL + 0x10000};
        ASSERT_TRUE(SetFilePointerEx(file.handle(), end, nullptr, FILE_BEGIN) && SetEndOfFile(file.handle()));
        file.seek(FILE_END, -3);
        file.write("end", 3);
    }
    ASSERT_EQ(write({.output = folder.path("out.dat"), .source = source, .value = 1, .copiesEnds = true, .fill = 1}),
              DummyFileResult::Written);
    const std::string written = folder.read("out.dat");
    // No unit was given, so the value 1 meant one megabyte.
    ASSERT_EQ(written.size(), 1024u * 1024u);
    EXPECT_TRUE(written.ends_with("end"));
    // The last byte before the copied tail of 16384 must still be fill.
    EXPECT_EQ(written[written.size() - 16385], '\1');
}

TEST_F(DummyFiles, RandomDataGoesOnAndACancelKeepsTheLength) {
    // No fill value is given, which asks for random bytes.
    const DummyFileRequest random{
        .output = folder.path("a.dat"), .unit = DummyFileRequest::SizeUnit::Bytes, .value = 4096};
    write(random);
    write({.output = folder.path("b.dat"), .unit = random.unit, .value = random.value});
    EXPECT_NE(folder.readBytes("a.dat"), folder.readBytes("b.dat"));
    // About one random byte in 256 is zero, so some 16 of 4096 are expected and 4000 leaves ample
    // room.
    EXPECT_GT(std::ranges::count_if(folder.readBytes("a.dat"), [](std::uint8_t byte) { return byte != 0; }), 4000);

    // The cancel comes with the first chunk of 1 MB. The file already has its full 3 MB, but only
    // the first megabyte holds the fill value.
    progress.cancelAtStep = progress.steps + 1;
    const DummyFileRequest large{.output = folder.path("c.dat"), .value = 3, .fill = 1};
    EXPECT_EQ(write(large), DummyFileResult::Cancelled);
    const Bytes cancelled = folder.readBytes("c.dat");
    EXPECT_EQ(cancelled.size(), 3u << 20);
    EXPECT_EQ(std::ranges::count(cancelled, 1), 1 << 20);
}

TEST_F(DummyFiles, AFailureLeavesTheOldFile) {
    const FCString output = folder.write("old.dat", "old");
    SetFileAttributesA(output.c_str(), FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ(write({.output = output, .value = 1, .fill = 0}), DummyFileResult::Failed);
    SetFileAttributesA(output.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(folder.read("old.dat"), "old");
    // The listing holds the old file alone, so the failed attempt left no temporary one beside it.
    EXPECT_EQ(folder.list(), std::vector<std::string>{"old.dat"});
    EXPECT_FALSE(boxes.shown.empty());
}

}  // namespace
