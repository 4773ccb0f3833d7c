/*
 * Synthesises short wave files in memory. For a voice, every second character of the message
 * selects a vowel and `sing` appends it as one syllable; the chime is a sum of decaying sine
 * waves. Both collect plain doubles of any scale, which `waveFileOf` scales by their peak and
 * packs behind a header.
 */
#include "samples/voices.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "lib/core/text/shift_jis.h"
#include "lib/media/sound/riff_wave.h"

namespace {

constexpr int kRate = 22050;
// 2646 samples, or 0.12 seconds; with the gap of 661 a syllable takes 0.15 seconds, so the longest
// voice of 12 syllables lasts about 1.8.
constexpr int kSyllableSamples = kRate * 12 / 100;
constexpr int kGapSamples = kRate * 3 / 100;
constexpr int kCharactersPerSyllable = 2;
constexpr int kMostSyllables = 12;
constexpr double kFallInSyllable = 0.1;
constexpr double kStepBetweenSyllables = 0.02;

/// The first two resonances of the Japanese vowels, in Hz.
struct Vowel {
    double low;
    double high;
};
constexpr Vowel kVowels[] = {{800, 1200}, {300, 2300}, {350, 1300}, {500, 1900}, {450, 800}};

// Gives 1 at the centre, 0.5 at 120 Hz to either side and 0.2 at 240 Hz.
double resonance(double frequency, double centre) {
    constexpr double kBandwidth = 120;
    const double off = (frequency - centre) / kBandwidth;
    return 1 / (1 + off * off);
}

/// One vowel, its pitch falling from `pitch`, under a raised cosine.
void sing(std::vector<double>& out, const Vowel& vowel, double pitch) {
    // Far below half the sample rate, 11,025 Hz, above which harmonics would fold back as false
    // tones.
    constexpr double kHighest = 4000;
    const size_t start = out.size();
    // The new samples are zero, and the loop fills only the syllable's part, so the gap stays
    // silent.
    out.resize(start + kSyllableSamples + kGapSamples);
    double phase = 0;
    for (int time = 0; time < kSyllableSamples; ++time) {
        const double progress = static_cast<double>(time) / kSyllableSamples;
        const double frequency = pitch * (1 - progress * kFallInSyllable);
        // The phase is summed step by step because the frequency changes with each sample;
        // multiplying the current frequency by the time would bend the pitch too far.
        phase += 2 * std::numbers::pi * frequency / kRate;
        double sample = 0;
        for (int harmonic = 1; harmonic * frequency < kHighest; ++harmonic)
            sample += (resonance(harmonic * frequency, vowel.low) + resonance(harmonic * frequency, vowel.high)) *
                      std::sin(harmonic * phase) / harmonic;
        // The envelope is 0 at the start, 1 in the middle and close to 0 at the end, so syllables
        // join without clicks.
        out[start + time] = sample * (1 - std::cos(2 * std::numbers::pi * progress)) / 2;
    }
}

/// A file with the usual header of 44 bytes, loud but never clipped.
Bytes waveFileOf(const std::vector<double>& samples) {
    constexpr int kChannels = 1;
    constexpr int kBits = 16;
    constexpr int kFrameBytes = kChannels * kBits / 8;
    constexpr int kFormatBytes = 16;
    constexpr int kHeaderBytes = 44;
    constexpr double kLoudness = 0.4 * INT16_MAX;
    const uint32_t dataBytes = samples.size() * kFrameBytes;
    Bytes file;
    const auto tag = [&](const char* name) { file.insert(file.end(), name, name + 4); };
    // Writes the low byte first, as RIFF requires: 22050 in 4 bytes is 22 56 00 00 in hexadecimal.
    const auto number = [&](uint32_t value, int bytes) {
        for (int index = 0; index < bytes; ++index)
            file.push_back(static_cast<uint8_t>(value >> (8 * index)));
    };
    tag("RIFF");
    // The RIFF size leaves out the tag and the size field themselves: 44,100 bytes of data give
    // 44,136.
    number(kHeaderBytes - 8 + dataBytes, 4);
    tag("WAVE");
    tag("fmt ");
    number(kFormatBytes, 4);
    number(RiffWave::kPcm, 2);
    number(kChannels, 2);
    number(kRate, 4);
    number(kRate * kFrameBytes, 4);
    number(kFrameBytes, 2);
    number(kBits, 2);
    tag("data");
    number(dataBytes, 4);
    // The largest distance from zero on either side, which the next loop maps to about 13,107.
    const double peak = std::abs(std::ranges::max(samples, {}, [](double sample) { return std::abs(sample); }));
    for (const double sample : samples)
        number(static_cast<uint16_t>(std::lround(sample / peak * kLoudness)), 2);
    return file;
}

}  // namespace

Bytes speakSampleVoice(const SampleVoice& voice) {
    const std::string_view text = voice.message.view();
    std::vector<int> characters;
    // Steps by whole characters, since one takes one or two bytes in Shift-JIS.
    for (size_t at = 0; at < text.size(); at = sjis::next(text, at))
        characters.push_back(sjis::charCode(text, at));
    // Nine characters make 4 syllables, which use characters 0, 2, 4 and 6; 30 characters are held
    // to 12.
    const int syllables = std::clamp(std::ssize(characters) / kCharactersPerSyllable, 1, kMostSyllables);
    std::vector<double> samples;
    for (int syllable = 0; syllable < syllables; ++syllable) {
        // Each character picks its vowel, so that a line always sounds the same; the pitch steps down and back.
        const int code = characters[syllable * kCharactersPerSyllable];
        // At 250 Hz the syllables start at 250, 245 and 240 Hz, then again at 250.
        sing(samples, kVowels[code % std::size(kVowels)], voice.pitch * (1 - kStepBetweenSyllables * (syllable % 3)));
    }
    return waveFileOf(samples);
}

Bytes ringSampleChime() {
    // A bell's partials, each dying away at its own pace.
    constexpr struct {
        double frequency;
        double loudness;
        double decay;  ///< per second
    } kPartials[] = {{880, 1, 3}, {1760, 0.5, 5}, {2640, 0.25, 8}, {1318.5, 0.4, 4}};
    std::vector<double> samples(kRate);
    for (int time = 0; time < std::ssize(samples); ++time) {
        const double seconds = static_cast<double>(time) / kRate;
        for (const auto& partial : kPartials)
            samples[time] += partial.loudness * std::exp(-partial.decay * seconds) *
                             std::sin(2 * std::numbers::pi * partial.frequency * seconds);
    }
    return waveFileOf(samples);
}
