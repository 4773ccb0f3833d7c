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
    file.seek(FILE_BEGIN, 0);
    return file.readBytes();
}

}  // namespace

bool loadPngFromFile(FCVSurface24& surface, FCFile& file) {
    std::optional<DecodedPicture> picture = decodePng(wholeContents(file));
    if (!picture || !surface.create(FCDib(std::move(picture->colors))))
        return false;
    if (picture->alpha) {
        surface.createAlpha();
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
    return loadJpegFromFile(surface, file);
}

PngWriteResult writePngFile(const char* path, const FCVSurface24& surface, bool overwrite) {
    if (!overwrite && fileExists(path))
        return PngWriteResult::Exists;
    GdiFlush();
    const Bytes file = encodePng(surface.bits(), surface.width(), surface.height());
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

bool saveSurfaceAsZup(const FCVSurface24& surface, const char* path) {
    FCDib dib;
    dib.create(packSurface(surface));
    ZupImage image;
    if (!FCPathName(path).hasFileName() || !image.encode(dib, kZupDefaultKey, kZupStoreLzss | kZupFromSurface))
        return false;
    image.save(path);
    return true;
}
