// The editor's open line editors, at most one for a scene, and the tool windows that work on them.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "editor/model/scene/line_preview.h"
#include "editor/widgets/editor_host.h"
#include "editor/widgets/help_pane.h"

class CommandPalette;
class QuilletEditView;

/// What line editors have the main window do. The commands of a link that is not set are greyed.
struct MainWindowLinks {
    /// The node's progress may have changed.
    std::function<void(NodeSerial)> nodeChanged{};
    std::function<void(NodeSerial)> showNodeInChart{};
    std::function<void(HWND, HelpPane::Side)> dockHelpPane{};
    std::function<void()> showQuickAccess{};
    std::function<void(HWND owner)> showRecentNodes{};
    std::function<void(HWND view, const PreviewRequest&)> openLinePreview{};
};

class EditViews {
public:
    /// What the line of `openEditView` counts.
    enum class LineKind { Row, Record };

    static constexpr std::size_t kMaxRecentNodes = 20;

    explicit EditViews(EditorHost& host, MainWindowLinks links = {});
    /// Unsaved changes are lost.
    ~EditViews();

    EditorHost& host() const { return host_; }
    const MainWindowLinks& links() const { return links_; }
    void nodeChanged(NodeSerial node) const;
    void showNodeInChart(NodeSerial node) const;

    /// Opens the scenario text or the line editor, as the project prefers; with Shift held, the other.
    void openNode(NodeSerial node, int line = EditorHost::kNoLine, LineKind kind = LineKind::Row);
    /// A link opens the scene that it stands for. Null when there is no such scene.
    QuilletEditView* openEditView(NodeSerial node, int line = EditorHost::kNoLine, LineKind kind = LineKind::Row);
    /// `ends` says among which links of the node to look.
    void openLinkedNodeByName(const UxChartNode& node, TextView name, UxChartNode::LinkEnd ends);

    QuilletEditView* findEditView(NodeSerial node) const;
    /// In the order in which they were opened.
    std::vector<QuilletEditView*> all() const;
    bool empty() const { return open_.empty(); }
    /// Names, oldest first. The nodes may be gone.
    const std::vector<FCString>& recentNodes() const { return recentNodes_; }

    /// The operations that close answer false when a view stays open: it has a dialog open or could not be saved.
    /// Without `save`, the author is asked about a modified scene.
    bool closeEditView(QuilletEditView& view, bool save);
    bool closeAllEditViews(bool save);
    /// Asks before it saves and closes all views; true at once when none is open.
    bool confirmCloseEditViews(HWND owner = nullptr, TextView caption = {}, TextView question = {});
    /// The question of `confirmCloseEditViews` alone, for an operation that has more to ask before it closes them.
    bool mayCloseEditViews(HWND owner = nullptr, TextView caption = {}, TextView question = {}) const;
    /// For the end of the editor: see `QuilletEditView::savePrompt`. False when a scene could not be saved, or a view
    /// has a dialog open.
    bool offerToSaveAll(TextView question) const;
    /// For the end of a project: closes all views and the palette without a question, and forgets the recent nodes.
    void reset();
    /// For a view whose window is being destroyed.
    void unregisterEditView(QuilletEditView& view);

    /// After the node's name or links have changed.
    void refreshNodeLinkLines(NodeSerial node) const;
    void refreshMacroViews() const;
    void showWindowList(HWND owner) const;

    QuilletEditView* toolTargetView() const { return toolTarget_; }
    void setToolTargetView(QuilletEditView* view);

    CommandPalette& palette() const { return *palette_; }
    void openCommandPalette(QuilletEditView& view);
    /// Opens the palette; one that floats comes to this screen position.
    void placeCommandPalette(FCPoint position, QuilletEditView& view);

    /// Shows the picture that the line uses; false when that is not possible.
    bool previewLine(QuilletEditView& view, const UxQuilletEditData& line);

private:
    /// The file node that the node is or stands for; null for the root, a group or a link without its scene.
    UxChartNode* sceneOf(NodeSerial serial) const;
    QuilletEditView* createView(UxChartNode& node);
    void rememberNode(const FCString& name);
    void purgeClosedViews();

    EditorHost& host_;
    MainWindowLinks links_;
    std::vector<std::unique_ptr<QuilletEditView>> open_;
    std::vector<std::unique_ptr<QuilletEditView>> closed_;  // their handlers may still be running
    std::vector<FCString> recentNodes_;
    QuilletEditView* toolTarget_ = nullptr;
    std::unique_ptr<CommandPalette> palette_;
};
