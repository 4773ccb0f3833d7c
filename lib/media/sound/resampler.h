// Rough conversions of interleaved 16-bit samples between mono and stereo, and by a factor of two in rate.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

/// Each sample becomes a frame of two equal samples.
std::vector<int16_t> monoToStereo(std::span<const int16_t> mono);
/// Left and right are averaged, truncated toward zero.
std::vector<int16_t> stereoToMono(std::span<const int16_t> stereo);

/// Each frame is preceded by the average of itself and the frame before it, per channel; the first frame has none
/// before it and is repeated.
std::vector<int16_t> doubleRate(std::span<const int16_t> samples, size_t channels);
/// Every two frames become their average, per channel; an odd last frame is dropped.
std::vector<int16_t> halveRate(std::span<const int16_t> samples, size_t channels);
