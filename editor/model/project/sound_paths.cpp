/*
 * Builds voice file names from ids and adds sound paths to a list, one per line.
 */
#include "editor/model/project/sound_paths.h"

// Voice 12345 belongs to "12\" and voice 345 to "00\".
FCString voiceSubfolder(int voiceId) {
    constexpr int kVoicesPerFolder = 1000;
    return FCString().appendInt(voiceId / kVoicesPerFolder, 10, 2, '0') + "\\";
}

FCString voiceFileName(int voiceId) {
    return FCString().appendInt(voiceId, 10, kVoiceIdDigits, '0') + ".v";
}

bool appendSoundPath(const ProjectPaths& paths, FCString& list, int id, SoundFile kind) {
    if (id < 0)
        return false;
    if (kind == SoundFile::Voice)
        list += paths.getVoicePath(id);
    else
        list += paths.getSoundEffectPath(id, kind == SoundFile::OggEffect ? ".ogg" : nullptr);
    list += '\n';
    return true;
}
