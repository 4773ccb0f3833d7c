// ruzed's dialogs.
#pragma once

#include <optional>

#include "tools/ruzed/settings.h"
#include "tools/ruzed/snippets.h"

/// True after OK.
bool editOptions(HWND owner, RuzedSettings& settings);
/// The two numbers as they were typed.
std::optional<FCSize> askAreaSize(HWND owner, FCSize size);
void showAboutBox(HWND owner);
/// "ver.1.73 rev.4".
FCString versionText();

/// These stay open, and put their snippet on the clipboard at each "出力".
void runSnippetDialog(HWND owner, FCEditPrintArea& printArea);
void runSnippetDialog(HWND owner, FCEditViewport& viewport);
