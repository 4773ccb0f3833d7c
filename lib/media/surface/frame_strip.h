// A picture of equal frames side by side, drawn one frame at a time.
#pragma once

#include <vector>

#include "lib/media/surface/layer_surface.h"

class UxAnimationSurface {
public:
    /// Flags of `drawFrame`.
    static constexpr unsigned kAdditive = 0x01;     ///< of an 8-bit strip, for this drawing
    static constexpr unsigned kCopyAlpha = 0x20;    ///< with kCarryAlpha: instead of adding
    static constexpr unsigned kCarryAlpha = 0x40;   ///< into the destination's alpha plane, when both have one
    static constexpr unsigned kIgnoreAlpha = 0x80;  ///< draw without the strip's alpha plane

    virtual ~UxAnimationSurface() = default;

    /// The frames are empty until `splitFrames`. A count below 1 releases everything.
    bool load(const char* path, int count, UxLayerSurface::Kind kind = UxLayerSurface::Kind::None, int key = 0);
    bool needsFrames(int count) const { return count != frameCount(); }
    /// Columns left over at the right are never shown.
    void splitFrames();
    void release();

    int frameCount() const { return static_cast<int>(frames.size()); }
    /// 0 for a frame that does not exist.
    int frameWidth(int index) const { return hasFrame(index) ? frames[index].width() : 0; }
    int frameHeight(int index) const { return hasFrame(index) ? frames[index].height() : 0; }
    FCSize frameSize(int index) const { return {frameWidth(index), frameHeight(index)}; }

    /// These two copy a frame together with its alpha, for which the destination gets a plane.
    void drawFrameTo8(FCVSurface& destination, int index, int x, int y, bool takePalette, int key = kNoColorKey) const;
    void drawFrameTo24(FCVSurface24& destination, int index, int x, int y) const;

    /// The area's source counts from the frame's top left. A side of 0 or less is the frame's own; any other size than
    /// the frame's stretches the whole frame.
    void drawFrame(unsigned flags, FCVSurface24& destination, int index, int level, BlitArea area);
    /// Draws a part of a frame, unscaled.
    void drawFramePart(FCVSurface24& destination, int index, int level, BlitArea area);

    UxLayerSurface surface;
    std::vector<FCRect> frames;

private:
    bool hasFrame(int index) const { return index >= 0 && index < frameCount(); }
    bool canDraw(int index) const { return hasFrame(index) && surface.surface(); }
    BlitArea wholeFrameAt(int index, int x, int y) const;
    void drawUnscaled(unsigned flags, FCVSurface24& destination, int level, const BlitArea& area);
    void drawScaled(unsigned flags, FCVSurface24& destination, int index, int level, const BlitArea& area) const;
};
