// Reading, writing and walking staging texts: scenes, definitions, macros and templates alike.
#pragma once

#include <optional>
#include <span>
#include <type_traits>

#include "editor/model/scene/edit_data.h"

/// Hands out the rows of a staging text one by one, each with its children. No text makes it fail.
class StagingReader {
public:
    /// The text must outlive the reader.
    explicit StagingReader(TextView text) : rest_(text) {}

    /// False at the closing line or the end of the text.
    bool next(UxQuilletEditData& row);
    /// The scene's progress, 0-15, once a header that holds one has been passed.
    std::optional<int> progress() const { return progress_; }

private:
    /// The child count of the next command, or kNoCommand when there is none.
    int nextCommand(UxQuilletEditData& line, bool asChild = false);
    void readHeader(std::string_view header);

    std::string_view rest_;
    bool childrenReversed_ = false;
    std::optional<int> progress_;
};

struct StagingFile {
    LineList lines;
    std::optional<int> progress;
};

StagingFile parseStagingText(TextView text);
/// "#102,", the progress and a line feed.
FCString stagingHeaderLine(int progress);
/// The header, the lines and the closing line.
FCString buildStagingText(std::span<const UxQuilletEditData> lines, int progress);

/// Nothing when the file does not exist. One that cannot be read goes to the user, as with `FCFile`.
std::optional<StagingFile> loadStagingFile(const char* path);
/// Makes a missing folder. A failed save leaves the old file.
void saveStagingFile(const char* path, std::span<const UxQuilletEditData> lines, int progress);

/// The second field of the first header line, unchecked; -1 without a header.
int stagingProgressField(TextView text);
/// The same of a file; -1 also without the file.
int readStagingProgress(const char* path);

/// What a walk visits beside the rows that are in force.
enum WalkFlag : unsigned {
    kWalkRowsInForce = 0,
    kWalkSuppressed = 0x1,
    kWalkChildren = 0x2,  ///< each after its group, under the group's row number
    kWalkAll = kWalkSuppressed | kWalkChildren,
};

/// The walk over one row; see `walkLines`.
template <class Line, class Visit>
bool walkRow(Line& line, int row, unsigned flags, Visit&& visit) {
    if (line.suppressed() && !(flags & kWalkSuppressed))
        return true;
    if constexpr (std::is_void_v<decltype(visit(line, row))>)
        visit(line, row);
    else if (!visit(line, row))
        return false;
    if (flags & kWalkChildren) {
        for (auto& child : line.children) {
            if (!walkRow(child, row, flags, visit))
                return false;
        }
    }
    return true;
}

/// Calls `visit(line, row)`, which may change the line if `lines` allows it, and may return false to stop the walk.
/// Returns false when it was stopped.
template <class Lines, class Visit>
bool walkLines(Lines&& lines, unsigned flags, Visit&& visit) {
    int row = 0;
    for (auto& line : lines) {
        if (!walkRow(line, row++, flags, visit))
            return false;
    }
    return true;
}

/// The whole text of a file; nothing when it does not exist.
std::optional<FCString> loadTextIfPresent(const char* path);

/// `walkLines` over a file, holding one row at a time. Returns false when the file does not exist.
template <class Visit>
bool walkStagingFile(const char* path, unsigned flags, Visit&& visit) {
    const std::optional<FCString> text = loadTextIfPresent(path);
    if (!text)
        return false;
    StagingReader reader(*text);
    UxQuilletEditData line;
    for (int row = 0; reader.next(line); ++row) {
        if (!walkRow(std::as_const(line), row, flags, visit))
            break;
    }
    return true;
}
