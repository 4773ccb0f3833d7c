/*
 * Checks the models that supply positions, sounds, pictures and message areas against small inputs
 * with known results. Parser tests compare whole results from tables of codes or text. Picture
 * tests write bitmaps into the fixture's temporary folder, run a cache or the sequence builder on
 * them, and check the ids, the files on disk or the finished text.
 */
#include <gtest/gtest.h>

#include "editor/model/project/definitions.h"
#include "editor/model/project/picture_sequence.h"
#include "editor/model/project/position_code.h"
#include "editor/model/project/sound_list.h"
#include "editor/model/scene/staging_file.h"
#include "lib/core/files/path_name.h"
#include "lib/media/surface/surface24.h"
#include "tests/support/project_fixture.h"

namespace {

TEST(CharacterPlacement, RewritesCodesInTheNewForm) {
    const struct {
        int code;
        int written;
    } cases[] = {
        {kNotGiven, kNotGiven},   {40, kNotGiven},          {4, 0x01010000},          {26, 0x012100C8},
        {-2, 0x0003FFFE},         {0x010100C8, 0x010100C8}, {0x020D0009, 0x020D0008}, {0x0F69FF6A, 0x0F69FF6A},
        {0x04010138, 0x04010138}, {0x0101018F, 0x0101012C}, {0x07010064, 0x01010064},
    };
    // At width 800, 0x0101018F, with 399 in its low half, returns as 300 (0x12C), while 0x04010138
    // keeps 312. So a code already in the new form can still change.
    for (const auto& c : cases)
        EXPECT_EQ(CharacterPlacement::fromCode(c.code, 800).toCode(800), c.written) << std::hex << c.code;
    EXPECT_EQ(CharacterPlacement::fromCode(-1, 600).divisions(), 4);
    EXPECT_EQ(CharacterPlacement::fromCode(-1, 1201).divisions(), 16);
}

TEST(SoundList, NestsHeadingsAndFollowsTheFolderLine) {
    // A heading goes at most one level deeper than the one before; surplus plus signs stay in its
    // text. So ++inner loses one and hangs under item 0, +++deep loses two, +++deeper all three.
    const SoundList list = parseSoundList({"1\t表", "++inner", "+++deep", "+++deeper", "*5;1,2,3,0,1 ring",
                                           "@F\tres\\..\\s\\", "+doors", "12  bell", "?"},
                                          "C:\\game\\");
    const std::vector<SoundListItem> expected{
        {"標準効果音ライブラリ"}, {"1 表"},     {"+inner", 0}, {"+deep", 2}, {"deeper", 3},
        {"*5;1,2,3,0,1 ring", 4}, {"doors", 0}, {"12 bell", 6}};
    EXPECT_EQ(list.items, expected);
    EXPECT_EQ(list.baseFolder, "C:\\game\\s\\");
}

TEST(SoundList, ReadsPlaySpecifications) {
    using Levels = SoundCue::Levels;
    TempFolder folder;
    // Only 005.wav exists: 5 becomes .wav and 6 .ogg, while the star form names the absent
    // 007.wav. A name ending in a backslash is a folder for the number; 表 ends in that same byte,
    // 0x5C, in code page 932, yet is a file.
    folder.write("005.wav", "");
    const FCString base = folder.path();
    const struct {
        const char* text;
        std::vector<SoundCue> cues;
    } cases[] = {
        {"5 door", {{base + "005.wav"}}},
        {"[9]6", {{base + "006.ogg", 9, SoundCue::kLooped}}},
        {"[7]5 <env\\>", {{base + "env\\005.wav", 7, SoundCue::kOnce, Levels{128, 128}}}},
        {"[1]5 <表>", {{base + "表", 1}}},
        {"[9]explain <C:\\a.ogg> ;10,20,0", {{"C:\\a.ogg", 9, SoundCue::kOnce, Levels{10, 20}}}},
        {"<a.ogg>", {{base + "a.ogg", 0, SoundCue::kLooped, Levels{196, 196}}}},
        {"*3;7,10,20,-5,1; <b.wav>,30,40,6,2; rain",
         {{base + "007.wav", 1, SoundCue::kLooped, Levels{10, 20}}, {base + "b.wav", 2, 6, Levels{30, 40}}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parsePlaySpecification(c.text, base), c.cues) << c.text;
}

class ProjectPictures : public ProjectFixture {
protected:
    void savePicture(const char* name, FCPoint ink = {}) {
        FCVSurface24 picture(16, 16);
        const FCRect dot = FCRect::fromXYWH(ink.x, ink.y, 2, 2);
        picture.fill(RGB(255, 255, 255), &dot);
        picture.save(folder.write(name, ""));
    }

    static std::vector<int> idsOf(const std::vector<UxThumbnail>& thumbnails) {
        std::vector<int> ids;
        for (const UxThumbnail& thumbnail : thumbnails)
            ids.push_back(thumbnail.id);
        return ids;
    }
};

TEST_F(ProjectPictures, ThumbnailsAreEvictedRenewedAndStored) {
    for (const char* name : {"0301.bmp", "0302.bmp", "0303.bmp"})
        savePicture(name);
    const ThumbnailRecipe recipe{folder.path(), folder.makeFolder("cache\\"), {8, 6}, ".bmp", ".bmp"};
    UxThumbnailManager cache;
    cache.load(folder.write("list", std::string("\2\0\0\0\0\0\0\0", 8)));
    // The list loaded above has room for two. Using 301 again puts it ahead of 302, so 303 pushes
    // 302 out; 999 has no picture and evicts nothing.
    for (const int id : {301, 302, 301, 303, 999})
        cache.get(id, recipe);
    EXPECT_EQ(idsOf(cache.thumbnails()), (std::vector{303, 301}));

    // Text that is no bitmap betrays a rewrite: it must survive until the source picture's date
    // moves ahead of the thumbnail.
    folder.write("cache\\0301.bmp", "kept");
    cache.get(301, recipe);
    EXPECT_EQ(folder.read("cache\\0301.bmp"), "kept");
    folder.setWriteDay("0301.bmp", 20000);
    cache.get(301, recipe);
    EXPECT_EQ(FCVSurface24(folder.path("cache\\0301.bmp")).bounds().size(), (FCSize{8, 6}));

    cache.save(folder.path("list"));
    const std::string stored = folder.read("list");
    cache.load(folder.path("list"));
    EXPECT_EQ(idsOf(cache.thumbnails()), (std::vector{301, 303}));
    // A list cut short must load as empty, not as the entries before the cut.
    for (std::size_t length = 0; length < stored.size(); length += 7) {
        cache.load(folder.write("list", stored.substr(0, length)));
        EXPECT_TRUE(cache.thumbnails().empty()) << length;
    }
}

TEST_F(ProjectPictures, DrawCacheComesBackWithTheDefinitions) {
    project.settings().imageExtension = ".bmp";
    ensureFolder(project.paths().getCgFolder(300));
    FCVSurface24(16, 16).save(project.paths().getCgPath(300).c_str());
    DrawCache& cache = project.definitions().drawCache;
    // Number 301 has no picture and must fail without asking; if it used up IDNO, the first try
    // for 300 would succeed.
    boxes.answers = {IDNO, IDYES};
    EXPECT_FALSE(cache.makeCgThumbnail(301, true));
    EXPECT_FALSE(cache.makeCgThumbnail(300, true));
    EXPECT_TRUE(cache.makeCgThumbnail(300, true));
    project.definitions().reloadDefinitions();
    EXPECT_EQ(idsOf(cache.thumbnails()), std::vector{300});
}

TEST_F(ProjectPictures, SequenceFollowsTheFirstInk) {
    savePicture("s00.bmp", {1, 1});
    savePicture("s01.bmp", {4, 3});
    savePicture("s02.bmp", {2, 9});
    PictureSequence sequence{.pathPattern = folder.path("s*.bmp"), .digits = 2, .frameTime = 50};
    RecordedProgress progress;
    // Movements are differences of the ink's corner: (1,1) to (4,3) gives 3.2, then (2,9) gives
    // -2.6. The second run goes from s02 back to s00, hence -1.-8.
    EXPECT_EQ(buildSequenceFromPictures(sequence, progress), "2.-12345.-12345.3.50.3.2.0.3.50.-2.6.0");
    sequence = {sequence.pathPattern, 2, '0', 2, -2, -1, 50, 1, true};
    EXPECT_EQ(buildSequenceFromPictures(sequence, progress), ".5.3.50.-1.-8.0.6.1");
    progress.cancelAtStep = progress.steps + 1;
    EXPECT_FALSE(buildSequenceFromPictures(sequence, progress));
}

using MessageAreaTable = ProjectFixture;

TEST_F(MessageAreaTable, FollowsTheDefinitionScene) {
    const auto area = [](int id, int version) {
        UxQuilletEditData line(CMD_DEFMESSAGEAREA, id, ",,,,表.zup,,,,,640,120" + std::string(25, ',') + "2,1;チ$7;b,");
        line.setVersion(version);
        return line;
    };
    // Id 9 is suppressed and drops out; the other two come back sorted by id, not in file order.
    LineList lines{area(5, 5), area(2, 4), area(9, 5)};
    lines[2].setBits(UxQuilletEditData::kSuppressed, true);
    const FCString path = project.paths().getScenarioFilePath(ScenarioFile::Staging, "def");
    saveStagingFile(path.c_str(), lines, 0);

    MessageAreas& areas = project.definitions().messageAreas;
    ASSERT_EQ(areas.all().size(), 2u);
    EXPECT_EQ(areas.all()[0].id, 2);
    EXPECT_EQ(areas.getMessageFrameText(5, 1), "チ");
    EXPECT_FALSE(areas.getMessageFrameText(2, 1));
    EXPECT_EQ(areas.getMessageFrameImage(5)->size, (FCSize{640, 120}));
    EXPECT_EQ(areas.getMessageFrameImage(5)->path, project.paths().toGamePath("表.zup"));
    // No reload is called: the table must notice the changed scene file by itself.
    saveStagingFile(path.c_str(), {}, 0);
    EXPECT_TRUE(areas.all().empty());
}

}  // namespace
