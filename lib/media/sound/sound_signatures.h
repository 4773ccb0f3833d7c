// How compressed sound files begin: MPEG audio frames, the ID3v2 tag before them, and the first packet of an Ogg
// stream.
#pragma once

#include <algorithm>

#include "lib/core/files/byte_reader.h"

inline constexpr std::string_view kOggSignature = "OggS";
/// The first packet of a Vorbis stream.
inline constexpr std::string_view kVorbisIdentification = "\x01vorbis";
/// The first packet of an Opus stream, which cannot be played.
inline constexpr std::string_view kOpusIdentification = "OpusHead";

/// The length of the ID3v2 tag at the start, with its footer; 0 when there is none.
size_t id3v2TagLength(ByteView head);

/// Whether the bytes begin with the header of an MPEG-1, MPEG-2 or MPEG-2.5 audio layer III frame, at any bit rate
/// (free format too) and sampling rate.
bool startsWithLayer3Frame(ByteView bytes);

/// Whether a layer III frame follows the ID3v2 tag at the start, if there is one, and the zeros that pad it.
/// `at` gives the bytes from an offset, which may lie beyond `head`.
template <class ViewAt>
bool isLayer3Stream(ByteView head, ViewAt&& at) {
    const size_t tag = id3v2TagLength(head);
    if (tag == 0)
        return startsWithLayer3Frame(head);
    const ByteView after = at(tag);
    const auto frame = std::find_if(after.begin(), after.end(), [](std::uint8_t byte) { return byte != 0; });
    return startsWithLayer3Frame(after.subspan(static_cast<size_t>(frame - after.begin())));
}

enum class OggContent { NotOgg, Vorbis, Opus, OtherCodec };

/// Tells by the first packet of the first page.
OggContent oggContentOf(ByteView head);
