// A stream of 16-bit samples.
#pragma once

#include <cstdint>
#include <span>

class SampleSource {
public:
    virtual ~SampleSource() = default;

    /// Returns the number of samples read, which is short only at the end.
    virtual size_t read(std::span<int16_t> samples) = 0;
};
