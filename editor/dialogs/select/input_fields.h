// The controls that say what a selection listens to, and which registers receive the result.
#pragma once

#include "editor/model/commands/select/select_input.h"
#include "editor/widgets/dialog_items.h"
#include "editor/widgets/editor_dialog.h"

class SelectInputFields {
public:
    enum class Subject { Items, LayoutView };

    SelectInputFields(EditorDialog& dialog, Subject subject) : dialog_(dialog), subject_(subject) {}

    /// `heading` holds the dialog's own fields, which stand above the registers.
    Layout layout(Layout heading);
    void show(const SelectInput& input, bool isNewLine);
    Refusal collect(SelectInput& input) const;

private:
    Layout registerGroup();
    Layout restrictionGroup() const;
    std::vector<FlagItem> flagItems() const;

    EditorDialog& dialog_;
    Subject subject_;
};
