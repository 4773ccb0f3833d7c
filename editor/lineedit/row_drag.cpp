/*
 * Shows the dragged rows' image under the mouse and carries out the drop by the window under the
 * pointer. RowDrag's constructor starts the image drag and takes the mouse capture, and its
 * destructor ends both.
 */
#include "editor/lineedit/row_drag.h"

#include "editor/lineedit/edit_view.h"
#include "editor/lineedit/view_search.h"
#include "editor/model/scene/row_operations.h"
#include "editor/widgets/layout_link.h"

namespace {

bool covers(HWND window, FCPoint point) {
    RECT rect{};
    return GetWindowRect(window, &rect) && PtInRect(&rect, point);
}

}  // namespace

RowDrag::RowDrag(QuilletEditView& view, FCPoint start)
    : view_(view), rows_(view.selectedRows()), image_(view.list().dragImage(view.selectedRow())) {
    // The grab point is measured from the row's left edge: a press at x 130 on a row starting at
    // 100 keeps the image 30 pixels left of the pointer.
    const FCRect row = view.list().rowRect(view.selectedRow(), kRowNumberColumn);
    ImageList_BeginDrag(image_.get(), 0, start.x - row.left, row.height() / 2);
    const FCPoint at = fromViewCorner(start);
    ImageList_DragEnter(view.handle, at.x, at.y);
    SetCapture(view.handle);
}

RowDrag::~RowDrag() {
    ImageList_DragLeave(view_.handle);
    ImageList_EndDrag();
    if (GetCapture() == view_.handle)
        ReleaseCapture();
}

void RowDrag::moveDragImage(FCPoint point) const {
    const FCPoint at = fromViewCorner(point);
    ImageList_DragMove(at.x, at.y);
}

FCPoint RowDrag::fromViewCorner(FCPoint point) const {
    FCRect frame;
    view_.getWindowRect(frame);
    return {point.x - frame.left, point.y - frame.top};
}

void dropRows(QuilletEditView& view, const std::vector<int>& rows, FCPoint point) {
    if (covers(view.list().control, point)) {
        if (const std::optional<int> first = moveRowsBefore(view.document(), view.list().rowAtPoint(point), rows))
            view.list().selectRow(*first);
    } else if (covers(view.tree().control, point)) {
        view.tree().dropRows(point, rows.front());
    } else if (!covers(view.handle, point) && covers(findLayoutEditor(view.project()), point)) {
        // A layout editor hidden behind the view must not take the drop, hence the test against
        // the view first. Dragged rows 3, 4 and 5 send the state at row 6.
        sendStateToLayoutEditor(view, rows.back() + 1);
    }
}
