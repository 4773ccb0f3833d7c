// What has last been sent on one MIDI channel.
#pragma once

#include <array>
#include <bitset>
#include <optional>
#include <vector>

#include "runtime/display/players/midi_sink.h"

class FCMidiChannel {
public:
    static constexpr uint8_t kVolumeController = 7;

    explicit FCMidiChannel(int number = 0);

    /// Takes note of a message for this channel, whose data bytes have seven bits.
    void record(MidiMessage message);
    /// Takes the settings that `other` has; the notes that sound here stay.
    void copySettings(const FCMidiChannel& other);

    MidiMessage volumeMessage() const { return message(MidiMessage::Control, kVolumeController, volume_); }
    /// The messages that bring a device to this state, but for the notes.
    std::vector<MidiMessage> settingMessages() const;
    /// The messages that end every sounding note.
    std::vector<MidiMessage> noteOffMessages() const;

private:
    MidiMessage message(MidiMessage::Kind kind, uint8_t first, uint8_t second) const;
    void recordControl(MidiMessage message);

    std::bitset<MidiMessage::kMaxData + 1> notes_;
    uint8_t number_;
    uint8_t volume_ = 100;
    MidiMessage pitchBend_;
    MidiMessage programOrPressure_;
    std::array<std::optional<MidiMessage>, 4> controllers_;
};
