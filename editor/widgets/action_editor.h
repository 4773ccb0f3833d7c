// Choosing an action and filling in its parameters.
#pragma once

#include "editor/model/commands/action_call.h"
#include "editor/widgets/editor_dialog.h"
#include "lib/core/ui/tree_view.h"

/// `options` are ActionCatalogueOptions. True when an entry with that number, which must be above 0, was selected.
bool fillActionTree(FCTreeViewControl& tree, int selectNumber, unsigned options);

/// The catalogue and the fields of one action. The dialog's hint strip describes the chosen action.
class ActionFields {
public:
    enum Item {
        Catalogue = 1775,
        ByNumber = 1078,
        Number = 1400,
        HasResult = 1079,
        Result = 1681,
        FirstParameter = 1270,
        Text = 1274,
    };

    ActionFields(EditorDialog& dialog, unsigned options) : dialog_(dialog), options_(options) {}

    Layout layout();
    void show(const ActionCall& call);
    /// The number is 0 while a category is selected, and kNoAction while nothing is.
    ActionCall read();
    /// Refuses a result register below 0, which the line would read back as none.
    Refusal refusal() const;
    /// Of the catalogue's selected entry or category; empty when there is none.
    FCString selectedText();

private:
    int selectedNumber();
    void followTree();
    void followNumber();

    EditorDialog& dialog_;
    unsigned options_;
    FCTreeViewControl tree_;
    bool resultForbidden_ = false;
};

/// False, with the text unchanged, when the author cancels.
bool editActionText(EditorHost& host, HWND owner, FCString& text);
/// For an action that a dialog keeps in two items: its number and name, and P0 to S0. It can have no result.
void editActionToItems(EditorDialog& dialog, int actionItem, int parameterItem);
