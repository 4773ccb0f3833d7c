// The one sound output of a program: 64 channels, mixed on a thread of its own into the system's wave device.
#pragma once

#include <atomic>

#include "lib/core/system/thread.h"
#include "lib/media/sound/wave_mixer.h"

/// Without a sound device the object accepts every call and does nothing. A channel number out of range is ignored.
/// What is heard is about 0.37 seconds behind what is being mixed.
class FCWaveDevice {
public:
    static constexpr int kChannelCount = WaveMixer::kChannelCount;
    static constexpr int kAllChannels = WaveMixer::kAllChannels;

    FCWaveDevice();
    virtual ~FCWaveDevice();

    bool isAvailable() const { return available_; }
    bool isOpen() const { return open_; }
    /// Whether failures of the system's device are shown in message boxes; they are at first.
    void setShowErrors(bool show) { showErrors_ = show; }
    void setMuted(bool muted) { mixer_.setMuted(muted); }

    /// Sets the volume back to full and forgets the channel's notification targets.
    void load(int channel, const char* path, const WaveLoadOptions& options = {});
    /// Does nothing for a channel that is playing already.
    void play(int channel, bool rewind);
    /// A negative number stops every channel.
    void stop(int channel) { mixer_.stop(channel); }
    void stopAll() { stop(kAllChannels); }
    /// Stops the channel and closes its file.
    void release(int channel);

    /// Volumes run from 0 to kWaveFullGain; a negative one leaves its side as it is.
    void setVolume(int channel, int left, int right);
    /// Returns once the fade, of at most 65535 ms, has begun.
    void fade(int channel, int left, int right, unsigned milliseconds);

    /// For notifications and for waiting on a fade. Null for a number out of range.
    FCWaveChannel* channel(int number) { return mixer_.channel(number); }

private:
    class Output;
    enum Command : UINT {
        Quit = 1570,
        Fade = 1571,              ///< wParam: channel and duration; lParam: right and left volume (low word first)
        StartRepeatTimer = 1572,  ///< wParam: channel; lParam: seconds
    };

    void threadProc();
    void runMessageLoop(Output& output);
    /// Has the output thread carry the command out, and waits until it has.
    void send(Command command, WPARAM wParam, LPARAM lParam);
    void carryOut(UINT command, WPARAM wParam, LPARAM lParam);

    bool available_;
    std::atomic<bool> open_ = false;
    std::atomic<bool> showErrors_ = true;
    WaveMixer mixer_;
    FCThread thread_;
    FCCriticalSection commandLock_;
    FCEvent commandDone_{false, false};
};
