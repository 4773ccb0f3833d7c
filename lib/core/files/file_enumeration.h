// Listing the entries of a folder.
#pragma once

#include <vector>

#include "lib/core/files/path_name.h"
#include "lib/core/system/handle.h"

/// Walks the entries that match a pattern, in the file system's order. Names that begin with a dot are left out,
/// and the name of a folder ends with a backslash.
class FCFileEnumeration {
public:
    FCFileEnumeration() = default;
    explicit FCFileEnumeration(TextView pattern) : pattern_(pattern) {}

    /// A folder followed by a wildcard.
    void setPattern(TextView pattern);
    bool findNext();
    bool findNextDirectory();
    void close() { search_.reset(); }

    FCString foundPath() const;
    const char* foundName() const { return found_.cFileName; }
    bool foundFolder() const { return (found_.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0; }
    const WIN32_FIND_DATAA& findData() const { return found_; }

private:
    bool advance();

    FCPathName pattern_;
    UniqueFindHandle search_;
    WIN32_FIND_DATAA found_{};
};

/// The full paths of what `FCFileEnumeration` finds in a folder.
std::vector<FCPathName> listFolder(TextView folder, TextView wildcard = "*");
