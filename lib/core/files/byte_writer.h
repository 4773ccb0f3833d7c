// Building binary formats in memory.
#pragma once

#include <utility>

#include "lib/core/files/byte_reader.h"

/// Appends to a growing block, little-endian unless said.
class ByteWriter {
public:
    void bytes(ByteView source) { data_.insert(data_.end(), source.begin(), source.end()); }
    /// Without a length or a terminator.
    void text(std::string_view source) { bytes(asBytes(source)); }
    void zeros(std::size_t count) { data_.resize(data_.size() + count); }

    /// A number or plain record, as it lies in memory.
    template <class T>
    void write(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        zeros(sizeof value);
        std::memcpy(data_.data() + data_.size() - sizeof value, &value, sizeof value);
    }
    void u8(std::uint8_t value) { data_.push_back(value); }
    void u16(std::uint16_t value) { write(value); }
    void u32(std::uint32_t value) { write(value); }
    void u64(std::uint64_t value) { write(value); }
    void i16(std::int16_t value) { write(value); }
    void i32(std::int32_t value) { write(value); }
    void u16BigEndian(std::uint16_t value) { u16(__builtin_bswap16(value)); }
    void u32BigEndian(std::uint32_t value) { u32(__builtin_bswap32(value)); }

    std::size_t size() const { return data_.size(); }
    const Bytes& data() const { return data_; }
    Bytes take() { return std::exchange(data_, {}); }

private:
    Bytes data_;
};
