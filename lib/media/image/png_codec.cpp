/*
 * Decodes PNG files held in memory to bitmaps, and encodes 32-bit pixels as PNG. Reading has two
 * stages that libpng can leave by a jump, the header and the rows; the bitmap and the row pointers
 * are allocated between them, outside the reach of a jump. A result of 32 bits is then split into
 * a colour bitmap and an alpha plane. Writing gathers the output in a vector, which is handed out
 * only after success.
 */
#include "lib/media/image/png_codec.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>

#include "lib/core/files/byte_reader.h"

// libpng reports an error by a long jump, so no function between setjmp and the library holds an object
// with a destructor: the buffers are members of the two classes below.

namespace {

/// Deflate's best: a code of two bits for a match of 258 bytes.
constexpr CodingYield kBestDeflate{.units = 1032, .bytes = 1};

// Lands at the latest setjmp on the same structure. That function must still be running, so each
// stage that calls libpng for work that can fail sets its own return point.
[[noreturn]] void leaveOnError(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

void ignoreWarning(png_structp, png_const_charp) {}

// Needs a 32-bit source that came from blank(). Its size has then passed the bound, and the two
// shallower pictures of the same size cannot fail, so the result is used without a test.
std::optional<DecodedPicture> splitAlpha(const RawDib& source) {
    const int width = source.header.width;
    const int height = source.header.height;
    DecodedPicture picture{*RawDib::blank(width, height, 24), RawDib::blank(width, height, 8)};
    // Row pointers are fetched anew for each line because the padding differs: at a width of 5 the
    // rows take 20, 16 and 8 bytes.
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* pixel = source.row(y);
        std::uint8_t* color = picture.colors.row(y);
        std::uint8_t* alpha = picture.alpha->row(y);
        for (int x = 0; x < width; ++x, pixel += 4, color += 3) {
            std::memcpy(color, pixel, 3);
            alpha[x] = pixel[3];
        }
    }
    return picture;
}

class PngReader {
public:
    // Both spans borrow the file's bytes, which must outlive the reader. Only unread_ shrinks;
    // file_ keeps the full length for the size check.
    explicit PngReader(std::span<const std::uint8_t> file) : file_(file), unread_(file) {}
    // A copy would destroy the same libpng structures a second time.
    PngReader(const PngReader&) = delete;
    ~PngReader() { png_destroy_read_struct(&png_, &info_, nullptr); }

    std::optional<RawDib> read() {
        if (!info_ || !readHeader())
            return std::nullopt;
        // The channels are counted after the transformations: 1 for indices or grey, 3 for colour
        // and 4 with alpha, which gives 8, 24 or 32 bits.
        dib_ = RawDib::blank(png_get_image_width(png_, info_), png_get_image_height(png_, info_),
                             8 * png_get_channels(png_, info_));
        if (!dib_)
            return std::nullopt;
        copyPalette();
        // libpng delivers the top row first, and row() finds its place at the end of the bottom-up
        // buffer, so no flip is needed. The pointers lead into dib_->bits, which must not be
        // resized before the rows are read.
        for (int y = 0; y < dib_->header.height; ++y)
            rows_.push_back(dib_->row(y));
        return readRows() ? std::move(dib_) : std::nullopt;
    }

private:
    // libpng counts on getting exactly `count` bytes, so a shortfall has to be raised as an error,
    // which does not return.
    static void supply(png_structp png, png_bytep out, std::size_t count) {
        auto& unread = static_cast<PngReader*>(png_get_io_ptr(png))->unread_;
        if (count > unread.size())
            png_error(png, "the file ends early");
        std::memcpy(out, unread.data(), count);
        unread = unread.subspan(count);
    }

    bool readHeader() {
        if (setjmp(png_jmpbuf(png_)))
            return false;
        png_set_read_fn(png_, this, supply);
        png_read_info(png_, info_);
        if (!canHoldPixels())
            return false;
        chooseTransformations();
        png_read_update_info(png_, info_);
        return true;
    }

    /// Before the library takes memory for rows: the compressed stream lies within the file.
    bool canHoldPixels() const {
        // Uses the depth and channels as stored, before any transformation, since those are what
        // the stream holds. A 1-bit picture of 8000 x 8000 has 8,000,000 bytes of pixels and needs
        // a file of at least about 7752 bytes.
        const std::uint64_t bits = std::uint64_t{png_get_image_width(png_, info_)} * png_get_image_height(png_, info_) *
                                   png_get_bit_depth(png_, info_) * png_get_channels(png_, info_);
        return ByteReader(file_).canHold(bits / 8, kBestDeflate);
    }

    void chooseTransformations() {
        const int colorType = png_get_color_type(png_, info_);
        const bool isGrey = (colorType & PNG_COLOR_MASK_COLOR) == 0;
        const bool hasAlpha = (colorType & PNG_COLOR_MASK_ALPHA) || png_get_valid(png_, info_, PNG_INFO_tRNS);
        // Expansion brings grey samples to at least 8 bits and turns transparency entries into an
        // alpha channel. An opaque palette picture is left out, so that its indices survive.
        if (isGrey || hasAlpha)
            png_set_expand(png_);
        // Grey with alpha would make two channels, or 16 bits; as colour with alpha it has four
        // and takes the path through splitAlpha().
        if (isGrey && hasAlpha)
            png_set_gray_to_rgb(png_);
        // Indices of 1, 2 or 4 bits get a byte each, 16-bit samples are cut to 8, and blue comes
        // first, as in a bitmap.
        png_set_packing(png_);
        png_set_strip_16(png_);
        png_set_bgr(png_);
        png_set_interlace_handling(png_);
    }

    // Grey pictures leave here early and keep the ramp that blank() made, which fits their
    // samples.
    void copyPalette() {
        png_colorp colors = nullptr;
        int count = 0;
        if (png_get_color_type(png_, info_) != PNG_COLOR_TYPE_PALETTE || !png_get_PLTE(png_, info_, &colors, &count))
            return;
        // Clears the ramp, so that indices behind the file's last colour show black and not a
        // grey.
        std::ranges::fill(dib_->table, 0);
        // Red 0x12, green 0x34 and blue 0x56 become 0x123456, which lies in memory with blue
        // first.
        for (int i = 0; i < std::min(count, kMaxPaletteEntries); ++i)
            dib_->table[i] = colors[i].red << 16 | colors[i].green << 8 | colors[i].blue;
    }

    bool readRows() {
        // The return point set in readHeader() ended with that call, so a new one is needed.
        if (setjmp(png_jmpbuf(png_)))
            return false;
        png_read_image(png_, rows_.data());
        return true;
    }

    std::span<const std::uint8_t> file_;
    std::span<const std::uint8_t> unread_;
    // Must stay declared before info_, which is made from it during initialisation.
    png_structp png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, leaveOnError, ignoreWarning);
    png_infop info_ = png_create_info_struct(png_);
    std::optional<RawDib> dib_;
    std::vector<png_bytep> rows_;
};

class PngWriter {
public:
    PngWriter() = default;
    PngWriter(const PngWriter&) = delete;
    ~PngWriter() { png_destroy_write_struct(&png_, &info_); }

    // For one picture per writer, as the output is appended to file_. After a failure file_ may
    // hold part of a file.
    bool write(const std::uint8_t* pixels, int width, int height) {
        if (!info_)
            return false;
        if (setjmp(png_jmpbuf(png_)))
            return false;
        // The flush function is empty but not null: for a null one libpng uses its own, which
        // takes the I/O pointer for a stdio stream.
        png_set_write_fn(png_, this, collect, [](png_structp) {});
        writeImage(pixels, width, height);
        return true;
    }

    std::vector<std::uint8_t> takeFile() { return std::move(file_); }

private:
    static void collect(png_structp png, png_bytep bytes, std::size_t count) {
        auto& file = static_cast<PngWriter*>(png_get_io_ptr(png))->file_;
        file.insert(file.end(), bytes, bytes + count);
    }

    void writeImage(const std::uint8_t* pixels, int width, int height) {
        png_set_IHDR(png_, info_, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        const png_color_8 significantBits{.red = 8, .green = 8, .blue = 8, .gray = 0, .alpha = 0};
        png_set_sBIT(png_, info_, &significantBits);
        png_write_info(png_, info_);
        png_set_bgr(png_);
        // Has to come after png_write_info(), because libpng checks the filler against the colour
        // type written there. It makes each input pixel four bytes wide, with the last one
        // skipped.
        png_set_filler(png_, 0, PNG_FILLER_AFTER);
        // Starts with the last row in memory, which is the top one. With a width of 3 and a height
        // of 2, the first row written is at byte 12.
        for (int y = height - 1; y >= 0; --y)
            png_write_row(png_, pixels + std::size_t{4} * width * y);
        png_write_end(png_, info_);
    }

    png_structp png_ = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, leaveOnError, ignoreWarning);
    png_infop info_ = png_create_info_struct(png_);
    std::vector<std::uint8_t> file_;
};

}  // namespace

std::optional<PngHeader> readPngHeader(std::span<const std::uint8_t> file) {
    constexpr std::size_t kSizeOffset = 16;  // behind the signature, the chunk's length and its type
    ByteReader reader(file);
    reader.seek(kSizeOffset);
    PngHeader header;
    header.width = reader.u32BigEndian();
    header.height = reader.u32BigEndian();
    header.bitDepth = reader.u8();
    header.colorType = reader.u8();
    // One test at the end covers all the reads, which take bytes 16 to 25.
    if (!reader.ok())
        return std::nullopt;
    return header;
}

std::optional<DecodedPicture> decodePng(std::span<const std::uint8_t> file) {
    std::optional<RawDib> dib = PngReader(file).read();
    if (!dib)
        return std::nullopt;
    if (dib->header.bitCount == 32)
        return splitAlpha(*dib);
    return DecodedPicture{std::move(*dib), std::nullopt};
}

std::vector<std::uint8_t> encodePng(const std::uint8_t* pixels, int width, int height) {
    PngWriter writer;
    if (!writer.write(pixels, width, height))
        return {};
    return writer.takeFile();
}
