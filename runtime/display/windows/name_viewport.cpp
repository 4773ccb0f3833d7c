#include "runtime/display/windows/name_viewport.h"

#include <utility>

#include "lib/core/files/path_name.h"
#include "lib/core/system/diagnostic.h"
#include "runtime/display/windows/name_pictures.h"

using namespace name_layout;

namespace {

constexpr int kFieldCount = std::ssize(kFields);
constexpr int kNameLimit = 8;
constexpr int kReadingLimit = 12;
constexpr int kEditOverhang = 2;
constexpr int kEditFontHeight = 16;
constexpr UINT_PTR kHoverTimer = 1;
constexpr UINT kHoverInterval = 200;
constexpr char kFace[] = "ＭＳ 明朝";

constexpr char kBackgroundFile[] = "res\\name\\na000.mcg";
constexpr FCNameViewport::ButtonPaths kButtonFiles = {"res\\name\\na001.mcg", "res\\name\\na002.mcg",
                                                      "res\\name\\na003.mcg", "res\\name\\na004.mcg"};

EnteredNames defaultNames() {
    return {"山田", "やまだ", "太郎", "たろう"};
}

bool isReading(int field) {
    return field % 2 == 1;
}

/// The index of the rectangle that holds the point, or kNone.
int findRect(std::span<const FCRect> rects, FCPoint point) {
    for (int index = 0; index < std::ssize(rects); ++index)
        if (rects[index].isInside(point.x, point.y))
            return index;
    return FCNameViewport::kNone;
}

bool tryLoad(FCVSurface& picture, const char* path) {
    try {
        return isFile(path) && picture.loadFile(path);
    } catch (const Diagnostic&) {
        return false;  // the file has been complained of
    }
}

}  // namespace

FCNameViewport::FCNameViewport(HWND parentWindow, int left, int top, int cx, int cy)
    : FCViewport(parentWindow, left, top, cx, cy), names_(defaultNames()) {}

void FCNameViewport::enterNames(EnteredNames& names) {
    loadBackground(kBackgroundFile, 0, 0);
    loadButtons(kButtonFiles);
    setNames(names);
    setupAreas();
    if (!create())
        return;
    BringWindowToTop(handle);
    showFields();
    run();
    names = getNames();
}

void FCNameViewport::loadBackground(const char* path, int left, int top) {
    FCVSurface picture;
    if (!tryLoad(picture, path))
        drawNameBackground(picture);
    picture.copyTo(surface, {left, top, 0, 0, picture.width(), picture.height()});
    surface.copyPalette(picture);
}

void FCNameViewport::loadButtons(const ButtonPaths& paths) {
    for (int index = 0; index < std::ssize(paths); ++index)
        if (!tryLoad(buttonPictures_[index], paths[index]))
            drawNameButton(buttonPictures_[index], surface, index / 2, index % 2 == 1);
}

void FCNameViewport::setupAreas() {
    for (FCPrintArea* area : {&fieldArea_, &candidateArea_}) {
        area->lineHeight = kCellSize;
        area->setFont(kCellSize, FW_NORMAL, 0, FIXED_PITCH, SHIFTJIS_CHARSET, kFace);
        area->textColours[0] = RGB(255, 255, 255);
        area->attach(this);
    }
    fieldArea_.kindFlags = FCPRINTAREA_NOWRAP | FCPrintArea::kNoWait;
    fieldArea_.clearSource = kFieldColorIndex;
    candidateArea_.bounds = kGrid;
    candidateArea_.saveBackground();
    editFont_.logFont = fieldArea_.font.logFont;
    editFont_.setHeight(kEditFontHeight);
    editFont_.create();
}

void FCNameViewport::showFields() {
    for (int index = 0; index < kFieldCount; ++index)
        printField(index);
    selectField(0);
}

void FCNameViewport::printField(int index) {
    fieldArea_.bounds = kFields[index];
    fieldArea_.clear(false, false);
    fieldArea_.print(names_[index], nullptr, nullptr, nullptr, FCPrintArea::kRefresh);
}

void FCNameViewport::closeEdit(bool keepText) {
    if (activeField_ == kNone)
        return;
    if (keepText)
        edit_.fetchText(names_[activeField_]);
    edit_.destroy();
    printField(std::exchange(activeField_, kNone));
}

void FCNameViewport::selectField(int index) {
    if (isReading(index) != isReading(activeField_))
        showKey(kNone);
    closeEdit(true);
    activeField_ = index;
    FCRect rect = kFields[index];
    rect.top -= kEditOverhang;
    edit_.create(handle, rect, ES_AUTOHSCROLL);
    edit_.setFont(editFont_.handle());
    edit_.begin(names_[index], isReading(index) ? kReadingLimit : kNameLimit);
}

void FCNameViewport::pressKey(int key) {
    switch (nameKeyAction(key)) {
        case NameKeyAction::None: break;
        case NameKeyAction::Candidates: showKey(key); break;
        case NameKeyAction::Space: edit_.insert("　"); break;
        case NameKeyAction::Delete: edit_.deleteBackwards(); break;
    }
}

void FCNameViewport::showKey(int key) {
    if (std::exchange(currentKey_, key) == key)
        return;
    candidates_ = NameCandidates(key, isReading(activeField_));
    candidateArea_.clear(false, false);
    drawCandidates();
    candidateArea_.refresh();
}

/// Cell by cell, so that a click meets the character it aims at whatever the font's widths are.
void FCNameViewport::drawCandidates() {
    const SurfaceDC keptForAllCells(surface);
    for (int row = 0; row < NameCandidates::kRows; ++row)
        for (int column = 0; column < NameCandidates::kColumns; ++column)
            if (const std::string character = candidates_.at(column, row); !character.empty())
                candidateArea_.drawText(kGrid.left + column * kCellSize, kGrid.top + row * kCellSize, character);
}

void FCNameViewport::insertCandidate(FCPoint point) {
    edit_.insert(candidates_.at((point.x - kGrid.left) / kCellSize, (point.y - kGrid.top) / kCellSize));
}

void FCNameViewport::restoreDefaults() {
    if (isReading(activeField_))
        showKey(kNone);
    closeEdit(false);
    names_ = defaultNames();
    showFields();
}

void FCNameViewport::accept(bool keepText) {
    closeEdit(keepText);
    postMessage(WM_CLOSE);
}

LRESULT FCNameViewport::onLButtonDown(WPARAM w, LPARAM l) {
    const FCPoint point = FCPoint::fromLParam(l);
    const int button = findRect(kButtons, point);
    if (const int field = findRect(kFields, point); field != kNone)
        selectField(field);
    else if (kKeys.isInside(point.x, point.y))
        pressKey((point.y - kKeys.top) / kKeySize.cy * kNameKeyColumns + (point.x - kKeys.left) / kKeySize.cx);
    else if (kGrid.isInside(point.x, point.y))
        insertCandidate(point);
    else if (button == OkButton)
        accept(true);
    else if (button == DefaultButton)
        restoreDefaults();
    return FCViewport::onLButtonDown(w, l);
}

void FCNameViewport::showButton(int button, bool hovered) {
    if (button == kNone)
        return;
    const FCRect& rect = kButtons[button];
    buttonPictures_[2 * button + hovered].copyTo(surface, {rect.left, rect.top, 0, 0, rect.width(), rect.height()});
    invalidate(rect.left, rect.top, rect.width(), rect.height(), false);
}

void FCNameViewport::trackHover() {
    POINT cursor{};
    if (!GetCursorPos(&cursor) || !ScreenToClient(handle, &cursor))
        return;
    const int button = findRect(kButtons, cursor);
    if (button == hoveredButton_)
        return;
    showButton(std::exchange(hoveredButton_, button), false);
    showButton(button, true);
}

LRESULT FCNameViewport::onTimer(WPARAM, LPARAM) {
    trackHover();
    return 0;
}

LRESULT FCNameViewport::onMouseMove(WPARAM, LPARAM) {
    trackHover();
    return 0;
}

LRESULT FCNameViewport::onCommand(WPARAM w, LPARAM l) {
    edit_.onCommand(w, l);
    return 0;
}

LRESULT FCNameViewport::onDestroy() {
    KillTimer(handle, kHoverTimer);
    edit_.destroy();
    wakeEntryLoop();
    return 0;
}

int FCNameViewport::messageLoop() {
    // The timer notices when the mouse has left the window.
    if (isLive())
        SetTimer(handle, kHoverTimer, kHoverInterval, nullptr);
    return runEntryLoop(*this, [this](const MSG& message) { return intercept(message); });
}

bool FCNameViewport::intercept(const MSG& message) {
    if (message.message == kEndEntryMessage)
        accept(true);
    return message.message == WM_KEYDOWN && edit_.exists() && message.hwnd == edit_.handle() &&
           onEditKey(message.wParam);
}

bool FCNameViewport::onEditKey(WPARAM key) {
    const bool backwards = GetKeyState(VK_SHIFT) < 0;
    if (key == VK_ESCAPE)
        accept(false);
    else if (key == VK_RETURN && !backwards && activeField_ == kFieldCount - 1)
        accept(true);
    else if (key == VK_RETURN || key == VK_TAB)
        selectField((activeField_ + (backwards ? kFieldCount - 1 : 1)) % kFieldCount);
    else
        return false;
    return true;
}
