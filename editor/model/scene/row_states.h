// The state columns of the line list: what is playing or running at each row, and which rows break a pairing.
#pragma once

#include <span>

#include "editor/model/scene/edit_data.h"

/// The state columns, counted as `UxQuilletEditData::columnBit` counts them.
enum StateColumn {
    kMusicColumn = 1,
    kAmbientSoundColumn = 2,
    kLoopSoundColumn = 3,
    kAmbientVoiceColumn = 4,
    kFirstSoundEffectColumn = 5,
    kSecondSoundEffectColumn = 6,
    kClipColumn = 7,
    /// An effect runs on the slot that its line names in `flags`. The first slot is shared with the prepared clip.
    kFirstEffectSlot = 7,
    kLastEffectSlot = 16,
};

/// Rewrites every line's column bits, opened-again bits, error mark and block shade, and nothing else.
void rebuildRowStates(std::span<UxQuilletEditData> lines);
