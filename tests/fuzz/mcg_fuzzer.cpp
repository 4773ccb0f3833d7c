/*
 * Runs the MCG decoder on any bytes; the result is discarded.
 */
#include "lib/media/image/mcg_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    decodeMcg({data, size});
    return 0;
}
