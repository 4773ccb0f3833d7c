/*
 * Packs noise pictures and fixtures into ZUP images, reads them back and compares pixels, colour
 * tables and header fields. The first tests stay in memory: a picture is encoded, turned into
 * bytes and read by a second image, so that nothing is taken from the encoder's own state. The
 * later ones run the folder job on copies of fixtures in a temporary folder and look at the files
 * and the printed report. The order of calls counts: an image takes a mask or an extra block after
 * it has a picture.
 */
#include "lib/media/image/zup.h"

#include "lib/media/image/dib.h"
#include "lib/media/image/image_info.h"
#include "lib/media/image/zup_folder_job.h"
#include "tests/lib/media/image/picture_fixtures.h"
#include "tests/support/temp_folder.h"

namespace {

using testing::ElementsAre;

/// Each random byte fills `run` bytes, so that the run decides how well the picture compresses.
RawDib noise(int width, int height, int bitCount, int run) {
    RawDib dib = *RawDib::blank(width, height, bitCount);
    UxStaticRandom random;
    // Index 0 draws a new byte for whatever run is given, so bits[i - 1] is not read before the
    // start. A run of 50 over the 192 bytes of an 8 × 8 picture at 24 bits draws four values, at
    // 0, 50, 100 and 150.
    for (std::size_t i = 0; i < dib.bits.size(); ++i)
        dib.bits[i] = i % run == 0 ? random.next() : dib.bits[i - 1];
    return dib;
}

// Goes through toBytes, so that the caller sees what a file would hold. A failed read is reported
// but does not end the test.
ZupImage reread(const ZupImage& image, int defaultKey = 0) {
    ZupImage copy;
    EXPECT_TRUE(copy.read(image.toBytes(), defaultKey));
    return copy;
}

void copyFixture(const TempFolder& folder, const char* fixture, const char* name) {
    folder.write(name, readWholeFile(pictureFixture(fixture)));
}

TEST(Zup, ChoosesStorageAndKeyAndReadsBack) {
    // The stored mode and key may differ from those asked for. In the fourth case each byte is
    // random and packing gains nothing, so raw storage without a key is expected; the last one
    // stays packed but drops the key as well.
    const struct {
        RawDib picture;
        std::uint32_t mode, storedMode;
        int storedKey;
    } cases[] = {
        {noise(61, 40, 24, 9), kZupStoreLzss, kZupStoreLzss, 77},
        {noise(61, 40, 8, 9), kZupStoreClassic, kZupStoreClassic, 77},
        {noise(61, 40, 32, 9), kZupStoreLargeWindow, kZupStoreLargeWindow, 77},
        {noise(61, 40, 16, 1), kZupStoreLzss, kZupStoreRaw, -1},
        {noise(8, 8, 24, 50), kZupStoreLzss, kZupStoreLzss, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        ZupImage image;
        ASSERT_TRUE(image.encode(FCDib(c.picture), 77, c.mode));
        image = reread(image);
        EXPECT_EQ(image.header().flags, c.storedMode);
        EXPECT_EQ(image.header().key, c.storedKey);
        // The reader's key must make no difference here, whether the file has a key of its own or
        // none.
        for (const int key : {0, 77}) {
            const RawDib decoded = image.createPackedDib(key).value();
            EXPECT_EQ(decoded.bits, c.picture.bits);
            EXPECT_EQ(decoded.table, c.picture.table);
        }
    }
}

TEST(Zup, KeepsColourMasksAndTurnsTopDownRowsOver) {
    RawDib picture = noise(2, 2, 16, 4);
    // A negative height means that the top row comes first. Each row is 4 bytes, as long as the
    // run, so it holds one random byte four times and comparing a single byte tells the two rows
    // apart.
    picture.header.height = -2;
    picture.header.compression = kDibBitFields;
    picture.table = {0xF800, 0x07E0, 0x001F};
    ZupImage image;
    image.encode(FCDib(picture), kZupNoKey, kZupStoreLzss);
    const RawDib decoded = reread(image).createPackedDib().value();
    EXPECT_EQ(decoded.table, picture.table);
    EXPECT_EQ(decoded.header.height, 2);
    EXPECT_EQ(*decoded.row(0), picture.bits[0]);
}

TEST(Zup, AStoredKeyOfZeroNeedsTheReadersKey) {
    Bytes file = readWholeFile(pictureFixture("masked.zup"));
    ZupImage image;
    image.read(file);
    const Bytes pixels = image.createPackedDib()->bits;
    // Bytes 8 to 11 hold the key. With zeros there, the pixels depend on the key given to read.
    std::fill_n(file.begin() + 8, 4, 0);

    image.read(file, 1234);
    EXPECT_TRUE(image.header().usedDefaultKey());
    EXPECT_EQ(image.createPackedDib()->bits, pixels);
    // The key that the reader gave must not get into the file written again.
    EXPECT_EQ(image.toBytes(), file);
    image.read(file, 1235);
    // A wrong key may give a wrong picture or none; value_or turns none into empty bits, which
    // differ as well.
    EXPECT_NE(image.createPackedDib().value_or(RawDib{}).bits, pixels);
}

TEST(Zup, RefusesUnknownModesAndShortBlocks) {
    ZupImage image;
    EXPECT_FALSE(image.encode(FCDib(noise(9, 9, 4, 1)), -1, kZupStoreLzss));
    EXPECT_FALSE(image.encode(FCDib(), -1, kZupStoreLzss));
    for (const int run : {1, 9}) {
        image.encode(FCDib(noise(16, 16, 8, run)), -1, kZupStoreLzss);
        // Each pass damages one byte of a fresh copy. What read returns is not checked, since the
        // refusal is expected from createPackedDib.
        for (const auto& [offset, value] : {std::pair{7, 0x10}, {20, 17}, {19, 0x7F}, {12, 4}}) {
            Bytes file = image.toBytes();
            file[offset] = value;
            ZupImage damaged;
            damaged.read(file);
            EXPECT_FALSE(damaged.createPackedDib()) << run << ", " << offset;
        }
    }
}

TEST(Zup, StoresAMaskThatDoesNotCompress) {
    const RawDib mask = noise(16, 16, 8, 1);
    ZupImage image;
    image.encode(FCDib(noise(16, 16, 24, 9)), 0, kZupStoreLzss);
    // One row fewer than the picture has: a mask must match its size.
    EXPECT_FALSE(image.encodeMask(FCDib(noise(16, 15, 8, 1)), true));
    ASSERT_TRUE(image.encodeMask(FCDib(mask), true));
    EXPECT_EQ(reread(image).createMaskPackedDib()->bits, mask.bits);
}

TEST(Zup, CarriesAnExtraBlock) {
    ZupImage image;
    EXPECT_FALSE(image.setExtraText(1, 2, "no picture yet"));
    image.encode(FCDib(noise(4, 4, 8, 1)), -1, kZupStoreLzss);
    // 1022 + 3 passes the end of a block of 1024 bytes, while 1021 + 3 just fits.
    EXPECT_FALSE(image.applyExtra({.sizeClass = 1, .offset = 1022, .data = "abc"}));
    EXPECT_TRUE(image.applyExtra({.sizeClass = 1, .offset = 1021, .data = "abc"}));
    EXPECT_EQ(asText(reread(image).extraBlockAt(1021)), "abc");

    // The first number keeps its low 16 bits: 0x12345 is read back as 2345. Sixteen hexadecimal
    // digits precede the text, so the fifteen parsed at the end are refused.
    image.applyExtra({.sizeClass = 2, .first = 0x12345, .second = 0xAB, .data = "表"});
    const TempFolder folder;
    image.save(folder.path("a.zup"));
    UxImageInfo info;
    info.read(folder.path("a.zup"));
    FCString text;
    ASSERT_TRUE(info.extraText(text));
    EXPECT_EQ(text.view(), "234500ab00000000表");
    const ZupExtraText parts = parseZupExtraText(text).value();
    EXPECT_EQ(std::tie(parts.first, parts.second, parts.rest), std::tuple(0x2345, 0xAB, "表"));
    EXPECT_FALSE(parseZupExtraText("234500ab0000000"));
}

TEST(ZupFolderJob, KeepsAlphaChannelsAndMasks) {
    const TempFolder folder;
    copyFixture(folder, "alpha.png", "表.png");
    copyFixture(folder, "masked.zup", "sub\\levels.zup");
    // Loaded before the job runs, because the job writes this very file anew.
    const FCVSurface24 before(folder.path("sub\\levels.zup"));
    ASSERT_TRUE(runZupFolderJob(folder.path("*"), "", 0, "", ZupFolderJob::Subfolders));

    // A result of 0 proves the size too, as differenceFrom gives INT_MAX for another one.
    EXPECT_EQ(differenceFrom("alpha.png", FCVSurface24(folder.path("表.zup"))), 0);
    const FCVSurface24 after(folder.path("sub\\levels.zup"));
    EXPECT_EQ(after.loadInfo(), 24 | FCVSurface24::kLoadedLevelMask);
    EXPECT_EQ(*after.alphaPlane()->pixelAddress(3, 2), *before.alphaPlane()->pixelAddress(3, 2));
}

TEST(ZupFolderJob, TakesAMaskPictureByItsBrightness) {
    const TempFolder folder;
    copyFixture(folder, "rgb24.bmp", "a.bmp");
    copyFixture(folder, "grey.png", "a_.png");
    ASSERT_TRUE(runZupFolderJob(folder.path("a.bmp"), "_.png", -1, folder.path("new\\0001.zup")));
    const FCVSurface24 result(folder.path("new\\0001.zup"));
    const FCVSurface24 mask(folder.path("a_.png"));
    // The mask is grey, with equal channels, so red alone gives its brightness.
    EXPECT_EQ(*result.alphaPlane()->pixelAddress(11, 2), GetRValue(mask.getPixel(11, 2)));
}

TEST(ZupFolderJob, ReportsEachPictureAndLeavesUnreadableOnesAlone) {
    const TempFolder folder;
    copyFixture(folder, "alpha.png", "a.png");
    folder.write("b.zup", "ZUP\x1A damaged");
    copyFixture(folder, "rgb24.bmp", "c.bmp");
    const auto report = [&](const char* pattern, unsigned options) {
        testing::internal::CaptureStdout();
        // The fixtures have 13 × 9 = 117 pixels, one fewer than the minimum, so SkipSmall applies
        // to them.
        convertFolderToZup({.source = folder.path(pattern), .options = options, .minimumPixels = 118});
        FCString text = testing::internal::GetCapturedStdout();
        // Without the folder's path and carriage returns, the expected lines are the same on each
        // run.
        text.replace(folder.path(), "");
        text.replace("\r", "");
        return std::string(text.view());
    };
    constexpr unsigned kSkips = ZupFolderJob::Report | ZupFolderJob::SkipSmall | ZupFolderJob::SkipMasked;

    EXPECT_EQ(report("a.png", kSkips), "SKIP: SKIP: a.png\n");
    EXPECT_EQ(report("a.png", kSkips | ZupFolderJob::ReportReasons), "SKIP MASK: SKIP (13x9) : a.png\n");
    EXPECT_EQ(report("b.zup", ZupFolderJob::Report), "b.zup: cannot be converted.\n");
    EXPECT_EQ(report("c.bmp", ZupFolderJob::Report), "c.bmp->c.zup ...completed.\n");
    EXPECT_EQ(report("c.bmp", 0), "");
    EXPECT_EQ(folder.read("b.zup"), "ZUP\x1A damaged");
    EXPECT_THAT(folder.list(), ElementsAre("a.png", "b.zup", "c.bmp", "c.zup"));

    EXPECT_EQ(report("a.png", kSkips | ZupFolderJob::CopySkipped), "SKIP: SKIP: COPY: a.png->a.zup ...\n");
    // A skipped picture is copied byte for byte: a.zup holds a PNG.
    EXPECT_EQ(folder.read("a.zup"), folder.read("a.png"));
}

}  // namespace
