// Surfaces as BMP files, packed DIBs and stored records (docs/formats/surfaces.md).
#include <cstring>

#include "lib/core/files/safe_file.h"
#include "lib/media/image/dib.h"
#include "lib/media/image/signature.h"
#include "lib/media/surface/row_scramble.h"
#include "lib/media/surface/surface24.h"

namespace {

// The values are what the high word of a scramble key holds, so their order must stay: a key of
// 0x00020005 means RotateAndPermute with the parameter 5.
enum class ScrambleMethod { Rotate, Permute, RotateAndPermute };

void writeBitmapFileHeader(FCFile& file, std::size_t infoBytes, std::size_t imageBytes) {
    // `infoBytes` has to include the colour table. An 8-bit picture's pixels start at 14 + 40 +
    // 1024 = 1078, a 24-bit picture's at 54.
    const auto bitsOffset = static_cast<DWORD>(sizeof(BITMAPFILEHEADER) + infoBytes);
    FCBitmapFileHeader header;
    header.create(bitsOffset + static_cast<DWORD>(imageBytes), bitsOffset);
    file.writeValue(*header.get());
}

/// Empty when the record is not of the expected depth, or is damaged or cut short.
FCDib readStoredDib(FCFile& file, int bitCount, std::size_t tableBytes) {
    FCDib dib;
    DibHeader header;
    if (!file.readValue(header) || header.bitCount != bitCount || header.imageBytes() == 0)
        return dib;
    // The header was read only to learn the size. Going back over it lets the whole packed DIB,
    // header included, be read as one block.
    file.seekRelative(-static_cast<LONG>(sizeof header));
    const std::size_t size = sizeof header + tableBytes + header.imageBytes();
    const Bytes packed = file.readBytes(static_cast<DWORD>(size));
    // A file that ends early yields fewer bytes than asked for, and the DIB then stays empty.
    if (packed.size() == size)
        dib.create(packed);
    return dib;
}

}  // namespace

void DibSurface::writePackedDib(FCFile& file) const {
    // GDI may still hold drawing calls in its batch. They must reach the bitmap before its bits
    // are read straight from memory.
    GdiFlush();
    file.writeValue(header_);
    // The table stands between header and pixels, as in any packed DIB. A surface without a
    // picture writes no pixels.
    if (const auto colors = colorTable(); !colors.empty())
        file.write(colors.data(), static_cast<DWORD>(colors.size_bytes()));
    if (hasPicture())
        file.write(bits_, static_cast<DWORD>(imageBytes()));
}

// The signature comes before the DIB, and restore() reads the two in the same order.
void DibSurface::store(FCFile& file) const {
    if (!file.isOpen())
        return;
    FCSignature(className()).write(file);
    writePackedDib(file);
}

// A record with another class's signature leaves the surface alone. With the right signature but a
// bad DIB, create() is given an empty one.
void DibSurface::restore(FCFile& file) {
    if (FCSignature(className()).verify(file))
        create(readStoredDib(file, header_.biBitCount, colorTable().size_bytes()));
}

void DibSurface::save(const char* path) const {
    FCPathName name(path);
    name.setExtension(".bmp");
    SafeFile file(name);
    save(file);
    file.commit();
}

void FCVSurface::save(FCFile& file) const {
    if (!file.isOpen())
        return;
    // The offset in the file header counts the info header and palette that writePackedDib()
    // writes next, so the two must agree on the size.
    writeBitmapFileHeader(file, sizeof(BITMAPINFOHEADER) + sizeof palette_, imageBytes());
    writePackedDib(file);
}

// Changes the surface's own pixels. The low word of the key goes to both operations. When both
// apply, the rotation comes first, so undoing them has to start with the permutation.
void FCVSurface::scramble(unsigned key) {
    const ScrambleMethod method{HIWORD(key)};
    if (method == ScrambleMethod::Rotate || method == ScrambleMethod::RotateAndPermute)
        rotateRows(rows(), LOWORD(key), false);
    if (method == ScrambleMethod::Permute || method == ScrambleMethod::RotateAndPermute)
        permuteRows(rows(), LOWORD(key), false);
}

void FCVSurface::saveScrambled(const char* path, unsigned key) const {
    // scramble() works in place, so it is given a copy and this surface keeps its picture.
    FCVSurface copy(*this);
    copy.scramble(key);
    copy.save(path);
}

std::size_t FCVSurface24::packedDibSize(int* imageBytes, int* rowBytes) const {
    // Rows are padded to a multiple of four bytes: a width of 5 takes 15 bytes and is rounded up
    // to 16.
    const int row = (width() * static_cast<int>(sizeof(RGBTRIPLE)) + 3) & ~3;
    if (rowBytes)
        *rowBytes = row;
    if (imageBytes)
        *imageBytes = row * height();
    return sizeof(BITMAPINFOHEADER) + row * height();
}

// Returns 0 when the DIB was written. If the buffer is too small it returns the size needed and
// writes nothing.
std::size_t FCVSurface24::toPackedDib(std::span<std::uint8_t> buffer) const {
    int imageBytes = 0;
    int rowBytes = 0;
    const std::size_t size = packedDibSize(&imageBytes, &rowBytes);
    if (buffer.size() < size)
        return size;

    // Starts from the surface's own header, so the dimensions carry over and only depth and image
    // size are replaced.
    BITMAPINFOHEADER packed = header();
    packed.biBitCount = sizeof(RGBTRIPLE) * 8;
    packed.biSizeImage = imageBytes;
    std::memcpy(buffer.data(), &packed, sizeof packed);

    const ConstPixelRows source = rows().upsideDown();
    for (int y = 0; y < source.height; ++y) {
        std::uint8_t* out = buffer.data() + sizeof packed + y * rowBytes;
        std::uint8_t* const rowEnd = out + rowBytes;
        // Takes the first three bytes of each pixel and drops the rest, so `out` ends at the row's
        // padding.
        for (int x = 0; x < source.width; ++x, out += sizeof(RGBTRIPLE))
            std::memcpy(out, source[y] + x, sizeof(RGBTRIPLE));
        // Clears the padding, so that nothing left in the caller's buffer gets into the DIB.
        std::fill(out, rowEnd, 0);
    }
    return 0;
}

void FCVSurface24::save(FCFile& file) const {
    if (!file.isOpen())
        return;
    Bytes packed(packedDibSize());
    // The buffer has exactly the size that toPackedDib() asks for, so the result needs no check.
    toPackedDib(packed);
    writeBitmapFileHeader(file, sizeof(BITMAPINFOHEADER), packed.size() - sizeof(BITMAPINFOHEADER));
    file.write(packed);
}

// Only Rotate acts here, on the rows taken as bytes. A key with any other method leaves the pixels
// unchanged.
void FCVSurface24::scramble(unsigned key) {
    if (ScrambleMethod{HIWORD(key)} == ScrambleMethod::Rotate)
        rotateRows(rowsOf<std::uint8_t>(), LOWORD(key), false);
}

void FCVSurface24::saveScrambled(const char* path, unsigned key) const {
    FCVSurface24 copy(*this);
    copy.scramble(key);
    copy.save(path);
}
