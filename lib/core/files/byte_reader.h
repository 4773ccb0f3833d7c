// Bounds-checked reading of binary formats.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline ByteView asBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view asText(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// The text up to the first zero byte, or all of it when there is none.
inline std::string_view textUpToZero(ByteView bytes) {
    const std::string_view text = asText(bytes);
    return text.substr(0, text.find('\0'));
}

/// The most that a coding makes of its bytes: `units` (pixels, bytes of rows...) from every `bytes` of them.
struct CodingYield {
    std::uint64_t units = 1;
    std::uint64_t bytes = 1;
};

/// Reads from borrowed bytes, little-endian unless said. A read past the end fails the reader for good: it and all
/// later reads give zeros or empty views. So read a whole record, then ask `ok()` once.
class ByteReader {
public:
    explicit ByteReader(ByteView data) : data_(data) {}

    bool ok() const { return ok_; }
    /// For a value that was read whole but makes no sense.
    void fail() {
        ok_ = false;
        position_ = data_.size();
    }

    std::size_t size() const { return data_.size(); }
    std::size_t position() const { return position_; }
    std::size_t remaining() const { return data_.size() - position_; }
    bool atEnd() const { return remaining() == 0; }
    /// What has not been read yet; the position stays.
    ByteView rest() const { return data_.subspan(position_); }

    bool skip(std::size_t count) {
        bytes(count);
        return ok_;
    }
    bool seek(std::size_t position) {
        if (ok_)
            position_ = 0;
        return skip(position);
    }

    ByteView bytes(std::size_t count) {
        if (count > remaining()) {
            fail();
            return {};
        }
        position_ += count;
        return data_.subspan(position_ - count, count);
    }
    std::string_view text(std::size_t count) { return asText(bytes(count)); }
    /// Steps over `signature` when it comes next; otherwise nothing changes.
    bool accept(std::string_view signature) { return asText(rest()).starts_with(signature) && skip(signature.size()); }

    /// A number or plain record, as it lies in memory.
    template <class T>
    T read() {
        static_assert(std::is_trivially_copyable_v<T>);
        T value{};
        if (const ByteView source = bytes(sizeof value); !source.empty())
            std::memcpy(&value, source.data(), sizeof value);
        return value;
    }
    std::uint8_t u8() { return read<std::uint8_t>(); }
    std::uint16_t u16() { return read<std::uint16_t>(); }
    std::uint32_t u32() { return read<std::uint32_t>(); }
    std::uint64_t u64() { return read<std::uint64_t>(); }
    std::int16_t i16() { return read<std::int16_t>(); }
    std::int32_t i32() { return read<std::int32_t>(); }
    std::uint16_t u16BigEndian() { return __builtin_bswap16(u16()); }
    std::uint32_t u32BigEndian() { return __builtin_bswap32(u32()); }

    /// A 32-bit count of the items that follow, each of at least `itemSize` bytes. Fails when they cannot be there.
    std::uint32_t count(std::size_t itemSize) {
        const std::uint32_t items = u32();
        if (items <= remaining() / itemSize)
            return items;
        fail();
        return 0;
    }

    /// Whether the bytes left can code `units` when no stretch of them yields more than `best`. Fails when they
    /// cannot: a header that claims more than its data can hold is damaged, and nothing is to be allocated for it.
    bool canHold(std::uint64_t units, CodingYield best) {
        const std::uint64_t codes = units / best.units + (units % best.units != 0);
        if (codes <= remaining() / best.bytes)
            return ok_;
        fail();
        return false;
    }

private:
    ByteView data_;
    std::size_t position_ = 0;
    bool ok_ = true;
};
