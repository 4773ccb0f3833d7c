/*
 * Translates the processor's CPUID answer into the program's own flags, asking anew on each call.
 */
#include "lib/media/surface/cpu_features.h"

#include <cpuid.h>

namespace {

std::uint32_t brandFeature(unsigned brandIndex) {
    // With these values gone, up to 6 leaves 1 to 4 and 6, and the rest is 7 to 23.
    if (brandIndex == 0 || brandIndex == 5 || brandIndex == 13 || brandIndex == 16 || brandIndex > 23)
        return 0;
    return brandIndex <= 6 ? kCpuEarlyBrand : kCpuLateBrand;
}

}  // namespace

std::uint32_t getCpuFeatures() {
    constexpr unsigned kFeatureLeaf = 1;
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    if (!__get_cpuid(kFeatureLeaf, &eax, &ebx, &ecx, &edx))
        return 0;
    // The brand index is the lowest byte of EBX.
    return (edx & bit_MMX ? kCpuMmx : 0) | (edx & bit_SSE ? kCpuSse : 0) | (edx & bit_SSE2 ? kCpuSse2 : 0) |
           (ecx & bit_SSE3 ? kCpuSse3 : 0) | brandFeature(ebx & 0xFF);
}

bool cpuHasMmx() {
    return (getCpuFeatures() & kCpuMmx) != 0;
}
