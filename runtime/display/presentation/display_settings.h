// How the game's picture is to be put on a monitor.
#pragma once

/// The ways to scale the screen. A Direct3D mode is kDisplayDirect3D plus the number of its filter.
constexpr int kDisplayUnscaled = 0;
constexpr int kDisplaySpeed = 16;
constexpr int kDisplayBalance = 17;
constexpr int kDisplayQuality = 18;
constexpr int kDisplayDirect3D = 32;

constexpr bool isDirect3DMode(int mode) {
    return (mode & kDisplayDirect3D) != 0;
}

struct DisplaySettings {
    static constexpr unsigned kResizable = 0x1;
    static constexpr unsigned kKeepAspect = 0x2;
    /// Changed areas are scaled as they are, which is quicker but can leave seams.
    static constexpr unsigned kIgnoreRounding = 0x4;
    static constexpr unsigned kMonitorSet = 0x80;
    static constexpr unsigned kResolutionAutomatic = 0x100;
    static constexpr unsigned kResolutionGameWidth = 0x200;
    static constexpr unsigned kResolutionUnchanged = 0x400;
    static constexpr unsigned kResolutionChosen = 0x800;
    static constexpr unsigned kScaleQuality = 0x10000;
    static constexpr unsigned kScaleBalance = 0x20000;
    static constexpr unsigned kScaleSpeed = 0x40000;
    static constexpr unsigned kScaleDirect3D = 0x80000;
    static constexpr unsigned kScaledInWindow = 0x1000000;
    static constexpr unsigned kScaledInFullScreen = 0x2000000;

    int monitor = 0;  ///< counted from 1; 0 is the primary one
    int width = 0;    ///< the resolution in full screen
    int height = 0;
    int displayWidth = 0;  ///< the picture's size in full screen; 0: the game's own
    int displayHeight = 0;
    unsigned flags = 0;
    unsigned filter = 0;  ///< for Direct3D: point, bilinear, anisotropic, pyramidal, Gaussian

    /// The display mode in a window, or in full screen.
    constexpr int presentCode(bool fullScreen) const {
        if (!(flags & (fullScreen ? kScaledInFullScreen : kScaledInWindow)))
            return kDisplayUnscaled;
        if (flags & kScaleDirect3D)
            return kDisplayDirect3D + static_cast<int>(filter);
        if (flags & kScaleQuality)
            return kDisplayQuality;
        if (flags & kScaleBalance)
            return kDisplayBalance;
        return flags & kScaleSpeed ? kDisplaySpeed : kDisplayUnscaled;
    }
};
