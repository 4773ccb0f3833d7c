// The pages on which the picture dialog chooses how a new picture replaces the old one.
#pragma once

#include "editor/model/commands/layer/draw.h"
#include "editor/widgets/editor_dialog.h"

class DrawTransitionPages {
public:
    enum Page { Fade, Card, Wipe, Mask, Recollection, Dlt };
    static constexpr int kTabs = 1226;

    explicit DrawTransitionPages(EditorDialog& dialog) : dialog_(dialog) {}

    Layout layout();
    /// Fills the lists, then the page of the line's transition. `fromLine` is false for a new line.
    void show(const DrawPicture& command, bool fromLine, bool isRecollectionLine);
    Page current() const { return static_cast<Page>(dialog_.currentPage(kTabs)); }
    /// For buttons whose help differs from that of the fields beside them.
    std::vector<ItemHelp> itemHelp() const;
    /// The transition and what goes with it. The page of a recollection and the DLT page set the time, too.
    void collect(DrawPicture& command) const;
    /// What the open page holds that its line would not give back: a recollection's flash colour that is no RRGGBB,
    /// or a mask's start of 0, 0, which is no start.
    Refusal refusal() const;

    /// Each page's controls are items of the dialog, so each page numbers its own from a base of its own.
    static constexpr int id(Page page, int item) { return kPageBase * (page + 1) + item; }

private:
    static constexpr int kPageBase = 2000;

    Layout fadePage();
    Layout cardPage();
    Layout wipePage();
    Layout maskPage();
    Layout recollectionPage();
    Layout dltPage();

    /// `page` is the page whose radios are meant; `wipes` chooses the list of transitions.
    void showDirections(Page page, bool wipes, int transition);
    int checkedTransition(Page page, bool wipes, int none) const;
    /// A recollection that moves stores the top as its side when none is chosen: choosing one of those kinds then
    /// shows the top chosen, as a new line's is.
    void chooseADirection(bool wipes);

    EditorDialog& dialog_;
};
