/*
 * Fills a combo box with character names, and removes selected times from a set and its list.
 */
#include "editor/widgets/scene_items.h"

#include "editor/model/project/definitions.h"
#include "editor/model/scene/line_queries.h"
#include "editor/widgets/list_picker.h"

bool fillPresentCharacterCombo(CommandDialogBase& dialog, int item, unsigned selection) {
    const std::vector<int>& ids = dialog.sceneCharacterIds(selection);
    for (const int id : ids) {
        if (const UxQuilletCharacterData* character = dialog.project().definitions().characters.findCharacterById(id))
            dialog.addCbString(item, character->viewName);
    }
    // Judged by the ids, not by the names added: ids without a character definition are skipped
    // above, yet still count.
    return !ids.empty();
}

void removeSelectedListTexts(std::set<FCString>& times, UxListViewControl& list) {
    for (const int row : list.selectedItems())
        times.erase(list.itemText(row, 0));
    fillTimeList(list, std::vector(times.begin(), times.end()));
}
