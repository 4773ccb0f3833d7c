// The game screen: the window that composes the layers, shows them and collects the player's input.
#pragma once

#include <atomic>
#include <bitset>

#include "lib/core/containers/value_list.h"
#include "lib/core/system/event.h"
#include "lib/core/system/thread.h"
#include "lib/core/system/tick_timer.h"
#include "lib/media/sound/wave_notify.h"
#include "runtime/display/layers/layer.h"
#include "runtime/display/presentation/d3d_presenter.h"
#include "runtime/display/presentation/display_settings.h"
#include "runtime/display/screen/effects.h"
#include "runtime/display/screen/joystick.h"
#include "runtime/display/screen/mouse_input.h"
#include "runtime/display/screen/rect_set.h"
#include "runtime/display/screen/viewport24.h"

class FCProxyLayerViewport;
class FCScenario;

/// What `setLayer` makes.
struct LayerSetup {
    static constexpr unsigned kItemsOnly = 0x1;  ///< the layer's `keepFlag`
    static constexpr unsigned kUngrouped = 0x2;
    static constexpr unsigned kCentreX = 0x20;  ///< by the wrap size
    static constexpr unsigned kCentreY = 0x40;
    static constexpr unsigned kTrueColor = 0x80;

    /// A picture that is shown whole at `place`.
    static LayerSetup at(const FCRect& place, unsigned flags = 0) {
        return {.wrapSize = place.size(),
                .picture = {0, 0, place.width(), place.height()},
                .position = place,
                .flags = flags};
    }

    FCSize wrapSize;
    FCRect picture;  ///< in the layer's coordinates
    FCRect position;
    FCPoint sourceOrigin;
    int colourKey = kNoColorKey;
    int opacity = kFullLevel;
    int order = -1;  ///< negative: the layer's index
    unsigned flags = 0;
};

/// A range of layers that are drawn through one mask. The scenario side derives its own.
struct LayerGroup {
    virtual ~LayerGroup() = default;

    const FCVSurface* value = nullptr;  ///< lies over the screen
    int firstLayer = 0;
    int lastLayer = 0;
};

/// What the scenario side's input wait remembers. An item's id is its layer times 256 plus its slot.
struct InputWaitState {
    static constexpr int kNoRequest = -1;

    unsigned endFlags = 0;
    std::atomic<int> request = kNoRequest;  ///< what the engine asks of a wait; read when it times out
    int navigationKey = 0;
    int navigationOrigin = 0;
    int slice = 250;  ///< milliseconds
    unsigned options = 0;
    int hoveredItem = -3;
    int pressedItem = -1;
    int rightClickItem = 0;
    FCPoint pointer;
    FCPoint pressPoint;
    FCPoint timeoutPoint;
    int timeoutItem = 0;
    bool refreshHover = false;
    FCTickTimer refreshTimer;
    int commandArgument = 0;
};

/// What the joystick thread shares with that wait.
struct PadState {
    unsigned enterMask = 0;
    unsigned escapeMask = 0;
    std::atomic<unsigned> bits = 0;
    int lastBits = 0;
    bool present = false;
};

/// The window thread runs the handlers, the scenario thread the layer operations and transitions, and the application's
/// thread the display modes. `lock` comes before the lock of `dirty`; painting takes neither, because their holder may
/// be waiting for it. An index that names no layer in use is ignored.
///
/// The order of members is shared with the engine and the plug-ins.
class FCLayerViewport : public FCViewport24, public FCWaveNotify {
public:
    static constexpr int kLayerCount = 208;
    static constexpr int kGroupCount = 8;
    /// As a layer's index: the background, which is also the whole screen.
    static constexpr int kBackground = -1;
    static constexpr int kAllGroups = -1;
    static constexpr int kKeepLevel = -1;

    static constexpr int kNoSoundAwaited = -1;
    static constexpr int kSoundArrived = 0x10000;
    static constexpr FCPoint kNoDropPoint{-12345, -12345};
    static constexpr unsigned kLeftButtonHeld = 0x4000;

    /// The bits of `inputStatus`.
    static constexpr unsigned kJumpRequested = 0x10000;
    static constexpr unsigned kPaletteToolTextArrived = 0x20000;
    static constexpr unsigned kEngineTextArrived = 0x40000;

    /// The bits of `displayFlags`.
    static constexpr unsigned kScaleDirectly = 0x1;
    static constexpr unsigned kDownscaling = 0x1000000;

    enum class ZoomFilter { Nearest = 0, Balance = 1, Quality = 2, Direct3D = 3 };

    FCLayerViewport(HWND parentWindow, const char* windowName, const FCRect& rect);
    ~FCLayerViewport() override;

    int classType() const override { return LayerViewportKind; }
    void onPaint(PAINTSTRUCT* paint) override;
    LRESULT onEraseBkgnd(WPARAM, LPARAM) override { return TRUE; }
    LRESULT onUserMessage(UINT message, WPARAM w, LPARAM l) override;
    LRESULT onAppMessage(UINT message, WPARAM w, LPARAM l) override;
    LRESULT onLButtonDown(WPARAM w, LPARAM l) override;
    LRESULT onLButtonUp(WPARAM w, LPARAM l) override;
    LRESULT onRButtonDown(WPARAM w, LPARAM l) override;
    LRESULT onMouseMove(WPARAM w, LPARAM l) override;
    LRESULT onDropFiles(WPARAM w, LPARAM l) override;
    void onFinish(int id) override;

    // Layers.

    /// Null unless the slot is in use.
    FCLayerSurface* usedLayer(int index);
    /// Replaces what the slot held. The new layer is hidden.
    void setLayer(int index, const LayerSetup& setup);
    void removeLayer(int index, bool present);
    /// The level applies only to a layer that was hidden.
    void showLayer(int index, int effect = kEffectImmediate, int level = kKeepLevel);
    void forgetLayerSlot(int index, int slot);

    const FCVSurface* groupValue(int group) const;
    void assignGroup(int index);
    void ungroupLayers(int group);
    void deleteGroup(int group, bool ungroup);

    void deleteBackground();
    void deleteOverlay();
    void stopWorker();
    void stopJoystickThread();

    // Composition. Unlike a plain window's, `invalidate` with four numbers marks an area to be composed anew.

    using FCViewport24::invalidate;
    using FCViewport24::update;
    void invalidate(int x, int y, int cx, int cy);
    void invalidateLayer(int index);
    void update(const FCRect& rect, bool present);
    void updateLayer(int index, bool present);
    /// Draws what is dirty into the surface and, with `present`, waits until the window shows it.
    void compose(bool present);
    /// The layer below whose index nothing needs drawing, or kBackground.
    int findOpaqueLayer(bool recompute);

    // Transitions, which return when they are over. See also layer_transitions.h.

    void updateWithEffect(const FCRect& rect, int effect);
    void showLayerWithEffect(int index, int effect);
    /// `delay` is the length of a step in milliseconds.
    void fadeLayer(int index, int from, int to, int step, int delay);
    void fadeInLayer(int index, int step, int delay);

    // Input.

    /// Leaves the record alone when nothing waits.
    void popInput(FCLVMouseInput& record);
    void clearInput();

    // Display modes.

    bool hasProxy() const { return proxyWindow_ != nullptr; }
    HWND presentationWindow() const;
    void hideWindows();
    void showWindows();
    void resizeProxy(int cx, int cy, bool repaint);
    /// A proxy window, where one is needed, belongs to the calling thread.
    void setDisplayMode(HWND appWindow, HWND clientWindow, bool fullScreen, const DisplaySettings& settings);
    /// From the game's coordinates to the proxy's, if there is one.
    void scaleRectToWindow(FCRect& rect, bool clip) const;
    void applyCustomQuad();

    std::atomic<int> soundAwaited = kNoSoundAwaited;  ///< its end sets kSoundArrived here, and is not queued
    std::unique_ptr<FCWindow> dragWindow;
    FCPoint dropPoint = kNoDropPoint;  ///< on the desktop
    HWND dragTarget = nullptr;
    FCXList<FCString> droppedFiles;
    FCString receivedText;

    std::array<FCLayerSurface, kLayerCount> layers;
    FCXSortableList<FCLayerSurface> layerOrder;
    std::bitset<kLayerCount> layerUsed;
    std::unique_ptr<FCVSurface24> background;
    FCRect backgroundOrigin;  ///< its top left is the point of the background, and of `zoomOutput`, at the screen's
    bool backgroundShown = true;
    FCCriticalSection lock;
    std::atomic<int> drawHold = 0;  ///< while negative, nothing is composed
    FCRectSet dirty;
    FCThread worker;
    int workerInterval = 50;
    std::atomic<bool> workerStop = false;
    FCScenario* scenario = nullptr;

    std::unique_ptr<FCVSurface> transitionSource;  ///< what a layer transition brings in
    FCRect transitionRect;                         ///< where, in the layer's picture
    int transitionSourceX = 0;
    int transitionSourceY = 0;
    int transitionKey = 0;

    FCEvent inputEvent{true, false};
    InputWaitState inputWait;
    FCNList<int> layerSlots;  ///< the ids of the registered select items
    std::atomic<unsigned> buttonState = 0;
    std::atomic<DWORD> leftPressTime = 0;
    std::atomic<bool> inputEnabled = false;
    FCCriticalSection inputLock;  ///< guards the queue, `droppedFiles` and `receivedText`; taken alone
    FCNQue<FCLVMouseInput> inputQueue;
    std::atomic<DWORD> leftPressDuration = 0;
    std::atomic<unsigned> inputStatus = 0;

    FCRect zoomSourceRect;                     ///< the part of `zoomInput` that fills the screen
    std::unique_ptr<FCVSurface24> zoomOutput;  ///< the camera is on while this exists
    std::unique_ptr<FCVSurface24> zoomInput;
    int zoomTopLayer = 0;  ///< the first index that is not under the camera
    ZoomFilter zoomFilter = ZoomFilter::Balance;
    std::array<std::unique_ptr<LayerGroup>, kGroupCount> groups;
    int opaqueLayer = kBackground;

    FCThread joystickThread;
    FCJoystick joystick;
    PadState pad;
    FCEvent joystickEvent;
    std::atomic<bool> joystickRunning = false;
    std::atomic<bool> joystickStop = false;

    std::unique_ptr<FCVSurface24> scaleSurface;
    FCVSurface24 balanceSurface;
    ScreenQuad customQuad{};
    UxD3DPresenter presenter;
    std::unique_ptr<FCProxyLayerViewport> proxy;  ///< other threads ask `presentationWindow`
    std::atomic<int> paintHeld = 0;               ///< while above 0, nothing is painted
    std::atomic<bool> painting = false;
    int monitor = 0;
    std::atomic<int> displayMode = kDisplayUnscaled;
    std::atomic<unsigned> displayFlags = 0;

    /// While these exist, the dirty rectangles are made visible.
    std::unique_ptr<FCVSurface24> overlay;
    std::unique_ptr<FCVSurface24> overlayCopy;
    std::unique_ptr<FCVSurface24> overlayTrail;

private:
    /// Waits for a running paint to end, and keeps further ones from drawing while it lives.
    class PaintHold {
    public:
        explicit PaintHold(FCLayerViewport& screen);
        PaintHold(const PaintHold&) = delete;
        PaintHold& operator=(const PaintHold&) = delete;
        ~PaintHold() { --screen_.paintHeld; }

    private:
        FCLayerViewport& screen_;
    };

    void drawBackdrop(FCVSurface24& target, const FCVSurface24& picture, FCRect area) const;
    void drawScene(FCVSurface24& target, const FCRect& area, int endLayer);
    void drawLayers(FCVSurface24& target, const FCRect& area, int firstLayer, int endLayer);
    void composeThroughCamera();
    void zoom();
    void addZoomedRects();
    void drawOverlay();
    void presentDirty(bool present);

    void queueInput(std::initializer_list<FCLVMouseInput> records);
    void queuePointer(FCLVMouseInput::Kind kind, LPARAM point);
    LRESULT startDrag(const FCRect& rect);
    void moveDrag();
    void endDrag(LPARAM point);
    void receiveDrop(unsigned ticket);
    void receiveText(const char* format, const FCLVMouseInput& record, unsigned status);

    FCSize proxySize() const;
    bool isDownscaling() const;
    void createProxy(HWND clientWindow, FCSize size);
    void deleteProxy();
    void configureDirect3D(HWND focusWindow, int mode, int newMonitor);
    void paintScaled(FCRect area);
    void paintByGdi(const FCRect& area, const FCRect& destination);
    void paintBySoftware(const FCRect& area, const FCRect& destination);
    void paintWithOverlay(HDC dc, FCRect area);
    void ensureScaleSurface();

    std::atomic<HWND> proxyWindow_ = nullptr;
};
