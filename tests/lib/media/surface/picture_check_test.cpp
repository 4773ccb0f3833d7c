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
        std::string name;
        std::string bytes;
        PictureFault fault;
        std::string said;
    };
    std::vector<Case> cases = {
        {"rgb24.bmp", bitmap, None, ""},
        {"palette.bmp", "", None, ""},
        {"run_length.bmp", "", None, ""},
        {"run_length4.bmp", "", None, ""},
        {"bit_fields.bmp", "", None, ""},
        {"colour.jpg", "", None, ""},
        {"grey.jpg", "", None, ""},
        {"rgb.png", "", None, ""},
        {"bilevel.bmp", "", Depth, "1ビットのBMP"},
        {"sixteen.bmp", "", Depth, "4ビットのBMP"},
        {"cmyk.jpg", "", ColourSpace, "CMYKのJPEG"},
        {"cut.bmp", bitmap.substr(0, 100), Damaged, "BMP"},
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
        {"palette.mcg", "", None, ""},
        {"mcg cut to 1150.mcg", mcg.substr(0, 1150), Damaged, "MCGのデータが途中で切れて"},
    };
    for (const TooLargeFile& file : tooLargeFiles())
        cases.push_back({file.name, file.bytes, TooLarge, concatenate(file.size, "画素の大きすぎる画像です").c_str()});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = c.bytes.empty() ? pictureFixture(c.name) : std::string(folder.write(c.name, c.bytes));
        const PictureVerdict verdict = checkPictureFile(path.c_str());
        EXPECT_EQ(verdict.fault, c.fault);
        EXPECT_THAT(verdict.reason.c_str(), testing::HasSubstr(c.said));
        FCVSurface24 surface;
        EXPECT_EQ(surface.loadFile(path.c_str()), verdict.drawable());
    }
    EXPECT_EQ(checkPictureFile(folder.path("missing.bmp")).fault, Unreadable);
}

}  // namespace
