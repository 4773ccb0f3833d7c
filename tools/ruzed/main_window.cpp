/*
 * Runs the main window: mouse, keyboard, wheel and dropped files change the selection and the
 * pictures, and the window, status bar and clipboard follow. Handlers that settle a new rectangle
 * end in copySelectionToClipboard, which redraws and puts the coordinates out, while a drag in
 * progress only repaints. The selection is kept in window pixels and converted to picture pixels
 * for output. Selection and pictures each hold the zoom, so both have to be changed together,
 * after which the window is fitted to the picture again.
 */
#include "tools/ruzed/main_window.h"

#include <algorithm>

#include "lib/core/files/drop_files.h"
#include "lib/core/system/keyboard.h"
#include "lib/core/system/services.h"
#include "lib/media/image/clipboard_data.h"
#include "tools/ruzed/dialogs.h"

namespace {

// In the order of kStatusEdges, which has one edge for each part.
enum StatusPart { ZoomPart, PositionPart, SizePart, VersionPart };
constexpr int kStatusEdges[] = {140, 220, 300, 400};
constexpr int kStatusBarId = 40027;
constexpr int kLeastWindowWidth = 320;
constexpr int kLargestZoom = 4;
constexpr int kInfoOffset = 8;
// The space that invalidateSelection repaints for the coordinates, so it has to cover the text
// that onPaint draws at the same offset.
constexpr FCSize kInfoSize{240, 24};

FCString formatLastError() {
    // Read before anything else, as a later system call may replace the code.
    const DWORD code = GetLastError();
    // Zeroed, so the text is simply empty when the system has no message for the code.
    char message[512] = {};
    FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0, message,
                   sizeof message, nullptr);
    return FCString::format("%08lx: %s", code, message);
}

const char* cursorOver(const Selection& selection, FCPoint point) {
    using enum Selection::Corner;
    // Opposite corners are dragged along the same diagonal and share a cursor.
    if (const auto corner = selection.cornerAt(point))
        return corner == TopLeft || corner == BottomRight ? IDC_SIZENWSE : IDC_SIZENESW;
    return selection.rect().isInside(point.x, point.y) ? IDC_SIZEALL : IDC_ARROW;
}

}  // namespace

void DOVaraz::onCreated() {
    DragAcceptFiles(handle, TRUE);
    statusBar_.setParts(handle, kStatusBarId, kStatusEdges);
    statusBar_.setText(VersionPart | SBT_NOBORDERS, versionText());
    settings_.loadRegistrySettings();

    FCString path = commandLine;
    // Such a path comes from ruzedSelection in another instance. Only then is it remembered for
    // onClose to delete; a file named without the prefix is just opened.
    if (path.startsWith(kTemporaryPrefix))
        temporaryFile_ = path = path.view().substr(kTemporaryPrefix.size());
    if (!path.empty()) {
        pictures_.loadBackground(path.c_str());
        fitWindow();
    }
}

bool DOVaraz::onClose() {
    settings_.saveRegistrySettings();
    if (!temporaryFile_.empty())
        DeleteFileA(temporaryFile_.c_str());
    return true;
}

// Composes just the area to be repainted in memory and draws it in one go, so a drag does not
// flicker. Text and focus rectangle are drawn on top of it, straight to the window.
void DOVaraz::onPaint(PAINTSTRUCT* paint) {
    const FCRect area = paint->rcPaint;
    if (area.isEmpty())
        return;
    FCVSurface24 frame(area.width(), area.height());
    frame.fill(GetSysColor(COLOR_WINDOW));
    pictures_.compose(frame, area.topLeft(), selection_.rect());
    FCDeviceContext dc(paint->hdc, FCDeviceContext::Kind::Lent);
    frame.drawAt(dc, area.left, area.top);
    if (selection_.state() == Selection::State::None)
        return;

    const RECT shown = selection_.rect();
    if (settings_.showsInfo) {
        // The text is placed in window pixels but tells picture pixels: at zoom 2, a 50 by 40
        // rectangle reads 100x80.
        const FCRect full = selection_.scaleToPicture();
        const FCString info = FCString::format("(%d,%d - %dx%d)", full.left, full.top, full.width(), full.height());
        TextOutA(paint->hdc, shown.left + kInfoOffset, shown.top + kInfoOffset, info.c_str(), info.length());
    }
    // DrawFocusRect inverts what is there, so it needs the freshly drawn picture under it; a
    // second call at the same place would erase it.
    DrawFocusRect(paint->hdc, &shown);
}

// Repaints the four edges and the coordinates instead of the whole rectangle. Right and bottom lie
// just outside: from 10 with width 50 the right is 60, and the last column is 59.
void DOVaraz::invalidateSelection() {
    const FCRect& area = selection_.rect();
    const int edgeWidth = pictures_.shownOverlay() ? area.width() : 1;  // an overlay fills the rectangle
    invalidate(area.left, area.top, edgeWidth, area.height(), false);
    invalidate(area.right - 1, area.top, 1, area.height(), false);
    invalidate(area.left, area.top, area.width(), 1, false);
    invalidate(area.left, area.bottom - 1, area.width(), 1, false);
    invalidate(area.left + kInfoOffset, area.top + kInfoOffset, kInfoSize.cx, kInfoSize.cy, false);
}

void DOVaraz::drawInfo() {
    const FCRect full = selection_.scaleToPicture();
    const FCSize aspect = selection_.aspect();
    // A width of 0 stands for no lock.
    const FCString lock = aspect.cx ? joinFields(":", aspect.cx, aspect.cy) : "-:-";
    statusBar_.setText(ZoomPart, FCString::format(" POW:1/%d [%s]", selection_.zoom(), lock.c_str()));
    statusBar_.setText(PositionPart, joinFields(" , ", full.left, full.top));
    statusBar_.setText(SizePart, joinFields(" x ", full.width(), full.height()));
}

void DOVaraz::refresh() {
    invalidate();
    drawInfo();
}

void DOVaraz::copySelectionToClipboard() {
    refresh();
    FCClipboardText().setText(settings_.outputText(selection_.scaleToPicture()));
}

// Turns the picture's size into that of the whole window. AdjustWindowRect accounts for frame,
// title and menu but knows nothing of the status bar, whose height is added. The upper left corner
// is kept unless the window has to be brought back on screen.
void DOVaraz::fitWindow(bool keepOnScreen) {
    RECT wanted = pictures_.shownBackground().bounds();
    AdjustWindowRect(&wanted, WS_OVERLAPPEDWINDOW, TRUE);
    FCRect present;
    getWindowRect(present);
    moveWindow(present.left, present.top, wanted.right - wanted.left, wanted.bottom - wanted.top + statusBar_.height(),
               true, keepOnScreen);
    refresh();
}

LRESULT DOVaraz::onSize(WPARAM w, LPARAM l) {
    statusBar_.relayout();
    return FCAppWindow::onSize(w, l);
}

// Changes the proposed size before it takes effect, so a picture narrower than 320 pixels still
// gets a window of that width.
LRESULT DOVaraz::onWindowPosChanging(WPARAM, LPARAM l) {
    int& width = reinterpret_cast<WINDOWPOS*>(l)->cx;
    width = std::max(width, kLeastWindowWidth);
    return 0;
}

LRESULT DOVaraz::onLButtonDown(WPARAM, LPARAM l) {
    selection_.press(FCPoint::fromLParam(l));
    refresh();
    return 0;
}

LRESULT DOVaraz::onMouseMove(WPARAM, LPARAM l) {
    if (selection_.state() == Selection::State::Selected) {
        SetCursor(LoadCursorA(nullptr, cursorOver(selection_, FCPoint::fromLParam(l))));
    } else if (selection_.state() != Selection::State::None) {
        // Once for the old rectangle and once for the new: without the first call, the old edges
        // would stay on screen.
        invalidateSelection();
        selection_.dragTo(FCPoint::fromLParam(l));
        invalidateSelection();
        drawInfo();
    }
    return 0;
}

LRESULT DOVaraz::onSetCursor(WPARAM w, LPARAM l) {
    const bool overPicture = reinterpret_cast<HWND>(w) == handle && LOWORD(l) == HTCLIENT;
    // TRUE keeps the cursor that onMouseMove has set; the default handling would put the window's
    // own back.
    return overPicture && selection_.state() != Selection::State::None ? TRUE : FCAppWindow::onSetCursor(w, l);
}

LRESULT DOVaraz::onLButtonUp(WPARAM, LPARAM) {
    if (selection_.release())
        copySelectionToClipboard();
    return 0;
}

LRESULT DOVaraz::onLButtonDblClk(WPARAM, LPARAM) {
    if (selection_.exists())
        copySelectionToClipboard();
    return 0;
}

LRESULT DOVaraz::onMessage(UINT message, WPARAM w, LPARAM l) {
    if (message == WM_MOUSEWHEEL) {
        // Turning down doubles the divisor, up halves it. Clamping keeps the ends: 4 doubled is 8
        // and goes back to 4, 1 halved is 0 and goes back to 1.
        const int zoom = GET_WHEEL_DELTA_WPARAM(w) < 0 ? selection_.zoom() * 2 : selection_.zoom() / 2;
        setZoom(std::clamp(zoom, 1, kLargestZoom));
    }
    return FCAppWindow::onMessage(message, w, l);
}

LRESULT DOVaraz::onKeyDown(WPARAM key, LPARAM l) {
    // Stands before the check for a selection, because pasting needs none.
    if (key == 'V' && isKeyDown(VK_CONTROL)) {
        pasteBackground();
        return 0;
    }
    if (!selection_.exists())
        return FCAppWindow::onKeyDown(key, l);
    switch (key) {
        case VK_LEFT: selection_.nudge(-1, 0, isKeyDown(VK_SHIFT)); break;
        case VK_RIGHT: selection_.nudge(1, 0, isKeyDown(VK_SHIFT)); break;
        case VK_UP: selection_.nudge(0, -1, isKeyDown(VK_SHIFT)); break;
        case VK_DOWN: selection_.nudge(0, 1, isKeyDown(VK_SHIFT)); break;
        case VK_F1: settings_.showsInfo = !settings_.showsInfo; break;
        // Changes nothing itself, but leads to the redraw and the copy below.
        case VK_F5: break;
        // Brings up the popup menu as a right click would.
        case VK_ESCAPE: postMessage(WM_RBUTTONDOWN); return 0;
        default: return 0;
    }
    copySelectionToClipboard();
    return 0;
}

LRESULT DOVaraz::onDropFiles(WPARAM w, LPARAM) {
    FCDropFiles files;
    files.attach(reinterpret_cast<HDROP>(w));
    const char* path = files.nextFile();
    // With a selection the file becomes the overlay inside it, otherwise the new background.
    // Further files of the same drop are not looked at.
    if (path && selection_.exists()) {
        loadOverlay(path);
    } else if (path) {
        pictures_.loadBackground(path);
        fitWindow();
    }
    return 0;
}

void DOVaraz::loadOverlay(const char* path) {
    pictures_.loadOverlay(path);
    fitSelectionToOverlay();
    refresh();
}

void DOVaraz::fitSelectionToOverlay() {
    if (const FCVSurface* overlay = pictures_.shownOverlay())
        selection_.resize(overlay->bounds().size());
}

void DOVaraz::mergeOverlay() {
    // The area has to be read before deselect gives the rectangle up.
    pictures_.mergeOverlay(selection_.scaleToPicture());
    selection_.deselect();
    refresh();
}

void DOVaraz::pasteBackground() {
    if (!IsClipboardFormatAvailable(CF_DIB)) {
        messageBox(nullptr, formatLastError(), "FCString class", kFailureBoxStyle);
        return;
    }
    // Has to live until pasteBackground has used `dib`, which only refers to what it holds.
    FCClipboardData clipboard(handle);
    const FCDib& dib = clipboard.getDib();
    // Ends the old selection and overlay while their background is still there; the new picture
    // then starts at zoom 1.
    mergeOverlay();
    resetZoom();
    pictures_.pasteBackground(dib);
    fitWindow();
}

void DOVaraz::resetZoom() {
    if (selection_.zoom() == 1)
        return;
    selection_.resetZoom();
    pictures_.setZoom(1);
    fitWindow(false);
}

void DOVaraz::setZoom(int zoom) {
    if (zoom == selection_.zoom())
        return;
    // Puts out the coordinates as they stand at the old zoom, before the selection is rescaled.
    if (selection_.state() != Selection::State::None)
        copySelectionToClipboard();
    selection_.setZoom(zoom);
    pictures_.setZoom(zoom);
    // After both zooms are set, because the selection takes the size of the overlay as it is shown
    // now.
    fitSelectionToOverlay();
    fitWindow();
}
