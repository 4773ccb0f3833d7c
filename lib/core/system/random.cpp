/*
 * Holds the skipping of the repeatable generator and the whole of the clock-seeded one. FCRandom
 * steps a linear congruential state, whose output passes through a shuffle table before it is
 * handed out. The permutation is shuffled with those draws and then read through a cursor.
 */
#include "lib/core/system/random.h"

#include <algorithm>
#include <numeric>

#include "lib/core/system/diagnostic.h"
#include "lib/core/system/services.h"

namespace {

constexpr std::uint32_t kLcgMultiplier = 1566083941;
/// Leaves the five bits that choose a word of the shuffle table.
constexpr int kSlotShift = 27;

// Swaps neighbouring bits, then pairs, then groups of four, then whole bytes: 1 becomes
// 0x80000000.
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

void UxStaticRandom::skip(int count) {
    // Ticks of 0x1234 give 0x23 + 1, so 36 outputs are dropped.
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
    // One step does two jobs: its top five bits pick a slot from 0 to 31, and the step itself
    // refills that slot after the old word is taken.
    const std::uint32_t drawn = reverseBits(std::exchange(table_[fresh >> kSlotShift], fresh));
    // The full range is handled separately because max + 1 would wrap to 0 and divide by it.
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
    // Also stores the last index as value(). The cursor is left where it was; makePermutation() is
    // what rewinds it.
    randomize(last);
    for (; swaps > 0; --swaps) {
        // Drawn in a statement of its own, which fixes the order of the two draws.
        const std::uint32_t first = next(last);
        std::swap(permutation_[first], permutation_[next(last)]);
    }
}

int FCRandom::nextOfPermutation() {
    return permutationCursor_ < permutation_.size() ? permutation_[permutationCursor_++] : kEndOfPermutation;
}
