/*
 * Lets the author choose a layer number from a tree in a modal dialog. layerField ties a button to
 * pickLayerToItem, which opens the dialog at the item's present number through pickLayer and
 * writes the choice back. The tree itself is built by fillLayerIdTree, which the dialog calls when
 * it opens and again when the numbering is switched.
 */
#include "editor/widgets/layer_picker.h"

#include "editor/model/project/definitions.h"
#include "editor/model/scene/line_queries.h"
#include "editor/model/scene/scene_document.h"
#include "editor/widgets/boxes.h"
#include "editor/widgets/dialog_fields.h"
#include "lib/core/ui/tree_view.h"

namespace {

class LayerSelectDialog : public LayoutDialog {
public:
    LayerSelectDialog(const Project& project, SceneView* view, unsigned flags, int current)
        : LayoutDialog("レイヤーの選択"), layer(current), project_(project), view_(view), flags_(flags) {}

    // The number to select at first, and the result after OK. Only onOk changes it, so cancelling
    // leaves it alone.
    int layer;

private:
    enum Item { Tree = 1775, OldNumbering = 1585, CurrentNumbering = 1596 };

    Layout layout() override {
        return row(treeView(Tree).chars(56).lines(24).focused(),
                   column(button(IDOK, "OK").grow(), button(IDCANCEL, "キャンセル").grow(),
                          column(radio(CurrentNumbering, "仮想指定"), radio(OldNumbering, "旧指定")))
                       .fixedWidth());
    }

    void onInit() override {
        tree_.attach(hwnd, Tree);
        // The radio button is set from the same flags that fill the tree, so that the two agree
        // from the start.
        check(flags_ & kCurrentLayers ? CurrentNumbering : OldNumbering);
        fillLayerIdTree(tree_, project_, flags_, layer, view_);
    }

    void onClick(int) override {
        // Only the kCurrentLayers bit follows the radio buttons; the caller's other flags are
        // kept. The tree is rebuilt only when the flags really change, because a rebuild drops the
        // author's selection and goes back to `layer`.
        const unsigned flags = isChecked(CurrentNumbering) ? flags_ | kCurrentLayers : flags_ & ~kCurrentLayers;
        if (std::exchange(flags_, flags) != flags)
            fillLayerIdTree(tree_, project_, flags_, layer, view_);
    }

    bool onOk() override {
        // With nothing selected, `layer` keeps its value and requireChoice is told that the choice
        // is missing.
        const FCString selected = selectedText();
        if (!selected.empty())
            layer = selected.toInt();
        return requireChoice(hwnd, !selected.empty());
    }

    // A double click on a group only opens it.
    void onDoubleClick(int) override {
        // The digit is tested first, so that onOk does not store anything for a group. onOk only
        // stores the layer here, so the dialog has to be ended separately.
        if (selectedText().startsWithDigit() && onOk())
            end(IDOK);
    }

    FCString selectedText() {
        const HTREEITEM selected = tree_.getSelection();
        return selected ? tree_.getItemText(selected) : "";
    }

    const Project& project_;
    // May be null, and then the tree lists no characters of a scene.
    SceneView* view_;
    unsigned flags_;
    FCTreeViewControl tree_;
};

}  // namespace

void fillLayerIdTree(FCTreeViewControl& tree, const Project& project, unsigned flags, int selectedId, SceneView* view) {
    std::vector<int> present;
    if (view)
        present = collectCharacterIds(project, view->document().lines(), kEnteredCharacters | kSpeakersWithBodies);
    // Without a view `present` is empty, and the groups depend on the flags and the project's
    // characters alone.
    const std::vector<LayerGroup> groups = layerCatalog(flags, project.definitions().characters, present);

    // Redrawing is held back while the items are replaced, and must be enabled again before the
    // function ends.
    tree.disableRedraw();
    tree.deleteItem(TVI_ROOT);
    for (const LayerGroup& group : groups) {
        const HTREEITEM parent = tree.insertItem(group.text, TVI_ROOT);
        for (const FCString& item : group.items)
            tree.insertItem(item, parent);
    }
    tree.enableRedraw();
    // Looked up only now, since the old items and their handles went with the deletion. A number
    // that is not in the tree leaves nothing selected by this call.
    if (const HTREEITEM selected = selectedId > 0 ? tree.findByNumber(selectedId) : nullptr)
        tree.select(selected);
}

// An empty result means that the dialog was not confirmed, which callers can tell from choosing
// the current number again.
std::optional<int> pickLayer(EditorHost& host, HWND owner, int current, SceneView* view, unsigned flags) {
    LayerSelectDialog dialog(host.project(), view, flags, current);
    return dialog.doModal(owner) == IDOK ? std::optional(dialog.layer) : std::nullopt;
}

bool pickLayerToItem(EditorDialog& dialog, int item, SceneView* view, unsigned flags) {
    const std::optional<int> layer = pickLayer(dialog.host(), dialog.hwnd, dialog.textInt(item), view, flags);
    if (layer)
        dialog.setInt(item, *layer);
    return layer.has_value();
}

Layout layerField(EditorDialog& dialog, int item, int buttonId, SceneView* view) {
    return layerField(dialog, number(item), item, buttonId, view);
}

Layout layerField(EditorDialog& dialog, Layout field, int item, int buttonId, SceneView* view) {
    // The button's action keeps a reference to the dialog and the view pointer as it is now, so
    // both must outlive the layout, and a view set later is not seen.
    return pickerField(std::move(field), buttonId, [&dialog, item, view] { pickLayerToItem(dialog, item, view); });
}
