// Placing a sound file into the project as music or as a sound effect, under a number.
#pragma once

#include "editor/model/project/definition_tables.h"
#include "editor/model/project/project_paths.h"

/// Where a sound of a library goes, and what the author is told and asked on the way.
struct SoundPlacement {
    SoundLibrary library;
    FCString target;
    const char* extension;         ///< without its dot: only files of it are placed
    const char* conversionNotice;  ///< for a source of another type
    FCString overwriteQuestion;
    const char* definitionQuestion;
    const char* definitionFile;  ///< in the config folder
};

/// For `SoundLibrary::Music` or `SoundLibrary::Effects`.
SoundPlacement soundPlacement(const ProjectPaths& paths, SoundLibrary library, int id);

/// Copies the file unchanged; a file that is its own target stays. False when the target is not there afterwards.
bool placeSoundFile(const FCString& source, const FCString& target);
