#include "lib/media/movie/video_stream.h"

#include <algorithm>

namespace video_stream {
namespace {

constexpr std::uint8_t kPictureStart = 0x00;
constexpr std::uint8_t kSequenceHeader = 0xB3;
constexpr std::uint8_t kGroupStart = 0xB8;
constexpr std::uint8_t kExtensionStart = 0xB5;
constexpr std::size_t kStartCodeLength = 4;
/// The most bytes after a start code that a header read here takes: those of a sequence extension.
constexpr std::size_t kLongestFields = 6;

constexpr std::uint8_t kSequenceExtension = 1;
constexpr std::uint8_t kPictureCodingExtension = 8;
constexpr std::uint8_t kFramePicture = 3;
constexpr std::uint32_t kFieldsOfFrame = 2;

/// By the frame rate code of a sequence header, from 1 on.
constexpr FrameRate kFrameRates[] = {{24000, 1001}, {24, 1}, {25, 1},       {30000, 1001},
                                     {30, 1},       {50, 1}, {60000, 1001}, {60, 1}};

bool isStartCode(ByteView bytes, std::size_t at) {
    return bytes[at] == 0 && bytes[at + 1] == 0 && bytes[at + 2] == 1;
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
    const ByteView all(unread_);
    std::size_t at = 0;
    // A start code is read once the longest header that it can begin is here whole.
    while (at + kStartCodeLength + kLongestFields <= all.size()) {
        // No code begins at any of the next three bytes when the third is above 1.
        if (all[at + 2] > 1) {
            at += 3;
        } else {
            if (isStartCode(all, at))
                read(all.subspan(at, kStartCodeLength + kLongestFields));
            ++at;
        }
    }
    unread_.erase(unread_.begin(), unread_.begin() + static_cast<std::ptrdiff_t>(at));
}

void PictureCounter::finish() {
    const ByteView all(unread_);
    for (std::size_t at = 0; at + kStartCodeLength <= all.size(); ++at) {
        if (isStartCode(all, at))
            read(all.subspan(at));
    }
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

void PictureCounter::read(ByteView unit) {
    const ByteView fields = unit.subspan(kStartCodeLength);
    switch (unit[kStartCodeLength - 1]) {
        case kSequenceHeader:
            endGroup();
            readSequenceHeader(fields);
            break;
        case kGroupStart: endGroup(); break;
        case kExtensionStart: readExtension(fields); break;
        case kPictureStart: readPicture(fields); break;
    }
}

void PictureCounter::readPicture(ByteView fields) {
    // Pictures before the first sequence header cannot be decoded.
    if (rate_.numerator == 0 || fields.size() < 2)
        return;
    fields_ += kFieldsOfFrame;
    lastPictureFields_ = kFieldsOfFrame;
    hasPictures_ = true;
    // The temporal reference is the first ten bits; the two fields of a frame share it.
    const std::uint32_t reference = std::uint32_t{fields[0]} << 2 | fields[1] >> 6;
    if (!group_.empty() && group_.back().temporalReference == reference)
        group_.back().fields += kFieldsOfFrame;
    else
        group_.push_back({.temporalReference = reference, .fields = kFieldsOfFrame});
}

void PictureCounter::endGroup() {
    std::ranges::stable_sort(group_, {}, &GroupPicture::temporalReference);
    for (const GroupPicture& picture : group_) {
        starts_.push_back(timeAt(fieldsBeforeGroup_));
        fieldsBeforeGroup_ += picture.fields;
    }
    group_.clear();
    lastPictureFields_ = 0;
}

void PictureCounter::readSequenceHeader(ByteView fields) {
    // 12 bits of width, 12 of height, 4 of the aspect ratio and 4 of the frame rate code.
    constexpr std::size_t kRateByte = 3;
    if (fields.size() <= kRateByte)
        return;
    const std::size_t code = fields[kRateByte] & 0x0F;
    if (code == 0 || code > std::size(kFrameRates))
        return;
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

}  // namespace video_stream
