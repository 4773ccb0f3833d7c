#include "lib/media/surface/picture_check.h"

#include <gmock/gmock.h>

#include "tests/lib/media/image/picture_fixtures.h"
#include "tests/support/temp_folder.h"

namespace {

using enum PictureFault;

// A picture is called drawable exactly when a full-colour surface loads it, and the reason names what is wrong.
TEST(PictureCheck, RefusesWhatAFullColourSurfaceCannotDrawAndSaysWhy) {
    TempFolder folder;
    const std::string bitmap(asText(readWholeFile(pictureFixture("rgb24.bmp"))));
    const struct {
        const char* name;
        std::string bytes;
        PictureFault fault;
        const char* said;
    } cases[] = {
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
    };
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
