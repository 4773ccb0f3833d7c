/*
 * Hands play, stop and volume requests to one thread, which opens and closes the device, while a
 * multimedia timer drives the sequencer. send posts a request and waits until carryOut signals
 * requestDone_. Ticks run under playbackLock_ and post AfterTick when the tracks loop or finish,
 * so that the thread does the follow-up work. lastStep_ links the two sides.
 */
#include "runtime/display/players/midi_player.h"

#include <mmsystem.h>

#include "lib/core/files/file.h"

using Step = MidiSequencer::Step;

FCMidi::FCMidi(std::unique_ptr<MidiOutput> output) : output_(std::move(output)) {
    if (!output_)
        return;
    sequencer_.emplace(*output_);
    if (TIMECAPS capabilities; timeGetDevCaps(&capabilities, sizeof capabilities) == MMSYSERR_NOERROR)
        timerResolution_ = capabilities.wPeriodMin;
    timeBeginPeriod(timerResolution_);
    // Waits until threadProc has its message queue, because a request posted earlier could be
    // lost.
    if (thread_.start([this] { threadProc(); }))
        requestDone_.wait();
}

FCMidi::~FCMidi() {
    if (!output_)
        return;
    send(Quit);
    thread_.wait();
    timeEndPeriod(timerResolution_);
}

void FCMidi::play(const char* path, int mode, unsigned fadeMs) {
    // Held until send returns, so that another play cannot change path_ before the thread has read
    // it. send takes the same lock again, which must let its owner in.
    FCAutoLock locked(requestLock_);
    path_ = path;
    send(Play, mode, fadeMs);
}

void FCMidi::stop(int mode, unsigned fadeMs) {
    send(Stop, mode, fadeMs);
}

void FCMidi::setVolume(unsigned percent) {
    send(SetVolume, percent);
}

void FCMidi::setLoop(bool loop, unsigned loopPointMs) {
    FCAutoLock locked(playbackLock_);
    if (sequencer_)
        sequencer_->setLoop(loop, loopPointMs);
}

void FCMidi::send(Request request, WPARAM wParam, LPARAM lParam) {
    // Lets one request through at a time, so that requestDone_ answers the caller that waits. The
    // player's own thread must not come here, as it would wait for itself.
    FCAutoLock locked(requestLock_);
    if (thread_.postMessage(request, wParam, lParam))
        requestDone_.wait();
}

void FCMidi::threadProc() {
    MSG message;
    PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE);  // gives the thread its message queue
    requestDone_.set();
    do {
        GetMessageA(&message, nullptr, 0, 0);
        // Requests are posted to the thread and have no window; messages for a window are passed
        // over.
        if (!message.hwnd)
            carryOut(message);
    } while (message.hwnd || message.message != Quit);
}

void FCMidi::carryOut(const MSG& request) {
    const auto fadeMsFor = [&](Mode mode) {
        return request.wParam == mode ? static_cast<unsigned>(request.lParam) : 0;
    };
    switch (request.message) {
        case Quit: stopPlaying(0); break;
        case Play: startPlaying(fadeMsFor(FadeIn)); break;
        case Stop: stopPlaying(fadeMsFor(FadeOut)); break;
        case SetVolume: {
            FCAutoLock locked(playbackLock_);
            sequencer_->setMasterVolume(request.wParam);
            // The device is open only while playing; otherwise the new volume waits for the next
            // file.
            if (playing_)
                sequencer_->sendVolumes();
            break;
        }
        case AfterTick: resumeAfterTick(); return;  // nobody waits for this one
        default: return;
    }
    requestDone_.set();
}

void FCMidi::startPlaying(unsigned fadeInMs) {
    stopPlaying(0);
    if (!loadMidi(fadeInMs) || !output_->open())
        return;
    // Set before the timer starts, because stopPlaying does nothing without it and has to close
    // the device if timeSetEvent fails.
    playing_ = true;
    {
        FCAutoLock locked(playbackLock_);
        lastStep_ = Step::Playing;
    }
    timer_ = timeSetEvent(MidiSequencer::kTickMs, timerResolution_, timerProc, reinterpret_cast<DWORD_PTR>(this),
                          TIME_PERIODIC | TIME_KILL_SYNCHRONOUS);
    if (timer_ == 0)
        stopPlaying(0);
}

bool FCMidi::loadMidi(unsigned fadeInMs) {
    try {
        Bytes file = readWholeFile(path_.c_str());
        FCAutoLock locked(playbackLock_);
        sequencer_->start(std::move(file), fadeInMs);
        return true;
    } catch (const std::bad_alloc&) {
        NotEnoughMemoryException("FCMidi - loadMidi").show();
    } catch (const Diagnostic&) {
        // The user has seen why the file cannot be read, and has cancelled.
    }
    return false;
}

void FCMidi::stopPlaying(unsigned fadeOutMs) {
    if (!playing_)
        return;
    {
        FCAutoLock locked(playbackLock_);
        // Once a fade has begun the timer keeps running, and the tick that reaches silence posts
        // AfterTick to complete the stop.
        if (lastStep_ != Step::Finished && sequencer_->beginFadeOut(fadeOutMs))
            return;
        // Ticks are idle from here on, so none can start a note after the note-offs.
        lastStep_ = Step::Finished;
        sequencer_->stop();
    }
    // Outside the lock, because this waits for a tick that is under way.
    if (timer_ != 0)
        timeKillEvent(std::exchange(timer_, 0));
    output_->close();
    playing_ = false;
}

/// Restarts the loop or stops, as the last tick asked. If the file has been replaced since, nothing is due.
void FCMidi::resumeAfterTick() {
    {
        FCAutoLock locked(playbackLock_);
        if (lastStep_ == Step::Looped) {
            sequencer_->sendChannelStates();
            lastStep_ = Step::Playing;
        }
        if (lastStep_ == Step::Playing)
            return;
    }
    stopPlaying(0);
}

void CALLBACK FCMidi::timerProc(UINT, UINT, DWORD_PTR player, DWORD_PTR, DWORD_PTR) {
    reinterpret_cast<FCMidi*>(player)->tick();
}

void FCMidi::tick() {
    FCAutoLock locked(playbackLock_);
    if (lastStep_ != Step::Playing)
        return;
    try {
        lastStep_ = sequencer_->tick();
    } catch (const std::bad_alloc&) {
        // An exception must not leave the timer callback, so a lack of memory ends the file
        // instead.
        lastStep_ = Step::Finished;
    }
    if (lastStep_ != Step::Playing)
        thread_.postMessage(AfterTick);
}
