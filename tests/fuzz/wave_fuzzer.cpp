// Wave files, uncompressed and IMA ADPCM, at any rate; and the signatures of compressed sound files.
#include "lib/media/sound/adpcm_wave.h"
#include "lib/media/sound/resampler.h"
#include "lib/media/sound/riff_wave.h"
#include "lib/media/sound/sound_signatures.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span file(data, size);
    decodeAdpcmWave(file);
    // An offset at or past the end gets an empty view, as subspan may not start beyond the size.
    isLayer3Stream(file, [file](size_t offset) { return offset < file.size() ? file.subspan(offset) : ByteView(); });
    oggContentOf(file);

    const auto wave = RiffWave::read(file);
    // Bytes that make no wave and a wave without a playable format both end here, as an empty
    // optional.
    if (const auto format = wave ? wave->playableFormat() : std::nullopt) {
        std::vector<int16_t> block(kWaveBlockSamples);
        const size_t frames = format->convert(file.subspan(wave->dataOffset, wave->dataSizeWithin(size)), block);
        RateConverter converter(format->rate, kWaveRate, kWaveChannels);
        std::vector<int16_t> converted;
        // The count is in frames, so it is multiplied by the channels to pass on just the samples
        // converted.
        converter.convert(std::span(block).first(frames * kWaveChannels), converted);
        converter.finish(converted);
    }
    return 0;
}
