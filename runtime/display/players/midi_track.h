// The tracks of a Standard MIDI File, read in place an event at a time.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "lib/core/files/byte_reader.h"
#include "runtime/display/players/midi_sink.h"

struct MidiEvent {
    enum class Kind { Ignored, Short, SystemExclusive, Escape, Meta };
    static constexpr uint8_t kEndOfTrack = 0x2F;
    static constexpr uint8_t kTempo = 0x51;

    Kind kind = Kind::Ignored;
    MidiMessage message;  ///< of a meta event: the type is the first data byte
    ByteView data;        ///< of the kinds that state a length

    bool isMeta(uint8_t type) const { return kind == Kind::Meta && message.first == type; }
    /// Whole beats per minute; 0 unless this is a tempo event with a usable value.
    uint32_t tempo() const;
};

/// A read position in a track.
struct FCMidiTrackCondition {
    uint64_t tick = 0;  ///< of the last event taken
    bool ended = true;
    ByteReader reader{ByteView()};
    uint8_t runningStatus = 0;

    /// Takes the next event unless it comes after `dueTick`. An event that is cut short ends the track.
    std::optional<MidiEvent> takeEvent(uint64_t dueTick);
};

struct FCMidiTrack {
    FCMidiTrackCondition position;
    FCMidiTrackCondition loopPosition;
};

struct MidiSong {
    uint16_t division = 0;  ///< ticks per quarter note
    std::vector<FCMidiTrack> tracks;

    /// The tracks point into `bytes`. A file of another kind has none.
    static MidiSong read(ByteView bytes);
};
