// Any bytes decode within their destination by every method, and any bytes survive coding.
#include <cstdlib>

#include "lib/core/compress/compress.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ByteReader in({data, size});
    // The first byte picks one of four methods and the next two the destination size; the rest is
    // the input.
    const auto method = static_cast<CompressMethod>(in.u8() % 4);
    Bytes destination(in.u16());
    const ByteView input = in.rest();
    if (FCCompress::decode(destination, input, method) > destination.size())
        std::abort();

    if (method == CompressMethod::Classic || method == CompressMethod::LargeWindow) {
        const Bytes code = FCCompress::encode(input, method);
        Bytes decoded = code;
        // Code as long as the input counts as stored unchanged and is compared without decoding.
        if (code.size() != input.size()) {
            // The spare byte lets a decoder that runs on too far show up as a longer result.
            decoded.assign(input.size() + 1, 0);
            decoded.resize(FCCompress::decode(decoded, code, method));
        }
        if (asText(decoded) != asText(input))
            std::abort();
    }
    return 0;
}
