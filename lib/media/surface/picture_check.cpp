#include "lib/media/surface/picture_check.h"

#include "lib/core/files/file.h"
#include "lib/media/image/bmp_format.h"
#include "lib/media/image/dib.h"
#include "lib/media/image/image_info.h"
#include "lib/media/image/jpeg_codec.h"
#include "lib/media/surface/surface24.h"

namespace {

using enum PictureFault;

constexpr int kCmykDepth = 32;

PictureVerdict checkJpeg(ByteView file) {
    const std::optional<DibHeader> header = readJpegHeader(file);
    if (!header)
        return {Damaged, "JPEGのヘッダが読めません"};
    if (header->bitCount == kCmykDepth)
        return {ColourSpace, "CMYKのJPEGです（描けるJPEGはRGBかグレーのものです）"};
    return {};
}

/// Run-length pictures are expanded to 8 bits before they are drawn, so the depth is that of the decoded picture.
PictureVerdict checkBitmap(ByteView file) {
    const std::optional<RawDib> dib = parseBmpFile(file);
    if (!dib)
        return {Damaged, "BMPのヘッダが壊れているか、画素が足りません"};
    const DibHeader& header = dib->header;
    if (!header.hasPlainRows())
        return {Depth,
                FCString::format("圧縮形式%uのBMPです（描けるのは無圧縮かランレングスのBMPです）", header.compression)};
    if (!FCVSurface24::takesDepth(header.depth()))
        return {Depth, FCString::format("%dビットのBMPです（描けるBMPは8、24、32ビットのものです）", header.depth())};
    return {};
}

}  // namespace

PictureVerdict checkPictureFile(const char* path) {
    FCFile file;
    if (!file.tryOpenRead(path))
        return {Unreadable, "開けません"};
    switch (probeImageType(file)) {
        case ImageType::Zup:
        case ImageType::Mcg:
        case ImageType::Png: return {};
        case ImageType::Jpeg: return checkJpeg(file.readBytes());
        default: break;
    }
    if (isBitmapFile(file))
        return checkBitmap(file.readBytes());
    return {Unrecognised, "BMP、PNG、JPEG、zupのどれでもありません"};
}
