// Choosing a colour by its three components.
#pragma once

#include <optional>

#include "lib/core/ui/dialog_base.h"
#include "lib/core/ui/layout.h"

/// Why a field of RRGGBB is refused that holds anything but one to six hexadecimal digits.
inline constexpr char kColourRefusal[] = "色は、RRGGBB の16進数で指定して下さい。";

std::optional<COLORREF> pickColor(HWND owner, COLORREF initial);
/// The item holds RRGGBB. True when it was written.
bool pickColorToItem(FCDialogBase& dialog, int item);
/// Whether the item's RRGGBB shows again as typed, once stored: it holds one to six digits, or nothing (black), or is
/// disabled.
bool showsAgainAsColour(const FCDialogBase& dialog, int item);
/// An edit of RRGGBB with the button that picks the colour. `picked` runs after the button wrote one.
Layout colourField(FCDialogBase& dialog, int item, int buttonId, TextView caption = "参照...",
                   std::function<void()> picked = {});
