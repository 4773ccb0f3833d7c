// One block of decoded sound on its way from a decoder to the mixer.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "lib/media/sound/wave_format.h"

/// The sum of all channels for one block of output.
using WaveAccumulator = std::array<int32_t, kWaveBlockSamples>;

/// True when every sample lies within -threshold..threshold.
bool samplesWithin(std::span<const int16_t> samples, int threshold);

class FCWaveBuffer {
public:
    /// A buffer of fewer bytes than a block asks a decoder for less. There is room for a block behind it all the
    /// same, for decoders that cannot give part of one.
    explicit FCWaveBuffer(int size = kWaveBlockBytes);

    int size() const { return size_; }
    /// The bytes that came from the source; what follows them is zero.
    int valid() const { return valid_; }
    void setValid(int bytes);

    /// The first `size` bytes, left and right interleaved.
    std::span<int16_t> samples() { return block().first(size_ / sizeof(int16_t)); }
    std::span<int16_t> block() { return samples_; }
    std::span<const int16_t> block() const { return samples_; }

    bool isSilent() const { return silent_; }
    void setSilent(bool silent) { silent_ = silent; }

    /// Makes the buffer all zero, silent and valid throughout.
    void clear();
    /// Marks the buffer silent when it holds nothing but faint noise.
    void markSilence();
    /// As markSilence with a threshold of the caller's. With 0 or less the buffer always counts as sounding.
    void markSilenceWithin(int threshold);

    /// Adds the block at the given gains; false when that adds nothing audible.
    bool mixInto(WaveAccumulator& accumulator, int left, int right) const;
    /// Adds the frames from `sourceFrame` on to those of `target` from `targetFrame` on, to the end of either block.
    void addScaled(FCWaveBuffer& target, int gain, int sourceFrame, int targetFrame) const;

private:
    std::array<int16_t, kWaveBlockSamples> samples_{};
    int size_;
    int valid_ = 0;
    bool silent_ = true;
};
