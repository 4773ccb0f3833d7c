// The small window without a caption that shows the picture of a line.
#pragma once

#include "editor/model/project/project.h"
#include "editor/model/scene/line_preview.h"
#include "lib/core/ui/dialog.h"
#include "lib/media/controls/picture_control.h"

/// The editor has one. It is dragged with the left button and closed with the right.
class LinePreviewWindow : public LayoutDialog {
public:
    enum Item { Picture = 1073, Facts = 1455 };

    explicit LinePreviewWindow(const Project& project) : project_(project) {}

    /// Opens at the mouse pointer, and does so anew when another window asks than last time.
    void showPreview(HWND ownerWindow, const PreviewRequest& request);

private:
    Layout layout() override;
    DWORD windowStyle(bool) const override { return WS_POPUP | WS_BORDER; }
    DWORD windowExStyle() const override { return WS_EX_TOOLWINDOW; }
    void onInit() override { picture_.attach(hwnd, Picture); }
    void place() override { moveToCursor(false); }
    std::optional<LRESULT> onMessage(UINT message, WPARAM, LPARAM) override;

    // Each returns the line of facts.
    FCString showRequest(const PreviewRequest& request);
    FCString showFile(const FCString& path);
    FCString showFace(const PreviewRequest& request);
    FCString showNothing(const FCString& facts);

    const Project& project_;
    HWND requester_ = nullptr;
    FCPictureControl picture_;
};
