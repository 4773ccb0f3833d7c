// How each command's text is cut into the integers and strings of its scenario-data record.
#pragma once

#include <optional>
#include <span>

#include "editor/model/scene/edit_data.h"

struct RecordLayout {
    int intCount = 0;
    int stringCount = 0;
    char separator = ',';
    int version = 0;

    bool operator==(const RecordLayout&) const = default;
};

/// Nothing for a line that gives no record. Where a command embeds a file, the layout is that of the finished text.
std::optional<RecordLayout> recordLayout(const UxQuilletEditData& line);

/// The number of the record at which the game starts when it is to start at `row`. It goes by command types alone, so
/// lines that the export leaves out for their contents are counted.
int sceRecordIndex(std::span<const UxQuilletEditData> lines, int row);
/// The first row in force at which `count` records have been reached; the number of rows when there is none.
int rowForLineNumber(std::span<const UxQuilletEditData> lines, int count);
