/*
 * Keeps the notes and settings last sent on a channel and turns them back into messages. record
 * sorts a message into that state; settingMessages and noteOffMessages read it. Their answers are
 * therefore right only if whatever is sent on the channel is also recorded.
 */
#include "runtime/display/players/midi_channel.h"

namespace {

constexpr uint8_t kModulation = 1;
constexpr uint8_t kPan = 10;
constexpr uint8_t kExpression = 11;
constexpr uint8_t kSustain = 64;
constexpr uint8_t kAllSoundOff = 120;
// The high seven bits of the bend. With low bits of 0 it gives 0x40 << 7 = 8192, the middle of 0
// to 16383.
constexpr uint8_t kBendCentre = 0x40;

/// In the order in which they are sent again.
constexpr uint8_t kKeptControllers[] = {kSustain, kModulation, kPan, kExpression};

}  // namespace

FCMidiChannel::FCMidiChannel(int number)
    : number_(static_cast<uint8_t>(number)),
      pitchBend_(message(MidiMessage::PitchBend, 0, kBendCentre)),
      programOrPressure_(message(MidiMessage::ChannelPressure, 0, 0)) {}

MidiMessage FCMidiChannel::message(MidiMessage::Kind kind, uint8_t first, uint8_t second) const {
    return {static_cast<uint8_t>(kind + number_), first, second};
}

void FCMidiChannel::record(MidiMessage message) {
    switch (message.kind()) {
        case MidiMessage::NoteOff: notes_.reset(message.first); break;
        // A velocity of 0 ends the note, just as NoteOff does.
        case MidiMessage::NoteOn: notes_.set(message.first, message.second > 0); break;
        case MidiMessage::Control: recordControl(message); break;
        case MidiMessage::Program:
        case MidiMessage::ChannelPressure: programOrPressure_ = message; break;
        case MidiMessage::PitchBend: pitchBend_ = message; break;
        default: break;
    }
}

void FCMidiChannel::recordControl(MidiMessage message) {
    if (message.first == kVolumeController)
        volume_ = message.second;
    if (message.first == kAllSoundOff)
        notes_.reset();
    // Slot n belongs to kKeptControllers[n], so both arrays need the same length.
    for (size_t slot = 0; slot < controllers_.size(); ++slot) {
        if (message.first == kKeptControllers[slot])
            controllers_[slot] = message;
    }
}

void FCMidiChannel::copySettings(const FCMidiChannel& other) {
    number_ = other.number_;
    volume_ = other.volume_;
    pitchBend_ = other.pitchBend_;
    programOrPressure_ = other.programOrPressure_;
    // A controller that other has never received keeps its present value here.
    for (size_t slot = 0; slot < controllers_.size(); ++slot) {
        if (other.controllers_[slot])
            controllers_[slot] = other.controllers_[slot];
    }
}

std::vector<MidiMessage> FCMidiChannel::settingMessages() const {
    std::vector messages{volumeMessage(), pitchBend_, programOrPressure_};
    for (const auto& controller : controllers_) {
        if (controller)
            messages.push_back(*controller);
    }
    return messages;
}

// The notes stay set until these messages are recorded in turn, which clears them because their
// velocity is 0.
std::vector<MidiMessage> FCMidiChannel::noteOffMessages() const {
    std::vector<MidiMessage> messages;
    for (uint8_t note = 0; note < notes_.size(); ++note) {
        if (notes_[note])
            messages.push_back(message(MidiMessage::NoteOn, note, 0));
    }
    return messages;
}
