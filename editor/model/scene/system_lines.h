// The lines at the top of a scene that mirror its place in the chart.
#pragma once

#include <span>

#include "editor/model/scene/edit_data.h"

/// The `param` of a CMD_SYSTEM line.
enum SystemLineKind { kEntryLine = 0, kIncomingLink = 1, kOutgoingLink = 2 };

/// What the chart says about one scene. A link is the other scene's name, then "; " and its title if it has one.
struct SceneLinks {
    FCString name;
    std::vector<FCString> incoming;
    std::vector<FCString> outgoing;
};

bool isSystemLine(const UxQuilletEditData& line, SystemLineKind kind);

/// The system lines, an empty line, and a scene change for each outgoing link.
LineList freshPage(const SceneLinks& links);

/// Where lines put at `row` go: below the run of system lines that `row` falls on, since a scene begins with its
/// entry line. May be the row count.
int rowBelowSystemLines(std::span<const UxQuilletEditData> lines, int row);

/// Removes the system lines wherever they are and puts new ones on top.
void replaceSystemLines(LineList& lines, const SceneLinks& links);

/// Marks as errors the outgoing links that no scene change follows, and the scene changes that follow no link.
void matchSceneChanges(std::span<UxQuilletEditData> lines);
