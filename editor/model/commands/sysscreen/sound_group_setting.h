// One sound group of the configuration screen's sound page.
#pragma once

#include "editor/model/commands/sysscreen/screen_parts.h"
#include "editor/model/commands/sysscreen/slider_setting.h"

/// The look of a group (test and mute buttons, volume slider, a character's face) and what the page adds to it: the
/// sound that the test plays and, for voices, the characters.
struct SoundGroupSetting {
    static constexpr int kFieldCount = 29;
    static constexpr int kNone = -1;
    static constexpr char kNoFile[] = "-1";

    PlacedFile testButton;  ///< relative to the page's foreground
    PlacedFile muteButton;  ///< this and the face relative to the test button
    SliderSetting volume;
    PlacedFile facePanel{kNoFile};
    int testId = 0;
    int character = kNone;        ///< an index in the list of characters; a voice group without one is unused
    StoredPoint submenuAt;        ///< relative to the face
    FCString affected = kNoFile;  ///< character ids between "."

    bool hasFacePanel() const { return parseInt(facePanel.file) != kNone; }

    /// A voice group that is not used.
    static SoundGroupSetting unused();
    /// From the first of 29 fields on; what the text lacks is empty.
    static SoundGroupSetting assignFields(TextView text);
    FCString toText() const;
    /// The look of `description`, with the page's own fields. An empty `affected` keeps the description's.
    static SoundGroupSetting set(TextView description, int testId, int character, TextView affected = {});

    static void fields(auto& io, auto& self) {
        io(self.testButton, self.muteButton, self.volume, self.facePanel, self.testId, self.character, self.submenuAt,
           self.affected);
    }
};
