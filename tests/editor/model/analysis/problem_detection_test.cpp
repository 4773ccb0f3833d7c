/*
 * Runs findProblems over small scenes, one problem category at a time, and compares the hits,
 * flattened to text, with the expected ones. Scenes reach the search through staging files:
 * check() saves its lines as "scene" and then searches the whole project, so files written and
 * nodes linked before that call take part. Hits are compared in the order they come in, so a
 * change of order fails a test too.
 */
#include "editor/model/analysis/problem_detection.h"

#include "editor/model/scene/staging_file.h"
#include "lib/core/files/file.h"
#include "tests/support/project_fixture.h"

namespace {

using Line = UxQuilletEditData;

// The text comes before the number here, the reverse of the constructor. The fixed "summary" turns
// up as the hit text where a check quotes it.
Line line(CommandType type, const char* text = "", int param = 0, unsigned flags = 0) {
    return Line(type, param, text, "summary", flags, 1);
}

class ProblemDetection : public ProjectFixture {
protected:
    // Adds no chart node. The libraries "a" and "b" have none and are reached by name alone.
    void write(const char* name, const LineList& lines) {
        saveStagingFile(project.paths().getScenarioFilePath(ScenarioFile::Staging, name).c_str(), lines, 0);
    }

    /// "row level text|" for each hit.
    FCString check(ProblemCategory category, const LineList& lines) {
        write("scene", lines);
        const Problems problems = findProblems(project, {category}, progress).value();
        FCString text;
        for (const UxSCVSearch& hit : problems.hits)
            text += FCString::format("%d %d %s|", hit.line, hit.level, hit.text.c_str());
        return text;
    }

    // scene is added under group, so group has to be declared first.
    UxChartNode& group = *project.chart().root().addChild("group", 0, 0);
    UxChartNode& scene = *group.addChild("scene", 0, 0);
    RecordedProgress progress;
};

TEST_F(ProblemDetection, EachCheckFindsItsFaultAtItsLine) {
    Line switchedOff = line(CMD_JUMP, "", 9);
    switchedOff.setBits(Line::kSuppressed, true);
    const Line block = line(CMD_BLOCK, "*,0,-1", 1);
    const struct {
        ProblemCategory category;
        LineList lines;
        const char* hits;
    } cases[] = {
        {kJumpTargetProblem,
         {line(CMD_JUMP, "", 1), block, switchedOff, line(CMD_JUMP, "", 2)},
         "3 4 JUMPの飛び先が見つかりません。飛び先：2|"},
        {kSkipBlockProblem,
         {line(CMD_LEAVESKIPBLOCK), line(CMD_ENTERSKIPBLOCK), line(CMD_ENTERSKIPBLOCK), line(CMD_LEAVESKIPBLOCK)},
         "0 5 作成されていない演出ブロックを閉じました|2 5 演出ブロックがネストしています|"},
        {kAsyncProblem,
         {line(CMD_ENTERMOVE, "4"), line(CMD_ENTERBLINK, "3"), line(CMD_ENTERANIMATION, "1"), block,
          line(CMD_FADEOUTEVENT, "0,16")},
         "3 5 CMD_INITANIMATION-1,CMD_ENTERBLINK-3,|4 4 CMD_ENTERBLINK-3, PLN終端|"},
        {kLayerProblem,
         {line(CMD_BILLBOARD, "0,7"), line(CMD_BILLBOARD, "0,45"), block, line(CMD_FADEOUTEVENT, "8192,0")},
         "2 5 45,7|3 5 7 PLN終端|"},
        {kClipperProblem,
         {line(CMD_DESTROYCLIPPER, "-1"), line(CMD_CREATECLIPPER, "3"), line(CMD_CREATECLIPPER, "3")},
         "0 7 全削除が要求されましたがclipperはひとつも定義されていません|2 4 clipperが２重定義されました ID:3|2 4 "
         "clipperがPLNをまたぎます ID:3|"},
        {kSourceAreaProblem,
         {line(CMD_CLIP), line(CMD_PREPARECLIP), line(CMD_CLIP, "0,0,800,600"), line(CMD_CLIP, "1,0,800,600")},
         "0 4 画像が準備されていないかもしれません|3 4 summary|"},
        {kSourceAreaProblem,
         {line(CMD_DRAW, "-1,0,0,0,0,0,0,0,0,800,600,0,0,65536"), line(CMD_ENTERCLIP, "0,0,800,600"),
          line(CMD_DRAW, "-1,0,0,0,0,0,0,0,0,801,600,0,0,0"), line(CMD_CLIP, "0,0,1,1")},
         "2 4 summary|3 4 画像が準備されていないかもしれません|"},
        {kObjectIdProblem,
         {line(CMD_ENTERMOVE, "5"), line(CMD_ENTERMOVE, "2"), line(CMD_ACTION, "345,-1,2,0,7,-1,*"),
          line(CMD_ACTION, "345,-1,1,0,7,0,*")},
         "1 4 summary|2 4 summary|"},
        {kOtherProblem,
         {line(CMD_ACTION, "345,-1,1,0,0,0,3-2147483647"), line(CMD_ACTION, "345,-1,1,0,0,0,1;4"),
          line(CMD_ACTION, "345,-1,2,0,0,0,*")},
         "1 5 レイヤー 4 の保存情報が上書きされました。直前の保存行:0|"},
        {kBranchProblem, {line(CMD_CHANGESCENARIO, "elsewhere")}, "0 4 scene|"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(check(c.category, c.lines), c.hits);
}

TEST_F(ProblemDetection, LibrariesThatNameEachOtherGiveTheirSubroutines) {
    write("a", {line(CMD_DEFLIB, "b,-1"), line(CMD_BLOCK, "", 5)});
    write("b", {line(CMD_DEFLIB, "a,-1"), line(CMD_FUNC, "", 5)});
    // The call finds function 5 in "b" by way of "a". The jump stays a hit although "a" holds
    // block 5: a library gives no jump targets.
    EXPECT_EQ(check(kJumpTargetProblem, {line(CMD_DEFLIB, "a,-1"), line(CMD_CALL, "", 5), line(CMD_JUMP, "", 5)}),
              "2 4 JUMPの飛び先が見つかりません。飛び先：5|");
}

TEST_F(ProblemDetection, ASceneThatCannotBeReadIsAHitAndTheRunGoesOn) {
    group.addChild("locked", 0, 0);
    group.addChild("last", 0, 0);
    write("locked", {});
    write("last", {line(CMD_CREATECLIPPER, "3")});
    // OPEN_EXISTING needs the file written above, and the handle has to stay open while check()
    // runs.
    const FCFile lock(project.paths().getScenarioFilePath(ScenarioFile::Staging, "locked"), OPEN_EXISTING,
                      GENERIC_WRITE, 0);
    EXPECT_EQ(check(kClipperProblem, {}), "0 4 locked|0 4 clipperがPLNをまたぎます ID:3|");
}

TEST_F(ProblemDetection, TwoChangesToOneLinkedSceneAreNoBranchError) {
    scene.linkTo(*group.addChild("表", 0, 0));
    // What follows the semicolon is not part of the target name, so both lines lead to the linked
    // node.
    EXPECT_EQ(check(kBranchProblem, {line(CMD_CHANGESCENARIO, "表"), line(CMD_CHANGESCENARIO, "表;note")}), "");
}

}  // namespace
