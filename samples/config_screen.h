// The sample's config screen: where its parts stand, which its pictures are drawn for, and the line that defines it.
#pragma once

#include <span>

#include "editor/model/commands/sysscreen/config_pages.h"
#include "editor/model/commands/sysscreen/config_screen.h"
#include "editor/model/commands/sysscreen/controls.h"
#include "samples/pictures.h"

namespace sample_config {

/// On the menu's background, which covers the game's screen.
inline constexpr StoredPoint kFirstItem{200, 24};
inline constexpr StoredPoint kItemStep{130, 0};
inline constexpr StoredPoint kExitButton{700, 24};
/// On the game's screen; the pages' foregrounds cover it.
inline constexpr StoredPoint kPageBackground{40, 96};
/// The test buttons of the voices stand below those of music, ambient sound and sound effects.
inline constexpr int kFirstVoiceRow = 200;
inline constexpr int kVoiceRowStep = 60;

/// The sound effect that the sound page plays for its test.
inline constexpr int kTestEffect = 1;

/// A character whose voices a group of the sound page sets.
struct VoiceGroup {
    int characterIndex;  ///< in the list of the project's characters
    int characterId;
    int testVoice;
    ScreenPicture face;
};

}  // namespace sample_config

ConfigScreen sampleConfigScreen(std::span<const sample_config::VoiceGroup> voices = {});

/// A button on the game's screen, at `at`, whose click opens the config screen.
DefineControl2 sampleConfigButton(StoredPoint at);
