// The converter's resampling of its input, to the rate and channel count of a voice mode, while it is read.
#pragma once

#include <memory>

#include "lib/media/sound/pcm_format.h"
#include "tools/voxcvt/sample_source.h"

/// Reads `source`, whose format is `from`, in the format `to`: between mono and stereo, and between 22.05 and
/// 44.1 kHz, where any other rate is taken for the one that is not `to`'s. Null when `from` is not playable or
/// below 22.05 kHz.
std::unique_ptr<SampleSource> resample(std::unique_ptr<SampleSource> source, const PcmFormat& from,
                                       const PcmFormat& to);
