// Choosing one row of a list, and filling the lists that several windows show.
#pragma once

#include "editor/model/scene/picker_rows.h"
#include "editor/widgets/command_dialog.h"
#include "lib/core/ui/list_view.h"
#include "lib/core/ui/tree_view.h"

inline constexpr int kPickerListItem = 1490;

/// Nothing when the author cancels. Of a scene's lines, only blocks and subroutines can be chosen.
std::optional<PickerRow> runListPicker(SceneView& view, HWND owner, const LineSelectParam& param);
/// Writes the id of one of the scene's labelled blocks into the item.
bool pickBlockToItem(CommandDialogBase& dialog, int item);

/// One of the open line editors.
struct OpenEntry {
    FCString name;
    FCString title;
};
/// The index of the chosen entry.
std::optional<int> pickOpenEntry(HWND owner, std::span<const OpenEntry> entries);

/// Returns the number of macros.
int insertMacroTreeItems(const Project& project, FCTreeViewControl& tree, HTREEITEM parent);
/// Replaces the list's columns and rows by one column of times.
void fillTimeList(UxListViewControl& list, std::span<const FCString> times);
