// The menus of a line editor.
#pragma once

#include "lib/core/ui/menu.h"

class QuilletEditView;

MenuItems viewMenuBar();
/// What can be added at a row, or done to it.
MenuItems commandMenu();
/// For a macro of the tree pane.
MenuItems macroMenu();
MenuItems paletteMenu();

/// Greys and checks the items of a popup that is about to open.
void updateMenu(QuilletEditView& view, HMENU popup);
