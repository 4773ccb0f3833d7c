// What dialogs and views ask of the editor's main window, which they do not otherwise know.
#pragma once

#include <windows.h>

#include <array>
#include <optional>
#include <vector>

#include "editor/model/commands/command_type.h"
#include "editor/model/project/chart_node.h"
#include "editor/model/project/project.h"

struct EditorConfiguration;  // editor_configuration.h
class SceneDocument;         // scene_document.h
class SceneView;

/// What the help pane shows: help, or the report of a bulk operation. The texts may hold colour mark-up.
struct HelpPage {
    FCString title;
    FCString text;
    FCString extra = {};  ///< behind the "詳細" button
    bool toFront = true;
};

/// A rectangle that was handed to another program and has not been taken back.
struct PositionRequest {
    int id = 0;  ///< tells a dialog's rectangles apart
    bool toLayoutEditor = false;
    /// The dialog that handed it over, then the dialogs that own it: the answer is for those openings alone, and the
    /// request ends when the last of them closes.
    std::vector<HWND> askers;
};

class EditorHost {
public:
    static constexpr int kNoLine = -1;

    virtual ~EditorHost() = default;

    virtual Project& project() = 0;
    /// Changes are stored when the editor ends.
    virtual EditorConfiguration& configuration() = 0;
    virtual HWND mainWindow() const = 0;

    /// Opens the scene's line editor, or brings it to the front.
    virtual void openEditView(NodeSerial node, int line = kNoLine) = 0;
    /// The same, at a line as the runtime counts them.
    virtual void openEditViewAtRecord(NodeSerial node, int record) = 0;
    /// Null unless the scene is open in a line editor.
    virtual SceneView* findEditView(NodeSerial) { return nullptr; }

    virtual void showHelpPane(const HelpPage& page) = 0;
    /// Help that is `automatic` can be switched off in the project's settings.
    virtual void showCommandHelp(CommandType type, bool automatic) = 0;
    virtual void setStatusText(TextView text, int part = 0) = 0;
    /// Makes a picture from elsewhere one of the project's files, proposing `output`, relative to the game folder. The
    /// file written, or nothing when the author gives up.
    virtual std::optional<FCString> registerPicture(HWND owner, const FCString& source, const FCString& output) = 0;

    /// Kept by the functions of position_link.h.
    std::optional<PositionRequest> pendingPosition;
    /// The source that an overlay's dialog last showed for each kind of source, kept while the editor runs.
    static constexpr std::size_t kOverlaySourceKinds = 4;
    std::array<FCString, kOverlaySourceKinds> overlaySources;
};

/// What the dialogs of a line editor ask of it.
class SceneView {
public:
    virtual ~SceneView() = default;

    virtual EditorHost& host() const = 0;
    virtual SceneDocument& document() = 0;
    virtual NodeSerial nodeSerial() const = 0;
    virtual HWND viewWindow() const = 0;
    /// False when the scene could not be saved; the user has been told.
    virtual bool saveScene() = 0;
};
