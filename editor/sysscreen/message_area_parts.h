// The parts of a message area with dialogs of their own: its print sockets, and the name plate that stretches with
// the name.
#pragma once

#include <vector>

#include "editor/widgets/editor_dialog.h"
#include "lib/core/ui/list_view.h"

/// Edits an entry of the print-socket list; `entry` is empty for a new one. True on OK, with `entry` rewritten.
bool editPrintSocket(EditorDialog& owner, FCString& entry);

/// Edits the stretch text of a name plate. `background` describes the message background: "2," and its picture, or
/// "3," and its width and height, or nothing. True on OK, with `stretch` rewritten.
bool editNamePlateStretch(EditorDialog& owner, FCString& stretch, const FCString& background);

/// The print sockets of a message area: the list of their entries, with the buttons that add, edit and delete one.
/// An entry whose id is listed already replaces that row.
class PrintSocketList {
public:
    enum Item { List = 1489, Add = 1053, Edit = 1054, Delete = 1055 };

    explicit PrintSocketList(EditorDialog& dialog) : dialog_(dialog) {}

    Layout layout();
    /// Prepares the list, with these entries.
    void show(const std::vector<FCString>& entries);
    std::vector<FCString> entries() const;

private:
    void put(const FCString& entry, int at);
    void edit(bool existing);
    void remove();

    EditorDialog& dialog_;
    UxListViewControl list_;
};
