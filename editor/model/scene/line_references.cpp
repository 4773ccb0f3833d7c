/*
 * Works out where a line leads and returns that as a LineAction, which the caller carries out.
 * doubleClickAction handles the types that react wherever they are clicked and passes the others
 * to summaryAction if the click was on the summary. Jumps and calls are resolved by findBlockRow,
 * and blockCrossReference goes the other way, from a block to the lines that lead to it.
 */
#include "editor/model/scene/line_references.h"

#include <algorithm>

#include "editor/model/commands/change_scenario.h"
#include "editor/model/commands/flow/block.h"
#include "editor/model/commands/sysscreen/shared_libraries.h"
#include "editor/model/scene/system_lines.h"
#include "lib/core/text/fields.h"

namespace {

using Line = UxQuilletEditData;
using Kind = LineAction::Kind;

bool leadsTo(const Line& line, int blockId) {
    // The param of a CMD_BLOCK is its own id, so its else-target is compared instead. Jumps and
    // calls hold their target in param.
    return (line.type == CMD_BLOCK ? Block::read(line).otherwise : line.param) == blockId;
}

LineAction openLinkedScene(const FCString& name, int linkKind) {
    return {.kind = Kind::OpenLinkedScene, .scenes = {name}, .linkKind = linkKind};
}

LineAction openLibrary(const Line& line) {
    LineAction action{Kind::OpenLibrary};
    // Empty names are dropped, so that the author is not offered blank choices.
    std::ranges::remove_copy(SharedLibraries::read(line).scenes, std::back_inserter(action.scenes), FCString());
    return action;
}

LineAction summaryAction(LineSpan lines, const Line& line) {
    switch (line.type) {
        case CMD_BLOCK:
        case CMD_FUNC: return {Kind::CrossReference};
        case CMD_CHANGESCENARIO: return openLinkedScene(ChangeScenario::read(line).target, kOutgoingLink);
        case CMD_JUMP:
        case CMD_CALL: {
            const std::optional<int> row = findBlockRow(lines, line.param);
            // A target that does not exist gives Nothing, not the default action, which would be
            // Edit.
            return row ? LineAction{Kind::GoToRow, *row} : LineAction{Kind::Nothing};
        }
        case CMD_C_ENTER:
        case CMD_DRAW:
        case CMD_DRAWLAYER:
        case CMD_BILLBOARD:
        case CMD_CREATECLIPPER: return {Kind::Preview};
        case CMD_DEFLIB: return openLibrary(line);
        default: return {};
    }
}

}  // namespace

SearchHits blockCrossReference(LineSpan lines, int blockId, NodeSerial node) {
    SearchHits hits = collectLines(lines, node, {CMD_JUMP, CMD_CALL, CMD_BLOCK});
    // A hit's line is an index into the same span that collectLines walked, so it can be used here
    // directly.
    std::erase_if(hits, [&](const UxSCVSearch& hit) { return !leadsTo(lines[hit.line], blockId); });
    return hits;
}

std::optional<int> findBlockRow(LineSpan lines, int blockId) {
    const auto block = std::ranges::find_if(lines, [blockId](const Line& line) {
        // Blocks and subroutines are looked up by id together, and suppressed ones are found too.
        return (line.type == CMD_BLOCK || line.type == CMD_FUNC) && line.param == blockId;
    });
    return block == lines.end() ? std::nullopt : std::optional<int>(block - lines.begin());
}

void searchForSubroutines(LineSearch& search, bool publicOnly) {
    search.commandTypes = {CMD_FUNC};
    search.set(LineSearch::kPublicSubroutinesOnly, publicOnly);
}

FCIdString subroutineOfHit(const UxSCVSearch& hit) {
    // Splits what hitText joined for a CMD_FUNC: "12,Opening" gives the id 12 and the comment
    // "Opening". The hit has to come from matchSearchLine, since collectMatches leaves the id out
    // when there is no search text.
    const Fields parts(hit.text, ",", 2);
    return {parts.toInt(0), parts[1]};
}

LineAction doubleClickAction(LineSpan lines, int row, bool onSummary) {
    if (row < 0 || row >= std::ssize(lines))
        return {Kind::Nothing};
    const Line& line = lines[row];
    switch (line.type) {
        case CMD_INIT: return {Kind::ShowAddMenu};
        case CMD_COMMENT: return {Kind::GroupComments};
        case CMD_COMMENTGROUP: return {Kind::Ungroup};
        case CMD_SYSTEM:
            // The scene name is the part of the text before the first semicolon, and param tells
            // the direction of the link. Other system lines do nothing.
            if (isSystemLine(line, kIncomingLink) || isSystemLine(line, kOutgoingLink))
                return openLinkedScene(Fields(line.text, ";")[0], line.param);
            return {Kind::Nothing};
        default: return onSummary ? summaryAction(lines, line) : LineAction();
    }
}
