#include "lib/media/surface/picture_check.h"

#include "lib/core/files/file.h"
#include "lib/core/text/fields.h"
#include "lib/media/image/bmp_format.h"
#include "lib/media/image/dib.h"
#include "lib/media/image/image_info.h"
#include "lib/media/image/jpeg_codec.h"
#include "lib/media/image/mcg_format.h"
#include "lib/media/image/png_codec.h"
#include "lib/media/image/zup.h"
#include "lib/media/surface/surface24.h"

namespace {

using enum PictureFault;

constexpr int kCmykDepth = 32;

/// Before anything is decoded: the size alone refuses it, and decoding it would take the memory that it is refused for.
std::optional<PictureVerdict> refuseSize(const char* kind, std::int64_t width, std::int64_t height) {
    if (width <= 0 || height == 0)
        return PictureVerdict{Damaged, concatenate(kind, "のヘッダの幅か高さが0以下です")};
    if (fitsPictureBound(width, height))
        return std::nullopt;
    return PictureVerdict{TooLarge,
                          FCString::format("%lld×%lld画素の大きすぎる画像です（描ける画像は%u画素までです）",
                                           static_cast<long long>(width), static_cast<long long>(std::abs(height)),
                                           static_cast<unsigned>(kMaxPicturePixels))};
}

PictureVerdict cutOrDamaged(const char* kind) {
    return {Damaged, concatenate(kind, "のデータが途中で切れているか、壊れています")};
}

PictureVerdict refuseDepth(const char* kind, int depth) {
    if (FCVSurface24::takesDepth(depth))
        return {};
    return {Depth, FCString::format("%dビットの%sです（描ける%sは8、24、32ビットのものです）", depth, kind, kind)};
}

PictureVerdict checkJpeg(ByteView file) {
    const std::optional<DibHeader> header = readJpegHeader(file);
    if (!header)
        return {Damaged, "JPEGのヘッダが読めません"};
    if (header->bitCount == kCmykDepth)
        return {ColourSpace, "CMYKのJPEGです（描けるJPEGはRGBかグレーのものです）"};
    if (auto refusal = refuseSize("JPEG", header->width, header->height))
        return *refusal;
    return decodeJpeg(file) ? PictureVerdict{} : cutOrDamaged("JPEG");
}

PictureVerdict checkPng(ByteView file) {
    const std::optional<PngHeader> header = readPngHeader(file);
    if (!header)
        return {Damaged, "PNGのヘッダが途中で切れています"};
    if (auto refusal = refuseSize("PNG", header->width, header->height))
        return *refusal;
    return decodePng(file) ? PictureVerdict{} : cutOrDamaged("PNG");
}

/// The depth and the mask are told from the stored picture alone. Its pixels are decoded too, unless they are stored
/// for the reader's key, which is the game's.
PictureVerdict checkZup(ByteView file) {
    ZupHeader header;
    ByteReader reader(file);
    if (!header.read(reader))
        return {Damaged, "zupのヘッダが壊れています"};
    if (auto refusal = refuseSize("zup", header.width, header.height))
        return *refusal;
    if (const PictureVerdict depth = refuseDepth("zup", static_cast<int>(header.pixelFormat)); !depth.drawable())
        return depth;
    ZupImage zup;
    if (!zup.read(file) || (header.hasMask() && !zup.createMaskPackedDib()))
        return cutOrDamaged("zup");
    if (zup.header().key == kZupDefaultKey || zup.createPackedDib())
        return {};
    return cutOrDamaged("zup");
}

PictureVerdict checkMcg(ByteView file) {
    const std::optional<McgHeader> header = McgHeader::parse(file);
    if (!header)
        return {Damaged, "MCGのヘッダが壊れています"};
    if (auto refusal = refuseSize("MCG", header->picture.width, header->picture.height))
        return *refusal;
    const std::optional<RawDib> dib = decodeMcg(file);
    return dib ? refuseDepth("MCG", dib->header.depth()) : cutOrDamaged("MCG");
}

/// Run-length pictures are expanded to 8 bits before they are drawn, so the depth is that of the decoded picture.
PictureVerdict checkBitmap(ByteView file) {
    if (const std::optional<RawDib> info = readBmpFileInfo(file)) {
        if (auto refusal = refuseSize("BMP", info->header.width, info->header.height))
            return *refusal;
    }
    const std::optional<RawDib> dib = parseBmpFile(file);
    if (!dib)
        return {Damaged, "BMPのヘッダが壊れているか、画素が足りません"};
    const DibHeader& header = dib->header;
    if (!header.hasPlainRows())
        return {Depth,
                FCString::format("圧縮形式%uのBMPです（描けるのは無圧縮かランレングスのBMPです）", header.compression)};
    return refuseDepth("BMP", header.depth());
}

PictureVerdict checkOpenFile(FCFile& file) {
    const ImageType type = probeImageType(file);
    const bool isBitmap = type == ImageType::Unknown && isBitmapFile(file);
    const Bytes bytes = file.readBytes();
    switch (type) {
        case ImageType::Zup: return checkZup(bytes);
        case ImageType::Mcg: return checkMcg(bytes);
        case ImageType::Png: return checkPng(bytes);
        case ImageType::Jpeg: return checkJpeg(bytes);
        default: break;
    }
    if (isBitmap)
        return checkBitmap(bytes);
    return {Unrecognised, "BMP、PNG、JPEG、zupのどれでもありません"};
}

}  // namespace

PictureVerdict checkPictureFile(const char* path) {
    FCFile file;
    if (!file.tryOpenRead(path))
        return {Unreadable, "開けません"};
    // Within the bound a picture may still need more memory than is left, and a surface that loads it then shows
    // the placeholder: so it is refused, and the check ends nothing either.
    try {
        return checkOpenFile(file);
    } catch (const std::bad_alloc&) {
        return {TooLarge, "メモリが足りず、画像を読めません"};
    }
}

FCString undrawableLine(const char* path, const PictureVerdict& verdict) {
    return concatenate("ゲームで表示できない画像です：", path, "\n  ", verdict.reason, "\n");
}
