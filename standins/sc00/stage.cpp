/*
 * Shows a scene's picture, message window and choices on a layer of the game screen and waits for
 * the player. The picture alone is kept in picture_; redraw builds canvas_ anew from it, the text
 * and the choices, and present copies the result to the layer. Fades, clicks, pauses and questions
 * all wait through poll, which also serves the register list and the layout text. A jump leaves
 * poll as a thrown JumpRequest, so code that waits must expect to be left in the middle.
 */
#include "standins/sc00/stage.h"

#include "lib/core/system/diagnostic.h"
#include "lib/core/system/services.h"
#include "lib/protocol/app_requests.h"
#include "runtime/host/client_requests.h"
#include "runtime/host/scenario.h"

namespace {

constexpr int kPollTime = 30;
/// The host's layer 0 lies below, in the colour the engine asked for.
constexpr int kCanvasLayer = 1;
constexpr int kLinesPerScreen = 25;
constexpr int kMessageWindowLines = 6;

constexpr COLORREF kPanelColour = RGB(16, 22, 48);
constexpr COLORREF kAccentColour = RGB(58, 96, 168);
constexpr COLORREF kBorderColour = RGB(176, 196, 232);
constexpr COLORREF kTextColour = RGB(255, 255, 255);
constexpr COLORREF kShadowColour = RGB(0, 0, 0);
constexpr int kPanelLevel = 12;
constexpr int kAccentLevel = 15;
constexpr UINT kCentred = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS;

// Called while the constructor binds its references, so a missing screen throws before one is
// bound to it.
FCLayerViewport& screenOf(const FCScenario& scenario) {
    if (!scenario.manager->display.gameScreen)
        throw Diagnostic("sc00", "ゲーム画面がありません。hostcore.dll を確認して下さい。");
    return *scenario.manager->display.gameScreen;
}

BlitArea wholeOf(const FCVSurface24& source, int x = 0, int y = 0) {
    return {x, y, 0, 0, source.width(), source.height()};
}

// The wheel turned towards the player moves a message on like a click, but ask excludes it, so
// that a turn of the wheel picks no choice.
bool decides(int code) {
    return code == VK_LBUTTON || code == VK_RETURN || code == VK_SPACE || code == FCZuvov::kWheelTowards;
}

DWORD now() {
    return ClockService::current().ticks();
}

}  // namespace

// Each of these members is computed from earlier ones, so the class must go on declaring screen_,
// view_, unit_ and the surfaces in this order. A view 600 high gives a unit of 24.
Stage::Stage(FCScenario& scenario)
    : scenario_(scenario),
      manager_(*scenario.manager),
      screen_(screenOf(scenario)),
      view_(screen_.surface.bounds()),
      unit_(view_.height() / kLinesPerScreen),
      picture_(view_.width(), view_.height()),
      canvas_(view_.width(), view_.height()) {
    font_.setHeight(unit_);
    font_.setFaceName("ＭＳ ゴシック");
    font_.logFont.lfCharSet = SHIFTJIS_CHARSET;
    font_.logFont.lfQuality = ANTIALIASED_QUALITY;
    font_.create();
    screen_.setLayer(kCanvasLayer, LayerSetup::at(view_, LayerSetup::kTrueColor));
    screen_.showLayer(kCanvasLayer);
    screen_.inputEnabled = true;
}

// A deciding key ends the fade early, and the closing redraw shows the finished picture either
// way. With a fade time of 0 the loop is not entered, so nothing is polled and MulDiv never
// divides by 0.
void Stage::showPicture(const FCVSurface24& picture, int fadeTime) {
    // The canvas still holds the old message window, which therefore fades out together with the
    // old picture.
    const FCVSurface24 before(canvas_);
    picture_.fill(kShadowColour);
    picture.copyTo(picture_,
                   wholeOf(picture, (view_.width() - picture.width()) / 2, (view_.height() - picture.height()) / 2));
    text_.clear();
    const DWORD start = now();
    for (int elapsed = 0; elapsed < fadeTime && !decides(poll()); elapsed = static_cast<int>(now() - start)) {
        // Each step starts from the old image again; blending over the step before would add up
        // and run ahead of the clock.
        before.copyRectTo(canvas_, wholeOf(before));
        picture_.blendBlt(canvas_, wholeOf(picture_), MulDiv(elapsed, kFullLevel, fadeTime));
        present();
    }
    redraw();
}

void Stage::showColour(COLORREF colour, int fadeTime) {
    FCVSurface24 picture(view_.width(), view_.height());
    picture.fill(colour);
    showPicture(picture, fadeTime);
}

void Stage::showMessage(const FCString& speaker, const FCString& text) {
    speaker_ = speaker;
    text_ = text;
    redraw();
}

void Stage::waitForClick() {
    waitsForClick_ = true;
    redraw();
    // The mark is on the canvas by now and stays until the next redraw. Clearing the flag before
    // the loop also keeps it from staying set when poll throws.
    waitsForClick_ = false;
    while (!decides(poll())) {
    }
}

// Polls at least once, even for 0 milliseconds. A key pressed while the wait cannot be skipped is
// used up here. The difference of two DWORDs stays right when the tick counter wraps.
void Stage::wait(int milliseconds, bool skippable) {
    const DWORD start = now();
    do {
        if (decides(poll()) && skippable)
            return;
    } while (static_cast<int>(now() - start) < milliseconds);
}

// Needs at least one choice, since the arrow keys take the index modulo the count.
int Stage::ask(const std::vector<FCString>& choices, bool cancellable, int timeout) {
    const int count = std::ssize(choices);
    const DWORD start = now();
    choices_ = choices;
    current_ = choiceAt(pointer_);
    redraw();
    std::optional<int> answer;
    while (!answer) {
        const FCPoint oldPointer = pointer_;
        const int shown = current_;
        const int code = poll();
        // The pointer chooses only when it has moved or clicked, so a mouse at rest does not undo
        // the arrow keys. A click beside the boxes sets kNoChoice and so answers nothing.
        if (pointer_ != oldPointer || code == VK_LBUTTON)
            current_ = choiceAt(pointer_);
        // Both arrows wrap around. Of three choices with none current, down gives (-1 + 1) % 3 =
        // 0, and up counts from 0 and gives (0 + 3 - 1) % 3 = 2.
        if (code == VK_DOWN)
            current_ = (current_ + 1) % count;
        else if (code == VK_UP)
            current_ = (std::max(current_, 0) + count - 1) % count;
        else if (decides(code) && code != FCZuvov::kWheelTowards && current_ != kNoChoice)
            answer = current_;
        else if ((cancellable && (code == VK_RBUTTON || code == VK_ESCAPE)) ||
                 (timeout > 0 && static_cast<int>(now() - start) >= timeout))
            answer = kNoChoice;
        if (current_ != shown)
            redraw();
    }
    choices_.clear();
    redraw();
    return *answer;
}

int Stage::poll() {
    serveRegisterList();
    // Fetching and clearing in one step lets a request throw once and loses none that arrives in
    // between.
    if (screen_.inputStatus.fetch_and(~FCLayerViewport::kJumpRequested) & FCLayerViewport::kJumpRequested) {
        // The exception skips the clean-up at the end of ask, so its choices would otherwise be
        // drawn over the next scene.
        choices_.clear();
        throw JumpRequest{manager_.display.sceneName, manager_.display.sceneLine};
    }
    // Buttons are taken from the screen's queue, which misses none between two waits.
    if (const int code = manager_.waitInput(kPollTime, FCZuvov::kAnyInput, true);
        code != WAIT_TIMEOUT && code != VK_LBUTTON && code != VK_RBUTTON)
        return code;
    // Reads up to the first button and leaves the rest for the next poll. Moves on the way update
    // pointer_, so a click is judged where it happened.
    for (;;) {
        FCLVMouseInput input;
        screen_.popInput(input);
        if (input.kind == FCLVMouseInput::None)
            return 0;
        if (input.kind == FCLVMouseInput::RightDown)
            return VK_RBUTTON;
        if (input.kind == FCLVMouseInput::Command && input.x == FCLVMouseInput::kEngineText)
            serveLayoutText();
        if (input.kind == FCLVMouseInput::Move || input.kind == FCLVMouseInput::LeftDown)
            pointer_ = {input.x, input.y};
        if (input.kind == FCLVMouseInput::LeftDown)
            return VK_LBUTTON;
    }
}

void Stage::serveRegisterList() {
    const HWND client = manager_.gameWindow.handle;
    auto* watched = reinterpret_cast<app_requests::WatchedRegisters*>(
        SendMessageA(client, client_request::Report, client_request::BorrowRegisters, 0));
    // Nothing was lent, so nothing is to be returned; a list that was lent goes back below once it
    // is filled in.
    if (!watched)
        return;
    for (auto& [id, entry] : *watched)
        entry.id = scenario_.intRegs.has(id) ? scenario_.intRegs.item(id) : 0;
    SendMessageA(client, client_request::Report, client_request::ReturnRegisters, 0);
}

// Nothing is laid out: the text is shown, and goes back to the editor as it came.
void Stage::serveLayoutText() {
    const FCString text = manager_.display.layoutText;
    SendMessageA(manager_.display.appWindow, app_requests::kRequest, app_requests::SetLayoutText,
                 reinterpret_cast<LPARAM>(text.c_str()));
    showMessage("LAYOUT", text);
}

// The boxes are centred in the room above the message window and move closer together when there
// are many. In a view of 640 by 480 the unit is 19 and the room 480 - 8 * 19 = 328; two choices
// get a pitch of 57, tops at 116 and 173 and a height of 42.
FCRect Stage::choiceRect(int index) const {
    const int room = view_.height() - (kMessageWindowLines + 2) * unit_;
    const int count = std::ssize(choices_);
    const int pitch = std::min(3 * unit_, room / count);
    const int top = (room - count * pitch + unit_) / 2 + index * pitch;
    return {view_.width() / 6, top, view_.width() * 5 / 6, top + pitch * 3 / 4};
}

int Stage::choiceAt(FCPoint point) const {
    for (int index = 0; index < std::ssize(choices_); ++index) {
        if (choiceRect(index).isInside(point.x, point.y))
            return index;
    }
    return kNoChoice;
}

void Stage::drawPanel(const FCRect& rect, COLORREF colour, int level) {
    FCVSurface24 panel(rect.width(), rect.height());
    FCRect face = panel.bounds();
    // Leaves a border one pixel wide around the face.
    face.adjust(1, 1, -1, -1);
    panel.fill(kBorderColour);
    panel.fill(colour, &face);
    panel.blendBlt(canvas_, wholeOf(panel, rect.left, rect.top), level);
}

void Stage::drawText(const FCString& text, FCRect rect, COLORREF colour, UINT format) {
    const SurfaceDC dc(canvas_);
    const ScopedSelection font(dc.handle(), font_.handle());
    SetBkMode(dc.handle(), TRANSPARENT);
    rect.offset(1, 1);
    // The shadow goes first, one pixel to the right and below, and the text over it at its true
    // place.
    for (const COLORREF pass : {kShadowColour, colour}) {
        RECT place = rect;
        SetTextColor(dc.handle(), pass);
        DrawTextA(dc.handle(), text.c_str(), text.length(), &place, format | DT_NOPREFIX);
        rect.offset(-1, -1);
    }
    // GDI may hold drawing back in a batch, and the canvas is blended and copied outside GDI next.
    GdiFlush();
}

void Stage::drawMessageWindow() {
    FCRect window(unit_, view_.bottom - (kMessageWindowLines + 1) * unit_, view_.right - unit_, view_.bottom - unit_);
    drawPanel(window, kPanelColour, kPanelLevel);
    if (!speaker_.empty()) {
        // The plate allows half a unit for each byte of the name and two units of margin: with a
        // unit of 24, four bytes give 96 pixels.
        const FCRect plate = FCRect::fromXYWH(window.left + unit_ / 2, window.top - unit_,
                                              (speaker_.length() + 4) * unit_ / 2, unit_ * 3 / 2);
        drawPanel(plate, kAccentColour, kAccentLevel);
        drawText(speaker_, plate, kTextColour, kCentred);
    }
    window.adjust(unit_, unit_, -unit_ / 2, -unit_ / 3);
    if (waitsForClick_)
        drawText("▼", window, kBorderColour, DT_RIGHT | DT_BOTTOM | DT_SINGLELINE);
    // Keeps the last column free, so that the text does not run under the mark.
    window.adjust(0, 0, -unit_, 0);
    drawText(text_, window, kTextColour, DT_WORDBREAK | DT_EDITCONTROL);
}

// The picture covers all that was drawn before, so it must come first. An empty text means no
// message window, even if a speaker is set.
void Stage::redraw() {
    picture_.copyRectTo(canvas_, wholeOf(picture_));
    if (!text_.empty())
        drawMessageWindow();
    for (int index = 0; index < std::ssize(choices_); ++index) {
        const bool isCurrent = index == current_;
        drawPanel(choiceRect(index), isCurrent ? kAccentColour : kPanelColour, isCurrent ? kAccentLevel : kPanelLevel);
        drawText(choices_[index], choiceRect(index), kTextColour, kCentred);
    }
    present();
}

void Stage::present() {
    {
        const FCAutoLock guard(screen_.lock);
        canvas_.copyToLayer(screen_.layers[kCanvasLayer].surface, wholeOf(canvas_));
    }
    screen_.updateLayer(kCanvasLayer, true);
}
