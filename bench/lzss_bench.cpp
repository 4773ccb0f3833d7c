// Decoding a picture from either LZSS stream, against inflating it.
#include <zlib.h>

#include <random>

#include "bench/ratios.h"
#include "lib/core/compress/compress.h"

namespace {

/// 800 x 600 at 24 bits, in tiles of flat colour, gradients and grainy shading, as a painted scene has them.
Bytes paintPicture() {
    constexpr int kWidth = 800;
    constexpr int kHeight = 600;
    std::minstd_rand grain;
    Bytes pixels;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // Tiles are 70 wide and 45 high, and y / 3 slants their sides. At x = 100, y = 90 this
            // is 130 / 70 + 2 * 13 = 27.
            const int tile = (x + y / 3) / 70 + y / 45 * 13;
            // The remainder picks the kind of tile: 0 is flat, 1 a gradient, 2 a gradient with
            // noise of 0 to 3. Tile 27 is flat.
            const int shade = tile % 3 == 0 ? 0 : (x + y) / 6 + (tile % 3 == 2 ? grain() % 4 : 0);
            for (const int weight : {37, 59, 83})
                pixels.push_back(static_cast<std::uint8_t>(tile * weight + shade));
        }
    }
    return pixels;
}

}  // namespace

int main(int argc, char** argv) {
    const Bytes picture = paintPicture();
    Bytes decoded(picture.size());

    uLongf deflatedSize = compressBound(picture.size());
    // Sized for the worst case; compress then puts the real length into deflatedSize, which is
    // what inflating must be given.
    Bytes deflated(deflatedSize);
    compress(deflated.data(), &deflatedSize, picture.data(), picture.size());
    measure("inflate", [&] {
        // Reset for each call, since uncompress reads it as the room available and overwrites it
        // with the length produced.
        uLongf size = decoded.size();
        uncompress(decoded.data(), &size, deflated.data(), deflatedSize);
    });

    const struct {
        const char* name;
        CompressMethod method;
    } streams[] = {{"classic", CompressMethod::Classic}, {"large window", CompressMethod::LargeWindow}};
    for (const auto& [name, method] : streams) {
        // The stream is encoded once, when the lambda is made, so only decoding is timed.
        measure(name, [&decoded, method, code = FCCompress::encode(picture, method)] {
            FCCompress::decode(decoded, code, method);
        });
        expectRatio(name, "inflate", 1.0);
    }
    return runBenchmarks(argc, argv);
}
