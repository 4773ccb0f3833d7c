// The commands of a line editor, whether they come from a menu, a key or the command palette.
#pragma once

#include <optional>

class QuilletEditView;

/// The values are menu ids. The commands that add a line have theirs in command_table.cpp.
enum class ViewCommand : int {
    None = 0,

    // Files and test play
    Save = 40097,
    ExportScenarioData = 40077,
    ExportScript = 40273,
    SaveBackup = 40263,
    LoadStagingFile = 40098,
    LoadBackup = 40099,
    Reload = 40100,
    InsertScenarioFile = 40065,
    OpenStagingFile = 40140,
    OpenScenarioText = 40284,
    SwitchToTextManagement = 40101,
    RunFromStart = 40106,
    RunFromRow = 40401,
    Close = 40006,

    // Editing
    EditLine = 40038,
    Undo = 40066,
    Redo = 40103,
    Copy = 40115,
    Paste = 40116,
    PastePlnCommands = 40370,
    InsertBlankLine = 40274,
    DeleteLines = 40028,
    DeleteFromPalette = 40275,
    ToggleSuppression = 40131,
    Indent = 40247,
    Outdent = 40248,
    UngroupComments = 40468,
    RenewLinks = 40107,

    // Progress
    MarkNotDirected = 40255,
    MarkDirecting = 40256,
    MarkAwaitingApproval = 40257,
    MarkAwaitingCorrections = 40258,
    MarkComplete = 40259,
    MarkOnHold = 40260,

    // Macros and templates
    RegisterMacro = 40117,
    InsertMacro = 40118,
    RunMacro = 40119,
    ArrangeMacros = 40120,
    RemoveMacro = 40121,
    RegisterFastcard = 40196,
    RegisterSharedFastcard = 40231,
    RegisterTemporaryFastcard = 40229,
    InsertFastcard = 40197,
    RunFastcard = 40228,
    RunTemporaryFastcard = 40230,

    // Finding and checking
    SearchText = 40075,
    SearchSameCommand = 40206,
    GoToPartner = 40073,
    ClearHighlights = 40068,
    HighlightCharacters = 40069,
    HighlightSounds = 40070,
    HighlightRegisters = 40071,
    HighlightDrawing = 40072,
    HighlightZooming = 40094,
    HighlightOneCharacter = 40074,
    HighlightFamily = 40122,
    CheckBlockLayers = 40330,
    CheckCharacterCreation = 40331,
    CheckFloatingCharacters = 40348,
    CheckDelayedBillboards = 40425,

    // Display and windows
    ToggleParameters = 40134,
    ToggleRawText = 40139,
    ShowPalette = 40271,
    ShowQuickAccess = 40272,
    ShowRecentNodes = 40292,
    ShowWindowList = 40104,
    MinimizeAll = 40105,
    SaveAndCloseAll = 40142,
    DockHelpRight = 40265,
    DockHelpLeft = 40266,
    DockHelpTop = 40267,
    DockHelpBottom = 40268,

    // The steps of a transformation, which have no dialogs
    InitTransform = 40379,
    PrepareTransform = 40380,
    ExecTransform = 40381,
    ExitTransform = 40382,

    // The layout editor, and the lines that are built from its layout
    SendLayout = 40441,
    LayoutFaceUp = 40442,
    LayoutExitFaceUp = 40443,
    LayoutSnapScene = 40444,
    LayoutEnterAll = 40445,
    LayoutMoveAll = 40446,
    LayoutEnter = 40447,
    LayoutMove = 40448,
    LayoutBackground = 40449,
    LayoutBackgroundAndEnter = 40450,
    LayoutMoveBackground = 40451,
    LayoutScene700 = 40452,
    LayoutScene900 = 40453,
    LayoutMoveBackgroundAndCharacters = 40454,
    LayoutZoomSnap = 40455,
    LayoutBlurredScene = 40456,
    LayoutFramedScene = 40457,
    LayoutEnterWithoutPosition = 40458,
    LayoutFace = 40459,
    LayoutFaceWithoutPosition = 40460,
    LayoutMoveBackgroundAndLayers = 40461,
    LayoutMonochromeScene = 40462,

    // These are in no menu.
    UndoOrRedo = 41000,
    EditInPlace,
    InsertStageDirection,
    InsertManyBlankLines,
    CopyScriptText,
    ToggleCommentForm,
    ToggleCommentGroups,
    ToggleHighlight,
    ToggleCharacterHighlight,
    JumpToLine,
    ShowLineStatus,
    ShowLineHelp,
    ShowAddMenu,
    WidenTree,
    NarrowTree,
};

/// False for a command that does nothing in this editor; menus grey it.
bool isAvailable(const QuilletEditView& view, ViewCommand command);

/// The progress state that the command gives the scene.
std::optional<int> progressOf(ViewCommand command);

/// `row` is negative without a selection; commands that need a row then do nothing.
void doLineCommand(QuilletEditView& view, ViewCommand command, int row);
/// At the selected row.
void doLineCommand(QuilletEditView& view, ViewCommand command);

/// Runs a command of the palette and returns what the palette is to say about it.
const char* onPaletteCommand(QuilletEditView& view, ViewCommand command);

enum KeyModifier : unsigned { kPlainKey = 0, kShift = 0x1, kControl = 0x2 };

/// As they were when the message that is being handled was sent.
unsigned keyModifiers();
void onListKey(QuilletEditView& view, int key, unsigned modifiers);
