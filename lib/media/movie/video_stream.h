// How long the pictures of an MPEG-1 or MPEG-2 video stream last, from their headers, and its tail from a key picture.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "lib/core/files/byte_reader.h"
#include "lib/media/movie/movie_range.h"

namespace video_stream {

/// Whole frames a second, as a fraction; 0 while no sequence header has given it.
struct FrameRate {
    std::uint32_t numerator = 0;
    std::uint32_t denominator = 1;

    bool operator==(const FrameRate&) const = default;
};

/// Where a group of pictures can be decoded from: the sequence header that it follows, its own start and the first
/// of its pictures that can be shown, its key picture. The pictures that a group shows before its key picture refer
/// to the group before.
struct KeyPicture {
    std::uint64_t headerStart = 0;
    std::uint64_t headerEnd = 0;
    std::uint64_t groupStart = 0;
    /// In the order that the pictures are shown.
    std::size_t picture = 0;

    bool operator==(const KeyPicture&) const = default;
};

/// Counts the pictures of a stream read piece by piece, and how many fields each is shown for. A decoder's graph
/// only estimates a stream's length, since its pictures carry no time stamps.
class PictureCounter {
public:
    /// The bytes that follow those given before; a header cut by their end is read once its rest has come.
    void take(ByteView bytes);
    /// After the last bytes: reads what is left of them.
    void finish();
    /// From the first sequence header to the end of the last picture; nothing when no picture followed one.
    std::optional<MediaTime> length() const;
    /// When each picture is shown, from 0, in the order they are shown; complete after finish().
    const std::vector<MediaTime>& pictureStarts() const { return starts_; }
    /// Of each group that begins with an intra-coded picture, in the stream's order.
    const std::vector<KeyPicture>& keyPictures() const { return keys_; }
    /// Whether a sequence header gave a frame rate code that no rate belongs to; its pictures are not counted.
    bool hasUnknownRate() const { return hasUnknownRate_; }

private:
    /// A picture of the current group, which shows them in the order of their temporal references.
    struct GroupPicture {
        std::uint32_t temporalReference = 0;
        std::uint32_t fields = 0;
    };

    void read(std::uint64_t offset, ByteView unit);
    void readPicture(ByteView fields);
    /// Gives the pictures of the group their starts; the group ends at the next group or sequence header.
    void endGroup();
    void readSequenceHeader(ByteView fields);
    void readExtension(ByteView fields);
    /// Adds the fields counted at the old rate to the time, so that the new one counts on from there.
    void setRate(FrameRate rate);
    MediaTime timeCounted() const;
    MediaTime timeAt(std::uint64_t fields) const;

    Bytes unread_;
    FrameRate rate_;
    /// As the last sequence header gives it; its extension may multiply it.
    FrameRate baseRate_;
    bool isProgressiveSequence_ = false;
    /// Shown fields of the pictures since the rate was last set, and what the last of them adds.
    std::uint64_t fields_ = 0;
    std::uint32_t lastPictureFields_ = 0;
    MediaTime timeBeforeRate_ = 0;
    bool hasPictures_ = false;
    std::vector<GroupPicture> group_;
    /// Of the fields counted since the rate was last set, those of the groups that have ended.
    std::uint64_t fieldsBeforeGroup_ = 0;
    std::vector<MediaTime> starts_;

    /// Bytes taken before those unread.
    std::uint64_t taken_ = 0;
    std::uint64_t sequenceStart_ = 0;
    std::optional<std::uint64_t> sequenceEnd_;
    /// Of the group being read, once its first picture has shown it to begin with a key picture.
    std::optional<KeyPicture> groupKey_;
    std::optional<std::uint64_t> groupStart_;
    std::vector<KeyPicture> keys_;
    bool hasUnknownRate_ = false;
};

/// Passes on a stream from the start of a group of pictures without the pictures that the group shows before its
/// key picture, so that a decoder can begin there and every picture it shows is whole. Read piece by piece.
class GroupTail {
public:
    /// Appends to `out` what is to be kept of the bytes that follow those given before.
    void take(ByteView bytes, Bytes& out);
    /// After the last bytes.
    void finish(Bytes& out);

private:
    void read(ByteView unit);

    Bytes unread_;
    bool isDropping_ = false;
    std::optional<std::uint32_t> keyReference_;
    bool hasPassedKey_ = false;
};

}  // namespace video_stream
