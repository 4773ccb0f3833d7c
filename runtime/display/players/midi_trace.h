// The lines that the MIDI player writes for the debugger.
#pragma once

#include <string>

#include "runtime/display/players/midi_track.h"

std::string describeMetaEvent(const MidiEvent& event);
std::string describeLongMessage(std::span<const uint8_t> bytes);
std::string describeLongMessageError(unsigned error);
std::string describeShortMessageError(unsigned error, MidiMessage message);
/// For a message that has no status byte.
std::string describeScanError(MidiMessage message);
