// What ruzed does for the editor, and how it takes the runtime's screen.
#include "lib/core/system/clipboard.h"
#include "lib/core/system/services.h"
#include "lib/protocol/runtime_link.h"
#include "tools/ruzed/main_window.h"

using namespace position_tool;

// Messages carry no data themselves: texts are fetched from the clipboard, where the sender must
// have put them first, and numbers go back as the message's result. Positions and sizes are
// answered in picture pixels, whatever the zoom.
LRESULT DOVaraz::onAppMessage(UINT message, WPARAM, LPARAM) {
    switch (message) {
        case kTakeSetting: {
            FCString text = FCClipboardText().getText();
            // The text is a setting's number, a comma and its value. Any other number is ignored
            // and leaves grabClass_ as it was.
            if (FCString setting; text.token(setting, ",") && setting.toInt() == kGrabClassSetting)
                text.token(grabClass_, ",");
            return 0;
        }
        case kTakeRequest: takeRequest(Request::fromText(FCClipboardText().getText())); return 0;
        case kGetLeft: return selection_.scaleToPicture().left;
        case kGetTop: return selection_.scaleToPicture().top;
        case kGetWidth: return selection_.scaleToPicture().width();
        case kGetHeight: return selection_.scaleToPicture().height();
        default: return 0;
    }
}

void DOVaraz::takeRequest(Request request) {
    // Read before takeBackground, which may reset the zoom or replace the picture; sizes to be
    // kept refer to the selection as it was.
    const FCRect present = selection_.scaleToPicture();
    request.width = request.width == kKeepSize ? present.width() : request.width;
    request.height = request.height == kKeepSize ? present.height() : request.height;
    takeBackground(request);

    callWidth_ = request.width;
    // The request counts in picture pixels, so x 100 at zoom 2 becomes 50. This has to follow
    // takeBackground, which may have set the zoom back to 1.
    selection_.select(selection_.divideByZoom(request.x, request.y, request.width, request.height));
    copySelectionToClipboard();
    // loadOverlay resizes the selection to the overlay, so the aspect below is taken afterwards,
    // from the final rectangle.
    if (!request.overlay.empty())
        loadOverlay(request.overlay.c_str());
    if (!(request.flags & LockAspect))
        selection_.setAspect({});
    else if (!selection_.rect().isEmpty())
        selection_.setAspect(selection_.rect().size());
    drawInfo();
}

// A successful grab settles everything, as pasteBackground has already fitted the window. A failed
// one falls through to the other sources. With no source named, the present picture and overlay
// stay.
void DOVaraz::takeBackground(const Request& request) {
    if (request.flags & GrabScreen) {
        resetZoom();
        if (grabRuntimeScreen())
            return;
    }
    if (request.flags & BlankCanvas) {
        // "640/480" makes a canvas of 640 by 480; a size that is not positive keeps the present
        // picture.
        const Fields size(request.background, "/");
        if (size.toInt(0) <= 0 || size.toInt(1) <= 0)
            return;
        pictures_.createCanvas(size.toInt(0), size.toInt(1));
    } else if (request.background == kRuntimeBackground) {
        resetZoom();
        grabRuntimeScreen();
    } else if (!request.background.empty()) {
        pictures_.loadBackground(request.background.c_str());
    } else {
        return;
    }
    pictures_.retireOverlay();
    fitWindow(false);
}

bool DOVaraz::grabRuntimeScreen() {
    constexpr DWORD kRenderingTime = 500;
    const HWND runtime = grabClass_.empty() ? nullptr : FindWindowA(grabClass_.c_str(), nullptr);
    // SendMessageA waits for the runtime's answer, and 0 means no grab. The picture itself comes
    // through the clipboard, hence the pause before pasting. True says that the runtime agreed,
    // even if pasteBackground then finds no picture.
    if (!runtime || !SendMessageA(runtime, runtime_link::kGrabScreen, reinterpret_cast<WPARAM>(runtime), 0))
        return false;
    ClockService::current().sleep(kRenderingTime);
    pasteBackground();
    return true;
}
