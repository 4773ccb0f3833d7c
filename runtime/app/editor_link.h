// The runtime's side of the link with the editor and the position tool.
#pragma once

#include "runtime/app/settings/start_options.h"

struct DisplayRecord;

class EditorLink {
public:
    explicit EditorLink(const StartOptions& options) : options_(options) {}

    HWND findEditorWindow() const;
    /// Takes what the editor left on the clipboard for a layout editor, and leaves it there.
    void readStartData();
    /// Does nothing without an editor, or before the engine has reported a scene.
    void openSceneInEditor(HWND frame) const;
    /// Serves a `runtime_link::Command`. `record` is null while no game runs.
    LRESULT runCommand(HWND frame, DisplayRecord* record, WPARAM command, LPARAM l);

    FCString sceneFile;
    int sceneLine = 0;
    FCRect area;
    FCString layoutText;
    FCString thumbnailTool;
    FCString thumbnailArguments;

private:
    LRESULT takeLayout(HWND frame, DisplayRecord* record, LPARAM l);

    const StartOptions& options_;
};

/// A first instance starts from its entry; the scene on the clipboard was meant for one that already runs.
void discardSceneName();
/// Puts the picture of the game's screen on the clipboard.
bool grabScreen(HWND frame, HWND client);
