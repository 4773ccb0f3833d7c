/*
 * XORs a buffer with a stream of words drawn from the seeded generator, so a second pass with the
 * same key restores the data.
 */
#include "lib/core/system/memory_crypto.h"

#include <algorithm>
#include <cstring>

#include "lib/core/system/random.h"

void UxMemoryCrypto::setKey(int key) {
    // key_ starts at 1, so the constructor's setKey(0) gets past this test and fills the stream.
    if (key == key_)
        return;
    auto random = UxStaticRandom::seededWith(key);
    for (std::uint32_t& word : keystream_)
        word = random.next();
    key_ = key;
}

void UxMemoryCrypto::apply(int mode, void* buffer, std::size_t byteLength, int key) {
    if (mode != 0 || key == 0)
        return;
    setKey(key);
    auto* bytes = static_cast<std::byte*>(buffer);
    std::uint32_t word;
    // The division drops an incomplete last word: of 10 bytes, 2 words change and 2 bytes stay.
    const std::size_t wordCount = std::min(byteLength, kMaxBytes) / sizeof word;
    for (std::size_t index = 0; index < wordCount; ++index, bytes += sizeof word) {
        // Copied out and back because the buffer need not be aligned for words.
        std::memcpy(&word, bytes, sizeof word);
        word ^= static_cast<std::uint32_t>(key) ^ keystream_[index % keystream_.size()];
        std::memcpy(bytes, &word, sizeof word);
    }
}
