// Filling dialog items with sounds, voices, pictures and sequences that the author picks.
#pragma once

#include "editor/model/project/definition_tables.h"
#include "editor/widgets/file_items.h"

/// The number of the chosen entry. `path` names the list of a library that is not loaded yet.
std::optional<int> showSoundLibrary(EditorHost& host, SoundLibrary library, HWND owner = nullptr,
                                    const FCString& path = {});

// These are true when the item was written.

bool pickSoundToItem(EditorDialog& dialog, int item);
bool pickAmbientToItem(EditorDialog& dialog, int item);
bool pickVoiceToItem(EditorDialog& dialog, int item);
/// Starts the project's thumbnail tool, from which the author drops a file. Without a tool, or while Shift is held,
/// an open dialog fills the item.
bool pickImageWithTool(EditorDialog& dialog, int item, const FileChoice& choice);
/// The same, leaving only the number at the start of the file's name.
bool chooseImageNumberForItem(EditorDialog& dialog, int item, const FileChoice& choice);
/// Offers the CGs that were used last.
bool pickCgFromThumbnails(EditorDialog& dialog, int item);
/// Lets the author make a sequence file, and writes its name.
bool makeSequenceToItem(EditorDialog& dialog, int item);

/// The item that holds the id from which `findUnusedCgId` starts.
inline constexpr int kBaseCgItem = 1272;
/// `direction`: -1 below the base, 0 from it on, 1 above it.
std::optional<int> findUnusedCgId(EditorDialog& dialog, int resultItem, int direction, int messageItem = kHintItem);
