// What all dialogs share, whether laid out in code or made from a template: item access and placement.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <ranges>
#include <string_view>
#include <vector>

#include "lib/core/system/geometry.h"
#include "lib/core/system/handle.h"
#include "lib/core/text/string.h"
#include "lib/core/ui/window_stacking_and_keys.h"

/// Control ids, given in braces or as any array. Negative ids are passed over.
struct ItemIds : std::vector<int> {
    ItemIds(std::initializer_list<int> ids) : vector(ids) {}
    template <std::ranges::range Ids>
    ItemIds(const Ids& ids) : vector(std::ranges::begin(ids), std::ranges::end(ids)) {}
};

/// The rectangle shifted whole onto the work area of its monitor, so that the author can take a window there by its
/// caption. One larger than the work area keeps its top left corner on it.
FCRect onMonitor(FCRect rect);

/// Whether the window is of the window class of that name.
bool isOfClass(HWND window, std::string_view windowClass);
/// Whether the window is a dialog, a box or one of the system's file choosers, which share one window class.
bool isDialogWindow(HWND window);

/// Marks a window of no owner that serves whichever window the author works in, such as a tool window: every dialog
/// that holds its owner disabled holds this window too, so that the author cannot turn from the dialog to it.
void holdWithEveryDialog(HWND window);
/// The dialog, box or chooser of this thread that holds `window` disabled, which a press on the window brings forward;
/// null while the window takes input, or when it is gone.
HWND dialogHolding(HWND window);
/// Notes that this program gives the keys to another program of its own accord, as to a tool that it starts or brings
/// forward for a dialog: until they come back, the window manager's turns back to a dialog are none of the author's.
void noteKeysGivenToAnotherProgram();

/// To be alive while a dialog of this thread, or a box or chooser of the system's, holds its owner disabled. The
/// windows marked by `holdWithEveryDialog` are held too, and a press on a window of this thread that a dialog holds
/// disabled brings that dialog to the front with the keys, as the system does on its own where no window manager stands
/// between: one may raise the window pressed, or nothing, and leave the keys where they were. A dialog that the keys
/// come to from another program, as the author asks for a window that it holds, comes over that program's windows too.
/// A held window that was minimised, and that a window manager restores, is restored too, with its dialog in front with
/// the keys; a dialog that a window manager minimises with the window that it holds keeps the keys meanwhile, and has
/// them as both come back. Once the hold is over, the window that the author was in as it began has the keys again,
/// raised, where the window manager turned to the windows from outside meanwhile: by minimising or restoring one of
/// this thread, by minimising the dialog with the window it holds, or by giving the keys to a window that the dialog
/// leaves free, such as the main window or one with its own on-top box, that the author pressed or turned to by its
/// title bar or from outside; and where this program had the window manager hand its keys to a window meanwhile, as to
/// a dialog that stands in the way of a close from outside. That is the dialog's owner, or a marked window that had the
/// keys. A menu that a window left free has open closes as the author presses another window of this thread, such as
/// the dialog's title bar, or turns to one from outside, and that window has the keys.
class HeldWindows {
public:
    /// `alsoMarked`: false leaves the marked windows to take input. `owner`: the window of the dialog, if known.
    explicit HeldWindows(bool alsoMarked = true, HWND owner = nullptr);
    HeldWindows(const HeldWindows&) = delete;
    HeldWindows& operator=(const HeldWindows&) = delete;

private:
    /// Gives the keys back last of all, once the held windows take input again.
    struct KeysTakenBack {
        HWND window;               ///< the one that the author was in as the hold began
        unsigned turnsBefore;      ///< how often the window manager had turned to held windows from outside by then
        unsigned freeTurnsBefore;  ///< how often the author had turned to a free window by its title or from outside
        unsigned takenBefore;      ///< how often this program had had the window manager hand its keys on by then
        ~KeysTakenBack();
    };
    KeysTakenBack keys_;
    UniqueHook hook_;
    UniqueHook restoreWatch_;
    UniqueHook activations_;
    UniqueHook menuPresses_;
    WindowsHeld held_;
};

/// For a dialog that may open while a marked window has the keys, such as a progress: a window disabled while it is
/// active loses the control that has its keys, so the marked windows are left as they are.
class HeldWindowClicks : public HeldWindows {
public:
    explicit HeldWindowClicks(HWND owner = nullptr) : HeldWindows(false, owner) {}
};

class FCDialogBase {
public:
    enum Anchor { AnchorRight = 1, StretchWidth = 2, AnchorBottom = 4, StretchHeight = 8 };
    static constexpr int kCentered = -1;

    /// Given a window, this reaches the items of a dialog that somebody else runs.
    explicit FCDialogBase(HWND dialog = nullptr) : hwnd(dialog) {}
    FCDialogBase(const FCDialogBase&) = delete;
    FCDialogBase& operator=(const FCDialogBase&) = delete;
    virtual ~FCDialogBase() = default;

    HWND item(int id) const { return GetDlgItem(hwnd, id); }
    LRESULT sendItem(int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    /// Also selects the text of an edit.
    void focusItem(int id);

    bool hasText(int id) const;
    bool hasTexts(const ItemIds& ids) const;
    FCString text(int id) const;
    int textInt(int id) const;
    unsigned textUInt(int id) const;
    double itemDouble(int id) const { return text(id).toDouble(); }
    void setText(int id, TextView value);
    void setInt(int id, int value, bool isSigned = true);
    void setDouble(int id, double value);
    /// These two convert between the control's CR LF and the LF of stored texts.
    FCString multilineText(int id) const;
    void setMultilineText(int id, TextView value);
    void setTitle(TextView title);

    void enableItem(int id, bool enabled = true);
    void disableItem(int id) { enableItem(id, false); }
    void enableItems(const ItemIds& ids, bool enabled = true);
    void disableItems(const ItemIds& ids) { enableItems(ids, false); }
    void enableByCheck(int checkId, const ItemIds& ids) { enableItems(ids, isChecked(checkId)); }
    void disableByCheck(int checkId, const ItemIds& ids) { enableItems(ids, !isChecked(checkId)); }
    bool isItemEnabled(int id) const { return IsWindowEnabled(item(id)); }
    bool isItemDisabled(int id) const { return !isItemEnabled(id); }
    virtual void showItem(int id, bool shown = true);
    void showItems(const ItemIds& ids, bool shown = true);

    /// In a laid-out dialog, checking a radio button clears the rest of its group.
    virtual void check(int id, bool checked = true);
    void uncheck(int id) { check(id, false); }
    void uncheckItems(const ItemIds& ids);
    bool isChecked(int id) const { return sendItem(id, BM_GETCHECK) != BST_UNCHECKED; }
    void checkRadio(int id, const ItemIds& group);
    /// The position of the first checked button, or -1.
    int checkedIndex(const ItemIds& ids) const;
    /// Checks the button at that position and clears the others; out of range, it clears all.
    void checkIndex(int index, const ItemIds& ids);

    int addCbString(int id, TextView entry);
    /// Replaces the entries.
    void fillCb(int id, const std::vector<FCString>& entries);
    /// Looks for a whole entry, whatever its case, beginning after `start`.
    int findCbString(int id, TextView entry, int start = -1) const;
    int cbCount(int id) const { return static_cast<int>(sendItem(id, CB_GETCOUNT)); }
    int cbCurSel(int id) const { return static_cast<int>(sendItem(id, CB_GETCURSEL)); }
    int setCbCurSel(int id, int index) { return static_cast<int>(sendItem(id, CB_SETCURSEL, index)); }
    void resetCb(int id) { sendItem(id, CB_RESETCONTENT); }
    /// Returns the entry's index, or -1 with the selection unchanged. The first entry is tried last.
    int selectCbString(int id, TextView entry);
    /// The same for the first entry that begins with the number, such as "2.実線".
    int selectCbInt(int id, int value);
    bool textCb(FCString& out, int id, int index, TextView fallback = {}) const;
    bool textCbSel(FCString& out, int id, TextView fallback = {}) const;
    FCString comboItemText(int id, int index) const;
    FCString selectedComboText(int id) const { return comboItemText(id, cbCurSel(id)); }
    int intCb(int id, int index, int fallback = 0) const;
    int intCbSel(int id, int fallback = 0) const { return intCb(id, cbCurSel(id), fallback); }

    int addLbString(int id, TextView entry);
    void fillLb(int id, const std::vector<FCString>& entries);
    int lbCount(int id) const { return static_cast<int>(sendItem(id, LB_GETCOUNT)); }
    int lbCurSel(int id) const { return static_cast<int>(sendItem(id, LB_GETCURSEL)); }
    int setLbCurSel(int id, int index) { return static_cast<int>(sendItem(id, LB_SETCURSEL, index)); }
    void resetLb(int id) { sendItem(id, LB_RESETCONTENT); }
    /// Empty when there is no such entry.
    FCString lbText(int id, int index) const;
    std::vector<int> lbSelection(int id) const;

    int sliderPos(int id) const;
    void setSliderPos(int id, int position);

    /// Makes `relayout` keep the item's present distance to the edges named by the Anchor flags. For templates.
    void addPos(int id, int flags);
    void relayout();
    /// Positions count from the parent's corner, or the desktop's. Both keep the dialog whole on its monitor.
    void moveTo(int x, int y, int width = 0, int height = 0);
    /// The left edge lands on a multiple of 8.
    void center(int x = kCentered, int y = kCentered);
    /// Here `clip` keeps the dialog inside its owner.
    bool moveToCursor(bool clip);
    /// Shifts the dialog whole onto its monitor's work area, wherever it was put.
    void keepOnMonitor();

    HWND hwnd;
    HWND owner = nullptr;

protected:
    /// Told of each number that `textInt` or `textUInt` reads, with the text that it was read from.
    virtual void numberRead(int /*id*/, const FCString& /*text*/) const {}

    /// While it lives, the next dialog that this thread creates with `sharedProc` belongs to the object.
    class Creation {
    public:
        explicit Creation(FCDialogBase& dialog);
        ~Creation();
    };

    /// Finds the object, calls `dispatch` and shows what that throws. A dialog that throws while opening is cancelled.
    static INT_PTR CALLBACK sharedProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
    static FCDialogBase* objectOf(HWND dialog);
    virtual INT_PTR dispatch(UINT, WPARAM, LPARAM) { return FALSE; }
    virtual void abandon() { EndDialog(hwnd, IDCANCEL); }
    /// No more messages reach the object.
    void detachWindow();

private:
    struct POS_ {
        int id;
        int flags;
        RECT rect;
        int rightGap;
        int bottomGap;
    };

    std::vector<POS_> anchors_;
};
