/*
 * Codes each sample as a signed change from the last one, in steps that grow after large changes
 * and shrink after small ones. Encoding picks a code and then decodes it, so both directions move
 * the predictor and the step index by the same rules.
 */
#include "lib/media/sound/ima_adpcm.h"

#include <iterator>

#include "lib/media/sound/wave_format.h"

namespace {

constexpr int kSteps[] = {
    7,    8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,    25,    28,
    31,   34,    37,    41,    45,    50,    55,    60,    66,    73,    80,    88,    97,    107,   118,
    130,  143,   157,   173,   190,   209,   230,   253,   279,   307,   337,   371,   408,   449,   494,
    544,  598,   658,   724,   796,   876,   963,   1060,  1166,  1282,  1411,  1552,  1707,  1878,  2066,
    2272, 2499,  2749,  3024,  3327,  3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845,  8630,
    9493, 10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767,
};
constexpr int kLastStepIndex = std::size(kSteps) - 1;
constexpr int kStepIndexChanges[] = {-1, -1, -1, -1, 2, 4, 6, 8};

// A code is a sign and three bits that stand for a whole, a half and a quarter step.
constexpr unsigned kSignBit = 8;
constexpr unsigned kWholeStepBit = 4;
constexpr unsigned kMagnitudeMask = 7;

}  // namespace

ImaAdpcm::ImaAdpcm(int16_t predictor, uint8_t stepIndex)
    : predictor_(predictor), stepIndex_(std::min<int>(stepIndex, kLastStepIndex)) {}

int16_t ImaAdpcm::decode(unsigned code) {
    int step = kSteps[stepIndex_];
    // The eighth is added even when no bit is set. At step 16, code 5 gives 2 + 16 + 4 = 22.
    int change = step / 8;
    for (unsigned bit = kWholeStepBit; bit != 0; bit >>= 1, step >>= 1) {
        if (code & bit)
            change += step;
    }
    predictor_ = clampSample(code & kSignBit ? predictor_ - change : predictor_ + change);
    // The new index serves the next code only. Code 5 moves index 8 to 12, from step 16 to 23; the
    // clamp keeps the lookup inside the table.
    stepIndex_ = std::clamp(stepIndex_ + kStepIndexChanges[code & kMagnitudeMask], 0, kLastStepIndex);
    return predictor_;
}

uint8_t ImaAdpcm::encode(int16_t sample) {
    int difference = sample - predictor_;
    unsigned code = 0;
    if (difference < 0) {
        code = kSignBit;
        difference = -difference;
    }
    int step = kSteps[stepIndex_];
    // Takes the largest parts first: at step 16 a difference of 21 takes 16, skips 8 and takes 4,
    // which makes code 5.
    for (unsigned bit = kWholeStepBit; bit != 0; bit >>= 1, step >>= 1) {
        if (difference >= step) {
            code |= bit;
            difference -= step;
        }
    }
    decode(code);  // keeps the writer in step with the reader
    return static_cast<uint8_t>(code);
}
