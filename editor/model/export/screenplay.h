// Writing scenes as screenplays: a text for the script printer, or vertical HTML pages.
#pragma once

#include "editor/model/project/chart.h"

struct ScreenplayOptions {
    enum class Format { Text, Html };

    /// In place of a character: the copy in which nobody is emphasised.
    static constexpr int kEverybody = -1;
    static constexpr int kLeastThumbnailWidth = 48;

    Format format = Format::Text;
    std::vector<int> characters{kEverybody};  ///< HTML: a copy for each
    int thumbnailWidth = 0;                   ///< HTML; 0: pictures are only named
    bool keepsExisting = false;               ///< text
    bool writesDirections = false;            ///< text; HTML always has them
    bool writesEntrances = false;             ///< among the directions
    bool keepsMarkup = false;
    bool stripsQuotes = false;
};

/// Passes over scenes without messages and printed comments, and for a character those in which it does not speak.
/// A project without characters has no screenplays.
JobResult writeScreenplays(const Project& project, const ScreenplayOptions& options, Progress& progress);
