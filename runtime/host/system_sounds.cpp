/*
 * Holds the mute flags and sound ids of a fixed table of slots, gives slots a display name, and
 * turns the table into text and back. Unused slots, those with a negative id, are left out of the
 * text.
 */
#include "runtime/host/system_sounds.h"

#include "lib/core/text/fields.h"
#include "lib/protocol/system_sounds.h"

namespace {

constexpr int kFirstUserSlot = 30;

}  // namespace

const char* UxSystemSE::SLOT_::candidateText(int id) const {
    const auto* found = candidates ? candidates->find({id, {}}) : nullptr;
    return found ? found->value.c_str() : nullptr;
}

void UxSystemSE::setMutedAll(bool muted) {
    for (unsigned slot = 0; slot < slots.size(); ++slot)
        setMuted(slot, muted);
}

void UxSystemSE::setMuted(unsigned slot, bool muted) {
    if (slot >= slots.size())
        return;
    unsigned& flags = slots[slot].flags;
    // Only the mute bit changes; the other flags survive, and toText writes them all.
    flags = muted ? flags | SLOT_::kMuted : flags & ~SLOT_::kMuted;
}

FCString UxSystemSE::slotName(int slot) const {
    if (const char* fixed = system_sounds::fixedSlotName(slot))
        return fixed;
    if (!slots[slot].name.empty())
        return slots[slot].name;
    // Without a fixed name or one of its own, slot 25 becomes "システム定義 25" and slot 30 "ユーザー定義 30".
    return FCString(slot < kFirstUserSlot ? "システム定義 " : "ユーザー定義 ").appendInt(slot);
}

FCString UxSystemSE::toText() const {
    FCString out;
    // Empty for the first record and ";" from then on, as in "0,1,12;5,0,7".
    const char* separator = "";
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (slots[slot].isUsed())
            out.append(std::exchange(separator, ";"))
                .append(joinFields(",", slot, slots[slot].flags, slots[slot].seId));
    }
    return out;
}

void UxSystemSE::fromText(const FCString& text) {
    for (const std::string_view record : Fields(text, ";")) {
        const Fields fields(record);
        const int slot = fields.toInt(0, -1);
        if (slot >= 0 && slot < kSlotCount) {
            slots[slot].flags = fields.toUInt(1);
            slots[slot].seId = fields.toInt(2);
        }
    }
}
