#include "lib/media/controls/bitmap_button.h"

#include "lib/core/files/path_name.h"

namespace {

constexpr int kTextMargin = 4;
constexpr int kLongestText = 1024;
constexpr int kFocusInsets[] = {2, 3};

}  // namespace

bool UxBitmapButton::create(int id) {
    controlId_ = id;
    return createByClass("BUTTON");
}

bool UxBitmapButton::loadPicture(const char* path) {
    if (!picture_)
        picture_ = std::make_unique<FCVSurface24>();
    return isFile(path) && picture_->loadFile(path);
}

bool UxBitmapButton::drawItem(const DRAWITEMSTRUCT* item) const {
    if (!item || !picture_)
        return false;
    const bool drawsAll = (item->itemAction & ODA_DRAWENTIRE) != 0;
    if (drawsAll) {
        FCDeviceContext dc(item->hDC, FCDeviceContext::Kind::Lent);
        picture_->draw(dc);
        char text[kLongestText];
        const int length = GetWindowTextA(handle, text, sizeof text);
        TextOutA(item->hDC, kTextMargin, kTextMargin, text, length);
    }
    // The frame is drawn by inversion, so the next change of focus takes it away again.
    if (item->itemAction & ODA_FOCUS) {
        for (const int inset : kFocusInsets) {
            RECT frame = item->rcItem;
            InflateRect(&frame, -inset, -inset);
            DrawFocusRect(item->hDC, &frame);
        }
    }
    return drawsAll;
}
