// What the plug-in does on the host's game screen: its input wait, the select items' registration and calls, and the
// keyboard's way from item to item. The screen belongs to the host; this only works on it.
#pragma once

#include "runtime/display/screen/layer_viewport.h"

class FCLayerSelectItem;

/// Where each arrow goes from an item. A table of them ends with a record whose code is negative.
struct FCLVLinkRecord {
    int code;
    int up;
    int left;
    int down;
    int right;
};

/// The viewer's form of the arguments of `HostScreen::waitInput`.
struct FCLVWaitParam {
    DWORD timeout = INFINITE;
    unsigned flags = 0;
    const FCLVLinkRecord* links = nullptr;
    HANDLE extraEvent = nullptr;
    DWORD startTick = 0;  ///< the clock's ticks, for kCallerTimeBase
};

/// A select item's id is its layer * 256 + its code (1..255); code 0 is the layer itself. Bits 16 to 19 make a value
/// a class of result instead.
struct ItemId {
    static constexpr int kClassBits = 0xF0000;
    static constexpr int kLayerShift = 8;
    static constexpr int kCodeBits = 0xFF;

    static constexpr int of(int layer, int code) { return (layer << kLayerShift) + code; }
    static constexpr int layerOf(int id) { return id >> kLayerShift; }
    static constexpr int codeOf(int id) { return id & kCodeBits; }
};

/// The results of the input wait: a class in bits 16 to 19 with a value below, or a negative code.
struct WaitResult {
    static constexpr int kAborted = -99;
    static constexpr int kTimeout = -2;
    static constexpr int kRightPress = -1;  ///< the item and the point are in the screen's input state
    // A press that an item took, or a click released over it, is its id alone.
    static constexpr int kPointer = 0x10000;  ///< + id: entered or moved over; + key value: a drag ended
    static constexpr int kKey = 0x20000;      ///< + key
    static constexpr int kCtrlAtTimeout = 0x20011;
    static constexpr int kRequestedEnter = 0x2000D;
    static constexpr int kRequestedEnd = 0x300FF;
    static constexpr int kSoundRecord = 0x30000;  ///< + x
    static constexpr int kCommand = 0x40000;      ///< + command; its argument is the input state's commandArgument
    static constexpr int kItemKey = 0x50000;      ///< + (key << 20) + id: the hovered item took the key
    static constexpr int kItemKeyShift = 20;
    static constexpr int kClick = 0x60000;  ///< + id: a captured press released as a click
    static constexpr int kExtraEvent = 0x70000;
    static constexpr int kSystemKey = 0x80000;  ///< + 0 or 1, for the manager's key values 0xFFF1 and 0xFFF2
    static constexpr int kDropped = 0x90000;    ///< the input state's pointer holds where
};

class HostScreen {
public:
    /// Flags of the wait.
    static constexpr unsigned kNavigate = 0x01;
    static constexpr unsigned kKeepQueue = 0x02;
    static constexpr unsigned kNoKeyRelease = 0x04;  ///< without it, waits until Enter, Space and Escape are up
    static constexpr unsigned kTrackDrags = 0x08;
    static constexpr unsigned kCapturePresses = 0x10;  ///< reported at release; drags carry their phase
    static constexpr unsigned kCallerTimeBase = 0x20;
    static constexpr unsigned kAbortable = 0x80;

    /// Bits of the input state's `options`.
    static constexpr unsigned kInputRestartsTimeout = 0x1;
    static constexpr unsigned kCtrlEndsWait = 0x2;
    static constexpr unsigned kKeepTimeoutPoint = 0x4;

    /// Bits of the screen's `buttonState` that a wait keeps.
    static constexpr unsigned kMovedOverItem = 0x1;
    static constexpr unsigned kDragStarted = 0x100;
    static constexpr unsigned kDragging = 0x200;
    static constexpr unsigned kDragEnded = 0x300;
    static constexpr unsigned kDragPhase = 0x300;

    explicit HostScreen(FCLayerViewport& screen) : screen_(screen) {}

    FCLayerViewport& screen() const { return screen_; }

    // The input wait. It runs on the scenario's thread, which the stop of the scenario leaves through
    // ExitScenarioException; the clock, keys, cursor and waits are those of ClockService and InputService.

    int waitInput(DWORD timeout, unsigned flags, int columns = 0, int rows = 0, const int* grid = nullptr,
                  const FCLVLinkRecord* links = nullptr, HANDLE extraEvent = nullptr, DWORD startTick = 0);
    int waitInput(const FCLVWaitParam& param) {
        return waitInput(param.timeout, param.flags, 0, 0, nullptr, param.links, param.extraEvent, param.startTick);
    }
    /// Ends the taking of pointer input and empties the queue.
    LRESULT endInput();
    void resetPointer(bool flush);
    bool isPointerQueueEmpty() const;
    bool movedFromPress(int x, int y) const;

    // Select items.

    /// Attaches the item to the layer at that code and place, and registers it last.
    void addSelectItem(int layer, int code, FCLayerSelectItem* item, int x, int y, unsigned flags);
    void enableSelectItem(int layer, int code);
    void disableSelectItem(int layer, int code);
    int selectItemCondition(int layer, int code);
    void setSelectItemCondition(int layer, int code, int index, bool redraw);
    /// The item that the wait may work with: shown and enabled, on a shown layer that takes input, and in view.
    FCLayerSelectItem* lookupItem(int id, bool includeHidden) const;
    FCLayerSelectItem* findItemByCode(int code) const;
    /// The topmost hit on the screen, or 0.
    int hitTest(int x, int y) const;
    int enterItem(int id);
    void leaveItem(int id);
    int moveOverItem(int id, int x, int y);
    int pressItem(int id, int x, int y);
    bool itemActsOnPress(int id) const;
    void capturePress(int id);
    /// 0x10000 + id when the item took the release as a click, else 0.
    int releasePress();

    // The keyboard's way between items, and the cursor.

    /// One step for a key; 1 when the cursor moved or a click was made.
    int navigate(int key, int columns, int rows, const int* grid, const FCLVLinkRecord* links);
    int warpToItem(FCLayerSelectItem* item);
    /// In the screen's client coordinates, through the proxy window when there is one.
    bool cursorPos(POINT* out) const;
    void setCursorPos(const POINT* point) const;

private:
    struct WaitObject {
        enum Kind { Pointer, Stop, Key, Pad, Extra };
        HANDLE handle;
        Kind kind;
    };
    enum class Direction { None = 0, Left = VK_LEFT, Up = VK_UP, Right = VK_RIGHT, Down = VK_DOWN };
    struct Wait;

    LRESULT send(UINT message, WPARAM w = 0, LPARAM l = 0) const;
    FCLayerSurface* layerOf(int id) const;
    FCLayerSurface* validLayerOf(int id) const;
    void postHoverMove() const;
    std::optional<int> onKey(Wait& wait, const WaitObject& source);
    std::optional<int> onPointer(Wait& wait);
    std::optional<int> onMove(Wait& wait, int x, int y);
    std::optional<int> onRelease(Wait& wait, int x, int y);
    std::optional<int> onTimeout(Wait& wait);

    FCLayerSelectItem* nextItem(int id, bool forward) const;
    FCLayerSelectItem* linkedItem(Direction direction, int code, const FCLVLinkRecord* links) const;
    FCLayerSelectItem* nearestItemToward(Direction direction) const;
    FCLayerSelectItem* gridStep(Direction direction, int code, int columns, int rows, const int* grid) const;
    FCLayerSelectItem* nearerItem(FCLayerSelectItem* a, FCLayerSelectItem* b) const;
    FCRect onScreen(const FCLayerSelectItem& item) const;

    FCLayerViewport& screen_;
    DWORD lastRefresh_ = 0;
};
