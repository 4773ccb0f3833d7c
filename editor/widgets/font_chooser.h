// Choosing a font together with the way in which the game prints it.
#pragma once

#include <windows.h>

#include "editor/model/commands/font_spec.h"

/// Changes the font on OK only, and is then true.
bool chooseFont(HWND owner, FontSpec& font);
