#include "lib/media/movie/video_stream.h"

#include <algorithm>

namespace video_stream {
namespace {

constexpr std::uint8_t kPictureStart = 0x00;
constexpr std::uint8_t kSequenceHeader = 0xB3;
constexpr std::uint8_t kGroupStart = 0xB8;
constexpr std::uint8_t kExtensionStart = 0xB5;
constexpr std::uint8_t kSequenceEnd = 0xB7;
constexpr std::size_t kStartCodeLength = 4;
/// The most bytes after a start code that a header read here takes: those of a sequence extension.
constexpr std::size_t kLongestFields = 6;

constexpr std::uint8_t kSequenceExtension = 1;
constexpr std::uint8_t kPictureCodingExtension = 8;
constexpr std::uint8_t kFramePicture = 3;
constexpr std::uint32_t kFieldsOfFrame = 2;
/// The two bytes of a picture header that give its temporal reference and coding type.
constexpr std::size_t kPictureFields = 2;
constexpr std::uint8_t kIntraCoded = 1;
constexpr std::uint8_t kBidirectional = 3;

/// By the frame rate code of a sequence header, from 1 on.
constexpr FrameRate kFrameRates[] = {{24000, 1001}, {24, 1}, {25, 1},       {30000, 1001},
                                     {30, 1},       {50, 1}, {60000, 1001}, {60, 1}};

bool isStartCode(ByteView bytes, std::size_t at) {
    return bytes[at] == 0 && bytes[at + 1] == 0 && bytes[at + 2] == 1;
}

/// The first ten bits of a picture header.
std::uint32_t temporalReference(ByteView fields) {
    return std::uint32_t{fields[0]} << 2 | fields[1] >> 6;
}

/// The three bits that follow it.
std::uint8_t codingType(ByteView fields) {
    return fields[1] >> 3 & 0x07;
}

/// Calls `read` with each start code that lies whole in the bytes, and the bytes after it up to `fieldsLength`, and
/// returns where the search stopped: a start code that begins there or later may not be whole yet.
template <class Read>
std::size_t findStartCodes(ByteView bytes, std::size_t fieldsLength, Read read) {
    std::size_t at = 0;
    while (at + kStartCodeLength + fieldsLength <= bytes.size()) {
        // No code begins at any of the next three bytes when the third is above 1.
        if (bytes[at + 2] > 1) {
            at += 3;
        } else {
            if (isStartCode(bytes, at))
                read(at, bytes.subspan(at, kStartCodeLength + fieldsLength));
            ++at;
        }
    }
    return at;
}

/// How many fields a frame picture is shown for, by the flags of its coding extension.
std::uint32_t shownFields(bool isProgressiveSequence, bool isTopFieldFirst, bool repeatsFirstField) {
    if (!repeatsFirstField)
        return kFieldsOfFrame;
    // A progressive sequence repeats whole frames: once more, or twice when the top field comes first.
    if (isProgressiveSequence)
        return isTopFieldFirst ? 3 * kFieldsOfFrame : 2 * kFieldsOfFrame;
    return kFieldsOfFrame + 1;
}

}  // namespace

void PictureCounter::take(ByteView bytes) {
    unread_.insert(unread_.end(), bytes.begin(), bytes.end());
    // A start code is read once the longest header that it can begin is here whole.
    const std::size_t at = findStartCodes(unread_, kLongestFields,
                                          [&](std::size_t offset, ByteView unit) { read(taken_ + offset, unit); });
    unread_.erase(unread_.begin(), unread_.begin() + static_cast<std::ptrdiff_t>(at));
    taken_ += at;
}

void PictureCounter::finish() {
    const ByteView all(unread_);
    for (std::size_t at = 0; at + kStartCodeLength <= all.size(); ++at) {
        if (isStartCode(all, at))
            read(taken_ + at, all.subspan(at));
    }
    taken_ += unread_.size();
    unread_.clear();
    endGroup();
}

std::optional<MediaTime> PictureCounter::length() const {
    return hasPictures_ ? std::optional(timeCounted()) : std::nullopt;
}

MediaTime PictureCounter::timeCounted() const {
    return timeAt(fields_);
}

MediaTime PictureCounter::timeAt(std::uint64_t fields) const {
    if (rate_.numerator == 0)
        return timeBeforeRate_;
    // Whole seconds first, so that no count of fields a file can hold overflows.
    const std::uint64_t fieldsPerSecond = std::uint64_t{kFieldsOfFrame} * rate_.numerator;
    const std::uint64_t seconds = fields / fieldsPerSecond * rate_.denominator;
    const std::uint64_t rest = fields % fieldsPerSecond * rate_.denominator;
    return timeBeforeRate_ + static_cast<MediaTime>(seconds * kMediaSecond + rest * kMediaSecond / fieldsPerSecond);
}

void PictureCounter::read(std::uint64_t offset, ByteView unit) {
    const ByteView fields = unit.subspan(kStartCodeLength);
    const std::uint8_t code = unit[kStartCodeLength - 1];
    // A sequence header's extensions, user data and matrices last up to the next group or picture.
    if ((code == kGroupStart || code == kPictureStart) && !sequenceEnd_)
        sequenceEnd_ = offset;
    switch (code) {
        case kSequenceHeader:
            endGroup();
            sequenceStart_ = offset;
            sequenceEnd_.reset();
            groupStart_.reset();
            readSequenceHeader(fields);
            break;
        case kGroupStart:
            endGroup();
            groupStart_ = offset;
            break;
        case kExtensionStart: readExtension(fields); break;
        case kPictureStart: readPicture(fields); break;
    }
}

void PictureCounter::readPicture(ByteView fields) {
    // Pictures before the first sequence header cannot be decoded.
    if (rate_.numerator == 0 || fields.size() < kPictureFields)
        return;
    fields_ += kFieldsOfFrame;
    lastPictureFields_ = kFieldsOfFrame;
    hasPictures_ = true;
    if (groupStart_ && sequenceEnd_ && codingType(fields) == kIntraCoded)
        groupKey_ = KeyPicture{.headerStart = sequenceStart_, .headerEnd = *sequenceEnd_, .groupStart = *groupStart_};
    groupStart_.reset();
    // The two fields of a frame share their temporal reference.
    const std::uint32_t reference = temporalReference(fields);
    if (!group_.empty() && group_.back().temporalReference == reference)
        group_.back().fields += kFieldsOfFrame;
    else
        group_.push_back({.temporalReference = reference, .fields = kFieldsOfFrame});
}

void PictureCounter::endGroup() {
    // The group's first picture is its key picture, when it is intra-coded.
    const std::optional<std::uint32_t> keyReference =
        groupKey_ && !group_.empty() ? std::optional(group_.front().temporalReference) : std::nullopt;
    std::ranges::stable_sort(group_, {}, &GroupPicture::temporalReference);
    for (const GroupPicture& picture : group_) {
        if (picture.temporalReference == keyReference) {
            groupKey_->picture = starts_.size();
            keys_.push_back(*groupKey_);
        }
        starts_.push_back(timeAt(fieldsBeforeGroup_));
        fieldsBeforeGroup_ += picture.fields;
    }
    group_.clear();
    groupKey_.reset();
    lastPictureFields_ = 0;
}

void PictureCounter::readSequenceHeader(ByteView fields) {
    // 12 bits of width, 12 of height, 4 of the aspect ratio and 4 of the frame rate code.
    constexpr std::size_t kRateByte = 3;
    if (fields.size() <= kRateByte)
        return;
    const std::size_t code = fields[kRateByte] & 0x0F;
    if (code == 0 || code > std::size(kFrameRates)) {
        hasUnknownRate_ = true;
        return;
    }
    baseRate_ = kFrameRates[code - 1];
    setRate(baseRate_);
}

void PictureCounter::readExtension(ByteView fields) {
    if (fields.empty())
        return;
    const std::uint8_t kind = fields[0] >> 4;
    if (kind == kSequenceExtension && fields.size() >= kLongestFields) {
        // Bit 12 says progressive; bits 41-42 and 43-47 multiply the rate by (n + 1) / (d + 1).
        isProgressiveSequence_ = (fields[1] & 0x08) != 0;
        const std::uint32_t numerator = (fields[5] >> 5 & 0x03) + 1;
        const std::uint32_t denominator = (fields[5] & 0x1F) + 1;
        if (baseRate_.numerator != 0)
            setRate({baseRate_.numerator * numerator, baseRate_.denominator * denominator});
    } else if (kind == kPictureCodingExtension && lastPictureFields_ != 0 && fields.size() >= 4) {
        // Bits 22-23 give the picture structure, bit 24 the top field first, bit 30 a repeat of the first field.
        const std::uint8_t structure = fields[2] & 0x03;
        const std::uint32_t shown =
            structure != kFramePicture
                ? 1
                : shownFields(isProgressiveSequence_, (fields[3] & 0x80) != 0, (fields[3] & 0x02) != 0);
        fields_ = fields_ - lastPictureFields_ + shown;
        group_.back().fields = group_.back().fields - lastPictureFields_ + shown;
        lastPictureFields_ = 0;
    }
}

void PictureCounter::setRate(FrameRate rate) {
    if (rate == rate_)
        return;
    endGroup();
    timeBeforeRate_ = timeCounted();
    fields_ = 0;
    fieldsBeforeGroup_ = 0;
    lastPictureFields_ = 0;
    rate_ = rate;
}

void GroupTail::take(ByteView bytes, Bytes& out) {
    unread_.insert(unread_.end(), bytes.begin(), bytes.end());
    std::size_t kept = 0;
    const auto keep = [&](std::size_t end) {
        if (!isDropping_)
            out.insert(out.end(), unread_.begin() + static_cast<std::ptrdiff_t>(kept),
                       unread_.begin() + static_cast<std::ptrdiff_t>(end));
        kept = end;
    };
    const std::size_t at = findStartCodes(unread_, kPictureFields, [&](std::size_t offset, ByteView unit) {
        keep(offset);
        read(unit);
    });
    keep(at);
    unread_.erase(unread_.begin(), unread_.begin() + static_cast<std::ptrdiff_t>(at));
}

void GroupTail::finish(Bytes& out) {
    // What is left is too short to begin a picture, but may end the sequence.
    if (unread_.size() >= kStartCodeLength && isStartCode(unread_, 0))
        read(unread_);
    if (!isDropping_)
        out.insert(out.end(), unread_.begin(), unread_.end());
    unread_.clear();
}

void GroupTail::read(ByteView unit) {
    const std::uint8_t code = unit[kStartCodeLength - 1];
    if (code == kSequenceHeader || code == kGroupStart || code == kSequenceEnd) {
        hasPassedKey_ = keyReference_.has_value();
        isDropping_ = false;
    } else if (code == kPictureStart && unit.size() >= kStartCodeLength + kPictureFields) {
        const ByteView fields = unit.subspan(kStartCodeLength);
        if (!keyReference_) {
            keyReference_ = temporalReference(fields);
            isDropping_ = false;
        } else if (!hasPassedKey_ && codingType(fields) == kBidirectional) {
            // Shown before the key picture, from the group before.
            isDropping_ = true;
        } else {
            // The key picture's second field shares its reference.
            hasPassedKey_ = hasPassedKey_ || temporalReference(fields) != *keyReference_;
            isDropping_ = false;
        }
    }
}

}  // namespace video_stream
