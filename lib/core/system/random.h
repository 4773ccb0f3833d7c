// The random generators: one that repeats for a seed, and a quick one seeded by the clock.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

/// MT19937 with the seeding of 1998. Every scrambled file depends on its exact output.
class UxStaticRandom {
public:
    static constexpr std::uint32_t kDefaultSeed = 4357;

    /// Starts from the default seed, and skips outputs unless `skipCount` is 0.
    explicit UxStaticRandom(int skipCount = 0);
    static UxStaticRandom seededWith(std::uint32_t seed) { return UxStaticRandom(Seed{seed}); }

    void seed(std::uint32_t value);
    std::uint32_t next() {
        if (index_ >= kStateWords)
            generate();
        return output_[index_++];
    }
    /// 0 to `limit` - 1. A limit of 0 or less gives 0 and uses no output.
    int nextInt(int limit) { return limit > 0 ? static_cast<int>(next() % static_cast<std::uint32_t>(limit)) : 0; }
    /// A count of 0 or less discards 1 to 256 outputs, depending on the time.
    void skip(int count);

private:
    static constexpr int kStateWords = 624;
    enum class Seed : std::uint32_t {};

    explicit UxStaticRandom(Seed value) { seed(static_cast<std::uint32_t>(value)); }
    void generate();

    int index_ = kStateWords;
    std::array<std::uint32_t, kStateWords> state_;
    std::array<std::uint32_t, kStateWords> output_;
};

/// A linear congruential generator behind a shuffle table. Part of the scenario object: keep the order of members.
class FCRandom {
public:
    static constexpr int kEndOfPermutation = -1;

    FCRandom() { randomize(-1); }

    /// Seeds from the tick count. The value is only kept, for its owner.
    void randomize(int value);
    /// Seeds from a number, for a run that can be repeated.
    void seed(std::uint32_t state);
    int value() const { return value_; }
    std::uint32_t step();
    /// 0 to `max`, inclusive.
    std::uint32_t next(std::uint32_t max);

    /// Draws the numbers 0 to `count` - 1 in a random order.
    void makePermutation(int count);
    /// Seeds anew and swaps that many random pairs.
    void shufflePermutation(int swaps);
    std::span<const int> permutation() const { return permutation_; }
    /// The next number of the permutation, or kEndOfPermutation.
    int nextOfPermutation();

private:
    int value_ = -1;
    std::uint32_t lcgState_ = 0;
    std::array<std::uint32_t, 32> table_{};
    std::vector<int> permutation_;
    std::size_t permutationCursor_ = 0;
};
