// The three panels of a selection item: not selected, selected and disabled.
#pragma once

#include "lib/media/surface/surface.h"
#include "lib/media/surface/surface24.h"
#include "tools/sizemate/settings.h"

/// Over the area that all three share. A mask value of 0 keeps the destination, 255 takes the source.
void blendThroughMask(FCVSurface24& destination, const FCVSurface24& source, const FCVSurface& mask);

/// Loads the pictures that the settings name once, for any number of strips.
class PanelMaker {
public:
    explicit PanelMaker(const PanelSettings& settings);

    /// The three panels side by side.
    FCVSurface24 makeStrip(const FCVSurface24& picture) const;

private:
    FCVSurface24 selectedPanel(const FCVSurface24& picture) const;
    FCVSurface24 unselectedPanel(const FCVSurface24& picture) const;
    FCVSurface24 disabledPanel(FCSize size) const;
    FCVSurface24 toMonotone(FCVSurface24 surface) const;

    COLORREF white_;
    bool drawsFrames_;
    std::optional<FCVSurface24> background_;
    std::optional<FCVSurface> mask_;  // only with a background
    std::optional<COLORREF> disabledColor_;
    std::optional<FCVSurface24> disabledPicture_;
};
