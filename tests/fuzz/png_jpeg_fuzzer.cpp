// PNG and JPEG through the libraries, with the checks that come before them.
#include <cstdlib>

#include "lib/media/image/jpeg_codec.h"
#include "lib/media/image/png_codec.h"

namespace {

/// What the surfaces rely on.
void checkRows(const RawDib& dib) {
    if (dib.bits.size() != dib.header.imageBytes())
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span file(data, size);
    if (const auto picture = decodePng(file)) {
        checkRows(picture->colors);
        if (picture->alpha)
            checkRows(*picture->alpha);
    }
    if (const auto dib = decodeJpeg(file))
        checkRows(*dib);
    readJpegHeader(file);
    return 0;
}
