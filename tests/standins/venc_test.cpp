/*
 * Runs the encoder as its user would, from a command line, and judges it by its exit code, its
 * output file and what it prints. The input is a synthetic tone, so the decoded sound can be
 * measured against known values for length, loudness and pitch instead of being compared byte by
 * byte. Other tests feed it a recording, inputs it has to refuse and outputs it cannot write.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "lib/core/system/services.h"
#include "lib/media/sound/vorbis_decoder.h"
#include "tests/support/locations.h"
#include "tests/support/temp_folder.h"
#include "tests/support/wave_files.h"

namespace {

/// The identification header follows the first page's 27 bytes and its one segment's length, then the packet
/// type 1, "vorbis" and a 32-bit version.
constexpr size_t kChannelsAt = 27 + 1 + 1 + 6 + 4;
// The channel count takes one byte, at 39, so the rate begins at 40.
constexpr size_t kRateAt = kChannelsAt + 1;
constexpr int16_t kLoudness = 10000;
constexpr double kPitch = 440;

// Frames are interleaved and every channel of a frame gets the same sample, so any channel can
// stand for the tone.
Samples tone(int rate, int channels, int frames) {
    Samples samples;
    for (int frame = 0; frame < frames; ++frame) {
        const double wave = std::sin(2 * std::numbers::pi * kPitch * frame / rate);
        samples.insert(samples.end(), channels, static_cast<int16_t>(kLoudness * wave));
    }
    return samples;
}

// Gives the exit code of the program. An empty result does not equal 0 either, so a comparison
// with 0 passes only for a run that ended well.
std::optional<DWORD> runVenc(const std::string& arguments) {
    const std::string program = productPath("venc.exe");
    return LaunchService::current().run(
        {.file = program.c_str(), .parameters = arguments.c_str(), .verb = nullptr, .show = SW_HIDE});
}

/// A sine crosses zero twice a period.
bool crossesZero(int16_t before, int16_t sample) {
    // Zero counts as positive, so the run -5, 0, 5 is one crossing and not two.
    return (before < 0) != (sample < 0);
}

TEST(Venc, EncodesAWaveFileThatTheGamePlaysAtItsLengthAndPitch) {
    // The played length is the input's, scaled to the playing rate: 3200 frames at 32000 Hz last
    // 0.1 s, which is 4410 frames at 44100 Hz.
    const struct {
        int rate;
        int channels;
        int frames;
        const char* quality;
        int playedFrames;
    } cases[] = {{44100, 2, 30000, "1", 30000}, {22050, 1, 22050, "-0.5", 44100}, {22050, 2, 5000, "3", 10000},
                 {11025, 1, 4000, "10", 16000}, {48000, 2, 48000, "1", 44100},    {32000, 1, 3200, "1", 4410}};
    for (const auto& c : cases) {
        TempFolder folder;
        // The name has a space, which the command line must quote, and a character whose second
        // byte in Shift-JIS is a backslash, which a bytewise search for the folder would trip
        // over.
        const std::string input = folder.write(
            "12345 表.wav", waveFile(tone(c.rate, c.channels, c.frames), {.rate = c.rate, .channels = c.channels}));
        const std::string output = folder.path("12\\12345.v");
        folder.makeFolder("12");
        ASSERT_EQ(runVenc(std::string("-q") + c.quality + " \"" + input + "\" \"" + output + '"'), 0u) << c.rate;

        const Bytes file = folder.readBytes("12\\12345.v");
        ASSERT_GT(file.size(), kRateAt + 4);
        EXPECT_EQ(asText(ByteView(file).first(4)), kOggSignature);
        EXPECT_EQ(file[kChannelsAt], c.channels);
        // The rate is stored with its low byte first: 44 AC 00 in hexadecimal is 44100.
        EXPECT_EQ(file[kRateAt] | file[kRateAt + 1] << 8 | file[kRateAt + 2] << 16, kWaveRate);

        FCWaveDecoder_VORBIS decoder;
        decoder.open(output.c_str());
        int frames = 0, peak = 0, crossings = 0;
        for (Samples frame(c.channels), before(c.channels); decoder.readPcm(frame); ++frames, before = frame) {
            // Loudness is taken from the first channel and pitch from the last, so a stereo file
            // has both of its channels looked at.
            peak = std::max(peak, std::abs(frame.front()));
            crossings += crossesZero(before.back(), frame.back());
        }
        const int playedFrames = c.playedFrames;
        EXPECT_EQ(frames, playedFrames) << c.rate;
        EXPECT_NEAR(peak, kLoudness, kLoudness / 10) << c.rate;
        const double periods = kPitch * playedFrames / kWaveRate;
        // One second at 440 Hz has 440 periods and so 880 crossings, give or take 10.8. The fixed
        // 2 leaves room at the ends of short tones, where a fiftieth of the periods is less than
        // one.
        EXPECT_NEAR(crossings, 2 * periods, periods / 50 + 2) << c.rate;
    }
}

TEST(Venc, EncodesA48kHzRecordingAtThePlayingRate) {
    TempFolder folder;
    const std::string output = folder.path("out.v");
    ASSERT_EQ(runVenc("-q5 \"" + sourcePath("tests/lib/media/sound/fixtures/stereo48.wav") + "\" \"" + output + '"'),
              0u);
    FCWaveDecoder_VORBIS decoder;
    decoder.open(output.c_str());
    int frames = 0;
    for (Samples frame(2); decoder.readPcm(frame);)
        ++frames;
    // The length shrinks with the rate: 2400 * 44100 / 48000 = 2205.
    EXPECT_EQ(frames, 2205);  // the 2400 frames of 0.05 s
}

TEST(Venc, RefusesWhatItCannotEncode) {
    TempFolder folder;
    folder.write("2k.wav", waveFile(tone(2000, 1, 100), {.rate = 2000, .channels = 1}));
    folder.write("text.wav", "no wave");
    for (const std::string name : {"2k.wav", "text.wav", "missing.wav"}) {
        const std::string out = folder.path("out.v");
        EXPECT_NE(runVenc("-q1 \"" + std::string(folder.path(name)) + "\" \"" + out + '"'), 0u) << name;
        // A refused input must not leave an output file behind, not even an empty one.
        EXPECT_FALSE(folder.exists("out.v")) << name;
    }
    // Here the output path is left out of the command line.
    EXPECT_NE(runVenc("-q1 \"" + std::string(folder.path("2k.wav")) + '"'), 0u);
}

TEST(Venc, TellsWhyItCannotWriteOnTheConsoleAndWaitsForNobody) {
    TempFolder folder;
    const std::string input = folder.write("tone.wav", waveFile(tone(22050, 1, 100), {.rate = 22050, .channels = 1}));
    // The first output lies in a folder that does not exist; the second is itself an existing
    // folder, which cannot be opened as a file.
    const struct {
        std::string output;
        std::string told;
    } cases[] = {
        {folder.path("nofolder\\tone.ogg"), "で 指定されたパスが見付かりません"},
        {folder.makeFolder("sub"), " アクセスが拒否されました"},
    };
    for (const auto& c : cases) {
        // The command interpreter strips the outer pair of quotes.
        const std::string command =
            "\"\"" + productPath("venc.exe") + "\" -q3 \"" + input + "\" \"" + c.output + "\" 2>&1\"";
        FILE* pipe = _popen(command.c_str(), "rt");
        std::string printed;
        // The pipe ends when the program does, so one that waited for a key would hang the test
        // here. Text mode turns CR LF into the single newline expected below.
        for (int byte; (byte = std::fgetc(pipe)) != EOF;)
            printed += static_cast<char>(byte);
        EXPECT_EQ(_pclose(pipe), 1) << c.output;
        EXPECT_EQ(printed, "FCFile - open: " + c.output + c.told + "\n");
    }
}

}  // namespace
