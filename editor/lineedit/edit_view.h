// The window in which the author edits one scene.
#pragma once

#include <memory>

#include "editor/lineedit/line_list.h"
#include "editor/lineedit/tree_layout.h"
#include "editor/lineedit/tree_pane.h"
#include "editor/model/scene/line_editing.h"
#include "editor/widgets/editor_host.h"
#include "lib/core/ui/window.h"
#include "lib/core/ui/window_stacking_and_keys.h"
#include "lib/protocol/runtime_link.h"

class EditViews;
class RowDrag;

/// Shows a `SceneDocument` and follows its changes by itself: an operation only edits the document. What the author
/// can do is in view_command.h.
class QuilletEditView final : public FCWindow, public SceneView {
public:
    /// Reads the scene, and throws when its file is there but cannot be read.
    QuilletEditView(EditViews& owner, UxChartNode& node);
    ~QuilletEditView() override;

    EditViews& owner() const { return owner_; }
    EditorHost& host() const override;
    Project& project() const { return host().project(); }
    NodeSerial nodeSerial() const override { return node_; }
    /// Null once the node is gone.
    UxChartNode* node() const;
    HWND viewWindow() const override { return handle; }

    SceneDocument& document() override { return document_; }
    const LineList& lines() const { return document_.lines(); }
    LineListControl& list() { return list_; }
    TreePane& tree() { return tree_; }
    Highlighter& highlighter() { return highlighter_; }

    /// The first selected row, or -1.
    int selectedRow() const { return list_.selectedRow(); }
    std::vector<int> selectedRows() const { return list_.selectedItems(); }

    const TreeLayout& treeLayout() const { return treeLayout_; }
    void setTreeLayout(const TreeLayout& layout);
    void focusList() const { SetFocus(list_.control); }
    void focusTree() const;
    /// Restores the window and brings it, or the dialog that it has open, to the front. Raised for the system alone
    /// (`Raised::No`), the window manager's keys stay where they are, as with a window that lends the view the keys
    /// for a moment and takes them back; a dialog that stands in the way takes them whatever is asked.
    void activate(Raised raised = Raised::OnDisplay);

    bool isModified() const { return document_.isModified() || progressChanged_; }
    /// A dialog is open over the view, so its rows must not change and it cannot close.
    bool isBlocked() const { return !IsWindowEnabled(handle); }
    /// One of its handlers has not returned yet.
    bool isRunning() const { return runningHandlers_ > 0; }

    bool saveScene() override;
    /// Offers to save a modified scene, with the view brought forward; "%n" in the question stands for its name. False
    /// when saving failed or the author kept the view as it is.
    bool savePrompt(TextView question = "%nは更新されています。\nセーブしますか？");
    void setProgress(int progress);
    /// Takes the title and the system lines from the node.
    void rebuildSystemLines();

    const char* className() const override { return runtime_link::kEditorClass; }

private:
    const char* windowTitle() const override { return name.c_str(); }
    DWORD style() const override { return FCWindow::style() | WS_CLIPCHILDREN; }
    int width() const override;
    int height() const override;
    HMENU menu() override;

    LRESULT windowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    LRESULT onCreate(HWND, CREATESTRUCTA*) override;
    bool onClose() override;
    LRESULT onDestroy() override;
    LRESULT onSize(WPARAM w, LPARAM l) override;
    LRESULT onActivate(WPARAM w, LPARAM l) override;
    LRESULT onWindowPosChanged(WPARAM w, LPARAM l) override;
    LRESULT onSetFocus(WPARAM w, LPARAM l) override;
    LRESULT onAppMessage(UINT message, WPARAM w, LPARAM l) override;
    LRESULT onMessage(UINT message, WPARAM w, LPARAM l) override;
    LRESULT onCommand(WPARAM w, LPARAM l) override;
    LRESULT onInitMenuPopup(WPARAM w, LPARAM l) override;
    LRESULT onContextMenu(WPARAM w, LPARAM l) override;
    LRESULT onNotify(WPARAM w, LPARAM l) override;
    LRESULT onMouseMove(WPARAM w, LPARAM l) override;
    LRESULT onLButtonUp(WPARAM w, LPARAM l) override;
    LRESULT onDropFiles(WPARAM w, LPARAM l) override;

    std::optional<LRESULT> onListNotify(NMHDR& notification);
    void onSceneChange(SceneChange change);
    void layOutPanes();

    EditViews& owner_;
    NodeSerial node_;
    SceneDocument document_;
    Highlighter highlighter_;
    LineListControl list_;
    TreePane tree_{*this};
    TreeLayout treeLayout_;
    std::unique_ptr<RowDrag> drag_;
    bool progressChanged_ = false;
    int runningHandlers_ = 0;
};
