/*
 * Turns menu tables into menu items, keeps their greying current and runs the command behind an
 * id. All three paths share isEnabled, so what a menu shows and what runMenuCommand accepts follow
 * one rule.
 */
#include "editor/app/menu_table.h"

#include "editor/app/image_edit.h"
#include "editor/widgets/project_folder_dialog.h"

namespace {

const MenuEntry* findCommand(const MenuTable& table, int id) {
    for (const MenuEntry& entry : table) {
        // Submenus and separators have id 0, so a search for 0 must find nothing.
        if (entry.id == id && id != 0)
            return &entry;
        if (const MenuEntry* found = findCommand(entry.children, id))
            return found;
    }
    return nullptr;
}

bool isEnabled(ImageEdit& editor, const MenuEntry& command) {
    if (!command.action)
        return false;
    switch (command.needs) {
        case MenuEntry::UnsavedChanges: return editor.project().isModified();
        case MenuEntry::SelectedNode: return editor.nodeTree().selectedNode() != nullptr;
        case MenuEntry::SelectedScene: {
            const UxChartNode* node = editor.nodeTree().selectedNode();
            return node && node->kind() == UxChartNode::Kind::File;
        }
        // ProjectFolder counts as enabled too; runMenuCommand asks for the folder later.
        default: return true;
    }
}

UINT stateOf(ImageEdit& editor, const MenuEntry& command) {
    return isEnabled(editor, command) ? MF_ENABLED : MF_GRAYED;
}

}  // namespace

MenuItems menuItems(ImageEdit& editor, const MenuTable& table) {
    MenuItems items;
    for (const MenuEntry& entry : table) {
        if (!entry.caption)
            items.emplace_back();
        else if (entry.id == 0)
            items.emplace_back(entry.caption, menuItems(editor, entry.children));
        else
            items.emplace_back(entry.id, entry.caption, stateOf(editor, entry));
    }
    return items;
}

void updateMenuState(ImageEdit& editor, const MenuTable& table, HMENU popup) {
    // Goes by position because submenus have no id: GetMenuItemID gives -1 for them, which matches
    // no entry, so they are left alone.
    for (int position = 0; position < GetMenuItemCount(popup); ++position) {
        if (const MenuEntry* command = findCommand(table, static_cast<int>(GetMenuItemID(popup, position))))
            EnableMenuItem(popup, position, MF_BYPOSITION | stateOf(editor, *command));
    }
}

void runMenuCommand(ImageEdit& editor, const MenuTable& table, int id) {
    const MenuEntry* command = findCommand(table, id);
    // Tested again because the state may have changed since the menu was drawn.
    if (!command || !isEnabled(editor, *command))
        return;
    // If the folder is still not settled after asking, the action is dropped.
    if (command->needs != MenuEntry::ProjectFolder || ensureProjectFolder(editor))
        command->action(editor);
}
