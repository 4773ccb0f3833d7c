// Where a line leads: to blocks, to other scenes, or back to the lines that lead to it.
#pragma once

#include "editor/model/scene/line_search.h"

constexpr char kBlockReferenceCaption[] = "BLOCK クロスリファレンス";
constexpr char kNoBlockReferences[] = "呼び出し先がありません";
constexpr char kNoSubroutines[] = "指定されたノードには、サブルーチンがありません";

/// The jumps and calls to a block or subroutine, and the blocks that have it as their else-target.
SearchHits blockCrossReference(LineSpan lines, int blockId, NodeSerial node = kNoNode);
/// The first block or subroutine with this id.
std::optional<int> findBlockRow(LineSpan lines, int blockId);

/// Sets up the search that lists another scene's subroutines.
void searchForSubroutines(LineSearch& search, bool publicOnly);
/// The id and the comment of the subroutine that a hit of this search stands for.
FCIdString subroutineOfHit(const UxSCVSearch& hit);

/// What a double click on a line does, when it is not a click on the suppression mark or one that the layout editor
/// has taken.
struct LineAction {
    enum class Kind {
        Nothing,
        Edit,
        ShowAddMenu,
        GroupComments,
        Ungroup,
        CrossReference,  ///< of the line's `param`
        GoToRow,
        OpenLinkedScene,  ///< the one of `scenes`
        OpenLibrary,      ///< those of `scenes` that exist; the author chooses among several
        Preview,          ///< or Edit, when there is nothing to show
    };

    Kind kind = Kind::Edit;
    int row = -1;
    std::vector<FCString> scenes{};
    int linkKind = 0;  ///< kIncomingLink or kOutgoingLink
};

LineAction doubleClickAction(LineSpan lines, int row, bool onSummary);
