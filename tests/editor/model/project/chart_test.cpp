/*
 * Checks the nodes of a chart: links between them, lookup by name and serial, hit tests, titles,
 * filters and walks over collected lists. The fixture builds one group below the root with three
 * file nodes and a link node, and the tests change these in place. `collectNodes` picks nodes by a
 * filter, and the chart turns such a list back into nodes, which is how a list can outlast nodes
 * that have been deleted.
 */
#include "editor/model/project/chart.h"

#include "tests/support/project_fixture.h"

namespace {

class ChartTest : public ProjectFixture {
protected:
    // Runs the names together in the order found and marks link nodes with an apostrophe, so `c'`
    // is the link and `c` the node it stands for.
    std::string names(NodeFilter filter) {
        std::string text;
        for (const UxChartNode* node : chart.find(collectNodes(project, filter)))
            text.append(node->name).append(node->has(UxChartNode::Link) ? "'" : "");
        return text;
    }

    Chart& chart = project.chart();
    UxChartNode& group = *chart.root().addChild("G", 0, 0);
    // Shares its name with the real `c` and is added before it, so a lookup by name that took the
    // first match would return the link.
    UxChartNode& link = *group.addChild("c", 0, 400, UxChartNode::kFileFlags | UxChartNode::Link);
    UxChartNode& a = *group.addChild("a", 10, 10);
    UxChartNode& b = *group.addChild("b", 200, 10);
    UxChartNode& c = *group.addChild("c", 400, 10);
};

TEST_F(ChartTest, KeepsBothEndsOfALink) {
    EXPECT_TRUE(a.linkTo(b));
    EXPECT_FALSE(a.linkTo(b));
    a.set(UxChartNode::MultipleOutputs, false);
    // Without this flag a node holds one outgoing link, so the link to `c` replaces that to `b`,
    // and `b` must lose its incoming end too.
    a.linkTo(c);
    EXPECT_EQ(a.outgoing(), NodeRefs{&c});
    EXPECT_TRUE(b.incoming().empty());

    b.linkTo(a);
    c.linkTo(c);
    // Drops links that have an end outside the set: b to a goes, while a to c and the link of c to
    // itself stay.
    unlinkOutsideSet({&a, &c});
    EXPECT_TRUE(b.outgoing().empty());
    EXPECT_EQ(c.incoming(), NodeRefs({&a, &c}));

    // Taken before the removal, because `c` must not be touched afterwards. The list passed on is
    // that of `a`, which the removal itself empties.
    const NodeSerial serial = c.serial();
    group.removeChildren(a.outgoing());
    EXPECT_TRUE(a.outgoing().empty());
    EXPECT_EQ(chart.find(serial), nullptr);
}

TEST_F(ChartTest, GivesKindsByDepthAndResolvesLinks) {
    EXPECT_EQ(group.flags, 0x302u);
    EXPECT_EQ(a.flags, 0x203u);
    // A third level below the root is refused.
    EXPECT_EQ(a.addChild("x", 0, 0), nullptr);
    EXPECT_EQ(chart.findNodeByName("c"), &c);
    EXPECT_EQ(chart.findNodeByName("G"), nullptr);
    EXPECT_EQ(chart.resolveLinkNode(link), &c);
    EXPECT_EQ(chart.resolveLinkNode(c), nullptr);
}

TEST_F(ChartTest, HitsAndSelectsByEdges) {
    EXPECT_EQ(group.hitTest(10, 10), &a);
    // Node `a` covers 10 to 153 across and 10 to 81 down: the left and top edges belong to it, the
    // right and bottom ones do not.
    EXPECT_EQ(group.hitTest(154, 10), nullptr);
    EXPECT_EQ(group.hitTest(10, 82), nullptr);
    FCRect area(0, 10, 543, 300);
    // A node must lie wholly inside. `c` ends at 544, one past the area, and is left out; the area
    // then shrinks to the bounds of `a` and `b`.
    EXPECT_EQ(group.selectInRect(area), NodeRefs({&a, &b}));
    EXPECT_EQ(area, FCRect(10, 10, 344, 82));
    // At 50 percent the centre (82, 46) becomes (41, 23).
    EXPECT_EQ(a.centre(50), FCPoint(41, 23));
}

TEST_F(ChartTest, TakesATitleFromTheMemo) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"a", ""},
        {"表通り の朝", "表通り"},
        {"a x\r\n二行目\r\n三", "二行目"},
        {"a\n\n三行目", "三行目"},
        {"a\n\n\n四", ""},
        {" x\nsecond", "second"},
    };
    // The first line counts up to its blank, as in 表通り. Where that part is `a`, also the name of
    // this node, or is empty, the second and third lines are tried in turn; a fourth is not read.
    for (const auto& [memo, title] : cases) {
        a.memo = memo;
        EXPECT_EQ(a.titleText(), title) << memo;
    }
}

TEST_F(ChartTest, CollectsByLinksProgressAndFileAge) {
    a.linkTo(b);
    b.setProgress(UxChartNode::Complete);
    // Not a valid progress value: `b` stays complete, and the filter for 16 finds nothing.
    b.setProgress(16);
    const std::pair<const char*, int> files[] = {
        {"ide\\data\\pln\\a.pln", 5}, {"game\\sce\\a.sce", 5}, {"resource\\シナリオ\\1.original\\a.txt", 6},
        {"ide\\data\\pln\\b.pln", 5}, {"ide\\data\\x.pln", 5},
    };
    for (const auto& [name, day] : files) {
        folder.write(name, "");
        folder.setWriteDay(name, day);
    }
    // Joined to the staging folder this name would lead to ide\data\x.pln, which exists. The
    // filters must still treat the node as having no staging file.
    c.name = "..\\x";

    const std::pair<NodeFilter, const char*> cases[] = {
        {NodeFilter::All, "Gc'ab..\\x"},
        {NodeFilter::NoIncoming, "Ga..\\x"},
        {NodeFilter::NoOutgoing, "Gb..\\x"},
        {NodeFilter::Isolated, "G..\\x"},
        {NodeFilter::Files, "ab..\\x"},
        {progressFilter(UxChartNode::Complete), "b"},
        {NodeFilter::NoScenarioText, "b..\\x"},
        {NodeFilter::NoStagingFile, "..\\x"},
        {NodeFilter::StagingOutdated, "a"},
        {NodeFilter::ScenarioDataOutdated, "b"},
        {progressFilter(16), ""},
    };
    // `a` has outdated staging because its text is a day newer. Its scenario data is as old as its
    // staging and so counts as current, whereas `b` has staging but no scenario data.
    for (const auto& [filter, expected] : cases)
        EXPECT_EQ(names(filter), expected) << static_cast<int>(filter);
}

TEST_F(ChartTest, WalksPastDeletedNodesAndStopsAtCancel) {
    const NodeList scenes = collectNodes(project, NodeFilter::Files);
    RecordedProgress progress;
    std::string visited;
    const auto visit = [&](UxChartNode& node) {
        visited.append(node.name);
        // The first visit deletes `b`, which is still in the list. On later visits the lookup
        // gives null, and removing that must do nothing.
        group.removeChild(chart.findNodeByName("b"));
    };
    EXPECT_EQ(forEachNode(chart, scenes, progress, "job", visit), JobResult::Done);
    // The first run visits a and c. The second is cancelled after one more step and visits only a,
    // which gives "aca".
    progress.cancelAtStep = progress.steps + 1;
    EXPECT_EQ(forEachNode(chart, scenes, progress, "job", visit), JobResult::Cancelled);
    EXPECT_EQ(visited, "aca");
    EXPECT_FALSE(progress.isOpen);
}

TEST_F(ChartTest, OpensAnAddressOrAFileThatExists) {
    RecordedLaunches shell;
    folder.write("doc\\表.txt", "");
    for (const char* target : {"", "HTTP://example.test/", "doc\\表.txt", "doc\\missing.txt"}) {
        // An empty target succeeds without a launch, and a missing file fails without one. That
        // leaves two launches: the address unchanged, and the file with its full path.
        a.linkedFile = target;
        EXPECT_EQ(a.openLinkedFile(project.paths()), !a.linkedFile.contains("missing"));
    }
    ASSERT_EQ(shell.launches.size(), 2u);
    EXPECT_EQ(shell.launches[0].file, "HTTP://example.test/");
    EXPECT_EQ(shell.launches[1].file, folder.path("doc\\表.txt"));
}

}  // namespace
