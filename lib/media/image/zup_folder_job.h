// Converting one picture, or a folder of them, to zup.
#pragma once

#include <optional>

#include "lib/core/text/string.h"
#include "lib/media/image/zup.h"

class FCRandom;

struct ZupFolderJob {
    enum Option : unsigned {
        Report = 0x2,         ///< a line for each picture on the standard output
        ReportReasons = 0x4,  ///< with Report
        Subfolders = 0x8000,
        SkipSmall = 0x10000,   ///< pictures of fewer than `minimumPixels`
        SkipMasked = 0x20000,  ///< pictures with a mask or an alpha channel
        CopySkipped = 0x400000,
        KeepZupKey = 0x800000,  ///< a zup source keeps its key
    };

    FCString source;  ///< a file, or a folder and a pattern
    FCString output;  ///< a file, a folder with its backslash, or empty for beside the source
    /// In place of a source's extension, names its mask picture (white is opaque). Empty: there are none.
    FCString maskSuffix;
    std::optional<ZupExtraItem> extra;
    int key = kZupDefaultKey;  ///< kZupNoKey, a key, or kZupDefaultKey for a random one
    unsigned options = 0;
    FCRandom* random = nullptr;  ///< varies the random keys; null: a generator of the converter's own
    int minimumPixels = 0;
    std::uint32_t storage = kZupStoreLzss;  ///< how the pixel block is compressed
};

/// True when at least one zup file was written. A source that cannot be read leaves its destination alone.
/// A source's mask picture, or else its own mask or alpha channel, goes into the zup file.
bool convertFolderToZup(const ZupFolderJob& job);

/// The writer modes of one picture's conversion: 1 compresses the pixels; 0x100 widens the compression's window.
inline constexpr int kZupWriterCompressed = 0x1;
inline constexpr int kZupWriterLargeWindow = 0x100;

/// Converts one picture file. A mask suffix names the mask picture in place of the source's extension.
/// True when the destination was written; a failure leaves it as it was.
bool convertImageToZup(TextView source, TextView maskSuffix, int key, TextView destination, int writerMode);

bool runZupFolderJob(TextView source, TextView maskSuffix, int key, TextView output, unsigned options = 0,
                     const ZupExtraItem* extra = nullptr);
