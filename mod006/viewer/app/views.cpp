// Views: the presets read from view files, the two rankings computed from the latest readings, and the user's copy of
// a preset saved whenever the user changes it.
#include <algorithm>

#include "lib/core/files/path_name.h"
#include "lib/core/text/lyt.h"
#include "mod006/lib/screen/host_screen.h"
#include "mod006/viewer/app/kestrum_viewer.h"

namespace {

constexpr int kMapLayer = 300;
constexpr int kControlBar = 820, kFirstPageCode = 70;
constexpr POINT kFirstPageScroll{1503, 1368};
constexpr POINT kDefaultScroll{1380, 1684};
// Indexed by post, giving the slot: post 0 goes to slot 10 and post 12 to slot 0. Each of the
// sixteen slots appears once, so no post displaces another.
constexpr int kDefaultSlotOf[] = {10, 11, 4, 6, 14, 7, 15, 2, 8, 9, 12, 13, 0, 1, 3, 5};
constexpr int kScrollTime = 100;
constexpr int kScrollCurve = 2;
constexpr int kCategories = 5;
constexpr FCRect kRankingCentre{230, 24, 794, 552};
constexpr int kEmptyFrameLevel = 6;
// Ordered like the option items from code 22 on: the first five stand for categories 0 to 4, the
// sixth for tap water.
constexpr std::uint32_t kCategoryChecks[] = {0x20, 0x10, 0x8, 0x4, 0x2, 0x1};

/// The bit that includes a post in a ranking; 0 for posts that never rank.
std::uint32_t includeBitOf(const MData& post) {
    // Tested before the category, so tap water follows its own option whatever category the post
    // carries.
    if (post.unitKind == kUnitDrinkingWater)
        return KestrumViewer::kTapWater;
    if (post.category < 0 || post.category >= kCategories)
        return 0;
    return std::uint32_t{KestrumViewer::kCategoryFirst} << post.category;
}

/// The option bits of a ranking that the ranking options' items hold.
std::uint32_t rankingOptions(std::uint32_t checks) {
    std::uint32_t flags = (checks & KestrumViewer::kCheckAscending) ? std::uint32_t{KestrumViewer::kAscending} : 0u;
    // Checks of 0x21 select items 0 and 5, which include category 0 and tap water.
    for (int item = 0; item < static_cast<int>(std::size(kCategoryChecks)); ++item)
        if (checks & kCategoryChecks[item])
            flags |= item < kCategories ? std::uint32_t{KestrumViewer::kCategoryFirst} << item
                                        : std::uint32_t{KestrumViewer::kTapWater};
    return flags;
}

}  // namespace

FCString KestrumViewer::viewPath(int page, bool user) {
    FCString path(user ? "userdata\\view" : "res\\c\\view");
    return path.appendInt(page).append(".lyt");
}

// Returns at most kSlotCount posts, best first. The pointers still belong to posts and are valid
// only while it holds them.
std::vector<MData*> KestrumViewer::rankedPosts(std::uint32_t flags) const {
    struct Keyed {
        double key;
        MData* post;
    };
    std::vector<Keyed> keyed;
    for (const auto& [index, post] : posts) {
        const std::uint32_t bit = includeBitOf(*post);
        if (!bit || !(flags & bit))
            continue;
        double key = 0;
        // A post that cannot supply the value or change is left out, not ranked as 0.
        if ((flags & kRankByChange) ? post->latestChange(key) : post->latestValue(key))
            keyed.push_back({key, post.get()});
    }
    const bool ascending = (flags & kAscending) != 0;
    // Stable, so posts with equal keys keep their order in posts and do not swap places between
    // refreshes.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [ascending](const Keyed& a, const Keyed& b) { return ascending ? a.key < b.key : a.key > b.key; });
    std::vector<MData*> ranked;
    for (const Keyed& entry : keyed)
        if (ranked.size() < kSlotCount)
            ranked.push_back(entry.post);
    return ranked;
}

// Switches to a page, or ranks the current one again. A plain request for the page already shown
// does nothing, whereas a ranking request goes on, because its readings or options may have
// changed.
void KestrumViewer::selectPage(std::uint32_t flags, int wanted, int fadeTime) {
    if (flags & kRankingRequest) {
        // -1 means the page on screen, and is ignored unless that page is a ranking.
        if (wanted == -1) {
            if (!isRankingPage())
                return;
            wanted = page;
        }
        if (wanted == kFirstRankingPage)
            flags |= kRankByValue;
        else if (wanted == kFirstRankingPage + 1)
            flags |= kRankByChange;
        flags |= rankingOptions(checks);
    } else if (wanted == page) {
        return;
    }
    if (wanted < 0 || wanted >= kPageCount)
        return;
    const FCString user = viewPath(wanted, true);
    const FCString factory = viewPath(wanted, false);
    // No page is shown yet, so there is no old button to enable. A missing file is accepted here
    // because applyView then falls back to the default slots.
    if (page < 0 || page >= kPageCount) {
        enablePageButton(wanted, false);
        page = wanted;
        applyView(isFile(user) ? user : factory, flags, fadeTime, 0, 0);
        return;
    }
    // Holding shift bypasses the user's copy and brings back the supplied view.
    const FCString& chosen = shiftHeld() ? factory : (isFile(user) ? user : factory);
    if (!isFile(chosen))
        return;
    // The old button is enabled first: when a ranking is refreshed both calls concern the same
    // button, and it must end up disabled.
    enablePageButton(page, true);
    enablePageButton(wanted, false);
    // Set before applyView, which picks the fallback position by page and stores the new scroll
    // position under it.
    page = wanted;
    applyView(chosen, flags, fadeTime, pageScroll[wanted].x, pageScroll[wanted].y);
}

void KestrumViewer::enablePageButton(int pageOfButton, bool on) {
    FCLayerViewport* screen = host_.viewportHost.viewport;
    if (!screen)
        return;
    HostScreen buttons(*screen);
    const int layer = screenLayer(kControlBar), code = kFirstPageCode + pageOfButton;
    on ? buttons.enableSelectItem(layer, code) : buttons.disableSelectItem(layer, code);
}

void KestrumViewer::scrollMapTo(int x, int y, int time) {
    const int layer = host_.cmdLid2lid(kMapLayer);
    const FCRect map = layerRect(layer);
    // Scrolling the map right and down moves its layer left and up, hence the signs: position
    // (1380, 1684) puts the layer's corner at (-1380, -1684). No move is started when it is
    // already there.
    if (map.left != -x || map.top != -y) {
        host_.tmMoveEngine(0, time, layer, -x, -y, kScrollCurve, -1, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0, false);
    }
    // Remembered even without a move, since saveView writes this position.
    if (page >= 0 && page < kPageCount)
        pageScroll[page] = {x, y};
}

void KestrumViewer::fillSlot(GraphSlot& slot, MData* post, std::uint32_t viewFlags, int fadeTime) {
    slot.attach(post, fadeTime, true);
    if (viewFlags & kDrawLinksAtOnce)
        drawSlotLink(slot);
    if (viewFlags & kRedrawSlots)
        slot.draw();
}

void KestrumViewer::applyView(const FCString& path, std::uint32_t viewFlags, int fadeTime, int x, int y) {
    // Empties the slots first, so that those the new view does not fill keep no post from the old
    // one.
    for (GraphSlot& slot : slots)
        if (slot.post)
            slot.attach(nullptr, 0, false);
    drawLinks(false, nullptr);
    if (path.empty() || !isFile(path)) {
        if (viewFlags & kScrollToView)
            scrollMapTo(x, y, kScrollTime);
        for (int index = 0; index < static_cast<int>(std::size(kDefaultSlotOf)); ++index)
            if (MData* post = findPost(index))
                fillSlot(slots[kDefaultSlotOf[index]], post, viewFlags, fadeTime);
        return;
    }
    UxLyt view(path);
    view.markModified(false);
    UxPair<int> position{};
    const POINT fallback = page == 0 ? kFirstPageScroll : kDefaultScroll;
    if (!view.getData(position, "POS"))
        position = {fallback.x, fallback.y};
    // Capped so that a larger number in the file cannot index past the slots.
    const int count = std::min(view.intOr("N_VIEW", kSlotCount), kSlotCount);

    // A ranking ignores the posts and position in the file: the best post goes to slot 0, and the
    // map is centred on that slot instead.
    if (viewFlags & (kRankByValue | kRankByChange)) {
        const std::vector<MData*> ranked = rankedPosts(viewFlags);
        for (std::size_t k = 0; k < ranked.size(); ++k)
            fillSlot(slots[k], ranked[k], viewFlags, fadeTime);
        centerOnSlot(slots[0], kScrollTime, kRankingCentre);
        return;
    }
    if (viewFlags & kScrollToView)
        scrollMapTo(position.first, position.second, kScrollTime);
    for (int k = 0; k < count; ++k) {
        const int index = view.intOr("VIEW", -1, k);
        // -1 marks a slot saved empty and is also the default for an absent entry. Its frame is
        // faded at once to the empty level and the layer above it to 0. An index with no matching
        // post leaves the slot empty without this fade.
        if (index == -1) {
            host_.tmFade(0, slots[k].layer, kEmptyFrameLevel, slots[k].layer + 1, 0, -1, 0, -1, 0);
        } else if (MData* post = findPost(index)) {
            fillSlot(slots[k], post, viewFlags, fadeTime);
        }
    }
}

// Writes the keys that applyView reads. The posts come from the slots as they are now, so the page
// passed should be the one on screen.
void KestrumViewer::saveView(int saved) const {
    if (saved < 0 || saved >= kPageCount)
        return;
    UxLyt view(viewPath(saved, true));
    view.setData("POS", {pageScroll[saved].x, pageScroll[saved].y});
    view.setInt("N_VIEW", kSlotCount);
    for (int k = 0; k < kSlotCount; ++k)
        view.setInt("VIEW", slots[k].post ? slots[k].post->index : -1, k);
}

void KestrumViewer::clickRankingOption(int code) {
    constexpr int kDescendingItem = 20, kAscendingItem = 21, kFirstCategoryItem = 22;
    constexpr int kCategoryItems = static_cast<int>(std::size(kCategoryChecks));
    if (code == kDescendingItem || code == kAscendingItem) {
        // The order's two checks do not step on a press: the one clicked turns on and the other off.
        const bool ascending = code == kAscendingItem;
        // Clicking the order that is already on changes no check, but the ranking below still runs
        // again.
        if (itemState(code) == 0) {
            setItemState(code, 1);
            setItemState(ascending ? kDescendingItem : kAscendingItem, 0);
            checks = ascending ? checks | kCheckAscending : checks & ~kCheckAscending;
        }
    } else if (code >= kFirstCategoryItem && code < kFirstCategoryItem + kCategoryItems) {
        // Reads back all six items, not just the clicked one, so checks agrees with what the items
        // show.
        for (int item = 0; item < kCategoryItems; ++item)
            checks =
                itemState(kFirstCategoryItem + item) ? checks | kCategoryChecks[item] : checks & ~kCategoryChecks[item];
    } else {
        return;
    }
    // With -1 this redraws only when a ranking is on screen; otherwise the new checks wait for the
    // next ranking request.
    selectPage(kRankingRequest | kRedrawSlots | kDrawLinksAtOnce | kScrollToView, -1, 0);
}
