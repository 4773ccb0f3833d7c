/*
 * Shuffles a picture's rows with pseudo-random numbers that depend only on the seed and on the
 * width or height. The inverse therefore draws the same numbers again, provided the size is
 * unchanged, and applies them backwards.
 */
#include "lib/media/surface/row_scramble.h"

#include <numeric>
#include <vector>

namespace {

/// Part of the stored format: whoever reads scrambled pictures needs the same sequence.
class ScrambleRandom {
public:
    explicit ScrambleRandom(std::uint32_t seed) : state_(seed) {}

    /// A number below `count`, from the high bits of the state.
    int nextRandom(int count) {
        state_ = state_ * kMultiplier + 1;
        int shift = 0;
        // For a count of 100 the shift stops at 25, where the state leaves 0 to 127 for the
        // remainder to reduce. The count must be at least 1.
        while (INT32_MAX >> shift > count)
            ++shift;
        return static_cast<int>((state_ >> shift) % count);
    }

private:
    static constexpr std::uint32_t kMultiplier = 69069;

    std::uint32_t state_;
};

constexpr std::uint16_t kPermutationSeedBits = 0x7FFF;

}  // namespace

void rotateRows(ByteRows rows, std::uint16_t seed, bool inverse) {
    ScrambleRandom random(seed);
    for (int y = 0; y < rows.height; ++y) {
        const int offset = random.nextRandom(rows.width);
        // With a width of 10 and an offset of 3, rotating by 3 and then by 7 completes the circle.
        std::rotate(rows[y], rows[y] + (inverse ? rows.width - offset : offset), rows[y] + rows.width);
    }
}

void permuteRows(ByteRows rows, std::uint16_t seed, bool inverse) {
    // The seed's top bit is dropped and the generator always starts odd.
    ScrambleRandom random((seed & kPermutationSeedBits) * 2 + 1);
    std::vector<int> cycle(rows.height);
    std::iota(cycle.begin(), cycle.end(), 0);
    for (int swaps = 0; swaps < rows.height; ++swaps) {
        const int first = random.nextRandom(rows.height);
        const int second = random.nextRandom(rows.height);
        std::swap(cycle[first], cycle[second]);
    }
    if (inverse)
        std::reverse(cycle.begin(), cycle.end());
    // For a cycle A, B, C the swaps give A the row of B, B that of C and C that of A. Walking the
    // reversed cycle returns each row.
    for (int k = 0; k + 1 < rows.height; ++k)
        std::swap_ranges(rows[cycle[k]], rows[cycle[k]] + rows.width, rows[cycle[k + 1]]);
}
