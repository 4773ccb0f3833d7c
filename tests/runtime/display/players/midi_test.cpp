/*
 * Checks MIDI playback by feeding hand-built songs to MidiSequencer and FCMidi and comparing the
 * text of what reached a recording output. The Sequencer tests call tick() themselves, so no real
 * time passes and an event must appear before the bar of the right tick. The Player tests let
 * FCMidi play in the background and wait for events that the output sets before they read its
 * record. The last test covers a player without an output and the stopping of the CD player's
 * thread.
 */
#include <gtest/gtest.h>

#include "runtime/display/players/cd_player.h"
#include "runtime/display/players/midi_player.h"
#include "tests/support/locations.h"
#include "tests/support/services.h"
#include "tests/support/temp_folder.h"

namespace {

using namespace std::string_literals;
using Step = MidiSequencer::Step;

// A delta time of 0, then the end-of-track meta event. The s suffix keeps the zero bytes, at which
// a plain C string would end.
const std::string kEnd = "\0\xFF\x2F\0"s;

/// With 125 ticks to the quarter note, a timer tick is 4 ticks at the first tempo.
std::string midiFile(std::initializer_list<std::string> tracks) {
    std::string file = "MThd\0\0\0\6\0\1\0"s + static_cast<char>(tracks.size()) + "\0\x7D"s;
    // The two upper length bytes are fixed at zero, so a track can hold at most 65535 bytes.
    for (const std::string& track : tracks)
        file += "MTrk\0\0"s + static_cast<char>(track.size() >> 8) + static_cast<char>(track.size()) + track;
    return file;
}

/// Writes down what is sent in hexadecimal.
struct RecordingOutput : MidiOutput {
    bool open() override {
        sent += "open ";
        return true;
    }
    void close() override {
        sent += "close";
        // Set after the text is complete, so a test that has waited for it can read sent.
        closed.set();
    }
    unsigned sendShort(MidiMessage message) override {
        sent += FCString::format("%02X%02X%02X ", message.status, message.first, message.second).view();
        // Equality sets the event once. With awaitedNotes at 0 it stays unset, as the count is
        // already 1 at the first comparison.
        if (message.kind() == MidiMessage::NoteOn && ++notes == awaitedNotes)
            notesHeard.set();
        return 0;
    }
    unsigned sendLong(std::span<const uint8_t> bytes) override {
        // Refuses one message and clears the flag, so the next offer is accepted. A refused
        // message leaves no mark in sent.
        if (std::exchange(busy, false))
            return kNotReady;
        for (const uint8_t byte : bytes)
            sent += FCString::format("%02X", byte).view();
        sent += " ";
        return 0;
    }
    void trace(const std::string& line) override { traced += line; }

    std::string sent;
    std::string traced;
    bool busy = false;
    int notes = 0;
    int awaitedNotes = 0;
    FCEvent notesHeard{true, false};
    FCEvent closed{true, false};
};

class Sequencer : public testing::Test {
protected:
    void start(const std::string& file, unsigned fadeInMs = 0) {
        sequencer.start({file.begin(), file.end()}, fadeInMs);
    }

    /// What is sent until the sequencer stops playing, with a bar after each tick.
    std::string run(int tickLimit = 100) {
        do {
            step = sequencer.tick();
            output.sent += "|";
        } while (step == Step::Playing && --tickLimit > 0);
        return std::exchange(output.sent, "");
    }

    RecordingOutput output;
    MidiSequencer sequencer{output};
    Step step = Step::Playing;
};

// Bad data costs no more than itself: the C00100 before a cut is still sent, and so is the one
// after a long message that is skipped. Data bytes lose their top bit, so FF C0 goes out as 7F 40.
TEST_F(Sequencer, SendsEachEventInTheTickThatReachesIt) {
    // In the case with two tempos the position goes 4, 12, 14, 16. The first tick still advances
    // by 4, 240 beats a minute give 8, and 60 give 2 after the change at 12, so the note at 15
    // falls in the fourth tick.
    const struct {
        const char* what;
        std::string file;
        const char* sent;
    } cases[] = {
        {"running status", midiFile({"\4\x90\x3C\x40\5\x3E\x41\0\xC1\5"s + kEnd}), "903C40 ||903E41 C10500 ||"},
        {"two tracks", midiFile({"\x08\x90\1\1"s + kEnd, "\0\x91\2\2"s + kEnd}), "910202 |900101 ||"},
        {"tempo 240, then 60", midiFile({"\0\xFF\x51\3\x03\xD0\x90\x0C\xFF\x51\3\x0F\x42\x40\3\x90\1\1"s + kEnd}),
         "|||900101 ||"},
        {"tempo 0", midiFile({"\0\xFF\x51\3\0\0\0\x08\x90\1\1"s + kEnd}), "|900101 ||"},
        {"system messages", midiFile({"\0\xF0\2\x7E\xF7\0\xF7\1\xFA\0\xF2\1\2\0\xF8\0\xF6"s + kEnd}),
         "F07EF7 FA F20102 F60000 ||"},
        {"long message too long", midiFile({"\0\xF0\xA0\0"s + std::string(4096, 1) + "\0\xC0\1"s + kEnd}), "C00100 ||"},
        {"data above 127", midiFile({"\0\x90\xFF\xC0"s + kEnd}), "907F40 ||"},
        {"no status", midiFile({"\0\x3C"s + kEnd}), "||"},
        {"event cut short", midiFile({"\0\xC0\1\0\x90\x3C"s, "\0\xFF\1\x7F"s}), "C00100 ||"},
        {"file cut short", midiFile({"\0\xC0\1\0\xC0\2"s, kEnd}).substr(0, 26), "C00100 ||"},
        {"another kind of file", "RIFF", "|"},
    };
    for (const auto& c : cases) {
        start(c.file);
        EXPECT_EQ(run(), c.sent) << c.what;
        EXPECT_EQ(step, Step::Finished) << c.what;
    }
}

TEST_F(Sequencer, OffersALongMessageAgainAndTracesIt) {
    start(midiFile({"\0\xF0\1\xF7\0\xFF\3\2表\0\xFF\x58\1\4"s + kEnd}));
    // The refused message holds back what follows it: the first tick sends nothing, and the meta
    // events are traced only after the second offer.
    output.busy = true;
    EXPECT_EQ(run(), "|F0F7 ||");
    EXPECT_EQ(output.traced,
              "len: 2 code: f0, f7, \nlong message error: error = 0x0043\nlen: 2 code: f0, f7, \n"
              "meta event: code = 0x03: トラック名テキスト:  2: 表\n"
              "meta event: code = 0x58: 拍子イベント:  1: 0x04 \n"
              "meta event: code = 0x2f: トラック終端 0\n");
}

TEST_F(Sequencer, ScalesChannelVolumes) {
    // The song asks for 100 (0x64). A master of 50 percent gives 50 (0x32), while 200 percent
    // would exceed the range and stops at 127 (0x7F). UINT_MAX checks that the product does not
    // wrap around.
    for (const auto& [master, sent] : {std::pair{50u, "B30732 ||"}, {200, "B3077F ||"}, {UINT_MAX, "B3077F ||"}}) {
        sequencer.setMasterVolume(master);
        start(midiFile({"\0\xB3\7\x64"s + kEnd}));
        EXPECT_EQ(run(), sent) << master;
    }
}

TEST_F(Sequencer, FadesOnEveryFifthTick) {
    // The long first delta keeps the song going during the fades. Five ticks of 16 ms make 80 ms,
    // so the first step of a 1000 ms fade is 8 percent; twelve steps cover only 960 ms, so full
    // volume comes with the thirteenth, on tick 65.
    start(midiFile({"\xFF\x7F\xC0\0"s + kEnd}), 1000);
    EXPECT_FALSE(sequencer.beginFadeOut(1000));
    EXPECT_TRUE(run(5).starts_with("||||B00708 B10708 "));
    EXPECT_TRUE(run(60).ends_with("BF0764 |"));
    EXPECT_EQ(run(5), "|||||");

    // 160 ms are two steps, 50 percent and then 0, and reaching 0 finishes the song.
    EXPECT_TRUE(sequencer.beginFadeOut(160));
    EXPECT_TRUE(run(5).ends_with("BF0732 |"));
    EXPECT_TRUE(run(5).ends_with("BF0700 |"));
    EXPECT_EQ(step, Step::Finished);
}

TEST_F(Sequencer, LoopsToTheStateAtTheLoopPointAndStopsSoundingNotes) {
    // Eight MIDI ticks of 4 ms make 32 ms, so the loop starts at the second group of events. The
    // restored state has program 5, set before that point, and not the 6 set at it.
    sequencer.setLoop(true, 32);
    start(midiFile({"\0\xC0\5\0\xB0\x0A\x20\x08\xC0\6\0\x90\x3C\x40\0\x3E\x40\0\x3E\0"s + kEnd}));
    EXPECT_EQ(run(), "C00500 B00A20 |C00600 903C40 903E40 903E00 ||");
    ASSERT_EQ(step, Step::Looped);
    sequencer.sendChannelStates();
    EXPECT_TRUE(std::exchange(output.sent, "").starts_with("B00764 E00040 C00500 B00A20 B10764 E10040 D10000 "));
    EXPECT_EQ(run(), "C00600 903C40 903E40 903E00 ||");
    // Note 3E was already released by its velocity of 0, so only 3C is silenced, and once, though
    // it was struck in both passes.
    sequencer.stop();
    EXPECT_EQ(output.sent, "903C00 ");
}

class Player : public testing::Test {
protected:
    static constexpr DWORD kPatienceMs = 20'000;

    std::string song = sourcePath("tests/runtime/display/players/fixtures/two_tracks.mid");
    std::unique_ptr<RecordingOutput> owned = std::make_unique<RecordingOutput>();
    // Bound before the pointer is moved into the player. The object itself stays in place, so the
    // reference remains good while the player keeps it.
    RecordingOutput& output = *owned;
    FCMidi player{std::move(owned)};
};

TEST_F(Player, PlaysAFileAndClosesTheDeviceAtItsEnd) {
    player.setVolume(50);
    player.play(song.c_str());
    ASSERT_EQ(output.closed.wait(kPatienceMs), WAIT_OBJECT_0);
    EXPECT_EQ(output.sent, "open F07E7F09F7 B00732 C00500 903C40 903C00 close");
}

TEST_F(Player, LoopsUntilAFadeLongerThanTheLoopEndsIt) {
    // Has to be set before playback starts. One pass sends at most two note-ons, 903C40 and
    // 903C00, so a third proves that the song has looped.
    output.awaitedNotes = 3;
    player.setLoop(true);
    player.play(song.c_str());
    ASSERT_EQ(output.notesHeard.wait(kPatienceMs), WAIT_OBJECT_0);
    player.stop(FCMidi::FadeOut, 600);
    ASSERT_EQ(output.closed.wait(kPatienceMs), WAIT_OBJECT_0);
    EXPECT_NE(output.sent.find("BF0700 "), std::string::npos);
}

TEST_F(Player, StopsAtOnceAndStaysIdleAfterAFailedLoad) {
    ScriptedBoxes boxes;
    player.setLoop(true);
    player.play(song.c_str());
    // The 2000 has no delaying effect here: playback is over when stop() returns, which is also
    // why sent can be cleared below.
    player.stop(FCMidi::AtOnce, 2000);
    EXPECT_FALSE(player.isPlaying());

    output.sent.clear();
    player.play(TempFolder().path("missing.mid"));
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(output.sent, "");
}

TEST(Players, ThoseWithoutADeviceRefuseAndTheCdThreadIsAwaited) {
    FCMidi midi(nullptr);
    midi.setLoop(true);
    midi.play("missing.mid");
    EXPECT_FALSE(midi.isPlaying());

    FCCd cd;
    // The thread ends only once stop() asks it to. Without a device stop() leaves it running; with
    // a device ID it sets the request and waits for the thread.
    cd.thread.start([&] {
        while (!cd.stopRequested)
            Sleep(1);
    });
    cd.stop();
    EXPECT_TRUE(cd.thread.isRunning());
    cd.deviceId = 1;
    cd.stop();
    EXPECT_FALSE(cd.thread.isRunning());
}

}  // namespace
