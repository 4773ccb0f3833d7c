// Animated items that fall silent with the sound channel that names their slot.
#pragma once

#include <array>
#include <atomic>

#include "lib/core/system/lock.h"
#include "lib/media/sound/wave_notify.h"

struct UxAnimatedItem {
    static constexpr unsigned kSilent = 0x2;

    virtual ~UxAnimatedItem() = default;

    std::atomic<unsigned> flags = 0;
};

/// An index outside the slots is ignored. Whoever fills the slots holds `lock`.
class UxAnimationArea : public FCWaveNotify {
public:
    static constexpr int kSlotCount = 8;
    static constexpr int kNoItem = -1;

    ~UxAnimationArea() override { clear(); }

    /// These two leave items that the area does not own in their slots.
    void remove(int index);
    void clear();

    void onSilent(int index) override { markSilent(index, true); }
    void onSound(int index) override { markSilent(index, false); }
    void onStop(bool) override;

    std::array<UxAnimatedItem*, kSlotCount> items{};
    std::array<bool, kSlotCount> owned{};
    int current = kNoItem;
    FCCriticalSection lock;

private:
    UxAnimatedItem* itemAt(int index) const { return index >= 0 && index < kSlotCount ? items[index] : nullptr; }
    void markSilent(int index, bool silent);
};
