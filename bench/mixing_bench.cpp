// Mixing all 64 channels, against the time that the result takes to play.
#include "bench/ratios.h"
#include "lib/core/files/safe_file.h"
#include "lib/media/sound/voice_format.h"
#include "lib/media/sound/wave_mixer.h"

namespace {

// Playing time of one block in whole milliseconds; the integer division drops any fraction.
constexpr DWORD kBlockMs = 1000 * kWaveBlockFrames / kWaveRate;
constexpr double kTimesRealTime = 200;

/// Voice data of uncompressed stereo noise.
Bytes noise(uint16_t blocks) {
    const VoiceHeader header{.blockCount = blocks, .lastLength = kWaveBlockFrames};
    Bytes file(sizeof header);
    std::memcpy(file.data(), &header, sizeof header);
    for (int block = 0; block < blocks; ++block) {
        // Each block is one byte for its kind, followed by kWaveBlockBytes bytes of samples.
        file.push_back(static_cast<uint8_t>(VoiceKind::Stereo44));
        for (int i = 0; i < kWaveBlockBytes; ++i)
            file.push_back(static_cast<uint8_t>(std::rand()));
    }
    return file;
}

}  // namespace

int main(int argc, char** argv) {
    const FCString path = FCPathName(FCPathName::TemporaryFolder).path() + "mixing_bench.v";
    writeWholeFile(path.c_str(), noise(40));
    auto mixer = std::make_unique<WaveMixer>();
    for (int channel = 0; channel < WaveMixer::kChannelCount; ++channel) {
        // Looping keeps every channel supplied with sound, however many times the benchmark
        // repeats the mix.
        mixer->load(channel, path.c_str(), {.state = WaveLoadOptions::Loop});
        mixer->channel(channel)->setVolume(100, 200);
        mixer->play(channel, false);
    }

    std::array<int16_t, kWaveBlockSamples> block;
    measure("mix and decode 64 channels", [&] {
        mixer->mix(block);
        // Decoding is part of the timed work, so its cost counts against the goal along with the
        // mixing.
        mixer->decodeAhead();
    });
    measure("real time", [] { Sleep(kBlockMs); });
    // 1 / 200 is 0.005: mixing one block may take at most that share of its playing time.
    expectRatio("mix and decode 64 channels", "real time", 1 / kTimesRealTime);
    const int result = runBenchmarks(argc, argv);
    // The mixer goes before its file, since Windows refuses to delete a file that is still open
    // without delete sharing.
    mixer.reset();
    DeleteFileA(path.c_str());
    return result;
}
