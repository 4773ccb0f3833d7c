#include "tests/support/wave_files.h"

namespace {

std::string littleEndian(uint32_t value, size_t bytes) {
    return {reinterpret_cast<const char*>(&value), bytes};
}

std::string chunk(const char* tag, const std::string& body) {
    return tag + littleEndian(body.size(), 4) + body;
}

}  // namespace

std::string bytesOf(const Samples& samples) {
    return {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(int16_t)};
}

Samples samplesOf(std::string_view bytes) {
    Samples samples(bytes.size() / sizeof(int16_t));
    bytes.copy(reinterpret_cast<char*>(samples.data()), samples.size() * sizeof(int16_t));
    return samples;
}

std::string waveFile(const Samples& samples, const WaveFileFormat& format) {
    const int frameBytes = format.channels * format.bits / 8;
    const std::string description = littleEndian(format.formatTag, 2) + littleEndian(format.channels, 2) +
                                    littleEndian(format.rate, 4) + littleEndian(format.rate * frameBytes, 4) +
                                    littleEndian(frameBytes, 2) + littleEndian(format.bits, 2);
    return chunk("RIFF", "WAVE" + chunk("fmt ", description) + chunk("data", bytesOf(samples)));
}
