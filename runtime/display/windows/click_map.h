// A picture of region numbers laid over a text window, which reports what the mouse is over.
#pragma once

#include <atomic>

#include "lib/core/containers/value_list.h"
#include "lib/core/system/event.h"
#include "lib/media/surface/surface.h"

class FCViewport;

class FCClickMap : public FCVSurface {
public:
    /// Called on the window's thread. `map` is the master of a map that has one.
    using Callback = void (*)(FCClickMap& map, UINT message, int region);

    static constexpr int kOutside = -1;
    static constexpr int kNoRegion = -2;
    /// Added to the region in `lastValue` when the mouse has only moved.
    static constexpr int kHoverBase = 0x1000;

    explicit FCClickMap(void* callerValue = nullptr) : param(callerValue) {}
    ~FCClickMap() override;

    /// The region at a point of the window, or kOutside.
    int hitTest(int x, int y) const;
    /// Calls back for a press, and for a move into another region. True when the map took the message.
    bool onMouse(UINT message, WPARAM wParam, LPARAM lParam);
    /// Makes this map keep the current region of `other` too.
    void setMaster(FCClickMap& other) { other.master = this; }

    /// Queues a value and wakes whoever waits on `event`; from any thread.
    void post(int value);
    std::optional<int> takePosted();

    /// For FCViewport::addClickMap and removeClickMap. With `keepBackup`, detaching restores what the map covers.
    void attach(FCViewport& window, int x, int y, bool keepBackup);
    void detach();

    /// Keeps the message and the region, and sets the event for a press, or for a move when `hover` is set.
    static void defaultCallback(FCClickMap& map, UINT message, int region);

    FCPoint position;
    FCViewport* owner = nullptr;
    FCEvent event;  ///< exists while the map is attached
    void* param;
    bool hover = false;
    bool skipZero = false;  ///< region 0 lets the mouse through
    Callback callback = defaultCallback;
    int userValue = 0;
    FCClickMap* master = nullptr;
    int current = kNoRegion;
    FCPoint lastPoint;
    std::atomic<UINT> lastMessage = 0;
    std::atomic<int> lastValue = 0;

private:
    FCVSurface backup_{NoPicture{}};
    FCCriticalSection queueLock_;
    FCNQue<int> queue_;
};
