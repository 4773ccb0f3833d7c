// Replacing a file so that a failed or interrupted save leaves the old one as it was.
#pragma once

#include <string_view>

#include "lib/core/files/file.h"

/// An empty file beside `path`, open for reading and writing, that takes the place of `path` on `commit`.
/// Without a commit it is deleted. Failures go to the user under the name of `path`, as with `FCFile`.
class SafeFile : public FCFile {
public:
    explicit SafeFile(TextView path);
    ~SafeFile() override;

    /// Flushes, closes and renames. Throws when the user gives up on a failure.
    void commit();

private:
    FCPathName target_;
    FCString temporary_;  // empty once committed
};

/// Saves a whole file through a `SafeFile`.
void writeWholeFile(TextView path, ByteView bytes);
inline void writeWholeFile(TextView path, std::string_view text) {
    writeWholeFile(path, asBytes(text));
}
