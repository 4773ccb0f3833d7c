/*
 * Lets the author choose a subroutine and returns its id, with scene name and comment when it was
 * picked by way of a node. pickLabeledBlock sends the request to one of two paths: a list over the
 * scene being edited, or a node choice followed by a search of that node's stored file. Leaving
 * one of these windows without a choice gives nullopt.
 */
#include "editor/widgets/block_picker.h"

#include "editor/model/analysis/project_search.h"
#include "editor/model/scene/line_references.h"
#include "editor/model/scene/scene_document.h"
#include "editor/widgets/boxes.h"
#include "editor/widgets/list_picker.h"
#include "editor/widgets/node_picker.h"
#include "editor/widgets/search_results.h"

namespace {

std::optional<PickedSubroutine> pickInThisScene(CommandDialogBase& dialog, bool publicOnly) {
    const std::optional<PickerRow> row =
        runListPicker(dialog.view(), dialog.hwnd,
                      {.caption = "ラベル付きブロックの選択", .type = CMD_FUNC, .targetsOnly = publicOnly});
    // A row with a negative number is treated like a cancelled list.
    if (!row || row->number < 0)
        return std::nullopt;
    return PickedSubroutine{row->number};
}

void offerToSave(CommandDialogBase& dialog, const UxChartNode& node) {
    SceneView* view = dialog.host().findEditView(node.serial());
    const FCString question = FCString("強制PLN検索が要求されましたが、\n") + node.name +
                              "は、開かれ、編集されいています。\n保存してもよろしいですか？\n\n"
                              "保存しない場合は、現在保存されているPLNで処理が継続されます。";
    // Asks only when the scene is open and has changes. After a no, the search goes on with the
    // file as last stored.
    if (view && view->document().isModified() && askYesNo(dialog.hwnd, question, "保存の確認"))
        view->saveScene();
}

std::optional<PickedSubroutine> pickInOtherScene(CommandDialogBase& dialog, bool publicOnly) {
    UxChartNode* node = pickNode(dialog.hwnd, dialog.project());
    if (!node)
        return std::nullopt;
    // Must come before the search, which reads the stored file and would otherwise miss unsaved
    // blocks.
    offerToSave(dialog, *node);

    LineSearch search;
    searchForSubroutines(search, publicOnly);
    SearchHits hits;
    const FCString scene = node->name;
    searchStagingFile(dialog.project(), *node, search, hits);
    if (hits.empty()) {
        dialog.hint(kNoSubroutines);
        return std::nullopt;
    }
    const UxSCVSearch* hit = showSearchResults(dialog.hwnd, dialog.project().chart(), hits, "ラベル付きブロックの選択",
                                               HitColumns::NodeAndText);
    if (!hit)
        return std::nullopt;
    const FCIdString subroutine = subroutineOfHit(*hit);
    return PickedSubroutine{subroutine.id, scene, subroutine};
}

}  // namespace

std::optional<PickedSubroutine> pickLabeledBlock(CommandDialogBase& dialog, SubroutinePlace place, bool publicOnly) {
    return place == SubroutinePlace::ThisScene ? pickInThisScene(dialog, publicOnly)
                                               : pickInOtherScene(dialog, publicOnly);
}

std::optional<PickedSubroutine> pickLabeledBlockToItem(CommandDialogBase& dialog, int item, SubroutinePlace place,
                                                       bool publicOnly) {
    const std::optional<PickedSubroutine> picked = pickLabeledBlock(dialog, place, publicOnly);
    // Without a choice the item keeps its former value.
    if (picked)
        dialog.setInt(item, picked->id);
    return picked;
}
