// The ways to scale pixels. What falls outside the destination is skipped; the source's edge pixels repeat.
#pragma once

#include "lib/media/surface/pixel_rows.h"

/// A run of pixels along one axis of a picture that is `limit` long.
struct AxisRun {
    int start;
    int size;
    int limit;
};

/// Takes the nearest pixel, in steps of 12-bit fixed point.
void stretchNearest(PixelRows destination, ConstPixelRows source, const StretchArea& area);

/// Stretches the whole source over the whole destination. The weights are f and 255 - f over 256, so a pixel that
/// lies between two others comes out up to one step darker than their average.
void stretchBilinear(PixelRows destination, ConstPixelRows source);

/// Resamples with a Lanczos window of three lobes and 14-bit weights, first along the rows, then along the columns.
void resampleLanczos(PixelRows destination, ConstPixelRows source, const StretchArea& area);

/// Enlarges each pixel of `area` by a positive factor, or takes every nth for a negative one; -1, 0 and 1 keep the
/// size. An enlarged pixel that does not fit at the far edge is left out, as are those that the source does not have.
void zoomPixels(ByteRows destination, ConstByteRows source, const BlitArea& area, int zoomX, int zoomY);
