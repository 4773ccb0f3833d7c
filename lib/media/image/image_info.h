// What kind of picture a file holds, and its facts, without decoding it.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

class FCFile;
class FCString;

enum class ImageType : std::uint32_t {
    Unknown = 0,  // BMP files too
    Mcg = 1,
    Zup = 3,
    Png = 4,
    Jpeg = 5,
    Unreadable = 240,
    Mpeg1 = 242,
    Folder = 255,
};

/// Decides by the eight bytes at the file's position, which stays.
ImageType probeImageType(FCFile& file);

struct UxImageInfo {
    static constexpr std::uint32_t kHasMask = 0x1;  // of 17 levels
    static constexpr std::uint32_t kHasAlpha = 0x2;
    static constexpr std::uint32_t kExtraClassBits = 0xC0;

    ImageType type = ImageType::Unknown;
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
    int key = 0;                      // as a zup file stores it; otherwise the one given to read()
    std::vector<std::uint8_t> extra;  // a zup file's extra block
    FILETIME lastWriteTime{};         // UTC
    std::uint32_t flags = 0;

    /// False for a missing file, a folder and a file that is no picture; `type` tells them apart.
    bool read(const char* path, int zupKey = 0);
    void release() { *this = {}; }
    void set(ImageType newType, int newWidth, int newHeight, int bits);

    /// The extra block as text; false when there is none.
    bool extraText(FCString& text) const;
    /// 0 for none, kHasMask or kHasAlpha.
    std::uint32_t maskKind() const { return flags & (kHasMask | kHasAlpha); }
    /// Whether the type is that of a still picture.
    bool isPicture() const { return type < ImageType::Unreadable; }
};

bool readJpegInfo(UxImageInfo& info, const char* path);
