// The modeless window that leads to a scene by the start of its name.
#pragma once

#include "editor/chart/chart_host.h"
#include "editor/widgets/node_filter.h"

class QuickAccessWindow : public LayoutDialog {
public:
    enum Item { ShowNode = 1052, EditNode = 1053, StayOnTop = 1078 };

    explicit QuickAccessWindow(ChartHost& host);

    /// Or brings it to the front.
    void open();
    void close();

private:
    Layout layout() override;
    void onInit() override;
    void onResized() override { field_.onResized(); }
    bool onOk() override;
    void onDoubleClick(int) override { openSelected(); }
    std::optional<LRESULT> onNotify(NMHDR& notification) override;

    void openSelected();
    void showSelected();

    ChartHost& host_;
    NodeFilterField field_;
};
