/*
 * Applies echo and low-pass filtering to a channel's blocks in place. The echo reads from a ring
 * of earlier blocks, stored before any echo is added, so it depends on being called once for each
 * block in playing order.
 */
#include "lib/media/sound/wave_effects.h"

#include "lib/media/sound/fft.h"

namespace {

constexpr int kHistoryBlocks = 10;
// Nine blocks, 18432 frames: the longest delay that still falls on the oldest of ten slots.
constexpr int kLongestDelay = (kHistoryBlocks - 1) * kWaveBlockFrames;

}  // namespace

WaveEffects::WaveEffects() = default;
WaveEffects::~WaveEffects() = default;

void WaveEffects::reset(const WaveEffectOptions& options) {
    options_ = options;
    history_.clear();
}

void WaveEffects::applyLowPass(FCWaveBuffer& buffer) {
    if (!fft_)
        fft_ = std::make_unique<UxFFT>(kWaveBlockFrames);
    fft_->load(buffer.block(), kWaveChannels);
    fft_->forward();
    fft_->inverse();
    fft_->store(buffer.block());
}

void WaveEffects::applyEcho(FCWaveBuffer& buffer) {
    history_.resize(kHistoryBlocks);
    // Steps backwards, so that adding an age leads to older blocks: after 0 comes 9, and age 1 is
    // then slot 0.
    newest_ = (newest_ + kHistoryBlocks - 1) % kHistoryBlocks;
    history_[newest_] = buffer;

    int delay = options_.echoDelay;
    int gain = options_.echoGain;
    for (int tap = 0; tap <= options_.echoTaps && gain != 0 && delay <= kLongestDelay; ++tap) {
        mixHistory(buffer, delay, gain);
        gain /= 2;
        delay += kWaveBlockFrames;
    }
}

// A delay seldom falls on a block boundary, so two stored blocks supply the parts. For 5000
// frames, age is 2 and shift 904: the last 904 frames of block 3 come first, then block 2 from its
// start.
void WaveEffects::mixHistory(FCWaveBuffer& buffer, int delay, int gain) const {
    if (delay <= 0)
        return;
    const int age = delay / kWaveBlockFrames;
    const int shift = delay % kWaveBlockFrames;
    if (shift != 0)
        history(age + 1).addScaled(buffer, gain, kWaveBlockFrames - shift, 0);
    history(age).addScaled(buffer, gain, 0, shift);
}
