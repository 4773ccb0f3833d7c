#include "lib/core/compress/algorithm.h"

#include "lib/core/files/file.h"

std::size_t UxCompressAlgorithm::encodeFile(FCFile& file, ByteView source, CompressMethod method) const {
    // At worst every byte is a literal with its flag bit; the rest is room for a header and an end marker.
    constexpr std::size_t kFramingRoom = 16;
    Bytes code(source.size() + source.size() / 8 + kFramingRoom);
    code.resize(encodeMemory(code, source, method));
    return file.write(code);
}

std::size_t UxCompressAlgorithm::decodeFile(FCFile& file, std::span<std::uint8_t> destination, int codedLength,
                                            CompressMethod method) const {
    return decodeMemory(destination, file.readBytes(codedLength < 0 ? MAXDWORD : codedLength), method);
}
