/*
 * Click maps go through files here: one is saved and loaded back, one is made from a bitmap, and
 * one meets a file of neither sort. Dialog boxes get scripted answers, so the question before
 * overwriting can be counted and declined. The loaded maps are then asked which region lies under
 * a point.
 */
#include "runtime/display/windows/click_map.h"

#include <gtest/gtest.h>

#include "lib/core/files/file.h"
#include "lib/media/image/dib.h"
#include "tests/support/services.h"
#include "tests/support/temp_folder.h"

namespace {

TEST(ClickMapFile, ReadsBackItsPositionPaletteAndRegions) {
    const TempFolder folder;
    FCClickMap map;
    map.create(6, 3, 4, false, nullptr);
    const FCRect region{1, 1, 3, 2};
    map.fill(9, &region);
    map.setPaletteEntry(9, 1, 2, 3);
    map.setPosition(12, 34);
    const ScriptedBoxes boxes{IDNO};
    ASSERT_TRUE(map.save(folder.path("regions.map")));
    EXPECT_TRUE(boxes.shown.empty());
    const std::string written = folder.read("regions.map");
    // A length of four bytes, then the class name with its null, 11 bytes.
    EXPECT_EQ(written.substr(0, 15), std::string("\x0B\0\0\0FCClickMap\0", 15));
    // Each of the 3 rows has 6 pixels, padded to 8 bytes.
    EXPECT_EQ(written.size(), 1102u + 8 * 3);

    EXPECT_FALSE(map.save(folder.path("regions.map"))) << "declined";
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, "FCClickMap - save");

    FCClickMap again;
    FCFile file;
    file.openRead(folder.path("regions.map"));
    int caller = 0;
    again.load(file, true, &caller);
    EXPECT_EQ(FCPoint(again.x(), again.y()), FCPoint(12, 34));
    // Points are given with the position included; less (12, 34) this is cell (2, 1), inside the
    // region.
    EXPECT_EQ(again.hitTest(12 + 2, 34 + 1), 9);
    EXPECT_EQ(again.hitTest(12, 34), 4);
    EXPECT_EQ(again.palette()[9].rgbBlue, 3);
    EXPECT_EQ(again.param, &caller);
    EXPECT_FALSE(again.hover) << "a stored map keeps its own";
}

TEST(ClickMapFile, TakesTheIndicesOfABitmapAsRegions) {
    const TempFolder folder;
    FCVSurface picture(4, 2, 17);
    picture.save(folder.path("regions.bmp"));
    FCClickMap map;
    FCFile file;
    file.openRead(folder.path("regions.bmp"));
    map.load(file, true, nullptr);
    EXPECT_EQ(map.hitTest(3, 1), 17);
    EXPECT_TRUE(map.hover);
    EXPECT_EQ(file.position(), folder.read("regions.bmp").size()) << "the picture was read";

    FCClickMap untouched;
    untouched.create(2, 2, 5, false, nullptr);
    folder.write("other", "neither a picture nor a map");
    FCFile other;
    other.openRead(folder.path("other"));
    untouched.load(other, true, nullptr);
    EXPECT_EQ(untouched.hitTest(0, 0), 5);
    // An unrecognised file is left at its start, and the map keeps its regions.
    EXPECT_EQ(other.position(), 0u);
}

}  // namespace
