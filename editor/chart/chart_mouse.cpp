/*
 * Turns mouse input on the chart into moving, linking, selecting and panning. A press decides the
 * mode and fills the drag state, moves update the cursor and repaint, and the release carries out
 * the result. Nodes therefore stay unchanged until the button is released, while panning shifts
 * the viewport at once. Double clicks and right clicks are passed on to the menu functions or the
 * node commands.
 */
#include <algorithm>

#include "editor/chart/chart_menus.h"
#include "editor/chart/chart_view.h"
#include "editor/chart/node_commands.h"

UxChartNode* UxChartView::nodeAt(FCPoint pixel) const {
    const FCPoint point = viewport_.screenToChart(pixel);
    return container().hitTest(point.x, point.y);
}

// The frame is one rectangle round the whole selection, so a point in a gap between two selected
// nodes counts as inside.
bool UxChartView::isInSelectionFrame(FCPoint pixel) const {
    return viewport_.rectToScreen(boundsOf(selection())).isInside(pixel.x, pixel.y);
}

LRESULT UxChartView::onLButtonDown(WPARAM w, LPARAM l) {
    const FCPoint at = FCPoint::fromLParam(l);
    SetFocus(parentHandle());
    Drag drag{.mode = Mode::Moving, .nodes = selection_, .press = at, .cursor = at, .visible = viewport_.visible};
    if (!isInSelectionFrame(at)) {
        clearSelection();
        UxChartNode* node = nodeAt(at);
        drag.nodes = {node ? node->serial() : kNoNode};
        // The order sets the priority: Shift pans even over a node, and Control on empty space
        // still selects. A plain press on a node keeps the mode Moving and selects that node in
        // the tree.
        if (w & MK_SHIFT)
            drag.mode = Mode::Panning;
        else if (!node)
            drag.mode = Mode::Selecting;
        else if (w & MK_CONTROL)
            drag.mode = Mode::Linking;
        else
            host_.nodeTree().selectChartNode(node);
    }
    SetCapture(handle);
    // Stored last, because a change of capture clears drag_ (see onMessage); until then the new
    // drag is kept in a local.
    drag_ = std::move(drag);
    return 0;
}

LRESULT UxChartView::onMouseMove(WPARAM, LPARAM l) {
    // Windows also sends this message when the mouse has not moved. Ignoring an unchanged position
    // keeps `moved` false for a mere click.
    if (drag_.mode == Mode::Idle || FCPoint::fromLParam(l) == drag_.cursor)
        return 0;
    drag_.cursor = FCPoint::fromLParam(l);
    drag_.moved = true;
    if (drag_.mode == Mode::Panning) {
        // The area is computed from its place at the press, not from the last step, so rounding
        // does not add up. Pulling 30 pixels to the right shifts the area left by the units of 30
        // pixels, and the chart follows the hand.
        FCRect area = drag_.visible;
        area.offset(viewport_.toUnits(drag_.press.x - drag_.cursor.x),
                    viewport_.toUnits(drag_.press.y - drag_.cursor.y));
        viewport_.setVisible(area);
        viewportChanged();
    }
    invalidate();
    return 0;
}

LRESULT UxChartView::onLButtonUp(WPARAM, LPARAM l) {
    if (drag_.mode == Mode::Moving && drag_.moved)
        finishMove();
    else if (drag_.mode == Mode::Selecting)
        finishSelection();
    // Moving and selecting read drag_ and must be finished before this. ReleaseCapture sends
    // WM_CAPTURECHANGED, which clears drag_, so the drag is taken out first; otherwise the link
    // would lose its source.
    const Drag ended = std::exchange(drag_, {});
    ReleaseCapture();
    invalidate();
    // A link can raise questions, which need the mouse.
    if (ended.mode == Mode::Linking)
        finishLink(ended.nodes.front(), FCPoint::fromLParam(l));
    return 0;
}

FCPoint UxChartView::dragOffset() const {
    // The preview and the final move both use this limit, so nodes land where the frame was. With
    // the leftmost edge at 40, a pull of -100 becomes -40. To the right and downwards there is no
    // limit here.
    const FCRect bounds = boundsOf(chart().find(drag_.nodes));
    return {std::max(viewport_.toUnits(drag_.cursor.x - drag_.press.x), -bounds.left),
            std::max(viewport_.toUnits(drag_.cursor.y - drag_.press.y), -bounds.top)};
}

void UxChartView::finishMove() {
    const FCPoint offset = dragOffset();
    for (UxChartNode* node : chart().find(drag_.nodes))
        node->moveBy(offset.x, offset.y);
    host_.project().markModified();
    redrawChart();
}

void UxChartView::finishSelection() {
    const FCPoint from = viewport_.screenToChart(drag_.press);
    const FCPoint to = viewport_.screenToChart(drag_.cursor);
    FCRect area(from.x, from.y, to.x, to.y);
    selection_ = serialsOf(container().selectInRect(area));
}

void UxChartView::finishLink(NodeSerial from, FCPoint pixel) {
    UxChartNode* source = chart().find(from);
    UxChartNode* target = nodeAt(pixel);
    host_.project().markModified();
    if (source && target && linkNodes(host_, *source, *target))
        retargetSceneChanges(host_, *source, target->name);
}

LRESULT UxChartView::onLButtonDblClk(WPARAM w, LPARAM l) {
    UxChartNode* node = nodeAt(FCPoint::fromLParam(l));
    if (!node)
        createNodeAt(host_, viewport_.screenToChart(FCPoint::fromLParam(l)));
    else if (w & MK_CONTROL)
        editNodeSettings(host_, *node);
    else
        openChartNode(host_, *node, w & MK_SHIFT);
    return 0;
}

LRESULT UxChartView::onRButtonDown(WPARAM, LPARAM l) {
    if (drag_.mode != Mode::Idle)
        return 0;
    const FCPoint at = FCPoint::fromLParam(l);
    const bool onSelection = isInSelectionFrame(at);
    // The selection frame wins over a node under the pointer, which then gets the selection's menu
    // instead of its own.
    if (UxChartNode* node = nodeAt(at); node && !onSelection)
        runChartNodeMenu(*this, *node, at);
    else
        runChartMenu(*this, onSelection, at);
    return 0;
}
