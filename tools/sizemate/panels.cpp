/*
 * Builds the strip of three equally large panels that shows one picture as unselected, selected
 * and disabled. The PanelMaker constructor turns the settings into loaded pictures and colours,
 * and makeStrip then derives the panels from these without changing them, so one maker serves many
 * pictures. The selected panel comes first because its size sets that of the strip. A mask changes
 * the order of work: the picture is blended into the background instead of being copied over it.
 */
#include "tools/sizemate/panels.h"

#include "lib/core/files/path_name.h"

namespace {

constexpr COLORREF kFrameColor = RGB(240, 240, 240);
constexpr int kFrameInsets[] = {2, 4};
constexpr int kLargestUnframedSide = 16;
constexpr int kPanelCount = 3;
constexpr int kPixelBytes = 4;
constexpr int kChannels = 3;

// Draws two one-pixel frames, 2 and 4 pixels in from the edge. A panel with either side at 16 or
// below stays without them.
void drawFrames(FCVSurface24& panel) {
    if (panel.width() <= kLargestUnframedSide || panel.height() <= kLargestUnframedSide)
        return;
    const SurfaceDC dc(panel);
    const UniqueBrush brush(CreateSolidBrush(kFrameColor));
    for (const int inset : kFrameInsets) {
        const RECT frame{inset, inset, panel.width() - inset, panel.height() - inset};
        FrameRect(dc.handle(), &frame, brush.get());
    }
}

void copyWhole(const FCVSurface24& source, FCVSurface24& destination, int x) {
    source.copyTo(destination, {x, 0, 0, 0, source.width(), source.height()});
}

}  // namespace

// The colour surfaces take four bytes a pixel and the mask one, hence the different steps. The
// fourth byte of each destination pixel is left as it was.
void blendThroughMask(FCVSurface24& destination, const FCVSurface24& source, const FCVSurface& mask) {
    const int width = std::min({destination.width(), source.width(), mask.width()});
    const int height = std::min({destination.height(), source.height(), mask.height()});
    // GDI may hold back drawing calls; they have to be finished before the pixels are read and
    // written directly.
    GdiFlush();
    for (int y = 0; y < height; ++y) {
        std::uint8_t* to = destination.pixelAddress(0, y);
        const std::uint8_t* from = source.pixelAddress(0, y);
        const std::uint8_t* weights = mask.pixelAddress(0, y);
        for (int x = 0; x < width; ++x, to += kPixelBytes, from += kPixelBytes) {
            // With 100 in the destination, 200 in the source and a weight of 51, the result is
            // (100 * 204 + 200 * 51) / 255 = 120.
            for (int channel = 0; channel < kChannels; ++channel)
                to[channel] = (to[channel] * (255 - weights[x]) + from[channel] * weights[x]) / 255;
        }
    }
}

// Frames depend on whether a disabled setting is present at all, not on whether it names a file
// that exists. A setting that is neither a colour nor a file therefore gives no frames, no fill
// and no picture.
PanelMaker::PanelMaker(const PanelSettings& settings) : white_(settings.white), drawsFrames_(!settings.disabled) {
    if (!settings.backgroundFile.empty())
        background_.emplace(settings.backgroundFile.c_str());
    // Keeps the rule that a mask implies a background, which disabledPanel relies on when it
    // dereferences background_ after testing only mask_.
    if (background_ && !settings.maskFile.empty())
        mask_.emplace(settings.maskFile.c_str());

    FCString disabled = settings.disabled.value_or("");
    if (disabled.startsWith("/"))
        disabledColor_ = parseColorText(disabled.skipCharsOf("/ \t"));
    else if (isFile(disabled))
        disabledPicture_.emplace(disabled.c_str());
}

// Without a background a 160x120 picture gives a 480x120 strip with panels at x 0, 160 and 320.
// With a 200x150 background the strip is 600x150, whatever the size of the picture.
FCVSurface24 PanelMaker::makeStrip(const FCVSurface24& picture) const {
    const FCVSurface24 selected = selectedPanel(picture);
    const FCSize size = selected.bounds().size();
    FCVSurface24 strip(kPanelCount * size.cx, size.cy);
    copyWhole(unselectedPanel(picture), strip, 0);
    copyWhole(selected, strip, size.cx);
    copyWhole(disabledPanel(size), strip, 2 * size.cx);
    return strip;
}

FCVSurface24 PanelMaker::selectedPanel(const FCVSurface24& picture) const {
    if (!background_)
        return picture;
    FCVSurface24 panel = *background_;
    panel.deleteAlpha();
    if (mask_)
        blendThroughMask(panel, picture, *mask_);
    else
        copyWhole(picture, panel, 0);
    return panel;
}

// With a mask only the picture loses its colours and the background keeps them. Without one the
// finished panel is converted, background included.
FCVSurface24 PanelMaker::unselectedPanel(const FCVSurface24& picture) const {
    return mask_ ? selectedPanel(toMonotone(picture)) : toMonotone(selectedPanel(picture));
}

// The sources are tried in order: a colour covers the whole panel, even a background copied just
// before; then a picture, blended through the mask if there is one and otherwise stretched to fit;
// then the frames.
FCVSurface24 PanelMaker::disabledPanel(FCSize size) const {
    FCVSurface24 panel(size.cx, size.cy);
    if (mask_)
        copyWhole(*background_, panel, 0);

    if (disabledColor_)
        panel.fill(*disabledColor_);
    else if (disabledPicture_ && mask_)
        blendThroughMask(panel, *disabledPicture_, *mask_);
    else if (disabledPicture_)
        disabledPicture_->smoothStretchTo(panel);
    else if (drawsFrames_)
        drawFrames(panel);
    return panel;
}

// Takes the surface by value, so the conversion works on a copy and the caller's picture keeps its
// colours.
FCVSurface24 PanelMaker::toMonotone(FCVSurface24 surface) const {
    surface.monotone(GetRValue(white_), GetGValue(white_), GetBValue(white_));
    return surface;
}
