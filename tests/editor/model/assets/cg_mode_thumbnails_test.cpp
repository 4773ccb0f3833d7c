/*
 * Checks the making of small thumbnails, first the single picture operations on surfaces in
 * memory, then whole jobs on a scratch project. The picture tests paint known colours and look at
 * single pixels or at the bounds of all that is not black. The SubThumbnails fixture prepares a
 * job whose definition files exist, so a test has to replace only groups.txt and save the pictures
 * it names before it calls makeSubThumbnails. Results are read back from the job's output folder,
 * and the recorded progress tells how far the run came.
 */
#include "editor/model/assets/cg_mode_thumbnails.h"

#include "editor/model/analysis/cg_mode.h"
#include "editor/model/scene/staging_file.h"
#include "tests/editor/model/assets/picture_fixture.h"

namespace {

FCVSurface24 plain(int width, int height, COLORREF colour) {
    FCVSurface24 picture(width, height);
    picture.fill(colour);
    return picture;
}

/// Every pixel differs from the others, but for the blocks painted over it.
FCVSurface24 noise(int width, int height) {
    FCVSurface24 picture(width, height);
    const PixelRows rows = picture.rows();
    // Blue takes the bits of x above 255, so columns 0 and 256 still differ (0x80 and 0x81). The
    // constant 0x80 keeps every pixel from being black, which inkBounds() would pass over.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            rows[y][x] = makePixel(x & 0xFF, y & 0xFF, x >> 8 | 0x80);
    }
    return picture;
}

// Grows a rectangle around each pixel that is not black, ignoring the bits outside the colour. It
// gives the outer bounds only, so a single stray pixel widens the result, while a black hole
// inside goes unnoticed.
FCRect inkBounds(const FCVSurface24& picture) {
    FCRect ink;
    const ConstPixelRows rows = picture.rows();
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if ((rows[y][x] & kPixelColorBits) != 0)
                ink.unite(x, y, 1, 1);
        }
    }
    return ink;
}

Pixel pixelAt(const FCVSurface24& picture, int x, int y) {
    return picture.rows()[y][x] & kPixelColorBits;
}

TEST(SubThumbnailPictures, FitTheSourceCentredInTheTarget) {
    // The tighter side sets the scale and the rest is halved into margins. 800 x 400 in 144 x 108
    // becomes 144 x 72 with 18 rows above. 100 x 101 in 50 x 100 would be 50.5 high, which is cut
    // to 50 and leaves 25.
    const struct {
        FCSize source, target;
        FCRect ink;
    } cases[] = {
        {{800, 600}, {144, 108}, {0, 0, 144, 108}},
        {{800, 400}, {144, 108}, FCRect::fromXYWH(0, 18, 144, 72)},
        {{300, 600}, {144, 108}, FCRect::fromXYWH(45, 0, 54, 108)},
        {{100, 101}, {50, 100}, FCRect::fromXYWH(0, 25, 50, 50)},
        {{400, 100}, {100, 10}, FCRect::fromXYWH(30, 0, 40, 10)},
    };
    for (const auto& c : cases) {
        // The target starts blue, not black: margins that fitPicture() left untouched would count
        // as ink and spoil the bounds.
        FCVSurface24 target = plain(c.target.cx, c.target.cy, RGB(0, 0, 255));
        fitPicture(plain(c.source.cx, c.source.cy, RGB(255, 255, 255)), target);
        EXPECT_EQ(inkBounds(target), c.ink) << c.source.cx << "x" << c.source.cy;
    }
}

TEST(SubThumbnailPictures, MarkOnlyBlocksAsLargeAsTheThreshold) {
    // A width of 1024 or a height of 768 is enough by itself to raise the threshold from 6 to 20.
    const struct {
        FCSize size;
        int marked, unmarked;
    } cases[] = {{{40, 30}, 6, 5}, {{1024, 30}, 20, 19}, {{30, 768}, 20, 19}};
    for (const auto& c : cases) {
        FCVSurface24 source = noise(c.size.cx, c.size.cy);
        const FCRect large = FCRect::fromXYWH(2, 3, c.marked, c.marked);
        // One column of noise stays between the blocks: with 6 the large one covers columns 2 to 7
        // and the small one starts at 9.
        const FCRect small = FCRect::fromXYWH(2 + c.marked + 1, 3, c.unmarked, c.unmarked);
        source.fill(RGB(9, 9, 9), &large);
        source.fill(RGB(7, 7, 7), &small);
        FCVSurface24 mask;
        markFlatAreas(source, mask);
        EXPECT_EQ(mask.bounds().size(), c.size);
        EXPECT_EQ(inkBounds(mask), large) << c.size.cx;
    }
}

TEST(SubThumbnailPictures, PixelateAndTakeAlphaFromBrightness) {
    FCVSurface24 picture = noise(6, 5);
    pixelate(picture, 4, 4);
    EXPECT_EQ(pixelAt(picture, 3, 3), pixelAt(picture, 0, 0));
    // The block that starts at (4, 4) is cut off by the edges of the 6 x 5 picture and still takes
    // the colour of its own first pixel.
    EXPECT_EQ(pixelAt(picture, 5, 4), makePixel(4, 4, 0x80));
    EXPECT_NE(pixelAt(picture, 4, 0), pixelAt(picture, 3, 0));
    pixelate(picture, 6, 2);
    EXPECT_EQ(inkBounds(picture), picture.bounds());
    EXPECT_EQ(pixelAt(picture, 5, 4), pixelAt(picture, 0, 0));

    FCVSurface24 colours(4, 1);
    // Full blue ends up at 0 like the dark grey, while green and red reach 255, so the channels do
    // not weigh the same.
    const COLORREF shades[] = {RGB(0, 255, 0), RGB(10, 10, 10), RGB(0, 0, 255), RGB(255, 0, 0)};
    for (int x = 0; x < 4; ++x) {
        const FCRect pixel = FCRect::fromXYWH(x, 0, 1, 1);
        colours.fill(shades[x], &pixel);
    }
    FCVSurface alpha(4, 1, 7);
    alphaFromBrightness(colours, alpha);
    const std::vector<int> levels(alpha.rows()[0], alpha.rows()[0] + 4);
    EXPECT_EQ(levels, (std::vector{255, 0, 0, 255}));
}

class SubThumbnails : public PictureFixture {
protected:
    SubThumbnails() {
        // The empty group and layout files are there so that refusal() has nothing to object to.
        // The size with a width of 0 leads to pictures of kDefaultSize.
        job = {folder.write("groups.txt", ""),
               folder.write("thumbnails.txt", "N.1\r\n0\t0\r\n"),
               folder.write("layout.txt", ""),
               folder.path("game\\res\\g\\sy\\tn\\"),
               {0, 108}};
    }

    void saveCg(int id, const FCVSurface24& picture) const {
        ensureFolder(paths().getCgFolder(id));
        saveSurfaceAsZup(picture, paths().getCgPath(id).c_str());
    }

    FCVSurface24 thumbnail(const char* name) const {
        const FCString path = job.outputFolder + name;
        // A missing file is reported by name but does not stop the function, since gtest's ASSERT
        // macros cannot be used where a value is returned.
        EXPECT_TRUE(isFile(path)) << name;
        return FCVSurface24(path.c_str());
    }

    SubThumbnailJob job;
    RecordedProgress progress;
};

TEST_F(SubThumbnails, DrawCgsAndCharactersOnTheirBackgrounds) {
    FCVSurface24 cg = noise(160, 120);
    cg.fill(RGB(200, 200, 200));
    saveCg(1234, cg);
    saveCg(300, plain(800, 600, RGB(0, 0, 255)));
    saveCg(301, plain(800, 600, RGB(0, 255, 0)));
    // Body 12 of character 3 has three faces of 60 x 60, laid at (10, 20).
    const ProjectPaths::CharacterImages images = paths().getCharacterImagePaths(3, 12);
    ensureFolder(FCPathName(images.body).getFolder());
    saveSurfaceAsZup(plain(100, 300, RGB(255, 0, 0)), images.body.c_str());
    FCVSurface24 faces = plain(180, 60, RGB(255, 255, 255));
    // Only the third face is magenta, so a wrong face index shows in the colour.
    const FCRect third = FCRect::fromXYWH(120, 0, 60, 60);
    faces.fill(RGB(255, 0, 255), &third);
    saveSurfaceAsZup(faces, images.face.c_str());
    // Thirteen commas after the sixth field leave twelve fields empty, which makes the face count
    // 3 the nineteenth field and 10 and 20 the two after it.
    const UxQuilletEditData definition(CMD_DEFCHARACTER, -1, "3,12,0,0,0,0" + std::string(13, ',') + "3,10,20");
    ensureFolder(paths().getProjectPath(ProjectFolder::Staging));
    saveStagingFile(paths().getScenarioFilePath(ScenarioFile::Staging, "defChara").c_str(), {&definition, 1}, 0);
    job.marks[CgModeItem::Picture] = savePng("mark.png", plain(2, 2, RGB(255, 255, 0)));
    job.marks[CgModeItem::Animation] = job.marks[CgModeItem::Picture];
    // After the group number each item takes five columns: its kind, then for a character its
    // number, body, face and background. A background of -1 comes out as 300 in the first group,
    // but as 301 in the second, where the item before it named 301.
    folder.write("groups.txt",
                 "N.3\r\n"
                 "0\t0\t3\t12\t2\t-1\t1\t1234\t0\t0\t0\t2\t55\t0\t0\t0\r\n"
                 "1\t0\t3\t12\t0\t301\t0\t3\t12\t1\t-1\t1\t999\t0\t0\t0\r\n");

    const std::vector<FCString> failures = makeSubThumbnails(project, job, progress);
    // Only CG 999, which was never saved, is a failure. Animation 55 has no picture either and is
    // passed over without a word.
    EXPECT_EQ(failures, std::vector<FCString>{job.outputFolder + "09\\0999.zup"});
    // The texts count groups from 1. The third group declared by N.3 has no row and gets no text,
    // yet it is part of the total.
    EXPECT_EQ(progress.texts,
              (std::vector<std::string>{"グループID:1を処理しています", "グループID:2を処理しています"}));
    EXPECT_EQ(progress.total, 3);

    // A flat grey CG is covered by its own mosaic, which keeps its colour.
    const FCVSurface24 reduced = thumbnail("12\\1234.zup");
    EXPECT_EQ(reduced.bounds().size(), SubThumbnailJob::kDefaultSize);
    EXPECT_EQ(pixelAt(reduced, 0, 0), makePixel(255, 255, 0));
    EXPECT_EQ(pixelAt(reduced, 70, 50), makePixel(200, 200, 200));

    const FCVSurface24 onFirst = thumbnail("ch\\0003\\001200020300.zup");
    // The name joins body 0012, face 0002 and background 0300. Scaled by 0.18, 800 x 600 becomes
    // 144 x 108 and a body standing centred on the lower edge covers x 63 to 81 and y 54 to 108.
    // Its face lies at about x 65 to 75 and y 58 to 68, so (72, 100) hits the body alone and (70,
    // 63) the face.
    EXPECT_EQ(pixelAt(onFirst, 0, 0), makePixel(0, 0, 255));
    EXPECT_EQ(pixelAt(onFirst, 72, 100), makePixel(255, 0, 0));
    EXPECT_EQ(pixelAt(onFirst, 70, 63), makePixel(255, 0, 255));
    EXPECT_EQ(pixelAt(thumbnail("ch\\0003\\001200010301.zup"), 0, 0), makePixel(0, 255, 0));
    EXPECT_TRUE(isFile(job.outputFolder + "ch\\0003\\001200000301.zup"));
    // No folder 09 remains from the failed CG.
    EXPECT_EQ(folder.list("game\\res\\g\\sy\\tn"), (std::vector<std::string>{"12", "ch"}));
    EXPECT_TRUE(folder.list("ide\\temp").empty());
}

TEST_F(SubThumbnails, CancellingStopsAfterTheGroupInHand) {
    saveCg(300, plain(40, 30, RGB(1, 2, 3)));
    // Three groups of equal work, so a run that ignored the cancel would count a third step.
    folder.write("groups.txt", "N.3\r\n0\t1\t300\t0\t0\t0\r\n1\t1\t300\t0\t0\t0\r\n2\t1\t300\t0\t0\t0\r\n");
    job.outputFolder = folder.path("out");
    progress.cancelAtStep = 2;
    EXPECT_TRUE(makeSubThumbnails(project, job, progress).empty());
    EXPECT_EQ(progress.steps, 2);
}

TEST_F(SubThumbnails, RefuseWhatIsMissingInTheOrderOfTheFields) {
    const struct {
        FCString SubThumbnailJob::*field;
        FCString value;
        const char* refusal;
    } cases[] = {
        {&SubThumbnailJob::groupFile, "", "グループ定義ファイルを指定して下さい。"},
        {&SubThumbnailJob::layoutFile, "", "レイアウト定義ファイルを指定して下さい。"},
        {&SubThumbnailJob::outputFolder, "", "出力先フォルダを指定して下さい。"},
        {&SubThumbnailJob::thumbnailFile, "none.txt", "指定されたサムネール定義ファイルがありません。"},
        {&SubThumbnailJob::groupFile, "none.txt", "指定されたグループ定義ファイルがありません。"},
    };
    // The unchanged job has to pass, or its own refusal would hide the one a case provokes.
    EXPECT_EQ(job.refusal(), "");
    for (const auto& c : cases) {
        SubThumbnailJob changed = job;
        // The member access c.field binds tighter than .*, so this sets the field the case points
        // to.
        changed.*c.field = c.value;
        EXPECT_EQ(changed.refusal(), c.refusal);
    }
}

}  // namespace
