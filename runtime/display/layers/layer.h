// One picture plane of the game screen, with all that is drawn together with it.
#pragma once

#include <array>
#include <map>
#include <memory>

#include "lib/core/containers/object_list.h"
#include "runtime/display/layers/overlays.h"

class FCAnimationArea;
class FCLayerSelectItem;
class FCLayerViewport;
class FCRectSet;
class UxSprite;

/// A copy of a layer's palette, kept for the engine.
struct scobjPalette {
    void clear() { *this = {}; }
    /// A true-colour picture gives a grey ramp; an empty holder changes nothing.
    void refreshFrom(const UxLayerSurface& picture);

    int count = 0;
    std::array<RGBQUAD, kPaletteSize> entries{};
};

/// Whatever else the scenario side wants to end with a layer.
struct LayerExtension {
    virtual ~LayerExtension() = default;
};

/// The picture that a layer is created with.
struct LayerPicture {
    UxLayerSurface::Kind kind = UxLayerSurface::Kind::Indexed;
    FCSize wrapSize;  ///< the layer's logical size
    FCRect rect;      ///< where the picture lies within that
    int colourKey = kNoColorKey;
    int opacity = kFullLevel;
    bool keepFlag = false;
};

/// Used under the lock of its screen. The order of members is shared with the engine and the plug-ins.
class FCLayerSurface : public SurfaceOwner {
public:
    static constexpr int kNoId = -1;
    static constexpr int kNoGroup = -1;
    static constexpr int kSlotCount = 256;

    /// The parts of `getRect`.
    static constexpr unsigned kPositionRect = 0x1;
    static constexpr unsigned kSourceRect = 0x2;  ///< overrides the others
    static constexpr unsigned kOverlayRects = 0x100;
    static constexpr unsigned kSpriteRects = 0x200;
    static constexpr unsigned kDrawnRects = kPositionRect | kOverlayRects | kSpriteRects;

    /// In `secondaryFlags`: the secondary's source rectangle is scaled to the position, not cropped.
    static constexpr unsigned kScaleSecondary = 0x800000;
    /// Also in `secondaryFlags`: the layer scrolls to show an item's hot spot, and its items count as in view.
    static constexpr unsigned kScrollToItems = 0x10000;
    static constexpr unsigned kHitAtLevelZero = 0x20000;
    /// An item's code in its layer; 0 stands for the layer itself.
    static constexpr int kFirstItemCode = 1;
    static constexpr int kLastItemCode = kSlotCount - 1;
    static constexpr unsigned kWrapAxisBits = 0x3;

    FCLayerSurface();
    FCLayerSurface(const FCLayerSurface&) = delete;
    FCLayerSurface& operator=(const FCLayerSurface&) = delete;
    virtual ~FCLayerSurface();

    /// False for a layer that is attached already.
    bool attach(FCLayerViewport& viewport, int index, int sortOrder, const FCRect& place, FCPoint sourceOrigin);
    void detach();
    void createSurface(const LayerPicture& picture);
    /// Lets go of everything but the picture and the place.
    void release();
    void reset();

    /// A size of 0 or less keeps the current one.
    void setGeometry(int x, int y, int width, int height, int sourceX, int sourceY);
    FCRect getRect(unsigned parts) const;
    /// From the picture to the screen, cut to the position. False when nothing is left.
    bool clipRect(FCRect& rect) const;
    void sourceToScreen(FCRect& rect) const { rect.offset(position.left - source.left, position.top - source.top); }
    void screenToSource(FCRect& rect) const { rect.offset(source.left - position.left, source.top - position.top); }
    void invalidate(const FCRect* rect) override;
    /// Unless `raw`, kTopLeftColorKey is resolved.
    int transparentColour(bool raw = false) const;
    const FCVSurface* groupMask() const;
    int sortKey() const { return order; }

    /// A size of 0 is the picture's. Without a key its palette comes too.
    void blitFrom(const FCVSurface& picture, BlitArea area, int key);
    void takePalette(const FCVSurface& picture, int first = 0, int count = kPaletteSize);
    /// The secondary becomes the picture. False without one.
    bool adoptSecondary();
    void refreshFromSecondary();

    /// Whether anything was drawn.
    bool draw(FCVSurface24& screen, const FCRect& dirty);

    /// Hides and detaches the select item in a slot.
    void releaseSlot(int index);
    void releaseSlots();

    // Select items. A code above 255, or one without an item, gives what the operation gives by default.

    /// Only for an item that is on no layer; replaces the item at that code.
    void attachItem(int code, FCLayerSelectItem* item, int x, int y, unsigned flags);
    FCLayerSelectItem* itemAt(int code) const;
    bool isItemEnabled(int code);
    void enableItem(int code);
    void disableItem(int code);
    int itemCondition(int code);
    void setItemCondition(int code, int index, bool redraw);
    /// These five go to enabled items only, and give 0 otherwise; a release that the item takes as a click gives its
    /// code + 0x10000.
    int enterItem(int code);
    int leaveItem(int code);
    int releaseItem(int code);
    /// The points are on the screen.
    int moveOverItem(int code, int x, int y);
    /// Goes to disabled items too; 1 where there is none.
    int pressItem(int code, int x, int y);
    bool itemActsOnPress(int code);

    /// Makes the click map, the size of the picture, when there is none.
    void create();
    void fillClickMap(int fill, bool hitOnly);
    /// Sets the picture's pixels in `rect` (null: all) to an index, only where the mask, laid at its top left, is not
    /// 0.
    void fillMasked(int colour, const FCRect* rect, const FCVSurface* mask) { surface.fill(colour, rect, mask); }
    /// From the screen into the picture's coordinates, and a rectangle of those back onto the screen.
    FCPoint toPicture(int x, int y) const;
    FCRect toScreen(FCRect rect) const;
    /// Whether the rectangle of the picture lies wholly within the layer's place.
    bool isRectShown(const FCRect& rect) const;
    /// True when the item's hot spot is in view; `point` (may be null) receives it on the screen.
    bool itemHotSpot(int code, FCPoint* point);
    /// As `itemHotSpot`, but with kScrollToItems the layer first scrolls to bring the item into view.
    bool hotSpotPoint(int code, FCPoint* point);
    /// The layer's index * 256 + the item's code at a point of the screen; code 0 is the layer itself, and 0 nothing.
    int hitTest(int x, int y);

    /// Loads the picture; `effects` are those of UxLayerSurface::load. A transparent index of -1 is the colour at the
    /// top left.
    void load(UxLayerSurface::Kind kind, const char* path, int transparent, int level, bool hitOnly, int decode,
              unsigned effects);
    void setPaletteEntry(int index, int red, int green, int blue);
    /// The place, with the overlays that are drawn beside the picture.
    FCRect drawnRect() const;

    bool hasSprites() const { return !sprites.empty(); }
    void clearSprites();
    void uniteSpriteRects(FCRect& rect) const;
    void invalidateSprites(FCRectSet& set) const;
    bool drawSprites(FCVSurface24& screen, const FCRect& clip);

    FCLayerViewport* owner = nullptr;
    int id = kNoId;
    FCRect position;  ///< on the screen
    int opacity = kFullLevel;
    FCRect source;  ///< what is shown there, in the layer's coordinates
    int wrapWidth = 0;
    int wrapHeight = 0;
    scobjPalette palette;
    UxLayerSurface surface;
    FCRect surfaceRect;  ///< the picture, in the layer's coordinates
    int colourKey = kNoColorKey;
    bool shown = false;
    int order = 0;
    bool wrapOn = false;  ///< with an axis in `wrapAxes`, the picture repeats
    unsigned wrapAxes = 0;
    FCXList<FCAnimationArea> animationAreas;
    bool busy = false;                        ///< hit tests pass the layer over
    FCCriticalSection lock;                   ///< guards the slots and the click map
    std::unique_ptr<FCVSurface> workSurface;  ///< the click map: a slot number for each pixel
    bool keepFlag = false;                    ///< only select items can be hit, not the picture
    std::array<FCLayerSelectItem*, kSlotCount> slots{};
    unsigned secondaryFlags = 0;
    std::unique_ptr<UxLayerSurface> secondary;  ///< if set, the picture is a view of this
    FCRect lastSource;
    FCRect lastPosition;
    std::unique_ptr<FCVSurface> mask;  ///< over the picture; where it is not 0 the opacity does not apply
    int group = kNoGroup;
    FCOverlayLayers overlays;
    std::map<int, std::unique_ptr<UxSprite>> sprites;
    std::unique_ptr<LayerExtension> extension;

private:
    bool wraps() const { return wrapOn && (wrapAxes & kWrapAxisBits) && wrapWidth > 0 && wrapHeight > 0; }
    bool drawWrapped(FCVSurface24& screen, FCRect area);
    bool drawContent(FCVSurface24& screen, const FCRect& clip);
    bool drawPiece(FCVSurface24& screen, const FCRect& clip, const BlitArea& part);
    bool drawPicture(FCVSurface24& screen, const BlitArea& part);
};
