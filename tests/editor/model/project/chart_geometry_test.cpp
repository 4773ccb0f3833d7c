/*
 * Checks the plain geometry of the chart: where arrows start and end, how nodes are aligned and
 * how far the view can scroll. Nodes are 144 wide and 72 high here, which the expected coordinates
 * build on.
 */
#include "editor/model/project/chart_geometry.h"

#include <gmock/gmock.h>

#include "editor/model/project/chart.h"
#include "tests/support/printers.h"

namespace {

FCRect box(int x, int y, int width = UxChartNode::kWidth) {
    return FCRect::fromXYWH(x, y, width, UxChartNode::kHeight);
}

TEST(ChartGeometry, ArrowsJoinTheFacingSides) {
    const struct {
        FCRect target;
        FCPoint from, to;
    } cases[] = {
        {box(600, 900), {572, 572}, {672, 900}},       // an edge within the span
        {box(100, 540), {500, 536}, {244, 576}},       // side by side
        {box(300, 100), {572, 500}, {380, 172}},       // steep, up and left
        {box(1000, 600), {644, 536}, {1000, 628}},     // flat, down and right
        {box(400, 700, 344), {572, 572}, {572, 700}},  // wider, with the same centre
    };
    // The source box spans 500 to 644 both ways across and 500 to 572 down, so its centre is (572,
    // 536). An arrow leaves at the middle of one side and arrives at the middle of the side facing
    // it.
    for (const auto& c : cases) {
        const Arrow arrow = linkEndpoints(box(500, 500), c.target);
        EXPECT_EQ(arrow.from, c.from) << c.target.left;
        EXPECT_EQ(arrow.to, c.to) << c.target.left;
    }
}

TEST(ChartGeometry, HeadsPointAlongTheArrow) {
    const struct {
        FCPoint from, first, second;
    } cases[] = {{{-50, 0}, {-8, 4}, {-8, -4}}, {{0, -50}, {-4, -8}, {4, -8}}, {{50, 0}, {8, -4}, {8, 4}}};
    for (const auto& c : cases) {
        // The arrow ends at the origin. The two rear corners lie 8 back along it and 4 to either
        // side; their order is left open.
        const auto head = arrowhead({c.from, {}}).value();
        EXPECT_THAT((std::vector<FCPoint>{head[1], head[2]}), testing::UnorderedElementsAre(c.first, c.second));
    }
    // Without length there is no direction, hence no head.
    EXPECT_FALSE(arrowhead({{5, 5}, {5, 5}}));
}

TEST(ChartGeometry, SpreadsInOrderOfPositionAndNeedsThreeNodes) {
    Chart chart;
    UxChartNode* right = chart.root().addChild("a", 266, 0);
    UxChartNode* left = chart.root().addChild("b", 10, 50);
    UxChartNode* middle = chart.root().addChild("c", 20, 90);
    // With two nodes nothing lies between the outer ones, so nothing moves.
    alignNodes({left, middle}, Alignment::SpreadAcross, true);
    EXPECT_EQ(middle->rect, box(20, 90));
    // The list is out of order on purpose. By position the outer nodes stand at 10 and 266, so the
    // one between goes to (10 + 266) / 2 = 138 and keeps its height of 90.
    alignNodes({right, left, middle}, Alignment::SpreadAcross, false);
    EXPECT_EQ(middle->rect, box(138, 90));
    alignNodes({right, left, middle}, Alignment::Bottom, false);
    EXPECT_EQ(right->rect, box(266, 90));
}

TEST(ChartGeometry, AWiderWindowKeepsATallChartWithinReach) {
    ChartViewport view;
    view.resetView({200, 200});
    view.extent.unite(box(0, 2000));
    view.fitVisibleToClient({600, 200});
    // The chart ends at 2000 + 72 = 2072 and the view shows 400 of it, so a scroll to 5000 is held
    // at 1672.
    EXPECT_EQ(view.limitTop(5000), 2072 - 400);
}

}  // namespace
