// Blends a block of 32-bit pixels into another of the same size.
#pragma once

#include "lib/media/surface/pixel_rows.h"

/// Evenly, at a level from 0 to 16.
void levelBlendPixels(PixelRows destination, ConstPixelRows source, int level);

/// Each pixel by its byte of `alpha`, scaled by an opacity from 0 to 255.
void alphaBlendPixels(PixelRows destination, ConstPixelRows source, ConstByteRows alpha, int opacity);

/// Each pixel by the product of its bytes of `alpha` and `mask` and an opacity from 0 to 255.
void maskedAlphaBlendPixels(PixelRows destination, ConstPixelRows source, ConstByteRows alpha, ConstByteRows mask,
                            int opacity);
