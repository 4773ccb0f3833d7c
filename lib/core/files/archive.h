// Resource archives: numbered files of one kind, packed into group files with an index.
#pragma once

#include <optional>
#include <vector>

#include "lib/core/files/archive_index.h"
#include "lib/core/files/file_mapping.h"
#include "lib/core/system/progress.h"
#include "lib/core/text/string.h"

/// One stored file, for readers that map its group file.
struct UxArchiveEntry {
    FCString groupPath;
    std::uint32_t offset = 0;
    std::uint32_t size = 0;
    ArchiveKind kind{};

    ByteView view(FCFileMapping& mapping) const { return read(mapping, 0, size); }
    /// Up to `length` bytes from `position` within the stored file.
    ByteView read(FCFileMapping& mapping, std::uint32_t position, std::uint32_t length) const;
};

struct ArchiveOptions {
    static constexpr int kAnyWidth = -1;

    bool includeSubfolders = false;
    bool createDestination = false;
    /// Digits of the zero-padded id in the names of source files; other names are left out. 0 takes every name
    /// that is a number, `kAnyWidth` every name that begins with one.
    int width = kAnyWidth;
    std::uint32_t maxFileSize = UINT32_MAX;  ///< files of this size or more are left out
    std::uint32_t maxGroupSize = UINT32_MAX;
    int maxFilesPerGroup = INT32_MAX;
};

/// The index is "resKK00.grp" and the groups are "resKKGG.grp", with the kind and the group id in hexadecimal.
/// Its form is that of `ArchiveIndex`.
class UxArchiveIdFile {
public:
    /// The negative results of `build`.
    enum BuildFailure {
        NoDestination = -1,
        NoSource = -2,
        NoFiles = -3,
        NoMemory = -4,
        Cancelled = -5,
        TooManyGroups = -6,
    };

    /// `progress` must outlive the builds.
    void setProgress(Progress& progress) { progress_ = &progress; }
    /// Packs the files of `sourceFolder` and returns the number of groups, or a `BuildFailure`. An older archive
    /// stays as it is until all of the new one is written, so there is nothing to clean up after a failure.
    int build(TextView destinationFolder, ArchiveKind kind, TextView sourceFolder, const ArchiveOptions& options);
    /// False, and nothing changes, when the index is missing or damaged.
    bool loadIndex(TextView folder, ArchiveKind kind);
    void writeIndex(TextView folder) const;

    bool empty() const { return tables_.empty(); }
    bool contains(int id) const;
    bool find(int id, UxArchiveEntry& out, bool withFolder = true) const;
    /// Copies a stored file into a folder that exists, under the name of its source.
    bool extract(int id, TextView destinationFolder) const;

    /// Removes the index and the groups of one kind.
    static void removeGroupFiles(TextView folder, ArchiveKind kind);

private:
    ArchiveKind kind_{};
    int width_ = 0;
    std::vector<UxArchiveIdFileTable> tables_;
    FCString folder_;
    Progress* progress_ = nullptr;
};
