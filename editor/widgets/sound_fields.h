// The fields with which dialogs say how loud a sound plays and how it fades, and the player of their test buttons.
#pragma once

#include <memory>
#include <span>

#include "editor/model/commands/media/sound.h"
#include "editor/widgets/editor_dialog.h"

class SoundResourceManager;

inline constexpr int kVolumePresets[] = {-1, 256, 192, 144, 128, 96};
inline constexpr int kFadeInPresets[] = {300, 500, 800, 1000, 1200, 1500, 2000, 2500, 3000};
inline constexpr int kFadeOutPresets[] = {0, 300, 500, 800, 1000, 1200, 1500, 2000, 2500, 3000};

/// An editable combo box of times or volumes, in which any number may be typed.
Layout presetCombo(int id, std::span<const int> presets);

/// The volumes of the left and right side, and the check box that keeps them equal.
struct VolumeItems {
    int left = 1148;
    int right = 1149;
    int same = 1080;
    bool locksRight = false;  ///< the right side is disabled while `same` is checked

    /// While `same` is checked, what is typed or chosen on one side is copied to the other.
    Layout layout(FCDialogBase& dialog, TextView sameCaption, std::span<const int> presets = kVolumePresets) const;
    /// Checks `same` when both sides read as the same number.
    void show(FCDialogBase& dialog, const StereoVolume& volume) const;
    void show(FCDialogBase& dialog, TextView left, TextView right) const;
    /// With `same` checked, both sides are the left one.
    StereoVolume read(const FCDialogBase& dialog) const;
};

/// Plays the sounds of a dialog's test button. The wave device is opened on the first play, so that a dialog whose
/// button is not pressed works without one, and the sound stops when the dialog closes.
class DialogSoundPlayer {
public:
    DialogSoundPlayer();
    ~DialogSoundPlayer();

    /// The button, which stops what plays and hands the player to `play`.
    Layout button(EditorDialog& dialog, int id, std::function<void(SoundResourceManager&)> play,
                  TextView caption = "再生");

private:
    std::unique_ptr<SoundResourceManager> player_;
};
