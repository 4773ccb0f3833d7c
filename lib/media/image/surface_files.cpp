/*
 * Moves pictures between surfaces and files. The loaders decode a file's whole contents to a
 * bitmap and create the surface from it. On the way out, the pixels are either encoded as PNG or
 * packed into one run of header, palette and pixels, from which a zup image is made.
 */
#include "lib/media/image/surface_files.h"

#include "lib/core/files/safe_file.h"
#include "lib/media/image/dib.h"
#include "lib/media/image/jpeg_codec.h"
#include "lib/media/image/png_codec.h"
#include "lib/media/image/zup.h"
#include "lib/media/surface/surface.h"
#include "lib/media/surface/surface24.h"

namespace {

Bytes wholeContents(FCFile& file) {
    if (!file.isOpen())
        return {};
    // Starts from the beginning wherever the position was, and does not put the position back
    // afterwards.
    file.seek(FILE_BEGIN, 0);
    return file.readBytes();
}

}  // namespace

bool loadPngFromFile(FCVSurface24& surface, FCFile& file) {
    std::optional<DecodedPicture> picture = decodePng(wholeContents(file));
    if (!picture || !surface.create(FCDib(std::move(picture->colors))))
        return false;
    // The alpha plane is added only once the surface has been created from the colours.
    if (picture->alpha) {
        surface.createAlpha();
        // Copies byte for byte, so the surface's plane must have the same layout as the decoded
        // one: bottom-up rows, padded to four bytes.
        std::ranges::copy(picture->alpha->bits, surface.alphaPlane()->bits());
    }
    return true;
}

bool loadJpegFromFile(FCVSurface24& surface, FCFile& file) {
    std::optional<RawDib> picture = decodeJpeg(wholeContents(file));
    return picture && surface.create(FCDib(std::move(*picture)));
}

bool loadJpegFile(FCVSurface24& surface, const char* path) {
    if (!isFile(path))
        return false;
    FCFile file;
    file.openRead(path);
    return surface.loadWithinMemory([&] { return loadJpegFromFile(surface, file); });
}

PngWriteResult writePngFile(const char* path, const FCVSurface24& surface, bool overwrite) {
    if (!overwrite && fileExists(path))
        return PngWriteResult::Exists;
    // GDI queues drawing calls; without the flush, pixels read straight from memory could miss the
    // latest ones.
    GdiFlush();
    const Bytes file = encodePng(surface.bits(), surface.width(), surface.height());
    // Encoding and the path checks come before the write, so a failure in them leaves an existing
    // file as it was.
    if (file.empty() || isFolder(path) || !isFolder(FCPathName(path).getFolder()))
        return PngWriteResult::Failed;
    try {
        writeWholeFile(path, file);
    } catch (const Diagnostic&) {
        return PngWriteResult::Failed;
    }
    return PngWriteResult::Written;
}

Bytes packSurface(const FCVSurface24& surface) {
    Bytes packed(surface.packedDibSize());
    surface.toPackedDib(packed);
    return packed;
}

Bytes packSurface(const FCVSurface& surface) {
    GdiFlush();
    constexpr std::size_t kColours = kPaletteSize;
    BITMAPINFOHEADER header = surface.header();
    // Must match the number of entries appended below, because a reader finds the pixels by
    // stepping over that many.
    header.biClrUsed = kColours;
    // The height may be negative for rows stored from the top, hence the absolute value. The
    // pixels are copied in their stored order, which the copied header describes.
    const std::size_t imageBytes = static_cast<std::size_t>(surface.pitch()) * std::abs(surface.height());
    Bytes packed;
    packed.reserve(sizeof header + kColours * sizeof(RGBQUAD) + imageBytes);
    const auto append = [&](const void* from, std::size_t size) {
        const auto* bytes = static_cast<const std::uint8_t*>(from);
        packed.insert(packed.end(), bytes, bytes + size);
    };
    append(&header, sizeof header);
    append(surface.palette(), kColours * sizeof(RGBQUAD));
    append(surface.bits(), imageBytes);
    return packed;
}

namespace {

bool saveAsZup(const Bytes& packed, const char* path) {
    FCDib dib;
    dib.create(packed);
    ZupImage image;
    // The name is tested first, so nothing is encoded for a path without one.
    if (!FCPathName(path).hasFileName() || !image.encode(dib, kZupDefaultKey, kZupStoreLzss | kZupFromSurface))
        return false;
    image.save(path);
    return true;
}

}  // namespace

bool saveSurfaceAsZup(const FCVSurface24& surface, const char* path) {
    return saveAsZup(packSurface(surface), path);
}

bool saveSurfaceAsZup(const FCVSurface& surface, const char* path) {
    return saveAsZup(packSurface(surface), path);
}
