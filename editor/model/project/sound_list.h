// Sound lists as their viewer shows them, and the texts that say how an entry is played.
#pragma once

#include <optional>
#include <vector>

#include "editor/model/project/definition_folder.h"

struct SoundListItem {
    static constexpr int kTopLevel = -1;

    FCString text;
    int parent = kTopLevel;  ///< the index of an earlier item

    bool operator==(const SoundListItem&) const = default;
};

struct SoundList {
    std::vector<SoundListItem> items;    ///< the root first
    std::optional<FCString> baseFolder;  ///< what the last "@F" line names
};

SoundList parseSoundList(const DefinitionLines& lines, const FCString& gameFolder);
/// 0 for a text that is no entry.
int soundEntryNumber(TextView text);

/// One sound on one channel.
struct SoundCue {
    static constexpr int kOnce = 0;
    static constexpr int kLooped = -1;

    struct Levels {
        int left = 0;
        int right = 0;

        bool operator==(const Levels&) const = default;
    };

    FCString path;
    int channel = 0;
    int repeat = kOnce;  ///< above 0: the seconds between two playings
    std::optional<Levels> levels = {};

    bool operator==(const SoundCue&) const = default;
};

/// The channel of music and other endless sounds.
inline constexpr int kLoopChannel = 9;

/// Reads "*number;sound,left,right,repeat,channel;..." or "[channel]number <path> ;left,right,loop", of which an
/// ordinary entry has only the number. The files need not exist.
std::vector<SoundCue> parsePlaySpecification(const FCString& specification, const FCString& baseFolder);
