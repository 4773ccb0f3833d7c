// Rough conversion between mono and stereo, and between 22.05 and 44.1 kHz.
#pragma once

#include <memory>

#include "lib/media/sound/pcm_format.h"
#include "tools/voxcvt/sample_source.h"

/// Reads `source`, whose format is `from`, in the format `to`. Null when `from` is none of the formats above.
std::unique_ptr<SampleSource> resample(std::unique_ptr<SampleSource> source, const PcmFormat& from,
                                       const PcmFormat& to);
