// The game screen's input: the queue, the drag window, and the requests of other threads and programs.
#include "lib/core/files/drop_files.h"
#include "lib/core/system/clipboard.h"
#include "lib/core/text/fields.h"
#include "lib/protocol/game_screen.h"
#include "runtime/display/screen/layer_viewport.h"
#include "runtime/display/windows/popup_viewport.h"

namespace {

/// With this many records unread, nobody is listening, and they are thrown away.
constexpr int kMaxWaitingInput = 200;

/// The drag window lies under the cursor itself, so the window below is looked for just beside it.
constexpr int kDragProbeOffset = 2;

FCLVMouseInput recordAt(LPARAM point, FCLVMouseInput::Kind kind) {
    return {LOWORD(point), HIWORD(point), kind};
}

FCString takeClipboardText(HWND owner, const char* format) {
    FCClipboardLocalText clipboard(owner, format);
    FCString text = clipboard.getText();
    clipboard.clear();
    return text;
}

FCPoint cursorPosition() {
    POINT cursor{};
    GetCursorPos(&cursor);
    return cursor;
}

}  // namespace

void FCLayerViewport::queueInput(std::initializer_list<FCLVMouseInput> records) {
    FCAutoLock guard(inputLock);
    if (inputQueue.count() >= kMaxWaitingInput)
        inputQueue.clear();
    for (const FCLVMouseInput& record : records)
        inputQueue.add(record);
    inputEvent.set();
}

void FCLayerViewport::queuePointer(FCLVMouseInput::Kind kind, LPARAM point) {
    if (inputEnabled)
        queueInput({recordAt(point, kind)});
}

void FCLayerViewport::popInput(FCLVMouseInput& record) {
    FCAutoLock guard(inputLock);
    record = inputQueue.pop().value_or(record);
}

void FCLayerViewport::clearInput() {
    FCAutoLock guard(inputLock);
    inputQueue.clear();
}

LRESULT FCLayerViewport::onMouseMove(WPARAM, LPARAM l) {
    if (dragWindow)
        moveDrag();
    else
        queuePointer(FCLVMouseInput::Move, l);
    return 0;
}

LRESULT FCLayerViewport::onLButtonDown(WPARAM w, LPARAM l) {
    buttonState |= kLeftButtonHeld;
    leftPressTime = ClockService::current().ticks();
    leftPressDuration = 0;
    if (dragWindow)
        return 0;
    if (w == FCLVMouseInput::kPostedCommand)
        queueInput({{static_cast<int>(l), 0, FCLVMouseInput::Command}});
    else if (w == FCLVMouseInput::kPostedSound)
        queueInput({recordAt(l, FCLVMouseInput::Sound)});
    else
        queuePointer(FCLVMouseInput::LeftDown, l);
    inputEvent.set();
    return 0;
}

LRESULT FCLayerViewport::onLButtonUp(WPARAM, LPARAM l) {
    buttonState &= ~kLeftButtonHeld;
    leftPressDuration = ClockService::current().ticks() - leftPressTime;
    if (dragWindow)
        endDrag(l);
    else
        queuePointer(FCLVMouseInput::LeftUp, l);
    return 0;
}

LRESULT FCLayerViewport::onRButtonDown(WPARAM, LPARAM l) {
    if (!dragWindow)
        queuePointer(FCLVMouseInput::RightDown, l);
    return 0;
}

LRESULT FCLayerViewport::onDropFiles(WPARAM w, LPARAM) {
    FCDropFiles drop;
    drop.attach(reinterpret_cast<HDROP>(w));
    FCAutoLock guard(inputLock);
    droppedFiles.clear();
    if (!inputEnabled)
        return 0;
    while (const char* file = drop.nextFile())
        droppedFiles.add(std::make_unique<FCString>(file));
    queueInput({{drop.point().x, drop.point().y, FCLVMouseInput::Drop}});
    return 0;
}

void FCLayerViewport::onFinish(int id) {
    const int awaited = soundAwaited;
    if (awaited != kNoSoundAwaited && LOWORD(awaited) == id)
        soundAwaited |= kSoundArrived;
    else
        postMessage(WM_LBUTTONDOWN, FCLVMouseInput::kPostedSound, LOWORD(id));
}

LRESULT FCLayerViewport::onUserMessage(UINT message, WPARAM w, LPARAM l) {
    switch (message) {
        case kScreenCaptureMouse:
            if (GetCapture() != presentationWindow())
                SetCapture(presentationWindow());
            return 0;
        case kScreenReleaseMouse:
            if (GetCapture() == presentationWindow() || GetCapture() == handle)
                ReleaseCapture();
            return 0;
        case kScreenPopInput:
            if (auto* record = reinterpret_cast<FCLVMouseInput*>(l))
                popInput(*record);
            return 0;
        case kScreenClearInput: clearInput(); return 0;
        case kScreenGetActiveWindow:
            if (auto* active = reinterpret_cast<HWND*>(w))
                *active = GetActiveWindow();
            return 0;
        case kScreenStartDrag: {
            const FCPoint origin = FCPoint::fromLParam(w);
            const FCPoint size = FCPoint::fromLParam(l);
            return startDrag(FCRect::fromXYWH(origin.x, origin.y, size.x, size.y));
        }
    }
    return defaultProc(message, w, l);
}

LRESULT FCLayerViewport::onAppMessage(UINT message, WPARAM w, LPARAM l) {
    switch (message) {
        case kScreenGetSurface: return reinterpret_cast<LRESULT>(&surface);
        case kScreenResizeProxy: resizeProxy(LOWORD(l), HIWORD(l), true); return 0;
        case kScreenApplyCustomQuad: applyCustomQuad(); break;
        case kScreenPaletteToolDrop: receiveDrop(static_cast<unsigned>(l)); return kScreenTextTaken;
        case kScreenPaletteToolText:
            receiveText(kPaletteToolTextFormat, {FCLVMouseInput::kPaletteToolText, 0, FCLVMouseInput::Command},
                        kPaletteToolTextArrived);
            return kScreenTextTaken;
        case kScreenEngineText: {
            const bool withoutText = w == kScreenWithoutText;
            receiveText(withoutText ? nullptr : kEngineTextFormat,
                        {FCLVMouseInput::kEngineText, withoutText, FCLVMouseInput::Command}, kEngineTextArrived);
            return kScreenTextTaken;
        }
    }
    return defaultProc(message, w, l);
}

void FCLayerViewport::receiveDrop(unsigned ticket) {
    enum Field { Ticket, X, Y, Name, FieldCount };
    const Fields fields(takeClipboardText(handle, kPaletteToolTextFormat), ",", FieldCount);
    FCAutoLock guard(inputLock);
    droppedFiles.clear();
    if (fields.toUInt(Ticket) != ticket)
        return;
    POINT point{fields.toInt(X), fields.toInt(Y)};
    ScreenToClient(handle, &point);
    droppedFiles.add(std::make_unique<FCString>(fields[Name]));
    queueInput({{point.x, point.y, FCLVMouseInput::Drop}});
}

void FCLayerViewport::receiveText(const char* format, const FCLVMouseInput& record, unsigned status) {
    // Emptying the clipboard waits for its owner, so that is done outside the lock.
    const FCString text = format ? takeClipboardText(handle, format) : FCString();
    FCAutoLock guard(inputLock);
    if (format)
        receivedText = text;
    inputStatus |= status;
    queueInput({record});
}

LRESULT FCLayerViewport::startDrag(const FCRect& rect) {
    if (dragWindow)
        return 0;
    dropPoint = kNoDropPoint;
    auto popup = std::make_unique<FCPopupViewport24>(handle, "id", rect.left, rect.top, rect.width(), rect.height(),
                                                     false, nullptr);
    popup->create(true);
    const auto result = reinterpret_cast<LRESULT>(popup.get());
    dragWindow = std::move(popup);
    SetCapture(handle);
    dragTarget = nullptr;
    return result;
}

void FCLayerViewport::moveDrag() {
    const FCPoint cursor = cursorPosition();
    dragWindow->moveWindow(cursor.x, cursor.y, 0, 0);
    const HWND below = WindowFromPoint({cursor.x - kDragProbeOffset, cursor.y - kDragProbeOffset});
    if (!below || below == dragTarget)
        return;
    dragTarget = below;
    if (static_cast<WPARAM>(SendMessageA(below, kDragOffer, kDragQuery, 0)) == kDragAccepted)
        PostMessageA(below, kDragOffer, kDragAccepted, reinterpret_cast<LPARAM>(GetAncestor(handle, GA_ROOT)));
}

void FCLayerViewport::endDrag(LPARAM point) {
    dragWindow.reset();
    dropPoint = cursorPosition();
    ReleaseCapture();
    dragTarget = nullptr;
    queueInput({{FCLVMouseInput::kDragEnded, 0, FCLVMouseInput::Command}, recordAt(point, FCLVMouseInput::LeftUp)});
}
