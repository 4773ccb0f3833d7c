// Choosing a colour by its three components.
#pragma once

#include <optional>

#include "lib/core/ui/dialog_base.h"

std::optional<COLORREF> pickColor(HWND owner, COLORREF initial);
/// The item holds RRGGBB. True when it was written.
bool pickColorToItem(FCDialogBase& dialog, int item);
