// Where a MIDI sequence is played to, and the short messages that it is made of.
#pragma once

#include <cstdint>
#include <span>
#include <string>

/// A status byte with up to two data bytes.
struct MidiMessage {
    enum Kind : uint8_t {
        NoteOff = 0x80,
        NoteOn = 0x90,
        KeyPressure = 0xA0,
        Control = 0xB0,
        Program = 0xC0,
        ChannelPressure = 0xD0,
        PitchBend = 0xE0,
        System = 0xF0,
    };
    static constexpr int kChannelCount = 16;
    static constexpr uint8_t kMaxData = 0x7F;

    uint8_t status = 0;
    uint8_t first = 0;
    uint8_t second = 0;

    Kind kind() const { return static_cast<Kind>(status - channel()); }
    int channel() const { return status % kChannelCount; }
    /// The form that a device takes.
    uint32_t packed() const { return status | first << 8 | second << 16; }
};

class MidiSink {
public:
    /// The answer to a long message that should be offered again later. Success is 0.
    static constexpr unsigned kNotReady = 67;
    static constexpr size_t kMaxLongMessage = 4096;

    virtual ~MidiSink() = default;

    virtual unsigned sendShort(MidiMessage message) = 0;
    virtual unsigned sendLong(std::span<const uint8_t> bytes) = 0;
    /// Takes a line for the debugger.
    virtual void trace(const std::string& /*line*/) {}
};
