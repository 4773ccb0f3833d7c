// Plays a Standard MIDI File into a sink, one timer tick at a time. It has no thread, lock or clock of its own.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "runtime/display/players/midi_channel.h"
#include "runtime/display/players/midi_track.h"

class MidiSequencer {
public:
    /// The time that one call of `tick` stands for.
    static constexpr unsigned kTickMs = 16;

    enum class Step {
        Playing,
        Looped,    ///< back at the loop point: `sendChannelStates` is due before the next tick
        Finished,  ///< the tracks have ended or a fade-out is complete: `stop` is due
    };

    explicit MidiSequencer(MidiSink& sink) : sink_(sink) {}

    /// Gets ready to play `file` from its start. With a `fadeInMs` of 0 it starts at full level.
    void start(std::vector<uint8_t> file, unsigned fadeInMs);
    Step tick();
    /// False, with nothing changed, when there is no time to fade in or no level left to fade from.
    bool beginFadeOut(unsigned fadeMs);
    /// Ends the sounding notes and any fade.
    void stop();

    /// With `loop` set, the end of the tracks leads back to `loopPointMs` from their start.
    void setLoop(bool loop, unsigned loopPointMs);
    void setMasterVolume(unsigned percent) { masterVolume_ = percent; }
    void sendVolumes();
    void sendChannelStates();

private:
    static constexpr int kFullLevel = 100;
    using Channels = std::array<FCMidiChannel, MidiMessage::kChannelCount>;

    struct Clock {
        uint32_t tempo = 120;  // beats per minute
        uint64_t ticksBeforeTempo = 0;
        uint64_t ticksSinceTempo = 0;
        uint32_t elapsedMs = 0;
        uint32_t tempoChangeMs = 0;
    };
    struct Fade {
        int level = kFullLevel;
        int step = 0;
        unsigned ticks = 0;
    };

    /// True when a fade-out has reached silence.
    bool stepFade();
    void saveLoopState();
    void restoreLoopState();
    /// False when the track had already ended.
    bool advance(FCMidiTrackCondition& position, uint64_t dueTick);
    /// False when the event has to be offered again.
    bool dispatch(const MidiEvent& event);
    void setTempo(uint32_t tempo);
    bool sendLong(const MidiEvent& event);
    void sendShort(MidiMessage message);

    MidiSink& sink_;
    std::vector<uint8_t> file_;
    MidiSong song_;
    unsigned masterVolume_ = kFullLevel;
    Fade fade_;
    bool loop_ = false;
    unsigned loopPointMs_ = 0;
    bool loopPointPassed_ = false;
    Channels channels_;
    Clock clock_;
    Channels loopChannels_;
    Clock loopClock_;
};
