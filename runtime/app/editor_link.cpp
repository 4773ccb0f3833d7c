#include "runtime/app/editor_link.h"

#include "lib/core/text/fields.h"
#include "lib/media/image/clipboard_data.h"
#include "lib/protocol/game_screen.h"
#include "lib/protocol/runtime_link.h"
#include "runtime/display/screen/layer_viewport.h"
#include "runtime/host/scenario_manager.h"

using namespace runtime_link;

namespace {

/// Empties the clipboard when the format is there.
std::optional<FCString> takeText(HWND owner, const char* format) {
    FCClipboardLocalText clipboard(owner, format);
    if (!IsClipboardFormatAvailable(clipboard.format()))
        return std::nullopt;
    const FCString text = clipboard.getText();
    clipboard.clear();
    return text;
}

void addText(HWND owner, const char* format, TextView text) {
    FCClipboardLocalText(owner, format).setText(text, false);
}

void playScene(HWND frame, DisplayRecord* record) {
    const auto request = takeText(frame, kSceneNameFormat);
    FCLayerViewport* const screen = request && record ? record->gameScreen : nullptr;
    if (!screen)
        return;
    const Fields fields(*request, ",", 2);
    record->sceneLine = fields.toInt(0);
    record->sceneName = fields[1];
    screen->inputStatus |= FCLayerViewport::kJumpRequested;
}

}  // namespace

void discardSceneName() {
    takeText(nullptr, kSceneNameFormat);
}

bool grabScreen(HWND frame, HWND client) {
    const HWND screen = FindWindowExA(client, nullptr, kViewportClass, nullptr);
    const LRESULT picture = screen ? SendMessageA(screen, kScreenGetSurface, 0, 0) : 0;
    return picture && FCClipboardData(frame).putSurface(*reinterpret_cast<const FCVSurface24*>(picture));
}

HWND EditorLink::findEditorWindow() const {
    const char* const title = options_.editorTitle.c_str();
    switch (options_.editorKind) {
        case NoEditor: return *title ? FindWindowA(kEditorClass, title) : nullptr;
        case QuilletEditor: return FindWindowA(kEditorClass, title);
        case SceneEditor: return FindWindowA(kSceneEditorClass, title);
        default: return nullptr;
    }
}

void EditorLink::readStartData() {
    const FCString text = FCClipboardLocalText(nullptr, kStartDataFormat).getText();
    if (const int count = text.toInt(); count > 0) {
        const Fields fields(text, "\t", count, " ");
        thumbnailTool = fields[1];
        thumbnailArguments = fields[2];
    }
}

void EditorLink::openSceneInEditor(HWND frame) const {
    const HWND editor = findEditorWindow();
    if (!editor || sceneFile.empty())
        return;
    FCClipboardLocalText(frame, kScenePositionFormat).setText(joinFields(",", sceneLine, sceneFile));
    AllowSetForegroundWindow(ASFW_ANY);
    PostMessageA(editor, kShowScenePosition, 0, 0);
}

LRESULT EditorLink::runCommand(HWND frame, DisplayRecord* record, WPARAM command, LPARAM l) {
    switch (command) {
        case GiveArea:
            addText(frame, kAreaFormat, joinFields(",", area.left, area.top, area.width(), area.height()));
            break;
        case TakeLayout: return takeLayout(frame, record, l);
        case GiveLayout: addText(frame, kLayoutTextFormat, layoutText); break;
        case ComeToFront:
            SetForegroundWindow(frame);
            // As a command, so that the window's own state follows.
            if (IsIconic(frame))
                SendMessageA(frame, WM_SYSCOMMAND, SC_RESTORE, 0);
            break;
        case PlayScene: playScene(frame, record); break;
    }
    return 0;
}

LRESULT EditorLink::takeLayout(HWND frame, DisplayRecord* record, LPARAM l) {
    const auto text = takeText(frame, kLayoutTextFormat);
    if (!text)
        return 0;
    layoutText = *text;
    if (!record || !record->layoutWindow)
        return 0;
    record->layoutText = layoutText;
    return SendMessageA(record->layoutWindow, kScreenEngineText, kScreenWithoutText, l);
}
