// Small pictures that a layer draws below and above its own.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "lib/media/surface/layer_surface.h"
#include "runtime/display/layers/interpolation.h"

/// What an overlay is made from.
struct OverlaySetup {
    int id = -1;
    int order = 0;  ///< negative: below the layer's picture; positive: above it; 0: not drawn
    bool trueColor = false;
    FCPoint point;
    /// From the picture to the layer. A negative source size is the picture's, and a destination size that is not
    /// positive is the source's.
    StretchArea area{0, 0, -1, -1, 0, 0, -1, -1};
};

/// Holds a copy of its picture, and is hidden at first.
class FCOverlaySurface {
public:
    static constexpr int kNoId = -1;

    static constexpr unsigned kTrueColor = 0x1;
    static constexpr unsigned kShown = 0x80;
    static constexpr unsigned kMarked = 0x100;       ///< means nothing to the drawing
    static constexpr unsigned kOwnOpacity = 0x8000;  ///< ignores the level that it is drawn with

    void setup(const OverlaySetup& description, const FCVSurface& source);
    /// A 32-bit copy with `trueColor`; otherwise the whole source stretched into an 8-bit picture of its size.
    void setup(const OverlaySetup& description, const FCVSurface24& source);
    void release();

    /// A negative level means the overlay's own. True when it is shown, whether or not it meets `clip`.
    bool draw(FCVSurface24& screen, FCPoint layerOrigin, int level, const FCRect& clip);
    void blitFrom(const FCVSurface& source, const BlitArea& blit);

    /// These three apply to an 8-bit picture only.
    void copyPaletteFrom(const UxLayerSurface& source);
    void setDrawMode(DrawMode mode);
    /// Additive drawing.
    void setOption(bool on);

    void setShown(bool on) { setFlag(kShown, on); }
    void setMarked(bool on) { setFlag(kMarked, on); }
    bool isShown() const { return picture.surface() && (flags & kShown); }
    int width() const { return picture.width(); }
    int height() const { return picture.height(); }
    /// Adds where the overlay is and where it last was.
    void uniteRect(FCRect& rect, FCPoint layerOrigin) const;

    int id = kNoId;
    int order = 0;
    UxLayerSurface picture;
    std::unique_ptr<FCVSurface24> cache;  ///< the source rectangle at the destination's size
    UxAreaData area;
    UxIntData opacity;
    unsigned flags = 0;

private:
    void setFlag(unsigned flag, bool on);
    void refreshCache();
    void place(const OverlaySetup& description, FCSize sourceSize);
};

/// A change to an overlay: `what` says which of the other members count.
struct OverlayChange {
    static constexpr unsigned kShown = 0x01;
    static constexpr unsigned kPalette = 0x02;
    static constexpr unsigned kGlyphMode = 0x04;
    static constexpr unsigned kIntensityMode = 0x08;
    static constexpr unsigned kAdditive = 0x10;
    static constexpr unsigned kMove = 0x20;
    static constexpr unsigned kKeepDrawingOrder = 0x40;  ///< until the next `rebuildOrder`
    static constexpr unsigned kMarked = 0x100;

    unsigned what = 0;
    bool on = false;  ///< for each of the switches
    const UxLayerSurface* paletteSource = nullptr;
    FCPoint topLeft;
    int order = 0;  ///< 0 keeps it
};

/// The overlays of one layer. Safe between threads; an id that no overlay has is ignored.
class FCOverlayLayers {
public:
    /// Replaces an overlay of the same id.
    void add(const OverlaySetup& description, const FCVSurface& source);
    void add(const OverlaySetup& description, const FCVSurface24& source);
    bool remove(int id, bool rebuild = true);
    void clear();
    void modify(int id, const OverlayChange& change);
    void blitInto(int id, const FCVSurface* source, const BlitArea& blit);
    void rebuildOrder();

    FCOverlaySurface* find(int id) const;
    DibSurface* findSurface(int id) const;
    int width(int id) const;
    int height(int id) const;
    bool isEmpty() const;
    /// Of those that are shown.
    void uniteRects(FCRect& rect, FCPoint layerOrigin) const;

    bool drawBelow(FCVSurface24& screen, FCPoint layerOrigin, int level, const FCRect& clip);
    bool drawAbove(FCVSurface24& screen, FCPoint layerOrigin, int level, const FCRect& clip);

    const FCCriticalSection& lock() const { return lock_; }

private:
    void addMade(const OverlaySetup& description, const std::function<void(FCOverlaySurface&)>& setup);
    using Order = std::vector<FCOverlaySurface*>;

    bool draw(const Order& order, FCVSurface24& screen, FCPoint layerOrigin, int level, const FCRect& clip);

    FCCriticalSection lock_;
    std::vector<std::unique_ptr<FCOverlaySurface>> overlays_;
    Order below_;
    Order above_;
};
