#include "lib/media/image/jpeg_codec.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>

// These need <cstdio>, and the second needs the first.
#include <jpeglib.h>

#include <jerror.h>

#include "lib/core/files/byte_reader.h"

namespace {

/// Every block of 8 x 8 pixels takes a bit at least: no Huffman code is shorter. An arithmetic coder has no such
/// floor, so its pictures are held only to the limit of all pictures.
constexpr CodingYield kBestBlocks{.units = 8 * 8 * 8, .bytes = 1};

/// libjpeg's errors come back by a long jump, so the functions that call it hold no object with a destructor.
class JpegReader {
public:
    explicit JpegReader(std::span<const std::uint8_t> file) : file_(file) {
        jpeg_.err = jpeg_std_error(&errors_);
        jpeg_.client_data = this;
        errors_.error_exit = leave;
        errors_.emit_message = noteMessage;
    }
    JpegReader(const JpegReader&) = delete;
    ~JpegReader() { jpeg_destroy_decompress(&jpeg_); }

    bool readHeader() {
        if (setjmp(onError_))
            return false;
        jpeg_create_decompress(&jpeg_);
        setJpegMemorySource();
        return jpeg_read_header(&jpeg_, TRUE) == JPEG_HEADER_OK;
    }

    bool isArithmeticCoded() const { return jpeg_.arith_code; }

    DibHeader header() const {
        return {.width = static_cast<int>(jpeg_.image_width),
                .height = static_cast<int>(jpeg_.image_height),
                .bitCount = static_cast<std::uint16_t>(8 * jpeg_.num_components)};
    }

    bool readRows(RawDib& dib) {
        if (setjmp(onError_))
            return false;
        jpeg_.out_color_space = JCS_EXT_BGR;
        jpeg_start_decompress(&jpeg_);
        while (jpeg_.output_scanline < jpeg_.output_height) {
            JSAMPROW row = dib.row(jpeg_.output_scanline);
            jpeg_read_scanlines(&jpeg_, &row, 1);
        }
        return !ranOutOfData_;
    }

private:
    [[noreturn]] static void leave(j_common_ptr jpeg) {
        std::longjmp(static_cast<JpegReader*>(jpeg->client_data)->onError_, 1);
    }

    static boolean supplyEndMarker(j_decompress_ptr jpeg) {
        static constexpr JOCTET kEndOfImage[] = {0xFF, JPEG_EOI};
        jpeg->src->next_input_byte = kEndOfImage;
        jpeg->src->bytes_in_buffer = sizeof kEndOfImage;
        return TRUE;
    }

    /// A file that lacks only its end marker is whole; the decoder warns when picture data is missing.
    static void noteMessage(j_common_ptr jpeg, int) {
        if (jpeg->err->msg_code == JWRN_HIT_MARKER)
            static_cast<JpegReader*>(jpeg->client_data)->ranOutOfData_ = true;
    }

    static void skip(j_decompress_ptr jpeg, long count) {
        const std::size_t skipped = std::min<std::size_t>(std::max(count, 0L), jpeg->src->bytes_in_buffer);
        jpeg->src->next_input_byte += skipped;
        jpeg->src->bytes_in_buffer -= skipped;
    }

    void setJpegMemorySource() {
        source_ = {.next_input_byte = file_.data(),
                   .bytes_in_buffer = file_.size(),
                   .init_source = [](j_decompress_ptr) {},
                   .fill_input_buffer = supplyEndMarker,
                   .skip_input_data = skip,
                   .resync_to_restart = jpeg_resync_to_restart,
                   .term_source = [](j_decompress_ptr) {}};
        jpeg_.src = &source_;
    }

    std::span<const std::uint8_t> file_;
    jpeg_decompress_struct jpeg_{};
    jpeg_error_mgr errors_{};
    jpeg_source_mgr source_{};
    std::jmp_buf onError_;
    bool ranOutOfData_ = false;
};

}  // namespace

std::optional<DibHeader> readJpegHeader(std::span<const std::uint8_t> file) {
    JpegReader reader(file);
    if (!reader.readHeader())
        return std::nullopt;
    return reader.header();
}

std::optional<RawDib> decodeJpeg(std::span<const std::uint8_t> file) {
    JpegReader reader(file);
    if (!reader.readHeader())
        return std::nullopt;
    // Before the library or the rows take memory.
    const DibHeader header = reader.header();
    const std::uint64_t pixels = std::uint64_t{static_cast<std::uint32_t>(header.width)} * header.height;
    if (!reader.isArithmeticCoded() && !ByteReader(file).canHold(pixels, kBestBlocks))
        return std::nullopt;
    std::optional<RawDib> dib = RawDib::blank(header.width, header.height, 24);
    if (!dib || !reader.readRows(*dib))
        return std::nullopt;
    return dib;
}
