// The sample's music: a few bars for a music box.
#pragma once

#include "lib/core/files/byte_reader.h"

/// An Ogg Vorbis file that loops without a seam.
Bytes composeSampleMusic();
