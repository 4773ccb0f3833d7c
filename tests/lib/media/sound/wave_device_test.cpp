/*
 * Plays through the system's own output and looks for the expected levels in the recording that
 * QUILLET_RECORDING names; without that variable the test is skipped.
 */
#include "lib/media/sound/wave_device.h"

#include <gtest/gtest.h>

#include "lib/core/files/file.h"
#include "tests/lib/media/sound/sound_test_aids.h"
#include "tests/support/temp_folder.h"

namespace {

constexpr DWORD kPatienceMs = 20'000;

struct Finished : FCWaveNotify {
    void onFinish(int) override { event.set(); }

    FCEvent event{true, false};
};

/// The frames in the recording of the null sink that have these values, give or take its rounding.
size_t recordedFrames(int left, int right) {
    // The sink may still be writing while this reads, so the file has to be opened with write
    // sharing.
    FCFile file(std::getenv("QUILLET_RECORDING"), OPEN_EXISTING, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE);
    const Samples samples = samplesOf(asText(file.readBytes()));
    size_t frames = 0;
    for (size_t i = 0; i + 1 < samples.size(); i += 2)
        frames += std::abs(samples[i] - left) <= 2 && std::abs(samples[i + 1] - right) <= 2;
    return frames;
}

bool isHeard(int left, int right, size_t frames) {
    // The unsigned difference stays right when the tick count wraps to 0.
    for (const DWORD start = GetTickCount(); GetTickCount() - start < kPatienceMs; Sleep(100)) {
        if (recordedFrames(left, right) >= frames)
            return true;
    }
    return false;
}

TEST(FCWaveDevice, PlaysFadesAndRepeatsThroughTheSystemsDevice) {
    if (!std::getenv("QUILLET_RECORDING"))
        GTEST_SKIP() << "nothing records the output";
    TempFolder folder;
    Finished finished;
    FCWaveDevice device;
    ASSERT_TRUE(device.isOpen());

    device.load(0, folder.write("music.wav", waveFile(level(2560))), {.state = WaveLoadOptions::Loop});
    device.play(0, false);
    device.fade(0, 128, 64, 200);
    // The music must have settled before the voice starts, or the mixed level counted below would
    // vary.
    ASSERT_TRUE(device.channel(0)->waitForFade(kPatienceMs));
    device.load(1, folder.write("voice.wav", waveFile(level(7000, 5 * kWaveBlockFrames))));
    device.channel(1)->setFinishNotify(&finished, 0);
    device.play(1, true);
    EXPECT_EQ(finished.event.wait(kPatienceMs), WAIT_OBJECT_0);
    // Volumes 128 and 64 stand for gains of 130 and 39 out of 256, so the music adds 2560 * 130 /
    // 256 = 1300 on the left and 390 on the right.
    EXPECT_TRUE(isHeard(7000 + 1300, 7000 + 390, 4 * kWaveBlockFrames));

    // Without the music the bird has to be heard at its bare level of -5000.
    device.release(0);
    device.load(2, folder.write("bird.wav", waveFile(level(-5000))),
                {.state = WaveLoadOptions::TimedRepeat, .loopParam = 10});
    device.play(2, false);
    EXPECT_TRUE(isHeard(-5000, -5000, kWaveBlockFrames / 2));
}

}  // namespace
