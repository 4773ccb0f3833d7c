/*
 * Hands blocks to the LZSS coders by method and, when coding does not pay, stores the source as it
 * is.
 */
#include "lib/core/compress/compress.h"

#include "lib/core/compress/lzss.h"

Bytes FCCompress::encode(ByteView source, CompressMethod method) {
    const CompressMethod coding = method == CompressMethod::LargeWindow ? method : CompressMethod::Classic;
    Bytes code(source.size());
    const std::size_t length = UxCompressLzssOrg().encodeMemory(code, source, coding);
    // A length of 0 means that the code did not fit in the source's size, or that the source is
    // empty.
    if (length == 0 || length >= source.size())
        code.assign(source.begin(), source.end());
    else
        code.resize(length);
    return code;
}

// Stored blocks are not recognised here; the caller must compare the lengths first.
std::size_t FCCompress::decode(std::span<std::uint8_t> destination, ByteView source, CompressMethod method) {
    return UxCompressLzssOrg().decodeMemory(destination, source, method);
}
