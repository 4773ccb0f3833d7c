// One playback slot of the wave device: a decoder, the blocks decoded ahead, a volume and a timer.
#pragma once

#include <deque>
#include <memory>
#include <optional>

#include "lib/core/system/event.h"
#include "lib/core/system/lock.h"
#include "lib/core/system/services.h"
#include "lib/media/sound/wave_decoder.h"
#include "lib/media/sound/wave_effects.h"
#include "lib/media/sound/wave_notify.h"

/// How a file is to be played. Positions count bytes of the output format.
struct WaveLoadOptions {
    enum State : unsigned {
        Once = 0,
        DecodeAll = 0x1,    ///< decode the whole file at once; it then plays one time, and not after a rewind
        Loop = 0x2,         ///< `loopParam` further passes, or endlessly for 0
        TimedRepeat = 0x4,  ///< play again `loopParam` seconds after each end
        Echo = 0x100,
        LowPass1 = 0x1000,
        LowPass2 = 0x2000,
        AnyLowPass = 0xF000,  ///< rules out the echo
    };

    unsigned state = Once;
    int loopParam = 0;
    WaveFileType type = WaveFileType::Unknown;
    int preloadTenths = 20;                         ///< of a second, decoded ahead
    std::optional<WaveEffectOptions> effects = {};  ///< when given, decides the effect bits of `state`
    WaveScramble scramble = {};
    int skipBytes = 0;
    int loopStartBytes = 0;  ///< where each further pass begins
};

/// Periodic timers that post WM_TIMER to the calling thread.
class WaveTimerService : public Service<WaveTimerService> {
public:
    virtual UINT_PTR start(UINT milliseconds) { return SetTimer(nullptr, 0, milliseconds, nullptr); }
    virtual void kill(UINT_PTR id) { KillTimer(nullptr, id); }
};

/// The gain for a volume from 0 to kWaveFullGain, on an S-shaped curve.
int gainForVolume(int volume);

/// `fade`, `startRepeatTimer`, `onTimer` and `mix` work with timers and belong to the output thread. The other
/// operations may be called from any thread.
class FCWaveChannel {
public:
    enum class Mixed { Finished, Played, Waiting };

    /// Tells the user about a file that is missing or of an unknown format. Forgets the notification targets.
    void load(const char* path, const WaveLoadOptions& options);
    void release();

    /// 0 when there is nothing to start, 1 when the sound begins at once, and for a timed repeat minus the seconds
    /// for `startRepeatTimer`.
    int start();
    void stop(bool notify);
    /// Goes back to the beginning of the sound.
    void restart();
    bool isStarted() const;

    /// The target receives `onSilent`, `onSound` and `onStop`. Null takes it away.
    void setNotify(FCWaveNotify* target, int param);
    /// The target receives `onFinish`.
    void setFinishNotify(FCWaveNotify* target, int param);

    /// A negative volume leaves its side as it is.
    void setVolume(int left, int right);
    void fade(int left, int right, unsigned milliseconds);
    /// False when a fade is still running after that time.
    bool waitForFade(DWORD milliseconds = INFINITE) const { return fadeOver_.wait(milliseconds) == WAIT_OBJECT_0; }

    void startRepeatTimer(int seconds);
    /// False for a timer that is not the channel's.
    bool onTimer(UINT_PTR id);

    /// Decodes into up to `count` free buffers.
    void decodeAhead(size_t count = SIZE_MAX);
    Mixed mix(WaveAccumulator& accumulator);

private:
    using BufferQueue = std::deque<std::unique_ptr<FCWaveBuffer>>;

    struct Gains {
        int left = kWaveFullGain;
        int right = kWaveFullGain;
    };
    struct Fade {
        Gains from;
        Gains to;
        int steps = 0;
        int step = 0;
    };
    struct Target {
        FCWaveNotify* object = nullptr;
        int param = 0;
    };

    bool has(unsigned bits) const { return (state_ & bits) != 0; }
    void resetFor(const WaveLoadOptions& options);
    WaveFileType createDecoder(const char* path, const WaveLoadOptions& options);
    void preload(const WaveLoadOptions& options);
    void decodeAll();
    void setBufferCount(size_t count);
    void discardQueue();
    void rewind();
    bool decodeBuffer(FCWaveBuffer& buffer);
    bool loopRewind(FCWaveBuffer& buffer);
    void skip(int bytes);
    void applyEffects(FCWaveBuffer& buffer);
    void stepFade();
    void killTimer();

    FCCriticalSection lock_;
    FCEvent fadeOver_{true, true};
    unsigned state_ = WaveLoadOptions::Once;
    bool started_ = false;
    bool waiting_ = false;  // for the repeat timer
    bool endOfData_ = false;
    int loopParam_ = 0;
    int loopStart_ = 0;
    std::unique_ptr<FCWaveDecoder> decoder_;
    BufferQueue freeQueue_;
    BufferQueue playQueue_;
    WaveEffects effects_;
    Gains gains_;
    Fade fade_;
    UINT_PTR timer_ = 0;  // other threads cannot kill it and only forget it; the mixer kills a timer that nobody owns
    Target notify_;
    Target finishNotify_;
};
