/*
 * Keeps a small window open beside the chart in which a node is found by name and then shown in
 * the chart or opened for editing. The filter field supplies the selected node to both actions,
 * and neither of them closes the window.
 */
#include "editor/chart/quick_access.h"

#include "editor/chart/node_commands.h"
#include "editor/lineedit/edit_views.h"
#include "lib/core/ui/window_stacking_and_keys.h"

QuickAccessWindow::QuickAccessWindow(ChartHost& host)
    : LayoutDialog("クイックアクセス"),
      host_(host),
      field_(*this, host.project().chart(), [&host] { return collectNodes(host.project(), NodeFilter::Files); }) {}

void QuickAccessWindow::open() {
    // The window may have stood open while the project changed, so the filter runs again before it
    // comes forward.
    if (hwnd) {
        field_.runNodeFilter();
        bringForwardWithTheKeys(hwnd);
    } else if (create(nullptr, SW_SHOWNORMAL)) {
        SetForegroundWindow(hwnd);
    }
    focusItem(NodeFilterField::Name);
}

void QuickAccessWindow::close() {
    if (hwnd)
        end(IDCANCEL);
}

Layout QuickAccessWindow::layout() {
    return column(field_.layout(),
                  row(button(ShowNode, "ノードへ").on([this] { showSelected(); }),
                      button(EditNode, "編集").on([this] { openSelected(); }), spacer(),
                      checkBox(StayOnTop, "常に手前").on([this] { keepOnTop(hwnd, isChecked(StayOnTop)); }),
                      button(IDCANCEL, "閉じる")));
}

void QuickAccessWindow::onInit() {
    field_.onInit();
    keepOnTop(hwnd, isChecked(StayOnTop));
}

bool QuickAccessWindow::onOk() {
    // Enter works in two steps: from the name field it moves to the list, and from the list it
    // opens the selected node. False keeps the window open.
    if (GetFocus() == item(NodeFilterField::List))
        openSelected();
    else
        focusItem(NodeFilterField::List);
    return false;
}

std::optional<LRESULT> QuickAccessWindow::onNotify(NMHDR& notification) {
    field_.onNotify(notification);
    // A click or the space bar shows the node in the chart; opening it is left to Enter, a double
    // click or the button.
    if (notification.idFrom == NodeFilterField::List &&
        (notification.code == NM_CLICK || pressedKey(notification) == VK_SPACE))
        showSelected();
    return std::nullopt;
}

void QuickAccessWindow::openSelected() {
    if (const UxChartNode* node = field_.selectedNode())
        host_.editViews().openNode(node->serial());
}

void QuickAccessWindow::showSelected() {
    if (UxChartNode* node = field_.selectedNode())
        showNode(host_, node);
}
