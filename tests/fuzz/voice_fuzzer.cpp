// Voice blocks.
#include "lib/media/sound/voice_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    VoiceReader reader({data, size});
    // One buffer is passed to every decode, until a call returns false.
    for (FCWaveBuffer buffer; reader.decode(buffer);) {
    }
    return 0;
}
