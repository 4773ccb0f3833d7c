// Blending and scaling a frame of 1280 x 720, against a plain copy of it.
#include <cstring>
#include <random>

#include "bench/ratios.h"
#include "lib/media/surface/surface24.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr BlitArea kFrame{0, 0, 0, 0, kWidth, kHeight};

/// Noise is the worst case: no run of pixels is clear or opaque.
void fillWithNoise(DibSurface& surface, unsigned values = 256) {
    // One generator with its default seed serves all fills: surfaces differ from each other, but
    // the noise is the same in each run of the program.
    static std::minstd_rand random;
    std::generate_n(surface.bits(), surface.pitch() * surface.height(), [values] { return random() % values; });
}

FCVSurface indexedFrame(bool alpha256) {
    FCVSurface frame(kWidth, kHeight);
    fillWithNoise(frame);
    frame.createAlpha(kNoColorKey, alpha256, 0);
    // Without `alpha256` the plane holds levels from 0 to kFullLevel, so the noise must stay
    // within that range.
    fillWithNoise(*frame.alphaPlane(), alpha256 ? 256 : kFullLevel + 1);
    return frame;
}

}  // namespace

int main(int argc, char** argv) {
    FCVSurface24 screen(kWidth, kHeight);
    FCVSurface24 fullHd(1920, 1080);
    FCVSurface24 picture(kWidth, kHeight);
    fillWithNoise(picture);
    picture.createAlpha();
    fillWithNoise(*picture.alphaPlane());
    // The measured functions capture these surfaces by reference, so they are declared here in
    // `main`, which outlives `runBenchmarks`.
    const FCVSurface withAlpha = indexedFrame(true);
    const FCVSurface withLevels = indexedFrame(false);

    // Both surfaces have the same size, so one byte count fits both.
    measure("memcpy", [&] { std::memcpy(screen.bits(), picture.bits(), screen.pitch() * kHeight); });
    measure("blend 32-bit", [&] { picture.copyTo(screen, kFrame); });
    measure("blend 8-bit", [&] { withAlpha.copyTo24(screen, kFrame); });
    measure("blend 8-bit, levels", [&] { withLevels.copyTo24(screen, kFrame); });
    // Scales by 1.5 each way, so 2,073,600 pixels are written against the 921,600 of the copy.
    measure("bilinear", [&] { picture.bilinearStretchTo(fullHd, picture.bounds()); });
    measure("resample", [&] { picture.smoothStretchTo(fullHd); });

    // These names must match those given to `measure` above.
    for (const char* blend : {"blend 32-bit", "blend 8-bit", "blend 8-bit, levels"})
        expectRatio(blend, "memcpy", 6);
    expectRatio("bilinear", "memcpy", 25);
    return runBenchmarks(argc, argv);
}
