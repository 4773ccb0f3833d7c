/*
 * Drives the mixer by hand: sounds are written as wave files, loaded and played, and each call of
 * mix gives one block to compare. Timers fire only when a test calls fireTimers, so no test waits
 * for real time to pass. Levels stand for the last sample of each block, which is enough where a
 * block holds one value.
 */
#include "lib/media/sound/wave_mixer.h"

#include <gtest/gtest.h>

#include <map>

#include "tests/lib/media/sound/sound_test_aids.h"
#include "tests/support/services.h"
#include "tests/support/temp_folder.h"

namespace {

using enum WaveLoadOptions::State;
using Levels = std::vector<int>;

struct ManualTimers : WaveTimerService {
    UINT_PTR start(UINT milliseconds) override {
        running[++lastId] = milliseconds;
        return lastId;
    }
    void kill(UINT_PTR id) override { running.erase(id); }

    std::map<UINT_PTR, UINT> running;
    UINT_PTR lastId = 0;
    ServiceOverride<WaveTimerService> inForce{*this};
};

struct NotifyLog : FCWaveNotify {
    void onSilent(int param) override { text += "silent" + std::to_string(param) + " "; }
    void onSound(int param) override { text += "sound" + std::to_string(param) + " "; }
    void onStop(bool notify) override { text += notify ? "stopped " : "ended "; }
    void onFinish(int param) override { text += "finish" + std::to_string(param); }

    std::string text;
};

class Mixing : public testing::Test {
protected:
    void play(int channel, const Samples& samples, const WaveLoadOptions& options = {}) {
        mixer.load(channel, folder.write(std::to_string(++files) + ".wav", waveFile(samples)), options);
        firstDelay = mixer.play(channel, false);
    }

    /// A sound whose blocks have one level each.
    void playLevels(int channel, const Levels& levels, const WaveLoadOptions& options = {}) {
        Samples samples;
        for (const int value : levels)
            samples.insert(samples.end(), kWaveBlockSamples, static_cast<int16_t>(value));
        play(channel, samples, options);
    }

    /// Leaves no idle time for decoding ahead.
    Samples collect(size_t blocks) {
        Samples output(blocks * kWaveBlockSamples);
        for (size_t block = 0; block < blocks; ++block)
            mixer.mix(std::span(output).subspan(block * kWaveBlockSamples).first<kWaveBlockSamples>());
        return output;
    }

    Levels collectLevels(size_t blocks) {
        Levels levels;
        while (levels.size() < blocks)
            levels.push_back(collect(1).back());
        return levels;
    }

    void fireTimers() {
        // Walks a copy, as onTimer may start or kill timers and so change the map. A timer started
        // meanwhile waits for the next call.
        for (const auto& [id, milliseconds] : std::map(timers.running))
            mixer.onTimer(id);
    }

    TempFolder folder;
    // Stands before the mixer so that it is built first and destroyed later, which keeps its timer
    // service in force for the mixer's whole life.
    ManualTimers timers;
    NotifyLog log;
    WaveMixer mixer;
    int files = 0;
    int firstDelay = 0;
};

// 30000 + 30000 is held at 32767 and its negative at -32768, while 100 - 350 fits. By the fourth
// block channel 63 has ended.
TEST_F(Mixing, SumsAndClamps) {
    playLevels(0, {30000, -30000, 100, -32768});
    playLevels(63, {30000, -30000, -350});
    playLevels(64, {1000});
    playLevels(-1, {1000});
    mixer.play(0, true);
    EXPECT_EQ(collectLevels(5), (Levels{32767, -32768, -250, -32768, 0}));
}

TEST_F(Mixing, PlaysAsItsOptionsSay) {
    // A loopParam of 2 means two repeats after the first pass; a loop start beyond the end, or
    // DecodeAll, means no loop at all. 100 skipped bytes are 25 frames, so each block ends 25
    // frames into the next level and the first level read is 200.
    const struct {
        WaveLoadOptions options;
        Levels expected;
    } cases[] = {
        {{.preloadTenths = 0}, {100, 200, 300, 0}},
        {{.state = Loop, .loopParam = 2}, {100, 200, 300, 100, 200, 300, 100, 200, 300, 0}},
        {{.state = Loop, .loopStartBytes = kWaveBlockBytes}, {100, 200, 300, 200, 300, 200, 300, 200}},
        {{.state = Loop, .loopStartBytes = 9 * kWaveBlockBytes}, {100, 200, 300, 0}},
        {{.state = Loop | DecodeAll}, {100, 200, 300, 0}},
        {{.skipBytes = 100}, {200, 300, 0}},
        {{.skipBytes = kWaveBytesPerSecond}, {0}},
    };
    for (const auto& c : cases) {
        playLevels(0, {100, 200, 300}, c.options);
        EXPECT_EQ(collectLevels(c.expected.size()), c.expected) << "case " << &c - cases;
    }
}

TEST_F(Mixing, SkipsCompressedSoundToTheFrame) {
    for (const char* file : {"vorbis_stereo.ogg", "layer3.mp3"}) {
        mixer.load(0, soundFixture(file).c_str());
        mixer.play(0, false);
        const Samples whole = collect(2);
        // The skip counts decoded bytes: 100 of them are 25 stereo frames or 50 samples, hence the
        // offset into whole below.
        mixer.load(0, soundFixture(file).c_str(), {.skipBytes = 100});
        mixer.play(0, false);
        EXPECT_EQ(largestDifference(collect(1), Samples(whole.begin() + 50, whole.end())), 0) << file;
    }
}

TEST_F(Mixing, GoesOnOrStartsOverAfterAStop) {
    playLevels(0, {100, 200, 300});
    collect(1);
    mixer.stop(WaveMixer::kAllChannels);
    EXPECT_EQ(collectLevels(1), Levels{0});
    mixer.play(0, false);
    // Muted sound runs on unheard: the block of 200 passes here, and 300 comes next. The stop
    // above held its place instead.
    mixer.setMuted(true);
    EXPECT_EQ(collectLevels(1), Levels{0});
    mixer.setMuted(false);
    EXPECT_EQ(collectLevels(2), (Levels{300, 0}));
    mixer.play(0, true);
    EXPECT_EQ(collectLevels(1), Levels{100});

    playLevels(0, {500}, {.state = DecodeAll});
    EXPECT_EQ(collectLevels(2), (Levels{500, 0}));
    // A DecodeAll sound that has run out stays silent, even when told to start over and given time
    // to decode.
    mixer.play(0, true);
    mixer.decodeAhead();
    EXPECT_EQ(collectLevels(1), Levels{0});
}

TEST_F(Mixing, VolumesFollowTheCurve) {
    const std::pair<int, int> curve[] = {{0, 0},     {4, 1},     {16, 3},    {32, 11},   {64, 39},
                                         {128, 130}, {192, 220}, {245, 256}, {256, 256}, {999, 256}};
    // At a level of -256 the output is the gain itself with its sign turned. A volume of -1 leaves
    // the left side as it was, at full level.
    play(0, level(-256), {.state = Loop});
    for (const auto& [volume, gain] : curve) {
        mixer.channel(0)->setVolume(-1, volume);
        const Samples block = collect(1);
        EXPECT_EQ(block[0], -256);
        EXPECT_EQ(block[1], -gain) << volume;
    }
}

TEST_F(Mixing, FadesInStepsOfATenthOfASecond) {
    play(0, level(256), {.state = Loop});
    FCWaveChannel& channel = *mixer.channel(0);
    channel.fade(0, 0, 300);
    EXPECT_EQ(timers.running.at(1), 100u);
    // 300 ms in ticks of 100 ms give four steps, 256 / 4 = 64 each. The gain falls evenly and not
    // along the curve, where volume 192 would give 220.
    for (const int expected : {192, 128, 64, 0}) {
        EXPECT_FALSE(channel.waitForFade(0));
        fireTimers();
        EXPECT_EQ(collectLevels(1), Levels{expected});
    }
    EXPECT_TRUE(channel.waitForFade(0));
    EXPECT_TRUE(timers.running.empty());

    channel.fade(256, 256, 5000);
    // After a stop, one tick is enough to have the fade over, though nearly all of its 5 seconds
    // remain.
    mixer.stop(0);
    fireTimers();
    EXPECT_TRUE(channel.waitForFade(0));
    EXPECT_TRUE(timers.running.empty());
}

TEST_F(Mixing, TimedRepeatWaitsForItsTimer) {
    playLevels(0, {100}, {.state = TimedRepeat, .loopParam = 32});
    EXPECT_EQ(firstDelay, 3);
    mixer.channel(0)->startRepeatTimer(firstDelay);
    EXPECT_EQ(collectLevels(1), Levels{0});
    // The first wait is the delay that play returned, 3 seconds; from then on it is loopParam, 32
    // seconds.
    for (const UINT wait : {3000, 32000, 32000}) {
        ASSERT_EQ(timers.running.size(), 1u);
        EXPECT_EQ(timers.running.begin()->second, wait);
        fireTimers();
        EXPECT_EQ(collectLevels(3), (Levels{100, 0, 0}));
    }

    playLevels(0, {100}, {.state = TimedRepeat});
    mixer.channel(0)->startRepeatTimer(firstDelay);
    mixer.decodeAhead();
    fireTimers();
    EXPECT_EQ(collectLevels(3), (Levels{100, 100, 100}));
}

TEST_F(Mixing, NotifiesOfSoundSilenceAndTheEnd) {
    playLevels(0, {9, 8});
    mixer.channel(0)->setNotify(&log, 1);
    mixer.channel(0)->setFinishNotify(&log, 2);
    collect(4);
    EXPECT_EQ(std::exchange(log.text, ""), "sound1 silent1 ended finish2");

    mixer.play(0, true);
    // Volume 0 counts as silence, so this run reports no sound. The second stop adds nothing to
    // the log.
    mixer.channel(0)->setVolume(0, 0);
    collect(1);
    mixer.stop(0);
    mixer.stop(0);
    EXPECT_EQ(log.text, "silent1 stopped finish2");
}

TEST_F(Mixing, EchoesFadeBlockByBlockEvenThroughSilence) {
    Samples click = level(0, 12 * kWaveBlockFrames);
    click[2 * 2000] = 8000;
    Samples expected = click;
    // The left sample of frame f is at 2 * f. The echo comes 100 frames after frame 2000 with 128
    // / 256 of 8000, and once more 2048 frames later with half of that.
    expected[2 * 2100] = 4000;
    expected[2 * (2100 + 2048)] = 2000;
    play(0, click, {.effects = {{.flags = WaveEffectOptions::Echo, .echoDelay = 100, .echoGain = 128, .echoTaps = 1}}});
    EXPECT_EQ(largestDifference(collect(12), expected), 0);

    play(0, click, {.effects = {{.flags = WaveEffectOptions::Echo, .echoDelay = INT_MAX, .echoGain = 256}}});
    EXPECT_EQ(largestDifference(collect(12), click), 0);
}

TEST_F(Mixing, LowPassRemovesHighTones) {
    Samples high;
    // On the left this is 500 plus a tone of 1000 at a quarter of the rate: 1500, 500, -500, 500.
    // Without the tone 500 is left, also in frames 0 and 2, which held 1500 and -500.
    for (int i = 0; i < kWaveBlockFrames / 4; ++i)
        high.insert(high.end(), {1500, 0, 500, 0, -500, 0, 500, 0});
    play(0, high, {.state = LowPass1});
    const Samples block = collect(1);
    EXPECT_NEAR(block[0], 500, 1);
    EXPECT_NEAR(block[4], 500, 1);
}

TEST_F(Mixing, TellsOfFilesThatCannotBePlayed) {
    ScriptedBoxes boxes;
    const std::string missing = folder.path("表.wav");
    const std::string text = folder.write("text.wav", "no sound");
    for (const std::string& path : {missing, text}) {
        // Load and play together bring up one box per file, not two.
        mixer.load(0, path.c_str());
        mixer.play(0, true);
        EXPECT_FALSE(mixer.channel(0)->isStarted());
    }
    EXPECT_EQ(boxes.texts(),
              (std::vector{
                  "指定されたファイル\n" + missing + " は、\n存在しないか壊れています。無視して処理を継続します。",
                  "指定されたファイル\n" + text + " は、\n再生できないフォーマットです。無視して処理を継続します。"}));
}

}  // namespace
