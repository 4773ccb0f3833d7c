// The form of a text in the editor's binary files: a 32-bit count, then that many bytes, the last of them a NUL.
#pragma once

#include "lib/core/files/byte_writer.h"
#include "lib/core/text/string.h"

inline FCString readStoredText(ByteReader& reader) {
    const std::string_view stored = reader.text(reader.count(1));
    return stored.substr(0, stored.find('\0'));
}

inline void writeStoredText(ByteWriter& writer, TextView text) {
    writer.u32(static_cast<std::uint32_t>(text.size() + 1));
    writer.text(text);
    writer.u8(0);
}
