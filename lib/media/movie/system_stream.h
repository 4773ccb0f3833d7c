// The pictures of an MPEG system or program stream, taken out of its packs and packets.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "lib/core/files/byte_reader.h"

namespace system_stream {

/// The most that one unit takes: a packet's six-byte head and its 16-bit length.
inline constexpr std::size_t kLongestUnit = 6 + 0xFFFF;

enum class Kind { Mpeg1, Mpeg2 };

/// Of the stream whose pack header the bytes begin with: an MPEG-1 system stream or an MPEG-2 program stream.
std::optional<Kind> kindOf(ByteView head);

/// One pack header, system header, packet or end code, from the start of the bytes.
struct Unit {
    std::size_t length = 0;  ///< 0 after the end code
    std::uint8_t streamId = 0;
    ByteView payload;  ///< of a packet, without its header
};

/// Nothing when the bytes do not begin with a whole unit, or with one that is damaged.
std::optional<Unit> readUnit(ByteView bytes);
/// Where the next start code of a unit lies, from `from` on; the size of the bytes when there is none.
std::size_t findUnit(ByteView bytes, std::size_t from);

/// Whether a packet's stream carries pictures.
inline bool isVideo(std::uint8_t streamId) {
    return (streamId & 0xF0) == 0xE0;
}

/// Gathers the packets of the first video stream, without their headers, from a stream read piece by piece.
class PictureGatherer {
public:
    /// Appends the pictures of the whole units at the start of the bytes and returns how many bytes they take; a
    /// unit cut by their end is to be given again with what follows, unless `atEnd`. Damaged bytes are passed over.
    std::size_t take(ByteView bytes, bool atEnd, Bytes& pictures);
    bool hasPictures() const { return stream_.has_value(); }
    /// After the end code.
    bool isComplete() const { return isComplete_; }

private:
    std::optional<std::uint8_t> stream_;
    bool isComplete_ = false;
};

}  // namespace system_stream
