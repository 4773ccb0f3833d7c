/*
 * Checks the jobs that go over a whole project: line search, snapshots and the sync of progress
 * marks. The tests start from the same three scenes, present both in the chart and as staging
 * files, and look at which scenes a job takes in and where it gets their lines.
 */
#include "editor/model/analysis/project_search.h"

#include "editor/model/export/bulk_build.h"
#include "editor/model/export/snapshots.h"
#include "editor/model/project/file_routines.h"
#include "editor/model/scene/staging_file.h"
#include "lib/core/files/path_name.h"
#include "tests/support/project_fixture.h"

namespace {

class ProjectPasses : public ProjectFixture {
protected:
    ProjectPasses() {
        UxChartNode& group = *project.chart().root().addChild("group", 0, 0);
        // F230 begins like F23, so one pattern can catch both and leave "other" out.
        for (const char* name : {"F23", "F230", "other"}) {
            const LineList lines{UxQuilletEditData(CMD_WAIT), UxQuilletEditData(CMD_COMMENT, -1, "表")};
            saveStagingFile(
                project.paths().getScenarioFilePath(ScenarioFile::Staging, group.addChild(name, 0, 0)->name).c_str(),
                lines, 14);
        }
    }

    RecordedProgress progress;
};

TEST_F(ProjectPasses, SearchReadsOpenScenesFromMemory) {
    LineSearch search;
    search.searchText = "表";
    search.setNodePattern("F23*");
    const NodeSerial open = project.chart().findNodeByName("F23")->serial();
    const LineList edited{UxQuilletEditData(CMD_COMMENT, -1, "裏表")};
    const SearchHits hits =
        *searchNodes(project, search, progress, [&](NodeSerial node) { return node == open ? &edited : nullptr; });
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].line, 0);
    EXPECT_EQ(hits[1].line, 1);
    search.searchText = "\\";  // the trail byte of 表
    EXPECT_TRUE(searchNodes(project, search, progress)->empty());
}

TEST_F(ProjectPasses, ACancelLeavesNoHitsAndNoSnapshot) {
    progress.cancelAtStep = 1;
    EXPECT_FALSE(searchNodes(project, LineSearch(), progress));
    // The steps add up across calls; without the reset the second job would not meet step 1 again.
    progress.steps = 0;
    EXPECT_EQ(writeSnapshot(project, folder.path("snap\\"), progress).result, JobResult::Cancelled);
    EXPECT_FALSE(folder.exists("snap"));
}

TEST_F(ProjectPasses, MarksFollowTheStagingFiles) {
    syncProgressMarks(project, progress);
    EXPECT_EQ(project.chart().findNodeByName("other")->progress(), UxChartNode::Complete);
    EXPECT_TRUE(project.isModified());
}

TEST_F(ProjectPasses, SnapshotsAreComparedByMeaningAndNameNoOtherFolder) {
    const LineList lines{UxQuilletEditData(CMD_WAIT)};
    const char* first = folder.write("a.pln", buildStagingText(lines, 0).view());
    // Differs from the first by a blank line in front and by the number saved with it, not in its
    // commands.
    const char* second = folder.write("b.pln", ("\n" + buildStagingText(lines, 5)).view());
    EXPECT_EQ(compareStagingFiles(first, second, false), StagingComparison::Equal);
    EXPECT_EQ(compareStagingFiles(first, second, true), StagingComparison::Different);
    EXPECT_EQ(compareStagingFiles(first, folder.path("none"), true), StagingComparison::SecondMissing);
    // The empty line and the path that climbs out of the folder must both be dropped.
    folder.write("_snaplist_.txt", "表\n\n..\\..\\x\n");
    EXPECT_EQ(snapshotNames(folder.path()), std::vector<FCString>{"表"});
}

TEST_F(ProjectPasses, ASnapshotListsEveryScene) {
    // The blank in front and the semicolon must survive the list file, neither trimmed nor read as
    // a remark.
    for (const char* name : {" 前", ";後"})
        project.chart().root().firstChild()->addChild(name, 0, 0);
    ASSERT_EQ(writeSnapshot(project, folder.path("snap\\"), progress).result, JobResult::Done);
    const std::vector<FCString> expected{"F23", "F230", "other", " 前", ";後"};
    EXPECT_EQ(snapshotNames(folder.path("snap\\")), expected);
}

}  // namespace
