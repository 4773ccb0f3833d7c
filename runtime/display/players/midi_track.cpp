/*
 * Splits a file into tracks and gives out each track's events one by one as they fall due.
 * takeEvent reads the time since the last event, and readEvent chooses the form of the event by
 * its status byte. Each track has its own reader, tick and running status, so tracks advance
 * independently and a saved position can be put back.
 */
#include "runtime/display/players/midi_track.h"

#include <algorithm>

namespace {

constexpr size_t kTagBytes = 4;
constexpr uint32_t kMicrosecondsPerMinute = 60'000'000;

enum SystemStatus : uint8_t {
    SystemExclusive = 0xF0,
    TimeCode = 0xF1,
    SongPosition = 0xF2,
    SongSelect = 0xF3,
    TuneRequest = 0xF6,
    Escape = 0xF7,
    Meta = 0xFF,
};

/// Reads a length and gives that many bytes, or as many as the file has.
ByteView readChunkBody(ByteReader& file) {
    const size_t length = file.u32BigEndian();
    // A length that runs past the end of the file is cut to what is left.
    return file.bytes(std::min(length, file.remaining()));
}

/// Seven bits a byte, the highest first; the top bit says that another byte follows.
uint32_t readNumber(ByteReader& reader) {
    uint32_t value = 0;
    uint8_t group;
    do {
        group = reader.u8();
        // The bytes 81 48 give 1 << 7 | 0x48 = 200.
        value = value << 7 | (group & MidiMessage::kMaxData);
    } while (group > MidiMessage::kMaxData);
    return value;
}

// The masks keep data bytes within 0 to 127, the range of the note set in FCMidiChannel.
MidiEvent readShortEvent(ByteReader& reader, MidiMessage message, int dataBytes) {
    if (dataBytes >= 1)
        message.first = reader.u8() & MidiMessage::kMaxData;
    if (dataBytes >= 2)
        message.second = reader.u8() & MidiMessage::kMaxData;
    return {MidiEvent::Kind::Short, message, {}};
}

MidiEvent readSystemEvent(ByteReader& reader, MidiMessage head) {
    switch (head.status) {
        case SystemExclusive: return {MidiEvent::Kind::SystemExclusive, head, reader.bytes(readNumber(reader))};
        case Escape: return {MidiEvent::Kind::Escape, head, reader.bytes(readNumber(reader))};
        case Meta: head.first = reader.u8(); return {MidiEvent::Kind::Meta, head, reader.bytes(readNumber(reader))};
        case TuneRequest: return readShortEvent(reader, head, 0);
        case TimeCode:
        case SongSelect: return readShortEvent(reader, head, 1);
        case SongPosition: return readShortEvent(reader, head, 2);
        default: return {};
    }
}

MidiEvent readEvent(ByteReader& reader, uint8_t& runningStatus) {
    // A byte up to 0x7F is already data, and the last status goes on applying.
    if (!reader.atEnd() && reader.rest().front() > MidiMessage::kMaxData)
        runningStatus = reader.u8();
    const MidiMessage head{runningStatus};
    switch (head.kind()) {
        case MidiMessage::System: return readSystemEvent(reader, head);
        case MidiMessage::Program:
        case MidiMessage::ChannelPressure: return readShortEvent(reader, head, 1);
        // Before any status has come, one byte is taken so that the track moves on, and the
        // sequencer traces the message instead of sending it.
        default: return readShortEvent(reader, head, runningStatus == 0 ? 1 : 2);
    }
}

}  // namespace

uint32_t MidiEvent::tempo() const {
    ByteReader reader(data);
    const uint32_t high = reader.u8();
    const uint32_t microsecondsPerBeat = high << 16 | reader.u16BigEndian();
    // The bytes 07 A1 20 are 500000 microseconds, and 60000000 / 500000 = 120. Other events, short
    // data and a value of zero give 0, which the sequencer takes as no tempo change.
    return isMeta(kTempo) && reader.ok() && microsecondsPerBeat != 0 ? kMicrosecondsPerMinute / microsecondsPerBeat : 0;
}

std::optional<MidiEvent> FCMidiTrackCondition::takeEvent(uint64_t dueTick) {
    // Reading from a copy leaves the track as it was when the event is not due yet.
    ByteReader ahead = reader;
    const uint64_t eventTick = tick + readNumber(ahead);
    // A failed read does not wait for its time but goes on to end the track below.
    if (ahead.ok() && eventTick > dueTick)
        return std::nullopt;

    const MidiEvent event = readEvent(ahead, runningStatus);
    reader = ahead;
    tick = eventTick;
    ended = !reader.ok() || event.isMeta(MidiEvent::kEndOfTrack);
    return reader.ok() ? std::optional(event) : std::nullopt;
}

MidiSong MidiSong::read(ByteView bytes) {
    ByteReader file(bytes);
    if (!file.accept("MThd"))
        return {};
    ByteReader header(readChunkBody(file));
    header.skip(sizeof(uint16_t));  // the format: the tracks of each are played side by side
    const size_t trackCount = header.u16BigEndian();

    MidiSong song;
    song.division = header.u16BigEndian();
    // Ends early when the file holds fewer chunks than the header counts.
    while (song.tracks.size() < trackCount && file.skip(kTagBytes))
        song.tracks.emplace_back().position = {.ended = false, .reader = ByteReader(readChunkBody(file))};
    return song;
}
