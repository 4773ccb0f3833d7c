/*
 * Turns the blocks of an IMA ADPCM wave file into interleaved 16-bit samples. The header is
 * checked first, then the data is walked block by block, and each block adds its frames to the end
 * of the output. A block carries its own predictor and step index, so no decoder state passes from
 * one to the next.
 */
#include "lib/media/sound/adpcm_wave.h"

#include "lib/media/sound/ima_adpcm.h"
#include "lib/media/sound/riff_wave.h"

namespace {

// A block opens with a header for each channel: the first sample, the step index and a spare byte. Then the channels
// take turns with a word of codes each, the lowest nibble first.
constexpr size_t kHeaderBytes = 4;
constexpr size_t kStepIndexOffset = 2;
constexpr size_t kWordBytes = 4;
constexpr size_t kCodesPerByte = 2;

/// The frames that the first `bytes` bytes of a block hold in every channel.
size_t framesIn(size_t bytes, size_t channels) {
    if (bytes < kHeaderBytes * channels)
        return 0;
    const size_t codeBytes = bytes - kHeaderBytes * channels;
    const size_t turnBytes = kWordBytes * channels;
    const size_t earlierChannels = turnBytes - kWordBytes;
    // A turn's words follow channel order, so a cut turn counts only the bytes that reach the last
    // channel. Of 14 bytes in stereo, 6 are codes, 2 of them for the second channel: 1 + 2 * 2 = 5
    // frames.
    const size_t lastTurn = std::max(codeBytes % turnBytes, earlierChannels) - earlierChannels;
    return 1 + (codeBytes / turnBytes * kWordBytes + lastTurn) * kCodesPerByte;
}

void decodeBlock(std::span<const uint8_t> block, size_t channels, std::span<int16_t> out) {
    const auto codes = block.subspan(kHeaderBytes * channels);
    for (size_t channel = 0; channel < channels; ++channel) {
        const auto header = block.subspan(channel * kHeaderBytes, kHeaderBytes);
        ImaAdpcm adpcm(sampleAt(header.data()), header[kStepIndexOffset]);
        out[channel] = adpcm.predictor();
        for (size_t code = 0; code + 1 < out.size() / channels; ++code) {
            const size_t byte = code / kCodesPerByte;
            // In stereo, code 9 of channel 1 lies in its byte 4, at (1 * 2 + 1) * 4 = 12.
            const unsigned pair = codes[(byte / kWordBytes * channels + channel) * kWordBytes + byte % kWordBytes];
            out[(code + 1) * channels + channel] = adpcm.decode(pair >> code % kCodesPerByte * ImaAdpcm::kCodeBits);
        }
    }
}

}  // namespace

DecodedWave decodeAdpcmWave(std::span<const uint8_t> file) {
    const auto header = RiffWave::read(file);
    if (!header || header->formatTag != RiffWave::kImaAdpcm || header->bitsPerSample != ImaAdpcm::kCodeBits)
        return {};
    DecodedWave wave{{.rate = header->sampleRate, .channels = header->channels}, {}};
    const size_t channels = header->channels;
    const size_t blockFrames = header->samplesPerBlock;
    // A full block must hold the frames it claims, or decodeBlock would read past its end.
    if (!wave.format.isPlayable() || blockFrames == 0 || blockFrames > framesIn(header->blockAlign, channels))
        return {};

    auto data = file.subspan(header->dataOffset, header->dataSizeWithin(file.size()));
    wave.samples.reserve(data.size() * kCodesPerByte);
    // A short last block gives what it holds; less than a header gives 0 and ends the loop.
    while (const size_t frames = std::min(blockFrames, framesIn(data.size(), channels))) {
        const auto block = data.first(std::min<size_t>(data.size(), header->blockAlign));
        wave.samples.resize(wave.samples.size() + frames * channels);
        decodeBlock(block, channels, std::span(wave.samples).last(frames * channels));
        data = data.subspan(block.size());
    }
    return wave;
}
