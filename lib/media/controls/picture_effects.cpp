#include "lib/media/controls/picture_effects.h"

#include <algorithm>
#include <vector>

#include "lib/media/surface/surface24.h"

namespace {

constexpr int kSmallestBlur = 3;
constexpr int kLargestBlur = 9;
constexpr int kPixelBytes = 4;
constexpr int kChannels = 3;

/// Writes the averages of one row, from the sums of each channel's column within the square.
void averageRow(std::uint8_t* row, const std::vector<int>& columnSums, int width, int size) {
    const int reach = size / 2;
    for (int channel = 0; channel < kChannels; ++channel) {
        const auto column = [&](int x) { return columnSums[std::clamp(x, 0, width - 1) * kPixelBytes + channel]; };
        int sum = 0;
        for (int x = -reach; x < reach; ++x)
            sum += column(x);
        for (int x = 0; x < width; ++x) {
            sum += column(x + reach);
            row[x * kPixelBytes + channel] = sum / (size * size);
            sum -= column(x - reach);
        }
    }
}

}  // namespace

void applyEffects(FCVSurface24& surface, unsigned effects) {
    if (effects & kEffectFlip)
        surface.effect(SurfaceEffect::FlipVertical);
    if (effects & kEffectMirror)
        surface.effect(SurfaceEffect::FlipHorizontal);
    if (effects & kEffectGrey)
        surface.monotone(255, 255, 255);
    else if (effects & kEffectSepia)
        surface.monotone(250, 227, 217);
    if (effects & kEffectBlur)
        blur(surface, 3);
    else if (effects & kEffectStrongBlur)
        blur(surface, 5);
}

void blur(FCVSurface24& surface, int size) {
    if (size < kSmallestBlur || size > kLargestBlur || size % 2 == 0 || !surface.hasPicture())
        return;
    GdiFlush();
    const int pitch = surface.pitch();
    const int height = surface.height();
    const std::vector<std::uint8_t> original(surface.bits(), surface.bits() + pitch * height);
    std::vector<int> columnSums(pitch);
    const auto addRow = [&](int y, int sign) {
        const std::uint8_t* row = &original[std::clamp(y, 0, height - 1) * pitch];
        for (int i = 0; i < pitch; ++i)
            columnSums[i] += sign * row[i];
    };

    const int reach = size / 2;
    for (int y = -reach; y < reach; ++y)
        addRow(y, 1);
    for (int y = 0; y < height; ++y) {
        addRow(y + reach, 1);
        averageRow(surface.bits() + y * pitch, columnSums, surface.width(), size);
        addRow(y - reach, -1);
    }
}
