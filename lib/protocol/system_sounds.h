// The names of the first slots of the game's system sounds, which the editor and the runtime show alike.
#pragma once

#include <iterator>

namespace system_sounds {

inline constexpr const char* kFixedSlotNames[] = {
    "システム通知",           "プロパティを開く",       "クイックセーブ通知",   "セーブ画面を開く",
    "ロード画面を開く",       "コンフィグ画面を開く",   "一覧履歴表表示を開く", "ヘルプ画面を開く",
    "タイトルに戻る：確認時", "ゲーム終了：確認時",     "セーブの上書き確認時", "実際にセーブされる直前",
    "実際にロードされる直前", "タイトルに戻る：確定時", "ゲーム終了：確定時",   "スキップ：開始",
    "スキップ：停止",         "オート：開始",           "オート：停止",
};

/// Null for a slot without a fixed name.
constexpr const char* fixedSlotName(int slot) {
    return slot >= 0 && slot < static_cast<int>(std::size(kFixedSlotNames)) ? kFixedSlotNames[slot] : nullptr;
}

}  // namespace system_sounds
