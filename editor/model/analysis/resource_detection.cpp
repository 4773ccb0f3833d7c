/*
 * Reads each scene's staging file from disk and passes every line whose command has a rule to that
 * rule, which appends the paths to the list. A single ResourceFinder carries the state of the run:
 * the options, the count, the current scene and the line number. The scene must be set before its
 * lines are collected and the number before a rule runs, since origins and warnings are built from
 * both. The result is the count of entries added by this run.
 */
#include "editor/model/analysis/resource_detection.h"

#include "editor/model/analysis/resource_rules.h"
#include "editor/model/project/chart.h"
#include "lib/core/files/file.h"
#include "lib/core/files/path_name.h"
#include "lib/core/system/progress.h"
#include "lib/core/text/shift_jis.h"

namespace {

constexpr int kUnsetFile = -1;

// The table is built on the first call and holds pointers to the rules, so the arrays behind the
// spans must live as long as the program. When two rules name the same command, the later one
// replaces the earlier. A type out of range gives nullptr, as does one without a rule.
const ResourceRule* ruleOf(CommandType type) {
    static const auto byType = [] {
        std::array<const ResourceRule*, kCommandTypeCount> index{};
        for (const auto rules :
             {sceneResourceRules(), mediaResourceRules(), screenResourceRules(), systemResourceRules()}) {
            for (const ResourceRule& rule : rules)
                index[rule.type] = &rule;
        }
        return index;
    }();
    return type >= 0 && type < kCommandTypeCount ? byType[type] : nullptr;
}

void collectLine(ResourceFinder& out, const UxQuilletEditData& line) {
    const ResourceRule* rule = ruleOf(line.type);
    if (!rule || (line.suppressed() && out.wants(kSkipSuppressedLines)))
        return;
    if (rule->needs != ResourceRule::kAlways && !out.wants(rule->needs))
        return;
    const int before = out.count();
    rule->collect(out, line);
    // A line that added no entry, or only a warning, gets no origin, because the origin speaks for
    // the entries just before it.
    if (out.count() != before && out.wants(kWithOrigins))
        out.addOrigin(out.scene, out.lineNumber);
}

/// Origins count stored lines from 1, a group's children among them, so the text is not read row by row.
void collectLines(ResourceFinder& out, std::string_view text) {
    UxQuilletEditData line;
    out.lineNumber = 0;
    for (const std::string_view indented : sjis::splitLines(text)) {
        const std::string_view stored = sjis::trimLeft(indented);
        if (stored.empty() || stored.starts_with('#'))
            continue;
        // Blank lines and lines starting with '#' are not counted, but one that holds no command
        // is, as the number goes up before the parse.
        ++out.lineNumber;
        if (line.parse(stored) != UxQuilletEditData::kNoCommand)
            collectLine(out, line);
    }
}

void collectScene(ResourceFinder& out, const UxChartNode& node) {
    const std::optional<Bytes> staging =
        tryReadWholeFile(out.paths().getScenarioFilePath(ScenarioFile::Staging, node.name));
    if (!staging) {
        out.warn("PLNがありません：" + node.name);
        return;
    }
    out.scene = node.name;
    if (out.wants(kWithOrigins))
        out.addSceneHeader(node.name);
    // The data file has to come right after the header: readResourceList takes an entry ending in
    // ".sce" there as the scene's own and keeps the next command's origin off it.
    if (out.wants(kScenarioDataResources)) {
        if (const FCString data = out.paths().getScenarioFilePath(ScenarioFile::Data, node.name); fileExists(data))
            out.appendResourceLine(data);
        else
            out.warn("SCEがありません：" + node.name);
    }
    collectLines(out, asText(*staging));
}

}  // namespace

void ResourceFinder::addFileUnlessUnset(TextView file) {
    if (parseInt(file) != kUnsetFile)
        addGameFile(file);
}

void ResourceFinder::addFileIfNamed(TextView file) {
    if (!file.empty())
        addFileUnlessUnset(file);
}

void ResourceFinder::addFilesUnlessUnset(const Fields& fields, FieldNumbers numbers) {
    for (const int number : numbers)
        addFileUnlessUnset(fields.view(number));
}

void ResourceFinder::addFilesIfNamed(const Fields& fields, FieldNumbers numbers) {
    for (const int number : numbers)
        addFileIfNamed(fields.view(number));
}

int detectResources(const Project& project, unsigned options, ResourceList& out, Progress& progress) {
    const NodeList nodes = collectNodes(project, NodeFilter::Files);
    const ProgressScope stage(progress,
                              {"リソースの検出", "リソースの調査中です", static_cast<int>(nodes.size()), true});
    ResourceFinder finder(project, options, out);
    // Must be filled whenever voices are wanted, since the message rule reads it without a test.
    if (finder.wants(kVoiceResources))
        finder.voiceless.emplace(project.definitions().bodies);

    for (const NodeSerial serial : nodes) {
        const UxChartNode* node = project.chart().find(serial);
        if (node && !node->isExcludedFromAny(options & kAllReleases)) {
            collectScene(finder, *node);
            progress.setText(node->name.c_str());
        }
        // Skipped scenes are stepped over too, so the steps add up to the number of nodes. After a
        // cancel, what was appended so far stays in the list.
        if (!progress.step())
            return kDetectionCancelled;
    }
    return finder.count();
}
