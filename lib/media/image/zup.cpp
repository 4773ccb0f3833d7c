// The stored form of a zup picture, and decoding it from memory.
#include "lib/media/image/zup.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "lib/core/compress/compress.h"
#include "lib/core/files/byte_writer.h"

namespace {

// Brings the two class bits of 0xC0 down to 0..3: flags of 0x80 give class 2, the text class.
constexpr int kExtraClassShift = 6;
constexpr int kExtraBlockSize = 1024;
/// Part of the format: writer and reader must swap the same pairs.
constexpr int kScramblePairs = 32;
/// No coder does better, so a header that claims more is refused before any memory is taken.
constexpr CodingYield kBestLzss{.units = 128, .bytes = 1};
constexpr CodingYield kRawRows{};

Bytes copyBytes(ByteReader& reader, std::size_t count) {
    const ByteView bytes = reader.bytes(count);
    return {bytes.begin(), bytes.end()};
}

// Runs before the pixel memory is taken, so the size a header claims is first weighed against the
// coded bytes that are there. A picture of no bytes and an empty block are both refused.
bool canHoldPicture(ByteView coded, const DibHeader& header, CodingYield best) {
    const std::size_t size = header.imageBytes();
    return size != 0 && !coded.empty() && ByteReader(coded).canHold(size, best);
}

/// The mask is always compressed.
std::optional<RawDib> allocatePicture(const DibHeader& header, ByteView coded, CodingYield best = kBestLzss) {
    if (!canHoldPicture(coded, header, best))
        return std::nullopt;
    return RawDib{header, {}, Bytes(header.imageBytes())};
}

// Reading stops at the first character that is no hex digit: "12g4" gives 0x12, and text without a
// leading digit gives 0.
int parseHex(std::string_view digits) {
    int value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    return value;
}

}  // namespace

int zupExtraBlockSize(int sizeClass) {
    // The mask is 3, so class 5 counts as class 1 and has 1024 bytes, while classes 0 and 3 have
    // no block.
    sizeClass &= kZupExtraClassBits >> kExtraClassShift;
    return sizeClass == kZupExtraBytesClass || sizeClass == kZupExtraTextClass ? kExtraBlockSize : 0;
}

void UxPaletteTable::create(int count, bool grey) {
    // A negative count must become 0 here, because the vector would take it as a huge unsigned
    // size.
    entries = grey ? makeGreyRamp(count) : std::vector<std::uint32_t>(std::max(count, 0));
}

// Red 0x12, green 0x34 and blue 0x56 give 0x123456, which lies in little-endian memory as blue,
// green, red and 0.
void UxPaletteTable::setPaletteEntry(int index, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    if (index >= 0 && index < std::ssize(entries))
        entries[index] = red << 16 | green << 8 | blue;
}

bool ZupHeader::read(ByteReader& reader) {
    *this = {};
    if (reader.u32() != kZupMagic)
        return false;
    // The default-key bit has a meaning in memory only, so one found in the input is dropped.
    flags = reader.u32() & ~kZupDefaultKeyUsed;
    key = reader.i32();
    pixelFormat = reader.u32();
    width = reader.i32();
    height = reader.i32();
    bodySize = reader.u32();
    maskSize = reader.u32();
    palette.entries.resize(reader.count(sizeof(std::uint32_t)));
    std::ranges::generate(palette.entries, [&] { return reader.u32(); });
    // Set last, so that input which ends within the header or its palette leaves isValid() false,
    // even though the fields before the break are filled.
    magic = reader.ok() ? kZupMagic : 0;
    return isValid();
}

// The fields must stay in the order in which read() takes them.
void ZupHeader::write(ByteWriter& writer) const {
    writer.u32(magic);
    writer.u32(flags & ~kZupDefaultKeyUsed);
    // A key that the caller of ZupImage::read() supplied is not stored: the 0 that stood in the
    // input goes back instead.
    writer.i32(usedDefaultKey() ? kZupDefaultKey : key);
    writer.u32(pixelFormat);
    writer.i32(width);
    writer.i32(height);
    writer.u32(bodySize);
    writer.u32(maskSize);
    writer.u32(palette.entries.size());
    for (const std::uint32_t entry : palette.entries)
        writer.u32(entry);
}

int ZupHeader::extraClass() const {
    return (flags & kZupExtraClassBits) >> kExtraClassShift;
}

void ZupHeader::setExtraClass(int sizeClass) {
    // The shift binds before the mask, so class 5 becomes 0x140 and then 0x40, which is class 1 as
    // in zupExtraBlockSize().
    flags = (flags & ~kZupExtraClassBits) | (sizeClass << kExtraClassShift & kZupExtraClassBits);
}

std::optional<CompressMethod> ZupHeader::method() const {
    // The whole upper half of the flags is compared, so a known mode with one more bit set, such
    // as 0x04010000, counts as unknown.
    switch (flags & kZupStorageBits) {
        case kZupStoreClassic:
        case kZupStoreLzss: return CompressMethod::Classic;
        case kZupStoreLargeWindow: return CompressMethod::LargeWindow;
        default: return std::nullopt;
    }
}

// Unknown modes get the compressed bound too; expandBody() turns them down later, when method()
// has nothing for them.
CodingYield ZupHeader::bestYield() const {
    return (flags & kZupStorageBits) == kZupStoreRaw ? kRawRows : kBestLzss;
}

DibHeader ZupHeader::makeBitmapInfoHeader() const {
    DibHeader header{.width = width, .height = height, .bitCount = static_cast<std::uint16_t>(pixelFormat)};
    header.compression = flags & kZupBitFields ? kDibBitFields : kDibUncompressed;
    header.sizeImage = isValid() && bodySize != 0 ? header.imageBytes() : 0;
    header.colorsUsed = palette.entries.size();
    return header;
}

DibHeader ZupHeader::makeMaskInfoHeader() const {
    DibHeader header{.width = width, .height = height, .bitCount = 8, .colorsUsed = kMaxPaletteEntries};
    header.sizeImage = isValid() && bodySize != 0 ? header.imageBytes() : 0;
    return header;
}

// The blocks have no offsets of their own: body, mask and extra block follow the header directly
// and must be taken in this order. Success is decided after the body and mask, and the extra block
// has no say in it.
bool ZupImage::read(ByteView bytes, int defaultKey) {
    freeBlocks();
    ByteReader reader(bytes);
    if (!header_.read(reader))
        return false;
    body_ = copyBytes(reader, header_.bodySize);
    // A mask size without the mask flag is ignored, and the extra block is then looked for right
    // behind the body.
    mask_ = copyBytes(reader, header_.hasMask() ? header_.maskSize : 0);
    // Also what is shown in place of a picture that cannot be decoded takes the size that the header claims.
    if (!reader.ok() || !canHoldPicture(body_, header_.makeBitmapInfoHeader(), header_.bestYield())) {
        freeBlocks();
        return false;
    }
    // The picture does not depend on the extra block, and some writers set its class without storing one.
    extra_ = copyBytes(reader, zupExtraBlockSize(header_.extraClass()));
    // The flag records that the key came from the caller, which lets write() restore the 0 and
    // lets callers see that the picture does not carry its key.
    if (header_.key == kZupDefaultKey) {
        header_.flags |= kZupDefaultKeyUsed;
        header_.key = defaultKey;
    }
    return true;
}

// Width, height, palette and the other flags keep their values. The body size of 0 makes both info
// headers report an image size of 0.
void ZupImage::freeBlocks() {
    body_ = Bytes();
    mask_ = Bytes();
    extra_ = Bytes();
    header_.bodySize = 0;
    header_.maskSize = 0;
    header_.flags &= ~kZupDefaultKeyUsed;
}

Bytes ZupImage::toBytes() const {
    ByteWriter writer;
    header_.write(writer);
    writer.bytes(body_);
    writer.bytes(mask_);
    writer.bytes(extra_);
    return writer.take();
}

// Key and block length together determine the 32 swaps, so both must be the same in both
// directions, and the block must not be empty. Unscrambling swaps in the order drawn and
// scrambling in reverse, since pairs may share a position. With the pairs (0,1) and (1,2),
// unscrambling turns abc into bac and then bca; scrambling swaps (1,2) first and gets back through
// bac to abc.
void ZupImage::shuffleBytes(int key, std::span<std::uint8_t> block, Shuffle direction) {
    if (key == kZupNoKey)
        return;
    auto generator = UxStaticRandom::seededWith(key);
    std::array<std::pair<int, int>, kScramblePairs> pairs;
    for (auto& [first, second] : pairs) {
        first = generator.nextInt(block.size());
        second = generator.nextInt(block.size());
    }
    if (direction == Shuffle::Scramble)
        std::ranges::reverse(pairs);
    for (const auto& [first, second] : pairs)
        std::swap(block[first], block[second]);
}

bool ZupImage::expandBody(std::span<std::uint8_t> pixels, int key) {
    if ((header_.flags & kZupStorageBits) == kZupStoreRaw) {
        // Raw storage may hold more bytes than the picture needs; the surplus is ignored.
        if (body_.size() < pixels.size())
            return false;
        std::copy_n(body_.begin(), pixels.size(), pixels.begin());
        return true;
    }
    const std::optional<CompressMethod> method = header_.method();
    if (!method)
        return false;
    // With 77 in the header, an argument of 0 uses 77 and an argument of 5 uses 5. With -1 in the
    // header the argument is dropped, as the block was never scrambled.
    if (key == kZupDefaultKey || header_.key == kZupNoKey)
        key = header_.key;
    // The block is unscrambled in place instead of in a copy, so body_ is changed during the
    // decoding and one image must not be decoded by two threads at once.
    shuffleBytes(key, body_, Shuffle::Unscramble);
    const std::size_t decoded = FCCompress::decode(pixels, body_, *method);
    // Must run with the same key before the result is judged, also after a failed decoding;
    // otherwise toBytes() and the next decoding would start from a changed block.
    shuffleBytes(key, body_, Shuffle::Scramble);
    return decoded == pixels.size();
}

std::optional<RawDib> ZupImage::createPackedDib(int key) {
    const DibHeader header = header_.makeBitmapInfoHeader();
    // A bit-field picture keeps its colour masks in the palette block and cannot be interpreted
    // with fewer than the full set.
    const bool lacksMasks = header.compression == kDibBitFields && header.colorsUsed < kDibMaskCount;
    if (header.bitCount % 8 != 0 || lacksMasks)
        return std::nullopt;
    std::optional<RawDib> dib = allocatePicture(header, body_, header_.bestYield());
    if (!dib || !expandBody(dib->bits, key))
        return std::nullopt;
    dib->table = header_.palette.entries;
    // Fits the table to the length that the header calls for: missing entries become 0, which is
    // black, and surplus ones are cut.
    dib->table.resize(header.tableEntries());
    return dib;
}

// The mask plane is never scrambled, so no key is needed and the method can be const. An absent
// mask is an empty block, which allocatePicture() refuses.
std::optional<RawDib> ZupImage::createMaskPackedDib() const {
    std::optional<RawDib> dib = allocatePicture(header_.makeMaskInfoHeader(), mask_);
    if (!dib || FCCompress::decode(dib->bits, mask_, CompressMethod::Classic) != dib->bits.size())
        return std::nullopt;
    dib->table = makeGreyRamp(kMaxPaletteEntries);
    return dib;
}

ByteView ZupImage::extraBlockAt(std::size_t offset) const {
    // subspan() must not start behind the end, so the offset is clamped: 2000 in a block of 1024
    // gives an empty view. The view points into extra_ and ends with the next change to it.
    return ByteView(extra_).subspan(std::min(offset, extra_.size()));
}

std::optional<ZupExtraText> parseZupExtraText(std::string_view text) {
    constexpr std::size_t kNumberDigits = 4;
    constexpr std::size_t kAllDigits = 16;
    if (text.size() < kAllDigits)
        return std::nullopt;
    // Digits 0 to 3 and 4 to 7 are the two numbers, and 8 to 15 are passed over:
    // "000a001400000000hello" gives 10, 20 and "hello".
    return ZupExtraText{parseHex(text.substr(0, kNumberDigits)), parseHex(text.substr(kNumberDigits, kNumberDigits)),
                        std::string(text.substr(kAllDigits))};
}
