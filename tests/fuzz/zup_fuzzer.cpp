/*
 * Reads the bytes as an image, then asks for both bitmaps and the extra text, however the reading
 * went.
 */
#include "lib/media/image/zup.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ZupImage image;
    image.read({data, size});
    image.createPackedDib();
    image.createMaskPackedDib();
    parseZupExtraText(asText(image.extraBlockAt(0)));
    return 0;
}
