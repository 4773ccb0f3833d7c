/*
 * Compares the transform with cosine and sine sums worked out term by term and with its own
 * inverse, then sends two stereo channels through the same load, forward, inverse and store to see
 * which tones survive.
 */
#include "lib/media/sound/fft.h"

#include <gtest/gtest.h>

#include <numbers>
#include <random>

#include "tests/lib/media/sound/sound_test_aids.h"

namespace {

constexpr double kTurn = 2 * std::numbers::pi;

TEST(UxFFT, GivesTheSumsOfItsDefinitionAndComesBack) {
    UxFFT fft;
    std::minstd_rand random;
    for (const int size : {64, 4, 8}) {
        Samples samples(size);
        for (auto& sample : samples)
            sample = static_cast<int16_t>(random());
        fft.setSize(size);
        fft.load(samples, 1);
        fft.forward();
        for (int entry = 0; entry < size; ++entry) {
            // Entry 1 holds the cosine sum of frequency size / 2. From entry 2 on, even entries
            // are cosine and odd ones sine sums of entry / 2, so entry 5 is the sine sum of
            // frequency 2.
            const int k = entry == 1 ? size / 2 : entry / 2;
            double sum = 0;
            for (int j = 0; j < size; ++j)
                sum += samples[j] * (entry % 2 && entry > 1 ? sin(kTurn * j * k / size) : cos(kTurn * j * k / size));
            EXPECT_NEAR(fft.data(0)[entry], sum, 1e-5) << size << ", " << entry;
        }
        Samples back(size);
        fft.inverse();
        fft.store(back);
        EXPECT_LE(largestDifference(back, samples), 1) << size;
    }
}

TEST(UxFFT, StereoLosesTonesFromAQuarterOfTheRateUp) {
    constexpr int kSize = 2048;
    Samples samples, expected;
    for (int j = 0; j < kSize; ++j) {
        const auto tone = [j](int cycles) { return static_cast<int16_t>(9000 * sin(kTurn * j * cycles / kSize)); };
        // 512 cycles in 2048 frames is exactly a quarter of the rate, so only tone(20) is left on
        // the right, while 511 on the left survives.
        samples.insert(samples.end(), {tone(511), static_cast<int16_t>(tone(512) + tone(20))});
        expected.insert(expected.end(), {tone(511), tone(20)});
    }
    UxFFT fft(kSize);
    fft.load(samples, 2);
    fft.forward();
    fft.inverse();
    fft.store(samples);
    EXPECT_LE(largestDifference(samples, expected), 2);
}

}  // namespace
