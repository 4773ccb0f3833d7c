// Whether the wave device can play a sound file, and if not, why: the tests by which its decoders take a file, made
// before the file is placed, checked or released.
#pragma once

#include "lib/core/text/string.h"

enum class SoundFault {
    None,
    Unreadable,  ///< missing, or cannot be opened
    Folder,
    Empty,         ///< of no bytes
    Unrecognised,  ///< of no kind that a decoder takes
    WaveEncoding,  ///< a wave neither of PCM nor of IMA ADPCM, such as one of floating-point samples
    WaveLayout,    ///< PCM of a width, channel count or rate that cannot be played
    NoSamples,     ///< a header without sound, or one that contradicts itself
    WindowsMedia,  ///< recognised, but played as a sound of no length
    Opus,          ///< an Ogg stream of Opus in place of Vorbis
    NotVorbis,     ///< a file named as Ogg Vorbis that holds no readable Vorbis stream
};

struct SoundVerdict {
    SoundFault fault = SoundFault::None;
    FCString reason;  ///< a sentence for the author; empty when the sound plays

    bool playable() const { return fault == SoundFault::None; }
};

/// Looks at the file as the wave device would when it is loaded onto a channel.
SoundVerdict checkSoundFile(const char* path);
