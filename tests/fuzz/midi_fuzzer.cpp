// Standard MIDI Files, played for a while with a loop.
#include <cstdlib>

#include "runtime/display/players/midi_sequencer.h"

namespace {

// Bounds the run, as a looping file need never end by itself.
constexpr int kTicks = 50;

// Aborts on a data value above the MIDI limit or a long message larger than a sink must accept.
struct CheckingSink : MidiSink {
    unsigned sendShort(MidiMessage message) override {
        if (message.first > MidiMessage::kMaxData || message.second > MidiMessage::kMaxData)
            std::abort();
        return 0;
    }
    unsigned sendLong(std::span<const uint8_t> bytes) override {
        if (bytes.size() > kMaxLongMessage)
            std::abort();
        return 0;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CheckingSink sink;
    MidiSequencer sequencer(sink);
    // Two ticks are short against the 50 played, so looping is exercised too.
    sequencer.setLoop(true, 2 * MidiSequencer::kTickMs);
    sequencer.start({data, data + size}, 0);
    for (int tick = 0; tick < kTicks; ++tick) {
        if (sequencer.tick() == MidiSequencer::Step::Looped)
            sequencer.sendChannelStates();
    }
    sequencer.stop();
    return 0;
}
