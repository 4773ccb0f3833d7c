// A set of flags whose number is fixed when it is created.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "lib/core/text/string.h"

/// Bit 0 is the top bit of the first byte, and the bytes fill whole 32-bit words. An index outside the set throws
/// OutOfBoundException.
class FCBit {
public:
    FCBit() : FCBit(1) {}
    explicit FCBit(unsigned bitCount) { create(bitCount); }

    /// All bits clear. A count of 0 is taken as 1.
    void create(unsigned bitCount);
    /// Leaves no bits at all.
    void release();
    void clearAll();

    unsigned bitCount() const { return bitCount_; }
    int byteLength() const { return static_cast<int>(data_.size()); }
    std::span<std::uint8_t> data() { return data_; }
    std::span<const std::uint8_t> data() const { return data_; }

    bool get(unsigned index) const;
    /// These two return the bit's place in its byte.
    int set(unsigned index);
    int clear(unsigned index);
    int set(unsigned index, bool value) { return value ? set(index) : clear(index); }
    /// The first clear bit at or after `from`, or -1.
    int findClear(unsigned from = 0) const;

    /// The bit count and then every byte, in decimal with commas: "32,128,0,0,0".
    FCString toText() const;
    /// A count of 0, or an absurd one, changes nothing. Bytes that the text lacks are clear.
    void fromText(TextView text);

    bool operator==(const FCBit&) const = default;

private:
    std::uint8_t checkedMask(unsigned index) const;

    std::vector<std::uint8_t> data_;
    unsigned bitCount_ = 0;
};
