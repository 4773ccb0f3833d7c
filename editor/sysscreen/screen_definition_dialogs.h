// The dialogs of the lines that define the game's save, load, backlog, help and config screens, and of the lines
// that set up a release, shared libraries, the cursor, decryption keys and notify windows. Each is a
// `CommandDialogRunner`.
#pragma once

struct CommandEditParam;

// save_screen_dialog.cpp: for CMD_DEFSAVE and CMD_DEFLOAD
int runSaveScreenDialog(CommandEditParam& param);
// backlog_screen_dialog.cpp
int runBacklogScreenDialog(CommandEditParam& param);
// help_screen_dialog.cpp
int runHelpScreenDialog(CommandEditParam& param);
// config_screen_dialog.cpp
int runConfigScreenDialog(CommandEditParam& param);

// release_resource_dialog.cpp
int runReleaseResourceDialog(CommandEditParam& param);
// shared_libraries_dialog.cpp
int runSharedLibrariesDialog(CommandEditParam& param);
// destroy_control_dialog.cpp
int runDestroyControlDialog(CommandEditParam& param);
// mouse_cursor_dialog.cpp
int runMouseCursorDialog(CommandEditParam& param);
// decryption_key_dialog.cpp
int runDecryptionKeyDialog(CommandEditParam& param);
// notify_window_dialog.cpp
int runNotifyWindowDialog(CommandEditParam& param);
