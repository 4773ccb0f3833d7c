// Whether the game can draw a picture file on its full-colour layers, and if not, why: the tests by which its
// decoders take a file, made before the file is checked or released.
#pragma once

#include "lib/core/text/string.h"

enum class PictureFault {
    None,
    Unreadable,    ///< missing, or cannot be opened
    Depth,         ///< a bitmap of a depth that a full-colour surface does not take
    ColourSpace,   ///< a JPEG of colours that cannot be given as RGB
    Damaged,       ///< a known kind whose header cannot be read
    Unrecognised,  ///< of no kind that a decoder takes
};

struct PictureVerdict {
    PictureFault fault = PictureFault::None;
    FCString reason;  ///< a sentence for the author; empty when the picture is drawn

    bool drawable() const { return fault == PictureFault::None; }
};

/// Looks at the file as a full-colour surface does when it loads it. Zup, MCG and PNG pictures are taken as they are.
PictureVerdict checkPictureFile(const char* path);
