// The scenario's MIDI player: a sequencer driven by a multimedia timer, and a thread that starts and stops it.
#pragma once

#include <atomic>
#include <memory>
#include <optional>

#include "lib/core/system/event.h"
#include "lib/core/system/lock.h"
#include "lib/core/system/thread.h"
#include "lib/core/text/string.h"
#include "runtime/display/players/midi_output.h"
#include "runtime/display/players/midi_sequencer.h"

/// Each request returns when the player's thread has carried it out. Without a device every request is ignored.
class FCMidi {
public:
    enum Mode { AtOnce = 0, FadeIn = 4, FadeOut = 5 };

    explicit FCMidi(std::unique_ptr<MidiOutput> output = MidiOutput::createMapper());
    virtual ~FCMidi();

    bool hasDevice() const { return output_ != nullptr; }
    bool isPlaying() const { return playing_; }

    /// Stops what is playing. The time counts only with FadeIn.
    void play(const char* path, int mode = AtOnce, unsigned fadeMs = 0);
    /// The time counts only with FadeOut, after which the player stops by itself.
    void stop(int mode = AtOnce, unsigned fadeMs = 0);
    void setVolume(unsigned percent);
    /// Holds for the files played later too.
    void setLoop(bool loop, unsigned loopPointMs = 0);

private:
    enum Request : UINT { Quit = 1504, Play = 1505, Stop = 1506, SetVolume = 1508, AfterTick = 1509 };

    void send(Request request, WPARAM wParam = 0, LPARAM lParam = 0);
    void threadProc();
    void carryOut(const MSG& request);
    void startPlaying(unsigned fadeInMs);
    void stopPlaying(unsigned fadeOutMs);
    void resumeAfterTick();
    bool loadMidi(unsigned fadeInMs);
    static void CALLBACK timerProc(UINT id, UINT message, DWORD_PTR player, DWORD_PTR, DWORD_PTR);
    void tick();

    std::unique_ptr<MidiOutput> output_;
    UINT timerResolution_ = 1;
    UINT timer_ = 0;
    std::atomic<bool> playing_ = false;  // the device is open

    FCCriticalSection playbackLock_;  // over the sequencer, and so over every message to the device
    std::optional<MidiSequencer> sequencer_;
    MidiSequencer::Step lastStep_ = MidiSequencer::Step::Finished;  // unless Playing, ticks do nothing

    FCThread thread_;
    FCCriticalSection requestLock_;
    FCEvent requestDone_{false, false};
    FCString path_;
};
