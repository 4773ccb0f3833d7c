/*
 * Ties the viewer to the game around it: it sets up the graph slots, finds posts and the slots
 * that show them, and passes requests for time, keys and layers on to the host and the services. A
 * fetch gets the viewer itself as its context, and through it reaches the posts, the clock and
 * redrawPost.
 */
#include <windows.h>

#include "mod006/viewer/app/kestrum_viewer.h"

#include "lib/core/system/services.h"
#include "mod006/viewer/app/text_area.h"
#include "runtime/host/scenario.h"
#include "runtime/host/scenario_manager.h"

namespace {

constexpr int kJapanHours = 9;

}  // namespace

HANDLE stopEventOf(QuilletSystem& host) {
    const FCScenario* scenario = host.scenarioPtr();
    return scenario && scenario->manager ? scenario->manager->stopEvent.handle() : nullptr;
}

KestrumViewer::KestrumViewer(QuilletSystem& host, Fetcher& fetcher) : host_(host), fetcher_(fetcher) {
    for (int k = 0; k < kSlotCount; ++k) {
        slots[k].index = k;
        // Each slot points back to this object, so the viewer must stay at its address while the
        // slots are in use.
        slots[k].owner = this;
    }
}

KestrumViewer::~KestrumViewer() {
    markers.clear();
    // The links outlive this body, so their marker pointers are cleared once the panels are gone.
    for (auto& [code, link] : mapLinks)
        link->marker = nullptr;
}

MData* KestrumViewer::findPost(int index) {
    const auto found = posts.find(index);
    return found == posts.end() ? nullptr : found->second.get();
}

UxTimeCore KestrumViewer::localNow() const {
    return UxTimeCore();
}

UxTimeCore KestrumViewer::utc9Now() const {
    UxTimeCore now;
    now.setNowZone(kJapanHours, 0);
    return now;
}

std::uint32_t KestrumViewer::ticks() const {
    return ClockService::current().ticks();
}

void KestrumViewer::redrawPost(const MData& post) {
    if (GraphSlot* slot = slotOfPost(&post))
        slot->draw();
}

int KestrumViewer::getTimeLine(FCString& out, const char* account, const char* consumerKey, const char* consumerSecret,
                               const char* application) {
    return host_.getTwitterTimeLine(out, account, consumerKey, consumerSecret, application);
}

FCRect KestrumViewer::layerRect(int layer) const {
    const FCLayerSurface* surface = host_.viewportHost.layer(layer);
    return surface ? surface->position : FCRect();
}

bool KestrumViewer::shiftHeld() {
    return InputService::current().isKeyDown(VK_SHIFT);
}

GraphSlot* KestrumViewer::slotOfPost(const MData* post) {
    // Empty slots hold a null post, so a null argument would otherwise match the first of them.
    if (!post)
        return nullptr;
    for (GraphSlot& slot : slots)
        if (slot.post == post)
            return &slot;
    return nullptr;
}

FetchContext KestrumViewer::fetchContext() {
    // The end of the game ends a pause between two requests too.
    const auto pause = [stop = stopEventOf(host_)](unsigned milliseconds) {
        // A wait on the stop event returns early when it is set. Without an event the wait would
        // fail at once and give no pause, so Sleep takes its place.
        if (stop)
            WaitForSingleObject(stop, milliseconds);
        else
            Sleep(milliseconds);
    };
    return FetchContext{fetcher_, fetchSettings, *this, this, pause};
}
