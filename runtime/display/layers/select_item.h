// The base of the buttons and panels that live on a layer.
#pragma once

#include <memory>

#include "lib/media/surface/surface.h"

class FCLayerSurface;

/// A layer points to its items without owning them. The order of members and virtual operations is shared with the
/// engine and the plug-ins.
class FCLayerSelectItem {
public:
    static constexpr int kNoCode = -1;
    /// On either axis of the hot spot.
    static constexpr int kCentred = -1;

    /// A false result undoes the step that called it.
    virtual bool draw(FCLayerSurface& on, bool enabled) = 0;
    virtual bool erase(FCLayerSurface& on, bool enabled) = 0;
    virtual bool onEnable(FCLayerSurface& on, bool shown) = 0;
    virtual bool onDisable(FCLayerSurface& on, bool shown) = 0;
    /// Non-zero keeps the input wait from reporting the entry.
    virtual int onEnter(FCLayerSurface& on) = 0;
    virtual int onLeave(FCLayerSurface& on) = 0;
    /// For these, non-zero has the input wait report the event.
    virtual int onPress(FCLayerSurface& on, int x, int y) = 0;
    virtual void onAttach(FCLayerSurface& on) = 0;
    virtual void onDetach(FCLayerSurface& on) = 0;
    virtual int onMove(FCLayerSurface&, int /*x*/, int /*y*/) { return 0; }
    virtual int onRelease(FCLayerSurface&) { return 0; }
    virtual ~FCLayerSelectItem() = default;
    virtual int value() { return 0; }
    virtual void spareNotify(int) {}
    virtual int spareQuery(int, int) { return 0; }
    virtual bool actsOnPress() { return false; }
    virtual int hotSpotX() { return hotSpot.x == kCentred ? rect.width() / 2 : hotSpot.x; }
    virtual int hotSpotY() { return hotSpot.y == kCentred ? rect.height() / 2 : hotSpot.y; }
    virtual int onKey(int /*key*/) { return 0; }
    virtual bool setCondition(int /*index*/, bool /*redraw*/) { return false; }
    virtual int condition() { return 0; }

    /// Calls nest; returns the new show count.
    int hide();
    void detach();

    int code = kNoCode;
    FCRect rect;  ///< in the layer's picture
    FCPoint hotSpot{kCentred, kCentred};
    FCLayerSurface* layer = nullptr;
    int enableCount = 0;  ///< negative: disabled
    int showCount = 0;    ///< negative: hidden
    int maskKey = 0;
    std::unique_ptr<FCVSurface> mask;  ///< the item's shape
    int normalLevel = kFullLevel;
    int hoverLevel = kFullLevel;
    int disabledLevel = kFullLevel;
    unsigned flags = 0;

private:
    void clearHitArea();
};
