// The part of UxStaticRandom that needs no clock, so that decoders which use it build without Windows.
#include <algorithm>

#include "lib/core/system/random.h"

namespace {

constexpr std::uint32_t kSeedMultiplier = 69069;
constexpr std::uint32_t kUpperHalf = 0xFFFF0000;
constexpr int kTwistDistance = 397;
constexpr std::uint32_t kTopBit = 0x80000000;
constexpr std::uint32_t kTwistMatrix = 0x9908B0DF;

std::uint32_t twist(std::uint32_t word, std::uint32_t following, std::uint32_t distant) {
    const std::uint32_t mixed = (word & kTopBit) | (following & ~kTopBit);
    return distant ^ (mixed >> 1) ^ (mixed & 1 ? kTwistMatrix : 0);
}

std::uint32_t temper(std::uint32_t word) {
    word ^= word >> 11;
    word ^= (word << 7) & 0x9D2C5680;
    word ^= (word << 15) & 0xEFC60000;
    return word ^ (word >> 18);
}

}  // namespace

void UxStaticRandom::seed(std::uint32_t value) {
    for (std::uint32_t& word : state_) {
        word = value & kUpperHalf;
        value = kSeedMultiplier * value + 1;
        word |= value >> 16;
        value = kSeedMultiplier * value + 1;
    }
    generate();
}

void UxStaticRandom::generate() {
    // Three stretches, so that no index has to wrap and the loops can be vectorised.
    int index = 0;
    for (; index < kStateWords - kTwistDistance; ++index)
        state_[index] = twist(state_[index], state_[index + 1], state_[index + kTwistDistance]);
    for (; index < kStateWords - 1; ++index)
        state_[index] = twist(state_[index], state_[index + 1], state_[index + kTwistDistance - kStateWords]);
    state_[index] = twist(state_[index], state_[0], state_[kTwistDistance - 1]);

    std::ranges::transform(state_, output_.begin(), temper);
    index_ = 0;
}
