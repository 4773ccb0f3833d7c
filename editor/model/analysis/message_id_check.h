// Checking the message ids of all scenes against each other and against the voice files.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "editor/model/project/chart.h"

struct MessageInfoEntry {
    static constexpr int kNoId = -1;

    int id = kNoId;
    int line = 0;
    FCString sceneName;
    FCString description{};
};

enum MessageInfoCategory {
    kDuplicateIds,
    kUndefinedIds,
    kMissingVoices,
    kVoicesAsEffects,
    kUnusedVoices,
    kMessageInfoCategoryCount,
};

using MessageIdFindings = std::array<std::vector<MessageInfoEntry>, kMessageInfoCategoryCount>;

struct MessageIdCheckOptions {
    bool findsMissingVoices = false;
    bool findsUnusedVoices = false;
    bool includesSuppressed = false;
};

/// Nothing when it is cancelled among the scenes. A later cancel only leaves out the unused voices.
std::optional<MessageIdFindings> checkMessageIds(const Project& project, const MessageIdCheckOptions& options,
                                                 Progress& progress);

/// A header line and a line for each entry, with tabs between the columns.
FCString writeMessageInfoText(std::span<const MessageInfoEntry> entries);

struct MessageList {
    FCString text;          ///< in the form of `writeMessageInfoText`
    FCString missingFiles;  ///< a line for each scene that has no staging file
};

/// The messages in force whose ids lie from `firstId` to `lastId`. Nothing after a cancel.
std::optional<MessageList> listMessages(const Project& project, int firstId, int lastId, Progress& progress);
