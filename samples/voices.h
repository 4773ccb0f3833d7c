// The sample's voices: a babble of vowels at each speaker's pitch, made here rather than recorded.
#pragma once

#include "lib/core/files/byte_reader.h"
#include "lib/core/text/string.h"

/// A line that has a voice, named as a recording that the voice conversion takes.
struct SampleVoice {
    int id;
    int pitch;  ///< in Hz
    FCString message;
};

/// A wave file, 16-bit mono at 22,050 Hz, of about the time it takes to say the message.
Bytes speakSampleVoice(const SampleVoice& voice);

/// A wave file like the voices': a bell that rings for a second, the sample's one sound effect.
Bytes ringSampleChime();
