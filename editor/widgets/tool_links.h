// Starting the editor's tool programs, and opening documents.
#pragma once

#include <functional>

#include "editor/widgets/editor_host.h"
#include "lib/core/system/services.h"

inline constexpr char kDebugViewerFile[] = "dbgview.exe";
inline constexpr char kScriptPrinterFile[] = "foliant.exe";
inline constexpr char kPaletteToolFile[] = "tintboard.exe";
inline constexpr char kPaletteToolClass[] = "quillettintboard";

inline constexpr char kToolFailureTitle[] = "ツールの起動に失敗しました";

enum class ToolStart { Failed = -1, Activated, Started };

/// Starts a program for the author through the shell, as `LaunchService::start` does. The author goes to it with the
/// editor's keys, which is no turn of theirs to another program, though the window manager hands the keys back to a
/// dialog once it is left.
LaunchResult startForTheAuthor(const LaunchRequest& request);

/// Brings a running instance of a known tool to the front. Otherwise starts the program from the search path or one of
/// the two tool folders, in the order that the project's settings ask for, by its full path and in its own folder. A
/// failure, a tool found nowhere among them, is shown unless `quiet`.
ToolStart startTool(EditorHost& host, TextView file, TextView parameters = {}, bool quiet = false);
/// `shellResult` is the code that `ShellExecute` gave.
void showToolFailure(EditorHost& host, int shellResult, TextView file);

/// Each is null while the tool does not run. The palette tool must be showing this project.
HWND findRuzed();
HWND findTintboard(const ProjectPaths& paths);
/// Gives a tool that was just started some seconds to open its window; null when it does not.
HWND awaitToolWindow(const std::function<HWND()>& find);

/// A text of the project: falls back on a text viewer, and says why when none could be started.
bool openDocument(const FCString& path);
