// The link to the runtime when it runs as the layout editor.
#pragma once

#include "editor/model/commands/stored_area.h"
#include "editor/widgets/editor_host.h"
#include "lib/protocol/runtime_link.h"

/// Null while none runs for this project.
HWND findLayoutEditor(const Project& project);
/// Starts one unless it runs, and waits for it; null when it does not appear.
HWND startLayoutEditor(EditorHost& host, bool activate);
/// The layout editor in front and ready for a layout text; null when it cannot be had.
HWND reachLayoutEditor(EditorHost& host);

enum LayoutCommandFlag : unsigned { kPostLayoutCommand = 0x1, kOnlyIfRunning = 0x2 };
/// Returns the layout editor's answer, 0 for a posted command, or -1 when it cannot be reached.
int sendLayoutCommand(EditorHost& host, runtime_link::Command command, unsigned flags = 0);

/// These two address a running layout editor, and give false or nothing without one.
bool sendLayoutText(EditorHost& host, TextView text);
std::optional<FCString> requestLayoutText(EditorHost& host);

/// The layout text of one area of a picture, and the area of any layout text, unless that is empty.
FCString formatLayoutRect(int cgId, const StoredArea& area);
std::optional<StoredArea> parseLayoutRect(const FCString& text);

enum class LayoutTarget { None, Ruzed, LayoutEditor };
/// Which of the two programs that edit rectangles is running.
LayoutTarget findLayoutTarget(const Project& project, bool preferRuzed);
