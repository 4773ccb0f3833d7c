// The viewer's loop: what each result of the input wait does, until the game ends.
#include "mod006/lib/screen/host_screen.h"
#include "mod006/viewer/app/kestrum_viewer.h"
#include "runtime/host/exceptions.h"

namespace {

constexpr int kControlBar = 820, kDragLayer = 855, kMapLayer = 300;
constexpr int kWaitTimeout = 1000;
constexpr unsigned kWaitFlags = HostScreen::kNoKeyRelease | HostScreen::kCapturePresses;
// Timeouts are counted, and input between them does not reset the count.
constexpr int kIdleRounds = 10;
constexpr std::uint32_t kRankingRefreshAge = 5000;
constexpr int kPopupClosing = -2;
constexpr std::uint32_t kPopupHideDelay = 2000;
constexpr FCRect kSlotsFree{220, 16, 804, 560};  ///< a press here drags the map only with SHIFT
constexpr FCRect kCentreRect{230, 24, 794, 552};
constexpr int kMarkerHalf = 12;
constexpr int kRankingPageFlags = 0x80000007, kPresetPageFlags = 7;
// Code 50 belongs to slot 0 and 65 to slot 15.
constexpr int kFirstSlotInfo = 50, kLastSlotInfo = 65;
// The page is the code minus 70, so the ranking codes 88 and 89 are pages 18 and 19.
constexpr int kFirstPageCode = 70, kLastPageCode = 89, kFirstRankingCode = 88;
constexpr int kFirstRankingItem = 20, kLastRankingItem = 27, kFirstCategoryItem = 22;
constexpr int kFirstCommandCode = 30, kLastCommandCode = 41;
constexpr int kStatusPost = 99;
constexpr const char* kHelpPage = "help\\index.html";

/// The screen's buttons and checks, and those of the detail window.
enum Item {
    // The values run on from here: kWindCheck is 14, kPowerCheck 15 and kAutoLinkCheck 19. map.cpp
    // has 14 and 15 as constants of its own, and the ranking items start at 20, so an item put in
    // between would break both.
    kReloadAll = 10,
    kReloadShown,
    kShowPosts,
    kNormalise,
    kWindCheck,
    kPowerCheck,
    kHelp,
    kLiveCamera,
    kSeismicMap,
    kAutoLinkCheck,
    kDetailReload = 90,
    kDetailPage,
    kDetailClose,
};
constexpr int kHoverCentreTime = 50;
constexpr int kJumpTime = 200, kJumpCurve = 2;
constexpr unsigned kSaveAfterScroll = 0x1;
constexpr int kClearFadeTime = 250;

/// Results that are neither input nor item events: sound notes, engine commands and drops.
bool isIgnoredClass(int code) {
    const int kind = code & ItemId::kClassBits;
    return kind == WaitResult::kSoundRecord || kind == WaitResult::kCommand || kind == WaitResult::kDropped ||
           kind == WaitResult::kExtraEvent || kind == WaitResult::kSystemKey;
}

/// The nine places that the keys "1".."9" scroll the map to.
constexpr POINT kJumps[] = {{0, 2295},    {362, 2003}, {806, 1876}, {1080, 1670}, {1380, 1684},
                            {1503, 1368}, {1503, 842}, {1593, 326}, {2009, 208}};

// Picture for the marker that follows the pointer while a post is dragged; kinds without one of
// their own share 350.
int markerCg(int unitKind) {
    switch (unitKind) {
        case 3: return 352;
        case kUnitDrinkingWater: return 351;
        case kUnitSeawater: return 353;
        default: return 350;
    }
}

}  // namespace

// The loop has no exit of its own and ends only by an exception. The handler closes the detail
// window and the screen, then passes the exception on to the caller.
void KestrumViewer::run() {
    FCLayerViewport* screen = host_.viewportHost.viewport;
    if (!screen)
        throw ExitScenarioException();
    screenLayer(821);
    // The game may end while the screen is built, which fetches what its windows show.
    try {
        buildScreen();
        HostScreen wait(*screen);
        wait.resetPointer(false);
        screen->inputWait.options = HostScreen::kKeepTimeoutPoint;
        const FCLVWaitParam param{
            .timeout = kWaitTimeout, .flags = kWaitFlags, .startTick = ClockService::current().ticks()};
        // The viewer outlives a run, so what the last run left here has to be reset.
        drag_ = Drag::None;
        idleCount_ = 0;
        for (;;)
            handleInput(wait.waitInput(param));
    } catch (...) {
        closeDetail();
        closeScreen();
        throw;
    }
}

// Sorts a result by its class bits: timeouts first, then pointer, keys and clicks. Items reach
// onItem only after the map's own links have been taken out.
void KestrumViewer::handleInput(int code) {
    if (code == WaitResult::kTimeout) {
        // Every tenth timeout starts a look for posts whose interval has passed.
        if (++idleCount_ >= kIdleRounds) {
            refreshDue();
            if (fetchStamp != kNoStamp) {
                if (isRankingPage() && ticks() - static_cast<std::uint32_t>(fetchStamp) >= kRankingRefreshAge)
                    selectPage(kRankingPageFlags, -1, 0);
                fetchStamp = kNoStamp;
            }
            idleCount_ = 0;
        }
        // A pointer at rest brings no pointer results, so the popup's delay is finished from here.
        if (popupState == kPopupClosing && ticks() - popupHideTick >= kPopupHideDelay)
            hidePopup(true);
        return;
    }
    if (code < 0 || isIgnoredClass(code))
        return;
    const int kind = code & ItemId::kClassBits;
    if (kind == WaitResult::kPointer) {
        onPointer();
        return;
    }
    if (kind == WaitResult::kKey) {
        const int key = code & 0xFF;
        if (key >= '1' && key <= '9') {
            // Key '3' takes the third place, (806, 1876), as the top left corner of the screen.
            const POINT jump = kJumps[key - '1'];
            scrollMap(jump.x, jump.y, kSaveAfterScroll, kJumpTime, kJumpCurve, nullptr);
        } else if (key == 'I') {
            // Empties all slots, then redraws the links, which would otherwise still lead from
            // them.
            for (GraphSlot& slot : slots)
                slot.attach(nullptr, kClearFadeTime, true);
            drawLinks(false, nullptr);
        }
        return;
    }
    if (kind == WaitResult::kClick)
        code &= ~ItemId::kClassBits;
    else if (kind != 0)
        return;
    const int layer = ItemId::layerOf(code), itemCode = ItemId::codeOf(code);
    // On the map layer the item code is the key of a map link. This has to come before onItem,
    // where the same number could mean a button.
    if (layer == screenLayer(kMapLayer) && itemCode > 0) {
        if (const auto link = mapLinks.find(itemCode); link != mapLinks.end() && !link->second->address.empty())
            host_.openURL(link->second->address.c_str(), nullptr);
        return;
    }
    if (itemCode == 0)
        return;
    onItem(itemCode);
}

// Follows a drag from start to end, or the hovering pointer when there is none. Steps are measured
// from the pointer of the previous call, so each case must break and not return, or lastPointer_
// would go stale and the next step would be too long.
void KestrumViewer::onPointer() {
    FCLayerViewport& screen = *host_.viewportHost.viewport;
    const FCPoint pointer = screen.inputWait.pointer;
    const unsigned phase = screen.buttonState & HostScreen::kDragPhase;
    const FCPoint moved{pointer.x - lastPointer_.x, pointer.y - lastPointer_.y};
    const int dragLayer = screenLayer(kDragLayer);
    switch (phase) {
        case HostScreen::kDragStarted: {
            // What is dragged depends on where the button went down; the pointer may have left the
            // marker since.
            const FCPoint press = screen.inputWait.pressPoint;
            if (MData* post = postAt(press.x, press.y)) {
                draggedPost_ = post;
                host_.billboard(dragLayer, markerCg(post->unitKind), pointer.x - kMarkerHalf, pointer.y - kMarkerHalf,
                                0, 1, 16, -2, 0, 0, 0, 0, -1, -1, 0, 0);
                drag_ = Drag::Post;
            } else {
                const FCRect bounds = screen.surface.bounds();
                // A press at (100, 300) drags the map as it is; one at (500, 300) lies among the
                // slots' free middle and needs SHIFT.
                const bool outside = !kSlotsFree.isInside(press.x, press.y) && bounds.isInside(press.x, press.y);
                drag_ = shiftHeld() || outside ? Drag::Map : Drag::None;
            }
            break;
        }
        case HostScreen::kDragging:
            if (drag_ == Drag::Post) {
                const FCRect at = layerRect(dragLayer);
                host_.viewportHost.moveLayer(dragLayer, at.left + moved.x, at.top + moved.y);
            } else if (drag_ == Drag::Map) {
                dragMap(moved.x, moved.y);
            }
            break;
        case HostScreen::kDragEnded:
            if (drag_ == Drag::Post) {
                const FCRect at = layerRect(dragLayer);
                host_.viewportHost.moveLayer(dragLayer, at.left + moved.x, at.top + moved.y);
                // Dropping a post on the slot that shows it empties the slot; on another slot it
                // replaces what is there. Dropped beside the slots, it changes nothing.
                if (GraphSlot* slot = slotAt(pointer.x, pointer.y)) {
                    if (slot->post == draggedPost_)
                        assignPost(0, *slot, nullptr);
                    else
                        assignPost(1, *slot, draggedPost_);
                    // Comes after the assignment, since it looks through the slots for the power
                    // post.
                    clearPowerCheck(true);
                    saveView(page);
                }
                host_.removeBillboardEx(dragLayer, 1, 0, nullptr);
            } else if (drag_ == Drag::Map) {
                dragMap(moved.x, moved.y);
                // Takes up the candidates chosen by the last dragMap, so this must follow that
                // call.
                if (flags & kAutoLink)
                    applyAutoLinks();
                saveView(page);
            }
            drag_ = Drag::None;
            draggedPost_ = nullptr;
            break;
        default:
            // On a ranking page, pointing at a graph brings its post into view; a marker already
            // inside the rectangle does not move the map.
            if (isRankingPage())
                if (const GraphSlot* slot = slotAt(pointer.x, pointer.y))
                    centerOnSlot(*slot, kHoverCentreTime, kCentreRect);
            if (const MData* post = postAt(pointer.x, pointer.y))
                showPopup(*post);
            else
                hidePopup(false);
            break;
    }
    lastPointer_ = pointer;
}

// Sends an item code to its handler by number range: slots, pages, ranking options, command links,
// and last the single buttons. The ranges do not overlap.
void KestrumViewer::onItem(int code) {
    if (code >= kFirstSlotInfo && code <= kLastSlotInfo) {
        hidePopup(true);
        const GraphSlot& slot = slots[code - kFirstSlotInfo];
        if (!slot.post)
            return;
        // Such a post opens a web page in place of the detail window: the status post's page, else
        // its data address, else updatePage.
        if (slot.post->hasFlag(MData::stopped) && !slot.post->hasFlag(MData::closed)) {
            const MData* status = findPost(kStatusPost);
            FCString address = status ? (status->pageUrl.empty() ? status->url : status->pageUrl) : FCString();
            if (address.empty())
                address = updatePage;
            if (!address.empty())
                host_.openURL(address.c_str(), nullptr);
            return;
        }
        openDetail(code - kFirstSlotInfo);
        return;
    }
    if (code >= kFirstPageCode && code <= kLastPageCode) {
        hidePopup(true);
        FCLayerViewport& screen = *host_.viewportHost.viewport;
        // The category item stands for all the ranking options, so they are switched only when the
        // kind of page changes. The lookup comes first, and the item's state is read only if it
        // succeeds.
        const bool optionsOn =
            HostScreen(screen).lookupItem(ItemId::of(screenLayer(kControlBar), kFirstCategoryItem), true) &&
            screen.layers[screenLayer(kControlBar)].isItemEnabled(kFirstCategoryItem);
        if (code >= kFirstRankingCode) {
            // A ranking page drops both checks before it is selected.
            clearWindCheck();
            clearPowerCheck(false);
            if (!optionsOn)
                enableRankingOptions(true);
            selectPage(kRankingPageFlags, code - kFirstPageCode, 0);
        } else {
            if (optionsOn)
                enableRankingOptions(false);
            clearWindCheck();
            selectPage(kPresetPageFlags, code - kFirstPageCode, 0);
            // Only after the page is selected do the slots show whether the power post is among
            // them, and the check stays on if it is.
            clearPowerCheck(true);
        }
        return;
    }
    if (code >= kFirstRankingItem && code <= kLastRankingItem) {
        clickRankingOption(code);
        return;
    }
    if (code >= kFirstCommandCode && code <= kLastCommandCode) {
        // The item code itself is the key of the link, as read from the factory file.
        if (const auto link = commandLinks.find(code); link != commandLinks.end() && !link->second->address.empty())
            host_.openURL(link->second->address.c_str(), nullptr);
        return;
    }
    hidePopup(true);
    switch (code) {
        case kReloadAll: refreshAll(); break;
        case kReloadShown: refreshShown(); break;
        // The check has already changed, so its state is the one now wanted.
        case kShowPosts: showGraphs(itemState(kShowPosts) != 0); break;
        case kNormalise: drawAllSlots(); break;
        case kWindCheck: clickWindCheck(); break;
        case kPowerCheck: showPowerGraph(itemState(kPowerCheck) != 0); break;
        case kHelp: host_.openURL(kHelpPage, nullptr); break;
        case kLiveCamera:
            if (!liveCameraPage.empty())
                host_.openURL(liveCameraPage.c_str(), nullptr);
            break;
        case kSeismicMap:
            if (!seismicPage.empty())
                host_.openURL(seismicPage.c_str(), nullptr);
            break;
        // Only sets the flag; the slots change with the next drag of the map.
        case kAutoLinkCheck: flags = itemState(kAutoLinkCheck) ? flags | kAutoLink : flags & ~kAutoLink; break;
        case kDetailReload:
            if (detailSlot >= 0)
                refreshAlone(slots[detailSlot].post);
            break;
        case kDetailPage:
            if (detailSlot >= 0 && slots[detailSlot].post) {
                const MData& post = *slots[detailSlot].post;
                // The data address stands in for a post without a page of its own.
                host_.openURL((post.pageUrl.empty() ? post.url : post.pageUrl).c_str(), nullptr);
            }
            break;
        case kDetailClose: closeDetail(); break;
        default: break;
    }
}
