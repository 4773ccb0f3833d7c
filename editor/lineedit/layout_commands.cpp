/*
 * Turns a layout command into document lines built from what the layout editor shows.
 * buildLinesFromLayout asks the layout editor for its text through the view's host, parses it into
 * a LayoutLines bound to the view's document, project and row, and passes that to
 * buildLayoutLines, which only picks the calls for the command. The layout is requested anew for
 * each command, so nothing is kept from one to the next.
 */
#include "editor/lineedit/layout_commands.h"

#include "editor/lineedit/edit_view.h"
#include "editor/widgets/layout_link.h"

void buildLayoutLines(LayoutLines& lines, ViewCommand command) {
    using enum ViewCommand;
    using Exit = LayoutLines::SceneExit;
    using Entrance = LayoutLines::Entrance;
    // The called methods return nothing. The `return` only ends the case, so a case of several
    // calls has it on the last one alone.
    switch (command) {
        case LayoutFaceUp: return lines.addFaceUpFromLayout();
        case LayoutExitFaceUp: return lines.addExitFaceUpFromLayout(Exit::Destroy);
        case LayoutSnapScene: return lines.addExitFaceUpFromLayout(Exit::Snapshot);
        case LayoutScene700: return lines.addExitFaceUpFromLayout(Exit::Fade700);
        case LayoutScene900: return lines.addExitFaceUpFromLayout(Exit::Fade900);
        case LayoutEnterAll: return lines.addCharactersEnterFromLayout();
        case LayoutMoveAll: return lines.addCharacterMoveFromLayout(LayoutLines::Timing::Sync);
        case LayoutEnter: return lines.addCharacterEntersFromLayout();
        case LayoutEnterWithoutPosition: return lines.addCharacterEntersFromLayout(Entrance::WithoutCorrection);
        case LayoutMove: return lines.addCharacterMovesFromLayout();
        case LayoutBackground: return lines.addDrawFromLayout();
        case LayoutMoveBackground: return lines.addClipFromLayout(LayoutLines::Timing::Sync);
        case LayoutMoveBackgroundAndCharacters: return lines.addJointCharacterMove();
        case LayoutMoveBackgroundAndLayers: return lines.addJointLayerMove();
        case LayoutZoomSnap: return lines.addZoomSnapFromLayout();
        case LayoutFace: return lines.addDrawCharactersFromLayout(true);
        case LayoutFaceWithoutPosition: return lines.addDrawCharactersFromLayout(false);
        case LayoutBackgroundAndEnter: lines.addCharacterEntersFromLayout(); return lines.addDrawFromLayout();
        // This and the next two scenes keep one order of calls: the old billboard is removed
        // first, then comes what the new scene shows, and the exit is last.
        case LayoutBlurredScene:
            lines.addRemoveBillboard(LayoutLines::kSnapshotLayer);
            lines.addDrawFromLayout(LayoutLines::kNoUpdate, LayoutLines::Filter::Grey);
            return lines.addExitFaceUpFromLayout(Exit::Blurred);
        case LayoutFramedScene:
            lines.addRemoveBillboard(LayoutLines::kFrameCoverLayer);
            lines.addFrameShow();
            return lines.addExitFaceUpFromLayout(Exit::Framed);
        case LayoutMonochromeScene:
            lines.addRemoveBillboard(LayoutLines::kSnapshotLayer);
            lines.addCharacterEntersFromLayout(Entrance::MonochromeUnseen);
            lines.addDrawFromLayout(LayoutLines::kNoUpdate, LayoutLines::Filter::StrongBlur);
            return lines.addExitFaceUpFromLayout(Exit::Monochrome);
        default: return;
    }
}

void buildLinesFromLayout(QuilletEditView& view, ViewCommand command, int row) {
    const std::optional<FCString> text = requestLayoutText(view.host());
    // No answer and an empty answer both stop here, before a LayoutLines exists, so the document
    // stays as it was.
    if (!text || text->empty())
        return;
    LayoutLines lines(view.document(), view.project(), row, DefCharaCorrect::parse(*text));
    buildLayoutLines(lines, command);
}
