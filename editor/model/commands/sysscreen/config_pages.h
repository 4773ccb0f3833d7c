// The four pages of the configuration screen, each stored as one text in the screen's line.
#pragma once

#include <array>

#include "editor/model/commands/sysscreen/screen_parts.h"
#include "editor/model/commands/sysscreen/slider_setting.h"
#include "editor/model/commands/sysscreen/sound_group_setting.h"

/// Each page has a foreground over the screen's common page background; its own positions are relative to that.
struct EffectsPage {
    static constexpr int kPanelCount = 9;  ///< three effects each for windows, system screens and messages
    static constexpr int kUserItemCount = 6;
    static constexpr int kSliderCount = 6;
    static constexpr int kUnused = -1;

    struct UserItem {
        bool used = false;
        PlacedFile item;
        int value = kUnused;  ///< a local flag 0 to 31, or 100 + an action id
    };

    PlacedFile foreground;
    std::array<PlacedFile, kPanelCount> panels;
    std::array<UserItem, kUserItemCount> userItems;
    /// Entrance and exit of characters, showing and hiding of menus, and of dialogs.
    std::array<SliderSetting, kSliderCount> sliders;
    bool hasFullscreen = false;
    PlacedFile fullscreen;  ///< its place is kept when it is not used

    static EffectsPage initial();
    static EffectsPage fromText(TextView text);
    FCString toText() const;
};

struct MessagePage {
    PlacedFile foreground;
    std::array<PlacedFile, 3> panels;
    SliderSetting shortestWait;
    SliderSetting waitPerCharacter;
    FCString extension = "0,0";  ///< two fields, kept as typed

    static MessagePage initial();
    static MessagePage fromText(TextView text);
    FCString toText() const;
};

struct SoundPage {
    static constexpr int kVoiceGroupCount = 12;
    enum Group { Music, Ambient, Effects, FirstVoice };

    PlacedFile foreground;
    std::array<SoundGroupSetting, FirstVoice + kVoiceGroupCount> groups;

    static SoundPage initial();
    static SoundPage fromText(TextView text);
    FCString toText() const;
};

struct VideoPage {
    PlacedFile foreground;
    PlacedFile soundDevice;
    SliderSetting quality;
    SliderSetting volume;

    static VideoPage initial();
    static VideoPage fromText(TextView text);
    FCString toText() const;
};
