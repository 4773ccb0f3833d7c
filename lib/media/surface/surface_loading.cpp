// Surfaces from DIBs and picture files.
#include <bit>
#include <functional>

#include "lib/core/files/file.h"
#include "lib/media/image/dib.h"
#include "lib/media/image/image_info.h"
#include "lib/media/image/surface_files.h"
#include "lib/media/image/zup.h"
#include "lib/media/surface/picture_check.h"
#include "lib/media/surface/surface24.h"

namespace {

constexpr int kMonochromeDepth = 1;
constexpr int kIndexedDepth = 8;
constexpr int kPackedDepth = 24;
constexpr int kPixelDepth = 32;

/// The pixels of a DIB, seen as bytes, RGBTRIPLEs or Pixels.
template <class T, class Out, class Convert>
void convertRows(Rows<Out> destination, const FCDib& dib, Convert convert) {
    // The size comes from the destination, so the surface must have been created at the DIB's size
    // before; rows are located through the DIB, which knows their order and padding.
    for (int y = 0; y < destination.height; ++y) {
        const T* in = reinterpret_cast<const T*>(dib.pixelAddress(0, y));
        std::transform(in, in + destination.width, destination[y], convert);
    }
}

/// Entries that the DIB lacks are black.
std::array<RGBQUAD, kPaletteSize> paletteOf(const FCDib& dib) {
    std::array<RGBQUAD, kPaletteSize> palette{};
    // A table of 16 entries fills the first 16 and leaves the rest zero; a count outside the
    // palette's range is clamped, so that the copy stays within the array.
    if (dib.colorTable())
        std::copy_n(dib.colorTable(), std::clamp(dib.paletteSize(), 0, kPaletteSize), palette.begin());
    return palette;
}

/// Greys near the ends become black and white, which keeps them off the system's static colours.
std::uint8_t greyIndex(int red, int green, int blue) {
    constexpr int kDarkest = 16;
    constexpr int kLightest = 236;
    // The weights add up to 256, so the shift keeps white at 255, while pure red gives 77 * 255 >>
    // 8 = 76. A grey of 15 becomes 0 and 237 becomes the last index; 16 and 236 stay.
    const int grey = (77 * red + 151 * green + 28 * blue) >> 8;
    return static_cast<std::uint8_t>(grey < kDarkest ? 0 : grey > kLightest ? kPaletteSize - 1 : grey);
}

/// A zup picture that needs a key nobody gave is shown as stripes, at its own size.
bool lacksKey(const ZupImage& zup) {
    return zup.header().key == kZupDefaultKey;
}

template <class Surface, class Value>
void createStripes(Surface& surface, const ZupHeader& header, Value stripe) {
    constexpr FCSize kFallbackSize{320, 240};
    constexpr int kStripeDistance = 3;
    // Each side falls back alone, so 0 x 100 becomes 320 x 100; a size beyond the picture bound
    // loses both sides to the fallback.
    FCSize size{header.width > 0 ? header.width : kFallbackSize.cx,
                header.height > 0 ? header.height : kFallbackSize.cy};
    if (!fitsPictureBound(size.cx, size.cy))
        size = kFallbackSize;
    surface.create(size.cx, size.cy);
    const auto rows = surface.rows();
    for (int y = 0; y < rows.height; y += kStripeDistance)
        std::fill_n(rows[y], rows.width, stripe);
}

void copyMaskToPlane(const FCDib& mask, FCVSurface& plane) {
    FCVSurface levels(NoPicture{});
    levels.create(mask);
    levels.copyTo(plane, {0, 0, 0, 0, levels.width(), levels.height()});
}

bool loadIndexedZup(FCVSurface& surface, FCFile& file, int key) {
    ZupImage zup;
    FCDib image;
    FCDib mask;
    // If the read fails, image stays empty and create below shows the placeholder.
    if (zup.read(file, key)) {
        if (lacksKey(zup)) {
            createStripes(surface, zup.header(), std::uint8_t{kPaletteSize - 1});
            return false;
        }
        zup.decodeWithMask(image, mask, key);
    }
    if (!surface.create(image))
        return false;
    if (!mask.isEmpty()) {
        // The header says which scale the mask's levels use, and the plane is told; loadZup
        // converts the levels instead.
        surface.createAlpha(kNoColorKey, zup.header().hasAlpha(), 0);
        copyMaskToPlane(mask, *surface.alphaPlane());
    }
    return true;
}

/// The debugger's output is the game's log: it names each picture that the game shows as the placeholder, and why.
void traceUndrawable(const char* path) {
    if (const PictureVerdict verdict = checkPictureFile(path); !verdict.drawable())
        OutputDebugStringA(undrawableLine(path, verdict).c_str());
}

bool loadPngOrJpeg(FCVSurface24& surface, FCFile& file) {
    // False means another format or a failed decode alike; loadFile then tries the file as a DIB.
    switch (probeImageType(file)) {
        case ImageType::Png: return loadPngFromFile(surface, file);
        case ImageType::Jpeg: return loadJpegFromFile(surface, file);
        default: return false;
    }
}

}  // namespace

bool DibSurface::loadWithinMemory(const std::function<bool()>& load) {
    try {
        return load();
    } catch (const NotEnoughMemoryException&) {
    } catch (const std::bad_alloc&) {
    }
    // The old or half-made picture goes first to free its memory for the placeholder, which create
    // chooses because an empty DIB has nothing to read. Exceptions of other kinds pass through to
    // the caller.
    release();
    create(FCDib());
    return false;
}

bool DibSurface::create(const FCDib& dib) {
    const bool readable = !dib.isEmpty() && dib.hasPlainRows();
    if (readable && convertFrom(dib))
        return true;
    // A readable DIB of a refused depth leaves an existing picture alone; with no picture, or an
    // unreadable DIB, the placeholder appears. This relies on convertFrom refusing before it
    // changes the surface.
    if (!readable || !hasPicture())
        createPlaceholder();
    return false;
}

void FCVSurface::createPlaceholder() {
    constexpr RGBQUAD kBlue{255, 0, 0, 0};
    create(kPlaceholderSize, kPlaceholderSize);
    setPaletteEntries(&kBlue, 0, 0, 1);
}

bool FCVSurface::convertFrom(const FCDib& dib) {
    const int depth = dib.depth();
    if (depth != kMonochromeDepth && depth != kIndexedDepth && depth != kPackedDepth && depth != kPixelDepth)
        return false;
    create(dib.width(), dib.height());
    if (depth == kIndexedDepth) {
        takeResolution(*dib.header());
        setPalette(dib);
        convertRows<std::uint8_t>(rows(), dib, std::identity());
        return true;
    }
    // The palette has to be in place before StretchDIBits, which matches the two colours of a
    // 1-bit picture to it.
    setDefaultPalette(false);
    showPalette(palette_);
    if (depth == kPackedDepth)
        convertRows<RGBTRIPLE>(rows(), dib, [](RGBTRIPLE c) { return greyIndex(c.rgbtRed, c.rgbtGreen, c.rgbtBlue); });
    else if (depth == kPixelDepth)
        convertRows<RGBQUAD>(rows(), dib, [](RGBQUAD c) { return greyIndex(c.rgbRed, c.rgbGreen, c.rgbBlue); });
    else
        StretchDIBits(SurfaceDC(*this).handle(), 0, 0, width(), height(), 0, 0, width(), height(), dib.bits(),
                      dib.info(), DIB_RGB_COLORS, SRCCOPY);
    return true;
}

void FCVSurface::setPalette(const FCDib& dib) {
    if (!dib.isEmpty() && dib.depth() == kIndexedDepth)
        setPalette(paletteOf(dib).data());
}

void FCVSurface::paste(const FCDib& dib) {
    FCVSurface picture(NoPicture{});
    if (dib.isEmpty() || dib.depth() != kIndexedDepth || !picture.create(dib))
        return;
    // The pasted indices need their own palette, so the whole surface takes it over, including
    // pixels that the paste doesn't cover.
    copyPalette(picture);
    picture.copyTo(*this, {0, 0, 0, 0, picture.width(), picture.height()});
}

bool FCVSurface::loadFile(const char* path, int key) {
    FCFile file;
    file.openRead(path);
    return loadWithinMemory([&] {
        if (isZupFile(file))
            return loadIndexedZup(*this, file, key);
        FCDib dib;
        dib.create(file, key);
        return create(dib);
    });
}

bool FCVSurface::load(const char* nameOrId, HMODULE module, int key) {
    // A real string is taken as a file path; numeric ids go to the module's resources, and key has
    // no part in those.
    if (!IS_INTRESOURCE(nameOrId))
        return loadFile(nameOrId, key);
    FCDib dib;
    dib.load(nameOrId, module);
    return create(dib);
}

void FCVSurface24::createPlaceholder() {
    create(kPlaceholderSize, kPlaceholderSize);
    fill(RGB(255, 0, 0));
}

bool FCVSurface24::takesDepth(int bitsPerPixel) {
    return bitsPerPixel == kIndexedDepth || bitsPerPixel == kPackedDepth || bitsPerPixel == kPixelDepth;
}

bool FCVSurface24::convertFrom(const FCDib& dib) {
    const int depth = dib.depth();
    if (!takesDepth(depth))
        return false;
    create(dib.width(), dib.height());
    takeResolution(*dib.header());
    if (depth == kIndexedDepth) {
        // An RGBQUAD in memory is laid out like a Pixel, blue lowest, so the table is
        // reinterpreted as it stands; the mask then drops the reserved byte.
        const auto colors = std::bit_cast<std::array<Pixel, kPaletteSize>>(paletteOf(dib));
        convertRows<std::uint8_t>(rows(), dib,
                                  [&colors](std::uint8_t index) { return colors[index] & kPixelColorBits; });
    } else if (depth == kPackedDepth) {
        convertRows<RGBTRIPLE>(rows(), dib, [](RGBTRIPLE c) { return makePixel(c.rgbtRed, c.rgbtGreen, c.rgbtBlue); });
    } else {
        // The fourth byte comes along unchanged, and samePixels compares it.
        convertRows<Pixel>(rows(), dib, std::identity());
    }
    return true;
}

void FCVSurface24::paste(const FCDib& dib) {
    // Converting into a separate picture keeps a refused DIB from touching this one, and its
    // placeholder from being pasted.
    FCVSurface24 picture(NoPicture{});
    if (picture.create(dib))
        picture.copyTo(*this, {0, 0, 0, 0, picture.width(), picture.height()});
}

bool FCVSurface24::loadFile(const char* path, unsigned flags, int key) {
    FCFile file;
    file.openRead(path);
    // Cleared after the open: when that throws, the picture and its load info both stay as they
    // were.
    loadInfo_ = 0;
    const bool loaded = loadWithinMemory([&] {
        if (isZupFile(file))
            return loadZup(file, flags, key);
        if (loadPngOrJpeg(*this, file))
            return true;
        // The attempts above may have moved the file position, and a DIB is read from the start.
        file.seek(FILE_BEGIN, 0);
        FCDib dib;
        dib.create(file, key);
        loadInfo_ = dib.depth();
        return create(dib);
    });
    if (!loaded)
        traceUndrawable(path);
    return loaded;
}

bool FCVSurface24::loadZup(FCFile& file, unsigned flags, int key) {
    ZupImage zup;
    FCDib image;
    FCDib mask;
    if (zup.read(file, key)) {
        loadInfo_ = zup.header().usedDefaultKey() ? kLoadedWithDefaultKey : 0;
        if (lacksKey(zup)) {
            createStripes(*this, zup.header(), makePixel(0, 255, 0));
            return false;
        }
        if (flags & kIgnoreMask)
            zup.decode(image, key);
        else
            zup.decodeWithMask(image, mask, key);
    }
    // The parts are gathered bit by bit: a 24-bit picture read with the default key and an alpha
    // mask ends as 0x1000 | 0x18 | 0x20000 = 0x21018.
    loadInfo_ |= image.depth();
    if (!create(image))
        return false;
    // Also the way out under kIgnoreMask, since decode is given no mask to fill.
    if (mask.isEmpty())
        return true;
    createAlpha();
    copyMaskToPlane(mask, *alphaPlane());
    // Blending here reads plane bytes as 0 to 255, so coarser levels are widened; left alone they
    // would count as faint alpha.
    if (!zup.header().hasAlpha())
        alphaPlane()->expandAlphaLevels();
    loadInfo_ |= zup.header().hasAlpha() ? kLoadedAlphaMask : kLoadedLevelMask;
    return true;
}

void FCVSurface24::loadAlphaFile(const char* path, int x, int y, int fillLevel) {
    // An existing plane keeps its levels through createAlpha, hence the separate fill.
    createAlpha();
    alphaPlane()->fill(fillLevel);
    const FCVSurface picture(path);
    picture.copyTo(*alphaPlane(), {x, y, 0, 0, picture.width(), picture.height()});
}
