#include "runtime/display/sprites/animation_area.h"

#include "lib/core/system/tick_timer.h"
#include "lib/core/ui/callback_guard.h"
#include "runtime/display/sprites/animation_sequence.h"
#include "runtime/display/sprites/animation_surface.h"
#include "runtime/display/windows/viewport.h"

namespace {

constexpr char kDefaultContainerName[] = "def$$FCAnimation";

template <class T>
std::unique_ptr<T> allocate(const char* where) {
    try {
        return std::make_unique<T>();
    } catch (const std::bad_alloc&) {
        throw NotEnoughMemoryException(where);
    }
}

/// The body of a thread, which must let no exception out.
std::function<void()> guarded(std::function<void()> work) {
    return [work = std::move(work)] {
        try {
            work();
        } catch (...) {
            showCurrentException(nullptr);
        }
    };
}

}  // namespace

int FCAnimationContainer::step(const FCAnimationArea& owner, FCRect& dirty, bool noAdvance, bool keep) {
    if (!sequence)
        return SequenceScanner::Hold;
    const int token = noAdvance ? 0 : sequence->next(keep);
    const int frame = token == SequenceScanner::End ? sequence->next(true) : token;
    if (frame >= 0 && enabled && frames && owner.target)
        drawFrame(owner, dirty, frame);
    return token;
}

void FCAnimationContainer::drawFrame(const FCAnimationArea& owner, FCRect& dirty, int frame) const {
    const SequenceScanner::Offset offset = sequence->state().offset;
    const FCPoint place{owner.area.left + x + offset.x, owner.area.top + y + offset.y};
    const FCSize size = frames->frameSize(frame);
    FCRect part = FCRect::fromXYWH(place.x, place.y, size.cx, size.cy);
    if (!part.intersect(owner.area))
        return;
    frames->draw(*owner.target,
                 {part.left, part.top, part.left - place.x, part.top - place.y, part.width(), part.height()}, frame);
    dirty.unite(part);
}

FCAnimationArea::~FCAnimationArea() {
    end(false);
}

void FCAnimationArea::onSilent(int) {
    const FCAutoLock locked(lock_);
    if (isRunning() && !paused.exchange(true))
        showFirstFrames();
}

void FCAnimationArea::onSound(int backupFirst) {
    const FCAutoLock locked(lock_);
    paused = false;
    start(backupFirst != 0);
}

void FCAnimationArea::onStop(bool async) {
    const FCAutoLock locked(lock_);
    if (!isRunning() || stopper_.isRunning())
        return;
    if (async && stopper_.start(guarded([this] { stop(true); })))
        SetThreadPriority(stopper_.handle(), THREAD_PRIORITY_ABOVE_NORMAL);
    else
        stop(true);
}

void FCAnimationArea::setWindow(FCViewport* viewport) {
    if (!viewport)
        return;
    window = viewport;
    target = &viewport->surface;
}

FCAnimationContainer& FCAnimationArea::defaultContainer() {
    for (FCAnimationContainer* container : containers)
        if (container->name == kDefaultContainerName)
            return *container;
    auto container = allocate<FCAnimationContainer>("FCAnimationArea - relate");
    container->name = kDefaultContainerName;
    container->order = 1;
    return *containers.add(std::move(container))->item;
}

void FCAnimationArea::relate(FCAnimationSurface* frames) {
    if (!frames)
        return;
    defaultContainer().frames = frames;
    if (area.isEmpty())
        area.setXYWH(area.left, area.top, frames->frameSize(0).cx, frames->frameSize(0).cy);
}

void FCAnimationArea::relate(FCAnimationSequence* sequence) {
    FCAnimationContainer& container = defaultContainer();
    if (sequence)
        container.sequence = sequence;
}

void FCAnimationArea::addArea(FCAnimationArea* child) {
    if (child)
        children.add(child, false);
}

void FCAnimationArea::backup() {
    if (area.isEmpty() || !target)
        return;
    const FCAutoLock locked(stepLock_);
    if (!backup_)
        backup_ = allocate<FCVSurface>("FCAnimationArea - backup");
    backup_->create(area.width(), area.height());
    backup_->copyPalette(*target);
    target->copyTo(*backup_, {0, 0, area.left, area.top, area.width(), area.height()});
}

void FCAnimationArea::start(bool backupFirst, FCThread::Procedure routine, void* parameter) {
    const FCAutoLock locked(lock_);
    if (!target || containers.empty() || isRunning())
        return;
    stopper_.wait();
    if (backupFirst)
        backup();
    started.reset();
    stopRequested = false;
    if (routine ? thread_.start(routine, parameter ? parameter : this)
                : thread_.start(guarded([this] { runFrameLoop(); })))
        started.wait();
}

void FCAnimationArea::stop(bool restore) {
    if (!isRunning())
        return;
    stopRequested = true;
    thread_.wait();
    stopRequested = false;
    if (restore)
        showFirstFrames();
}

void FCAnimationArea::end(bool restore) {
    const FCAutoLock locked(lock_);
    stopper_.wait();
    stop(restore);
}

void FCAnimationArea::runFrameLoop() {
    started.set();
    FCTickTimer timer;
    while (update())
        timer.waitInterval(kStepMilliseconds);
    notifyEnd();
}

void FCAnimationArea::notifyEnd() {
    const FCAutoLock locked(endLock);
    if (stopRequested || !notifyAtEnd)
        return;
    if (notifyTarget)
        notifyTarget->post(notifyCode);
    else if (window)
        window->postParent(WM_KEYDOWN, VK_SPACE);
}

bool FCAnimationArea::update() {
    if (stopRequested || !target || containers.empty())
        return false;
    if (paused)
        return true;
    FCRect dirty;
    const bool goesOn = step(dirty, false);
    if (!dirty.isEmpty())
        refresh(dirty);
    return goesOn;
}

void FCAnimationArea::showFirstFrames() {
    FCRect dirty;
    step(dirty, true);
    refresh(dirty);
}

bool FCAnimationArea::step(FCRect& dirty, bool noAdvance) {
    const FCAutoLock locked(stepLock_);
    bool goesOn = true;
    bool changes = noAdvance;
    for (const FCAnimationContainer* container : containers) {
        const int ahead = container->sequence ? container->sequence->lookahead() : SequenceScanner::Hold;
        goesOn &= ahead != SequenceScanner::End;
        if (container->enabled && ahead != SequenceScanner::Hold) {
            changes = true;
            break;
        }
    }
    if (changes)
        restoreBackground(dirty);
    for (FCAnimationContainer* container : containers)
        goesOn &= container->step(*this, dirty, noAdvance, changes) != SequenceScanner::End;
    for (FCAnimationArea* child : children)
        goesOn &= child->step(dirty, noAdvance);
    if (window && !dirty.isEmpty())
        window->invalidate(dirty.left, dirty.top, dirty.width(), dirty.height(), false);
    return goesOn;
}

void FCAnimationArea::restoreBackground(FCRect& dirty) {
    if (!backup_ || !target)
        return;
    backup_->copyTo(*target, {area.left, area.top, 0, 0, backup_->width(), backup_->height()});
    dirty.unite(area.left, area.top, backup_->width(), backup_->height());
}

void FCAnimationArea::refresh(const FCRect& rect) {
    if (window) {
        window->update();
        window->updateMagnifiers(rect);
    } else if (target) {
        target->invalidate(&rect);
    }
}
