// A rectangle of an 8-bit surface in which frame animations play, on a thread of their own.
#pragma once

#include <atomic>

#include "lib/core/containers/object_list.h"
#include "lib/core/system/event.h"
#include "lib/core/system/thread.h"
#include "lib/core/text/string.h"
#include "lib/media/sound/wave_notify.h"
#include "lib/media/surface/surface.h"

class FCAnimationArea;
class FCAnimationSequence;
class FCAnimationSurface;
class FCClickMap;
class FCViewport;

/// Pairs frames with a sequence; owns neither.
class FCAnimationContainer {
public:
    virtual ~FCAnimationContainer() = default;

    /// Draws the sequence's next frame, or frame 0 with `noAdvance`, and returns the token.
    int step(const FCAnimationArea& owner, FCRect& dirty, bool noAdvance, bool keep);
    int sortKey() const { return order; }

    FCString name;
    int x = 0;  ///< from the area's top left
    int y = 0;
    int order = 0;
    bool enabled = true;
    FCAnimationSurface* frames = nullptr;
    FCAnimationSequence* sequence = nullptr;

private:
    void drawFrame(const FCAnimationArea& owner, FCRect& dirty, int frame) const;
};

/// Containers, children and frames must not change while the area runs. As the listener of a sound channel, the area
/// moves while the voice is heard.
class FCAnimationArea : public FCWaveNotify {
public:
    static constexpr DWORD kStepMilliseconds = 20;

    ~FCAnimationArea() override;

    void onSilent(int) override;
    void onSound(int backupFirst) override;
    /// With `async` the area is stopped by a thread of its own, and `end` waits for that.
    void onStop(bool async) override;
    virtual void setRect(const FCRect& rect) { area = rect; }
    virtual void setPoint(int x, int y) { area = {x, y, x, y}; }

    /// The window's surface becomes the target; null changes nothing.
    void setWindow(FCViewport* viewport);
    /// These two set the default container. An empty area takes the size of the first frame.
    void relate(FCAnimationSurface* frames);
    void relate(FCAnimationSequence* sequence);
    /// The child steps with this area, which does not own it.
    void addArea(FCAnimationArea* child);

    /// Keeps what the target shows in the area, to be put back whenever a picture changes.
    void backup();
    /// Returns once the thread has begun. A routine of the caller's must set `started`; its parameter is the area
    /// unless one is given.
    void start(bool backupFirst, FCThread::Procedure routine = nullptr, void* parameter = nullptr);
    /// With `restore` the area is left showing frame 0 of every container over its background.
    void stop(bool restore);
    /// Stops, or waits for a stop that is under way.
    void end(bool restore);
    bool isRunning() const { return thread_.isRunning(); }

    /// One step, shown. False when the animation is over.
    bool update();
    bool step(FCRect& dirty, bool noAdvance);
    void refresh(const FCRect& rect);

    bool operator==(const FCAnimationArea& other) const { return target == other.target && area == other.area; }

    FCViewport* window = nullptr;
    FCVSurface* target = nullptr;
    FCRect area;
    FCXSortableList<FCAnimationContainer> containers;
    FCXList<FCAnimationArea> children;
    FCEvent started{true, false};
    std::atomic<bool> stopRequested = false;
    std::atomic<bool> paused = false;

    /// When the animation ends by itself, `notifyCode` is posted to the target; without one, a space key to the
    /// window's parent. `endLock` guards the three.
    FCCriticalSection endLock;
    bool notifyAtEnd = false;
    int notifyCode = 0;
    FCClickMap* notifyTarget = nullptr;

private:
    FCAnimationContainer& defaultContainer();
    void runFrameLoop();
    void notifyEnd();
    void restoreBackground(FCRect& dirty);
    void showFirstFrames();

    std::unique_ptr<FCVSurface> backup_;
    FCThread thread_;
    FCThread stopper_;
    FCCriticalSection lock_;      // starting and stopping
    FCCriticalSection stepLock_;  // drawing; never held while waiting for a window
};
