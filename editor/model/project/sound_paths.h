// The names of voice files below any voice folder, and sound files as lines of a resource list.
#pragma once

#include "editor/model/project/project_paths.h"

constexpr int kVoiceIdDigits = 5;

/// The folder of the voice's thousand, with its backslash.
FCString voiceSubfolder(int voiceId);
FCString voiceFileName(int voiceId);

enum class SoundFile { WaveEffect, Voice, OggEffect };

/// Adds the path and a line feed; false, adding nothing, for a negative id.
bool appendSoundPath(const ProjectPaths& paths, FCString& list, int id, SoundFile kind);
