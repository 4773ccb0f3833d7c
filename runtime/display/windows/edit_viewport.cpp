/*
 * Puts an edit control over the game screen and serves messages in a loop of its own until the
 * entry is over. intercept sees messages before they are dispatched, and those that end the entry
 * go to finish, which keeps the result and the text and then closes the window. Destroying the
 * window removes the control and wakes the loop.
 */
#include "runtime/display/windows/edit_viewport.h"

#include <algorithm>

#include "runtime/display/screen/layer_viewport.h"

namespace {

constexpr int kSmallestFont = 4;

int lineCount(const TextEntryRequest& request) {
    return std::max<int>(request.flags & TextEntryRequest::kLineCountBits, 1);
}

void describeFont(FCFont& font, const TextEntryRequest& request) {
    const bool fixed = request.flags & TextEntryRequest::kFixedPitch;
    const bool mincho = request.flags & TextEntryRequest::kMincho;
    font.clear();
    // The height is held to one line's share of the rectangle: 40 asked for, with 3 lines in a
    // rectangle 90 high, gives 30. The floor of 4 wins over both.
    font.setHeight(std::max(std::min(request.fontHeight, request.rect.height() / lineCount(request)), kSmallestFont));
    font.logFont.lfCharSet = SHIFTJIS_CHARSET;
    font.logFont.lfWeight = request.flags & TextEntryRequest::kBold ? FW_BOLD : FW_NORMAL;
    font.logFont.lfPitchAndFamily = fixed ? FIXED_PITCH : VARIABLE_PITCH;
    if (fixed)
        font.setFaceName(mincho ? "ＭＳ 明朝" : "ＭＳ ゴシック");
    else
        font.setFaceName(mincho ? "ＭＳ Ｐ明朝" : "ＭＳ Ｐゴシック");
}

}  // namespace

void FCEditViewport::place(const TextEntryRequest& request, bool throughProxy) {
    editRect_ = request.rect;
    BringWindowToTop(handle);
    createEdit(request, throughProxy);
    if (request.screen)
        request.screen->show(SW_HIDE);
}

void FCEditViewport::createEdit(const TextEntryRequest& request, bool throughProxy) {
    const DWORD extraStyle = (throughProxy ? ES_AUTOHSCROLL : 0) | (lineCount(request) > 1 ? ES_MULTILINE : 0);
    if (edit_.exists() || !edit_.create(handle, editRect_, extraStyle))
        return;
    describeFont(font_, request);
    edit_.setFont(font_.create());
    edit_.begin(text_, limit_);
}

int FCEditViewport::messageLoop() {
    // Stands unless a key or a click replaces it: kEndEntryMessage hands this value back to
    // finish, and the loop can also stop without calling finish.
    result_ = Result::Ended;
    return runEntryLoop(*this, [this](const MSG& message) { return intercept(message); });
}

bool FCEditViewport::intercept(const MSG& message) {
    const bool isKey = message.message == WM_KEYDOWN && edit_.exists() && message.hwnd == edit_.handle();
    const FCPoint at = FCPoint::fromLParam(message.lParam);
    const bool isBeside = message.hwnd == handle && !editRect_.isInside(at.x, at.y);
    if (message.message == kEndEntryMessage)
        finish(result_);
    else if ((isKey && message.wParam == VK_RETURN) || (isBeside && message.message == WM_LBUTTONDOWN))
        finish(Result::Confirmed);
    else if ((isKey && message.wParam == VK_ESCAPE) || (isBeside && message.message == WM_RBUTTONDOWN))
        finish(Result::Cancelled);
    // False lets the loop dispatch the message as well, even one that has just ended the entry.
    return false;
}

void FCEditViewport::finish(Result result) {
    result_ = result;
    // Must come before close, because onDestroy destroys the control that holds the text.
    edit_.fetchText(text_);
    close();
}

LRESULT FCEditViewport::onCommand(WPARAM w, LPARAM l) {
    edit_.onCommand(w, l);
    return 0;
}

LRESULT FCEditViewport::onDestroy() {
    edit_.destroy();
    wakeEntryLoop();
    return 0;
}
