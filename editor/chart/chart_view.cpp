/*
 * Shows one level of the chart and keeps its scrolling, zoom and painting together. Handlers
 * change the viewport, selection or drag, then update the scroll bar or just invalidate the
 * window; painting reads that state and changes nothing but the cached font. Opening a level,
 * zooming and centring run as short loops that draw their frames and sleep before they return. The
 * level shown is kept as a serial and looked up whenever it is needed.
 */
#include "editor/chart/chart_view.h"

#include <algorithm>

#include "editor/chart/chart_drawing.h"
#include "editor/chart/chart_drop.h"
#include "lib/core/files/drop_files.h"
#include "lib/core/system/keyboard.h"
#include "lib/core/system/services.h"

namespace {

constexpr int kLineStep = 36;  // chart units
constexpr int kZoomStep = 25;
constexpr int kFontHeight = 12;
// Used in the lowest zoom band, 0.
constexpr int kSmallestFontHeight = 10;
constexpr int kScrollFrames = 10;
constexpr DWORD kScrollFrameTime = 10;
constexpr int kLevelFrames = 8;
constexpr DWORD kLevelFrameTime = 20;
constexpr int kSelectionMargin = 2;  // or the frame would vanish in the boxes' edges

// The frame is a copy, so widening it does not affect the caller. DrawFocusRect inverts pixels:
// drawing the same frame twice removes it.
void drawFocus(HDC dc, FCRect frame, int margin = 0) {
    frame.adjust(-margin, -margin, margin, margin);
    const RECT area = frame;
    DrawFocusRect(dc, &area);
}

}  // namespace

UxChartNode& UxChartView::container() const {
    UxChartNode* node = chart().find(container_);
    // If the serial matches no node, as before the first level is set or after the container was
    // deleted, the root stands in, so callers always get a node.
    return node ? *node : chart().root();
}

void UxChartView::clearSelection() {
    selection_.clear();
    invalidate();
}

void UxChartView::resetChart() {
    setChart(chart().root());
}

void UxChartView::setChart(const UxChartNode& level) {
    container_ = level.serial();
    selection_.clear();
    drag_ = {};
    // A level without children has no bounds to show, so the viewport stays as it was.
    if (level.hasChildren()) {
        viewport_.resetView(clientSize());
        viewport_.extent.unite(boundsOf(level.descendants()));
    }
    viewportChanged();
}

void UxChartView::openChart(UxChartNode& node) {
    if (node.serial() == container_)
        return;
    // Going to the direct parent runs the animation backwards: the outline shrinks from the whole
    // window to the box of the level being left. In the other cases it grows out of the box of the
    // node being opened.
    const bool upwards = container().parent() == &node;
    const FCRect client(0, 0, rectWidth(), rectHeight());
    // Must be worked out before setChart, which replaces both the container and the viewport.
    const FCRect box = viewport_.rectToScreen((upwards ? container() : node).rect);
    // Frames 0 to 8 make nine steps of 20 ms, about 180 ms in all. A hidden window skips them and
    // changes level at once.
    for (int frame = 0; frame <= kLevelFrames && IsWindowVisible(handle); ++frame) {
        FCRect::interpolate(box, client, upwards ? kLevelFrames - frame : frame, kLevelFrames).drawFocus(handle);
        ClockService::current().sleep(kLevelFrameTime);
    }
    setChart(node);
}

bool UxChartView::goUp() {
    UxChartNode* above = container().parent();
    if (above)
        openChart(*above);
    return above != nullptr;
}

void UxChartView::showLevel(UxChartNode& level, const UxChartNode* shown) {
    // The level has to be open first, because centring works on that level's viewport.
    openChart(level);
    if (shown)
        centreOn(*shown);
}

void UxChartView::redrawNode(const UxChartNode& node) {
    // Nodes on other levels are not on screen, and their bounds must not enlarge this level's
    // extent.
    if (node.parent() != &container())
        return;
    viewport_.extent.unite(node.rect);
    if (node.has(UxChartNode::Current))
        centreOn(node);
    viewportChanged();
}

void UxChartView::redrawChart() {
    viewport_.extent.unite(boundsOf(container().children()));
    viewportChanged();
}

void UxChartView::viewportChanged() {
    // The bar counts in chart units. Windows treats nMax as inclusive, hence the -1: with a bottom
    // of 1200 and a page of 400 the highest position is 800. SIF_DISABLENOSCROLL greys the bar
    // instead of hiding it, so the client width does not change.
    const SCROLLINFO bar{.cbSize = sizeof bar,
                         .fMask = SIF_POS | SIF_PAGE | SIF_RANGE | SIF_DISABLENOSCROLL,
                         .nMax = viewport_.extent.bottom - 1,
                         .nPage = static_cast<UINT>(viewport_.visible.height()),
                         .nPos = viewport_.visible.top};
    SetScrollInfo(handle, SB_VERT, &bar, TRUE);
    invalidate();
}

void UxChartView::showFrame(DWORD milliseconds) {
    // The animation loops do not return to the message loop between frames, so invalidating alone
    // would not be enough here.
    redraw();
    ClockService::current().sleep(milliseconds);
}

void UxChartView::centreOn(const UxChartNode& node) {
    const FCRect from = viewport_.visible;
    // A node that is already fully visible gives equal rectangles: the loop is skipped and the
    // view does not move.
    const FCRect to = from.contains(node.rect) ? from : viewport_.centredOn(node.rect);
    for (int frame = 0; frame < kScrollFrames && from != to; ++frame) {
        viewport_.visible = FCRect::interpolate(from, to, frame, kScrollFrames);
        showFrame(kScrollFrameTime);
    }
    // The loop ends at step 9 of 10, so the exact target is set here.
    viewport_.visible = to;
    viewportChanged();
}

void UxChartView::setZoom(int percent) {
    const int from = viewport_.zoom;
    if (percent == from)
        return;
    for (int frame = 1; frame <= kScrollFrames; ++frame) {
        // A weighted mean in whole numbers: from 100 to 75 the first frame gives 975 / 10 = 97,
        // and the tenth gives 750 / 10 = 75 exactly.
        viewport_.zoom = (frame * percent + (kScrollFrames - frame) * from) / kScrollFrames;
        viewport_.fitVisibleToClient(clientSize());
        showFrame(kScrollFrameTime);
    }
    // Zooming changes what fits in the window, so the current node is brought back into view if it
    // is on this level.
    if (const UxChartNode* current = host_.nodeTree().currentNode())
        redrawNode(*current);
    viewportChanged();
}

void UxChartView::scrollToTop(int top) {
    viewport_.visible.moveTo(viewport_.visible.left, viewport_.limitTop(top));
    viewportChanged();
}

LRESULT UxChartView::onSize(WPARAM, LPARAM) {
    viewport_.fitVisibleToClient(clientSize());
    viewportChanged();
    return 0;
}

LRESULT UxChartView::onVScroll(WPARAM w, LPARAM l) {
    // A non-zero value means that the message comes from a scroll bar control, not from the
    // window's own bar.
    if (l)
        return 0;
    // The message has only 16 bits for the thumb.
    SCROLLINFO bar{.cbSize = sizeof bar, .fMask = SIF_TRACKPOS};
    GetScrollInfo(handle, SB_VERT, &bar);
    int top = viewport_.visible.top;
    switch (LOWORD(w)) {
        case SB_LINEUP: top -= kLineStep; break;
        case SB_LINEDOWN: top += kLineStep; break;
        case SB_PAGEUP: top -= viewport_.visible.height() / 2; break;
        case SB_PAGEDOWN: top += viewport_.visible.height() / 2; break;
        case SB_THUMBPOSITION:
        case SB_THUMBTRACK: top = bar.nTrackPos; break;
        default: return 0;
    }
    // The extent travels along, which makes room below the lowest node; but not under a thumb that is being dragged.
    if (top = viewport_.limitTop(top); top != viewport_.visible.top && LOWORD(w) != SB_THUMBTRACK)
        viewport_.extent.moveTo(viewport_.extent.left, top);
    scrollToTop(top);
    return 0;
}

void UxChartView::onWheel(int distance) {
    // Turning the wheel forwards gives -1, which scrolls up or, with Shift, zooms out: 100 becomes
    // 75. A message counts as one step however large its distance, and the zoom does not go below
    // 25.
    const int sign = distance >= 0 ? -1 : 1;
    if (isKeyDown(VK_SHIFT))
        setZoom(std::clamp(viewport_.zoom + sign * kZoomStep, kZoomStep, ChartViewport::kFullZoom));
    else
        scrollToTop(viewport_.visible.top + sign * kLineStep);
}

LRESULT UxChartView::onMessage(UINT message, WPARAM w, LPARAM l) {
    if (message == WM_MOUSEWHEEL) {
        // Windows sends the wheel to the window with the focus, so the position, which is in
        // screen coordinates, tells whether the pointer is over this view. During a drag the wheel
        // is ignored.
        if (drag_.mode == Mode::Idle && WindowFromPoint(FCPoint::fromLParam(l)) == handle)
            onWheel(GET_WHEEL_DELTA_WPARAM(w));
        return 0;
    }
    // Losing the capture to another window abandons the drag without moving, linking or selecting
    // anything. After a normal release the drag has already been taken out by onLButtonUp.
    if (message == WM_CAPTURECHANGED) {
        drag_ = {};
        invalidate();
    }
    return FCChildWindow::onMessage(message, w, l);
}

LRESULT UxChartView::onDropFiles(WPARAM w, LPARAM) {
    FCDropFiles drop;
    if (!drop.attach(reinterpret_cast<HDROP>(w)))
        return 0;
    // The paths are gathered before any is handled, because a single file is treated differently
    // from several.
    std::vector<FCString> paths;
    while (const char* path = drop.nextFile())
        paths.emplace_back(path);
    dropFilesOnChart(host_, container(), viewport_.screenToChart(drop.point()), paths);
    return 0;
}

void UxChartView::onPaint(PAINTSTRUCT* paint) {
    const auto [width, height] = clientSize();
    const UniqueMemoryDc buffer(CreateCompatibleDC(paint->hdc));
    // The bitmap is made from the window's DC: a new memory DC holds a monochrome bitmap, and one
    // compatible with it would have no colours.
    const UniqueBitmap pixels(CreateCompatibleBitmap(paint->hdc, width, height));
    // Declared last so that it is destroyed first, before the bitmap and the DC it refers to.
    const ScopedSelection selected(buffer.get(), pixels.get());
    // onEraseBkgnd leaves the background alone, so it has to be filled here.
    FCRect(0, 0, width, height).fill(buffer.get(), GetSysColor(COLOR_WINDOW));
    drawContents(buffer.get());
    BitBlt(paint->hdc, 0, 0, width, height, buffer.get(), 0, 0, SRCCOPY);
}

void UxChartView::drawContents(HDC dc) {
    // The font is made anew only when the zoom crosses between the two sizes. lfHeight is compared
    // with its sign reversed, as Windows uses negative values for character heights.
    if (const int height = zoomBand(viewport_.zoom) == 0 ? kSmallestFontHeight : kFontHeight;
        height != -font_.logFont.lfHeight) {
        font_.logFont = {.lfWeight = FW_NORMAL, .lfCharSet = SHIFTJIS_CHARSET, .lfPitchAndFamily = VARIABLE_PITCH};
        font_.setHeight(height);
        font_.setFaceName("ＭＳ Ｐゴシック");
        font_.create();
    }
    const ScopedSelection font(dc, font_.handle());
    const std::optional<int> focus = host_.project().settings().releaseFocus();
    // With a release in focus, nodes outside it turn grey; without one, the mask covers all
    // releases.
    drawChildren(dc, container(), viewport_, focus ? releaseBit(*focus) : kAllReleases);
    if (const NodeRefs nodes = selection(); !nodes.empty())
        drawFocus(dc, viewport_.rectToScreen(boundsOf(nodes)), kSelectionMargin);
    // A press that has not moved yet draws nothing extra.
    if (drag_.moved)
        drawDrag(dc);
}

void UxChartView::drawDrag(HDC dc) const {
    const NodeRefs nodes = chart().find(drag_.nodes);
    if (drag_.mode == Mode::Selecting) {
        drawFocus(dc, dragRect());
    } else if (drag_.mode == Mode::Linking && !nodes.empty()) {
        // The source's centre is in chart units and must be converted; the cursor is already in
        // window pixels.
        drawArrow(dc, {viewport_.chartToScreen(nodes.front()->centre()), drag_.cursor});
    } else if (drag_.mode == Mode::Moving) {
        // Only a frame travels with the mouse; the nodes keep being drawn at their old place until
        // the release.
        const FCPoint offset = dragOffset();
        FCRect frame = boundsOf(nodes);
        frame.offset(offset.x, offset.y);
        drawFocus(dc, viewport_.rectToScreen(frame));
    }
}
