/*
 * Turns elapsed time into file ticks and sends the events that are due, track by track, to the
 * sink. tick drives the rest: it moves the clock, steps the fade, saves the loop point and
 * advances the tracks. Short messages pass through sendShort, which records them in channels_ and
 * scales volumes by master volume and fade level. That record lets stop end the sounding notes and
 * a loop restore the settings. start has to come before the first tick.
 */
#include "runtime/display/players/midi_sequencer.h"

#include <algorithm>

#include "runtime/display/players/midi_trace.h"

namespace {

constexpr unsigned kTicksPerFadeStep = 5;
constexpr unsigned kPercent = 100;
constexpr uint64_t kMsPerMinute = 60'000;

// Needs a fadeMs above 0. For 2000 ms the step is 16 * 5 * 100 / 2000 = 4, taken every 80 ms,
// which makes 25 steps. The smallest step is 1, so no fade lasts longer than about 8 seconds.
int fadeStepFor(unsigned fadeMs) {
    return static_cast<int>(std::max(1u, MidiSequencer::kTickMs * kTicksPerFadeStep * kPercent / fadeMs));
}

}  // namespace

void MidiSequencer::start(std::vector<uint8_t> file, unsigned fadeInMs) {
    file_ = std::move(file);
    // The tracks go on reading from file_, so it has to be in place first and stay unchanged.
    song_ = MidiSong::read(file_);
    for (int number = 0; number < MidiMessage::kChannelCount; ++number)
        channels_[number] = loopChannels_[number] = FCMidiChannel(number);
    clock_ = loopClock_ = {};
    loopPointPassed_ = false;
    fade_ = fadeInMs == 0 ? Fade() : Fade{.level = 0, .step = fadeStepFor(fadeInMs)};
}

MidiSequencer::Step MidiSequencer::tick() {
    clock_.elapsedMs += kTickMs;
    const uint64_t msSinceTempo = clock_.elapsedMs - clock_.tempoChangeMs;
    // Counted from the last tempo change, so that rounding does not build up. At tempo 120 and
    // division 480, 500 ms give 500 * 120 * 480 / 60000 = 480 ticks.
    clock_.ticksSinceTempo = msSinceTempo * clock_.tempo * song_.division / kMsPerMinute;
    const uint64_t dueTick = clock_.ticksBeforeTempo + clock_.ticksSinceTempo;

    if (stepFade())
        return Step::Finished;
    // Saved before the tracks advance, so that the events due in this tick are played again after
    // a loop.
    if (!loopPointPassed_ && clock_.elapsedMs >= loopPointMs_)
        saveLoopState();

    bool running = false;
    // Every track has to advance, hence |= and not a short-circuiting ||.
    for (FCMidiTrack& track : song_.tracks)
        running |= advance(track.position, dueTick);
    if (running)
        return Step::Playing;
    if (!loop_)
        return Step::Finished;
    restoreLoopState();
    return Step::Looped;
}

bool MidiSequencer::beginFadeOut(unsigned fadeMs) {
    if (fadeMs == 0 || fade_.level == 0)
        return false;
    fade_ = {.level = fade_.level, .step = -fadeStepFor(fadeMs)};
    return true;
}

void MidiSequencer::stop() {
    for (const FCMidiChannel& channel : channels_) {
        for (const MidiMessage message : channel.noteOffMessages())
            sendShort(message);
    }
    fade_ = {};
}

void MidiSequencer::setLoop(bool loop, unsigned loopPointMs) {
    loop_ = loop;
    loopPointMs_ = loopPointMs;
}

void MidiSequencer::sendVolumes() {
    for (const FCMidiChannel& channel : channels_)
        sendShort(channel.volumeMessage());
}

void MidiSequencer::sendChannelStates() {
    for (const FCMidiChannel& channel : channels_) {
        for (const MidiMessage message : channel.settingMessages())
            sendShort(message);
    }
}

bool MidiSequencer::stepFade() {
    if (fade_.step == 0 || ++fade_.ticks % kTicksPerFadeStep != 0)
        return false;
    fade_.level = std::clamp(fade_.level + fade_.step, 0, kFullLevel);
    if (fade_.level == 0 || fade_.level == kFullLevel)
        fade_.step = 0;
    sendVolumes();
    return fade_.level == 0;
}

void MidiSequencer::saveLoopState() {
    loopChannels_ = channels_;
    loopClock_ = clock_;
    loopPointPassed_ = true;
    for (FCMidiTrack& track : song_.tracks)
        track.loopPosition = track.position;
}

void MidiSequencer::restoreLoopState() {
    for (size_t number = 0; number < channels_.size(); ++number)
        channels_[number].copySettings(loopChannels_[number]);
    clock_ = loopClock_;
    // A fade-out goes on where it is: starting it over, it would never end in a loop shorter than itself.
    if (fade_.step >= 0)
        fade_.level = kFullLevel;
    for (FCMidiTrack& track : song_.tracks)
        track.position = track.loopPosition;
}

bool MidiSequencer::advance(FCMidiTrackCondition& position, uint64_t dueTick) {
    if (position.ended)
        return false;
    while (!position.ended) {
        // If a long message is refused, the track goes back to before the event, running status
        // included, and the next tick offers it again. Other tracks go on meanwhile.
        const FCMidiTrackCondition before = position;
        const auto event = position.takeEvent(dueTick);
        if (!event)
            break;
        if (!dispatch(*event)) {
            position = before;
            break;
        }
    }
    return true;
}

bool MidiSequencer::dispatch(const MidiEvent& event) {
    switch (event.kind) {
        case MidiEvent::Kind::Short: sendShort(event.message); break;
        case MidiEvent::Kind::SystemExclusive:
        case MidiEvent::Kind::Escape: return sendLong(event);
        case MidiEvent::Kind::Meta:
            if (const uint32_t tempo = event.tempo())
                setTempo(tempo);
            sink_.trace(describeMetaEvent(event));
            break;
        case MidiEvent::Kind::Ignored: break;
    }
    return true;
}

void MidiSequencer::setTempo(uint32_t tempo) {
    // Banks the ticks counted at the old tempo. After 480 of them, 500 ms at tempo 60 and division
    // 480 add 240, which makes 720.
    clock_.ticksBeforeTempo += clock_.ticksSinceTempo;
    clock_.ticksSinceTempo = 0;
    clock_.tempo = tempo;
    clock_.tempoChangeMs = clock_.elapsedMs;
}

bool MidiSequencer::sendLong(const MidiEvent& event) {
    std::vector<uint8_t> bytes(event.data.begin(), event.data.end());
    // The event's data leaves out the 0xF0 that the device needs; an Escape goes out as it stands.
    if (event.kind == MidiEvent::Kind::SystemExclusive)
        bytes.insert(bytes.begin(), event.message.status);
    // Such a message is dropped, and true lets the track move on.
    if (bytes.empty() || bytes.size() > MidiSink::kMaxLongMessage)
        return true;

    sink_.trace(describeLongMessage(bytes));
    const unsigned error = sink_.sendLong(bytes);
    if (error != 0)
        sink_.trace(describeLongMessageError(error));
    return error != MidiSink::kNotReady;
}

void MidiSequencer::sendShort(MidiMessage message) {
    if (message.status <= MidiMessage::kMaxData) {
        sink_.trace(describeScanError(message));
        return;
    }
    // Recorded before scaling, so that sending the volume again does not scale it twice.
    channels_[message.channel()].record(message);
    if (message.kind() == MidiMessage::Control && message.first == FCMidiChannel::kVolumeController) {
        // Master volume 50, fade level 50 and channel volume 100 give 50 * 50 * 100 / 10000 = 25.
        // A master volume over 100 can push the result to the cap of 127.
        const uint64_t scaled = uint64_t{masterVolume_} * fade_.level * message.second / (kPercent * kFullLevel);
        message.second = static_cast<uint8_t>(std::min<uint64_t>(scaled, MidiMessage::kMaxData));
    }
    if (const unsigned error = sink_.sendShort(message))
        sink_.trace(describeShortMessageError(error, message));
}
