// Loading a 1280 x 720 picture from zup and from PNG.
#include <cmath>
#include <cstring>

#include "bench/ratios.h"
#include "lib/media/image/dib.h"
#include "lib/media/image/png_codec.h"
#include "lib/media/image/zup.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

/// Like a game's illustration: flat areas and soft gradients, with fine grain in a quarter of it.
RawDib paintIllustration(int bitCount) {
    RawDib dib = *RawDib::blank(kWidth, kHeight, bitCount);
    UxStaticRandom random;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // Ranges from 0 to 8 in wavy patches; at the top left corner it is 4 + 0 + 2 = 6.
            const int region = static_cast<int>(4 + 2 * std::sin(x / 90.0) + 2 * std::cos(y / 70.0));
            // Even regions are flat, odd ones a diagonal gradient, and region 3 adds grain of 0 to
            // 5.
            const int shade = region % 2 == 0 ? 0 : (x + 2 * y) / 24 + (region == 3 ? random.nextInt(6) : 0);
            const std::uint32_t color = 0x203040 + region * 0x140C06 + shade * 0x010101;
            // Three bytes are written at either depth; pixel 10 starts at byte 30 with 24 bits and
            // at byte 40 with 32.
            std::memcpy(dib.row(y) + x * bitCount / 8, &color, 3);
        }
    }
    return dib;
}

}  // namespace

int main(int argc, char** argv) {
    // The temporary picture lives to the end of this statement, so its pointer holds while the
    // encoder reads it.
    const Bytes png = encodePng(paintIllustration(32).bits.data(), kWidth, kHeight);
    ZupImage encoded;
    encoded.encode(FCDib(paintIllustration(24)), kZupDefaultKey, kZupStoreLzss);
    const Bytes zup = encoded.toBytes();

    measure("load png", [&] { decodePng(png); });
    measure("load zup", [&] {
        // A new image for each load, so nothing decoded earlier is reused.
        ZupImage image;
        image.read(zup);
        image.createPackedDib();
    });
    expectRatio("load zup", "load png", 0.25);
    return runBenchmarks(argc, argv);
}
