// Dragging the selected rows of a line editor.
#pragma once

#include "lib/core/system/geometry.h"
#include "lib/core/ui/list_view.h"

class QuilletEditView;

/// While it lives, the view has the mouse and the first row's image follows it. Points are in screen coordinates.
class RowDrag {
public:
    RowDrag(QuilletEditView& view, FCPoint start);
    RowDrag(const RowDrag&) = delete;
    RowDrag& operator=(const RowDrag&) = delete;
    ~RowDrag();

    void moveDragImage(FCPoint point) const;
    const std::vector<int>& rows() const { return rows_; }

private:
    FCPoint fromViewCorner(FCPoint point) const;

    QuilletEditView& view_;
    std::vector<int> rows_;
    FCImageList image_;
};

/// What dragged rows do where they are let go: in the list, on the tree pane or on the layout editor.
void dropRows(QuilletEditView& view, const std::vector<int>& rows, FCPoint point);
