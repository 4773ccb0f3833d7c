// When the posts are fetched: on the reload buttons, when their interval has passed, and one at a time.
#include "mod006/viewer/app/kestrum_viewer.h"

#include "runtime/host/exceptions.h"

namespace {

constexpr int kPageBlock = 64 * 1024;
constexpr int kLoadingLayer = 835;
constexpr int kLoadingCg = 334;
constexpr int kLoadingOffsetX = 20, kLoadingOffsetY = 26;
constexpr int kLoadingX = 671, kLoadingY = 496;  ///< for a post that no slot shows
constexpr int kUpdateStatusPost = 99;
constexpr int kCameraPost = 84;

}  // namespace

// The mark tells fetchPost that a post is done in this pass. Each pass clears the marks before it
// starts, so that none is skipped by mistake, and again when it ends.
void KestrumViewer::clearFetchMarks() {
    for (auto& [index, post] : posts)
        post->setFlag(MData::fetchedThisPass, false);
}

// Puts the sign inside the frame of the slot that shows the post: a frame at (100, 50) gives (120,
// 76).
void KestrumViewer::showLoading(const MData& post) {
    int x = kLoadingX, y = kLoadingY;
    if (const GraphSlot* slot = slotOfPost(&post)) {
        const FCRect frame = layerRect(slot->layer);
        x = frame.left + kLoadingOffsetX;
        y = frame.top + kLoadingOffsetY;
    }
    host_.billboard(host_.cmdLid2lid(kLoadingLayer), kLoadingCg, x, y, 100, 9, 16, -2, 0, 0, 0, 0, -1, -1, 0, 0);
}

// Takes null and ignores it. A post that no slot shows is fetched only if it has the refreshHidden
// flag.
void KestrumViewer::refreshPost(MData* post) {
    if (!post || (!slotOfPost(post) && !post->hasFlag(MData::refreshHidden)))
        return;
    fetchWithMark(*post);
}

void KestrumViewer::fetchWithMark(MData& post) {
    // A pass of fetches ends with the game, which a fetch that has just failed for it leaves to the loop.
    if (const HANDLE stop = stopEventOf(host_); stop && WaitForSingleObject(stop, 0) == WAIT_OBJECT_0)
        throw ExitScenarioException();
    showLoading(post);
    fetchPost(post);
    if (post.index == kCameraPost)
        showBarPicture();
    host_.removeBillboardEx(host_.cmdLid2lid(kLoadingLayer), 0, 100, nullptr);
}

void KestrumViewer::refreshAlone(MData* post) {
    clearFetchMarks();
    refreshPost(post);
    clearFetchMarks();
}

// Updates one post, or its whole group in one go. The group's members are all marked, so a pass
// that later reaches them returns at once: fetching post 8 of group 8 also covers post 9.
void KestrumViewer::fetchPost(MData& post) {
    if (post.hasFlag(MData::fetchedThisPass))
        return;
    FetchContext context = fetchContext();
    const auto fetched = [&](MData& one) {
        one.setFlag(MData::fetchedThisPass, true);
        if (slotOfPost(&one))
            redrawPost(one);
        one.save();
        // Tells the input loop that readings have changed, which makes it look at the ranking page
        // again.
        fetchStamp = static_cast<int>(ticks());
    };
    if (post.group == 0) {
        post.updateAlone(context);
        fetched(post);
        return;
    }
    // One buffer, handed to each member of the group in turn.
    FCString page(kPageBlock);
    const int group = post.group;
    for (auto& [index, member] : posts) {
        if (member->group != group)
            continue;
        member->update(page, context);
        fetched(*member);
    }
}

// With SHIFT only the status post is fetched, not the whole list.
void KestrumViewer::refreshAll() {
    if (shiftHeld()) {
        refreshAlone(findPost(kUpdateStatusPost));
        return;
    }
    clearFetchMarks();
    for (auto& [index, post] : posts)
        refreshPost(post.get());
    clearFetchMarks();
}

void KestrumViewer::refreshShown() {
    if (shiftHeld()) {
        refreshAlone(findPost(kUpdateStatusPost));
        return;
    }
    clearFetchMarks();
    for (GraphSlot& slot : slots)
        if (slot.post)
            refreshPost(slot.post);
    clearFetchMarks();
}

// An interval of 0 keeps a post out of this pass. One with 600000, last fetched at tick 100000, is
// due from 700000 on.
void KestrumViewer::refreshDue() {
    clearFetchMarks();
    const std::uint32_t now = ticks();
    for (auto& [index, post] : posts)
        if (post->refreshInterval != 0 && now - post->lastFetchTick >= post->refreshInterval)
            refreshPost(post.get());
    clearFetchMarks();
}
