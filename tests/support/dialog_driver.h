// Works modal dialogs from a test, and checks their layout.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "lib/core/ui/dialog_base.h"

class DrivenDialog;
using DialogScript = std::function<void(DrivenDialog&)>;

/// An open dialog as its user meets it. The inherited accessors read it; the operations here act as the user would, and
/// fail the test when the item is missing, hidden or disabled. They turn to the item's tab page first.
class DrivenDialog : public FCDialogBase {
public:
    using FCDialogBase::FCDialogBase;

    void click(int id);
    /// For a button that opens another dialog.
    void click(int id, const DialogScript& nested);
    /// Clicks the check box unless it is in that state already.
    void tick(int id, bool checked = true);
    /// Replaces the text of an edit or an editable combo box.
    void type(int id, TextView value);
    void type(int id, int value) { type(id, std::to_string(value)); }
    /// Picks an entry of a combo box or list box, a row of a list view, or a tab.
    void choose(int id, int index);
    void choose(int id, TextView entry);
    void slide(int id, int position);
    void askHelp(int id);
    void ok() { click(IDOK); }
    /// As the Esc key does.
    void cancel();

    /// False once the dialog has ended.
    bool isOpen() const { return IsWindowVisible(hwnd); }
    bool isShown(int id) const { return IsWindowVisible(item(id)); }
    FCString title() const;
    std::vector<FCString> comboEntries(int id) const;

private:
    bool reach(int id);
    void notifyCommand(int id, int code);
};

/// Calls `open`, and runs the scripts in turn on the modal dialogs that come up meanwhile. Each dialog is put through
/// `checkLayout` first, and cancelled if its script leaves it open. A dialog too many or too few fails the test.
void driveDialogs(const std::function<void()>& open, const std::vector<DialogScript>& scripts);
void driveDialog(const std::function<void()>& open, const DialogScript& script = {});

/// While it lives, the dialogs that come up are not put through `checkLayout`, and their scripts run before they are
/// first painted: for walks that open the same dialogs many times over, once their layouts have been checked.
class RepeatedDialogs {
public:
    RepeatedDialogs();
    ~RepeatedDialogs();
    RepeatedDialogs(const RepeatedDialogs&) = delete;
    RepeatedDialogs& operator=(const RepeatedDialogs&) = delete;

private:
    bool before_;
};

/// What is wrong with a laid-out dialog, on any of its pages: controls that overlap, stick out or clip their text, ids
/// used twice, a radio button without a group, a size above 1280 x 960.
std::vector<std::string> layoutFaults(HWND dialog);
/// Fails the test for each fault, and takes a screenshot of each page.
void checkLayout(HWND dialog);
/// When QUILLET_SHOTS names a folder, saves a picture of the window there, named after its title.
void saveScreenshot(HWND window, TextView suffix = {});
