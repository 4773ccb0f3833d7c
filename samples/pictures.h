// The sample's pictures, drawn from circles and polygons.
#pragma once

#include "lib/media/surface/surface24.h"

/// The values are CG ids.
enum class SamplePicture { Meadow = 300, Meeting, Sunset, Stars };

inline constexpr SamplePicture kSamplePictures[] = {SamplePicture::Meadow, SamplePicture::Meeting,
                                                    SamplePicture::Sunset, SamplePicture::Stars};

/// 800 x 600.
FCVSurface24 paintSamplePicture(SamplePicture picture);
