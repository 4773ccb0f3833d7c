// Which sound effect the game plays on which system event, and what the player has made of that.
#pragma once

#include <array>

#include "lib/core/containers/value_list.h"
#include "lib/core/text/text_records.h"

/// The table belongs to the engine; the runtime changes it in place.
class UxSystemSE {
public:
    static constexpr int kSlotCount = 100;

    struct SLOT_ {
        static constexpr unsigned kMuted = 0x1;
        static constexpr int kChoosableLevel = 2;

        bool isUsed() const { return seId >= 0; }
        bool isMuted() const { return (flags & kMuted) != 0; }
        bool isChoosable() const { return level >= kChoosableLevel; }
        /// Null when there is no such candidate.
        const char* candidateText(int id) const;

        unsigned flags = 0;
        int seId = -1;
        FCNList<FCIdString>* candidates = nullptr;
        int level = 0;
        int engineValue = 0;
        FCString name;  ///< the first 19 slots have fixed names instead
    };

    void setMutedAll(bool muted);
    void setMuted(unsigned slot, bool muted);
    /// As the player sees it.
    FCString slotName(int slot) const;

    /// "slot,flags,seId" for each slot in use, with ";" between them.
    FCString toText() const;
    /// Slots that the text does not name stay as they are.
    void fromText(const FCString& text);

    std::array<SLOT_, kSlotCount> slots;
};
