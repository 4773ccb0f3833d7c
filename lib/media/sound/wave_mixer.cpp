/*
 * Keeps the list of playing channels and adds them up into blocks of output. The lock guards that
 * list, which callers change from their threads while the output thread mixes, decodes ahead and
 * handles timers.
 */
#include "lib/media/sound/wave_mixer.h"

#include <emmintrin.h>

namespace {

// Packs two groups of four 32-bit sums into eight 16-bit samples at a time, with saturation: a sum
// of 40000 becomes 32767 instead of wrapping round.
void storeClamped(const WaveAccumulator& sums, std::span<int16_t, kWaveBlockSamples> out) {
    const auto* from = reinterpret_cast<const __m128i*>(sums.data());
    auto* to = reinterpret_cast<__m128i*>(out.data());
    for (size_t i = 0; i < out.size_bytes() / sizeof(__m128i); ++i)
        _mm_storeu_si128(to + i, _mm_packs_epi32(_mm_loadu_si128(from + 2 * i), _mm_loadu_si128(from + 2 * i + 1)));
}

}  // namespace

FCWaveChannel* WaveMixer::channel(int number) {
    return number >= 0 && number < kChannelCount ? &channels_[number] : nullptr;
}

void WaveMixer::load(int number, const char* path, const WaveLoadOptions& options) {
    FCWaveChannel* target = channel(number);
    if (!target)
        return;
    {
        // The lock covers just the removal. Once off the list the channel is no longer mixed, and
        // opening the file does not hold up the output.
        FCAutoLock locked(lock_);
        std::erase(playing_, target);
    }
    target->load(path, options);
}

int WaveMixer::play(int number, bool rewind) {
    FCWaveChannel* target = channel(number);
    // Zero means there is nothing to play. A negative result is a repeat time, so -5 returns 5 and
    // skips the rewind; a positive one returns 0.
    const int result = target ? target->start() : 0;
    if (result == 0)
        return 0;
    if (result > 0 && rewind)
        target->restart();

    FCAutoLock locked(lock_);
    // A second entry would have the channel mixed twice in each block.
    std::erase(playing_, target);
    playing_.push_back(target);
    return std::max(-result, 0);
}

void WaveMixer::stop(int number) {
    FCAutoLock locked(lock_);
    if (number < 0) {
        for (FCWaveChannel* playing : std::vector(playing_))
            stopPlaying(playing, true);
    } else if (FCWaveChannel* target = channel(number)) {
        stopPlaying(target, true);
    }
}

// The channel leaves the list before it is told to stop, so that a notification which starts it
// again is not undone by the removal.
void WaveMixer::stopPlaying(FCWaveChannel* channel, bool notify) {
    std::erase(playing_, channel);
    channel->stop(notify);
}

void WaveMixer::mix(std::span<int16_t, kWaveBlockSamples> out) {
    WaveAccumulator sums{};
    {
        FCAutoLock locked(lock_);
        // Walks a copy, because a notification may start or stop channels.
        for (FCWaveChannel* playing : std::vector(playing_)) {
            if (playing->mix(sums) == FCWaveChannel::Mixed::Finished)
                stopPlaying(playing, false);
        }
    }
    // Muting comes after the mixing, so the channels keep their pace and their notifications.
    if (muted_)
        sums.fill(0);
    storeClamped(sums, out);
}

void WaveMixer::decodeAhead() {
    FCAutoLock locked(lock_);
    // Walks the list itself and not a copy, so decoding must not start or stop a channel.
    for (FCWaveChannel* playing : playing_)
        playing->decodeAhead();
}

void WaveMixer::onTimer(UINT_PTR id) {
    // Not only the playing channels: a fade may be set going before the sound is.
    if (std::ranges::none_of(channels_, [id](FCWaveChannel& channel) { return channel.onTimer(id); }))
        WaveTimerService::current().kill(id);
}
