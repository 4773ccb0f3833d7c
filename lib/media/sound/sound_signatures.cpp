/*
 * Recognises compressed sound by its first bytes. Input too short to judge is turned down or, once
 * it has the Ogg signature, counted as another codec. `isLayer3Stream` uses the tag length to find
 * where the frame header should be.
 */
#include "lib/media/sound/sound_signatures.h"

namespace {

constexpr std::string_view kId3Signature = "ID3";
constexpr size_t kId3HeaderBytes = 10;
constexpr unsigned kId3FooterFlag = 0x10;
constexpr unsigned kSyncSafeBits = 7;
constexpr std::uint8_t kNoId3Version = 0xFF;

// A frame header: 11 bits of sync, then version (2 bits), layer (2), protection (1); bit rate (4), sampling rate (2),
// padding, private; channel mode (2), mode extension (2), copyright, original, emphasis (2).
constexpr unsigned kSyncHigh = 0xFF;
constexpr unsigned kSyncLow = 0xE0;
constexpr unsigned kReservedVersion = 1;
constexpr unsigned kLayer3 = 1;
constexpr unsigned kBadBitRate = 15;
constexpr unsigned kReservedSamplingRate = 3;
constexpr unsigned kReservedEmphasis = 2;

constexpr size_t kOggSegmentCountAt = 26;
constexpr size_t kOggPageHeaderBytes = 27;

}  // namespace

size_t id3v2TagLength(ByteView head) {
    ByteReader reader(head);
    if (reader.text(kId3Signature.size()) != kId3Signature)
        return 0;
    const std::uint8_t major = reader.u8();
    reader.u8();
    const std::uint8_t flags = reader.u8();
    size_t size = 0;
    for (int i = 0; i < 4; ++i) {
        const std::uint8_t byte = reader.u8();
        // Size bytes carry 7 bits each; a set top bit means that this is no valid tag.
        if (byte >> kSyncSafeBits)
            return 0;
        // The bytes 0, 0, 2, 1 give 2 * 128 + 1 = 257.
        size = size << kSyncSafeBits | byte;
    }
    // One check after all the reads covers a header that was cut short.
    if (!reader.ok() || major == kNoId3Version)
        return 0;
    // The stored size leaves out header and footer: 257 makes 267 bytes, or 277 with a footer.
    return kId3HeaderBytes + size + (flags & kId3FooterFlag ? kId3HeaderBytes : 0);
}

bool startsWithLayer3Frame(ByteView bytes) {
    if (bytes.size() < 3 || bytes[0] != kSyncHigh || (bytes[1] & kSyncLow) != kSyncLow)
        return false;
    // The bytes FF FB 90 give version 3, layer 1, bit rate 9 and sampling rate 0, which pass.
    const unsigned version = bytes[1] >> 3 & 3;
    const unsigned layer = bytes[1] >> 1 & 3;
    const unsigned bitRate = bytes[2] >> 4;
    const unsigned samplingRate = bytes[2] >> 2 & 3;
    // The fourth byte is tested only if it is there, as three are enough for the other fields.
    const bool emphasisOk = bytes.size() < 4 || (bytes[3] & 3) != kReservedEmphasis;
    return version != kReservedVersion && layer == kLayer3 && bitRate != kBadBitRate &&
           samplingRate != kReservedSamplingRate && emphasisOk;
}

OggContent oggContentOf(ByteView head) {
    if (!asText(head).starts_with(kOggSignature))
        return OggContent::NotOgg;
    if (head.size() <= kOggSegmentCountAt)
        return OggContent::OtherCodec;
    // A table of one byte per segment lies between header and packet, so with one segment the
    // packet starts at 28.
    const size_t packet = kOggPageHeaderBytes + head[kOggSegmentCountAt];
    // A packet beyond `head` leaves an empty text, which matches neither codec.
    const std::string_view first = asText(head.subspan(std::min(packet, head.size())));
    if (first.starts_with(kVorbisIdentification))
        return OggContent::Vorbis;
    return first.starts_with(kOpusIdentification) ? OggContent::Opus : OggContent::OtherCodec;
}
