// The device-independent bitmap in which every picture loader ends.
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "lib/media/image/raw_dib.h"

class FCFile;

/// A 40-byte header with its colour table, and the bits. A source that cannot be read leaves it empty.
/// The bits of an uncompressed DIB always cover all of its rows.
class FCDib {
public:
    using PaletteFlags = std::array<std::uint32_t, kMaxPaletteEntries>;

    FCDib();
    explicit FCDib(RawDib dib);

    void release();
    void create(RawDib dib);
    /// From a packed DIB (header, colour table and bits in one block) of unknown extent.
    void create(const BITMAPINFO* packed);
    void create(const BITMAPINFO* info, const void* bits);
    /// From a packed DIB that nobody vouches for: nothing outside `packed` is read.
    void create(std::span<const std::uint8_t> packed);
    /// From a BMP file, an MCG or zup picture at the file's position, or whatever a viewer plug-in reads.
    /// `key` unscrambles a zup picture.
    void create(FCFile& file, int key = 0);

    /// From a file; an empty path asks the user for one.
    void load(const char* path, int key = 0);
    /// From a file or, given a MAKEINTRESOURCE id, from a bitmap or "PIX" resource (null: of the program).
    void load(const char* nameOrId, HMODULE module, int key = 0);

    bool isEmpty() const { return bits_.empty(); }
    int width() const;
    /// As stored: negative for a top-down DIB.
    int height() const;
    int depth() const;
    /// Bytes of a row of whole-byte pixels; 0 below 8 bits.
    int stride() const;
    /// False for run-length coded bits.
    bool hasPlainRows() const;

    /// Null without a header.
    const BITMAPINFO* info() const;
    const BITMAPINFOHEADER* header() const;
    const std::uint8_t* bits() const { return isEmpty() ? nullptr : bits_.data(); }
    std::span<const std::uint8_t> imageBytes() const { return bits_; }
    /// `y` counts from the top row, in a top-down DIB too.
    const std::uint8_t* pixelAddress(int x, int y) const;

    bool hasColorTable() const;
    /// The number of colours at colorTable().
    int paletteSize() const;
    /// The number of entries behind the header, the three masks of a BI_BITFIELDS DIB included.
    int colorCount() const;
    const RGBQUAD* colorTable() const;
    /// All colorCount() entries behind the header.
    std::span<const std::uint32_t> tableEntries() const;

    /// A value for each palette entry, as MCG pictures store them.
    const PaletteFlags& paletteFlags() const { return paletteFlags_; }

    /// Replaces a wrong, non-zero biSizeImage of a BI_RGB header. True when it did.
    static bool correctHeaderImageSize(BITMAPINFOHEADER* header);

private:
    DibHeader plainHeader() const;
    int maskCount() const;
    void copyFrom(const BITMAPINFO* info, const void* bits);
    void replaceWith(std::optional<RawDib> dib);
    void createFromBmp(FCFile& file);
    void createFromZup(FCFile& file, int key);
    void createFromMcg(FCFile& file);
    void createFromForeignFile(FCFile& file);
    void loadResource(const char* id, HMODULE module);

    std::vector<std::uint32_t> info_;  // the header, then the table
    std::vector<std::uint8_t> bits_;
    PaletteFlags paletteFlags_;
};

/// The 14 bytes that open a BMP file.
class FCBitmapFileHeader {
public:
    void create(DWORD fileSize, DWORD bitsOffset);
    /// Reads from the start of the file. False, and no header, unless it begins with "BM".
    bool read(FCFile& file);

    /// Null when there is none.
    const BITMAPFILEHEADER* get() const { return header_.bfType != 0 ? &header_ : nullptr; }

private:
    BITMAPFILEHEADER header_{};
};

/// Whether the file begins with "BM". The position stays.
bool isBitmapFile(FCFile& file);
