/*
 * Parses screen settings and CG tables held as text and compares the resulting models with
 * expected values. The screen tests share one UxLyt, which read() fills before the model is built
 * from it; references() goes one step further and hands that model to a collector, whose entries
 * come back as plain texts. The table test needs no project, but it must parse Groups, Thumbnails
 * and Layout in that order, because the later tables refer to entries of the earlier ones.
 */
#include "editor/model/analysis/system_screen.h"

#include "editor/model/analysis/cg_mode.h"
#include "editor/model/analysis/resource_collector.h"
#include "tests/support/project_fixture.h"

namespace {

using testing::ElementsAre;

class SystemScreen : public ProjectFixture {
protected:
    SystemScreenProp read(const char* text) {
        lyt.parseText(text);
        return SystemScreenProp::read(lyt, project.paths());
    }

    std::vector<std::string> references(const char* text) {
        ResourceCollector collector(kPictureResources);
        read(text).collectResources(collector);
        std::vector<std::string> texts;
        for (const ResourceEntry& entry : collector.entries())
            texts.push_back(entry.text.c_str());
        return texts;
    }

    UxLyt lyt;
};

TEST_F(SystemScreen, ReadsListsAndCountsWithinReason) {
    const SystemScreenProp screen = read(
        "layers=0-2147483647\npages=2\npage.0.layers=3, 5-7,2-1\npage.0.inputLayers=1-4,,9\npage.1.locate=1\n"
        "block=2147483647\npreset=backlog\nbacklog.select=-5\n");
    // An oversized range such as 0-2147483647 gives no layers at all rather than a list cut short.
    EXPECT_TRUE(screen.layers.empty() && screen.blockRanges.empty() && screen.backlog->selects.empty());
    // The blank before 5-7 does no harm, and the backward range 2-1 adds nothing.
    EXPECT_THAT(screen.pages[0].layers, ElementsAre(3, 5, 6, 7));
    using Range = FCRange<int>;
    // Positions count here: the gap in "1-4,,9" stays as {-1, -1}, and so does the fourth place,
    // which the text does not reach.
    EXPECT_THAT(screen.pages[0].inputLayers, ElementsAre(Range{1, 4}, Range{-1, -1}, Range{9, 0}, Range{-1, -1}));
    EXPECT_FALSE(screen.pages[1].isLocated);
}

TEST_F(SystemScreen, ReadsAPlaneWithItsTextAreaAndASaveScreen) {
    const SystemScreenProp screen = read(
        "layers=4\nlayer.4.create=4,1,2,30,40,0,FF8001,16,-2,0,0,pa\npa.clip=10,20,-5,40\npa.flag.edge=1\n"
        "preset=load\nlid.select=7\ninfo.create=1\ninfo.fontName=標準明朝\n"
        "tn.create=1,80,60\ntn.target=3,300\ntn.3.settings=2,0,0,0,45\n");
    // The text names red first while a COLORREF holds red in its lowest byte, so FF8001 becomes
    // 0x0180FF.
    EXPECT_EQ(screen.layers[0].colour, 0x0180FFu);
    // A negative width runs to the left: 10 and -5 span 5 to 10, while 20 and 40 span 20 to 60.
    EXPECT_EQ(screen.layers[0].textArea.clip, FCRect(5, 20, 10, 60));
    EXPECT_EQ(screen.layers[0].textArea.font.flags, FontSpec::Edged);
    EXPECT_EQ(screen.save->pageLayer, 7);
    EXPECT_EQ(screen.save->info->font.faceName, "ＭＳ 明朝");
    EXPECT_EQ(screen.save->thumbnails->settings.at(3).size, (FCSize{80, 45}));
}

TEST_F(SystemScreen, ReportsItsReferencesInOrder) {
    // Item 1 comes before item 2's place although the text defines it later, and item 2 itself
    // reports nothing.
    EXPECT_THAT(references("layers=1,2\nlayer.1.create=0,0,0,100\nlayer.1.draw=5\nlayer.1.draw.5=x,drawn\n"
                           "layer.1.items=1-3\nlayer.1.item.2.create=0,a,b,1,0,0,lacksAction\n"
                           "layer.1.item.1.create=4,,,,,,,,,,,,,,,,trim,,,,bar,,,,,gauge\n"
                           "layer.1.item.1.action=12,1,2,3,4,NULL\n"
                           "block=1\nblock.area=1\nblock.area.0=2,0,0,0,0,0,0,strip\nbacklog.select=1\n"),
                ElementsAre("未知のCGMODE:100, ", "trim", "bar", "gauge", "12,1,2,3,4,*", "drawn", "strip"));
    const std::vector<std::string> backlog = references("preset=backlog\n");
    ASSERT_EQ(backlog.size(), 26u);
    EXPECT_EQ(backlog.front(), "res\\g\\sy\\02\\02_130.zup");
    EXPECT_EQ(backlog.back(), "res\\g\\sy\\02\\02_129.zup");
    EXPECT_TRUE(boxes.shown.empty());
}

TEST(CgModeTables, EachTableBuildsOnTheOneBefore) {
    using enum CgModeManagerBase::Table;
    CgModeManagerBase tables;
    // The second heading starts afresh: group 0 begins with 1234, not 1, and a count of 2 shuts
    // out group 2.
    tables.parse(Groups, "N.5\n0\t1\t1\t0\t0\t0\nn.2\n0\t1\t1234\t0\t0\t5;6;7\t0\t3\t0\t0\t0\n2\t1\t9\t0\t0\t0\n");
    tables.parse(Thumbnails, "N.2\n1\t0\t2\n");
    tables.parse(Layout, "N.1\n0\t1\t1\t2\t3\t4\t5\t77\n0\t2\t0\t0\t0\t0\t0\n");
    EXPECT_EQ(tables.group(0)->front(), (CgModeItem{1, 1234, {0, 0, 5}, {5, 6, 7}}));
    EXPECT_EQ(tables.group(2), nullptr);
    EXPECT_THAT(tables.thumbnails()[1].groups, ElementsAre(0));
    EXPECT_THAT(tables.thumbnails()[1].ids, ElementsAre(1234, 77));
    EXPECT_THAT(tables.pages(), ElementsAre(ElementsAre(1)));
}

}  // namespace
