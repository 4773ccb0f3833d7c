// Whether the game can draw a picture file on its full-colour layers, and if not, why: the file goes through the
// decoder that the game would use, before it is checked or released.
#pragma once

#include "lib/core/text/string.h"

enum class PictureFault {
    None,
    Unreadable,    ///< missing, or cannot be opened
    Depth,         ///< a bitmap of a depth that a full-colour surface does not take
    ColourSpace,   ///< a JPEG of colours that cannot be given as RGB
    Damaged,       ///< a known kind whose header or data cannot be read, such as a file cut short
    TooLarge,      ///< more pixels than a picture may have, or than memory holds
    Unrecognised,  ///< of no kind that a decoder takes
};

struct PictureVerdict {
    PictureFault fault = PictureFault::None;
    FCString reason;  ///< a sentence for the author; empty when the picture is drawn

    bool drawable() const { return fault == PictureFault::None; }
};

/// Decodes the file as a full-colour surface does when it loads it, without drawing it. A zup picture that is stored
/// for the game's own key is taken once its blocks are whole, since the key is the game's.
PictureVerdict checkPictureFile(const char* path);

/// The words of the resource check and the game's log for a picture that cannot be drawn: the path, then the reason
/// on a line of its own.
FCString undrawableLine(const char* path, const PictureVerdict& verdict);
