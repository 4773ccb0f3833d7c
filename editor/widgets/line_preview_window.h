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
    /// A popup without a caption or a system menu that is shown without being made active is not handed to the window
    /// manager, which then leaves it over every window, those of other programs and the dialogs opened after it too.
    /// With a system menu, which it does not show, it lies over its own window alone.
    DWORD windowStyle(bool) const override { return WS_POPUP | WS_BORDER | WS_SYSMENU; }
    DWORD windowExStyle() const override { return WS_EX_TOOLWINDOW; }
    void onInit() override { picture_.attach(hwnd, Picture); }
    void place() override { moveToCursor(false); }
    std::optional<LRESULT> onMessage(UINT message, WPARAM, LPARAM) override;
    /// Gives the keys to the line editor that the preview belongs to, in front, with the preview over it.
    void bringLineEditorForward();
    /// Drags the window from a press of the left button, at a point of its client area, once the mouse moves.
    void dragFrom(LPARAM press);

    // Each returns the line of facts.
    FCString showRequest(const PreviewRequest& request);
    FCString showFile(const FCString& path);
    FCString showFace(const PreviewRequest& request);
    FCString showNothing(const FCString& facts);

    const Project& project_;
    HWND requester_ = nullptr;
    FCPictureControl picture_;
};
