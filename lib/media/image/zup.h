// zup, Quillet's own picture format (docs/formats/pictures.md). Free of Windows headers.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lib/core/compress/algorithm.h"
#include "lib/core/system/random.h"
#include "lib/media/image/raw_dib.h"

class ByteWriter;
class FCDib;
class FCFile;

inline constexpr std::uint32_t kZupMagic = 0x1A50555A;  // "ZUP", 0x1A

inline constexpr int kZupNoKey = -1;
/// Stored: the reader supplies the key. Asked of the writer: it draws one. Given to a decoder: the header's.
inline constexpr int kZupDefaultKey = 0;

inline constexpr std::uint32_t kZupHasMask = 0x1;
inline constexpr std::uint32_t kZupMaskIsAlpha = 0x2;  // 256 levels instead of 17
inline constexpr std::uint32_t kZupExtraClassBits = 0xC0;
inline constexpr std::uint32_t kZupDefaultKeyUsed = 0x1000;  // in memory only
inline constexpr std::uint32_t kZupFromSurface = 0x4000;     // a mark that no reader looks at
inline constexpr std::uint32_t kZupBitFields = 0x8000;
inline constexpr std::uint32_t kZupStorageBits = 0xFFFF0000;
inline constexpr std::uint32_t kZupStoreRaw = 0x01000000;
inline constexpr std::uint32_t kZupStoreClassic = 0x02000000;  // read and written like kZupStoreLzss
inline constexpr std::uint32_t kZupStoreLzss = 0x04000000;
inline constexpr std::uint32_t kZupStoreLargeWindow = 0x08000000;

inline constexpr int kZupExtraBytesClass = 1;
inline constexpr int kZupExtraTextClass = 2;

/// The size of the extra block of a class (taken modulo 4).
int zupExtraBlockSize(int sizeClass);

/// The palette block: entries of blue, green, red and 0, or the three colour masks.
struct UxPaletteTable {
    std::vector<std::uint32_t> entries;

    /// `count` black entries, or a ramp from black to white.
    void create(int count, bool grey);
    /// An index outside the table changes nothing.
    void setPaletteEntry(int index, std::uint8_t red, std::uint8_t green, std::uint8_t blue);
};

struct ZupHeader {
    std::uint32_t magic = 0;
    std::uint32_t flags = 0;
    std::int32_t key = kZupNoKey;
    std::uint32_t pixelFormat = 0;  // bits per pixel
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::uint32_t bodySize = 0;
    std::uint32_t maskSize = 0;
    UxPaletteTable palette;

    /// False, and no magic, when there is no whole zup header at the position.
    bool read(ByteReader& reader);
    bool read(FCFile& file);
    void write(ByteWriter& writer) const;

    bool isValid() const { return magic == kZupMagic; }
    bool hasMask() const { return (flags & kZupHasMask) != 0; }
    bool hasAlpha() const { return hasMask() && (flags & kZupMaskIsAlpha) != 0; }
    bool usedDefaultKey() const { return (flags & kZupDefaultKeyUsed) != 0; }
    int extraClass() const;
    void setExtraClass(int sizeClass);
    /// How the pixel block is compressed; nothing for raw storage and unknown modes.
    std::optional<CompressMethod> method() const;
    /// The most pixel bytes that the pixel block can give for each of its own.
    CodingYield bestYield() const;

    DibHeader makeBitmapInfoHeader() const;
    DibHeader makeMaskInfoHeader() const;
};

/// An extra block to store.
struct ZupExtraItem {
    int sizeClass = 0;
    int first = 0;  // the two numbers of a text block
    int second = 0;
    int offset = 0;    // where the bytes of any other block go
    std::string data;  // the text or the bytes
};

/// A zup picture in its stored form.
class ZupImage {
public:
    /// A stored key of 0 is replaced by `defaultKey`. A damaged picture leaves the image empty.
    bool read(std::span<const std::uint8_t> bytes, int defaultKey = kZupDefaultKey);
    bool read(FCFile& file, int defaultKey = kZupDefaultKey);
    void freeBlocks();

    const ZupHeader& header() const { return header_; }
    bool isEmpty() const { return body_.empty(); }

    /// The pixels; nothing when they are damaged. A picture stored without a key ignores `key`.
    std::optional<RawDib> createPackedDib(int key = kZupDefaultKey);
    /// The mask levels as stored, under a grey ramp; nothing without a sound mask plane.
    std::optional<RawDib> createMaskPackedDib() const;
    /// These leave a DIB empty when they return false.
    bool decode(FCDib& image, int key = kZupDefaultKey);
    bool decodeMask(FCDib& mask) const;
    /// False when either plane is damaged. `mask` stays empty for a picture without one.
    bool decodeWithMask(FCDib& image, FCDib& mask, int key = kZupDefaultKey);

    /// The extra block from `offset` on; empty behind its end.
    std::span<const std::uint8_t> extraBlockAt(std::size_t offset) const;
    /// Copies from the extra block of the picture at the file's position, and returns the count.
    static int readExtraBlock(FCFile& file, std::span<std::uint8_t> buffer, std::size_t offset = 0);

    /// Moves on by `count` draws the generator that picks keys.
    void seed(int count);
    /// The key to store for a requested one.
    int makeKey(int requested);
    /// `flags` holds the storage mode. False, and an empty image, unless the DIB has plain rows of whole-byte
    /// pixels and the mode is a compressed one.
    bool encode(const FCDib& dib, int requestedKey, std::uint32_t flags);
    /// Adds an 8-bit plane of the encoded picture's size, of 256 levels (`isAlpha`) or 17.
    bool encodeMask(const FCDib& mask, bool isAlpha);

    /// These need an encoded picture, and data that fits the block.
    bool setExtraBlock(std::span<const std::uint8_t> data, std::size_t offset, int sizeClass);
    bool setExtraText(int first, int second, std::string_view text);
    bool applyExtra(const ZupExtraItem& item);

    /// The picture as a file holds it.
    std::vector<std::uint8_t> toBytes() const;
    void write(FCFile& file) const;
    /// Replaces the file in one step.
    void save(const char* path) const;

private:
    enum class Shuffle { Scramble, Unscramble };

    static void shuffleBytes(int key, std::span<std::uint8_t> block, Shuffle direction);
    bool expandBody(std::span<std::uint8_t> pixels, int key);
    void setHeaderFromDib(const FCDib& dib, std::uint32_t flags);

    ZupHeader header_;
    std::vector<std::uint8_t> body_;
    std::vector<std::uint8_t> mask_;
    std::vector<std::uint8_t> extra_;
    UxStaticRandom keyGenerator_ = UxStaticRandom::seededWith(UxStaticRandom::kDefaultSeed);
};

/// Whether a zup picture starts at the file's position, which stays.
bool isZupFile(FCFile& file);

struct ZupExtraText {
    int first = 0;
    int second = 0;
    std::string rest;
};

/// Splits the text of a class-2 extra block; nothing when it is shorter than its 16 digits.
std::optional<ZupExtraText> parseZupExtraText(std::string_view text);
