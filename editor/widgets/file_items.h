// Filling dialog items with files and folders that the author chooses or drops.
#pragma once

#include <initializer_list>

#include "editor/widgets/editor_dialog.h"

/// What an open dialog asks for.
struct FileChoice {
    const char* title;
    const char* filter;          ///< descriptions and patterns in turn, between commas
    const char* subfolder = "";  ///< of the game's "res\", where the dialog starts
    PathBase base = PathBase::Game;
};

/// A DLT animation of the game, whose name is its number.
inline constexpr FileChoice kAnimationFileChoice{"アニメーションファイルの選択",
                                                 "quilletアニメファイル,????.dlt,全てのファイル,*.*", "g\\ev\\"};

/// The path, relative to `choice.base`; nothing when the user cancels.
std::optional<FCString> browseGameResFile(HWND owner, const ProjectPaths& paths, const FileChoice& choice);

/// These four are true when something was chosen.
bool browseGameResFileToItem(EditorDialog& dialog, int item, const FileChoice& choice);
/// The same for a file that the game is to read. One from outside the game folder, which a release would leave out,
/// is told of at once; a picture is offered to be registered into the choice's subfolder, and its new name goes into
/// the item.
bool chooseGameFileToItem(EditorDialog& dialog, int item, const FileChoice& choice);
/// Starts in the folder of `start`, or else of the item's text, instead of the subfolder.
bool browseFileToItem(EditorDialog& dialog, int item, const FileChoice& choice, TextView start = {});
bool browseFolderToItem(EditorDialog& dialog, int item, bool create, bool gameRelative);

/// The listed item under the drop, else the first that is enabled and empty, else 0.
int dropTarget(const FCDialogBase& dialog, const DroppedFiles& drop, const ItemIds& items);

// These take the first dropped file, if it has the extension (without a dot; empty: any).

/// These two return the item written, or 0.
int dropFileNameToItems(EditorDialog& dialog, const DroppedFiles& drop, const ItemIds& items, TextView extension = {},
                        PathBase base = PathBase::Game);
int dropFileNumberToItems(FCDialogBase& dialog, const DroppedFiles& drop, const ItemIds& items,
                          TextView extension = {});
/// Wherever the file fell.
bool dropFileNumberToItem(FCDialogBase& dialog, const DroppedFiles& drop, int item, TextView extension);

/// Refuses the file name "NULL", by which the movie and animation lines mark no file, and which they would read back
/// as none. `named` is what the field holds ("プロキシファイル名"), `otherwise` what the author does without a file.
Refusal refuseNoFileMark(const FCDialogBase& dialog, int item, TextView named, TextView otherwise);
/// Refuses the first enabled item that holds "-1", which the lines of the system screens read as no file.
Refusal refuseUnusedFileMark(const FCDialogBase& dialog, std::initializer_list<int> items);
