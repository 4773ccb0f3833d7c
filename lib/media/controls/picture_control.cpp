#include "lib/media/controls/picture_control.h"

#include <commctrl.h>

#include "lib/core/files/path_name.h"
#include "lib/core/ui/callback_guard.h"
#include "lib/media/controls/preview_window.h"
#include "lib/media/image/image_info.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kMarginColor = RGB(0x80, 0xA0, 0x80);
constexpr COLORREF kFailureColor = RGB(0x80, 0, 0);
constexpr int kMaskLevels = 17;
constexpr int kAlphaLevels = 256;

FCRect fitCentered(FCSize picture, FCSize area) {
    const int fullHeightWidth = std::int64_t{area.cy} * picture.cx / picture.cy;
    if (fullHeightWidth <= area.cx)
        return FCRect::fromXYWH((area.cx - fullHeightWidth) / 2, 0, fullHeightWidth, area.cy);
    const int height = std::int64_t{area.cx} * picture.cy / picture.cx;
    return FCRect::fromXYWH(0, (area.cy - height) / 2, area.cx, height);
}

const char* noticeText(FCPictureControl::Notice notice) {
    switch (notice) {
        case FCPictureControl::Notice::NoSelection: return "no select";
        case FCPictureControl::Notice::NotPicture: return "Not CG";
        default: return "ERROR";
    }
}

}  // namespace

void FCPictureControl::attach(HWND dialog, int itemId, const char* path) {
    detach();
    dialog_ = dialog;
    itemId_ = itemId;
    control_ = GetDlgItem(dialog, itemId);
    if (FCRect area; getClientRect(area))
        canvas_.create(area.width(), area.height());
    if (path)
        setPicture(path, false);
    else
        fillColor(kBlack, false);
    if (control_)
        SetWindowSubclass(control_, subclassProc, 0, reinterpret_cast<DWORD_PTR>(this));
}

void FCPictureControl::detach(bool redraw) {
    if (control_) {
        RemoveWindowSubclass(control_, subclassProc, 0);
        canvas_ = FCVSurface24();
    }
    dropSource();
    if (redraw)
        redrawItem();
    dialog_ = nullptr;
    control_ = nullptr;
    itemId_ = 0;
    isBlank_ = true;
}

bool FCPictureControl::setPicture(TextView path, bool redraw, unsigned effects, int key) {
    const FCString name = path;
    if (!fileExists(name)) {
        forgetPicture();
        isBlank_ = true;
        if (redraw)
            redrawItem();
        return false;
    }
    UxImageInfo info;
    if (!info.read(name.c_str(), key)) {
        showText(Notice::NotPicture, redraw);
        return false;
    }
    setSurface(FCVSurface24(name.c_str(), key), redraw, effects);
    path_ = name;
    bitDepth_ = info.bitsPerPixel;
    if (info.maskKind() != 0)
        alphaLevels_ = info.maskKind() == UxImageInfo::kHasMask ? kMaskLevels : kAlphaLevels;
    return true;
}

bool FCPictureControl::setPicture(std::uint8_t grey, bool redraw) {
    fillColor(RGB(grey, grey, grey), redraw);
    return true;
}

void FCPictureControl::setSurface(const FCVSurface24& source, bool redraw, unsigned effects) {
    forgetPicture();
    usedDefaultKey_ = (source.loadInfo() & FCVSurface24::kLoadedWithDefaultKey) != 0;
    sourceSize_ = source.bounds().size();
    canvas_.fill(kMarginColor);
    const FCRect place = source.hasPicture() ? fitCentered(sourceSize_, canvas_.bounds().size()) : FCRect();
    if (!place.isEmpty()) {
        FCVSurface24 scaled(place.width(), place.height());
        source.smoothStretchTo(scaled);
        scaled.copyTo(canvas_, {place.left, place.top, 0, 0, place.width(), place.height()});
    }
    applyEffects(canvas_, effects);
    finishDrawing(redraw);
}

void FCPictureControl::fillColor(COLORREF color, bool redraw) {
    forgetPicture();
    canvas_.fill(color);
    finishDrawing(redraw);
}

void FCPictureControl::showText(Notice notice, bool redraw) {
    fillColor(notice < Notice::Error ? kBlack : kFailureColor, false);
    {
        const SurfaceDC dc(canvas_);
        RECT area = canvas_.bounds();
        SetBkMode(dc.handle(), TRANSPARENT);
        SetTextColor(dc.handle(), kWhite);
        DrawTextA(dc.handle(), noticeText(notice), -1, &area, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    finishDrawing(redraw);
}

void FCPictureControl::clear(bool redraw) {
    setCaption(captionItemId_, "");
    captionItemId_ = -1;
    forgetPicture();
    isBlank_ = true;
    dropSource();
    targetWindow_ = nullptr;
    sourceId_ = 0;
    if (redraw)
        redrawItem();
}

void FCPictureControl::setCaption(int itemId, TextView caption) {
    captionItemId_ = itemId;
    if (dialog_ && itemId > 0)
        SetDlgItemTextA(dialog_, itemId, FCString(caption).c_str());
}

void FCPictureControl::paint(HDC dc) const {
    FCDeviceContext context(dc, FCDeviceContext::Kind::Lent);
    canvas_.draw(context);
}

bool FCPictureControl::getClientRect(FCRect& rect) const {
    return FCVWin(control_).getClientRect(rect);
}

void FCPictureControl::forgetPicture() {
    path_.clear();
    bitDepth_ = kUnknown;
    alphaLevels_ = kUnknown;
    usedDefaultKey_ = false;
}

void FCPictureControl::finishDrawing(bool redraw) {
    isBlank_ = false;
    if (redraw)
        redrawItem();
}

void FCPictureControl::redrawItem() const {
    if (!control_)
        return;
    InvalidateRect(control_, nullptr, TRUE);
    UpdateWindow(control_);
}

void FCPictureControl::linkTo(FCPictureControl& target, int id) {
    targetControl_ = &target;
    targetWindow_ = nullptr;
    sourceId_ = id;
}

void FCPictureControl::linkTo(PicturePreviewWindow& window, int id) {
    targetControl_ = nullptr;
    targetWindow_ = &window;
    sourceId_ = id;
}

void FCPictureControl::keepSource(const FCVSurface24& surface) {
    sourceCopy_ = std::make_unique<FCVSurface24>(surface);
}

void FCPictureControl::forwardToTarget() {
    const int id = sourceId_ != 0 ? sourceId_ : reinterpret_cast<std::intptr_t>(this);
    const FCVSurface24& surface = sourceCopy_ ? *sourceCopy_ : canvas_;
    if (targetWindow_) {
        if (path_.empty())
            targetWindow_->showSurface(surface, id);
        else
            targetWindow_->showFile(path_);
    } else if (targetControl_) {
        // Only from the second movement on, so that a pointer that merely crosses the item loads nothing.
        if (targetControl_->isSource(id) && path_.empty())
            targetControl_->setSurface(surface);
        else if (targetControl_->isSource(id))
            targetControl_->setPicture(path_);
        targetControl_->setSourceId(id);
    }
}

LRESULT CALLBACK FCPictureControl::subclassProc(HWND item, UINT message, WPARAM w, LPARAM l, UINT_PTR,
                                                DWORD_PTR object) {
    auto* control = reinterpret_cast<FCPictureControl*>(object);
    return guardCallback(item, 0, [&] { return control->handleMessage(item, message, w, l); });
}

LRESULT FCPictureControl::handleMessage(HWND item, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_PAINT && !isBlank_) {
        PAINTSTRUCT painting;
        paint(BeginPaint(item, &painting));
        EndPaint(item, &painting);
        return 0;
    }
    if (forwardsMessages && (message == kFirstForwardedMessage || message == kLastForwardedMessage)) {
        SendMessageA(dialog_, message, w, l);
        return GetWindowLongA(dialog_, DWL_MSGRESULT);
    }

    const bool isLinked = followsMouse && !isBlank_;
    if (message == WM_MOUSEMOVE && isLinked) {
        forwardToTarget();
    } else if (message == WM_RBUTTONDOWN && isLinked && targetWindow_) {
        SendMessageA(dialog_, WM_APP, 0, 0);
    } else if (message == kPreviewClosedMessage) {
        targetWindow_ = nullptr;
        sourceId_ = 0;
    } else if (message == WM_NCDESTROY) {
        detach();
    }
    return DefSubclassProc(item, message, w, l);
}
