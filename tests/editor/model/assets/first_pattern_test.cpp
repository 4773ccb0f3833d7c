/*
 * Checks that writeFirstPattern() cuts the first pattern out of an animated mark and returns
 * nothing for a still or missing one. saveMark() writes the same strip of three patterns each
 * time; the extra text alone, such as "3,mark", tells how many patterns the file claims to have.
 */
#include "editor/model/assets/tool_pictures.h"

#include "lib/media/image/dib.h"
#include "lib/media/image/raw_dib.h"
#include "lib/media/image/zup.h"
#include "lib/media/surface/surface.h"
#include "tests/support/project_fixture.h"

namespace {

class FirstPatternTest : public ProjectFixture {
protected:
    /// Three patterns of 4 x 4 pixels side by side, of the colour indices 1, 2 and 3.
    const char* saveMark(const char* name, const char* extraText) const {
        RawDib dib = *RawDib::blank(kPatterns * kSide, kSide, 8);
        // Rows of 12 bytes need no DIB padding, so i % 12 is the column: 0 to 3 give colour 1, 4
        // to 7 give 2 and 8 to 11 give 3.
        for (std::size_t i = 0; i < dib.bits.size(); ++i)
            dib.bits[i] = static_cast<std::uint8_t>(i % (kPatterns * kSide) / kSide + 1);
        ZupImage image;
        EXPECT_TRUE(image.encode(FCDib(dib), -1, kZupStoreLzss));
        // An empty text leaves the file without any extra record, which is a case of its own.
        if (*extraText)
            image.applyExtra({.sizeClass = 1, .offset = 0, .data = extraText});
        const char* path = folder.write(name, "");
        image.save(path);
        return path;
    }

    static constexpr int kPatterns = 3;
    static constexpr int kSide = 4;
};

TEST_F(FirstPatternTest, AnAnimatedMarkIsHandedOverAsItsFirstPattern) {
    const auto first = writeFirstPattern(project.paths(), saveMark("102a.zup", "3,mark"));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->width, kSide);
    EXPECT_EQ(first->height, kSide);
    const FCVSurface picture(first->path.c_str());
    // Stops here if the width is wrong, since the loop reads four columns.
    ASSERT_EQ(picture.width(), kSide);
    for (int x = 0; x < kSide; ++x)
        EXPECT_EQ(picture.getPixel(x, 1), 1) << x;
}

TEST_F(FirstPatternTest, AStillMarkIsHandedOverAsItIs) {
    EXPECT_FALSE(writeFirstPattern(project.paths(), saveMark("1000.zup", "1,mark")));
    EXPECT_FALSE(writeFirstPattern(project.paths(), saveMark("1001.zup", "")));
    EXPECT_FALSE(writeFirstPattern(project.paths(), folder.path("missing.zup")));
}

}  // namespace
