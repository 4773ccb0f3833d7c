// What the processor reports about itself. The pixel routines take SSE2 for granted and do not ask.
#pragma once

#include <cstdint>

constexpr std::uint32_t kCpuMmx = 0x1;
constexpr std::uint32_t kCpuSse = 0x2;
constexpr std::uint32_t kCpuSse2 = 0x4;
constexpr std::uint32_t kCpuSse3 = 0x8;
constexpr std::uint32_t kCpuEarlyBrand = 0x100;  ///< brand index 1 to 4, or 6
constexpr std::uint32_t kCpuLateBrand = 0x200;   ///< brand index 7 to 23, but for the reserved 13 and 16

/// 0 on a processor without CPUID.
std::uint32_t getCpuFeatures();
bool cpuHasMmx();
