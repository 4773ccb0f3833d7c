// The nodes of a project file's chart as they are stored, before any of their ids is trusted.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "lib/core/files/byte_reader.h"
#include "lib/core/text/string.h"

/// Each record begins with the mark; the chart ends with the end mark where the next record would begin.
inline constexpr std::uint32_t kNodeRecordMark = 0xFFFFFFFF;
inline constexpr std::uint32_t kChartEndMark = 0;
/// Records of older versions have no last row.
inline constexpr std::uint32_t kNodeRecordVersion = 101;

using NodeIds = std::vector<std::uint32_t>;

struct StoredNode {
    std::uint32_t id = 0;
    std::uint32_t tag = 0;
    std::uint32_t flags = 0;
    std::uint32_t state = 0;
    std::optional<std::int32_t> lastRow;
    std::uint32_t parent = 0;
    std::array<std::int32_t, 4> edges{};  ///< left, top, right, bottom
    std::array<FCString, 6> texts;        ///< name, memo, linked file and three more
    NodeIds incoming;
    NodeIds outgoing;
    NodeIds children;
};

/// The records up to the end mark. Damage fails the reader.
std::vector<StoredNode> readNodeRecords(ByteReader& reader);
