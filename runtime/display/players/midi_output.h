// The device that the MIDI player plays to.
#pragma once

#include <memory>

#include "runtime/display/players/midi_sink.h"

/// Calls may come from different threads, but never two at a time.
class MidiOutput : public MidiSink {
public:
    virtual bool open() = 0;
    /// Silences the device first.
    virtual void close() = 0;

    /// The system's MIDI mapper; null when the machine has none.
    static std::unique_ptr<MidiOutput> createMapper();
};
