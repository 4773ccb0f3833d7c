/*
 * Synthesizes a short tune and encodes it as mono Ogg Vorbis. Each note is a fading sine added
 * into one shared buffer whose index wraps round at the end, so the finished samples lead back
 * into their own start. The encoder gets the whole buffer in one write.
 */
#include "samples/music.h"

#include <cmath>
#include <complex>
#include <numbers>

#include "lib/media/sound/wave_format.h"
#include "standins/venc/ogg_vorbis_encoder.h"

namespace {

constexpr int kRate = kWaveRate;  // the game plays Ogg Vorbis at this rate alone
constexpr int kNoteSamples = kRate * 3 / 10;
constexpr int kRingingNotes = 5;

/// Semitones above middle C, a bar a row.
constexpr int kTune[] = {
    0,  7, 12, 16, 19, 16, 12, 7,   //
    -3, 4, 9,  12, 16, 12, 14, 16,  //
    -7, 0, 9,  12, 17, 16, 12, 9,   //
    -5, 2, 7,  11, 14, 19, 14, 11,
};

std::vector<float> playTune() {
    constexpr double kMiddleC = 261.63;
    constexpr double kLoudness = 0.2;
    constexpr double kLeftAfterASecond = 0.019;
    constexpr int kAttackSamples = kRate / 400;
    const double decay = std::pow(kLeftAfterASecond, 1.0 / kRate);
    std::vector<float> samples(std::size(kTune) * kNoteSamples);
    for (std::size_t note = 0; note < std::size(kTune); ++note) {
        const double pitch = kMiddleC * std::exp2(kTune[note] / 12.0);
        // Each multiplication by this moves the sine on by one sample and fades it slightly; after
        // kRate of them 0.019 of the loudness is left.
        const std::complex<double> turn = std::polar(decay, 2 * std::numbers::pi * pitch / kRate);
        std::complex<double> wave = kLoudness;
        // The last notes ring on into the first bar.
        for (int time = 0; time < kRingingNotes * kNoteSamples; ++time, wave *= turn) {
            // The factor rises from 0 to 1 over the attack, so that a note does not start with a
            // click.
            samples[(note * kNoteSamples + time) % samples.size()] +=
                wave.imag() * std::min(time, kAttackSamples) / kAttackSamples;
        }
    }
    return samples;
}

}  // namespace

Bytes composeSampleMusic() {
    constexpr float kQuality = 0.3f;
    OggVorbisEncoder encoder(1, kRate, kQuality);
    encoder.write(playTune());
    return encoder.finish();
}
