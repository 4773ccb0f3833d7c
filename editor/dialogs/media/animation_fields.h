// What the dialogs of DLT and flip-book animations share.
#pragma once

#include "editor/widgets/command_dialog.h"
#include "editor/widgets/file_items.h"

inline constexpr FileChoice kDltChoice{"DLTファイルの選択", "QuilletAnimationFile,*.dlt,全てのファイル,*.*", "g\\ev\\"};
inline constexpr FileChoice kImageChoice{"画像ファイルの選択", "Quillet画像ファイル,*.zup,PNG,*.png,全てのファイル,*.*",
                                         "g\\ev\\"};

/// Lets the author choose a DLT, and leaves its number in the item: that of its name without "AN", as in
/// "AN0400.dlt". A cancelled choice reads what the item holds the same way.
void pickDltIdToItem(EditorDialog& dialog, int item);
