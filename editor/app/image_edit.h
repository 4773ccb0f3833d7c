// The editor's main window: it holds the project and the panes, and passes everything else on.
#pragma once

#include <functional>

#include "editor/app/editor_questions.h"
#include "editor/chart/chart_host.h"
#include "editor/chart/chart_view.h"
#include "editor/chart/message_id_window.h"
#include "editor/chart/node_tree.h"
#include "editor/chart/quick_access.h"
#include "editor/chart/report_window.h"
#include "editor/lineedit/edit_views.h"
#include "editor/model/analysis/message_id_usage.h"
#include "editor/model/project/editor_configuration.h"
#include "editor/widgets/help_pane.h"
#include "editor/widgets/line_preview_window.h"
#include "lib/core/ui/window.h"

// Code that knows only ChartHost reaches the project, the views and the result window through the
// overrides here, while the main menu's commands take the ImageEdit itself. Most panes are members
// that receive `*this` while the window is still being constructed, so a pane's constructor must
// not use, through that reference, a member declared further down.
class ImageEdit : public FCAppWindow, public ChartHost {
public:
    /// The configuration and the project template are looked for in `programFolder`.
    ImageEdit(HINSTANCE program, char* arguments, int show, const FCString& programFolder);
    /// A window that is still open goes without questions.
    ~ImageEdit() override;

    // newProject and openProject hold on to this reference across replaceProject and refill the
    // same object, so the contents change but the address does not while the window lives.
    Project& project() override { return project_; }
    // Open to changes: saveProject adds to `recentProjects` through this reference, and the menu
    // reads and clears that list.
    EditorConfiguration& configuration() override { return configuration_; }
    HWND mainWindow() const override { return handle; }
    NodeTree& nodeTree() override { return nodeTree_; }
    EditViews& editViews() override { return editViews_; }
    ResultWindow& results() override { return results_; }
    UxMessageIdUsage& messageIdUsage() override { return messageIdUsage_; }
    MessageIdWindow& messageIdWindow() { return messageIdWindow_; }
    QuickAccessWindow& quickAccess() { return quickAccess_; }
    void openEditView(NodeSerial node, int line = kNoLine) override;
    void openEditViewAtRecord(NodeSerial node, int record) override;
    SceneView* findEditView(NodeSerial node) override;
    void showHelpPane(const HelpPage& page) override { helpPane_.showPage(page); }
    void showCommandHelp(CommandType type, bool automatic) override { helpPane_.showCommandHelp(type, automatic); }
    void setStatusText(TextView text, int part = 0) override;
    std::optional<FCString> registerPicture(HWND owner, const FCString& source, const FCString& output) override;

    /// Lets go of the open project, has `change` put another in its place, and shows that one.
    void replaceProject(const std::function<void()>& change);
    // saveProject calls this once the file is written, since saving under a chosen name can change
    // what the title has to show.
    void showProjectTitle();
    UxChartView& chartView() { return chartView_; }

    int messageLoop() override;

private:
    // Windows sends double-click messages only to windows whose class has CS_DBLCLKS.
    UINT classStyle() const override { return FCAppWindow::classStyle() | CS_DBLCLKS; }
    HICON icon() const override;
    const char* className() const override;
    const char* windowTitle() const override { return "quillet editor"; }
    int x() const override { return configuration_.windowPosition.x; }
    int y() const override { return configuration_.windowPosition.y; }
    int width() const override { return configuration_.windowSize.cx; }
    int height() const override { return configuration_.windowSize.cy; }
    HMENU menu() override;

    void onCreated() override;
    bool onClose() override;
    LRESULT onMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    LRESULT onAppMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    LRESULT onCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT onNotify(WPARAM wParam, LPARAM lParam) override;
    LRESULT onKeyDown(WPARAM wParam, LPARAM lParam) override;
    LRESULT onSize(WPARAM wParam, LPARAM lParam) override;
    LRESULT onInitMenuPopup(WPARAM wParam, LPARAM lParam) override;
    LRESULT onContextMenu(WPARAM wParam, LPARAM lParam) override;

    MainWindowLinks linksForViews();
    void placePanes();
    void routeWheel(WPARAM wParam, LPARAM lParam);
    void storeConfiguration();

    // Members are constructed in this order and destroyed in reverse. `project_` has to precede
    // `linePreview_` and `messageIdUsage_`, whose initializers read it, and it outlives every pane
    // declared after it.
    FCString programFolder_;
    EditorQuestions questions_{*this};
    EditorConfiguration configuration_;
    Project project_;
    NodeTree nodeTree_{*this};
    UxChartView chartView_{*this};
    HelpPane helpPane_{*this};
    LinePreviewWindow linePreview_{project_};
    // linksForViews() runs during construction, before `results_` and the members below it exist,
    // so it must not use them yet.
    EditViews editViews_{*this, linksForViews()};
    ResultWindow results_{*this};
    // Sized from the project as first constructed; openProject calls refreshMessageIdUsage after
    // loading another.
    UxMessageIdUsage messageIdUsage_{project_.settings().messageCount};
    MessageIdWindow messageIdWindow_{*this};
    QuickAccessWindow quickAccess_{*this};
    HWND statusBar_ = nullptr;
    bool routingWheel_ = false;
};
