#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "lib/media/sound/voice_decoder.h"
#include "tests/support/locations.h"
#include "tests/support/services.h"
#include "tests/support/temp_folder.h"
#include "tests/support/wave_files.h"
#include "tools/voxcvt/conversion_run.h"

namespace {

using namespace std::string_literals;
using Names = std::vector<std::string>;

constexpr WaveFileFormat kMono22{22050, 1}, kMono44{44100, 1}, kStereo22{22050, 2}, kStereo44{44100, 2};

std::string header(int blocks, int lastLength) {
    return bytesOf({0, 0, static_cast<int16_t>(blocks), static_cast<int16_t>(lastLength)});
}

class Voxcvt : public testing::Test {
protected:
    /// Runs the built program in the folder; returns its exit code. Both its output streams go to `printed`.
    int run(const std::string& arguments) {
        // The command interpreter strips the outer pair of quotes.
        FILE* pipe = _popen(("\"\"" + productPath("voxcvt.exe") + "\" " + arguments + " 2>&1\"").c_str(), "rt");
        printed.clear();
        for (int byte; (byte = std::fgetc(pipe)) != EOF;)
            printed += static_cast<char>(byte);
        return _pclose(pipe);
    }

    /// The encoder alone, for what needs no process of its own.
    std::string encode(const std::string& input, const VoiceSettings& settings, const char* name = "in.wav") {
        return FCWaveEncoder_V().encode("out.v", folder.write(name, input), settings) ? folder.read("out.v") : "failed";
    }

    TempFolder folder;
    CurrentFolder current{folder.path()};
    std::string printed;
};

TEST_F(Voxcvt, WritesEveryModeAndTheDecoderPlaysItToTheLastSample) {
    // ADPCM: 200 is out of reach of the first steps, 7 and 16, so the codes are 7 and 7 and the predictor is 11 and 41.
    // Then -30 lies 71 below, beyond 1.75 steps of 34: code 15, to -22. And 0 lies 22 above, a quarter of 73: code 1.
    const Samples samples{200, 200, -30, 0, 9};
    const std::string pcm = bytesOf({200, 200, -30, 0});
    const struct {
        int mode;
        WaveFileFormat format;
        std::string written;
        size_t frames;
        int lastSample;
    } cases[] = {
        {0, kMono22, header(1, 5) + "\1\x77\xF1", 8, 5},
        {1, kStereo44, header(1, 2) + "\2" + pcm, 2, 0},
        {2, kStereo22, header(1, 5) + "\3" + bytesOf(samples), 4, 0},
        {3, kMono22, header(1, 5) + "\4" + bytesOf(samples), 10, 9},
        {5, kMono44, header(1, 2) + "\6" + pcm, 4, 0},
        {6, kMono44, header(1, 5) + "\7\x77\xF1", 4, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        folder.write("a.wav", waveFile(samples, c.format));
        EXPECT_EQ(run("a.wav .\\ 0x80 " + std::to_string(c.mode)), 0);
        EXPECT_EQ(folder.read("a.v"), c.written);
        FCWaveDecoder_V decoder;
        decoder.open("a.v");
        const Samples played = drain(decoder);
        ASSERT_EQ(played.size(), 2 * c.frames);
        EXPECT_EQ(played.back(), c.lastSample);
    }
}

TEST_F(Voxcvt, AToneOfSeveralBlocksSurvivesEveryMode) {
    Samples tone;
    for (int frame = 0; frame < 21000; ++frame)
        tone.insert(tone.end(), 2, static_cast<int16_t>(8000 * std::sin(frame / 50.0)));
    for (const int mode : {0, 1, 2, 3, 5, 6}) {
        encode(waveFile(tone), {.mode = mode, .resample = true});
        FCWaveDecoder_V decoder;
        decoder.open("out.v");
        const Samples played = drain(decoder);
        ASSERT_EQ(played.size(), tone.size()) << mode;
        for (size_t i = 100; i < tone.size(); ++i)
            ASSERT_LE(std::abs(played[i] - tone[i]), 200) << "mode " << mode << ", sample " << i;
    }
}

TEST_F(Voxcvt, QuietBlocksTakeOneByteAndRestartTheAdpcm) {
    Samples samples(1024, -129);
    samples.insert(samples.end(), 1024, -128);
    samples.insert(samples.end(), {200, 200});
    folder.write("表.wav", waveFile(samples, kMono22));
    EXPECT_EQ(run("表.wav"), 0);
    EXPECT_EQ(printed, "表.wav -> 表.v ... converted. ALL: 3, NOSND: 1, NOSNDSAMPLE: 128\n");
    const std::string written = folder.read("表.v");
    EXPECT_EQ(written.substr(0, 9), header(3, 2) + "\1");
    EXPECT_EQ(written.substr(9 + 512), "\0\1\x77"s);
    EXPECT_EQ(encode(waveFile({}, kMono22), {}), header(0, 0));
}

TEST_F(Voxcvt, ResamplesChannelsThenRate) {
    // Each frame stands for the moment at its middle. Doubling the rate puts two frames a quarter of a frame on either
    // side of each one, interpolated linearly and rounded; halving averages each pair, rounded up.
    const struct {
        WaveFileFormat from;
        int mode;
        Samples expected;
    } cases[] = {
        {kMono22, 3, {10, -21, 30, 41}},
        {kMono22, 2, {10, 10, -21, -21, 30, 30, 41, 41}},
        {kStereo22, 3, {-5, 35}},
        {kMono22, 5, {10, 2, -13, -8, 17, 33, 38, 41}},
        {kStereo22, 1, {10, -21, 15, -5, 25, 26, 30, 41}},
        {kMono44, 3, {-5, 36}},
        {kStereo44, 2, {20, 10}},
        {kStereo44, 3, {15}},
        {kStereo22, 5, {-5, 5, 25, 35}},
        {{11025, 1}, 3, {10, 2, -13, -8, 17, 33, 38, 41}},
        {{32000, 1}, 3, {3, 14, 41}},
    };
    for (const auto& c : cases) {
        const std::string written = encode(waveFile({10, -21, 30, 41}, c.from), {c.mode, 0, true});
        EXPECT_EQ(samplesOf(written.substr(9)), c.expected) << "case " << &c - cases;
    }
    EXPECT_EQ(encode(bytesOf({1, 2}), {5, 0, true}, "bare.PCM"), header(1, 1) + "\6" + bytesOf({1, 2}));
    EXPECT_EQ(encode(waveFile({1, 2}, kMono44), {5, 0, false}, "wave.raw"), header(1, 1) + "\6" + bytesOf({1, 2}));
}

TEST_F(Voxcvt, BadInputLeavesTheOutputAlone) {
    const std::string good = waveFile({500, 500});
    const std::string noChunks = "no format chunk with a data chunk after it in the first 8192 bytes";
    const struct {
        const char* what;
        std::string input;
        VoiceSettings settings;
        std::string why;
    } cases[] = {
        {"mode 4", good, {.mode = 4}, "there is no mode 4"},
        {"mode -1", good, {.mode = -1}, "there is no mode -1"},
        {"no wave", "text", {}, "no wave file, nor one named .raw or .pcm"},
        {"8 bits", waveFile({500}, {.bits = 8}), {}, "samples of 8 bits: only 16 bits are read"},
        {"compressed", waveFile({500}, {.formatTag = 17}), {}, "samples of format 17: only PCM (format 1) is read"},
        {"floating point",
         waveFile({500, 500}, {.bits = 32, .formatTag = 3}),
         {.resample = true},
         "samples of format 3: only PCM (format 1) is read"},
        {"2 kHz",
         waveFile({500, 500}, {.rate = 2000}),
         {.resample = true},
         "only mono or stereo at 4000 to 192000 Hz can be resampled"},
        {"stereo, not resampled",
         waveFile({500, 500}, kStereo22),
         {},
         "stereo at 22050 Hz, but mode 0 takes mono at 22050 Hz: resample it, with enableResampling 1"},
        {"cut header", good.substr(0, 40), {}, noChunks},
        {"endless chunk", good.substr(0, 12) + "JUNK\xF8\xFF\xFF\xFF" + good.substr(12), {}, noChunks},
    };
    folder.write("out.v", "old");
    for (const auto& c : cases) {
        FCWaveEncoder_V encoder;
        EXPECT_FALSE(encoder.encode("out.v", folder.write("in.wav", c.input), c.settings)) << c.what;
        EXPECT_EQ(encoder.failure(), c.why) << c.what;
        EXPECT_EQ(folder.read("out.v"), "old") << c.what;
    }

    {
        FCFile tooLong("long.raw", CREATE_NEW, GENERIC_WRITE, 0);
        tooLong.seek(FILE_BEGIN, 65535 * 2048 + 2);
        tooLong.truncate();
    }
    EXPECT_FALSE(FCWaveEncoder_V().encode("long.v", "long.raw", {}));
    EXPECT_EQ(folder.list(), (Names{"in.wav", "long.raw", "out.v"}));
}

TEST_F(Voxcvt, Converts48kHzRecordings) {
    // The tones of 440 Hz on the left and 1000 Hz on the right, 2400 frames at 48 kHz, become 2205 frames of their
    // average at 44.1 kHz, of which mono at that rate keeps an even number. Linear interpolation strays by about 100.
    const std::string recording =
        std::string(asText(readWholeFile(sourcePath("tests/lib/media/sound/fixtures/stereo48.wav"))));
    const Samples tones =
        samplesOf(std::string(asText(readWholeFile(sourcePath("tests/lib/media/sound/fixtures/stereo44.raw")))));
    folder.write("48.wav", recording);
    ASSERT_EQ(run("48.wav .\\ 0 5 1"), 0) << printed;
    FCWaveDecoder_V decoder;
    decoder.open("48.v");
    const Samples played = drain(decoder);
    ASSERT_EQ(played.size(), 2 * 2204u);
    for (size_t i = 0; i < tones.size(); i += 2)
        ASSERT_NEAR(played[i], (tones[i] + tones[i + 1]) / 2, 100) << "frame " << i / 2;
}

TEST_F(Voxcvt, TakesAWaveOfAnotherFormatOnlyByResamplingIt) {
    // Waves of sox: 1103 frames of a 440 Hz tone at 22.05 kHz, with 1000 Hz on the right in stereo, or 2400 frames of
    // it at 48 kHz. At 22.05 kHz mono each fills two blocks. Played, each stored sample s of mode 3 gives a frame
    // between it and the one before, then the frame (s, s). A frame stands for the moment at its middle, which lies 12
    // us later at 22.05 kHz than at 48: up to 560 on the tone's 16384.
    const Samples tone = samplesOf(sourceBytes("tests/tools/voxcvt/fixtures/mono22.raw"));
    const Samples stereo = samplesOf(sourceBytes("tests/tools/voxcvt/fixtures/stereo22.raw"));
    Samples mixed;
    for (size_t i = 0; i < stereo.size(); i += 2)
        mixed.push_back(static_cast<int16_t>((stereo[i] + stereo[i + 1]) / 2));
    const std::string refusal = " ... not converted: ";
    const struct {
        const char* wave;
        std::string unresampled;   ///< empty: converted
        const Samples* resampled;  ///< what it gives, resampled: 1102 of the tone at 48 kHz
        size_t length;
        int tolerance;
    } cases[] = {
        {"mono22", "", &tone, 1103, 0},
        {"stereo22",
         refusal + "stereo at 22050 Hz, but mode 3 takes mono at 22050 Hz: resample it, with enableResampling 1\n",
         &mixed, 1103, 1},
        {"mono48",
         refusal + "mono at 48000 Hz, but mode 3 takes mono at 22050 Hz: resample it, with enableResampling 1\n", &tone,
         1102, 600},
        {"mono22_8bit", refusal + "samples of 8 bits: only 16 bits are read\n", nullptr, 0, 0},
        {"mono22_extensible",
         refusal + "a wave file of the extensible format, which is not read: save it as PCM (format 1)\n", nullptr, 0,
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wave);
        const std::string wave = c.wave + ".wav"s, voice = c.wave + ".v"s;
        folder.write(wave.c_str(), sourceBytes("tests/tools/voxcvt/fixtures/" + wave));
        const std::string converted = wave + " -> " + voice + " ... converted. ALL: 2, NOSND: 0, NOSNDSAMPLE: 128\n";

        EXPECT_EQ(run(wave + " .\\ 128 3"), c.unresampled.empty() ? 0 : 1);
        EXPECT_EQ(printed, c.unresampled.empty() ? converted : wave + c.unresampled);
        EXPECT_EQ(std::ranges::count(folder.list(), voice), c.unresampled.empty() ? 1 : 0);

        EXPECT_EQ(run(wave + " .\\ 128 3 1"), c.resampled ? 0 : 1);
        EXPECT_EQ(printed, c.resampled ? converted : wave + c.unresampled);
        EXPECT_EQ(std::ranges::count(folder.list(), voice), c.resampled ? 1 : 0);
        if (!c.resampled)
            continue;
        FCWaveDecoder_V decoder;
        decoder.open(voice.c_str());
        const Samples played = drain(decoder);
        ASSERT_EQ(played.size(), 4 * c.length);
        for (size_t i = 0; i < c.length; ++i)
            ASSERT_NEAR(played[4 * i + 2], (*c.resampled)[i], c.tolerance) << "sample " << i;
    }
}

TEST_F(Voxcvt, NamesItsOutputs) {
    for (const char* name :
         {"src\\1234567.wav", "src\\voice.WAV", "src\\表\\a.wave", "src\\.1.wav", "src\\表\\01234.wav"})
        folder.write(name, waveFile({500, 500}, kMono22));
    const struct {
        const char* arguments;
        const char* outFolder;
        Names expected;
    } cases[] = {
        {"src\\*.wav a 128 6 1 5 -1", "a", {"00000.v", "34567.v"}},
        {"src b\\ 128 0 0 0 12", "b", {"1234567.v", "voice.v"}},
        {"src c 128 0 0 3 1", "c", {"01234.wav.v", "1234567.wav.v", "voice.WAV.v"}},
        {"src\\表 d 128 0 0 0 11", "d\\01", {"01234.v"}},
        {"src \"\" 128 0 0 3 11", "src\\表\\01", {"234.v"}},
    };
    folder.makeFolder("a");
    folder.makeFolder("b");
    for (const auto& c : cases) {
        EXPECT_EQ(run(c.arguments), 0) << c.arguments;
        EXPECT_EQ(folder.list(c.outFolder), c.expected) << c.arguments;
    }
}

TEST_F(Voxcvt, ExitCodeTellsOfFailures) {
    EXPECT_EQ(run(""), 1);
    EXPECT_EQ(std::ranges::count(printed, '\n'), 27);
    EXPECT_EQ(run("*.wav"), 0);

    folder.write("bad.wav", "text");
    folder.write("good.wav", waveFile({500, 500}, kMono22));
    EXPECT_EQ(run("good.wav . 0 0 0 0 0 0"), 1);
    EXPECT_EQ(printed, "");
    EXPECT_EQ(run("*.wav"), 1);
    EXPECT_EQ(printed,
              "bad.wav ... not converted: no wave file, nor one named .raw or .pcm\n"
              "good.wav -> good.v ... converted. ALL: 1, NOSND: 0, NOSNDSAMPLE: 128\n");
    EXPECT_EQ(folder.list(), (Names{"bad.wav", "good.v", "good.wav"}));
    folder.write("2k.wav", waveFile({500, 500}, {.rate = 2000}));
    EXPECT_EQ(run("2k.wav . 128 5 1"), 1);
    EXPECT_EQ(printed, "2k.wav ... not converted: only mono or stereo at 4000 to 192000 Hz can be resampled\n");

    // A file or folder that was named and is not there is a failure that names it; a wildcard may match nothing.
    const struct {
        const char* arguments;
        const char* printed;
    } missing[] = {
        {"missing.wav", "missing.wav ... not converted: cannot be read\n"},
        {"none\\*.wav", "none\\*.wav ... no file matches\n"},
        {"none . 128 0 0 0 1", "none ... not converted: cannot be read\n"},
        {"none . 128 0 0 0 2", "none ... not converted: cannot be read\n"},
    };
    for (const auto& c : missing) {
        EXPECT_EQ(run(c.arguments), c.arguments == "none\\*.wav"s ? 0 : 1) << c.arguments;
        EXPECT_EQ(printed, c.printed) << c.arguments;
    }

    // A file that cannot be opened is told on the console, and the run ends without waiting for anyone.
    folder.makeFolder("src");
    const struct {
        const char* arguments;
        std::string printed;
    } unopened[] = {
        {"good.wav missing",
         "FCFile - open: "s + folder.path("missing\\good.v") + "で 指定されたパスが見付かりません\n"},
        // A folder named without its backslash is taken as a file.
        {"src", "FCFile - open: "s + folder.path("src\\") + " アクセスが拒否されました\n"},
    };
    for (const auto& c : unopened) {
        EXPECT_EQ(run(c.arguments), 1) << c.arguments;
        EXPECT_EQ(printed, c.printed) << c.arguments;
    }

    ScriptedBoxes cancelling;
    EXPECT_FALSE(runConversions({.input = "good.wav", .outFolder = "missing"}));
    EXPECT_EQ(cancelling.shown.size(), 1u);
}

}  // namespace
