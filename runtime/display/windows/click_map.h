// A picture of region numbers laid over a text window, which reports what the mouse is over.
#pragma once

#include <atomic>

#include "lib/core/containers/value_list.h"
#include "lib/core/system/event.h"
#include "lib/media/surface/surface.h"

class FCDib;
class FCFile;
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

    using FCVSurface::create;
    using FCVSurface::load;

    // Making and keeping a map. A map's file holds the tag "FCClickMap", the position, and the stored surface.

    /// All of one region, at the window's top left.
    virtual void create(int cx, int cy, int fill, bool hoverReports, void* callerValue);
    /// An 8-bit picture keeps its indices as the regions.
    virtual void create(const FCDib& dib, bool hoverReports, void* callerValue);
    /// A BMP or a map's own record at the file's position; anything else changes nothing.
    virtual void load(FCFile& file, bool hoverReports, void* callerValue);
    virtual void setCallback(Callback routine) { callback = routine; }
    virtual int x() const { return position.x; }
    virtual int y() const { return position.y; }
    virtual void setPosition(int left, int top) { position = {left, top}; }
    /// Asks before it replaces a file; False when it wrote nothing.
    virtual bool save(const char* path) const;
    virtual void load(const char* path);
    /// Nothing unless the file is open; `restore` reads nothing unless the map's tag is at the position.
    void store(FCFile& file) const;
    void restore(FCFile& file);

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
