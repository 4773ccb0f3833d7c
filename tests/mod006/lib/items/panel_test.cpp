#include "runtime/display/text/print_area.h"
#include "tests/mod006/lib/screen_fixture.h"

namespace {

using Panels = ScreenFixture;

TEST_F(Panels, APanelDrawsTheFrameOfItsState) {
    const auto panel = addPanel(1, 10, 10, FCLayerSelectItem::kAttachDisabled);
    EXPECT_EQ(panel->rect, FCRect(10, 10, 18, 16));
    EXPECT_EQ(pixel(10, 10), 3) << "disabled";
    EXPECT_EQ(host.hitTest(12, 12), idOf(0)) << "no hit area while disabled";
    host.enableSelectItem(kLayer, 1);
    EXPECT_EQ(pixel(17, 15), 1);
    EXPECT_EQ(host.hitTest(12, 12), idOf(1));
    EXPECT_EQ(host.enterItem(idOf(1)), 1) << "the entry is kept quiet";
    EXPECT_EQ(pixel(10, 10), 2);
    EXPECT_TRUE(panel->flags & FCLayerSelectItem::kHighlighted);
    host.leaveItem(idOf(1));
    EXPECT_EQ(pixel(10, 10), 1);
    panel->control = FCLSIControl::kReportEntry;
    EXPECT_EQ(host.enterItem(idOf(1)), 0);
}

TEST_F(Panels, AnItemAttachedHiddenDrawsNothingUntilShown) {
    layer().surface.fill(0);
    const auto panel = addPanel(2, 0, 0, FCLayerSelectItem::kAttachHidden);
    EXPECT_EQ(pixel(0, 0), 0);
    EXPECT_EQ(host.hitTest(1, 1), idOf(0));
    panel->show();
    EXPECT_EQ(pixel(0, 0), 1);
    EXPECT_EQ(host.hitTest(1, 1), idOf(2));
}

TEST_F(Panels, ADestroyedPanelLeavesItsLayer) {
    auto panel = addPanel(3, 0, 0);
    panel.reset();
    EXPECT_EQ(layer().itemAt(3), nullptr);
    EXPECT_FALSE(screen->layerSlots.contains(idOf(3)));
    EXPECT_EQ(host.hitTest(1, 1), idOf(0));
}

TEST_F(Panels, AConditionPanelStepsByItsMode) {
    const struct {
        unsigned mode;
        std::vector<int> conditions;
    } cases[] = {
        {FCLSIConditionPanel::kStepForward, {1, 0, 1}},
        {FCLSIConditionPanel::kStepBack, {1, 0, 1}},
        {FCLSIConditionPanel::kNoStep, {0, 0, 0}},
    };
    const char* strip = writeStrip(folder, "toggle.bmp", 6, 8, 6);
    for (const auto& c : cases) {
        FCLSIConditionPanel toggle;
        toggle.load(strip, 2, 0, kNoColorKey);
        EXPECT_EQ(toggle.rect, FCRect(0, 0, 8, 6));
        toggle.stepMode = c.mode;
        host.addSelectItem(kLayer, 5, &toggle, 0, 0, 0);
        std::vector<int> conditions;
        for (int press = 0; press < 3; ++press) {
            host.pressItem(idOf(5), 1, 1);
            conditions.push_back(toggle.condition());
        }
        EXPECT_EQ(conditions, c.conditions) << c.mode;
        EXPECT_EQ(pixel(0, 0), 2 + 3 * toggle.condition()) << "the highlighted frame of the state";
        toggle.setCondition(toggle.condition(), true);
        EXPECT_EQ(pixel(0, 0), 1 + 3 * toggle.condition());
    }
}

TEST_F(Panels, AConditionWrapsOnlyForTheSteps) {
    FCLSIConditionPanel toggle;
    toggle.load(writeStrip(folder, "toggle.bmp", 9, 8, 6), 3, 0, kNoColorKey);
    EXPECT_TRUE(toggle.setCondition(kPreviousIndex, false));
    EXPECT_EQ(toggle.condition(), 2);
    EXPECT_TRUE(toggle.setCondition(kNextIndex, false));
    EXPECT_EQ(toggle.condition(), 0);
    EXPECT_FALSE(toggle.setCondition(3, false));
    EXPECT_EQ(toggle.value(), 0);
    host.addSelectItem(kLayer, 6, &toggle, 0, 0, 0);
    host.setSelectItemCondition(kLayer, 6, 2, true);
    EXPECT_EQ(host.selectItemCondition(kLayer, 6), 2);
    EXPECT_EQ(pixel(0, 0), 7);
}

TEST_F(Panels, ASharedPictureGivesEachLookItsRectangle) {
    FCVSurface shared(30, 6);
    for (int look = 0; look < 3; ++look) {
        const FCRect part = FCRect::fromXYWH(look * 10, 0, 10, 6);
        shared.fill(20 + look, &part);
    }
    FCLSISharePanel panel;
    panel.setImage(&shared, {0, 0, 10, 6}, {10, 0, 20, 6}, {20, 0, 30, 6});
    host.addSelectItem(kLayer, 7, &panel, 30, 30, 0);
    EXPECT_EQ(pixel(30, 30), 20);
    host.enterItem(idOf(7));
    EXPECT_EQ(pixel(39, 35), 21);
    host.disableSelectItem(kLayer, 7);
    EXPECT_EQ(pixel(30, 30), 22);
    EXPECT_FALSE(panel.flags & FCLayerSelectItem::kHighlighted);
}

TEST(PanelMessage, TurnsBackslashAndNIntoALineFeedByCharacter) {
    const struct {
        const char* given;
        const char* text;
    } cases[] = {
        {"一行目\\n二行目", "一行目\n二行目"},
        {"表n", "表n"},  // the trail byte of 表 is a backslash
        {nullptr, ""},
    };
    for (const auto& c : cases) {
        FCLSIMessage message;
        message.setText("old");
        message.setText(c.given);
        EXPECT_EQ(message.text, c.text);
    }
}

TEST_F(Panels, AHelpTextShowsInItsAreaWhileHovered) {
    FCPrintArea area;
    area.setSurface(layer().surface.surface8());
    area.setBounds(0, 20, 64, 28);
    area.home();
    area.clearSource = 200;
    layer().surface.fill(200);
    const auto panel = addPanel(8, 0, 0);
    panel->bind(&area, "説明");
    const auto inked = [&] {
        for (int y = 20; y < 48; ++y)
            for (int x = 0; x < 64; ++x)
                if (pixel(x, y) != 200)
                    return true;
        return false;
    };
    host.enterItem(idOf(8));
    EXPECT_TRUE(inked());
    host.leaveItem(idOf(8));
    EXPECT_FALSE(inked());
}

}  // namespace
