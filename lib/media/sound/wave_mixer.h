// The channels of the wave device and their sum, without the device or its thread.
#pragma once

#include <array>
#include <atomic>
#include <span>
#include <vector>

#include "lib/media/sound/wave_channel.h"

/// A channel number out of range is ignored. The mixer's lock is always entered before a channel's.
class WaveMixer {
public:
    static constexpr int kChannelCount = 64;
    static constexpr int kAllChannels = -1;

    /// Null for a number out of range.
    FCWaveChannel* channel(int number);

    /// A sound that is playing on the channel breaks off, and nobody is notified.
    void load(int number, const char* path, const WaveLoadOptions& options = {});
    /// Returns the seconds to give to the channel's `startRepeatTimer`, or 0 when it needs no timer.
    int play(int number, bool rewind);
    /// A negative number stops every channel.
    void stop(int number);
    /// The channels go on all the same.
    void setMuted(bool muted) { muted_ = muted; }

    // The work of the output thread

    void mix(std::span<int16_t, kWaveBlockSamples> out);
    void decodeAhead();
    void onTimer(UINT_PTR id);

private:
    void stopPlaying(FCWaveChannel* channel, bool notify);

    std::array<FCWaveChannel, kChannelCount> channels_;
    FCCriticalSection lock_;
    std::vector<FCWaveChannel*> playing_;  // in the order of starting
    std::atomic<bool> muted_ = false;
};
