// Picture containers that lie in a region of an open file.
#pragma once

#include "lib/media/image/dib.h"
#include "lib/media/image/image_info.h"
#include "lib/media/image/mcg_format.h"

/// Every operation leaves the file at the start of the block.
class FCCg {
public:
    virtual ~FCCg() = default;

    /// The block starts at the file's position; a negative size means up to the end. The file is borrowed.
    void attach(FCFile& file, int size = -1);

    virtual ImageType type() const = 0;
    virtual bool isValid() const = 0;
    virtual std::optional<RawDib> read() const = 0;

protected:
    /// Up to `count` bytes of the block; none without a file.
    Bytes readAt(std::size_t offset, std::size_t count) const;
    void writeAt(std::size_t offset, ByteView bytes);
    std::size_t size() const { return size_; }

private:
    FCFile* file_ = nullptr;
    DWORD start_ = 0;
    std::size_t size_ = 0;
};

class FCMcg : public FCCg {
public:
    ImageType type() const override { return ImageType::Mcg; }
    bool isValid() const override;
    std::optional<RawDib> read() const override;

    int paletteCount() const;
    /// The entries as stored: blue, green, red and a flag byte.
    std::vector<std::uint32_t> readPaletteRaw() const;
    /// The flag byte of each entry, 0 behind the last one. An invalid block changes nothing.
    void readPalette(FCDib::PaletteFlags& flags) const;
    /// Overwrites entries from the first on, no more than are stored.
    void writePalette(std::span<const std::uint32_t> entries);

private:
    std::optional<McgHeader> readHeader() const;
};
