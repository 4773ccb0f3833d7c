// The echo and the low-pass filter of a sound channel.
#pragma once

#include <memory>
#include <vector>

#include "lib/media/sound/wave_buffer.h"

class UxFFT;

struct WaveEffectOptions {
    enum Flag : unsigned { Echo = 0x01, LowPass1 = 0x10, LowPass2 = 0x20 };

    unsigned flags = 0;
    int echoDelay = 0;     ///< in frames; each further tap comes one block later
    int echoGain = 0;      ///< 0 to kWaveFullGain; each further tap has half of it
    int echoTaps = 0;      ///< the taps after the first
    int filterParam1 = 0;  ///< reserved: the filter's cut-off is fixed
    int filterParam2 = 0;
};

/// Takes its memory when an effect is first used, which on most channels is never.
class WaveEffects {
public:
    WaveEffects();
    ~WaveEffects();

    /// Forgets the sound that has passed.
    void reset(const WaveEffectOptions& options);

    /// Removes what lies above a quarter of the sample rate.
    void applyLowPass(FCWaveBuffer& buffer);
    /// Taps that reach further back than nine blocks are left out.
    void applyEcho(FCWaveBuffer& buffer);

private:
    void mixHistory(FCWaveBuffer& buffer, int delay, int gain) const;
    const FCWaveBuffer& history(size_t age) const { return history_[(newest_ + age) % history_.size()]; }

    WaveEffectOptions options_;
    std::vector<FCWaveBuffer> history_;  // a ring of the latest blocks, as they were before the echo
    size_t newest_ = 0;
    std::unique_ptr<UxFFT> fft_;
};
