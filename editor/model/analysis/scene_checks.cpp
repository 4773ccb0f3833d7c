/*
 * Checks one scene's lines for broken branches, missing jump targets, badly placed skip blocks and
 * layers left on screen. Each check hands a rule to walk(), which goes through the lines in order,
 * notes the current one in visited_ and calls the rule; report() then copies visited_ into the
 * shared hits. So report() may be called only from within a rule. The closing CMD_TERMINATE that
 * the constructor appends lets rules react to the end of the scene like to any other line.
 */
#include "editor/model/analysis/scene_checks.h"

#include <algorithm>
#include <set>

#include "editor/model/commands/change_scenario.h"
#include "editor/model/commands/flow/block.h"
#include "editor/model/commands/sysscreen/shared_libraries.h"
#include "editor/model/scene/line_state.h"
#include "lib/core/files/file.h"
#include "lib/core/text/shift_jis.h"

namespace {

using Line = UxQuilletEditData;

// The numbers that CMD_JUMP and CMD_CALL can reach: blocks come from the scene itself, subroutines
// also from the libraries it declares, directly or through another library.
class FlowLabels {
public:
    explicit FlowLabels(const ProjectPaths& paths) : paths_(paths) {}

    /// A library gives its subroutines only.
    void collect(const Line& line, bool inLibrary) {
        if (line.type == CMD_BLOCK && line.param >= 0 && !inLibrary)
            blocks.insert(line.param);
        else if (line.type == CMD_FUNC && line.param >= 0)
            subroutines.insert(line.param);
        else if (line.type == CMD_DEFLIB)
            std::ranges::for_each(SharedLibraries::read(line).scenes, std::bind_front(&FlowLabels::readLibrary, this));
    }

    std::set<int> blocks;
    std::set<int> subroutines;

private:
    void readLibrary(const FCString& field) {
        const FCString name = sjis::trim(field);
        // The name is noted before the file is read, so libraries that declare each other do not
        // recurse without end. A negative number names no library, and a file that cannot be read
        // adds nothing.
        if (name.toInt() < 0 || !libraries_.insert(name).second)
            return;
        if (const std::optional<Bytes> text = tryReadWholeFile(paths_.getScenarioFilePath(ScenarioFile::Staging, name)))
            walkLines(parseStagingText(asText(*text)).lines, kWalkChildren,
                      [this](const Line& line, int) { collect(line, true); });
    }

    const ProjectPaths& paths_;
    std::set<FCString> libraries_;
};

struct Finding {
    const char* text;
    ProblemLevel level;
};

// Judges a line on the premise that a skip block is open; the caller has to make sure of that.
std::optional<Finding> findingInSkipBlock(const Line& line) {
    switch (line.type) {
        case CMD_ENTERSKIPBLOCK: return Finding{"演出ブロックがネストしています", kNeedsCare};
        case CMD_BLOCK:
            if (Block::read(line).temporary)
                return Finding{
                    "演出ブロック内に配置されるテンポラリブロックは、演出ブロック外から呼ばないよう注意して下さい。",
                    kMayMatter};
            return Finding{"演出ブロック内にセーブエントリーになる可能性があるブロックを配置してはいけません。",
                           kMustFix};
        case CMD_CHANGESCENARIO: return Finding{"シナリオ終端で演出ブロックが開いたままになっています。", kNeedsCare};
        case CMD_JUMP:
            return Finding{"演出ブロック内に配置される分岐は、演出ブロックから出ないよう注意して下さい。", kMayMatter};
        case CMD_MESSAGE:
            return Finding{"演出ブロック内にメッセージ出力があります。スキップされると見えません。", kMayMatter};
        case CMD_TERMINATE:
            return Finding{"演出ブロックがPLN終端で閉じられていません。演出ブロックはPLN内で完結させるべきです。",
                           kMayMatter};
        default: return std::nullopt;
    }
}

}  // namespace

PlnUty::PlnUty(const Project& project, const UxChartNode& node, LineList lines, SearchHits& hits, CgSizes& cgSizes)
    : project_(project), node_(node), lines_(std::move(lines)), hits_(hits), cgSizes_(cgSizes) {
    lines_.emplace_back(CMD_TERMINATE);
}

void PlnUty::walk(ProblemCategory category, const std::function<void(const Line&)>& rule) {
    visited_ = {.node = node_.serial(), .flags = category};
    walkLines(lines_, kWalkChildren, [&](const Line& line, int row) {
        // The closing line is no row, so most checks point at the last one.
        const bool pointsBack = line.type == CMD_TERMINATE && category != kSkipBlockProblem;
        // The clamp is for a scene without lines, where the closing line is row 0 and the row
        // before it would be -1.
        visited_.line = pointsBack ? std::max(row - 1, 0) : row;
        visited_.type = line.type;
        rule(line);
    });
}

void PlnUty::report(const FCString& text, ProblemLevel level) {
    UxSCVSearch& hit = hits_.emplace_back(visited_);
    hit.text = text;
    hit.level = level;
}

// Compares the targets in the lines with the links in the chart. The set counts a target once
// however many lines lead there; equal sizes and a link for each target then mean that both sides
// match. Targets A and B against links to A and C have equal sizes, but B has no link. The hit is
// on the node, not on a line.
void PlnUty::checkBranches() {
    std::set<FCString> targets;
    walk(kBranchProblem, [&targets](const Line& line) {
        if (line.type == CMD_CHANGESCENARIO)
            targets.insert(ChangeScenario::read(line).target);
    });
    const auto isLinked = [this](const FCString& target) { return node_.findOutgoing(target) != nullptr; };
    if (targets.size() != node_.outgoing().size() || !std::ranges::all_of(targets, isLinked))
        addNodeHit(hits_, node_, kMustFix, kBranchProblem);
}

void PlnUty::checkJumpTargets() {
    FlowLabels labels(project_.paths());
    // A pass of its own, because a jump may lead to a block further down. Only the second pass can
    // tell that a target is missing.
    walk(kJumpTargetProblem, [&labels](const Line& line) { labels.collect(line, false); });
    walk(kJumpTargetProblem, [&](const Line& line) {
        if (line.type == CMD_JUMP && !labels.blocks.contains(line.param))
            report(FCString::format("JUMPの飛び先が見つかりません。飛び先：%d", line.param), kMustFix);
        if (line.type == CMD_CALL && !labels.subroutines.contains(line.param))
            report(FCString::format("CALLの飛び先が見つかりません。飛び先：%d", line.param), kMustFix);
    });
}

void PlnUty::checkSkipBlocks() {
    // A flag, not a depth: after two openings the first CMD_LEAVESKIPBLOCK closes the block, and a
    // second one is reported as closing nothing.
    bool open = false;
    walk(kSkipBlockProblem, [&](const Line& line) {
        // Looks at the state before this line changes it, so the line that opens a block is not
        // reported as nested in itself.
        if (const std::optional<Finding> finding = open ? findingInSkipBlock(line) : std::nullopt)
            report(finding->text, finding->level);
        if (line.type == CMD_ENTERSKIPBLOCK)
            open = true;
        else if (line.type == CMD_LEAVESKIPBLOCK && !std::exchange(open, false))
            report("作成されていない演出ブロックを閉じました", kNeedsCare);
    });
}

// Replays the layer commands and reports the billboards still there at each block that is not
// temporary and at the end of the scene.
void PlnUty::checkLayersAcrossBlocks() {
    StateReplay replay(project_, StateReplay::Scope::Layers);
    walk(kLayerProblem, [&](const Line& line) {
        // Applied before the test, so that the state includes what this line itself does.
        replay.apply(line);
        const bool isSavePoint = line.type == CMD_BLOCK && !Block::read(line).temporary;
        if (replay.billboards().empty() || !(isSavePoint || endsScene(line)))
            return;
        FCString layers;
        for (const auto& [layer, name] : replay.billboards())
            layers.append(layers.empty() ? "" : ",").append(layer);
        // Layers A and B left at the closing line give "A,B PLN終端"; at a block the suffix is
        // empty.
        report(layers + endSuffix(line), kNeedsCare);
    });
}
