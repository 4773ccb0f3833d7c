#include "editor/widgets/line_preview_window.h"

#include <windowsx.h>

#include "editor/model/commands/value_texts.h"
#include "editor/model/project/definitions.h"
#include "editor/widgets/character_pictures.h"
#include "editor/widgets/editor_messages.h"
#include "lib/core/files/path_name.h"
#include "lib/core/ui/window_stacking_and_keys.h"

void LinePreviewWindow::showPreview(HWND ownerWindow, const PreviewRequest& request) {
    if (std::exchange(requester_, ownerWindow) != ownerWindow && hwnd)
        end(IDCANCEL);
    if (create(ownerWindow, SW_SHOWNOACTIVATE))
        setText(Facts, showRequest(request));
}

Layout LinePreviewWindow::layout() {
    // Without SS_NOTIFY the picture lets the mouse through to the window.
    return column(pictureBox(Picture, 320, 240).style(0, SS_NOTIFY), label(Facts).style(SS_ENDELLIPSIS | SS_NOPREFIX));
}

std::optional<LRESULT> LinePreviewWindow::onMessage(UINT message, WPARAM, LPARAM lParam) {
    switch (message) {
        // The preview takes no keys: the line editor that it belongs to keeps them while the author drags or closes it.
        case WM_MOUSEACTIVATE:
            if (HIWORD(lParam) == WM_LBUTTONDOWN && keysWithAnotherProgram())
                PostMessageA(hwnd, editor_message::BringLineEditorForward, 0, 0);
            return MA_NOACTIVATE;
        case editor_message::BringLineEditorForward: bringLineEditorForward(); return 0;
        case WM_LBUTTONDOWN: dragFrom(lParam); return 0;
        // The right click closes the preview as the button comes up, held until then: closed at the press, the window
        // under it would get the release and take it for a click of its own.
        case WM_RBUTTONDOWN: SetCapture(hwnd); return 0;
        case WM_RBUTTONUP:
            if (GetCapture() != hwnd)
                return std::nullopt;
            ReleaseCapture();
            PostMessageA(hwnd, WM_CLOSE, 0, 0);
            return 0;
        default: return std::nullopt;
    }
}

void LinePreviewWindow::bringLineEditorForward() {
    // A press that brings the author back from another program gives the keys to the line editor, which a window
    // manager leaves under that program's windows, and the preview over them alone: it comes in front too. A line
    // editor that a dialog holds takes no keys; the dialog comes forward as the author turns to its windows.
    if (!IsWindow(requester_) || !IsWindowEnabled(requester_))
        return;
    giveTheKeys(requester_, nullptr, Raised::OnDisplay);
    raiseOnDisplay(hwnd);
}

void LinePreviewWindow::dragFrom(LPARAM press) {
    // The window is dragged once the mouse moves with the button down. A window manager that is asked to move it
    // after the button has come up moves it with the mouse until the next click, and takes the keys meanwhile.
    POINT at{GET_X_LPARAM(press), GET_Y_LPARAM(press)};
    ClientToScreen(hwnd, &at);
    if (DragDetect(hwnd, at))
        SendMessageA(hwnd, WM_SYSCOMMAND, SC_MOVE | HTCAPTION, 0);
}

FCString LinePreviewWindow::showRequest(const PreviewRequest& request) {
    switch (request.kind) {
        case PreviewRequest::Kind::Cg: return showFile(project_.paths().getCgPath(request.id));
        case PreviewRequest::Kind::File: return showFile(request.path);
        case PreviewRequest::Kind::Character: return showFace(request);
        case PreviewRequest::Kind::Colour:
            picture_.fillColor(request.colour);
            return FCString("COLOR:") + colorToHexText(request.colour);
        default: return showNothing("NO DATA");
    }
}

FCString LinePreviewWindow::showFile(const FCString& path) {
    FCString facts = FCPathName(path).getFileName();
    if (!isFile(path))
        return showNothing(FCString("画像がありません：") + facts);
    setText(Facts, FCString("Loading...") + facts);
    UpdateWindow(item(Facts));
    if (!picture_.setPicture(path))
        return facts;

    if (picture_.usedDefaultKey())
        facts += " 暗号";
    facts += FCString::format(" %dx%d", picture_.sourceSize().cx, picture_.sourceSize().cy);
    if (picture_.bitDepth() > 0) {
        const int levels = picture_.alphaLevels();
        facts += FCString::format(" %dbits", picture_.bitDepth());
        facts += levels == FCPictureControl::kUnknown ? FCString(" / no mask") : FCString::format(" / %d mask", levels);
    }
    return facts;
}

FCString LinePreviewWindow::showFace(const PreviewRequest& request) {
    const ProjectPaths::CharacterImages images = project_.paths().getCharacterImagePaths(request.id, request.body);
    FaceStrip faces;
    faces.load(images.face, project_.definitions().bodies.getCharacterBodyValue(request.id, request.body));
    if (!faces.showFace(picture_, request.face) && !picture_.setPicture(images.body))
        return showNothing("画像がありません");
    return FCString::format("cid:%d bid:%d fid:%d", request.id, request.body, request.face);
}

FCString LinePreviewWindow::showNothing(const FCString& facts) {
    picture_.fillColor(RGB(0, 0, 0));
    return facts;
}
