// The base of dialogs that are laid out in code; docs/dialogs.md shows how it is used.
#pragma once

#include <memory>
#include <optional>

#include "lib/core/ui/dialog_base.h"
#include "lib/core/ui/layout.h"

class ControlTree;

/// A dialog keeps its state in members and overrides the handlers that it needs. What they throw is shown in a box.
class LayoutDialog : public FCDialogBase {
public:
    explicit LayoutDialog(TextView title = {});
    /// Destroys a modeless window, without `onDestroy`.
    ~LayoutDialog() override;

    /// Returns the id that ended the dialog, or -1 when it could not be opened.
    int doModal(HWND ownerWindow);
    /// Opens the dialog modeless; when it is open already, it is only shown.
    bool create(HWND ownerWindow, int showCommand = SW_SHOW);
    /// Closes the dialog without asking `onOk` or `onCancel`.
    void end(int result);
    /// A modeless dialog shown without the keys, which is to take them now: it no longer refuses the window manager's
    /// first hand-over of them.
    void takeTheWindowManagersKeysWhenHanded();
    bool isModal() const { return modal_; }

    /// For message loops: gives a modeless dialog of this class its Tab, Enter and Esc. True when that used the
    /// message.
    static bool translateMessage(MSG& message);
    /// A program's message loop that does so for every message. Returns the code of WM_QUIT.
    static int runMessageLoop();
    /// Null when the window is no such dialog.
    static LayoutDialog* from(HWND window);

    void showItem(int id, bool shown = true) override;
    void check(int id, bool checked = true) override;
    /// Shows a page of a `tabs` or a `deck`.
    void selectPage(int id, int index);
    int currentPage(int id) const;
    /// Brings the item's page to the front and focuses the item.
    void revealItem(int id);
    /// What the layout's `help` says of the item; empty when nothing does.
    FCString helpText(int id) const;
    /// The text that names the item on screen: its own label, check box or radio button before it, or the caption of
    /// its group. Empty when nothing does.
    FCString itemCaption(int id) const;
    /// Applies the layout's enabling conditions and calls `sync`. Only needed after a change from outside the handlers.
    void refresh();
    /// Measures again, after captions have changed; the dialog grows when they need more room.
    void fitToContents();

    const ControlTree& controls() const { return *controls_; }
    /// Whether anything was clicked, double-clicked or changed since the dialog opened: by the author, or by what the
    /// dialog did on their behalf.
    bool changedSinceOpening() const { return changedSinceOpening_; }

protected:
    /// Called each time the dialog opens, before there is a window.
    virtual Layout layout() = 0;
    /// Lets a base class put its own parts around the layouts of its subclasses.
    virtual Layout frame(Layout content) { return content; }
    /// The frame's styles. A dialog that is `resizable`, as its layout suggests, has a sizing border.
    virtual DWORD windowStyle(bool resizable) const;
    virtual DWORD windowExStyle() const { return WS_EX_DLGMODALFRAME; }

    /// Fills the controls. No change is reported until it has returned.
    virtual void onInit() {}
    /// Positions the dialog, after `onInit`.
    virtual void place() { center(); }
    /// Whether the dialog is one that the author did not ask for just now, such as the notice at the end of a long
    /// operation. Opened while the author works in another program, it waits there for the author without the keys.
    virtual bool waitsForTheAuthor() const { return false; }
    /// Sets what is enabled or shown, from the current values: after opening, and after every click and change.
    virtual void sync() {}
    /// Whether the dialog may close.
    virtual bool onOk() { return true; }
    virtual bool onCancel() { return true; }
    /// A button, check box or radio button other than OK and Cancel was clicked, or a menu command chosen.
    virtual void onClick(int /*id*/) {}
    /// The text of an edit, the selection of a combo box, list, tree or tab, or a slider's position changed. Texts that
    /// the dialog sets itself count too, except in `onInit` and `sync`.
    virtual void onChange(int /*id*/) {}
    /// A list box, list view or tree was double-clicked.
    virtual void onDoubleClick(int /*id*/) {}
    /// F1 was pressed on the item, or the help pointer clicked on it.
    virtual void onHelp(int /*id*/) {}
    virtual void onDrawItem(const DRAWITEMSTRUCT&) {}
    virtual void onTimer(UINT_PTR /*timerId*/) {}
    /// The controls have been moved to a new size.
    virtual void onResized() {}
    /// The controls still exist.
    virtual void onDestroy() {}

    /// These three see their messages first. True, or a result, ends the handling.
    virtual bool onCommand(int /*id*/, int /*code*/) { return false; }
    virtual std::optional<LRESULT> onNotify(NMHDR&) { return std::nullopt; }
    virtual std::optional<LRESULT> onMessage(UINT, WPARAM, LPARAM) { return std::nullopt; }

    INT_PTR dispatch(UINT message, WPARAM wParam, LPARAM lParam) final;
    void abandon() final { end(IDCANCEL); }

private:
    std::vector<WORD> prepare(HWND ownerWindow, bool modal);
    INT_PTR initialize();
    void settleInPlace();
    void showAndFocus(HWND focusBefore);
    INT_PTR answer(UINT message, LRESULT result);
    bool handle(UINT message, WPARAM wParam, LPARAM lParam);
    void command(int id, int code, HWND control);
    std::optional<LRESULT> notify(NMHDR& header);
    void clicked(int id);
    void changed(int id);
    bool isListening() const { return ready_ && !syncing_; }
    SIZE minimumWindowSize() const;

    FCString title_;
    std::unique_ptr<ControlTree> controls_;
    bool modal_ = false;
    bool ready_ = false;
    /// The control that takes the keys once the dialog has them, where it opened without them.
    HWND focusOnceActive_ = nullptr;
    bool syncing_ = false;
    bool changedSinceOpening_ = false;
};

/// The font of all dialogs, for windows that make controls of their own. It belongs to the library.
HFONT uiFont();
/// Registers the common controls and the rich edit, whose class is `kRichEditClass`.
void loadControlClasses();
inline constexpr char kRichEditClass[] = "RichEdit20A";
