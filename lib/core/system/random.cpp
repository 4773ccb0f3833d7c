#include "lib/core/system/random.h"

#include <algorithm>
#include <numeric>

#include "lib/core/system/diagnostic.h"
#include "lib/core/system/services.h"

namespace {

constexpr std::uint32_t kSeedMultiplier = 69069;
constexpr std::uint32_t kUpperHalf = 0xFFFF0000;
constexpr int kTwistDistance = 397;
constexpr std::uint32_t kTopBit = 0x80000000;
constexpr std::uint32_t kTwistMatrix = 0x9908B0DF;

constexpr std::uint32_t kLcgMultiplier = 1566083941;
/// Leaves the five bits that choose a word of the shuffle table.
constexpr int kSlotShift = 27;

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

std::uint32_t reverseBits(std::uint32_t word) {
    word = (word & 0x55555555) << 1 | (word >> 1 & 0x55555555);
    word = (word & 0x33333333) << 2 | (word >> 2 & 0x33333333);
    word = (word & 0x0F0F0F0F) << 4 | (word >> 4 & 0x0F0F0F0F);
    return __builtin_bswap32(word);
}

}  // namespace

UxStaticRandom::UxStaticRandom(int skipCount) {
    seed(kDefaultSeed);
    if (skipCount != 0)
        skip(skipCount);
}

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

void UxStaticRandom::skip(int count) {
    if (count <= 0)
        count = static_cast<std::uint8_t>(ClockService::current().ticks() >> 4) + 1;
    for (; count > 0; --count)
        next();
}

void FCRandom::randomize(int value) {
    value_ = value;
    seed(ClockService::current().ticks());
}

void FCRandom::seed(std::uint32_t state) {
    lcgState_ = state;
    for (std::uint32_t& word : table_)
        word = step();
}

std::uint32_t FCRandom::step() {
    return lcgState_ = lcgState_ * kLcgMultiplier + 1;
}

std::uint32_t FCRandom::next(std::uint32_t max) {
    const std::uint32_t fresh = step();
    const std::uint32_t drawn = reverseBits(std::exchange(table_[fresh >> kSlotShift], fresh));
    return max == UINT32_MAX ? drawn : drawn % (max + 1);
}

void FCRandom::makePermutation(int count) {
    try {
        permutation_.resize(std::max(count, 0));
    } catch (const std::exception&) {
        throw NotEnoughMemoryException("random");
    }
    std::iota(permutation_.begin(), permutation_.end(), 0);
    permutationCursor_ = 0;
    shufflePermutation(2 * static_cast<int>(permutation_.size()));
}

void FCRandom::shufflePermutation(int swaps) {
    if (permutation_.empty())
        return;
    const int last = static_cast<int>(permutation_.size()) - 1;
    randomize(last);
    for (; swaps > 0; --swaps) {
        const std::uint32_t first = next(last);
        std::swap(permutation_[first], permutation_[next(last)]);
    }
}

int FCRandom::nextOfPermutation() {
    return permutationCursor_ < permutation_.size() ? permutation_[permutationCursor_++] : kEndOfPermutation;
}
