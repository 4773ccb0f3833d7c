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

    /// Bits of `flags`.
    static constexpr unsigned kHighlighted = 0x4;
    static constexpr unsigned kNotNavigated = 0x10000;  ///< left out of keyboard navigation
    static constexpr unsigned kSetsLayerLevel = 0x20000;
    static constexpr unsigned kKeepPaletteBlit = 0x100000;
    /// Flags of `attach`; its bits 16 to 31 are ored into `flags`.
    static constexpr unsigned kAttachHidden = 0x1;
    static constexpr unsigned kAttachDisabled = 0x2;
    static constexpr unsigned kAttachItemFlags = 0xFFFF0000;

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

    FCLayerSelectItem() = default;
    FCLayerSelectItem(const FCLayerSelectItem&) = delete;
    FCLayerSelectItem& operator=(const FCLayerSelectItem&) = delete;

    /// Back to the state of a new item, keeping the rectangle; the mask goes.
    void init();
    /// For the layer only, which stores the item at `code` first.
    void attach(int code, FCLayerSurface& on, int x, int y, unsigned attachFlags);
    void detach();
    /// Has the layer hide, detach and forget the item.
    void removeFromLayer();

    /// The counts nest: two hides need two shows. Each returns the new count, or the old one without a layer.
    int show();
    int hide();
    int enable();
    int disable();

    /// Fills the rectangle (the item's when null) with the layer's transparent index, within the mask if any.
    void clearArea(const FCRect* area = nullptr);
    /// Has the layer redraw the item's rectangle.
    void invalidate();
    /// Turns the mask into hit codes: the key becomes 0, all else the item's code.
    void buildHitMask(int key);
    void highlight() { flags |= kHighlighted; }
    void unhighlight() { flags &= ~kHighlighted; }

    /// These set the layer's level from the item's state, only with kSetsLayerLevel and only while shown.
    void applyHoverLevel();
    void applyStateLevel();
    void applyNormalLevel();
    void applyDisabledLevel();

    /// On the screen; 0 without a layer.
    int screenX() const;
    int screenY() const;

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
    void setLayerLevel(int level);
    void writeHitArea();
    void clearHitArea();
};

/// The rule of item lists: kNextIndex and kPreviousIndex step and wrap, an index in 0..count-1 stands, and anything
/// else gives -1.
constexpr int kNextIndex = -10001;
constexpr int kPreviousIndex = -10000;
int stepItemIndex(int request, int current, int count);
