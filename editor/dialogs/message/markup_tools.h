// The MESSAGE dialog's text, with the buttons that put mark-up around its selection.
#pragma once

#include "editor/model/commands/message_markup.h"
#include "editor/widgets/command_dialog.h"
#include "editor/widgets/dialog_items.h"

// MessageDialog keeps one of these as a member, places its three layout parts below the text
// fields and calls show once the text item holds the line's message. The tools know the text by
// its item id, so the dialog must have created that item before they act on it.
class MarkupTools {
public:
    // These ids live in the same window as the item ids of the dialog that holds the tools, so a
    // number taken here must not be used there.
    enum Item {
        Ruby = 1314,
        SetRuby = 3,
        Colour = 1150,
        SetColour = 4,
        Size = 1282,
        SetSize = 1636,
        Weight = 1151,
        SetWeight = 1646,
        SetItalic = 1650,
        Decoration = 1152,
        SetDecoration = 1652,
        EdgedDecoration = 1086,
        Undo = 1779,
        Redo = 1617,
        Strip = 1135,
        CountAutomatically = 1611,
        CountAsReported = 1612,
        CountCharacters = 1613,
        JumpLink = 1585,
        CallLink = 1596,
        UrlLink = 1607,
        LinkId = 1283,
        LinkTarget = 1284,
        PickTarget = 1647,
        SharedSubroutine = 1088,
        SetLink = 1649,
    };

    MarkupTools(CommandDialogBase& dialog, int textItem)
        : dialog_(dialog), textItem_(textItem), history_(dialog, textItem, Undo, Redo) {}

    Layout editingRow();
    Layout styleGroup();
    Layout linkGroup();
    void show();

private:
    using Rewrite = std::function<FCString(TextView selected)>;

    /// False when nothing is selected. The new text stays selected, ready for another style.
    bool rewriteSelection(bool orAll, const Rewrite& rewrite);
    Layout styleButton(int id, MessageStyle style, std::function<int()> value);
    void applyStyle(MessageStyle style, int value);
    void applyRuby();
    void applyDecoration();
    void applyLink();
    void pickLinkTarget();
    void storeSelectionMode();

    // Only referred to, so the dialog has to outlive the tools; as their owner it does.
    CommandDialogBase& dialog_;
    int textItem_;
    ItemTextHistory history_;
};
