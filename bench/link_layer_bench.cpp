// Redrawing the link layer for one step of a drag: clearing the 1024 x 576 layer and drawing the sixteen windows'
// lines, against a plain pass over the layer's bytes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "bench/ratios.h"
#include "lib/media/surface/surface.h"
#include "mod006/viewer/app/link_lines.h"

int main(int argc, char** argv) {
    FCVSurface layer(1024, 576);
    std::vector<LinkLine> lines;
    for (int k = 0; k < 16; ++k) {
        const bool left = k < 8;
        const FCPoint from{left ? 235 : 788, 33 + 70 * (k % 8)};
        lines.push_back({from, {300 + 29 * k, 40 + 31 * k}, k == 3 ? 1 : 2});
    }
    measure("reading bytes of the link layer", [&] {
        std::size_t set = 0;
        for (int y = 0; y < layer.height(); ++y) {
            const std::uint8_t* row = layer.pixelAddress(0, y);
            set += static_cast<std::size_t>(std::count(row, row + layer.width(), 0));
        }
        benchmark::DoNotOptimize(set);
    });
    measure("redrawing the link layer", [&] {
        drawLinkLines(layer, lines);
        benchmark::DoNotOptimize(layer.pixelAddress(0, 0));
    });
    expectRatio("redrawing the link layer", "reading bytes of the link layer", 4);
    return runBenchmarks(argc, argv);
}
