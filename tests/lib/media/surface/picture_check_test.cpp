/*
 * Runs checkPictureFile over whole, cut and patched picture files and compares the fault and the
 * wording of the reason with a table. For the same file and key, a true-colour surface must load
 * exactly when the verdict says it is drawable, so checker and loader cannot drift apart. Test
 * files come straight from the fixtures or are derived from them in memory and written to a
 * temporary folder.
 */
#include "lib/media/surface/picture_check.h"

#include <gmock/gmock.h>

#include "lib/core/text/fields.h"
#include "tests/lib/media/image/picture_fixtures.h"
#include "tests/support/temp_folder.h"

namespace {

using enum PictureFault;

std::string fixtureText(const char* name) {
    return std::string(asText(readWholeFile(pictureFixture(name))));
}

// Where the fields of the headers lie. The zup fixture is of 24 bits, stored with its own key and a mask.
constexpr std::size_t kBmpHeight = 22;
// The depth field has two bytes, so a four-byte patch also overwrites the low half of the
// compression field after it. A small positive value writes zeros there, which keeps the file
// uncompressed.
constexpr std::size_t kBmpDepth = 28;
constexpr std::size_t kZupKey = 8;
constexpr std::size_t kZupDepth = 12;
// Two 32-bit sizes follow each other here: the body's, then the mask's.
constexpr std::size_t kZupBlockSizes = 24;
constexpr std::size_t kZupHeaderSize = 36;  // with no palette
constexpr int kFixtureKey = 1234;

/// The file with the four bytes at `offset` replaced.
std::string patched(std::string file, std::size_t offset, std::int32_t value) {
    // Writes the value in the machine's own byte order. The offset must leave four bytes before
    // the end, or the file would grow; an offset past the end throws.
    return file.replace(offset, sizeof value, reinterpret_cast<const char*>(&value), sizeof value);
}

std::string patchedZup(std::size_t offset, std::int32_t value) {
    return patched(fixtureText("masked.zup"), offset, value);
}

/// The zup fixture with a mask plane that no longer decodes.
std::string zupWithGarbledMask() {
    // The mask plane comes right after the body, so its start is the header size plus the body
    // size. As many bytes are put in as are taken out, which keeps the file's length and its
    // header consistent: the decoder has to notice the damage, not a size check.
    std::string zup = fixtureText("masked.zup");
    ByteReader header(asBytes(zup));
    header.seek(kZupBlockSizes);
    const std::size_t body = header.u32();
    const std::size_t mask = header.u32();
    return zup.replace(kZupHeaderSize + body, mask, mask, '\xFF');
}

// A picture is called drawable exactly when a full-colour surface loads it, and the reason names what is wrong.
TEST(PictureCheck, RefusesWhatAFullColourSurfaceCannotDrawAndSaysWhy) {
    TempFolder folder;
    const std::string bitmap = fixtureText("rgb24.bmp");
    const std::string png = fixtureText("rgb.png");
    const std::string jpeg = fixtureText("colour.jpg");
    const std::string progressive = fixtureText("progressive.jpg");
    const std::string zup = fixtureText("masked.zup");
    const std::string mcg = fixtureText("palette.mcg");
    struct Case {
        // Also the name of the file on disk, and of the fixture if there are no bytes.
        std::string name;
        // Empty means that the fixture is read where it lies.
        std::string bytes;
        PictureFault fault;
        // A part of the reason is enough. An empty text matches any reason, so the drawable cases
        // do not check the wording.
        std::string said;
        // Handed to the loader alone; the checker has to judge such a file without it. The 4-bit
        // zup gets the key too, so that its load fails for the depth and not for want of a key.
        int key = 0;  // the game's, for a zup picture that is stored for it
    };
    // The cuts fall on both sides of a header's end. A PNG has 8 bytes of signature and 25 of
    // header chunk, so 8 and 20 bytes break the header and 63 the data; a zup header takes 36, so
    // 16 breaks it and 300 does not.
    std::vector<Case> cases = {
        {"rgb24.bmp", bitmap, None, ""},
        {"palette.bmp", "", None, ""},
        {"run_length.bmp", "", None, ""},
        {"run_length4.bmp", "", None, ""},
        {"bit_fields.bmp", "", None, ""},
        {"colour.jpg", "", None, ""},
        {"grey.jpg", "", None, ""},
        {"rgb.png", "", None, ""},
        {"alpha.png", "", None, ""},
        {"deep.png", "", None, ""},
        {"grey.png", "", None, ""},
        {"grey2.png", "", None, ""},
        {"grey_alpha.png", "", None, ""},
        {"interlaced.png", "", None, ""},
        {"keyed.png", "", None, ""},
        {"palette.png", "", None, ""},
        {"progressive.jpg", "", None, ""},
        {"arithmetic.jpg", "", None, ""},
        {"core.bmp", "", None, ""},
        {"version5.bmp", "", None, ""},
        {"bilevel.bmp", "", Depth, "1ビットのBMP"},
        {"sixteen.bmp", "", Depth, "4ビットのBMP"},
        {"cmyk.jpg", "", ColourSpace, "CMYKのJPEG"},
        {"cut.bmp", bitmap.substr(0, 100), Damaged, "BMP"},
        {"top-down.bmp", patched(bitmap, kBmpHeight, -9), None, ""},
        {"16 bits.bmp", patched(bitmap, kBmpDepth, 16), Depth, "16ビットのBMP"},
        {"text.png", "not a picture at all", Unrecognised, "どれでもありません"},
        // Files cut short, whose first bytes are those of a whole picture.
        {"png cut to 8.png", png.substr(0, 8), Damaged, "PNGのヘッダが途中で切れています"},
        {"png cut to 20.png", png.substr(0, 20), Damaged, "PNGのヘッダ"},
        {"png cut to 63.png", png.substr(0, 63), Damaged, "PNGのデータが途中で切れているか、壊れています"},
        {"noise cut to 3000.png", noisePng().substr(0, 3000), Damaged, "PNGのデータが途中で切れて"},
        {"noise.png", noisePng(), None, ""},
        {"jpeg cut to 330.jpg", jpeg.substr(0, 330), Damaged, "JPEGのデータが途中で切れて"},
        {"progressive cut to 400.jpg", progressive.substr(0, 400), Damaged, "JPEGのデータ"},
        {"jpeg cut to 100.jpg", jpeg.substr(0, 100), Damaged, "JPEGのヘッダが読めません"},
        {"masked.zup", "", None, ""},
        {"zup cut to 16.zup", zup.substr(0, 16), Damaged, "zupのヘッダが壊れています"},
        {"zup cut to 300.zup", zup.substr(0, 300), Damaged, "zupのデータが途中で切れて"},
        {"zup for the game's key.zup", patchedZup(kZupKey, 0), None, "", kFixtureKey},
        {"zup with a garbled mask.zup", zupWithGarbledMask(), Damaged, "zupのデータが途中で切れて"},
        {"16-bit zup.zup", patchedZup(kZupDepth, 16), Depth, "16ビットのzupです"},
        {"4-bit zup for the game's key.zup", patched(patchedZup(kZupKey, 0), kZupDepth, 4), Depth, "4ビットのzupです",
         kFixtureKey},
        {"palette.mcg", "", None, ""},
        {"mcg cut to 1150.mcg", mcg.substr(0, 1150), Damaged, "MCGのデータが途中で切れて"},
    };
    // Their reason starts with the size, so the text is put together for each file.
    for (const TooLargeFile& file : tooLargeFiles())
        cases.push_back({file.name, file.bytes, TooLarge, concatenate(file.size, "画素の大きすぎる画像です").c_str()});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = c.bytes.empty() ? pictureFixture(c.name) : std::string(folder.write(c.name, c.bytes));
        const PictureVerdict verdict = checkPictureFile(path.c_str());
        EXPECT_EQ(verdict.fault, c.fault);
        EXPECT_THAT(verdict.reason.c_str(), testing::HasSubstr(c.said));
        FCVSurface24 surface;
        EXPECT_EQ(surface.loadFile(path.c_str(), 0, c.key), verdict.drawable());
    }
    // A file that does not exist has a fault of its own, apart from damaged ones.
    EXPECT_EQ(checkPictureFile(folder.path("missing.bmp")).fault, Unreadable);
}

}  // namespace
