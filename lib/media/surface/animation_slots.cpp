/*
 * Manages slots of animated items and sets their silent flag from the sound notifications.
 */
#include "lib/media/surface/animation_slots.h"

#include <memory>
#include <utility>

void UxAnimationArea::remove(int index) {
    const FCAutoLock locked(lock);
    if (!itemAt(index) || !owned[index])
        return;
    if (index == current)
        current = kNoItem;
    // Declared after the lock, so the item is destroyed while the lock is still held, when its
    // slot is already empty.
    const std::unique_ptr<UxAnimatedItem> item(std::exchange(items[index], nullptr));
    owned[index] = false;
}

void UxAnimationArea::clear() {
    for (int index = 0; index < kSlotCount; ++index)
        remove(index);
}

void UxAnimationArea::onStop(bool) {
    // Held so that `current` cannot change before it is used; markSilent enters the same lock
    // again. With kNoItem nothing is marked.
    const FCAutoLock locked(lock);
    markSilent(current, true);
}

void UxAnimationArea::markSilent(int index, bool silent) {
    const FCAutoLock locked(lock);
    UxAnimatedItem* item = itemAt(index);
    if (item && silent)
        item->flags |= UxAnimatedItem::kSilent;
    else if (item)
        item->flags &= ~UxAnimatedItem::kSilent;
}
