// Files of a chosen size, of one byte value or of random data, that stand in for data not made yet.
#pragma once

#include <cstdint>
#include <optional>

#include "lib/core/text/string.h"

class Progress;
class UxStaticRandom;

struct DummyFileRequest {
    enum class SizeUnit { Bytes, Megabytes, OfSource };

    FCString output;
    FCString source;  ///< empty: none
    SizeUnit unit = SizeUnit::Megabytes;
    std::int64_t value = 0;            ///< in the unit
    bool copiesEnds = false;           ///< of the source, over the first and last block
    std::optional<std::uint8_t> fill;  ///< nothing: random data
};

/// The size to write, or the reason why nothing can be.
struct DummyFileSize {
    std::int64_t bytes = 0;
    FCString refusal;
};

/// Checks the names and the size. A source that is named must be a file.
DummyFileSize measureDummyFile(const DummyFileRequest& request);

/// The size of the blocks that are copied from each end of a source of `bytes`, 0 for none.
int endBlockSize(std::int64_t bytes);

enum class DummyFileResult { Written, Cancelled, Failed, NoBuffer };

/// The output gets its whole length first, so a cancelled file keeps it. A failure leaves an old file as it was.
DummyFileResult writeDummyFile(const DummyFileRequest& request, std::int64_t size, UxStaticRandom& random,
                               Progress& progress);

/// The one generator of the program's random dummies, which goes on from one file to the next.
UxStaticRandom& dummyFileRandom();
