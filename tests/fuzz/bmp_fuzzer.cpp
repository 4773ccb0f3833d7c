/*
 * Parses the same bytes as a bitmap file and as a packed DIB, and aborts if the sizes of an
 * accepted result contradict its header.
 */
#include <cstdlib>

#include "lib/media/image/bmp_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (const auto& dib : {parseBmpFile({data, size}), parsePackedDib({data, size})}) {
        // What the surfaces rely on.
        if (dib && (dib->table.size() != dib->header.tableEntries() ||
                    (dib->header.hasPlainRows() && dib->bits.size() != dib->header.imageBytes())))
            std::abort();
    }
    return 0;
}
