/*
 * Runs one sound from loading to its end. Blocks circulate between two queues: decoding fills one
 * from the free queue and appends it to the play queue, and mixing plays the front one and returns
 * it. When the decoder runs dry, the state bits decide between a further pass, a wait for the
 * repeat timer and the end. One timer serves both fades and repeats, with waiting_ telling which.
 * lock_ guards the shared state and must be reentrant, because locked methods call one another.
 */
#include "lib/media/sound/wave_channel.h"

#include <cmath>
#include <numbers>

#include "lib/core/system/diagnostic.h"

namespace {

using enum WaveLoadOptions::State;

constexpr UINT kFadeTickMs = 100;
constexpr int kMsPerSecond = 1000;
constexpr int kBytesPerTenth = kWaveBytesPerSecond / 10;
constexpr int kLongestIgnoredSkip = 16;
constexpr size_t kBuffersAfterRepeat = 8;
/// Spreads the first plays of sounds that repeat at different intervals.
constexpr int kFirstRepeatSpread = 10;

unsigned stateWithEffects(unsigned state, const WaveEffectOptions& effects) {
    // The given effects replace the bits of the state entirely, so an effect set only there is
    // dropped.
    state &= ~(Echo | LowPass1 | LowPass2);
    if (effects.flags & WaveEffectOptions::Echo)
        state |= Echo;
    if (effects.flags & WaveEffectOptions::LowPass1)
        state |= LowPass1;
    if (effects.flags & WaveEffectOptions::LowPass2)
        state |= LowPass2;
    return state;
}

void showLoadFailure(const char* path, WaveFileType type) {
    const char* cause = type == WaveFileType::Unreadable
                            ? " は、\n存在しないか壊れています。無視して処理を継続します。"
                            : " は、\n再生できないフォーマットです。無視して処理を継続します。";
    messageBox(nullptr, (FCString("指定されたファイル\n") + path + cause).c_str(), "FCString class", kFailureBoxStyle);
}

template <class Queue>
void moveFirst(Queue& from, Queue& to) {
    to.push_back(std::move(from.front()));
    from.pop_front();
}

}  // namespace

int gainForVolume(int volume) {
    if (volume <= 0)
        return 0;
    // Half a cosine wave, shifted by one so that kWaveFullGain - 1 already reaches the full gain.
    // Rounding up keeps the gain of the smallest positive volume above 0.
    const double angle = std::numbers::pi * (std::min(volume, kWaveFullGain) + 1) / kWaveFullGain;
    return static_cast<int>(std::ceil((1 - std::cos(angle)) * kWaveFullGain / 2));
}

void FCWaveChannel::load(const char* path, const WaveLoadOptions& options) {
    WaveFileType type;
    {
        FCAutoLock locked(lock_);
        resetFor(options);
        type = createDecoder(path, options);
        if (decoder_)
            preload(options);
    }
    // The message box waits for the user, so it comes after the lock is released; otherwise the
    // output thread would block in mix.
    if (type < WaveFileType::Pcm)
        showLoadFailure(path, type);
}

void FCWaveChannel::resetFor(const WaveLoadOptions& options) {
    state_ = options.effects ? stateWithEffects(options.state, *options.effects) : options.state;
    started_ = waiting_ = endOfData_ = false;
    loopParam_ = options.loopParam;
    loopStart_ = options.loopStartBytes;
    effects_.reset(options.effects.value_or(WaveEffectOptions()));
    gains_ = {};
    timer_ = 0;
    notify_ = finishNotify_ = {};
    // Frees a thread that still waits for a fade of the previous sound.
    fadeOver_.set();
    discardQueue();
}

WaveFileType FCWaveChannel::createDecoder(const char* path, const WaveLoadOptions& options) {
    const WaveFileType type = options.type == WaveFileType::Unknown ? probeWaveFileType(path) : options.type;
    decoder_ = createWaveDecoder(type);
    if (decoder_) {
        // Must precede open, which may already read and descramble the beginning of the data.
        decoder_->setScramble(options.scramble);
        decoder_->open(path);
    }
    return type;
}

void FCWaveChannel::preload(const WaveLoadOptions& options) {
    if (has(DecodeAll)) {
        decodeAll();
        return;
    }
    const int64_t bytes = int64_t{std::max(options.preloadTenths, 0)} * kBytesPerTenth;
    // The 1 added covers the remainder and leaves at least one buffer for a preload of 0.
    setBufferCount(static_cast<size_t>(bytes / kWaveBlockBytes + 1));
    skip(options.skipBytes);
    // A timed repeat begins with a wait, and the timer then rewinds, which would throw away blocks
    // decoded here.
    if (!has(TimedRepeat))
        decodeAhead();
}

void FCWaveChannel::decodeAll() {
    freeQueue_.clear();
    try {
        for (FCWaveBuffer buffer; decoder_->decode(buffer);) {
            applyEffects(buffer);
            playQueue_.push_back(std::make_unique<FCWaveBuffer>(buffer));
        }
    } catch (const std::bad_alloc&) {
        // Gives back the blocks decoded so far before the error is passed on.
        playQueue_.clear();
        throw NotEnoughMemoryException("FCHeap - malloc");
    }
    // Everything is in the play queue now, so decodeBuffer must not ask the decoder again.
    endOfData_ = true;
}

// Counts free buffers only. The play queue is empty at this point, as resetFor has moved its
// blocks here for reuse.
void FCWaveChannel::setBufferCount(size_t count) {
    while (freeQueue_.size() > count)
        freeQueue_.pop_front();
    while (freeQueue_.size() < count)
        freeQueue_.push_back(std::make_unique<FCWaveBuffer>());
}

void FCWaveChannel::release() {
    FCAutoLock locked(lock_);
    started_ = false;
    timer_ = 0;
    fadeOver_.set();
    decoder_.reset();
    freeQueue_.clear();
    playQueue_.clear();
}

int FCWaveChannel::start() {
    FCAutoLock locked(lock_);
    if (started_ || !decoder_)
        return 0;
    decoder_->start();
    fadeOver_.set();
    started_ = true;
    waiting_ = has(TimedRepeat);
    // The first wait is 1 to 10 seconds: a loopParam_ of 25 gives -6. The caller has to start the
    // timer, since it must belong to the output thread.
    return waiting_ ? -(std::max(loopParam_, 0) % kFirstRepeatSpread + 1) : 1;
}

// Does nothing for a sound that is not started, so the targets hear of each start at most once.
// Blocks already decoded stay queued; restart discards them.
void FCWaveChannel::stop(bool notify) {
    Target onStop;
    Target onFinish;
    {
        FCAutoLock locked(lock_);
        if (!started_)
            return;
        started_ = waiting_ = false;
        timer_ = 0;
        fadeOver_.set();
        decoder_->stop();
        // The targets are copied under the lock and called after it, so that a callback does not
        // run with the channel locked.
        onStop = notify_;
        onFinish = finishNotify_;
    }
    if (onStop.object)
        onStop.object->onStop(notify);
    if (onFinish.object)
        onFinish.object->onFinish(onFinish.param);
}

void FCWaveChannel::restart() {
    FCAutoLock locked(lock_);
    if (!decoder_)
        return;
    rewind();
    decodeAhead();
}

bool FCWaveChannel::isStarted() const {
    FCAutoLock locked(lock_);
    return started_;
}

void FCWaveChannel::setNotify(FCWaveNotify* target, int param) {
    FCAutoLock locked(lock_);
    notify_ = {target, param};
}

void FCWaveChannel::setFinishNotify(FCWaveNotify* target, int param) {
    FCAutoLock locked(lock_);
    finishNotify_ = {target, param};
}

void FCWaveChannel::setVolume(int left, int right) {
    FCAutoLock locked(lock_);
    if (left >= 0)
        gains_.left = gainForVolume(left);
    if (right >= 0)
        gains_.right = gainForVolume(right);
}

void FCWaveChannel::fade(int left, int right, unsigned milliseconds) {
    FCAutoLock locked(lock_);
    if (has(TimedRepeat)) {  // the timer is taken
        setVolume(left, right);
        return;
    }
    // A fade that is still running is replaced by one that begins at the gains reached so far and
    // keeps its timer. 1000 ms make 11 steps of 100 ms, and 0 ms make one step.
    fadeOver_.reset();
    fade_ = {gains_, {gainForVolume(left), gainForVolume(right)}, static_cast<int>(milliseconds / kFadeTickMs + 1)};
    if (timer_ == 0)
        timer_ = WaveTimerService::current().start(kFadeTickMs);
}

void FCWaveChannel::stepFade() {
    ++fade_.step;
    // Computed from the starting point each time, so rounding does not add up and the last step
    // lands exactly on the target. From 100 to 0 in 4 steps gives 75, 50, 25, 0.
    const auto between = [this](int from, int to) { return from + (to - from) * fade_.step / fade_.steps; };
    gains_ = {between(fade_.from.left, fade_.to.left), between(fade_.from.right, fade_.to.right)};
    if (fade_.step == fade_.steps) {
        killTimer();
        fadeOver_.set();
    }
}

void FCWaveChannel::startRepeatTimer(int seconds) {
    FCAutoLock locked(lock_);
    // The sound may have been stopped since start returned; then no timer is wanted.
    if (waiting_)
        timer_ = WaveTimerService::current().start(static_cast<UINT>(std::max(seconds, 0)) * kMsPerSecond);
}

void FCWaveChannel::killTimer() {
    WaveTimerService::current().kill(std::exchange(timer_, 0));
}

bool FCWaveChannel::onTimer(UINT_PTR id) {
    FCAutoLock locked(lock_);
    // A message can still arrive for a timer that stop, release or load has forgotten; its id no
    // longer matches.
    if (id != timer_)
        return false;
    if (waiting_) {
        // The timer is periodic and would fire again. waiting_ must be false before decodeAhead,
        // which does nothing during a wait.
        killTimer();
        waiting_ = false;
        rewind();
        decodeAhead(kBuffersAfterRepeat);
    } else {
        stepFade();
    }
    return true;
}

void FCWaveChannel::discardQueue() {
    while (!playQueue_.empty())
        moveFirst(playQueue_, freeQueue_);
}

void FCWaveChannel::rewind() {
    discardQueue();
    decoder_->rewind();
    endOfData_ = has(DecodeAll) && !has(TimedRepeat);  // such a sound plays once for each load
}

void FCWaveChannel::decodeAhead(size_t count) {
    FCAutoLock locked(lock_);
    if (waiting_)  // the timer starts the sound afresh
        return;
    // Decodes in place and moves the buffer only on success, so at the end of the data it simply
    // stays free.
    for (; count > 0 && !freeQueue_.empty() && decodeBuffer(*freeQueue_.front()); --count)
        moveFirst(freeQueue_, playQueue_);
}

bool FCWaveChannel::decodeBuffer(FCWaveBuffer& buffer) {
    if (!decoder_ || endOfData_)
        return false;
    if (!decoder_->decode(buffer)) {
        // A repeat after 0 seconds needs no timer: it becomes an endless loop, as loopParam_ is 0.
        if (has(TimedRepeat) && loopParam_ == 0)
            state_ = (state_ & ~TimedRepeat) | Loop;
        // If the new pass yields no block either, the sound ends here rather than rewinding for
        // ever. endOfData_ then holds until the next rewind or load.
        endOfData_ = !has(Loop) || !loopRewind(buffer);
        if (endOfData_)
            return false;
    }
    applyEffects(buffer);
    return true;
}

bool FCWaveChannel::loopRewind(FCWaveBuffer& buffer) {
    decoder_->rewind();
    skip(loopStart_);
    // Counts the pass that begins now. A loopParam_ of 2 allows two rewinds, three passes in all,
    // and the second rewind clears Loop. A value of 0 is not counted, so the loop stays.
    if (loopParam_ > 0 && --loopParam_ == 0)
        state_ &= ~Loop;
    return decoder_->decode(buffer);
}

/// Exact to the frame, except in voice blocks, which can only be skipped whole.
void FCWaveChannel::skip(int bytes) {
    if (bytes <= kLongestIgnoredSkip)
        return;
    for (bytes -= bytes % kWaveFrameBytes; bytes > 0; bytes -= kWaveBlockBytes) {
        // The constructor limits the size to one block, so one and a half blocks are skipped as a
        // whole one and then a half. Skipped sound does not pass through the effects.
        FCWaveBuffer scratch(bytes);
        if (!decoder_->decode(scratch))
            return;
    }
}

void FCWaveChannel::applyEffects(FCWaveBuffer& buffer) {
    if (has(AnyLowPass))
        effects_.applyLowPass(buffer);
    else if (has(Echo))
        effects_.applyEcho(buffer);
}

// Finished leaves the channel started; it is up to the caller to call stop. A silent block still
// counts as Played, which keeps the timing.
FCWaveChannel::Mixed FCWaveChannel::mix(WaveAccumulator& accumulator) {
    FCAutoLock locked(lock_);
    if (!started_ || waiting_)
        return Mixed::Waiting;
    if (playQueue_.empty())
        decodeAhead(1);  // under load the output thread has had no idle time
    if (playQueue_.empty()) {
        if (!has(TimedRepeat))
            return Mixed::Finished;
        // Must be set first, because startRepeatTimer does nothing unless the channel is waiting.
        waiting_ = true;
        startRepeatTimer(loopParam_);
        return Mixed::Waiting;
    }

    const bool audible = playQueue_.front()->mixInto(accumulator, gains_.left, gains_.right);
    moveFirst(playQueue_, freeQueue_);
    // Unlike in stop, the target is called with the lock held, so it must not wait for another
    // thread that uses this channel.
    if (notify_.object && audible)
        notify_.object->onSound(notify_.param);
    else if (notify_.object)
        notify_.object->onSilent(notify_.param);
    return Mixed::Played;
}
