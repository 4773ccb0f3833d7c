#include "runtime/host/system_sounds.h"

#include "lib/core/text/fields.h"

namespace {

constexpr const char* kFixedNames[] = {
    "システム通知",           "プロパティを開く",       "クイックセーブ通知",   "セーブ画面を開く",
    "ロード画面を開く",       "コンフィグ画面を開く",   "一覧履歴表表示を開く", "ヘルプ画面を開く",
    "タイトルに戻る：確認時", "ゲーム終了：確認時",     "セーブの上書き確認時", "実際にセーブされる直前",
    "実際にロードされる直前", "タイトルに戻る：確定時", "ゲーム終了：確定時",   "スキップ：開始",
    "スキップ：停止",         "オート：開始",           "オート：停止",
};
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
    flags = muted ? flags | SLOT_::kMuted : flags & ~SLOT_::kMuted;
}

FCString UxSystemSE::slotName(int slot) const {
    if (slot < std::ssize(kFixedNames))
        return kFixedNames[slot];
    if (!slots[slot].name.empty())
        return slots[slot].name;
    return FCString(slot < kFirstUserSlot ? "システム定義 " : "ユーザー定義 ").appendInt(slot);
}

FCString UxSystemSE::toText() const {
    FCString out;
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
