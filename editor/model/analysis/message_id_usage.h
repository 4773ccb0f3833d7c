// Which message ids a project uses. A message's id also names its voice file and its read flag.
#pragma once

#include <array>
#include <bitset>
#include <optional>

#include "editor/model/project/characters.h"
#include "lib/core/containers/bit_set.h"

class Progress;
class Project;

/// Whom the character report lists. The last two narrow the first.
enum MessageInfoFlag : unsigned {
    kReportSpeakers = 0x1,
    kReportSilent = 0x2,
    kReportDefinedIds = 0x10,
    kReportUndefinedIds = 0x20,
};

struct UxMessageIdUsage {
    struct Tally {
        int withId = 0;
        int withoutId = 0;
    };

    /// For ids from 0 to `size` - 1.
    explicit UxMessageIdUsage(int size = 1);

    /// A negative `messageId` means that the message has none.
    void count(int characterId, int messageId, bool isRegistered);

    /// Whether an id was found, or the next would be, beyond those that the game manages.
    bool overflows() const { return nextId > size; }
    /// These three give texts with colour mark-up. `flags` are MessageInfoFlags.
    FCString overflowText() const;
    FCString summary() const;
    FCString writeCharacterReport(CharacterTable& characters, unsigned flags) const;

    int size;
    int nextId = 1;
    FCBit used;
    int maxId = 0;
    int messageCount = 0;
    std::array<Tally, kCharacterIdLimit> byCharacter{};
    Tally unregistered;
};

inline constexpr char kMessageIdErrorTitle[] = "Stagora - ERROR";

using CharacterIdSet = std::bitset<kCharacterIdLimit>;
CharacterIdSet registeredCharacterIds(const Project& project);

/// A message whose character id is outside 0-255 is neither counted nor numbered; a beep says so.
bool acceptsCharacterId(int characterId);

/// Counts every message of every scene, suppressed and folded ones too. Nothing after a cancel or a failed read.
std::optional<UxMessageIdUsage> scanMessageIds(const Project& project, Progress& progress, const char* title,
                                               const char* text = "メッセージIDの利用状況を調査しています。");
