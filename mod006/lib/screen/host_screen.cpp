/*
 * Turns pointer records, keys, pad bits, requests and time-outs into one integer that says what
 * the player did, while keeping the hovered and pressed select items up to date. `waitInput`
 * collects the events to wait for and then works in rounds: it arms the key input, waits for one
 * slice and passes the outcome to a handler. An empty optional from a handler means another round,
 * a value ends the wait. The handlers share a `Wait` record for the one call and the screen's
 * `inputWait` for what outlasts it. Calls to items go from an id through `validLayerOf` to the
 * layer that holds them.
 */
#include "mod006/lib/screen/host_screen.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "lib/core/system/services.h"
#include "lib/protocol/game_screen.h"
#include "runtime/display/layers/select_item.h"
#include "runtime/host/exceptions.h"
#include "runtime/host/scenario.h"
#include "runtime/host/scenario_manager.h"

namespace {

constexpr DWORD kKeyReleasePoll = 50;
constexpr DWORD kShortWaitLimit = 250;  ///< a time-out below this is the length of a round
constexpr DWORD kRoundLength = 100;
constexpr DWORD kIdleSlice = 250;
constexpr DWORD kCallerBaseStep = 50;
constexpr DWORD kHoverRefresh = 250;
constexpr int kDragThreshold = 2;
// Not 0, because 0 is what `hitTest` gives when no layer is hit, and a press there can be captured
// too.
constexpr int kNoItem = -1;

// The request word: bit 16 asks for an answer at the next time-out, bit 23 with 21 for the end, and bit 23 stops
// the Enter unless bit 20 asks for it.
constexpr int kRequestPending = 0x10000;
constexpr int kRequestEnterToo = 0x100000;
constexpr int kRequestEnd = 0x200000;
constexpr int kRequestQuiet = 0x800000;

// Key values of the scenario manager.
constexpr int kIgnoredKey = -3;
constexpr int kTimeoutKey = -2;
constexpr int kSystemKeyFirst = 0xFFF1;
constexpr int kSystemKeySecond = 0xFFF2;
// The value of VK_BACK; the virtual keys below it are mostly the mouse buttons, which arrive as
// pointer records instead.
constexpr int kLowestKey = 8;

/// Clears the manager's wait for input and gives the key that it took, if any.
int disarmInput(FCZuvov& manager) {
    // The flag drops before the event is set, so a thread woken by the event does not find the
    // manager still waiting.
    manager.waiting = false;
    manager.inputEvent.set();
    return manager.inputCode;
}

}  // namespace

/// What one wait keeps between its rounds.
struct HostScreen::Wait {
    DWORD timeout;
    unsigned flags;
    int columns;
    int rows;
    const int* grid;
    const FCLVLinkRecord* links;
    DWORD startTick;
    DWORD base;  ///< of the time-out
    // The manager's input code, read after each wait whichever object ended it. Some pointer and
    // request answers use it as well.
    int key = 0;
    unsigned padBits = 0;

    bool capturing() const { return flags & kCapturePresses; }
    bool tracking() const { return flags & (kTrackDrags | kCapturePresses); }
    // The unsigned subtraction stays right when the tick counter wraps: base 0xFFFFFFF0 and now
    // 0x10 give 32. INFINITE is tested first, as it is itself just a large number.
    bool timedOut(DWORD now) const { return timeout != INFINITE && now - base >= timeout; }
};

// On return `inputEnabled` is still true; `endInput` is what turns it off. Without a manager the
// wait listens only to the pointer event and `extraEvent`, with neither keys, pad nor stop.
int HostScreen::waitInput(DWORD timeout, unsigned flags, int columns, int rows, const int* grid,
                          const FCLVLinkRecord* links, HANDLE extraEvent, DWORD startTick) {
    InputService& input = InputService::current();
    ClockService& clock = ClockService::current();
    InputWaitState& state = screen_.inputWait;
    if (!(flags & kNoKeyRelease)) {
        // Holds the wait back until the keys are up, so that the press that ended one wait does
        // not also answer the next.
        for (const int key : {VK_RETURN, VK_SPACE, VK_ESCAPE}) {
            for (input.isKeyDown(key); input.isKeyDown(key);)
                clock.sleep(kKeyReleasePoll);
        }
    }
    state.navigationKey = 0;
    state.navigationOrigin = 0;
    FCZuvov* manager = screen_.scenario ? screen_.scenario->manager : nullptr;

    std::vector<WaitObject> objects{{screen_.inputEvent.handle(), WaitObject::Pointer}};
    if (manager) {
        objects.push_back({manager->stopEvent.handle(), WaitObject::Stop});
        // Called here just to get the handle for the list, hence the disarming right after; the
        // real arming happens at the start of each round.
        objects.push_back({manager->armInput(0), WaitObject::Key});
        disarmInput(*manager);
        if (screen_.pad.present && screen_.joystickEvent.handle())
            objects.push_back({screen_.joystickEvent.handle(), WaitObject::Pad});
    }
    if (extraEvent)
        objects.push_back({extraEvent, WaitObject::Extra});
    // Must keep the order of `objects`, because the index in the wait's result is used to look up
    // the kind there.
    std::vector<HANDLE> handles;
    for (const WaitObject& object : objects)
        handles.push_back(object.handle);

    screen_.inputEnabled = true;
    // Drops clicks made before this wait so that they cannot answer it. With kKeepQueue they stay,
    // and the first rounds take them.
    if (!(flags & kKeepQueue)) {
        send(kScreenClearInput);
        screen_.inputEvent.reset();
    }
    Wait wait{timeout, flags, columns, rows, grid, links, startTick, clock.ticks()};
    screen_.pad.lastBits = -1;
    state.endFlags = 0;
    // A time-out is noticed between rounds, so a short one becomes the round itself: 80 gives
    // rounds of 80, while 1000 or INFINITE gives rounds of 100.
    state.slice = static_cast<int>(timeout < kShortWaitLimit ? timeout : kRoundLength);
    // Puts the idle slice back on every way out, the many returns as well as the exception at a
    // stop.
    struct SliceReset {
        InputWaitState& state;
        ~SliceReset() { state.slice = kIdleSlice; }
    } sliceReset{state};

    for (;;) {
        if (manager)
            manager->armInput(0);
        // The event is set anew from the queue because a round pops one record at most: with three
        // queued, three rounds in a row wake at once.
        if (isPointerQueueEmpty())
            screen_.inputEvent.reset();
        else
            screen_.inputEvent.set();
        if (state.refreshHover) {
            state.refreshHover = false;
            postHoverMove();
        }

        const auto slice = static_cast<DWORD>(state.slice);
        DWORD result = WAIT_TIMEOUT;
        // Here the slice runs from the caller's `startTick` instead of the start of the round, so
        // the clock is checked after each short step. That check comes before the result: with
        // startTick 1000 and a slice of 80, a wait that returns at 1081 counts as a time-out even
        // if an object was signalled.
        if (flags & kCallerTimeBase) {
            for (;;) {
                result = input.waitAny(handles.data(), static_cast<DWORD>(handles.size()), kCallerBaseStep);
                if (clock.ticks() - startTick > slice) {
                    result = WAIT_TIMEOUT;
                    break;
                }
                if (result != WAIT_TIMEOUT)
                    break;
            }
        } else {
            result = input.waitAny(handles.data(), static_cast<DWORD>(handles.size()), slice);
        }
        const bool signalled = result < WAIT_OBJECT_0 + handles.size();
        const WaitObject* source = signalled ? &objects[result - WAIT_OBJECT_0] : nullptr;
        if (source && source->kind == WaitObject::Pad)
            wait.padBits = screen_.pad.bits.exchange(screen_.pad.bits);
        if (manager)
            wait.key = disarmInput(*manager);
        // Looked at before the outcome of the round, so an abort goes ahead of any input. Clearing
        // the bit makes one request end one wait.
        if ((flags & kAbortable) && (screen_.inputStatus & FCLayerViewport::kJumpRequested)) {
            screen_.inputStatus &= ~FCLayerViewport::kJumpRequested;
            return WaitResult::kAborted;
        }

        std::optional<int> answer;
        if (result == WAIT_TIMEOUT) {
            answer = onTimeout(wait);
        } else if (source) {
            switch (source->kind) {
                case WaitObject::Extra: return WaitResult::kExtraEvent;
                case WaitObject::Stop: throw ExitScenarioException();
                case WaitObject::Key:
                case WaitObject::Pad: answer = onKey(wait, *source); break;
                case WaitObject::Pointer: answer = onPointer(wait); break;
            }
        }
        if (answer)
            return *answer;
    }
}

std::optional<int> HostScreen::onTimeout(Wait& wait) {
    InputWaitState& state = screen_.inputWait;
    const DWORD now = ClockService::current().ticks();
    if ((state.options & kCtrlEndsWait) && InputService::current().isKeyDown(VK_CONTROL)) {
        HWND active = nullptr;
        // The message is sent, not posted, so the handler can fill this local before the call
        // returns. With no screen window it stays null and Ctrl does not end the wait.
        send(kScreenGetActiveWindow, reinterpret_cast<WPARAM>(&active));
        if (!active)
            return std::nullopt;
        state.options &= ~kCtrlEndsWait;
        return WaitResult::kCtrlAtTimeout;
    }
    if (const int request = state.request; request != InputWaitState::kNoRequest && (request & kRequestPending)) {
        // Examples: 0x10000 answers with Enter; 0x810000 with the round's key; 0xA10000 with
        // kRequestedEnd and sets bit 0 of `endFlags`; 0xB10000 sets that bit too but answers with
        // Enter.
        const bool quiet = request & kRequestQuiet;
        const bool sendsEnter = !quiet || (request & kRequestEnterToo);
        int result = sendsEnter ? WaitResult::kRequestedEnter : wait.key;
        if (quiet && (request & kRequestEnd)) {
            state.endFlags |= 1;
            result = sendsEnter ? WaitResult::kRequestedEnter : WaitResult::kRequestedEnd;
        }
        state.request = InputWaitState::kNoRequest;
        return result;
    }
    // Asks the next round to post a mouse move, at most once per 250 ticks, so that the hover
    // follows items that change under a resting cursor.
    if (now - lastRefresh_ >= kHoverRefresh) {
        state.refreshHover = true;
        lastRefresh_ = now;
    }
    if (!wait.timedOut(now))
        return std::nullopt;
    if (state.options & kKeepTimeoutPoint) {
        POINT point{};
        cursorPos(&point);
        state.timeoutPoint = point;
        state.timeoutItem = hitTest(point.x, point.y);
    }
    return WaitResult::kTimeout;
}

std::optional<int> HostScreen::onKey(Wait& wait, const WaitObject& source) {
    InputWaitState& state = screen_.inputWait;
    // Comes before the filters below, so even a key that is then ignored restarts the time-out.
    if (state.options & kInputRestartsTimeout)
        wait.base = ClockService::current().ticks();
    int key = wait.key;
    if (source.kind == WaitObject::Pad) {
        const unsigned bits = wait.padBits;
        // The first match wins, so the Enter mask goes before Escape and both before the
        // directions; with neither of them, bits 0x5 give VK_LEFT. Bits that match nothing, such
        // as 0 after a release, lead to another round.
        const struct {
            bool matches;
            int key;
        } pad[] = {
            {(bits & screen_.pad.enterMask) != 0, VK_RETURN},
            {(bits & screen_.pad.escapeMask) != 0, VK_ESCAPE},
            {(bits & 0x1) != 0, VK_LEFT},
            {(bits & 0x2) != 0, VK_RIGHT},
            {(bits & 0x4) != 0, VK_UP},
            {(bits & 0x8) != 0, VK_DOWN},
        };
        const auto match = std::ranges::find_if(pad, [](const auto& entry) { return entry.matches; });
        if (match == std::end(pad))
            return std::nullopt;
        key = match->key;
        screen_.pad.lastBits = static_cast<int>(bits);
    } else {
        screen_.pad.lastBits = -1;
    }
    // The special values must be compared before the masking below, which would turn 0xFFF1 into
    // the ordinary code 0xF1.
    if (key == kIgnoredKey)
        return std::nullopt;
    if (key == kTimeoutKey)
        return WaitResult::kTimeout;
    if (key == kSystemKeySecond)
        return WaitResult::kSystemKey + 1;
    if (key == kSystemKeyFirst)
        return WaitResult::kSystemKey;
    // The low byte serves for the tests and the item, while the final answer keeps the whole
    // value: 0x10D is handled as Enter but reported as 0x2010D. A negative key stays negative and
    // is dropped by the next test.
    const int k = key < 0 ? key : key & ItemId::kCodeBits;
    if (k < kLowestKey || k == VK_SHIFT)
        return std::nullopt;
    if (FCLayerSelectItem* hovered = lookupItem(state.hoveredItem, true);
        hovered && hovered->enableCount >= 0 && hovered->onKey(k)) {
        // Tested after `onKey` has run, since the item's own code may have taken it off its layer,
        // and the id below needs that layer.
        if (!hovered->layer || hovered->layer->id < 0)
            return std::nullopt;
        // Enter taken by code 5 on layer 2 gives 0xD00000 + 0x50000 + 0x205 = 0xD50205.
        return ((key & ItemId::kCodeBits) << WaitResult::kItemKeyShift) + WaitResult::kItemKey +
               ItemId::of(hovered->layer->id, hovered->code);
    }
    if (wait.flags & kNavigate) {
        const bool shifted = InputService::current().isKeyDown(VK_SHIFT);
        // With Shift held, Tab and the arrows go to the caller as keys and do not move the cursor.
        // The range works because VK_LEFT, VK_UP, VK_RIGHT and VK_DOWN are consecutive.
        if (shifted && (k == VK_TAB || (k >= VK_LEFT && k <= VK_DOWN)))
            return WaitResult::kKey + key;
        if (navigate(k, wait.columns, wait.rows, wait.grid, wait.links))
            return std::nullopt;
    }
    return WaitResult::kKey + key;
}

std::optional<int> HostScreen::onPointer(Wait& wait) {
    InputWaitState& state = screen_.inputWait;
    FCLVMouseInput record;
    send(kScreenPopInput, 0, reinterpret_cast<LPARAM>(&record));
    const int x = record.x;
    const int y = record.y;
    switch (record.kind) {
        case FCLVMouseInput::RightDown:
            state.pointer = {x, y};
            state.rightClickItem = hitTest(x, y);
            return WaitResult::kRightPress;
        case FCLVMouseInput::LeftDown: {
            state.pointer = state.pressPoint = {x, y};
            const int id = hitTest(x, y);
            // A press can come without a move before it, so the hover is brought up to date first.
            if (id != state.hoveredItem) {
                leaveItem(state.hoveredItem);
                enterItem(id);
                state.hoveredItem = id;
            }
            // The press is put off until the release, when `onRelease` decides between a click and
            // the end of a drag. Items that act on the press are not put off, and a second press
            // does not replace a captured one.
            if (wait.capturing() && !itemActsOnPress(id)) {
                if (state.pressedItem == kNoItem)
                    capturePress(id);
                return std::nullopt;
            }
            return pressItem(id, x, y) ? std::optional(id) : std::nullopt;
        }
        case FCLVMouseInput::Move: return onMove(wait, x, y);
        case FCLVMouseInput::LeftUp: return onRelease(wait, x, y);
        // In this record and the next, x and y are not a point: x is added to the class of the
        // result, and a command's y is kept in the state because the result has no room for it.
        case FCLVMouseInput::Sound: return WaitResult::kSoundRecord + x;
        case FCLVMouseInput::Command: state.commandArgument = y; return WaitResult::kCommand + x;
        case FCLVMouseInput::Drop: state.pointer = {x, y}; return WaitResult::kDropped;
        default: return wait.key;
    }
}

std::optional<int> HostScreen::onMove(Wait& wait, int x, int y) {
    InputWaitState& state = screen_.inputWait;
    const DWORD now = ClockService::current().ticks();
    // Needed here as well as in `onTimeout`: a steady stream of moves keeps rounds from running
    // out. It precedes the restart below, so a move that comes too late cannot extend the wait.
    if (wait.timedOut(now))
        return WaitResult::kTimeout;
    if (state.options & kInputRestartsTimeout)
        wait.base = now;
    // The phase is read and cleared in one atomic step and set again below. It has to be cleared,
    // because kDragStarted | kDragging equals kDragEnded: 0x200 put on top of 0x100 would read as
    // an ended drag.
    const unsigned oldPhase = screen_.buttonState.fetch_and(~kDragPhase) & kDragPhase;
    const int id = hitTest(x, y);
    const int reported = WaitResult::kPointer + id;
    if (!wait.tracking()) {
        // The two calls answer in opposite senses: non-zero from `enterItem` keeps the move from
        // the caller, non-zero from `moveOverItem` reports it.
        if (id != state.hoveredItem) {
            leaveItem(state.hoveredItem);
            state.hoveredItem = id;
            return enterItem(id) ? std::nullopt : std::optional(reported);
        }
        return moveOverItem(id, x, y) ? std::optional(reported) : std::nullopt;
    }
    const bool held = screen_.buttonState & FCLayerViewport::kLeftButtonHeld;
    // While a drag runs, each move is reported with the id under the pointer, but `hoveredItem`
    // stays as it was and no item is entered or left.
    if (wait.capturing() && (oldPhase == kDragStarted || oldPhase == kDragging)) {
        screen_.buttonState |= held ? kDragging : kDragEnded;
        state.pointer = {x, y};
        return reported;
    }
    const auto startDrag = [&] {
        if (wait.capturing() && held && movedFromPress(x, y))
            screen_.buttonState |= kDragStarted;
    };
    if (id != state.hoveredItem) {
        leaveItem(state.hoveredItem);
        state.hoveredItem = id;
        if (enterItem(id))
            return std::nullopt;
        state.pointer = {x, y};
        startDrag();
        return reported;
    }
    if (moveOverItem(id, x, y)) {
        state.pointer = {x, y};
        return reported;
    }
    // Mouse moves also arrive without any movement, the ones from `postHoverMove` among them;
    // these are not reported.
    if (FCPoint(x, y) == state.pointer)
        return std::nullopt;
    state.pointer = {x, y};
    screen_.buttonState |= kMovedOverItem;
    startDrag();
    return reported;
}

std::optional<int> HostScreen::onRelease(Wait& wait, int x, int y) {
    InputWaitState& state = screen_.inputWait;
    if (!wait.capturing() || (state.pressedItem != kNoItem && itemActsOnPress(state.pressedItem))) {
        const int released = releasePress();
        // `releasePress` gives 0 or 0x10000 + id, so testing the upper bits tells a click on id 0
        // from no click. 0x10205 becomes 0x60205.
        if (released & ~0xFFFF)
            return WaitResult::kClick + (released & 0xFFFF);
        return std::nullopt;
    }
    releasePress();
    switch (screen_.buttonState & kDragPhase) {
        // No drag began, so the press that was put off is carried out now, on the item under the
        // pointer.
        case 0: return pressItem(state.hoveredItem, x, y) ? std::optional(state.hoveredItem) : std::nullopt;
        case kDragStarted:
        case kDragging:
            screen_.buttonState |= kDragEnded;
            state.pointer = {x, y};
            return WaitResult::kPointer + wait.key;
        default: return std::nullopt;
    }
}

LRESULT HostScreen::endInput() {
    // Turned off before the queue is emptied, so that no new record is taken in behind the
    // clearing.
    screen_.inputEnabled = false;
    return send(kScreenClearInput);
}

void HostScreen::resetPointer(bool flush) {
    screen_.buttonState = 0;
    if (flush) {
        send(kScreenClearInput);
        screen_.inputEvent.reset();
    }
}

bool HostScreen::isPointerQueueEmpty() const {
    FCAutoLock guard(screen_.inputLock);
    return screen_.inputQueue.count() == 0;
}

bool HostScreen::movedFromPress(int x, int y) const {
    // Each axis is measured by itself: from (100, 100), a move to (101, 101) is still a click, one
    // to (102, 100) is a drag.
    const FCPoint press = screen_.inputWait.pressPoint;
    return std::abs(press.x - x) >= kDragThreshold || std::abs(press.y - y) >= kDragThreshold;
}

void HostScreen::addSelectItem(int layer, int code, FCLayerSelectItem* item, int x, int y, unsigned flags) {
    const int id = ItemId::of(layer, code);
    // Removing the id first makes a repeated call move the item to the end of the list, which
    // `findItemByCode` searches in order.
    screen_.layerSlots.remove(id);
    FCLayerSurface* target = validLayerOf(id);
    // The code needs its own check because a large one spills into the layer part: layer 2 with
    // code 300 gives 812, which reads as layer 3, code 44.
    if (!target || code < FCLayerSurface::kFirstItemCode || code > FCLayerSurface::kLastItemCode)
        return;
    target->attachItem(code, item, x, y, flags);
    screen_.layerSlots.add(id);
}

void HostScreen::enableSelectItem(int layer, int code) {
    if (FCLayerSurface* target = validLayerOf(ItemId::of(layer, 0)))
        target->enableItem(code);
}

void HostScreen::disableSelectItem(int layer, int code) {
    if (FCLayerSurface* target = validLayerOf(ItemId::of(layer, 0)))
        target->disableItem(code);
}

int HostScreen::selectItemCondition(int layer, int code) {
    FCLayerSurface* target = validLayerOf(ItemId::of(layer, 0));
    // An unusable layer also gives 0, so the caller cannot tell it from condition 0.
    return target ? target->itemCondition(code) : 0;
}

void HostScreen::setSelectItemCondition(int layer, int code, int index, bool redraw) {
    if (FCLayerSurface* target = validLayerOf(ItemId::of(layer, 0)))
        target->setItemCondition(code, index, redraw);
}

FCLayerSurface* HostScreen::layerOf(int id) const {
    // Rejects -1 for no item and results that carry a class, so 0x10205 is not mistaken for item
    // 0x205.
    if (id < 0 || (id & ItemId::kClassBits))
        return nullptr;
    const int index = ItemId::layerOf(id);
    return index < FCLayerViewport::kLayerCount ? &screen_.layers[index] : nullptr;
}

FCLayerSurface* HostScreen::validLayerOf(int id) const {
    FCLayerSurface* layer = layerOf(id);
    return layer && screen_.layerUsed.test(ItemId::layerOf(id)) ? layer : nullptr;
}

FCLayerSelectItem* HostScreen::lookupItem(int id, bool includeHidden) const {
    FCLayerSurface* layer = layerOf(id);
    if (!layer || layer->busy || !layer->shown)
        return nullptr;
    const int code = ItemId::codeOf(id);
    FCLayerSelectItem* item = layer->itemAt(code);
    // Both are counters: 0 or more means shown or enabled, below 0 hidden or disabled.
    if (!item || item->showCount < 0 || item->enableCount < 0)
        return nullptr;
    // `includeHidden` lets through items marked kNotNavigated; an item with a negative `showCount`
    // has been refused already.
    if ((item->flags & FCLayerSelectItem::kNotNavigated) && !includeHidden)
        return nullptr;
    // An item out of view still counts when its layer can scroll to it; otherwise it must have a
    // hot spot.
    const bool inView = (layer->secondaryFlags & FCLayerSurface::kScrollToItems) || layer->itemHotSpot(code, nullptr);
    return inView ? item : nullptr;
}

FCLayerSelectItem* HostScreen::findItemByCode(int code) const {
    if (code <= 0)
        return nullptr;
    for (const int id : screen_.layerSlots) {
        if (ItemId::codeOf(id) == code) {
            // Several layers may hold the same code; the first registered item that can be used
            // now is taken, and unusable ones are passed over.
            if (FCLayerSelectItem* item = lookupItem(id, false))
                return item;
        }
    }
    return nullptr;
}

int HostScreen::hitTest(int x, int y) const {
    FCAutoLock guard(screen_.lock);
    // From the top: what the player sees is what the press is for.
    for (FCXListIterator<FCLayerSurface> next(screen_.layerOrder); FCLayerSurface* layer = next.previous();) {
        if (const int hit = layer->hitTest(x, y))
            return hit;
    }
    return 0;
}

int HostScreen::enterItem(int id) {
    FCLayerSurface* layer = validLayerOf(id);
    return layer ? layer->enterItem(ItemId::codeOf(id)) : 0;
}

void HostScreen::leaveItem(int id) {
    if (FCLayerSurface* layer = validLayerOf(id))
        layer->leaveItem(ItemId::codeOf(id));
}

int HostScreen::moveOverItem(int id, int x, int y) {
    FCLayerSurface* layer = validLayerOf(id);
    return layer ? layer->moveOverItem(ItemId::codeOf(id), x, y) : 0;
}

int HostScreen::pressItem(int id, int x, int y) {
    if (id < 0)
        return 0;
    if (FCLayerSurface* layer = validLayerOf(id))
        return layer->pressItem(ItemId::codeOf(id), x, y);
    // Id 0 is bare screen: where no layer takes it, the press counts as taken if there is a
    // background, and a left click then answers 0.
    return id == 0 && screen_.background ? 1 : 0;
}

bool HostScreen::itemActsOnPress(int id) const {
    FCLayerSurface* layer = validLayerOf(id);
    return layer && layer->itemActsOnPress(ItemId::codeOf(id));
}

void HostScreen::capturePress(int id) {
    // Gives an earlier captured item its release first, which also keeps the capture and release
    // messages in pairs.
    releasePress();
    screen_.inputWait.pressedItem = id;
    send(kScreenCaptureMouse);
}

int HostScreen::releasePress() {
    InputWaitState& state = screen_.inputWait;
    if (state.pressedItem == kNoItem)
        return 0;
    send(kScreenReleaseMouse);
    // Cleared before the item's code runs, so a nested call from there finds no press left to
    // release.
    const int id = std::exchange(state.pressedItem, kNoItem);
    FCLayerSurface* layer = validLayerOf(id);
    return layer && layer->releaseItem(ItemId::codeOf(id)) ? WaitResult::kPointer + id : 0;
}

LRESULT HostScreen::send(UINT message, WPARAM w, LPARAM l) const {
    const HWND window = screen_.handle;
    // SendMessageA returns only after the window's thread has handled the message, so a caller
    // must not hold a lock that this thread needs. A missing or destroyed window gives 0.
    return window && IsWindow(window) ? SendMessageA(window, message, w, l) : 0;
}

void HostScreen::postHoverMove() const {
    POINT cursor{};
    if (!InputService::current().cursorPos(cursor))
        return;
    if (const HWND proxy = screen_.presentationWindow(); proxy && proxy != screen_.handle) {
        // Another window may lie over the proxy at the cursor; a move posted then would hover an
        // item that the player is not pointing at.
        if (InputService::current().windowFromPoint(cursor) != proxy)
            return;
        ScreenToClient(proxy, &cursor);
        PostMessageA(proxy, WM_MOUSEMOVE, 0, MAKELPARAM(cursor.x, cursor.y));
        return;
    }
    if (screen_.handle) {
        ScreenToClient(screen_.handle, &cursor);
        PostMessageA(screen_.handle, WM_MOUSEMOVE, 0, MAKELPARAM(cursor.x, cursor.y));
    }
}
