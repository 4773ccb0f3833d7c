// What the engine, the editor and the tools ask of the application window.
#include "lib/protocol/app_requests.h"

#include "lib/protocol/game_screen.h"
#include "lib/protocol/runtime_link.h"
#include "runtime/app/app_window.h"
#include "runtime/app/client_window.h"
#include "runtime/app/dialogs/engine_dialogs.h"
#include "runtime/app/settings/config_file.h"
#include "runtime/app/system_menu.h"
#include "runtime/host/system_sounds.h"

using namespace app_requests;

namespace {

constexpr char kSystemSoundsKey[] = "systemSE";

template <class T>
T& objectAt(LPARAM address) {
    return *reinterpret_cast<T*>(address);
}

/// Serves the requests that keep an object of the engine in the configuration file.
LRESULT serveStorage(WPARAM request, LPARAM object, TextView configPath) {
    UxQuilletIni config(configPath);
    FCString text;
    switch (request) {
        case SaveSystemSounds:
            config.setText(kSystemSoundsKey, objectAt<UxSystemSE>(object).toText());
            config.save();
            return 0;
        case LoadSystemSounds:
            if (config.getText(kSystemSoundsKey, text))
                objectAt<UxSystemSE>(object).fromText(text);
            return 0;
        case SaveFontOverrides:
            writeFontOverrides(config, objectAt<FontOverrides>(object));
            config.save();
            return TRUE;
        default: objectAt<FontOverrides>(object) = readFontOverrides(config); return TRUE;
    }
}

void setScreenAspect(HWND owner, int aspect, TextView configPath) {
    if (aspect == AskAspect)
        aspect = askScreenAspect(owner, ScreenAspectRatio::read(UxQuilletIni(configPath)));
    if (aspect == AskAspect)
        return;
    UxQuilletIni config(configPath);
    ScreenAspectRatio::write(config, aspect);
    config.save();
}

}  // namespace

LRESULT FCDesert::onAppMessage(UINT message, WPARAM w, LPARAM l) {
    switch (message) {
        case runtime_link::kGrabScreen:
            return client_ && IsWindow(reinterpret_cast<HWND>(w)) && grabScreen(handle, client_->handle);
        case runtime_link::kCommand: return editorLink_.runCommand(handle, layerViewportRecord(), w, l);
        case kRequest: return serveEngine(w, l);
        case kRestoreSize:
            if (w == kRestoreSizeMarker)
                restoreSize();
            return 0;
        case kScreenPaletteToolText: {
            if (!options_.isLayoutEditor())
                return 0;
            const DisplayRecord* record = layerViewportRecord();
            return record && record->layoutWindow ? SendMessageA(record->layoutWindow, message, w, l) : kNoLayoutWindow;
        }
        case kDragOffer: return answerDragOffer(w, l);
        default: return defaultProc(message, w, l);
    }
}

LRESULT FCDesert::serveEngine(WPARAM request, LPARAM l) {
    const auto hold = holdClose();
    switch (request) {
        case SaveSystemSounds:
        case LoadSystemSounds:
        case SaveFontOverrides:
        case LoadFontOverrides: return l ? serveStorage(request, l, options_.configPath()) : 0;
        case FindEditor: return reinterpret_cast<LRESULT>(editorLink_.findEditorWindow());
        case WantSettingsDialog:
            settingsRequest_ =
                std::max(settingsRequest_, l == kFirstRun ? SettingsRequest::FirstRun : SettingsRequest::Usual);
            break;
        case IsSettingsDialogWanted: return settingsRequest_ != SettingsRequest::None;
        case SetScreenAspect: setScreenAspect(handle, static_cast<int>(l), options_.configPath()); break;
        case EditName: return l ? editName(handle, objectAt<FCString>(l)) : NameKept;
        case GetThumbnailTool:
            if (l && !editorLink_.thumbnailTool.empty())
                objectAt<FCString>(l) = editorLink_.thumbnailTool + "\t" + editorLink_.thumbnailArguments;
            break;
        case SetArea:
            if (l)
                editorLink_.area = objectAt<FCRect>(l);
            break;
        case SetLayoutText: editorLink_.layoutText = reinterpret_cast<const char*>(l); break;
        case TrackPopup: return trackEnginePopup(handle, static_cast<int>(l));
    }
    return 0;
}

void FCDesert::restoreSize() {
    const DisplayRecord* record = layerViewportRecord();
    if (!record)
        return;
    if (record->flags & DisplayRecord::kStartsMaximized) {
        SendMessageA(handle, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
        return;
    }
    applyDisplaySettings(false);
    const FCSize stored = settings_.frameSize;
    if (stored.cx > 0 && stored.cy > 0 && stored != frameRect().size())
        setFrameSize(stored);
}

LRESULT FCDesert::answerDragOffer(WPARAM w, LPARAM l) {
    if (w == kDragQuery)
        return options_.isLayoutEditor() ? kDragAccepted : 0;
    if (w != kDragAccepted)
        return 0;
    if (l)
        SetWindowPos(handle, reinterpret_cast<HWND>(l), 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE);
    else
        SetForegroundWindow(handle);
    return kDragQuery;
}
