#include "lib/core/containers/bit_set.h"

#include <algorithm>

#include "lib/core/system/diagnostic.h"
#include "lib/core/text/fields.h"

namespace {

constexpr unsigned kWordBits = 32;
constexpr unsigned kTopBit = 0x80;
/// Far above any stored set; keeps a damaged text from asking for hundreds of megabytes.
constexpr int kMaxStoredBits = 1 << 24;

}  // namespace

void FCBit::create(unsigned bitCount) {
    bitCount = std::max(bitCount, 1u);
    data_.assign(((bitCount - 1) / kWordBits + 1) * sizeof(std::uint32_t), 0);
    bitCount_ = bitCount;
}

void FCBit::release() {
    data_ = std::vector<std::uint8_t>();
    bitCount_ = 0;
}

void FCBit::clearAll() {
    std::ranges::fill(data_, 0);
}

std::uint8_t FCBit::checkedMask(unsigned index) const {
    if (index >= bitCount_)
        throw OutOfBoundException("FCBit");
    return kTopBit >> index % 8;
}

bool FCBit::get(unsigned index) const {
    const std::uint8_t mask = checkedMask(index);
    return data_[index / 8] & mask;
}

int FCBit::set(unsigned index) {
    const std::uint8_t mask = checkedMask(index);
    data_[index / 8] |= mask;
    return index % 8;
}

int FCBit::clear(unsigned index) {
    const std::uint8_t mask = checkedMask(index);
    data_[index / 8] &= ~mask;
    return index % 8;
}

int FCBit::findClear(unsigned from) const {
    for (unsigned index = from; index < bitCount_; ++index) {
        if (data_[index / 8] == UINT8_MAX)
            index |= 7;
        else if (!get(index))
            return static_cast<int>(index);
    }
    return -1;
}

FCString FCBit::toText() const {
    FCString text;
    text += bitCount_;
    for (const unsigned byte : data_)
        text.append(",") += byte;
    return text;
}

void FCBit::fromText(TextView text) {
    const Fields numbers(text);
    const int bitCount = numbers.toInt(0);
    if (bitCount <= 0 || bitCount > kMaxStoredBits)
        return;
    create(bitCount);
    for (int index = 0; index < byteLength(); ++index)
        data_[index] = static_cast<std::uint8_t>(numbers.toInt(index + 1));
}
