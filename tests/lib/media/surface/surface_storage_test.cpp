/*
 * Follows pictures in and out of surfaces: from DIBs built in memory, through bitmap and zup
 * files, and through the store and restore records. Each way is tried on indexed and true-colour
 * surfaces, and failing input must lead to a known picture or leave the old one alone. The last
 * tests do the same for UxLayerSurface, which holds either kind and passes invalidate calls on to
 * an owner.
 */
#include <gtest/gtest.h>

#include "lib/core/files/file.h"
#include "lib/media/image/dib.h"
#include "lib/media/image/zup.h"
#include "lib/media/surface/layer_surface.h"
#include "lib/media/surface/surface_group.h"
#include "tests/lib/media/surface/pictures.h"
#include "tests/support/temp_folder.h"

namespace {

FCDib dibOf(int width, int height, int depth, Bytes bits, Values table = {}, std::uint32_t compression = BI_RGB) {
    RawDib dib{{}, std::move(table), std::move(bits)};
    dib.header.width = width;
    dib.header.height = height;
    dib.header.bitCount = static_cast<std::uint16_t>(depth);
    dib.header.compression = compression;
    // Takes the size from the moved-to member, since the parameter has been moved from. The same
    // goes for the table below.
    dib.header.sizeImage = dib.bits.size();
    dib.header.colorsUsed = dib.table.size();
    return FCDib(std::move(dib));
}

/// Large enough to be scrambled.
FCDib flatDib(std::uint8_t value) {
    RawDib dib = *RawDib::blank(200, 200, 8);
    std::ranges::fill(dib.bits, value);
    return FCDib(std::move(dib));
}

struct RecordingOwner : SurfaceOwner {
    void invalidate(const FCRect*) override { ++calls; }
    int calls = 0;
};

}  // namespace

TEST(SurfaceStorage, ConvertsDibs) {
    // Index 200 lies outside the two-colour table and turns black. When true colour is reduced to
    // indices, grey 15 snaps to 0 and grey 237 to 255, while pure red becomes its brightness, 76.
    // The fourth byte of a 32-bit DIB is kept.
    const struct {
        const char* name;
        FCDib dib;
        Values indices, pixels;
    } cases[] = {
        {"top-down, short table", dibOf(1, -2, 8, {1, 0, 0, 0, 200, 0, 0, 0}, {0, 0x112233}), {1, 200}, {0x112233, 0}},
        {"greys near the ends",
         dibOf(4, 1, 24, {15, 15, 15, 16, 16, 16, 237, 237, 237, 0, 0, 255}),
         {0, 16, 255, 76},
         {0x0F0F0F, 0x101010, 0xEDEDED, 0xFF0000}},
        {"bottom-up", dibOf(1, 2, 32, {0, 255, 0, 9, 0, 0, 0, 0}), {0, 150}, {0, 0x0900FF00}},
    };
    for (const auto& c : cases) {
        FCVSurface indexed;
        FCVSurface24 trueColor;
        EXPECT_TRUE(indexed.create(c.dib) && trueColor.create(c.dib)) << c.name;
        EXPECT_EQ(valuesOf(indexed), c.indices) << c.name;
        EXPECT_EQ(valuesOf(trueColor), c.pixels) << c.name;
    }
    FCVSurface monochrome;
    monochrome.create(dibOf(3, 1, 1, {0xA0, 0, 0, 0}, {0, 0xFFFFFF}));
    // Set bits become index 255, not 1.
    EXPECT_EQ(valuesOf(monochrome), (Values{255, 0, 255}));
}

TEST(SurfaceStorage, UnusableDibsGiveThePlaceholder) {
    const FCDib sixteenBits = dibOf(2, 1, 16, {1, 2, 3, 4});
    // The last DIB claims 900 x 900 pixels, but its data is just the RLE end mark.
    for (const FCDib& dib : {FCDib(), sixteenBits, dibOf(900, 900, 8, {0, 1}, {0}, BI_RLE8)}) {
        FCVSurface indexed(NoPicture{});
        FCVSurface24 trueColor(NoPicture{});
        // The second create runs only because the first one returns false.
        EXPECT_FALSE(indexed.create(dib) || trueColor.create(dib));
        EXPECT_EQ(valuesOf(FCVSurface24(indexed)), Values(32 * 32, 0x0000FF));
        EXPECT_EQ(valuesOf(trueColor), Values(32 * 32, 0xFF0000));
    }
    // A surface that already has a picture keeps it when create fails.
    FCVSurface24 kept = trueColorOf(1, {7});
    kept.create(sixteenBits);
    EXPECT_EQ(valuesOf(kept), Values{7});
}

TEST(SurfaceStorage, SavesBitmapFiles) {
    const TempFolder folder;
    folder.write("表.bmp", Bytes(1000));  // nothing of a longer file may remain
    // The extension is replaced, so this writes over the longer file above.
    trueColorOf(1, {0x99010203, 0x040506}).save(folder.path("表.png"));
    const Bytes file = folder.readBytes("表.bmp");
    // 54 bytes of headers and two rows of 3 bytes, each padded to 4. The bottom row comes first
    // and the fourth byte of the pixels is dropped.
    ASSERT_EQ(file.size(), 62u);
    EXPECT_EQ(Bytes(file.begin(), file.begin() + 14), (Bytes{'B', 'M', 62, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0}));
    EXPECT_EQ(Bytes(file.begin() + 54, file.end()), (Bytes{6, 5, 4, 0, 3, 2, 1, 0}));
    const FCVSurface24 loaded(folder.path("表.bmp"));
    EXPECT_EQ(valuesOf(loaded), (Values{0x010203, 0x040506}));
    EXPECT_EQ(loaded.loadInfo(), 24u);

    FCVSurface(100, 30).save(folder.path("sheet"));
    // 54 bytes of headers, 1024 of palette and 100 x 30 pixels.
    EXPECT_EQ(folder.readBytes("sheet.bmp").size(), 1078u + 3000);
    FCVSurfaceGroup group;
    group.load(folder.path("sheet.bmp"), 3, 0);
    // 100 pixels in 3 columns leave cells of 33; a row count of 0 gives the full height.
    EXPECT_EQ((FCSize{group.cellWidth(), group.cellHeight()}), (FCSize{33, 30}));
}

TEST(SurfaceStorage, RestoresWhatWasStoredAndNothingElse) {
    const TempFolder folder;
    FCVSurface indexed = indexedOf(3, {1, 2, 3, 4, 5, 6});
    // The comparison further down goes through true colour, so a lost palette entry would show.
    indexed.setPaletteEntry(2, 9, 8, 7);
    const FCVSurface24 trueColor = trueColorOf(1, {0x99010203, 4});
    FCFile file;
    file.openReadWrite(folder.path("stored"));
    indexed.store(file);
    trueColor.store(file);

    FCVSurface indexedAgain;
    FCVSurface24 trueColorAgain;
    file.seek(FILE_BEGIN, 0);
    // The first record is of the other kind and is refused. No seek follows, so the refusal has to
    // leave the file at the start of the record for the next restore.
    trueColorAgain.restore(file);
    EXPECT_EQ(trueColorAgain.width(), 16);
    indexedAgain.restore(file);
    const DWORD second = file.position();
    trueColorAgain.restore(file);
    EXPECT_TRUE(FCVSurface24(indexedAgain).samePixels(FCVSurface24(indexed)));
    EXPECT_TRUE(trueColorAgain.samePixels(trueColor));

    // With its last byte gone, the second record must give the 32-pixel placeholder and not half a
    // picture.
    file.seek(FILE_END, -1);
    file.truncate();
    file.seek(FILE_BEGIN, second);
    trueColorAgain.restore(file);
    EXPECT_EQ(trueColorAgain.width(), 32);
}

TEST(SurfaceStorage, AZupMaskBecomesTheAlphaPlane) {
    const TempFolder folder;
    for (const bool isAlpha : {false, true}) {
        ZupImage zup;
        ASSERT_TRUE(zup.encode(flatDib(5), 1234, kZupStoreLzss) && zup.encodeMask(flatDib(8), isAlpha));
        zup.save(folder.path("masked.zup"));

        const FCVSurface indexed(folder.path("masked.zup"));
        ASSERT_TRUE(indexed.isReady());
        EXPECT_EQ(indexed.hasAlphaModeFlag(), isAlpha);
        EXPECT_EQ(indexed.alphaPlane()->getPixel(199, 199), 8);

        FCVSurface24 trueColor(folder.path("masked.zup"));
        ASSERT_TRUE(trueColor.alphaActive());
        EXPECT_EQ(trueColor.getPixel(199, 199), RGB(5, 5, 5));
        // A mask of levels is converted for true colour, where 8 of 16 becomes 128. An alpha mask
        // is taken as it is, and the indexed surface keeps 8 in both cases.
        EXPECT_EQ(trueColor.alphaPlane()->getPixel(199, 199), isAlpha ? 8 : 128);
        EXPECT_EQ(trueColor.loadInfo(), isAlpha ? 0x20008u : 0x10008u);
        // Loading again must also drop the plane left from the load before.
        trueColor.loadFile(folder.path("masked.zup"), FCVSurface24::kIgnoreMask);
        EXPECT_FALSE(trueColor.alphaActive());
    }
}

TEST(SurfaceStorage, AZupWithoutItsKeyIsStriped) {
    const TempFolder folder;
    ZupImage zup;
    ASSERT_TRUE(zup.encode(flatDib(5), 1234, kZupStoreLzss));
    Bytes bytes = zup.toBytes();
    // Clears the key in the copied bytes only; zup keeps its own for the second load.
    std::fill_n(bytes.begin() + offsetof(ZupHeader, key), sizeof(ZupHeader::key), 0);
    const char* path = folder.write("secret.zup", bytes);

    FCVSurface24 picture;
    // The load fails, yet the surface takes the picture's size and shows stripes in place of the
    // pixels.
    EXPECT_FALSE(picture.loadFile(path));
    EXPECT_EQ(picture.bounds(), FCRect(0, 0, 200, 200));
    EXPECT_EQ(picture.getPixel(7, 3), RGB(0, 255, 0));
    EXPECT_EQ(picture.getPixel(7, 4), RGB(0, 0, 0));
    EXPECT_EQ(FCVSurface(path).getPixel(7, 3), 255);

    EXPECT_TRUE(picture.loadFile(path, 0, zup.header().key));
    EXPECT_EQ(picture.getPixel(7, 3), RGB(5, 5, 5));
    EXPECT_EQ(picture.loadInfo(), FCVSurface24::kLoadedWithDefaultKey | 8);
}

TEST(LayerSurface, LoadsByDepthWithEffectsAndReportsToItsOwner) {
    const TempFolder folder;
    indexedOf(2, {1, 2, 3, 4}).save(folder.path("indexed"));
    trueColorOf(2, {0xFF0000, 0}).save(folder.path("true"));
    RecordingOwner owner;
    UxLayerSurface holder;

    // With Kind::None the depth of the file decides the kind.
    holder.load(UxLayerSurface::Kind::None, folder.path("indexed.bmp"),
                UxLayerSurface::kLoadUpsideDown | UxLayerSurface::kLoadMirrored);
    ASSERT_TRUE(holder.surface8());
    EXPECT_EQ(valuesOf(*holder.surface8()), (Values{4, 3, 2, 1}));
    // Without an owner this must simply do nothing.
    holder.invalidate(nullptr);

    holder.load(UxLayerSurface::Kind::None, folder.path("true.bmp"), UxLayerSurface::kLoadGrey, 0, &owner);
    ASSERT_TRUE(holder.surface24() && !holder.surface8());
    EXPECT_EQ(holder.pixel(0, 0), RGB(76, 76, 76));
    holder.invalidate(nullptr);
    EXPECT_EQ(owner.calls, 1);
}

TEST(LayerSurface, AssignmentTakesTheOwnerOnlyWithinAKind) {
    RecordingOwner mine;
    RecordingOwner theirs;
    UxLayerSurface holder;
    UxLayerSurface other;
    holder.create(UxLayerSurface::Kind::Indexed, 1, 1, &mine);
    other.create(UxLayerSurface::Kind::TrueColor, 5, 2, &theirs);
    // The kinds differ, so the picture is copied but the owner stays. The second assignment is
    // between equal kinds and takes the owner as well.
    holder = other;
    EXPECT_EQ(holder.rowBytes(), 20);
    EXPECT_EQ(holder.owner(), &mine);
    holder = other;
    EXPECT_EQ(holder.owner(), &theirs);
    holder = UxLayerSurface();
    EXPECT_EQ(holder.kind(), UxLayerSurface::Kind::None);
    EXPECT_FALSE(holder.isOpaque());
}

TEST(LayerSurface, FillsThroughAMaskAndCopiesWithOrWithoutAlpha) {
    UxLayerSurface holder;
    holder.create(UxLayerSurface::Kind::TrueColor, 4, 1);
    holder.fill(0x112233);
    const FCVSurface mask = indexedOf(3, {1, 0, 1});
    // Reaches past the surface and the mask. Column 3 has no mask entry and keeps its old colour.
    const FCRect beyondBoth{-1, 0, 9, 9};
    holder.fill(0x445566, &beyondBoth, &mask);
    const Values filled{0x112233, 0x445566, 0x112233, 0x112233};
    EXPECT_EQ(valuesOf(*holder.surface24()), filled);

    holder.createAlpha(kNoColorKey, true, 0);
    FCVSurface24 screen(4, 1);
    // The new alpha plane is 0 throughout, so copyTo24 draws nothing, while copyRectTo24 copies
    // the colours regardless.
    holder.copyTo24(screen, {0, 0, 0, 0, 4, 1});
    EXPECT_EQ(valuesOf(screen), Values(4, 0));
    holder.copyRectTo24(screen, {0, 0, 0, 0, 4, 1});
    EXPECT_EQ(valuesOf(screen), filled);
}
