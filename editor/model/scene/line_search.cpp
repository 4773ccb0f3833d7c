/*
 * Filters lines in two steps, first by suppression and type, then by text, and records those that
 * pass as hits with node, row, type and a text to show. matchSearchLine does this for a single
 * line and collectMatches for a whole scene, while collectLines works without a LineSearch. The
 * matchers are set up and used inside const methods, so a LineSearch must not be shared between
 * threads without a lock.
 */
#include "editor/model/scene/line_search.h"

#include <algorithm>

#include "editor/model/commands/flow/block.h"
#include "editor/model/commands/message_line.h"
#include "lib/core/text/fields.h"
#include "lib/core/text/shift_jis.h"

namespace {

using Line = UxQuilletEditData;

bool passes(const auto& included, const auto& excluded, CommandType type) {
    // An empty include list lets every type in, and an excluded type stays out even if it is also
    // included.
    return (std::empty(included) || std::ranges::count(included, type)) && !std::ranges::count(excluded, type);
}

bool showsOwnText(const Line& line) {
    return line.type == CMD_DIRECT || line.type == CMD_MESSAGE;
}

FCString hitText(const Line& line) {
    if (line.type == CMD_FUNC)
        return joinFields(",", line.param, line.text2);
    return showsOwnText(line) ? line.text : line.text2;
}

void addHit(SearchHits& hits, NodeSerial node, int row, const Line& line, FCString text) {
    hits.push_back({.node = node, .line = row, .type = line.type, .text = std::move(text), .level = 0});
}

}  // namespace

void addNodeHit(SearchHits& hits, const UxChartNode& node, int level, int category) {
    // A hit on a node has no line of its own; it is entered as row 0 with the type CMD_SYSTEM.
    hits.push_back({node.serial(), 0, CMD_SYSTEM, node.name, level, category});
}

void LineSearch::startFrom(const Line& line) {
    searchText = line.type == CMD_MESSAGE || line.type == CMD_COMMENT ? line.text : line.text2;
    commandTypes = {line.type};
}

void LineSearch::setNodePattern(TextView pattern) {
    nodeMatcher_.setPattern(pattern, UxCompareStrings::Wildcard);
}

bool LineSearch::matchesNode(TextView name) const {
    return nodePattern().empty() || nodeMatcher_.matches(name);
}

bool LineSearch::loadRegexLibrary(TextView path) {
    return textMatcher_.loadRegexLibrary(path);
}

bool LineSearch::takesPart(const Line& line) const {
    // Each line needs the one option that fits its state. With neither option set, nothing takes
    // part.
    return has(line.suppressed() ? kSuppressedLines : kNormalLines) && passes(commandTypes, excludedTypes, line.type);
}

bool LineSearch::matchesText(TextView text) const {
    // In Shift_JIS the second byte of a character can equal an ASCII byte such as 0x5C, so a plain
    // byte comparison could match inside a character.
    if (!has(kRegularExpression))
        return sjis::contains(text, searchText);
    // searchText is public and may change between calls, so the pattern is compared each time and
    // set again only when it differs.
    if (textMatcher_.pattern() != searchText)
        textMatcher_.setPattern(searchText, UxCompareStrings::Regex);
    return textMatcher_.matches(text);
}

bool LineSearch::matchesTextsOf(const Line& line) const {
    // With a search text but neither kInText nor kInSummary set, no line matches.
    return searchText.empty() || (has(kInText) && matchesText(line.text)) ||
           (has(kInSummary) && matchesText(line.text2));
}

void matchSearchLine(SearchHits& hits, const Line& line, const LineSearch& search, NodeSerial node, int row) {
    if (!search.takesPart(line) || !search.matchesTextsOf(line))
        return;
    const bool wantsPublic = search.searchText.empty() && search.has(LineSearch::kPublicSubroutinesOnly);
    if (wantsPublic && line.type == CMD_FUNC && !Subroutine::read(line).exported)
        return;
    addHit(hits, node, row, line, line.type == CMD_MESSAGE ? MessageFields(line).message() : hitText(line));
}

SearchHits collectMatches(LineSpan lines, const LineSearch& search, NodeSerial node) {
    SearchHits hits;
    for (int row = 0; row < std::ssize(lines); ++row) {
        if (!search.takesPart(lines[row]))
            continue;
        // The comments of a group are tested one by one for their text, but suppression and type
        // are checked on the group alone. Their hits carry the group's row, as they have none in
        // the scene. Any other line is wrapped as a span of one.
        for (const Line& line : lines[row].type == CMD_COMMENTGROUP ? lines[row].children : lines.subspan(row, 1)) {
            if (search.matchesTextsOf(line))
                addHit(hits, node, row, line, search.searchText.empty() ? line.text2 : hitText(line));
        }
    }
    return hits;
}

SearchHits collectLines(LineSpan lines, NodeSerial node, CommandTypes include, CommandTypes exclude,
                        const char* needle) {
    SearchHits hits;
    for (int row = 0; row < std::ssize(lines); ++row) {
        const Line& line = lines[row];
        // The needle is looked for in text, never in the summary, even though the hit shows the
        // summary for types other than CMD_DIRECT and CMD_MESSAGE.
        if (passes(include, exclude, line.type) && (!needle || line.text.contains(needle)))
            addHit(hits, node, row, line, needle && showsOwnText(line) ? line.text : line.text2);
    }
    return hits;
}
