// The searches and checks of one scene, as the entries and messages that the line editor shows.
#pragma once

#include "editor/model/scene/line_search.h"

class Progress;

struct SceneReport {
    /// They replace the children of the tree pane's search entry, which stays as it is when there are none. Each
    /// begins with its row.
    std::vector<FCString> entries;
    FCString message;  ///< for an information box, unless empty
    const char* caption = "derare authentic manager";
};

/// Here and below, `selectedRow` is negative without a selection.
SceneReport searchLines(LineSpan lines, const LineSearch& search, int selectedRow);

/// Blocks at which layers are still on screen, which loading a saved game would have to restore.
SceneReport checkBlockLayers(const Project& project, LineSpan lines);
/// Creations of characters against the definitions of their bodies.
SceneReport checkCreateCharacterError(LineSpan lines);
/// Bodies whose picture is transparent on the row that is shown lowest.
SceneReport checkCharaFloat(const Project& project, LineSpan lines, Progress& progress);
/// Lines that use the layer of a delayed billboard before it is released. With `keepHeld`, a use does not release it.
SceneReport checkDelayedBillboards(LineSpan lines, int selectedRow, bool keepHeld);

/// The children of the tree pane's block list: the blocks, then the subroutines.
std::vector<FCString> blockListEntries(LineSpan lines, int selectedRow);

/// The entry that leads back to the selected row; none without a selection.
std::vector<FCString> currentRowEntry(int selectedRow);
