/*
 * Compares the random sequences and the scrambled words with fixed values, so that a change in the
 * algorithms shows. FCRandom takes its seed from the clock, which ManualClock holds still.
 */
#include "lib/core/system/random.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "lib/core/system/memory_crypto.h"
#include "tests/support/services.h"

namespace {

TEST(StaticRandom, GivesTheReferenceSequence) {
    // The constructor's number says how many outputs to skip before the first one returned.
    const std::pair<int, std::uint32_t> outputs[] = {
        {0, 2867219139u}, {1, 1585203162u}, {623, 589403970u}, {624, 1044672925u}, {1999, 1574437082u}};
    for (const auto& [skipped, expected] : outputs)
        EXPECT_EQ(UxStaticRandom(skipped).next(), expected) << skipped;

    UxStaticRandom random(5);
    random.seed(UxStaticRandom::kDefaultSeed);
    // A negative limit gives 0 and uses up no output, as the next line shows.
    EXPECT_EQ(random.nextInt(-5), 0);
    EXPECT_EQ(random.next(), outputs[0].second);
}

TEST(MemoryCrypto, ScramblesWholeWordsUpToItsLimit) {
    UxMemoryCrypto crypto;
    std::vector<std::uint32_t> words(17500);
    // Neither this call nor the one with a key of 0 changes a word. The third covers 11 bytes,
    // which are two whole words, and leaves words[2] alone.
    crypto.apply(1, words.data(), 70000, 77);
    crypto.apply(0, words.data(), 70000, 0);
    crypto.apply(0, words.data(), 11, 77);
    EXPECT_EQ(words[0], 0xef8745d2u);
    EXPECT_EQ(words[1], 0x1dd98f88u);
    EXPECT_EQ(words[2], 0u);

    // A second pass undoes the first, so words[0] is zero again. The pattern repeats after 256
    // words and stops after 16368, or 65472 bytes.
    crypto.apply(0, words.data(), 70000, 77);
    EXPECT_EQ(words[0], 0u);
    EXPECT_EQ(words[256], 0xef8745d2u);
    EXPECT_NE(words[16367], 0u);
    EXPECT_EQ(words[16368], 0u);
}

TEST(Random, FollowsItsTickSeed) {
    ManualClock clock;
    // The tick must be set before the generator is made, which seeds itself from it.
    clock.now = 1000;
    FCRandom random;
    for (const unsigned expected : {940, 769, 258, 456, 246, 124, 719, 295, 347, 507, 754, 921})
        EXPECT_EQ(random.next(999), expected);
}

TEST(Random, PermutationHoldsEveryNumberOnce) {
    ManualClock clock;
    FCRandom random;
    random.makePermutation(10);
    std::vector<int> drawn;
    for (int value; (value = random.nextOfPermutation()) != FCRandom::kEndOfPermutation;)
        drawn.push_back(value);
    EXPECT_FALSE(std::ranges::is_sorted(drawn));
    std::ranges::sort(drawn);
    EXPECT_EQ(drawn, (std::vector{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

}  // namespace
