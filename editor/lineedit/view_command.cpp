/*
 * Binds the commands of a line editor to the functions that carry them out. The constant table
 * kActions gives each command a function, the thing it needs before it may run and, for some, a
 * message for the palette. Menus, keys and the palette all end in doLineCommand, which first asks
 * isAvailable, then hands a command that adds a line to its dialog and looks the others up in the
 * table. A function in the table may therefore rely on its need being met and on its callback of
 * the main window being set, and must not be called by another way without the same tests.
 */
#include "editor/lineedit/view_command.h"

#include <algorithm>

#include "editor/lineedit/command_dispatch.h"
#include "editor/lineedit/edit_view.h"
#include "editor/lineedit/edit_views.h"
#include "editor/lineedit/layout_commands.h"
#include "editor/lineedit/line_clipboard.h"
#include "editor/lineedit/node_files.h"
#include "editor/lineedit/stored_lines.h"
#include "editor/lineedit/text_editing.h"
#include "editor/lineedit/view_search.h"
#include "editor/model/export/record_layout.h"
#include "editor/model/export/scenario_data.h"
#include "editor/model/export/script_source.h"
#include "editor/model/project/chart.h"
#include "editor/model/scene/fastcard.h"
#include "editor/model/scene/row_operations.h"
#include "editor/model/scene/scene_files.h"
#include "editor/widgets/backup_dialog.h"
#include "editor/widgets/boxes.h"
#include "editor/widgets/layout_link.h"
#include "editor/widgets/test_play.h"
#include "lib/core/ui/progress_dialog.h"

namespace {

using enum ViewCommand;
using View = QuilletEditView;

constexpr int kManyBlankLines = 10;

// What must exist before an action runs; isMet tests it. Row promises a valid row but says nothing
// about the node, so an action that dereferences view.node() has to ask for Node.
enum Need { Nothing, Row, Node };

// `run` is a plain function pointer, which keeps the table constexpr. Only lambdas without
// captures convert to it, so an action that needs a further argument takes it as a template
// parameter or writes it into its lambda. An empty paletteMessage leaves the palette with nothing
// to say.
struct Action {
    ViewCommand command;
    Need need;
    void (*run)(View& view, int row);
    const char* paletteMessage = "";
};

void exportScenarioData(View& view, int) {
    exportSce(view.document().lines(), view.project(), true);
    view.list().refreshRows();
}

// Dereferences view.node(), so both commands that lead here ask for Node. RunFromStart passes row
// 0 in place of the selected row.
void runFromRow(View& view, int row) {
    // The record index is taken from the lines as they stand before correctEntryLine gets the
    // document, so it belongs to the row that the caller meant.
    const int record = sceRecordIndex(view.lines(), row);
    correctEntryLine(view.document(), view.project(), *view.node());
    const bool exported = exportSce(view.document().lines(), view.project(), false);
    // The rows are refreshed even when the export fails; only the start of the game depends on its
    // result.
    view.list().refreshRows();
    if (exported)
        runGameFromScene(view.host(), view.node()->name, record);
}

// The node is passed on as a pointer that may be null, since the table asks for Nothing here.
// reload calls the same loader with a path, for which it needs the node's name.
void loadOtherFile(View& view, int) {
    loadStagingFileDialog(view.document(), view.project(), view.node());
    view.owner().nodeChanged(view.nodeSerial());
}

/// As a step of the history, so that a slip of the hand loses nothing.
/// Reading the file again throws away the lines typed since it was saved, so a changed scene is asked about first.
void reload(View& view, int) {
    // A false answer leaves the document as it is, so this has to come before anything is loaded.
    if (!view.savePrompt())
        return;
    const FCString path = view.project().paths().getScenarioFilePath(ScenarioFile::Staging, view.node()->name);
    // With an empty path nothing is loaded, because the path is what sets this call apart from the
    // one in loadOtherFile. The owner is told of a change in either case.
    if (!path.empty())
        loadStagingFileDialog(view.document(), view.project(), view.node(), path);
    view.owner().nodeChanged(view.nodeSerial());
}

// Tries redo first and undoes only when redo reports that it did nothing. Pressed repeatedly, it
// swaps between two states: with nothing to redo, the first press takes back the last step and the
// second brings it back. To go further back, Undo itself is needed.
void undoOrRedo(View& view, int) {
    if (!view.document().redo())
        view.document().undo();
}

// Ungrouping returns how many groups it opened, and zero means that there were none, so all
// comments are grouped instead. A scene with only some comments grouped is thus ungrouped first
// and grouped by the next call.
void toggleCommentGroups(View& view, int) {
    if (ungroupAllCommentGroups(view.document()) == 0)
        groupAllComments(view.document());
}

// Makes an Action function out of an operation on several rows. The row argument is ignored in
// favour of the whole selection; the Row need in the table has only tested the single row that was
// passed.
template <void (*operation)(SceneDocument&, std::span<const int>)>
void onSelection(View& view, int) {
    operation(view.document(), view.selectedRows());
}

// The optional is dereferenced unchecked, so `command` must be one of those that progressOf has a
// case for. The compiler does not test this.
template <ViewCommand command>
void markProgress(View& view, int) {
    view.setProgress(*progressOf(command));
}

// Marks the lines of a family; with a character, the mark is meant for that character alone. The
// rows are refreshed here, so callers need not do it.
void highlightNext(View& view, int family, int character = kNoCharacter) {
    view.highlighter().highlightNext(view.document(), family, character);
    view.list().refreshRows();
}

// A negative id means that the line has no character, and nothing is highlighted then. Zero is a
// valid id, hence the comparison with >= 0.
void highlightOneCharacter(View& view, int row) {
    if (const int character = characterId(view.lines()[row]); character >= 0)
        highlightNext(view, CMD_CLEARALLCHARACTERS, character);
}

// The mark of the given row decides the direction: an unmarked line has its family highlighted, a
// marked one has it cleared.
void toggleHighlight(View& view, int row, bool oneCharacter) {
    const UxQuilletEditData& line = view.lines()[row];
    if (line.mark() == Highlighter::kNoMark)
        return highlightNext(view, familyHead(line), oneCharacter ? characterId(line) : kNoCharacter);
    // Clearing passes no character, even when oneCharacter is set, so it is asked for by family
    // alone.
    view.highlighter().highlight(view.document(), familyHead(line), Highlighter::kNoMark);
    view.list().refreshRows();
}

void clearHighlights(View& view, int) {
    view.highlighter().clear(view.document());
    view.list().refreshRows();
}

// The flag is chosen by a pointer to member, which gives each display option a function of its own
// for the table. The xor with true flips it.
template <bool LineCells::*option>
void toggleDisplay(View& view, int) {
    view.list().cells.*option ^= true;
    view.list().refreshRows();
}

// The step changes a copy, which is then handed to setTreeLayout, so the view learns of the change
// instead of having its layout altered behind its back.
template <void (TreeLayout::*step)()>
void cycleTreeLayout(View& view, int) {
    TreeLayout layout = view.treeLayout();
    (layout.*step)();
    view.setTreeLayout(layout);
}

// Calls a link of the main window that can be unset. isLinked tests it beforehand, so a new
// command that uses a link of this kind needs a case there as well.
template <HelpPane::Side side>
void dockHelpPane(View& view, int) {
    view.owner().links().dockHelpPane(view.handle, side);
}

void checkFloatingCharacters(View& view, int) {
    // The progress dialog is a local object, so it lives until the report has been shown.
    DialogProgress progress(view.handle);
    showReport(view, checkCharaFloat(view.project(), view.lines(), progress));
}

void sendLayoutToEditor(View& view, int row) {
    if (reachLayoutEditor(view.host()))
        sendStateToLayoutEditor(view, row);
}

// Writes a whole table entry from the command alone. The command serves both as the key and as the
// argument that tells buildLinesFromLayout what to build; as a template parameter it can be used
// in the lambda without a capture.
template <ViewCommand command>
constexpr Action kFromLayout{command, Row, [](View& view, int row) { buildLinesFromLayout(view, command, row); }};

// A CMD_INIT line is not edited itself; a stage direction is inserted instead. Enter makes the
// same choice in enterCommand, but F2 comes here directly, so the test is needed in both places.
void editInPlace(View& view, int row) {
    view.lines()[row].type == CMD_INIT ? insertStageDirection(view, row) : editLineInPlace(view, row);
}

void sayNotImplemented(View& view, int) {
    notImplementedBox(view.handle);
}

// clang-format off
constexpr Action kActions[] = {
    // Files and test play
    {Save, Nothing, [](View& v, int) { v.saveScene(); }},
    {ExportScenarioData, Nothing, exportScenarioData},
    {ExportScript, Nothing, [](View& v, int) { exportCppSource(v.lines(), v.project().paths()); }},
    {InsertScenarioFile, Nothing, insertScenarioText},
    {SwitchToTextManagement, Node, [](View& v, int) { switchToTextManagement(v); }},
    {SaveBackup, Node, [](View& v, int) { backupDialog(v); }},
    {LoadStagingFile, Nothing, loadOtherFile},
    {LoadBackup, Nothing, sayNotImplemented},
    {Reload, Node, reload},
    {OpenStagingFile, Node, [](View& v, int) { openNodeStagingFile(v.project(), *v.node()); }},
    {OpenScenarioText, Node, [](View& v, int) { openNodeScenarioText(v.handle, v.project(), *v.node()); }},
    {RunFromStart, Node, [](View& v, int) { runFromRow(v, 0); }},
    {RunFromRow, Node, runFromRow},
    {Close, Nothing, [](View& v, int) { v.postMessage(WM_CLOSE); }},

    // Editing
    {EditLine, Row, editLine},
    {EditInPlace, Row, editInPlace},
    {InsertStageDirection, Nothing, insertStageDirection},
    {ShowAddMenu, Row, [](View& v, int) { showAddMenu(v); }},
    {Undo, Nothing, [](View& v, int) { v.document().undo(); }},
    {Redo, Nothing, [](View& v, int) { v.document().redo(); }},
    {UndoOrRedo, Nothing, undoOrRedo},
    {Copy, Row, [](View& v, int) { copyLines(v); }, "COPYしました"},
    {Paste, Row, pasteLines},
    {PastePlnCommands, Row, pastePlnCommands},
    {CopyScriptText, Row, [](View& v, int) { copyScriptText(v); }},
    {InsertBlankLine, Nothing, [](View& v, int row) { insertBlankLines(v.document(), row, 1); }},
    {InsertManyBlankLines, Nothing, [](View& v, int row) { insertBlankLines(v.document(), row, kManyBlankLines); }},
    {DeleteLines, Row, onSelection<deleteLines>},
    {DeleteFromPalette, Row, onSelection<deleteLines>},
    {ToggleSuppression, Row, onSelection<toggleSuppression>},
    {ToggleCommentForm, Row, onSelection<toggleCommentForm>},
    {Indent, Row, onSelection<indentSelected>},
    {Outdent, Row, onSelection<outdentSelected>},
    {ToggleCommentGroups, Nothing, toggleCommentGroups},
    {UngroupComments, Nothing, [](View& v, int) { ungroupAllCommentGroups(v.document()); }},
    {RenewLinks, Node, [](View& v, int) { v.rebuildSystemLines(); }},

    // Progress
    {MarkNotDirected, Node, markProgress<MarkNotDirected>, "「未演出」に変更"},
    {MarkDirecting, Node, markProgress<MarkDirecting>, "「演出中」に変更"},
    {MarkAwaitingApproval, Node, markProgress<MarkAwaitingApproval>, "「承認待ち」に変更"},
    {MarkAwaitingCorrections, Node, markProgress<MarkAwaitingCorrections>, "「修正待ち」に変更"},
    {MarkComplete, Node, markProgress<MarkComplete>, "「完成」に変更"},
    {MarkOnHold, Node, markProgress<MarkOnHold>, "「保留」に変更"},

    // Macros and templates
    {RegisterMacro, Row, [](View& v, int) { registerMacro(v); }},
    {InsertMacro, Row, insertMacro},
    {RunMacro, Row, insertMacro},
    {ArrangeMacros, Nothing, sayNotImplemented},
    {RegisterFastcard, Row, [](View& v, int) { registerFastcard(v, FastcardArea::Local); }},
    {RegisterSharedFastcard, Row, [](View& v, int) { registerFastcard(v, FastcardArea::Shared); }},
    {RegisterTemporaryFastcard, Row, [](View& v, int) { registerFastcard(v, FastcardArea::Temporary); }},
    {InsertFastcard, Row, [](View& v, int row) { runFastcardByName(v, row); }},
    {RunFastcard, Row, [](View& v, int row) { runFastcardByName(v, row); }},
    {RunTemporaryFastcard, Row, [](View& v, int row) { runFastcardByName(v, row, Fastcard::kTemporaryName); }},

    // Finding and checking
    {SearchText, Nothing, searchText},
    {SearchSameCommand, Row, searchSameCommand},
    {JumpToLine, Nothing, jumpToLineDialog},
    {GoToPartner, Nothing, sayNotImplemented},
    {ClearHighlights, Nothing, clearHighlights, "強調解除しました"},
    {HighlightCharacters, Nothing, [](View& v, int) { highlightNext(v, CMD_CLEARALLCHARACTERS); }, "キャラ系強調"},
    {HighlightSounds, Nothing, [](View& v, int) { highlightNext(v, CMD_PLAYMUSIC); }, "音再生系強調"},
    {HighlightRegisters, Nothing, [](View& v, int) { highlightNext(v, CMD_SETREG); }, "レジスタ操作系強調"},
    {HighlightDrawing, Nothing, [](View& v, int) { highlightNext(v, CMD_DRAW); }, "描画系強調"},
    {HighlightZooming, Nothing, [](View& v, int) { highlightNext(v, CMD_PREPARECLIP); }, "拡大縮小系強調"},
    {HighlightOneCharacter, Row, highlightOneCharacter},
    {HighlightFamily, Row, [](View& v, int row) { highlightNext(v, familyHead(v.lines()[row])); }},
    {ToggleHighlight, Row, [](View& v, int row) { toggleHighlight(v, row, false); }},
    {ToggleCharacterHighlight, Row, [](View& v, int row) { toggleHighlight(v, row, true); }},
    {CheckBlockLayers, Nothing, [](View& v, int) { showReport(v, checkBlockLayers(v.project(), v.lines())); }},
    {CheckCharacterCreation, Nothing, [](View& v, int) { showReport(v, checkCreateCharacterError(v.lines())); }},
    {CheckFloatingCharacters, Nothing, checkFloatingCharacters},
    {CheckDelayedBillboards, Nothing,
     [](View& v, int row) { showReport(v, checkDelayedBillboards(v.lines(), row, keyModifiers() & kShift)); }},

    // Display and windows
    {ToggleParameters, Nothing, toggleDisplay<&LineCells::hidesParameters>},
    {ToggleRawText, Nothing, toggleDisplay<&LineCells::showRawText>},
    {NarrowTree, Nothing, cycleTreeLayout<&TreeLayout::narrow>},
    {WidenTree, Nothing, cycleTreeLayout<&TreeLayout::widen>},
    {ShowLineStatus, Row, [](View& v, int row) { v.tree().showLineStatus(row, true); }},
    {ShowLineHelp, Row, [](View& v, int row) { v.host().showCommandHelp(v.lines()[row].type, false); }},
    {ShowPalette, Nothing, [](View& v, int) { v.owner().openCommandPalette(v); }},
    {ShowQuickAccess, Nothing, [](View& v, int) { v.owner().links().showQuickAccess(); }},
    {ShowRecentNodes, Nothing, [](View& v, int) { v.owner().links().showRecentNodes(v.handle); }},
    {ShowWindowList, Nothing, [](View& v, int) { v.owner().showWindowList(v.handle); }},
    {MinimizeAll, Nothing, sayNotImplemented},
    {SaveAndCloseAll, Nothing, [](View& v, int) { v.owner().closeAllEditViews(true); }},
    {DockHelpRight, Nothing, dockHelpPane<HelpPane::Side::Right>},
    {DockHelpLeft, Nothing, dockHelpPane<HelpPane::Side::Left>},
    {DockHelpTop, Nothing, dockHelpPane<HelpPane::Side::Above>},
    {DockHelpBottom, Nothing, dockHelpPane<HelpPane::Side::Below>},

    // The layout editor
    {SendLayout, Row, sendLayoutToEditor},
    kFromLayout<LayoutFaceUp>,
    kFromLayout<LayoutExitFaceUp>,
    kFromLayout<LayoutSnapScene>,
    kFromLayout<LayoutEnterAll>,
    kFromLayout<LayoutMoveAll>,
    kFromLayout<LayoutEnter>,
    kFromLayout<LayoutMove>,
    kFromLayout<LayoutBackground>,
    kFromLayout<LayoutBackgroundAndEnter>,
    kFromLayout<LayoutMoveBackground>,
    kFromLayout<LayoutScene700>,
    kFromLayout<LayoutScene900>,
    kFromLayout<LayoutMoveBackgroundAndCharacters>,
    kFromLayout<LayoutZoomSnap>,
    kFromLayout<LayoutBlurredScene>,
    kFromLayout<LayoutFramedScene>,
    kFromLayout<LayoutEnterWithoutPosition>,
    kFromLayout<LayoutFace>,
    kFromLayout<LayoutFaceWithoutPosition>,
    kFromLayout<LayoutMoveBackgroundAndLayers>,
    kFromLayout<LayoutMonochromeScene>,
};
// clang-format on

const Action* findAction(ViewCommand command) {
    // A linear search in which the first entry wins, so a second entry for the same command would
    // never run. The end of the array becomes null, which callers use as the sign that the command
    // has no action.
    const auto found = std::ranges::find(kActions, command, &Action::command);
    return found == std::end(kActions) ? nullptr : found;
}

// Tests the callbacks that the main window may leave unset. Commands that use none of them count
// as linked.
bool isLinked(const MainWindowLinks& links, ViewCommand command) {
    switch (command) {
        case DockHelpRight:
        case DockHelpLeft:
        case DockHelpTop:
        case DockHelpBottom: return links.dockHelpPane != nullptr;
        case ShowQuickAccess: return links.showQuickAccess != nullptr;
        case ShowRecentNodes: return links.showRecentNodes != nullptr;
        default: return true;
    }
}

// Row is decided by the document alone, so a negative or outdated row fails here. Nothing passes
// at once, and Node passes when the view has a node.
bool isMet(Need need, View& view, int row) {
    return need == Row ? view.document().hasRow(row) : need == Nothing || view.node();
}

}  // namespace

// Tells whether there is code to run, not whether it can run now: neither the selection nor the
// node is looked at. An available command may still do nothing when isMet refuses it later.
bool isAvailable(const QuilletEditView& view, ViewCommand command) {
    return findAddCommand(command) || (findAction(command) && isLinked(view.owner().links(), command));
}

// Serves both to set the state, in markProgress, and to mark the current one in the menu, so the
// two cannot drift apart. Any other command gives nullopt, which lets updateMenu ask about each
// item it meets.
std::optional<int> progressOf(ViewCommand command) {
    switch (command) {
        case MarkNotDirected: return UxChartNode::NotDirected;
        case MarkDirecting: return UxChartNode::Directing;
        case MarkAwaitingApproval: return UxChartNode::AwaitingApproval;
        case MarkAwaitingCorrections: return UxChartNode::AwaitingCorrections;
        case MarkComplete: return UxChartNode::Complete;
        case MarkOnHold: return UxChartNode::OnHold;
        default: return std::nullopt;
    }
}

void doLineCommand(QuilletEditView& view, ViewCommand command, int row) {
    // A key without a binding arrives as None and has to pass silently, without the notice below.
    if (command == None)
        return;
    // This test has to come first. Past it, a command that is not an add command is certain to
    // have an entry, which is why the result of findAction is dereferenced below without a check.
    if (!isAvailable(view, command)) {
        notImplementedBox(view.handle);
    } else if (const AddCommand* addition = findAddCommand(command)) {
        // Add commands carry no Need of their own and are held to Row. With no row selected, their
        // dialog does not open.
        if (isMet(Row, view, row))
            runAddDialog(view, row, *addition);
    } else if (const Action& action = *findAction(command); isMet(action.need, view, row)) {
        action.run(view, row);
    }
}

void doLineCommand(QuilletEditView& view, ViewCommand command) {
    doLineCommand(view, command, view.selectedRow());
}

// The message is chosen before the command runs, because running it can change the selection or
// the node that isMet looks at. It says that the need was met, not that the action succeeded. Add
// commands have no Action and return an empty string, never null.
const char* onPaletteCommand(QuilletEditView& view, ViewCommand command) {
    const Action* action = findAction(command);
    const char* message = action && isMet(action->need, view, view.selectedRow()) ? action->paletteMessage : "";
    // Undo from the palette takes the alternating form, so choosing it a second time brings the
    // undone step back. The message is still the one looked up for Undo.
    doLineCommand(view, command == Undo ? UndoOrRedo : command);
    return message;
}
