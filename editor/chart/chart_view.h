// The pane that shows one level of the chart, in which the author arranges and links nodes with the mouse.
#pragma once

#include "editor/chart/chart_host.h"
#include "editor/chart/node_tree.h"
#include "editor/model/project/chart_geometry.h"
#include "lib/core/system/drawing.h"
#include "lib/core/ui/window.h"

/// Everything, also what a drag shows, is painted from the view's state into a buffer. The mouse is handled in
/// chart_mouse.cpp.
class UxChartView final : public FCChildWindow, public ChartPane {
public:
    explicit UxChartView(ChartHost& host) : FCChildWindow(nullptr, 0, 0, 0, 0), host_(host) {}

    ChartHost& host() const { return host_; }
    /// The node whose children are shown.
    UxChartNode& container() const;
    const ChartViewport& viewport() const { return viewport_; }
    NodeRefs selection() const { return chart().find(selection_); }
    void clearSelection();

    /// These three are animated.
    void openChart(UxChartNode& node);
    void setZoom(int percent);
    /// False on the root's level.
    bool goUp();

    HWND paneWindow() const override { return handle; }
    void resetChart() override;
    void showLevel(UxChartNode& level, const UxChartNode* shown) override;
    void redrawNode(const UxChartNode& node) override;
    void redrawChart() override;

private:
    enum class Mode { Idle, Moving, Linking, Selecting, Panning };

    struct Drag {
        Mode mode = Mode::Idle;
        NodeList nodes = {};  ///< what is moved, or the link's source
        FCPoint press = {};   ///< in window pixels, like the cursor
        FCPoint cursor = {};
        FCRect visible = {};  ///< at the press
        bool moved = false;
    };

    DWORD style() const override { return FCChildWindow::style() | WS_VSCROLL; }
    DWORD exStyle() const override { return WS_EX_ACCEPTFILES; }
    HWND parentHandle() const override { return host_.mainWindow(); }

    void onPaint(PAINTSTRUCT* paint) override;
    LRESULT onEraseBkgnd(WPARAM, LPARAM) override { return TRUE; }
    LRESULT onSize(WPARAM, LPARAM) override;
    LRESULT onVScroll(WPARAM w, LPARAM l) override;
    LRESULT onMessage(UINT message, WPARAM w, LPARAM l) override;
    LRESULT onDropFiles(WPARAM w, LPARAM) override;
    LRESULT onLButtonDown(WPARAM w, LPARAM l) override;
    LRESULT onMouseMove(WPARAM, LPARAM l) override;
    LRESULT onLButtonUp(WPARAM, LPARAM l) override;
    LRESULT onLButtonDblClk(WPARAM w, LPARAM l) override;
    LRESULT onRButtonDown(WPARAM, LPARAM l) override;

    Chart& chart() const { return host_.project().chart(); }
    FCSize clientSize() const { return {rectWidth(), rectHeight()}; }
    UxChartNode* nodeAt(FCPoint pixel) const;
    bool isInSelectionFrame(FCPoint pixel) const;

    void setChart(const UxChartNode& level);
    void viewportChanged();
    void scrollToTop(int top);
    void onWheel(int distance);
    void centreOn(const UxChartNode& node);
    void showFrame(DWORD milliseconds);

    void drawContents(HDC dc);
    void drawDrag(HDC dc) const;
    /// In chart units; it stops the nodes at the chart's origin.
    FCPoint dragOffset() const;
    FCRect dragRect() const { return {drag_.press.x, drag_.press.y, drag_.cursor.x, drag_.cursor.y}; }
    void finishMove();
    void finishSelection();
    void finishLink(NodeSerial from, FCPoint pixel);

    ChartHost& host_;
    NodeSerial container_ = kNoNode;
    ChartViewport viewport_;
    NodeList selection_;
    Drag drag_;
    FCFont font_;
};
