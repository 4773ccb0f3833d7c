// The buttons that the plug-in puts on the host's layers: three panels, made of the item base and small mix-ins.
#pragma once

#include <array>

#include "lib/core/text/string.h"
#include "lib/media/surface/layer_surface.h"
#include "runtime/display/layers/select_item.h"

class FCLayerViewport;
class FCPrintArea;
class FCScenario;

/// A help text, shown in a text area of the host while the pointer is over the item.
class FCLSIMessage {
public:
    /// Null empties the text. A backslash followed by n becomes a line feed.
    void setText(const char* newText);
    /// `hostArea` is the text area of the viewer's handle; a null text keeps the current one.
    void bind(FCPrintArea* hostArea, const char* newText);
    /// With `wait`, the area waits for its click at the end.
    void show(bool wait);
    void hide();

    FCString text{FCString::kDefaultBlockSize};
    FCPrintArea* area = nullptr;  ///< not owned
};

/// Sounds of the scenario's sound effects, by event: 1 entered, 2 left.
class FCLSISound {
public:
    static constexpr int kEntered = 1;
    static constexpr int kLeft = 2;
    static constexpr int kLastEvent = 6;

    void play(int event);

    FCScenario* player = nullptr;  ///< null: silent
    std::array<int, kLastEvent + 1> soundIds{};
};

/// A value for the owner.
class FCLSIParam {
public:
    int param = 0;
};

/// A value that changes how the panel behaves.
class FCLSIControl {
public:
    /// The input wait reports the pointer's entry instead of the panel keeping it quiet.
    static constexpr int kReportEntry = 0x1;

    int control = 0;
};

/// A picture drawn on a surface, and optionally a layer moved and shown, while the pointer is over the item.
class FCLSIBillboard {
public:
    static constexpr unsigned kOwnsPicture = 0x1;
    static constexpr unsigned kAlphaBlend = 0x2;
    static constexpr unsigned kRelativeToItem = 0x4;
    static constexpr unsigned kMovesLayer = 0x80;
    static constexpr int kLayerShift = 16;
    static constexpr unsigned kLayerBits = 0xFF;
    static constexpr int kKeepCoordinate = -12345;

    /// `itemX` and `itemY` are the item's place on the screen; the viewport may be null.
    void show(FCLayerViewport* viewport, int itemX, int itemY);
    int hide(FCLayerViewport* viewport);
    /// Deletes a picture that is owned, and empties every field.
    void clear();
    int layerIndex() const { return static_cast<int>((billboardFlags >> kLayerShift) & kLayerBits); }

    FCVSurface* billboardPicture = nullptr;
    UxLayerSurface* target = nullptr;
    int x = 0;
    int y = 0;
    int layerX = 0;
    int layerY = 0;
    unsigned billboardFlags = 0;

private:
    FCRect pictureRect() const {
        return FCRect::fromXYWH(x, y, billboardPicture->width(), std::abs(billboardPicture->height()));
    }
};

/// Draws from a picture that it shares with other panels, a source rectangle for each look.
/// Each panel leaves its layer first thing when destroyed, while its own handlers still exist.
class FCLSISharePanel : public FCLayerSelectItem, public FCLSIMessage, public FCLSIParam, public FCLSIControl {
public:
    ~FCLSISharePanel() override { removeFromLayer(); }

    using FCLayerSelectItem::hide;
    using FCLayerSelectItem::show;

    bool draw(FCLayerSurface& on, bool enabled) override;
    bool erase(FCLayerSurface& on, bool enabled) override;
    bool onEnable(FCLayerSurface& on, bool shown) override;
    bool onDisable(FCLayerSurface& on, bool shown) override;
    int onEnter(FCLayerSurface& on) override;
    int onLeave(FCLayerSurface& on) override;
    int onPress(FCLayerSurface&, int, int) override { return 1; }
    void onAttach(FCLayerSurface&) override {}
    void onDetach(FCLayerSurface&) override { area = nullptr; }

    /// The picture is not owned. The item takes the size of the normal rectangle.
    void setImage(FCVSurface* picture, const FCRect& normalRect, const FCRect& highlightRect,
                  const FCRect& disabledRect);

    int colourKey = kNoColorKey;
    FCVSurface* image = nullptr;
    FCRect normal;
    FCRect highlighted;
    FCRect disabled;

private:
    void drawFrom(FCLayerSurface& on, const FCRect& from);
};

/// Its own picture of three frames side by side: normal, highlighted, disabled; a condition panel has three a state.
class FramedPanel : public FCLayerSelectItem,
                    public FCLSIMessage,
                    public FCLSISound,
                    public FCLSIParam,
                    public FCLSIControl,
                    public FCLSIBillboard {
public:
    enum Frame { Normal = 0, Highlighted = 1, Disabled = 2, FramesPerState = 3 };

    using FCLayerSelectItem::hide;
    using FCLayerSelectItem::show;

    int onPress(FCLayerSurface&, int, int) override { return 1; }
    void onAttach(FCLayerSurface&) override {}
    void onDetach(FCLayerSurface&) override;

    int colourKey = kNoColorKey;
    UxLayerSurface picture;

protected:
    /// Loads at the file's own depth. False when nothing was loaded.
    bool loadPicture(const char* path, int decode, int key, int frames);
    void drawFrame(FCLayerSurface& on, int frame);
    FCLayerViewport* viewportOf(const FCLayerSurface& on) const;
};

class FCLSIPanel2 : public FramedPanel {
public:
    ~FCLSIPanel2() override { removeFromLayer(); }

    bool draw(FCLayerSurface& on, bool enabled) override;
    bool erase(FCLayerSurface& on, bool enabled) override;
    bool onEnable(FCLayerSurface& on, bool shown) override;
    bool onDisable(FCLayerSurface& on, bool shown) override;
    int onEnter(FCLayerSurface& on) override;
    int onLeave(FCLayerSurface& on) override;

    void load(const char* path, int decode, int key);
};

/// A toggle of `count` states, which a press steps through.
class FCLSIConditionPanel : public FramedPanel {
public:
    /// The low four bits of `stepMode`; any other value leaves the state alone on a press.
    static constexpr unsigned kStepForward = 1;
    static constexpr unsigned kStepBack = 2;
    static constexpr unsigned kStepBits = 0xF;
    static constexpr unsigned kNoStep = 16;

    ~FCLSIConditionPanel() override { removeFromLayer(); }

    bool draw(FCLayerSurface& on, bool enabled) override;
    bool erase(FCLayerSurface& on, bool enabled) override;
    bool onEnable(FCLayerSurface& on, bool shown) override;
    bool onDisable(FCLayerSurface& on, bool shown) override;
    int onEnter(FCLayerSurface& on) override;
    int onLeave(FCLayerSurface& on) override;
    int onPress(FCLayerSurface& on, int x, int y) override;
    int value() override { return condition_; }
    /// `index` as stepItemIndex takes it. False, with nothing changed, for an index that names no state.
    bool setCondition(int index, bool redraw) override;
    int condition() override { return condition_; }

    /// A count below 1 is 1.
    void load(const char* path, int stateCount, int decode, int key);
    void next() { setCondition(kNextIndex, false); }
    void previous() { setCondition(kPreviousIndex, false); }

    int count = 1;
    unsigned stepMode = kNoStep;

private:
    int condition_ = 0;
};
