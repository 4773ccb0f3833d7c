// The sample's pictures, drawn from circles, polygons and a few words.
#pragma once

#include "lib/media/surface/surface24.h"

/// The values are CG ids.
enum class SamplePicture { Meadow = 300, Meeting, Sunset, Stars };

inline constexpr SamplePicture kSamplePictures[] = {SamplePicture::Meadow, SamplePicture::Meeting,
                                                    SamplePicture::Sunset, SamplePicture::Stars};

/// 800 x 600.
FCVSurface24 paintSamplePicture(SamplePicture picture);

/// The pictures of the config screen (its menu, its pages, and the items, buttons and sliders on them) and of the
/// button on the game's screen that opens it.
enum class ScreenPicture {
    MenuBackground,
    MenuForeground,
    MenuItem,
    PageBackground,
    EffectsPage,
    MessagePage,
    SoundPage,
    VideoPage,
    EffectPanel,
    MessagePanel,
    OtherPanel,
    TestButton,
    MuteButton,
    SliderBar,
    SliderKnob,
    HinataFace,
    ShioriFace,
    ButtonBase,
    ConfigButton,
    Count
};

/// Relative to the game's folder.
const char* screenPictureFile(ScreenPicture picture);
FCVSurface24 paintScreenPicture(ScreenPicture picture);
