#include "lib/media/movie/system_stream.h"

namespace system_stream {
namespace {

constexpr std::uint8_t kPackStart = 0xBA;
constexpr std::uint8_t kSystemHeader = 0xBB;
constexpr std::uint8_t kEndCode = 0xB9;
/// Start codes from here on head a unit; those below belong to the pictures.
constexpr std::uint8_t kFirstUnitCode = kEndCode;
constexpr std::size_t kPackHeaderLength = 12;
/// An MPEG-2 pack header is longer, and says how many bytes of stuffing follow it.
constexpr std::size_t kLongPackHeaderLength = 14;
constexpr std::uint8_t kPackStuffingBits = 0x07;
constexpr std::size_t kStartCodeLength = 4;
constexpr std::size_t kPacketHeadLength = 6;
/// These streams' packets have no time stamps in their header.
constexpr std::uint8_t kPaddingStream = 0xBE;
constexpr std::uint8_t kPrivateStream2 = 0xBF;
constexpr int kMostStuffing = 16;

bool startsWithCode(ByteView bytes) {
    return bytes.size() >= kStartCodeLength && bytes[0] == 0 && bytes[1] == 0 && bytes[2] == 1;
}

/// The payload of a packet after its stuffing, buffer size and time stamps.
std::optional<ByteView> packetPayload(std::uint8_t streamId, ByteView data) {
    if (streamId == kPaddingStream || streamId == kPrivateStream2 || streamId == kSystemHeader)
        return data;
    ByteReader reader(data);
    if (!data.empty() && (data[0] & 0xC0) == 0x80) {  // MPEG-2: two bytes of flags, and the length of the rest
        reader.skip(2);
        reader.skip(reader.u8());
        return reader.ok() ? std::optional(reader.rest()) : std::nullopt;
    }
    std::uint8_t flags = reader.u8();
    for (int stuffing = 0; flags == 0xFF && stuffing < kMostStuffing; ++stuffing)
        flags = reader.u8();
    if ((flags & 0xC0) == 0x40) {  // the decoder's buffer size
        reader.skip(1);
        flags = reader.u8();
    }
    if ((flags & 0xF0) == 0x20)  // a presentation stamp, of which one byte has been read
        reader.skip(4);
    else if ((flags & 0xF0) == 0x30)  // and a decoding stamp
        reader.skip(9);
    else if (flags != 0x0F)
        return std::nullopt;
    if (!reader.ok())
        return std::nullopt;
    return reader.rest();
}

}  // namespace

std::optional<Kind> kindOf(ByteView head) {
    if (!startsWithCode(head) || head[3] != kPackStart || head.size() <= kStartCodeLength)
        return std::nullopt;
    // The clock reference begins with the bits 0010 in an MPEG-1 pack header, with 01 in an MPEG-2 one.
    if ((head[kStartCodeLength] & 0xF0) == 0x20)
        return Kind::Mpeg1;
    if ((head[kStartCodeLength] & 0xC0) == 0x40)
        return Kind::Mpeg2;
    return std::nullopt;
}

std::optional<Unit> readUnit(ByteView bytes) {
    if (!startsWithCode(bytes) || bytes[3] < kFirstUnitCode)
        return std::nullopt;
    const std::uint8_t code = bytes[3];
    if (code == kEndCode)
        return Unit{.length = 0, .streamId = code};
    if (code == kPackStart) {
        std::size_t length = kPackHeaderLength;
        if (kindOf(bytes) == Kind::Mpeg2 && bytes.size() >= kLongPackHeaderLength)
            length = kLongPackHeaderLength + (bytes[kLongPackHeaderLength - 1] & kPackStuffingBits);
        return bytes.size() >= length ? std::optional(Unit{.length = length, .streamId = code}) : std::nullopt;
    }
    ByteReader reader(bytes.subspan(kStartCodeLength));
    const std::size_t length = kPacketHeadLength + reader.u16BigEndian();
    if (!reader.ok() || bytes.size() < length)
        return std::nullopt;
    const std::optional<ByteView> payload =
        packetPayload(code, bytes.subspan(kPacketHeadLength, length - kPacketHeadLength));
    if (!payload)
        return std::nullopt;
    return Unit{.length = length, .streamId = code, .payload = *payload};
}

std::size_t findUnit(ByteView bytes, std::size_t from) {
    for (std::size_t at = from; at + kStartCodeLength <= bytes.size(); ++at) {
        if (startsWithCode(bytes.subspan(at)) && bytes[at + 3] >= kFirstUnitCode)
            return at;
    }
    return bytes.size();
}

std::size_t PictureGatherer::take(ByteView bytes, bool atEnd, Bytes& pictures) {
    std::size_t at = 0;
    while (!isComplete_ && at < bytes.size() && (atEnd || bytes.size() - at >= kLongestUnit)) {
        const std::optional<Unit> unit = readUnit(bytes.subspan(at));
        if (!unit) {
            at = findUnit(bytes, at + 1);
            continue;
        }
        if (unit->length == 0) {
            isComplete_ = true;
            break;
        }
        if (isVideo(unit->streamId) && stream_.value_or(unit->streamId) == unit->streamId) {
            stream_ = unit->streamId;
            pictures.insert(pictures.end(), unit->payload.begin(), unit->payload.end());
        }
        at += unit->length;
    }
    return isComplete_ ? bytes.size() : at;
}

}  // namespace system_stream
