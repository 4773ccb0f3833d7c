// Menus as tables of commands: what each is called, what it needs and what it does.
#pragma once

#include <vector>

#include "lib/core/ui/menu.h"

class ImageEdit;

/// `{id, caption, action, needs}` for a command, `{caption, {...}}` for a submenu, `{}` for a separator.
struct MenuEntry {
    using Action = void (*)(ImageEdit&);

    enum Needs {
        Nothing,
        ProjectFolder,  ///< which is asked for before the action runs
        UnsavedChanges,
        SelectedNode,
        SelectedScene,  ///< a node with a staging file and a scenario text
    };

    MenuEntry() = default;
    /// A command without an action is greyed.
    MenuEntry(int id, const char* caption, Action action = nullptr, Needs needs = Nothing)
        : id(id), caption(caption), action(action), needs(needs) {}
    MenuEntry(const char* caption, std::vector<MenuEntry> submenu) : caption(caption), children(std::move(submenu)) {}

    /// The same command, for another menu.
    MenuEntry captioned(const char* other) const { return {id, other, action, needs}; }

    int id = 0;
    const char* caption = nullptr;
    Action action = nullptr;
    Needs needs = Nothing;
    std::vector<MenuEntry> children;
};

using MenuTable = std::vector<MenuEntry>;

/// The items as they are enabled now.
MenuItems menuItems(ImageEdit& editor, const MenuTable& table);
/// Enables and greys the items of a popup that was built from the table.
void updateMenuState(ImageEdit& editor, const MenuTable& table, HMENU popup);
/// Does nothing for an id that is greyed or not in the table.
void runMenuCommand(ImageEdit& editor, const MenuTable& table, int id);
