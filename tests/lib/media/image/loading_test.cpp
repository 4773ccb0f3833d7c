/*
 * Checks that the picture decoders give the right pixels for good files and refuse cut or
 * exaggerating ones, then tries the writers, the clipboard, the plug-ins and the readers of facts
 * around them. Files come from stored fixtures, from byte strings made in place or from fixtures
 * with single fields patched. operator new is replaced for the whole program: it records the
 * largest request and fails those above a limit. A test has to clear the record just before it
 * loads, and the limit must be lifted again afterwards.
 */
#include <atomic>
#include <functional>
#include <optional>

#include "lib/media/image/bmp_format.h"
#include "lib/media/image/clipboard_data.h"
#include "lib/media/image/image_info.h"
#include "lib/media/image/jpeg_codec.h"
#include "lib/media/image/mcg.h"
#include "lib/media/image/png_codec.h"
#include "lib/media/image/signature.h"
#include "lib/media/image/surface_files.h"
#include "lib/media/image/viewer_plug_in.h"
#include "lib/media/image/zup.h"
#include "lib/media/surface/picture_check.h"
#include "tests/lib/media/image/picture_fixtures.h"
#include "tests/lib/media/surface/pictures.h"
#include "tests/support/services.h"
#include "tests/support/temp_folder.h"

namespace {

using testing::ElementsAre;

/// The largest single allocation of the test program since it was last cleared, to tell that a decoder refused a
/// picture before taking memory for it.
std::atomic<std::size_t> largestAllocation = 0;
/// Larger allocations fail, as in a program whose memory is used up.
std::atomic<std::size_t> allocationLimit = SIZE_MAX;

}  // namespace

void* operator new(std::size_t size) {
    // Raises the record without a lock: a failed exchange reloads `seen`, and the loop ends once
    // the record is at least `size`. It comes before the limit check, so refused requests count
    // too.
    for (std::size_t seen = largestAllocation; size > seen && !largestAllocation.compare_exchange_weak(seen, size);) {
    }
    if (size > allocationLimit)
        throw std::bad_alloc();
    // malloc(0) may return null, which would look like a lack of memory, so one byte is asked for.
    if (void* block = std::malloc(size == 0 ? 1 : size))
        return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept {
    // Blocks come from malloc above, so both forms of delete have to hand them to free.
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}

namespace {

Bytes fixtureBytes(const char* name) {
    return readWholeFile(pictureFixture(name));
}

void patch(Bytes& bytes, std::size_t offset, std::uint32_t value) {
    // Writes the value in the machine's byte order, low byte first on Windows, as the patched
    // fields are stored; memcpy allows an offset that is not aligned.
    std::memcpy(&bytes[offset], &value, sizeof value);
}

TEST(PictureLoading, GivesThePixelsThatAnotherDecoderGives) {
    // JPEG decoders may round differently, so their pixels may be off by 2 where the lossless
    // formats must match.
    constexpr int kJpegTolerance = 2;
    for (const char* name : {"rgb24.bmp", "version5.bmp", "palette.bmp", "core.bmp", "run_length.bmp",
                             "run_length4.bmp", "rgb.png", "deep.png", "interlaced.png", "palette.png", "grey.png",
                             "grey2.png", "alpha.png", "grey_alpha.png", "keyed.png"})
        EXPECT_EQ(differenceFrom(name, FCVSurface24(pictureFixture(name).c_str())), 0) << name;
    for (const char* name : {"colour.jpg", "progressive.jpg", "grey.jpg"})
        EXPECT_LE(differenceFrom(name, FCVSurface24(pictureFixture(name).c_str())), kJpegTolerance) << name;
    EXPECT_EQ(differenceFrom("bit_fields.bmp", FCVSurface24(pictureFixture("bit_fields.bmp").c_str()), false), 0);
    EXPECT_EQ(differenceFrom("palette.bmp", FCVSurface24(pictureFixture("palette.mcg").c_str())), 0);
    EXPECT_EQ(differenceFrom("rgb24.bmp", FCVSurface24(pictureFixture("masked.zup").c_str()), false), 0);
    EXPECT_FALSE(decodeJpeg(fixtureBytes("cmyk.jpg")));

    // Smaller than a Huffman-coded picture of its size could be: its background, and a square near the top left.
    const auto arithmetic = decodeJpeg(fixtureBytes("arithmetic.jpg"));
    ASSERT_TRUE(arithmetic);
    EXPECT_EQ(arithmetic->header.width, 1024);
    for (const auto& [x, y, rgb] : {std::tuple{500, 900, 0x336699}, {30, 30, 0xCC3300}}) {
        // Rows hold blue first: channel 0 is compared with the low byte, 0x99 of 0x336699.
        const std::uint8_t* bgr = arithmetic->row(y) + 3 * x;
        for (int channel = 0; channel < 3; ++channel)
            EXPECT_NEAR(bgr[channel], rgb >> 8 * channel & 0xFF, kJpegTolerance) << x << "," << y;
    }
}

TEST(PictureLoading, RefusesTruncatedFilesAndSurvivesDamagedOnes) {
    const struct {
        const char* name;
        bool (*loads)(ByteView);
        // Bytes at the end that the loader can do without: in PNG the closing chunk of 12 bytes,
        // in JPEG the end marker of 2. A file cut anywhere before them must be refused.
        std::size_t needlessTail;
    } cases[] = {
        {"core.bmp", [](ByteView file) { return parseBmpFile(file).has_value(); }, 0},
        {"bit_fields.bmp", [](ByteView file) { return parseBmpFile(file).has_value(); }, 0},
        {"palette.mcg", [](ByteView file) { return decodeMcg(file).has_value(); }, 0},
        {"masked.zup",
         [](ByteView file) {
             ZupImage image;
             return image.read(file) && image.createPackedDib();
         },
         1024},
        {"alpha.png", [](ByteView file) { return decodePng(file).has_value(); }, 12},
        {"colour.jpg", [](ByteView file) { return decodeJpeg(file).has_value(); }, 2},
    };
    for (const auto& c : cases) {
        const Bytes file = fixtureBytes(c.name);
        EXPECT_TRUE(c.loads(file)) << c.name;
        for (std::size_t at = 0; at < file.size() - c.needlessTail; ++at) {
            ASSERT_FALSE(c.loads(ByteView(file).first(at))) << c.name << " cut at " << at;
            Bytes damaged = file;
            // Flips the top and bottom bit of one byte. Such a file may still load, so the result
            // is ignored; the call only has to return.
            damaged[at] ^= 0x81;
            c.loads(damaged);
        }
    }
}

TEST(BmpFile, ExpandsRunLengthStreamsIntoRowsOfEightBits) {
    using namespace std::string_literals;
    // The streams build the picture from the bottom row up, while `rows` lists it from the top. In
    // the first, \3\5 writes three 5s, \0\0 ends the row, \2\6 writes two 6s in the row above and
    // \0\1 ends the picture. In the third, \0\2\1\1 moves one right and one up, so the 4 lands in
    // the middle of 3 by 3. Pixels that no code reaches are 0.
    const struct {
        const char* what;
        int width, height, bitCount;
        std::string stream;
        std::vector<std::uint8_t> rows;  // from the top
    } cases[] = {
        {"runs, rows and the end", 4, 2, 8, "\3\5\0\0\2\6\0\1"s, {6, 6, 0, 0, 5, 5, 5, 0}},
        {"literal pixels with their padding", 4, 2, 8, "\0\3\7\1\2\0\0\0\1\4"s, {4, 0, 0, 0, 7, 1, 2, 0}},
        {"a move right and up", 3, 3, 8, "\0\2\1\1\1\4\0\1"s, {0, 0, 0, 0, 4, 0, 0, 0, 0}},
        {"pixels past the right edge and the top", 2, 1, 8, "\5\7\0\0\2\3"s, {7, 7}},
        {"no end, and a cut pair", 3, 1, 8, "\2\1\1"s, {1, 1, 0}},
        {"alternating pairs of 4 bits", 5, 1, 4, "\5\x12\0\1"s, {1, 2, 1, 2, 1}},
        {"literal nibbles, padded to a word", 4, 2, 4, "\0\3\x56\x70\0\0\1\x30"s, {3, 0, 0, 0, 5, 6, 7, 0}},
    };
    for (const auto& c : cases) {
        const std::string file = runLengthFile(c.width, c.height, c.bitCount, c.stream, 0);
        const auto dib = parseBmpFile(asBytes(file));
        ASSERT_TRUE(dib) << c.what;
        EXPECT_TRUE(dib->header.hasPlainRows() && dib->header.bitCount == 8) << c.what;
        EXPECT_EQ(dib->table.size(), 8u) << c.what;
        std::vector<std::uint8_t> rows;
        for (int y = 0; y < c.height; ++y)
            rows.insert(rows.end(), dib->row(y), dib->row(y) + c.width);
        EXPECT_EQ(rows, c.rows) << c.what;
    }

    // With the stream's length of 4 stated, a file one byte shorter is refused; the cases above
    // state 0 and are accepted.
    const std::string stated = runLengthFile(2, 1, 8, "\2\3\0\1"s, 4);
    EXPECT_TRUE(parseBmpFile(asBytes(stated)));
    EXPECT_FALSE(parseBmpFile(asBytes(stated.substr(0, stated.size() - 1)))) << "shorter than it says";
    std::string topDown = stated;
    // Bytes 22 to 25 hold the height; all 0xFF make it -1, the mark of rows from the top down,
    // which run-length bitmaps may not have.
    topDown[22] = '\xFF';
    topDown[23] = topDown[24] = topDown[25] = '\xFF';
    EXPECT_FALSE(parseBmpFile(asBytes(topDown))) << "top-down";
}

TEST(BmpFile, LoadsARunLengthPictureThatLeavesMostOfItToTheBackground) {
    using namespace std::string_literals;
    // Far fewer codes than the picture has pixels, even at 255 a run: the background is left out.
    const struct {
        const char* what;
        int bitCount;
        std::string stream;
        int x, yFromTop;
        std::uint8_t pixel;
    } sparse[] = {
        {"an end at once", 8, "\0\1"s, 0, 0, 0},
        {"a move up and right, a run and an end", 8, "\0\2\xC8\xFF\0\2\0\x2D\3\5\0\1"s, 201, 179, 5},
        {"runs on a few rows, each ended early", 8, "\2\6\0\0\0\0\1\7\0\0\0\1"s, 0, 477, 7},
        {"the same of 4 bits", 4, "\0\2\xC8\xFF\0\2\0\x2D\3\x56\0\1"s, 201, 179, 6},
        {"a literal after a move, with no end", 8, "\0\2\0\xFF\0\2\0\xE0\0\3\1\2\3\0"s, 2, 0, 3},
    };
    constexpr int kWidth = 640, kHeight = 480;
    // In the second case two moves go 200 right and 255 + 45 = 300 up, which from the top of 480
    // rows is 479 - 300 = 179; the run covers x 200 to 202. The same moves with 4 bits write 5, 6,
    // 5, so x 201 holds 6. The last case climbs 255 + 224 = 479 rows, to the top one.
    for (const auto& c : sparse) {
        const auto dib = parseBmpFile(asBytes(runLengthFile(kWidth, kHeight, c.bitCount, c.stream, 0)));
        ASSERT_TRUE(dib) << c.what;
        EXPECT_EQ(dib->row(c.yFromTop)[c.x], c.pixel) << c.what;
    }

    // Below the top without the code that ends it: cut short, or the header claims rows that the stream lacks.
    for (const std::string& cut : {"\4\1"s, "\4\1\0\0\4\1\0\0"s, "\0\2\0\1\4\1"s})
        EXPECT_FALSE(parseBmpFile(asBytes(runLengthFile(4, 4, 8, cut, 0)))) << testing::PrintToString(cut);
}

/// Big-endian, as PNG and JPEG store their sizes.
void patchBigEndian(Bytes& bytes, std::size_t offset, std::uint32_t value, std::size_t size) {
    // For 12'000 = 0x2EE0 a size of 2 writes 0x2E, 0xE0, and a size of 4 puts two zero bytes
    // before them.
    for (std::size_t i = 0; i < size; ++i)
        bytes[offset + i] = static_cast<std::uint8_t>(value >> 8 * (size - 1 - i));
}

TEST(PictureLoading, RefusesAHeaderThatClaimsMoreThanItsDataCanHoldBeforeTakingMemory) {
    using namespace std::string_literals;
    constexpr std::uint32_t kClaimedSide = 12'000;
    constexpr std::size_t kSmallAllocation = 1 << 20;
    const auto bytesOf = [](const std::string& text) { return Bytes(text.begin(), text.end()); };
    const auto bmpLoads = [](ByteView file) { return parseBmpFile(file).has_value(); };

    // Its longest runs, 255 pixels in two bytes each, fill the picture.
    EXPECT_TRUE(bmpLoads(asBytes(runLengthFile(510, 1, 8, "\xFF\1\xFF\1"s, 0))));
    // 650 runs of 5 make 3250 pixels in 1300 bytes, against the 52 million that 13 by 4'000'000
    // claims.
    std::string runs;
    for (int i = 0; i < 650; ++i)
        runs += "\5\1"s;

    Bytes png = fixtureBytes("rgb.png");
    constexpr std::size_t kPngSize = 16, kPngChunkType = 12, kPngHeaderChunk = 17;
    patchBigEndian(png, kPngSize, kClaimedSide, 4);
    patchBigEndian(png, kPngSize + 4, kClaimedSide, 4);
    // The checksum covers the chunk's type and 13 bytes of data. It is renewed, or the file would
    // be refused for a wrong checksum and its size never judged.
    patchBigEndian(png, kPngChunkType + kPngHeaderChunk, crc32(0, &png[kPngChunkType], kPngHeaderChunk), 4);

    Bytes jpeg = fixtureBytes("colour.jpg");
    constexpr std::uint8_t kBaselineFrame[] = {0xFF, 0xC0};
    // The frame starts with 2 bytes of marker, 2 of length and 1 of precision, so the height is at
    // 5 and the width at 7.
    const std::size_t frame = std::ranges::search(jpeg, kBaselineFrame).begin() - jpeg.begin();
    ASSERT_LT(frame, jpeg.size());
    patchBigEndian(jpeg, frame + 5, kClaimedSide, 2);
    patchBigEndian(jpeg, frame + 7, kClaimedSide, 2);

    Bytes zup = fixtureBytes("masked.zup");
    patch(zup, 16, kClaimedSide);
    patch(zup, 20, kClaimedSide);

    Bytes mcg = fixtureBytes("palette.mcg");
    // The unpacked length at 40 has to agree with the new sides, one byte a pixel; 12'000 squared
    // is 144'000'000 and fits 32 bits.
    for (const auto& [offset, value] :
         {std::pair{28u, kClaimedSide}, {32u, kClaimedSide}, {40u, kClaimedSide * kClaimedSide}})
        patch(mcg, offset, value);

    const struct {
        const char* what;
        Bytes file;
        bool (*loads)(ByteView);
    } cases[] = {
        {"run-length, 8 bits", bytesOf(runLengthFile(13, 4'000'000, 8, runs, 0)), bmpLoads},
        {"run-length, 4 bits", bytesOf(runLengthFile(13, 4'000'000, 4, runs, 0)), bmpLoads},
        {"PNG", png, [](ByteView file) { return decodePng(file).has_value(); }},
        {"JPEG", jpeg, [](ByteView file) { return decodeJpeg(file).has_value(); }},
        {"zup", zup,
         [](ByteView file) {
             ZupImage image;
             return image.read(file) && image.createPackedDib();
         }},
        {"MCG", mcg, [](ByteView file) { return decodeMcg(file).has_value(); }},
    };
    for (const auto& c : cases) {
        // Cleared after the cases were built, as their own strings and copies count as allocations
        // too.
        largestAllocation = 0;
        EXPECT_FALSE(c.loads(c.file)) << c.what;
        EXPECT_LT(largestAllocation, kSmallAllocation) << c.what;
    }
}

// What a picture takes once it is drawn counts too: each of these small, whole files would need a surface of more
// than a gigabyte, or rows that a 32-bit program cannot hold beside it.
TEST(PictureLoading, RefusesAPictureTooLargeToDrawBeforeTakingMemoryAndThrowsNothing) {
    constexpr std::size_t kSmallAllocation = 1 << 20;
    TempFolder folder;
    for (const TooLargeFile& c : tooLargeFiles()) {
        SCOPED_TRACE(c.name);
        EXPECT_LT(c.bytes.size(), 50'000u);
        largestAllocation = 0;
        EXPECT_FALSE(parseBmpFile(asBytes(c.bytes)) || decodePng(asBytes(c.bytes)));
        EXPECT_LT(largestAllocation, kSmallAllocation);
        const char* path = folder.write(c.name, c.bytes);
        FCVSurface24 surface;
        EXPECT_FALSE(surface.loadFile(path));
        // 32 by 32 is the size of a new surface; a failed load leaves it as it was.
        EXPECT_EQ(surface.bounds(), FCRect(0, 0, 32, 32));
        FCVSurface indexed;
        EXPECT_FALSE(indexed.loadFile(path));
    }
}

/// What `load` gives while every allocation of more than a few kilobytes fails; nothing when it throws.
std::optional<bool> withLittleMemory(const std::function<bool()>& load) {
    constexpr std::size_t kLittleMemory = 4096;
    // Stays empty when `load` throws, so a comparison with false passes for a refusal and fails
    // for an exception.
    std::optional<bool> result;
    allocationLimit = kLittleMemory;
    try {
        result = load();
    } catch (...) {
    }
    // Reached after an exception too, since the catch swallows it; with the limit left in place
    // larger allocations in later tests would fail.
    allocationLimit = SIZE_MAX;
    return result;
}

// Within the bound a picture may still need more memory than is left: it is refused wherever it is loaded or checked,
// and nothing throws.
TEST(PictureLoading, APictureThatMemoryCannotHoldIsRefusedAndEndsNothing) {
    TempFolder folder;
    const std::string png = folder.write("noise.png", noisePng());
    const std::string jpeg = pictureFixture("arithmetic.jpg");  // small, of a large picture
    FCVSurface24 surface;
    EXPECT_EQ(withLittleMemory([&] { return surface.loadFile(png.c_str()); }), false);
    EXPECT_EQ(surface.bounds(), FCRect(0, 0, 32, 32));
    EXPECT_EQ(withLittleMemory([&] { return loadJpegFile(surface, jpeg.c_str()); }), false);
    EXPECT_EQ(withLittleMemory([&] { return checkPictureFile(png.c_str()).drawable(); }), false);
    // The same file has no fault with memory to spare, so the refusal above came from the shortage
    // and not from the file.
    EXPECT_EQ(checkPictureFile(png.c_str()).fault, PictureFault::None);
}

TEST(BmpFile, ARunLengthPictureLoadsAsAMaskToo) {
    FCVSurface24 surface(13, 9);
    surface.loadAlphaFile(pictureFixture("run_length.bmp").c_str(), 0, 0, 0);
    const FCVSurface indices(pictureFixture("run_length.bmp").c_str());
    ASSERT_EQ(indices.width(), 13);
    EXPECT_EQ(valuesOf(*surface.alphaPlane()), valuesOf(indices));
    // A picture of one value would match even if its pixels were mixed up, so the fixture has to
    // vary for the comparison to mean something.
    EXPECT_NE(valuesOf(indices), Values(13 * 9, valuesOf(indices)[0])) << "one value throughout";
}

TEST(BmpFile, FollowsTheBitsOffsetAndDistrustsTheHeader) {
    const Bytes file = fixtureBytes("rgb24.bmp");
    Bytes withGap = file;
    // 54 is the end of the two headers, 14 + 40 bytes. Six filler bytes go in there and the offset
    // at 10 becomes 60; the pixels found must be the original ones.
    withGap.insert(withGap.begin() + 54, 6, 0xEE);
    patch(withGap, 10, 60);
    EXPECT_EQ(parseBmpFile(withGap)->bits, Bytes(file.begin() + 54, file.end()));

    // An offset of 55 leaves the last row one byte short, and a height of 10 asks for one row more
    // than the 9 there are. Others overflow in 32 bits: 0x40000000 pixels of 24 bits wrap to 0,
    // 0x80000000 has no positive counterpart, and 0x40000001 colours of 4 bytes wrap to 4.
    const std::pair<int, std::uint32_t> lies[] = {{10, 55}, {14, 0xFFFFFFF0}, {18, -13},       {18, 0x40000000},
                                                  {22, 10}, {22, 0x80000000}, {46, 0x40000001}};
    for (const auto& [offset, value] : lies) {
        Bytes damaged = file;
        patch(damaged, offset, value);
        EXPECT_FALSE(parseBmpFile(damaged)) << offset << ": " << value;
    }
}

TEST(FCDib, DescribesItsColourTable) {
    // The 3 entries of bit_fields.bmp are its channel masks: they count in colorCount but are no
    // palette.
    const struct {
        const char* name;
        int depth, colorCount, paletteSize;
        bool hasColorTable, hasPlainRows;
    } cases[] = {{"rgb24.bmp", 24, 0, 0, false, true},     {"bit_fields.bmp", 32, 3, 0, false, true},
                 {"core.bmp", 8, 256, 256, true, true},    {"run_length.bmp", 8, 256, 256, true, true},
                 {"palette.png", 8, 256, 256, true, true}, {"colour.jpg", 24, 0, 0, false, true}};
    for (const auto& c : cases) {
        FCDib dib;
        dib.load(pictureFixture(c.name).c_str());
        ASSERT_EQ(dib.width(), 13) << c.name;
        EXPECT_EQ(std::tuple(dib.depth(), dib.colorCount(), dib.paletteSize(), !!dib.colorTable(), dib.hasPlainRows()),
                  std::tuple(c.depth, c.colorCount, c.paletteSize, c.hasColorTable, c.hasPlainRows))
            << c.name;
    }
}

TEST(FCDib, CopiesAPackedDibAndReportsOneWithoutPixels) {
    struct {
        // The stated image size of 999 is not believed: one pixel of 4 bytes in two rows is 8. The
        // negative height means rows from the top, so row 1 is the second value, 0x22.
        BITMAPINFOHEADER header{40, 1, -2, 1, 32, BI_RGB, 999};
        std::uint32_t rows[2] = {0x11, 0x22};
    } packed;
    FCDib dib;
    dib.create(reinterpret_cast<const BITMAPINFO*>(&packed));
    EXPECT_EQ(dib.header()->biSizeImage, 8u);
    EXPECT_EQ(*dib.pixelAddress(0, 1), 0x22);

    ScriptedBoxes boxes;
    packed.header.biWidth = 0;
    dib.create(reinterpret_cast<const BITMAPINFO*>(&packed), packed.rows);
    EXPECT_THAT(boxes.texts(), ElementsAre("FCDibの作成に失敗しました(B)\ncolor depth:32\nwidth:0\nheight:-2"));
    // The header is there even after the failed creation, so bits() and not header() tells whether
    // there is a picture.
    EXPECT_TRUE(dib.header() && !dib.bits());
}

TEST(Mcg, TakesTheLengthFromTheHighNibbleAndWrapsAroundTheRing) {
    Bytes block(64);
    std::memcpy(block.data(), "MCG ", 4);
    for (const auto& [offset, value] : {std::pair{28, 6}, {32, 1}, {36, 32}, {40, 24}})
        patch(block, offset, value);
    // Two literals, 18 bytes from position 4078, and 4 bytes from position 4095.
    block.insert(block.end(), {0b0011, 'a', 'b', 0xEE, 0xFF, 0xFF, 0x1F});
    // Flag bits are read from the lowest: two literals, then two copies. 0xEE 0xFF is position
    // 0xFEE = 4078 and length 15 + 3 = 18; 0xFF 0x1F is position 0xFFF and, from the high nibble,
    // length 1 + 3 = 4. The ring of 4096 is filled from 4078, so the first copy repeats "ab" as it
    // writes. The second runs over the end: b at 4095, then a and b, then the b it has just
    // written itself.
    EXPECT_EQ(asText(decodeMcg(block)->bits), "ababababababababababbabb");
    // 6 pixels of 32 bits take 24 bytes, so a stated 23 cannot be right.
    patch(block, 40, 23);
    EXPECT_FALSE(decodeMcg(block));
}

TEST(Mcg, ReadsAndRewritesThePaletteBehindTheMasks) {
    Bytes block = fixtureBytes("palette.mcg");
    // The 12 bytes of masks go in at 64, before the palette, so the palette has to be looked for
    // at 76.
    patch(block, 52, BI_BITFIELDS);
    block.insert(block.begin() + 64, 12, 0xFF);
    const TempFolder folder;
    FCFile file;
    file.openReadWrite(folder.write("container", "head" + std::string(asText(block))));
    // The block starts behind four foreign bytes: offsets count from the place where the file is
    // attached, and the position is back there at the end.
    file.seek(FILE_BEGIN, 4);
    FCMcg container;
    container.attach(file);

    // In memory 03 02 01 07: blue, green, red and a flag byte. readPalette gives the 7 as the
    // first flag, while read() drops it from the colour, 0x010203, which follows the last mask in
    // the table.
    const std::uint32_t entry = 0x07010203;
    container.writePalette({&entry, 1});
    FCDib::PaletteFlags flags;
    container.readPalette(flags);
    EXPECT_THAT(std::span(flags).first(4), ElementsAre(7, 1, 0, 1));
    EXPECT_THAT(std::span<const std::uint32_t>(container.read()->table).subspan(2, 2), ElementsAre(~0u, 0x010203));
    EXPECT_EQ(file.position(), 4u);
}

TEST(UxImageInfo, TellsTheFactsOfEveryKind) {
    const TempFolder folder;
    const std::string pack("\0\0\x01\xBA\x21", 5);
    // The three bytes after the start code hold two 12-bit sizes: 0x280 = 640 and 0x1E0 = 480. The
    // strings start with zero bytes, so their lengths are given.
    const std::string sequence("\0\0\x01\xB3\x28\x01\xE0", 7);
    const struct {
        std::string path;
        ImageType type;
        int width, height, bits;
        unsigned flags;
    } cases[] = {
        {pictureFixture("masked.zup"), ImageType::Zup, 13, 9, 24, 0x81},
        {pictureFixture("alpha.png"), ImageType::Png, 13, 9, 24, 2},
        {pictureFixture("palette.png"), ImageType::Png, 13, 9, 8, 0},
        {pictureFixture("grey.jpg"), ImageType::Jpeg, 13, 9, 8, 0},
        {pictureFixture("palette.mcg"), ImageType::Mcg, 13, 9, 8, 0},
        {pictureFixture("version5.bmp"), ImageType::Unknown, 13, 9, 24, 0},
        {folder.write("late.mpg", pack + std::string(2060, 'x') + sequence), ImageType::Mpeg1, 640, 480, 24, 0},
        {folder.write("early.mpg", pack + sequence), ImageType::Unreadable},
        {folder.write("cut.jpg", "\xFF\xD8\xFF\xE0"), ImageType::Unreadable},
        {folder.write("short", "B"), ImageType::Unreadable},
        {folder.path(), ImageType::Folder},
        {folder.path("missing"), ImageType::Unknown},
    };
    for (const auto& c : cases) {
        UxImageInfo info;
        // Type and sizes are told apart: a bitmap has sizes but the type Unknown, and read()
        // succeeds exactly when there is a size.
        EXPECT_EQ(info.read(c.path.c_str()), c.width != 0) << c.path;
        EXPECT_EQ(std::tie(info.type, info.width, info.height, info.bitsPerPixel, info.flags),
                  std::tie(c.type, c.width, c.height, c.bits, c.flags))
            << c.path;
    }
}

TEST(SurfaceFiles, WhatIsWrittenReadsBack) {
    const TempFolder folder;
    const FCVSurface24 picture(pictureFixture("rgb24.bmp").c_str());
    const char* png = folder.write("表.png", "old");
    EXPECT_EQ(writePngFile(png, picture, false), PngWriteResult::Exists);
    EXPECT_EQ(folder.read("表.png"), "old");
    EXPECT_EQ(writePngFile(png, picture, true), PngWriteResult::Written);
    EXPECT_TRUE(FCVSurface24(png).samePixels(picture));
    EXPECT_EQ(writePngFile(folder.path("missing\\a.png"), picture, true), PngWriteResult::Failed);

    EXPECT_TRUE(saveSurfaceAsZup(picture, folder.path("a.zup")));
    EXPECT_TRUE(FCVSurface24(folder.path("a.zup")).samePixels(picture));
    EXPECT_FALSE(saveSurfaceAsZup(picture, folder.path()));

    // An 8-bit picture keeps its indices and palette; its odd width pads its rows.
    FCVSurface indexed(5, 3, 0);
    indexed.setPaletteEntry(1, 200, 10, 20);
    indexed.setPaletteEntry(7, 0, 90, 250);
    // Right and bottom edges lie outside: 7 fills x 3 and 4 of rows 0 and 1, and 1 fills x 0 of
    // all three rows. A row of 5 pixels takes 8 bytes, so confusing width and row length would
    // shift the later rows.
    const FCRect corner{3, 0, 5, 2}, column{0, 0, 1, 3};
    indexed.fill(7, &corner);
    indexed.fill(1, &column);
    ASSERT_TRUE(saveSurfaceAsZup(indexed, folder.path("indexed.zup")));
    const FCVSurface read(folder.path("indexed.zup"));
    ASSERT_EQ(read.width(), 5);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(read.rows()[y][x], indexed.rows()[y][x]) << x << "," << y;
    for (const int entry : {1, 7}) {
        EXPECT_EQ(read.palette()[entry].rgbRed, indexed.palette()[entry].rgbRed) << entry;
        EXPECT_EQ(read.palette()[entry].rgbBlue, indexed.palette()[entry].rgbBlue) << entry;
    }
}

TEST(FCClipboardData, CarriesAPicture) {
    const FCVSurface24 picture(pictureFixture("rgb24.bmp").c_str());
    FCClipboardData clipboard;
    ASSERT_TRUE(clipboard.putSurface(picture));
    FCVSurface24 pasted;
    pasted.create(clipboard.getDib());
    EXPECT_TRUE(pasted.samePixels(picture));

    // Text put on the clipboard replaces the picture, and an empty DIB is the answer when there is
    // none.
    FCClipboardText().setText("text");
    EXPECT_TRUE(clipboard.getDib().isEmpty());
}

TEST(ViewerPlugIn, OnlyAWillingImportFilterDecodes) {
    const TempFolder folder;
    FCFile file;
    file.openRead(folder.write("チ.dot", "DOT123"));
    FCDib dib;
    EXPECT_FALSE(FCSusiePlugIn().loadFromFolder(testProgramPath("plug_ins/*.spi"), file, dib));
    dib.create(file);
    ASSERT_EQ(dib.width(), 1);
    EXPECT_EQ(asText(dib.imageBytes().first(3)), "123");
    // Decoding leaves the file where it was, so another reader can start at the same place.
    EXPECT_EQ(file.position(), 0u);

    // The first file has the tag but one byte behind it instead of three; the second begins
    // otherwise.
    EXPECT_FALSE(FCSusiePlugIn().loadImageFile(folder.write("failing", "DOT1"), dib));
    EXPECT_FALSE(FCSusiePlugIn().loadImageFile(folder.write("foreign", "DASH12"), dib));
}

TEST(FCSignature, StepsOnlyOverItsOwnTag) {
    const TempFolder folder;
    FCFile file;
    // A stored tag is a 32-bit length that counts the closing NUL, then the text: 4 + 4 = 8 bytes.
    // A tag that differs in case, letter or length must leave the position at 0 for the next try.
    file.openRead(folder.write("stored", std::string("\4\0\0\0Tag\0data", 12)));
    for (const char* other : {"tag", "Tab", "Tags", ""}) {
        EXPECT_FALSE(FCSignature(other).verify(file)) << other;
        EXPECT_EQ(file.position(), 0u) << other;
    }
    EXPECT_TRUE(FCSignature("Tag").verify(file));
    EXPECT_EQ(file.position(), 8u);
}

}  // namespace
