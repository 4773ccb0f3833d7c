// Choosing where a character stands.
#pragma once

#include "editor/widgets/editor_dialog.h"

/// Takes and gives a position code.
std::optional<int> pickCharaPosition(EditorHost& host, HWND owner, int code);
/// An empty item, or "n/a", is the automatic position; `setAutoText` writes that as "n/a". `textItem` gets the
/// position in words. True when the items were written.
bool pickCharaPositionToItem(EditorDialog& dialog, int item, bool setAutoText, int textItem = kNoItem);
