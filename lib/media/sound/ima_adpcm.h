// IMA ADPCM, a sample at a time: shared by wave files and voice data, for reading and for writing.
#pragma once

#include <cstdint>

class ImaAdpcm {
public:
    static constexpr int kCodeBits = 4;
    static constexpr unsigned kCodeMask = (1 << kCodeBits) - 1;

    ImaAdpcm() = default;
    /// A step index beyond the table counts as its last entry.
    ImaAdpcm(int16_t predictor, uint8_t stepIndex);

    /// The last sample decoded.
    int16_t predictor() const { return predictor_; }

    /// Takes the code from the low four bits.
    int16_t decode(unsigned code);
    uint8_t encode(int16_t sample);

private:
    int16_t predictor_ = 0;
    int stepIndex_ = 0;
};
