// Finding lines by their type and text, in one scene or throughout the project.
#pragma once

#include <optional>

#include "editor/model/project/chart_node.h"
#include "editor/model/scene/line_queries.h"
#include "lib/core/text/compare_strings.h"
#include "lib/core/text/text_records.h"

using SearchHits = std::vector<UxSCVSearch>;

/// What the search dialog sets up.
class LineSearch {
public:
    enum Option : unsigned {
        kInText = 0x1,
        kInSummary = 0x2,
        kSuppressedLines = 0x10,
        kGroupNodes = 0x20,
        kNormalLines = 0x40,
        kRegularExpression = 0x80,
        /// In a search without a text, subroutines count only when other scenes may call them.
        kPublicSubroutinesOnly = 0x10000,
    };

    FCString searchText;             ///< empty: every line of the chosen types
    std::vector<int> commandTypes;   ///< empty: all
    std::vector<int> excludedTypes;  ///< wins over commandTypes
    unsigned options = kInText | kInSummary | kNormalLines;
    int marker = 0;  ///< only shown

    bool has(Option option) const { return (options & option) != 0; }
    void set(Option option, bool on) { options = on ? options | option : options & ~option; }
    void addCommandType(int type) { commandTypes.push_back(type); }
    /// Makes the line's text and type the ones to look for.
    void startFrom(const UxQuilletEditData& line);

    const FCString& nodePattern() const { return nodeMatcher_.pattern(); }
    /// With the wildcards "*" and "?"; empty for all nodes.
    void setNodePattern(TextView pattern);
    bool matchesNode(TextView name) const;

    bool loadRegexLibrary(TextView path);
    void setRegexSearch(bool on) { set(kRegularExpression, on); }

    /// Whether the line's suppression and type let it be searched.
    bool takesPart(const UxQuilletEditData& line) const;
    bool matchesText(TextView text) const;
    /// The text test alone, on the texts that `options` names.
    bool matchesTextsOf(const UxQuilletEditData& line) const;

private:
    // Matching changes nothing but a matcher's working state.
    mutable UxCompareStrings nodeMatcher_;
    mutable UxCompareStrings textMatcher_;
};

/// A hit on the node as a whole.
void addNodeHit(SearchHits& hits, const UxChartNode& node, int level, int category);

/// The project search's test of one line that was read from a staging file; appends its hit.
void matchSearchLine(SearchHits& hits, const UxQuilletEditData& line, const LineSearch& search, NodeSerial node,
                     int row);

/// The search of an open scene. A comment group stands for its comments.
SearchHits collectMatches(LineSpan lines, const LineSearch& search, NodeSerial node = kNoNode);

/// The rows of the `include` types (none: all) but not the `exclude` types, suppressed or not, whose text holds the
/// needle if there is one.
SearchHits collectLines(LineSpan lines, NodeSerial node, CommandTypes include, CommandTypes exclude = {},
                        const char* needle = nullptr);
