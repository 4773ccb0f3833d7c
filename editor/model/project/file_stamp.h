// Telling whether a file has changed since it was read.
#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>

#include "lib/core/text/string.h"

/// The size tells apart two saves that fall within one tick of the file system's clock.
struct FileStamp {
    std::uint64_t time = 0;  ///< of the last write, as a FILETIME in UTC
    std::uint32_t size = 0;

    /// All 0 for a missing file, and for a folder.
    static FileStamp of(const FCString& path);

    bool operator==(const FileStamp&) const = default;
};

/// Whether a save may replace the file at `path`, which was as `read` when the editor last read or wrote it. When
/// another program, or another editor, has changed it since, the user is asked first. A file that is gone is no
/// one's work, and needs no question; nor does one that the editor has never seen (`read` all 0), which it replaces
/// on purpose.
bool mayReplace(const FCString& path, const FileStamp& read);
/// The question of `mayReplace`, for a file that another program has changed.
bool askToReplace(const FCString& path);

/// What was found in files, each finding kept while its file's size and time stay as they were: a file is looked
/// into again only once it has changed.
class FileFindings {
public:
    struct Finding {
        FCString text;
        /// False for what may change while the file does not, such as that another program holds it open.
        bool lasting = true;
    };

    /// What `look` finds in the file, or what it found before in the file as it is now.
    FCString of(const FCString& path, const std::function<Finding()>& look);

private:
    struct Kept {
        FileStamp stamp;
        FCString text;
    };

    std::unordered_map<FCString, Kept> kept_;
};
