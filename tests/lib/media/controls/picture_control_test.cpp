/*
 * Shows pictures in child controls of a plain parent window and reads the result back from a
 * canvas, a window title or a drawing surface. The fixture gives the parent two static controls
 * side by side: the first is attached for its tests, the second is free for one that needs a
 * target.
 */
#include "lib/media/controls/picture_control.h"

#include "lib/core/ui/window.h"
#include "lib/media/controls/bitmap_button.h"
#include "lib/media/controls/preview_window.h"
#include "tests/lib/media/image/picture_fixtures.h"
#include "tests/support/temp_folder.h"

namespace {

constexpr COLORREF kMargin = 0x80A080;
constexpr COLORREF kRed = RGB(255, 0, 0);

FCVSurface24 redPicture(int width, int height) {
    FCVSurface24 picture(width, height);
    picture.fill(kRed);
    return picture;
}

class FCPictureControlTest : public testing::Test {
protected:
    void SetUp() override {
        parent.create();
        for (const int id : {1, 2})
            CreateWindowA("STATIC", "", WS_CHILD | WS_VISIBLE, 200 * (id - 1), 0, 200, 200, parent.handle,
                          reinterpret_cast<HMENU>(id), nullptr, nullptr);
        control.attach(parent.handle, 1);
    }

    FCWindow parent;
    FCPictureControl control;
};

TEST_F(FCPictureControlTest, FitsAndCentresAPicture) {
    // 400 by 100 is halved to 200 by 50 and centred at 75 to 125 of 200; turned round it gives the
    // same along x. 900 by 1 shrinks to less than a pixel of height and leaves only the margin.
    for (const auto& [size, place] : {std::pair{FCSize{400, 100}, FCRect(0, 75, 200, 125)},
                                      {FCSize{100, 400}, FCRect(75, 0, 125, 200)},
                                      {FCSize{900, 1}, FCRect()}}) {
        control.setSurface(redPicture(size.cx, size.cy));
        // On the diagonal one number probes both directions: 75 and 124 are the first and last
        // points inside, 74 and 125 lie just outside.
        for (const int along : {74, 75, 124, 125})
            EXPECT_EQ(control.canvas().getPixel(along, along) != kMargin, place.isInside(along, along)) << along;
    }
}

TEST_F(FCPictureControlTest, TellsPicturesFromOtherFiles) {
    EXPECT_TRUE(control.setPicture(pictureFixture("masked.zup")));
    EXPECT_EQ(std::pair(control.bitDepth(), control.alphaLevels()), std::pair(24, 17));

    const TempFolder folder;
    EXPECT_FALSE(control.setPicture(folder.write("notes.txt", "words")));
    // A file that exists but is no picture gives a filled canvas, which is not blank; a path
    // without a file gives a blank one.
    EXPECT_EQ(control.canvas().getPixel(1, 1), 0x000080u);
    EXPECT_FALSE(control.isBlank());
    EXPECT_FALSE(control.setPicture(folder.path("missing")));
    EXPECT_TRUE(control.isBlank());

    parent.close();
    EXPECT_EQ(control.handle(), nullptr);
}

TEST_F(FCPictureControlTest, ShowsItsPictureInATargetFromTheSecondMouseMove) {
    FCPictureControl target;
    target.attach(parent.handle, 2);
    control.fillColor(kRed);
    control.linkTo(target, 7);
    control.followsMouse = true;
    for (const COLORREF shown : {COLORREF{0}, kRed}) {
        SendMessageA(control.handle(), WM_MOUSEMOVE, 0, 0);
        EXPECT_EQ(target.canvas().getPixel(100, 100), shown);
    }

    PicturePreviewWindow window(parent.handle);
    window.create();
    control.keepSource(redPicture(300, 4));
    control.linkTo(window, 0xAB);
    SendMessageA(control.handle(), WM_MOUSEMOVE, 0, 0);
    char title[64];
    GetWindowTextA(window.handle, title, sizeof title);
    EXPECT_STREQ(title, "key:000000ab 300x4");
    EXPECT_EQ(std::pair(window.rectWidth(), window.rectHeight()), std::pair(600, 8));
}

TEST_F(FCPictureControlTest, BitmapButtonDrawsItsPictureButNotForAChangeOfFocus) {
    UxBitmapButton button(parent.handle, 0, 0, 13, 9);
    button.loadPicture(pictureFixture("rgb24.bmp").c_str());
    ASSERT_TRUE(button.create(55));
    EXPECT_EQ(GetDlgItem(parent.handle, 55), button.handle);
    SetWindowTextA(button.handle, "");

    FCVSurface24 face(13, 9);
    const SurfaceDC dc(face);
    DRAWITEMSTRUCT item{.itemAction = ODA_DRAWENTIRE, .hDC = dc.handle(), .rcItem = face.bounds()};
    EXPECT_TRUE(button.drawItem(&item));
    // GDI may hold back drawing calls. The surface's pixels are read next, so the calls must be
    // carried out first.
    GdiFlush();
    EXPECT_EQ(differenceFrom("rgb24.bmp", face), 0);
    item.itemAction = ODA_FOCUS;
    EXPECT_FALSE(button.drawItem(&item));
}

TEST(PictureEffects, BlurRepeatsTheEdgePixels) {
    const auto greysAfter = [](unsigned effects) {
        FCVSurface24 picture(5, 5);
        const FCRect corner(0, 0, 1, 1);
        picture.fill(RGB(255, 255, 255), &corner);
        applyEffects(picture, effects);
        std::vector<int> diagonal;
        for (int i = 0; i < 5; ++i)
            diagonal.push_back(GetGValue(picture.getPixel(i, i)));
        return diagonal;
    };
    // The results are means over a square with the edge pixels repeated. For 3 by 3 the white
    // corner counts 4 times of 9, 255 * 4 / 9 = 113, and once for its diagonal neighbour, 28.
    EXPECT_THAT(greysAfter(0xC0), testing::ElementsAre(113, 28, 0, 0, 0));
    // For 5 by 5 the corner counts 9, 4 and 1 times of 25: 91, 40 and 10. They stand at the far
    // end because 0x83 also turns the picture.
    EXPECT_THAT(greysAfter(0x83), testing::ElementsAre(0, 0, 10, 40, 91));
}

}  // namespace
