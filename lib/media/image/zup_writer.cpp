// Encoding zup pictures.
#include <algorithm>

#include "lib/core/compress/compress.h"
#include "lib/core/compress/lzss.h"
#include "lib/core/text/string.h"
#include "lib/media/image/dib.h"
#include "lib/media/image/zup.h"

namespace {

constexpr std::size_t kSmallestScrambledBlock = 256;

// Copies the rows from the highest y down to 0, each with its padding. The stored order thus does
// not depend on the sign of the DIB's height, and the header can hold the absolute value.
Bytes bottomUpRows(const FCDib& dib) {
    const int height = std::abs(dib.height());
    Bytes rows;
    rows.reserve(dib.imageBytes().size());
    for (int y = height - 1; y >= 0; --y)
        rows.insert(rows.end(), dib.pixelAddress(0, y), dib.pixelAddress(0, y) + dib.stride());
    return rows;
}

bool hasWholeBytePixels(const FCDib& dib) {
    return !dib.isEmpty() && dib.hasPlainRows() && dib.depth() % 8 == 0;
}

}  // namespace

void ZupImage::seed(int count) {
    keyGenerator_.skip(count);
}

int ZupImage::makeKey(int requested) {
    if (requested != kZupDefaultKey)
        return requested;
    int key = kZupDefaultKey;
    // 0 and -1 are reserved for "the reader supplies the key" and "no key", so a draw of either is
    // repeated.
    while (key == kZupDefaultKey || key == kZupNoKey)
        key = keyGenerator_.next();
    return key;
}

void ZupImage::setHeaderFromDib(const FCDib& dib, std::uint32_t flags) {
    // The blocks that these bits announce are added later, or not at all.
    constexpr std::uint32_t kOwnBits =
        kZupHasMask | kZupMaskIsAlpha | kZupExtraClassBits | kZupDefaultKeyUsed | kZupBitFields;
    // Also resets the key to kZupNoKey, so this has to happen before encode() sets the key and the
    // body size.
    header_ = {};
    header_.magic = kZupMagic;
    // Only the storage mode and unreserved bits are taken over: 0x04000041 becomes 0x04000000, as
    // no mask or extra block exists yet.
    header_.flags = flags & ~kOwnBits;
    header_.pixelFormat = dib.depth();
    header_.width = dib.width();
    header_.height = std::abs(dib.height());

    const auto table = dib.tableEntries();
    if (dib.depth() <= 8) {
        header_.palette.entries.assign(table.begin(), table.begin() + std::min(dib.colorCount(), kMaxPaletteEntries));
    } else if (dib.header()->biCompression == BI_BITFIELDS) {
        header_.palette.entries.assign(table.begin(), table.begin() + kDibMaskCount);
        header_.flags |= kZupBitFields;
    }
}

bool ZupImage::encode(const FCDib& dib, int requestedKey, std::uint32_t flags) {
    freeBlocks();
    if (!hasWholeBytePixels(dib))
        return false;
    setHeaderFromDib(dib, flags);
    const std::optional<CompressMethod> method = header_.method();
    if (!method)
        return false;

    const Bytes rows = bottomUpRows(dib);
    body_ = FCCompress::encode(rows, *method);
    header_.bodySize = body_.size();
    // A block as long as the rows is taken for the rows themselves and marked as raw. Raw blocks
    // and those under 256 bytes keep kZupNoKey, which makes the scrambling below do nothing: 200
    // coded bytes stay as they are, 300 get a key.
    if (body_.size() == rows.size())
        header_.flags = (header_.flags & ~kZupStorageBits) | kZupStoreRaw;
    else if (body_.size() >= kSmallestScrambledBlock)
        header_.key = makeKey(requestedKey);
    shuffleBytes(header_.key, body_, Shuffle::Scramble);
    return true;
}

// The picture has to be encoded first: the mask is measured against its header, and encode() drops
// any earlier mask.
bool ZupImage::encodeMask(const FCDib& mask, bool isAlpha) {
    if (isEmpty() || !hasWholeBytePixels(mask) || mask.depth() != 8 || mask.width() != header_.width ||
        std::abs(mask.height()) != header_.height)
        return false;

    // A mask block has no raw form, so there must be room for a stream of nothing but literals and their flags.
    const Bytes rows = bottomUpRows(mask);
    // For 1000 mask bytes this reserves 1000 + 125 + 1 = 1126; the second resize cuts the block to
    // what the coder wrote.
    mask_.resize(rows.size() + rows.size() / 8 + 1);
    mask_.resize(UxCompressLzssOrg().encodeMemory(mask_, rows, CompressMethod::Classic));
    header_.maskSize = mask_.size();
    header_.flags = (header_.flags & ~kZupMaskIsAlpha) | kZupHasMask | (isAlpha ? kZupMaskIsAlpha : 0);
    return true;
}

bool ZupImage::setExtraBlock(ByteView data, std::size_t offset, int sizeClass) {
    if (isEmpty())
        return false;
    header_.setExtraClass(sizeClass);
    extra_.assign(zupExtraBlockSize(sizeClass), 0);
    // Written as a subtraction so that a huge offset cannot overflow a sum. At offset 1000 of
    // 1024, 24 bytes fit and 25 do not; a class without a block fails for any offset.
    if (offset >= extra_.size() || data.size() > extra_.size() - offset)
        return false;
    std::ranges::copy(data, extra_.begin() + offset);
    return true;
}

bool ZupImage::setExtraText(int first, int second, std::string_view text) {
    // The counterpart of parseZupExtraText(): 10, 20 and "hello" give "000a001400000000hello". The
    // masks keep each number to four digits, so -1 is stored as ffff.
    const FCString block = FCString::format("%04x%04x00000000", first & 0xFFFF, second & 0xFFFF) + text;
    // The added 1 stores the terminating zero as well, which leaves 1024 - 16 - 1 = 1007
    // characters for the text.
    return setExtraBlock(asBytes({block.c_str(), block.size() + 1}), 0, kZupExtraTextClass);
}

bool ZupImage::applyExtra(const ZupExtraItem& item) {
    const std::size_t size = zupExtraBlockSize(item.sizeClass);
    // Classes without a block are turned down before setExtraBlock() could change the picture.
    if (size == 0)
        return false;
    if (item.sizeClass == kZupExtraTextClass)
        return setExtraText(item.first, item.second, item.data);
    // Bytes beyond the block's size are cut off, but what remains must still fit behind the
    // offset. A negative offset becomes a huge unsigned one and is refused.
    return setExtraBlock(asBytes(std::string_view(item.data).substr(0, size)), item.offset, item.sizeClass);
}
