// Wave files, uncompressed and IMA ADPCM.
#include "lib/media/sound/adpcm_wave.h"
#include "lib/media/sound/riff_wave.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span file(data, size);
    decodeAdpcmWave(file);

    const auto wave = RiffWave::read(file);
    if (const auto format = wave ? wave->playableFormat() : std::nullopt) {
        std::vector<int16_t> block(kWaveBlockSamples);
        format->convert(file.subspan(wave->dataOffset, wave->dataSizeWithin(size)), block);
    }
    return 0;
}
