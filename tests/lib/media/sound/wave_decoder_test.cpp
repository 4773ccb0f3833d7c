/*
 * Decodes fixtures and hand-made streams and compares the samples with raw references, with
 * another decoding or with values worked out by hand. Several tests go through decode, which
 * writes bytes to a file, opens it with a chosen decoder and drains it; others open fixtures in
 * place or read from an archive. What drain yields is stereo at 44.1 kHz, so mono sound is doubled
 * and other rates are converted. Broken input has to end in fewer samples or none.
 */
#include "lib/media/sound/wave_decoder.h"

#include <gtest/gtest.h>

#include <bit>

#include "lib/core/files/archive.h"
#include "lib/core/files/file.h"
#include "lib/media/sound/vorbis_decoder.h"
#include "tests/lib/media/sound/sound_test_aids.h"
#include "tests/support/temp_folder.h"

namespace {

using namespace std::string_literals;
using enum WaveFileType;

const struct {
    std::string file;
    WaveFileType type;
    // How often each reference frame recurs at 44.1 kHz: twice from 22.05 kHz, four times from
    // 11.025 kHz.
    int repeats;
    int channels;
    int tolerance;
} kFixtures[] = {
    {"stereo44.wav", Pcm, 1, 2, 0},         {"mono22_8bit.wav", Pcm, 2, 1, 0},
    {"stereo11_8bit.wav", Pcm, 4, 2, 0},    {"adpcm_mono22.wav", Adpcm, 2, 1, 0},
    {"adpcm_stereo44.wav", Adpcm, 1, 2, 0}, {"vorbis_mono.ogg", Vorbis, 1, 1, 2},
    {"vorbis_stereo.ogg", Vorbis, 1, 2, 2}, {"layer3.mp3", Mp3, 1, 2, 2},
};

std::string fixtureBytes(const std::string& name) {
    return std::string(asText(readWholeFile(soundFixture(name).c_str())));
}

std::string patched(std::string bytes, size_t offset, const std::string& patch) {
    return bytes.replace(offset, patch.size(), patch);
}

class WaveDecoders : public testing::Test {
protected:
    // The caller names the type, so nothing is probed from the neutral extension. In Shift-JIS the
    // second byte of 表 is that of a backslash, which trips code that splits paths byte by byte.
    Samples decode(WaveFileType type, const std::string& bytes, const WaveScramble& scramble = {}) {
        const auto decoder = createWaveDecoder(type);
        decoder->setScramble(scramble);
        decoder->open(folder.write("表.snd", bytes));
        return drain(*decoder);
    }

    TempFolder folder;
};

TEST_F(WaveDecoders, AgreeWithOtherToolsAndRewind) {
    for (const auto& c : kFixtures) {
        SCOPED_TRACE(c.file);
        const Samples reference = samplesOf(fixtureBytes(c.file.substr(0, c.file.size() - 3) + "raw"));
        Samples expected;
        // With two channels the second index is the right sample, i + 1; with one it is i again,
        // so a mono value goes to both sides.
        for (size_t i = 0; i < reference.size(); i += c.channels) {
            for (int repeat = 0; repeat < c.repeats; ++repeat)
                expected.insert(expected.end(), {reference[i], reference[i + c.channels - 1]});
        }

        ASSERT_EQ(probeWaveFileType(soundFixture(c.file).c_str()), c.type);
        const auto decoder = createWaveDecoder(c.type);
        decoder->open(soundFixture(c.file).c_str());
        const Samples decoded = drain(*decoder);
        EXPECT_EQ(decoded.size(), expected.size());
        EXPECT_LE(largestDifference(decoded, expected), c.tolerance);
        decoder->rewind();
        EXPECT_EQ(drain(*decoder), decoded);
    }
}

/// Each pair of frames at 44.1 kHz averages to about the frame of 22.05 kHz that they replace.
Samples pairsAveraged(const Samples& samples) {
    Samples averaged;
    for (size_t i = 0; i + 3 < samples.size(); i += 4) {
        for (size_t channel = 0; channel < 2; ++channel)
            averaged.push_back(static_cast<int16_t>((samples[i + channel] + samples[i + 2 + channel]) / 2));
    }
    return averaged;
}

TEST_F(WaveDecoders, OtherRatesAreBroughtTo44kHz) {
    // The tones of 48 kHz reach 2205 frames at 44.1 kHz, where they are the tones of stereo44.wav. A linear
    // interpolation of the 1000 Hz tone strays by about 100 from them, and Vorbis adds its loss of up to 310; a stream
    // played at its own rate strays by thousands within a few frames. Two frames that replace one of 22.05 kHz
    // average to it, give or take an eighth of the stream's second difference, which reaches 10837 where the tones
    // stop.
    const Samples tones = samplesOf(fixtureBytes("stereo44.raw"));
    const Samples mp3At22 = samplesOf(fixtureBytes("layer3_22k.raw"));
    const struct {
        const char* file;
        WaveFileType type;
        // Frames expected at 44.1 kHz. The 22.05 kHz reference has two samples per frame and each
        // frame becomes two, so its sample count is also this frame count.
        size_t frames;
        const Samples& expected;
        int tolerance;
    } cases[] = {
        {"stereo48.wav", Pcm, 2205, tones, 120},
        {"vorbis48.ogg", Vorbis, 2205, tones, 450},
        {"layer3_22k.mp3", Mp3, mp3At22.size(), mp3At22, 1360},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        ASSERT_EQ(probeWaveFileType(soundFixture(c.file).c_str()), c.type);
        const auto decoder = createWaveDecoder(c.type);
        decoder->open(soundFixture(c.file).c_str());
        const Samples decoded = drain(*decoder);
        EXPECT_EQ(decoded.size(), 2 * c.frames);
        const Samples compared = c.type == Mp3 ? pairsAveraged(decoded) : decoded;
        EXPECT_LE(largestDifference(compared, c.expected), c.tolerance);
        decoder->rewind();
        EXPECT_EQ(drain(*decoder), decoded);
    }
    EXPECT_GE(decode(Mp3, fixtureBytes("tagged.mp3")).size(), 2 * 2100u) << "behind its tag";
}

TEST_F(WaveDecoders, ACutFileGivesTheStartOfItsSound) {
    for (const auto& c : kFixtures) {
        const std::string bytes = fixtureBytes(c.file);
        const Samples whole = decode(c.type, bytes);
        // Behind a 44-byte wave header, 30 ends inside the header and 63 leaves 19 bytes of sound,
        // which is no whole number of 16-bit samples.
        for (const size_t length : {size_t{0}, size_t{30}, size_t{63}, bytes.size() / 2 + 1, bytes.size() - 5}) {
            const Samples start = decode(c.type, bytes.substr(0, length));
            EXPECT_LT(start.size(), whole.size()) << c.file << " cut at " << length;
            // Only the length they share is compared, so 0 means that the start matches the whole
            // as far as it goes; an empty one passes too.
            EXPECT_EQ(largestDifference(start, whole), 0) << c.file << " cut at " << length;
        }
    }
}

TEST_F(WaveDecoders, ALongWaveFilePlaysAcrossItsViews) {
    Samples samples(70 * kWaveBlockSamples);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<int16_t>(i % 30011);
    EXPECT_TRUE(decode(Pcm, waveFile(samples)) == samples);
}

TEST_F(WaveDecoders, UnplayableHeadersLeaveThemEmpty) {
    const std::string pcm = waveFile(level(100, 8));
    const std::string adpcm = fixtureBytes("adpcm_stereo44.wav");
    // Offset 32 is the block alignment and 38 the samples per ADPCM block, here set to 32767. The
    // endless chunk claims 0xFFFFFFF8 bytes: adding its 8-byte header in 32 bits gives 0, so a
    // walk over the chunks that did this would stand still.
    const struct {
        const char* what;
        WaveFileType type;
        std::string bytes;
    } cases[] = {
        {"2 kHz", Pcm, waveFile(level(100, 8), {.rate = 2000})},
        {"rate 0", Pcm, waveFile(level(100, 8), {.rate = 0})},
        {"24 bits", Pcm, waveFile(level(100, 9), {.bits = 24})},
        {"alignment 0", Pcm, patched(pcm, 32, "\0\0"s)},
        {"late format", Pcm, pcm.substr(0, 12) + "JUNK\0\x10\0\0"s + std::string(4096, 0) + pcm.substr(12)},
        {"endless chunk", Pcm, patched(pcm, 12, "JUNK\xF8\xFF\xFF\xFF")},
        {"alignment 0", Adpcm, patched(adpcm, 32, "\0\0"s)},
        {"more samples than fit a block", Adpcm, patched(adpcm, 38, "\xFF\x7F")},
        {"not Ogg", Vorbis, pcm},
        {"Opus", Vorbis, fixtureBytes("opus.ogg")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decode(c.type, c.bytes), Samples()) << c.what;
}

TEST_F(WaveDecoders, ProbeGoesByExtensionThenByContents) {
    // The extension settles .V and .ogg whatever the bytes are, while OggS in a .wav is found by
    // its contents. Zeros behind a tag and the 10-byte footer that flag 0x10 announces are passed
    // over, but a frame has to follow. The bad MP3 headers differ from FF FB 92 in one field each:
    // layer, rate, bit rate or version.
    const struct {
        const char* name;
        std::string bytes;
        WaveFileType type;
    } cases[] = {
        {"表.V", "OggS", Voice},
        {"a.ogg", "anything", Vorbis},
        {"a.wav", "OggS", Vorbis},
        {"a.wma", "\x30\x26\xB2\x75", Wma},
        {"tagged.mp3", fixtureBytes("tagged.mp3"), Mp3},
        {"22k.mp3", fixtureBytes("layer3_22k.mp3"), Mp3},
        {"padded tag.mp3", "ID3\4\0\0\0\0\0\0\0\0\0"s + fixtureBytes("layer3.mp3"), Mp3},
        {"footer.mp3", "ID3\4\0\x10\0\0\0\0"s + std::string(10, 'x') + fixtureBytes("layer3.mp3"), Mp3},
        {"a tag alone.mp3", "ID3\4\0\0\0\0\0\0"s, Unknown},
        {"layer II.mp2", "\xFF\xFD\x92\x00"s, Unknown},
        {"reserved rate.mp3", "\xFF\xFB\x9E\x00"s, Unknown},
        {"bad bit rate.mp3", "\xFF\xFB\xF2\x00"s, Unknown},
        {"reserved version.mp3", "\xFF\xEB\x92\x00"s, Unknown},
        {"FF FB 92", "\xFF\xFB\x92", Mp3},
        {"float.wav", waveFile({}, {.formatTag = 3}), Unknown},
    };
    for (const auto& c : cases)
        EXPECT_EQ(probeWaveFileType(folder.write(c.name, c.bytes)), c.type) << c.name;
    EXPECT_EQ(probeWaveFileType(folder.path("missing.wav")), Unreadable);
}

TEST_F(WaveDecoders, VoiceBlocksPlayAsTheirKindsSay) {
    // Builds the head of a stream: four zero bytes, the number of blocks, here 1, and the length
    // of the last block, both in 16 bits with the low byte first. The byte behind the head is the
    // kind of the block.
    const auto last = [](char length) { return "\0\0\0\0\1\0"s + length + '\0'; };
    // Kind 7 plays the codes as 11, 5. Kind 1 puts a mean before each value: (0 + 11) / 2 = 5, 11,
    // (11 + 5) / 2 = 8, 5. Kinds 0 and 5 give a whole block of silence whatever the length. A
    // length beyond a block is cut to one, and a block with too little data gives nothing.
    const struct {
        std::string bytes;
        Samples expected;
    } cases[] = {
        // From a step of 7, code 7 adds 11; from the next step, 16, code 9 takes 6 away.
        {last(3) + "\1\x79", {5, 5, 11, 11, 8, 8, 5, 5}},
        {last(2) + "\7\x79", {11, 11, 5, 5}},
        {last(1) + "\2" + bytesOf({1, -2}), {1, -2}},
        {last(2) + "\3" + bytesOf({1, -2}), {1, -2, 1, -2}},
        {last(2) + "\4" + bytesOf({10, 20}), {10, 10, 10, 10, 20, 20, 20, 20}},
        {last(1) + "\6" + bytesOf({10, 20}), {10, 10, 20, 20}},
        {last(1) + '\0', level(0)},
        {last(1) + "\5", level(0)},
        {last(0) + "\2" + bytesOf({1, 2}), {}},
        {last(2) + "\2" + bytesOf({1, 2}), {}},
        {"\0\0\0\0\1\0\xFF\xFF\2"s + bytesOf(level(9, 70000)), level(9)},
        {"\0\0\0\0\0\0\1\0\2"s + bytesOf({1, 2}), {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decode(Voice, c.bytes), c.expected) << "case " << &c - cases;
}

TEST_F(WaveDecoders, VoiceStateRunsOnBetweenBlocksUntilASilentOne) {
    // These 2048 codes of 7 drive the value up to the ceiling. The next block goes on from there
    // and stays at 32767; begun afresh, its two codes would give 11 and 41. Behind the silent
    // block, codes 7 and 9 do start afresh: 11, then 5.
    const std::string loud = "\7" + std::string(1024, '\x77');
    EXPECT_EQ(decode(Voice, "\0\0\0\0\2\0\2\0"s + loud + "\7\x77").back(), 32767);
    EXPECT_EQ(decode(Voice, "\0\0\0\0\3\0\2\0"s + loud + "\0\7\x79"s).back(), 5);

    Samples stored(1024, -4);
    stored[0] = 11;
    // Two blocks are counted, the last with length 0, so the values fill the first. There kind 4
    // is smoothed: 11 has nothing before it and plays twice, then come (11 - 4) / 2 = 3 and -4. As
    // the last block, in the test above, it just repeats its values.
    Samples smoothed = decode(Voice, "\0\0\0\0\2\0\0\0\4"s + bytesOf(stored));
    smoothed.resize(8);
    EXPECT_EQ(smoothed, (Samples{11, 11, 11, 11, 3, 3, -4, -4}));
}

TEST_F(WaveDecoders, VoicesOfBothSortsPlayFromAnArchive) {
    const std::string ogg = fixtureBytes("vorbis_mono.ogg");
    const std::string blocks = "\0\0\0\0\1\0\1\0\2"s + bytesOf({7, 8});
    // With three bytes in front and another voice behind, neither voice read below starts at the
    // beginning of the archive or ends at its end.
    const char* group = folder.write("res.grp", "..." + ogg + blocks + ogg);
    const auto decoder = createWaveDecoder(Voice);
    decoder->openArchived({.groupPath = group, .offset = 3, .size = ogg.size()});
    EXPECT_EQ(drain(*decoder), decode(Vorbis, ogg));
    decoder->openArchived({.groupPath = group, .offset = 3 + ogg.size(), .size = blocks.size()});
    EXPECT_EQ(drain(*decoder), (Samples{7, 8}));
    EXPECT_EQ(decode(Voice, ogg), decode(Vorbis, ogg));
}

TEST_F(WaveDecoders, VorbisIsDescrambledUnlessThatIsSwitchedOff) {
    constexpr uint32_t kKey = 0x12345678;
    constexpr int kRotations[] = {3, 11, 19, 7, 29, 13, 23, 5};
    const std::string plain = fixtureBytes("vorbis_stereo.ogg");
    std::string scrambled = plain;
    auto* words = reinterpret_cast<uint32_t*>(scrambled.data());
    // The decoder has to undo this in reverse order, rotating left and then applying XOR. The
    // rotations recur every eight words. The 20 words are 80 bytes, so the OggS at the start is
    // changed as well.
    for (int i = 0; i < 20; ++i)
        words[i] = std::rotr(words[i] ^ kKey, kRotations[i % 8]);

    EXPECT_EQ(decode(Vorbis, scrambled, {.key = kKey, .words = 20}), decode(Vorbis, plain));
    EXPECT_EQ(decode(Vorbis, scrambled, {.key = kKey, .words = 20, .off = true}), Samples());
}

TEST_F(WaveDecoders, VorbisSaysWhyItHasNothingToPlay) {
    const std::string vorbis = fixtureBytes("vorbis_stereo.ogg");
    const struct {
        std::string bytes;
        std::string_view failure;
    } cases[] = {
        {vorbis, ""},
        {fixtureBytes("opus.ogg"), "an Ogg stream, but not of Vorbis"},
        {fixtureBytes("stereo44.wav"), "no Ogg stream"},
        {vorbis.substr(0, 100), "damaged Ogg Vorbis headers"},
    };
    for (const auto& c : cases) {
        FCWaveDecoder_VORBIS decoder;
        decoder.open(folder.write("a.ogg", c.bytes));
        EXPECT_EQ(decoder.failure(), c.failure);
    }
}

TEST_F(WaveDecoders, StoppedVorbisGivesNothingUntilItIsRewound) {
    FCWaveDecoder_VORBIS decoder;
    decoder.open(soundFixture("vorbis_mono.ogg").c_str());
    decoder.stop();
    EXPECT_EQ(drain(decoder), Samples());

    decoder.rewind();
    // These are samples in the file's own single channel, so they compare directly with the mono
    // raw file; drain would give each of them twice.
    Samples pcm(3000);
    EXPECT_TRUE(decoder.readPcm(pcm));
    EXPECT_LE(largestDifference(pcm, samplesOf(fixtureBytes("vorbis_mono.raw"))), 2);
    EXPECT_FALSE(decoder.readPcm(pcm));
}

}  // namespace
