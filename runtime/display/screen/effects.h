// The numbers by which the scenario side chooses a transition. Any other number shows the change at once.
#pragma once

constexpr int kEffectImmediate = 1;
constexpr int kEffectFadeIn = 9;

/// Eight directions, anticlockwise from the top-left corner, and then six symmetrical shapes.
constexpr int kEffectWipeFirst = 10;
constexpr int kEffectWipeLast = 23;

constexpr int kEffectSplitRows = 26;
constexpr int kEffectSplitColumns = 27;
constexpr int kEffectCloseRows = 28;
constexpr int kEffectCloseColumns = 29;

/// The same eight directions.
constexpr int kEffectSlideFirst = 30;
constexpr int kEffectSlideLast = 37;

constexpr int kEffectMosaic = 38;
constexpr int kEffectSweptMosaic = 39;
/// Blocks of 32, 16, 8 and 4 pixels, and then the same four after a sweep of lines.
constexpr int kEffectBlocksFirst = 40;
constexpr int kEffectBlocksLast = 47;
constexpr int kEffectRandomRows = 48;
constexpr int kEffectRandomColumns = 49;
constexpr int kEffectInterlaceRows = 50;
constexpr int kEffectInterlaceColumns = 51;
constexpr int kEffectInterlaceBoth = 52;

constexpr int kEffectFlipRows = 60;
constexpr int kEffectFlipColumns = 61;
constexpr int kEffectLongFlipRows = 62;
constexpr int kEffectLongFlipColumns = 63;

/// Nothing reaches the window.
constexpr int kEffectDeferred = 255;
