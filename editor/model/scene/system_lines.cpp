/*
 * Builds a scene's CMD_SYSTEM lines from its SceneLinks and compares them with the scene changes
 * on the page. freshPage and replaceSystemLines both take the lines from systemLines, so a scene
 * has them in one order: entry, incoming, outgoing. matchSceneChanges keeps no result of its own;
 * the outcome is left in the error bits and texts of the lines it is given.
 */
#include "editor/model/scene/system_lines.h"

#include "editor/model/commands/change_scenario.h"
#include "lib/core/text/fields.h"

namespace {

using Line = UxQuilletEditData;

// Cuts the link at its first semicolon: "b01; Rooftop" gives "b01", and a link without a title
// gives its whole text.
FCString linkedName(const FCString& link) {
    return Fields(link, ";")[0];
}

LineList systemLines(const SceneLinks& links) {
    LineList lines;
    lines.emplace_back(CMD_SYSTEM, kEntryLine, links.name);
    for (const FCString& link : links.incoming)
        lines.emplace_back(CMD_SYSTEM, kIncomingLink, link);
    for (const FCString& link : links.outgoing)
        lines.emplace_back(CMD_SYSTEM, kOutgoingLink, link);
    return lines;
}

/// Shows the link's title in a scene change that follows it; false when it goes elsewhere.
bool followsLink(Line& change, const FCString& link) {
    // Read before the texts below are overwritten, so the target and condition are those the line
    // came with.
    const ChangeScenario command = ChangeScenario::read(change);
    if (command.target != linkedName(link))
        return false;
    // The oldest layout takes the bare link in `text`. Otherwise `text2` gets the condition in
    // front: a shown condition of * and the link "b01; Rooftop" give "[ * ] b01; Rooftop".
    if (ChangeScenario::hasOldestLayout(change))
        change.text = link;
    else
        change.text2 = concatenate("[ ", command.shownCondition(), " ] ", link);
    return true;
}

bool isAnySystemLine(const Line& line) {
    return isSystemLine(line, kEntryLine) || isSystemLine(line, kIncomingLink) || isSystemLine(line, kOutgoingLink);
}

}  // namespace

bool isSystemLine(const UxQuilletEditData& line, SystemLineKind kind) {
    return line.type == CMD_SYSTEM && line.param == kind;
}

LineList freshPage(const SceneLinks& links) {
    LineList lines = systemLines(links);
    // With one incoming and two outgoing links, rows 0 to 3 are system lines, this empty one is
    // row 4 and the scene changes are rows 5 and 6.
    lines.emplace_back();
    for (const FCString& link : links.outgoing) {
        // Not through the record, which would refuse a name with a comma; such a line shows as an error instead.
        lines.emplace_back(CMD_CHANGESCENARIO, -1, linkedName(link) + ",*,0", link + "[ * ] ", ChangeScenario::kFlags,
                           ChangeScenario::kVersion);
    }
    return lines;
}

int rowBelowSystemLines(std::span<const UxQuilletEditData> lines, int row) {
    // The bounds come before the indexing; a row equal to the count, which means appending, is
    // returned as it is.
    if (row < 0 || row >= std::ssize(lines) || !isAnySystemLine(lines[row]))
        return row;
    while (row < std::ssize(lines) && isAnySystemLine(lines[row]))
        ++row;
    return row;
}

void replaceSystemLines(LineList& lines, const SceneLinks& links) {
    const LineList top = systemLines(links);
    // Has to come before the insertion, or the new lines would be erased with the old ones.
    std::erase_if(lines, isAnySystemLine);
    lines.insert(lines.begin(), top.begin(), top.end());
}

void matchSceneChanges(std::span<UxQuilletEditData> lines) {
    // Pointers into the caller's span, valid because nothing here adds or removes lines.
    std::vector<Line*> links;
    std::vector<Line*> changes;
    for (Line& line : lines) {
        if (isSystemLine(line, kOutgoingLink)) {
            // Each candidate starts as an error and is cleared only by a match, so marks from an
            // earlier run don't linger.
            line.setBits(Line::kError, true);
            links.push_back(&line);
        } else if (line.type == CMD_CHANGESCENARIO) {
            const ChangeScenario::Mode mode = ChangeScenario::read(line).mode;
            if (mode == ChangeScenario::Mode::Name) {
                line.setBits(Line::kError, true);
                changes.push_back(&line);
            } else if (mode != ChangeScenario::Mode::Unknown) {
                // Scene changes in the other known modes get this flag and stay out of the
                // matching; Unknown ones get neither mark.
                line.stateWord |= Line::kUnlinkedSceneChange;
            }
        }
    }

    for (Line* link : links) {
        for (Line* change : changes) {
            // The error bit doubles as "not matched yet", so a change is taken by one link only.
            // There is no break, because several changes may follow the same link.
            if (change->has(Line::kError) && followsLink(*change, link->text)) {
                change->setBits(Line::kError, false);
                link->setBits(Line::kError, false);
            }
        }
    }
}
