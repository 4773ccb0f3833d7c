// The menu bar of the main window and the context menu of the project tree.
#pragma once

#include <windows.h>

class ImageEdit;

HMENU buildMainMenu(ImageEdit& editor);
/// For when one of its popups is about to open.
void prepareMainMenuPopup(ImageEdit& editor, HMENU popup);
void runMainMenuCommand(ImageEdit& editor, int id);

/// Selects the node at a screen position, if any, and offers its commands.
void runNodeMenu(ImageEdit& editor, POINT position);
