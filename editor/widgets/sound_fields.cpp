/*
 * Builds the volume fields of sound dialogs, with handlers that keep left and right equal while
 * the check box is set, and the test button that plays a sound. The handlers carry their own copy
 * of the item ids, while the dialog and the player are referred to and must outlive them.
 */
#include "editor/widgets/sound_fields.h"

#include "editor/widgets/sound_library.h"

Layout presetCombo(int id, std::span<const int> presets) {
    std::vector<std::string> entries;
    for (const int preset : presets)
        entries.push_back(std::to_string(preset));
    return editCombo(id, std::move(entries)).chars(8);
}

Layout VolumeItems::layout(FCDialogBase& dialog, TextView sameCaption, std::span<const int> presets) const {
    // Makes the handler for one direction. `items` is captured by value because the handlers run
    // long after layout() has returned.
    const auto follow = [&dialog, items = *this](bool toRight) {
        return [&dialog, items, toRight] {
            const int from = toRight ? items.left : items.right;
            const int to = toRight ? items.right : items.left;
            // Writing only when the texts differ ends the echo: left 192 is copied to right, and
            // if that triggers right's handler, it finds both equal and stops.
            if (dialog.isChecked(items.same) && dialog.text(to) != dialog.text(from))
                dialog.setText(to, dialog.text(from));
        };
    };
    Layout rightSide = presetCombo(right, presets).on(follow(false));
    if (locksRight)
        rightSide.disabledBy(same);
    const auto release = [&dialog, items = *this] {
        // A side that is given back to the author starts as the other one.
        if (items.locksRight && !dialog.isChecked(items.same) && !dialog.hasText(items.right))
            dialog.setText(items.right, dialog.text(items.left));
    };
    return row(presetCombo(left, presets).on(follow(true)), std::move(rightSide),
               checkBox(same, sameCaption).on([keepEqual = follow(true), release] {
                   // At most one of the two acts: the first needs the box checked, the second
                   // needs it unchecked.
                   keepEqual();
                   release();
               }));
}

void VolumeItems::show(FCDialogBase& dialog, const StereoVolume& volume) const {
    show(dialog, FCString().appendInt(volume.left), FCString().appendInt(volume.right));
}

void VolumeItems::show(FCDialogBase& dialog, TextView leftText, TextView rightText) const {
    dialog.setText(left, leftText);
    dialog.setText(right, rightText);
    // Compared as numbers, not as text, so "096" and "96" count as equal.
    dialog.check(same, FCString(leftText).toInt() == FCString(rightText).toInt());
}

StereoVolume VolumeItems::read(const FCDialogBase& dialog) const {
    const int leftVolume = dialog.textInt(left);
    return {leftVolume, dialog.isChecked(same) ? leftVolume : dialog.textInt(right)};
}

// Defined here because the unique_ptr needs the complete SoundResourceManager, which the header
// only declares.
DialogSoundPlayer::DialogSoundPlayer() = default;
DialogSoundPlayer::~DialogSoundPlayer() = default;

Layout DialogSoundPlayer::button(EditorDialog& dialog, int id, std::function<void(SoundResourceManager&)> play,
                                 TextView caption) {
    // The player was given the dialog's window as owner, so it is dropped while that window is
    // being destroyed.
    dialog.whenReceived(WM_DESTROY, [this](WPARAM, LPARAM) { player_.reset(); });
    // The leading :: is needed, as the plain name would find this member function.
    return ::button(id, caption).on([this, &dialog, play = std::move(play)] {
        if (!player_)
            player_ = std::make_unique<SoundResourceManager>(dialog.hwnd, dialog.project().paths());
        player_->stopAll();
        play(*player_);
    });
}
