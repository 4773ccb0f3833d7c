// Turning a run of numbered pictures of a thing on a black ground into the sequence of its movement.
#pragma once

#include <optional>

#include "lib/core/system/geometry.h"
#include "lib/core/text/string.h"

class Progress;

struct PictureSequence {
    FCString pathPattern;  ///< "*" stands for the number
    int digits = 0;
    char pad = '0';
    int first = 0;  ///< a negative bound is open
    int step = 1;
    int last = -1;
    int frameTime = 0;
    int loopValue = 0;  ///< 0: no loop
    bool omitsHeader = false;
};

/// The first pixel that is not black, row by row; nothing when there is none.
std::optional<FCPoint> firstInkPixel(const FCString& path);

/// The run ends before the first missing picture, or the first number too long for the digits. Nothing for a step
/// of 0, for a pattern without "*", or when the user cancels.
std::optional<FCString> buildSequenceFromPictures(const PictureSequence& sequence, Progress& progress);
